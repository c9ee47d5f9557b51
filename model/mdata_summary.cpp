/*
 * Summarises the measurement list by walking its entries from 1 to mData_ary_max. The counts, mean
 * errors, power and times read the records directly, while the column statistics parse the
 * overview table's cell texts through a hook. Column_Values is the common core of both kinds of
 * column statistics, and only mData_ary_column_statistics adds the time span and refreshes the
 * edit window's labels. Apart from mData_ary_count_measured_reset_OK, which clears flags, nothing
 * here changes the list.
 */
#include "model/mdata_summary.h"

#include <algorithm>
#include <cmath>

#include "core/tools.h"
#include "model/mdata.h"

std::string (*mData_Overview_Cell_hook)(int32_t column, int32_t i) = nullptr;
void (*mData_Edit_Time_Labels_hook)(const std::string& min_label, const std::string& max_label) = nullptr;

namespace {

bool Valid(double x) { return !Is_Missing(x); }

// The missing date is an upper bound: a time equal to it or later counts as undated.
bool Dated(TDateTime t) { return t < mData_DateTime_missing(); }

// A time of day as hh:mm:ss with the seconds rounded, 500 ms going up.
std::string Rounded_hh_mm_ss(TDateTime t) { return Time_to_hh_mm_ss(DateTime_Add_s(0.5, t)); }

// The number is read back from the displayed text, so the statistics carry whatever rounding the
// table applies.
double Cell_Value(int32_t column, int32_t i) {
    if (!mData_Overview_Cell_hook) return MissingValue;
    return String_to_Real(mData_Overview_Cell_hook(column, i), false, MissingValue);
}

// These must match the column numbers the overview hook serves; otherwise another quantity would
// be read without any error.
constexpr int32_t kColumn_U = 6;
constexpr int32_t kColumn_n = 13;
constexpr int32_t kColumn_nAB = 14;

// The value part of the column statistics, without the time labels.
mData_Column_Statistics_Type Column_Values(int32_t column, bool measuredOnly) {
    mData_Column_Statistics_Type s;
    double sum = 0, log_sum = 0;
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        const double v = Cell_Value(column, i);
        if (!Valid(v)) continue;
        if (measuredOnly && !Valid(Cell_Value(kColumn_U, i))) continue;
        // The count test is needed because min and max start as the missing value. Strict
        // comparison keeps the first row among equals: for 5, 3, 3 min_row is 2.
        if (s.count == 0 || v < s.min) s.min = v, s.min_row = i;
        if (s.count == 0 || v > s.max) s.max = v, s.max_row = i;
        sum += v;
        ++s.count;
        // Zero and negative values have no logarithm, so the geometric mean has its own count: 1,
        // 100, -5 give mean 32 over three rows but geo_mean 10 over two.
        if (v > 0) {
            log_sum += std::log(v);
            ++s.geo_count;
        }
    }
    if (s.count > 0) s.mean = sum / s.count;
    if (s.geo_count > 0) s.geo_mean = std::exp(log_sum / s.geo_count);
    return s;
}

// Calls Column_Values directly, so the time labels stay untouched.
mData_n_Statistics_Type n_Statistics(int32_t column) {
    const mData_Column_Statistics_Type c = Column_Values(column, true);
    mData_n_Statistics_Type s;
    if (c.count == 0) return s;
    // The minimum is cut toward zero and the maximum rounded: 2.7 and 3.5 give 2 and 4.
    s.min = int32_t(std::trunc(c.min));
    s.max = int32_t(std::nearbyint(c.max));  // half to even
    s.mean = c.mean;
    return s;
}

}  // namespace

// Tests the flag, not the voltage, so it can be true while mData_ary_count_measured gives 0.
bool mData_ary_any_measured() {
    for (int32_t i = 1; i <= mData_ary_max; ++i)
        if (mData_ary[i].measured_OK) return true;
    return false;
}

int32_t mData_ary_count_measured() {
    int32_t n = 0;
    for (int32_t i = 1; i <= mData_ary_max; ++i) n += Valid(mData_ary[i].U_mV) ? 1 : 0;
    return n;
}

int32_t mData_ary_count_phi() {
    int32_t n = 0;
    for (int32_t i = 1; i <= mData_ary_max; ++i) n += Valid(mData_ary[i].phi_mrad) ? 1 : 0;
    return n;
}

mData_Count_Type mData_ary_count_measured_reset_OK() {
    mData_Count_Type c;
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        mData_type& d = mData_ary[i];
        ++c.total;
        if (Valid(d.U_mV)) {
            ++c.valid;
        } else {
            ++c.missing;
            // The flag is only ever cleared here; a valid voltage does not set it.
            d.measured_OK = false;
        }
    }
    return c;
}

int32_t mData_ary_first_unmeasured() {
    for (int32_t i = 1; i <= mData_ary_max; ++i)
        if (!Valid(mData_ary[i].U_mV)) return i;
    // The last index is also returned when only the last point is unmeasured, so the result alone
    // does not tell a complete list.
    return mData_ary_max;
}

bool mData_ary_one_frequency() {
    // Starting at 2 makes an empty list or a single entry count as one frequency.
    for (int32_t i = 2; i <= mData_ary_max; ++i)
        if (!Is_Equal(mData_ary[i].f_Hz, mData_ary[1].f_Hz, 0.01)) return false;
    return true;
}

mData_Mean_Errors_Type mData_ary_mean_errors() {
    mData_Mean_Errors_Type e;
    double dU = 0, dphi = 0;
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        const mData_type& d = mData_ary[i];
        if (!Valid(d.U_mV) || !Valid(d.dU_proz) || !Valid(d.U90_mV) || !Valid(d.dU90_proz)) continue;
        // Skipping the whole entry also drops its dU_proz, so both means share one count.
        if (std::fabs(d.U_mV) < 1e-6f) continue;  // no phase without an in-phase voltage
        dU += d.dU_proz;
        // The percentage of U90 becomes mV, the division by U gives radians, and 1000 makes mrad:
        // U 100 mV, U90 10 mV and 2 % give 2 mrad.
        dphi += double(d.dU90_proz) * 0.01 * d.U90_mV / d.U_mV * 1000.0;
        ++e.count;
    }
    if (e.count > 0) {
        e.dU_proz = dU / e.count;
        e.dphi_mrad = dphi / e.count;
    }
    return e;
}

mData_Sender_Power_Type mData_ary_sender_power() {
    mData_Sender_Power_Type p;
    double sum = 0;
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        const mData_type& d = mData_ary[i];
        if (!Valid(d.I_mA) || !Valid(d.U_Sender_V) || d.measured_open) continue;
        // Milliamperes become amperes first: 200 mA at 300 V is 60 W.
        const double w = double(d.I_mA) * 0.001 * d.U_Sender_V;
        p.min_W = p.count == 0 ? w : std::min(p.min_W, w);
        p.max_W = p.count == 0 ? w : std::max(p.max_W, w);
        sum += w;
        ++p.count;
    }
    if (p.count > 0) p.mean_W = sum / p.count;
    return p;
}

mData_Time_Span_Type mData_ary_time_span(bool measuredOnly) {
    mData_Time_Span_Type s;
    // Set before the loop so that the early return hands back the missing date instead of the
    // struct's 0.
    s.earliest = s.latest = mData_DateTime_missing();
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        const mData_type& d = mData_ary[i];
        if (!Dated(d.DateTime) || (measuredOnly && !Valid(d.U_mV))) continue;
        if (s.count == 0 || d.DateTime < s.earliest) s.earliest = d.DateTime;
        if (s.count == 0 || d.DateTime > s.latest) s.latest = d.DateTime;
        ++s.count;
    }
    if (s.count == 0) return s;
    s.earliest_hh_mm_ss = Rounded_hh_mm_ss(s.earliest);
    s.latest_hh_mm_ss = Rounded_hh_mm_ss(s.latest);
    // Taken from the unrounded times, not from the two rounded texts above.
    s.duration_hh_mm_ss = DateTime_delta_hh_mm_ss(s.earliest, s.latest);
    s.duration_s = DateTime_Delta_s_Abs(s.earliest, s.latest);
    return s;
}

mData_Time_Statistics_Type mData_ary_time_statistics() {
    mData_Time_Statistics_Type s;
    s.earliest = s.latest = mData_DateTime_missing();
    // previous is the index of the entry just before if that one is dated, else 0. With entry 3 of
    // 5 undated, only the intervals ending at 2 and 5 count.
    int32_t dated = 0, previous = 0;
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        const TDateTime t = mData_ary[i].DateTime;
        if (!Dated(t)) {
            previous = 0;  // an interval needs both ends dated
            continue;
        }
        if (dated == 0 || t < s.earliest) s.earliest = t, s.earliest_i = i;
        if (dated == 0 || t > s.latest) s.latest = t, s.latest_i = i;
        ++dated;
        if (previous > 0) {
            const double dt = DateTime_Delta_s_Abs(mData_ary[previous].DateTime, t);
            if (s.count == 0 || dt < s.min_s) s.min_s = dt, s.min_i = i;
            if (s.count == 0 || dt > s.max_s) s.max_s = dt, s.max_i = i;
            ++s.count;
        }
        previous = i;
    }
    if (s.count > 0) s.mean_s = Time_Delta_s(s.earliest, s.latest) / s.count;
    return s;
}

mData_Column_Statistics_Type mData_ary_column_statistics(int32_t column, bool measuredOnly) {
    mData_Column_Statistics_Type s = Column_Values(column, measuredOnly);
    // The span ignores whether the column holds a value, so time.count can differ from count.
    s.time = mData_ary_time_span(measuredOnly);
    if (mData_Edit_Time_Labels_hook)
        mData_Edit_Time_Labels_hook("min = " + mData_DateTime_Text(s.time.earliest),
                                    "max = " + mData_DateTime_Text(s.time.latest));
    return s;
}

mData_n_Statistics_Type mData_ary_statistics_n_mean() { return n_Statistics(kColumn_n); }
mData_n_Statistics_Type mData_ary_statistics_n_ABMN() { return n_Statistics(kColumn_nAB); }
