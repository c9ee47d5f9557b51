/*
 * Holds the settings and results of the contact-resistance measurement and answers questions about
 * its records. The records lie in mDataR_ary, with the remote electrodes B and A in the two places
 * after the last profile electrode, so those two numbers are treated apart from the position
 * table. MeasureR_Statistics is the base of the summary texts and also stores its results in
 * MeasureR, so building a summary overwrites the stored statistics.
 */
#include "measure/measurer.h"

#include "core/constvar.h"
#include "core/ini.h"
#include "core/tools.h"
#include "model/electrode_positions.h"
#include "model/mdata.h"

// Remote B and A sit right after the last electrode, which the position table lets reach its own end.
static_assert(mDataR_Table::high >= Electrode_Position_Table::high + 2 &&
                  mDataR_Table::low <= Electrode_Position_Table::low,
              "the contact-resistance table holds every electrode and both remote records after the last");

namespace {

// Start value for a minimum and, negated, for a maximum, so that the first ordinary reading
// replaces both. A tracker minimum above its maximum therefore means that nothing has been
// recorded yet.
constexpr float kTrackerMin = 2147483648.0f;
constexpr float kMissing = MissingValue_single;

}  // namespace

MeasureR_Type MeasureR;
float R_ref_Ohm = kMissing;
std::array<float, 4> Cal_I_mA{kMissing, kMissing, kMissing, kMissing};
std::array<float, 4> Cal_U_V{kMissing, kMissing, kMissing, kMissing};
int32_t MeasureR_I_step = 6;
int32_t MeasureR_I_step_rest = 1;
float I_applied_min_mA = kTrackerMin, I_applied_max_mA = -kTrackerMin;
float U_Tx_min_V = kTrackerMin, U_Tx_max_V = -kTrackerMin;
MeasureR_Hooks_Type MeasureR_Hooks;

namespace {

bool Missing(double x) { return Is_Missing(x); }

bool In_Profile(int32_t e) { return e >= Electrode_num_1st && e <= Electrode_num_last; }

}  // namespace

void MeasureR_Trackers_Reset() {
    I_applied_min_mA = U_Tx_min_V = kTrackerMin;
    I_applied_max_mA = U_Tx_max_V = -kTrackerMin;
}

// The hooks are cleared too, so they have to be set again afterwards.
void MeasureR_Reset() {
    MeasureR = MeasureR_Type{};
    R_ref_Ohm = kMissing;
    Cal_I_mA.fill(kMissing);
    Cal_U_V.fill(kMissing);
    MeasureR_I_step = 6;
    MeasureR_I_step_rest = 1;
    MeasureR_Trackers_Reset();
    MeasureR_Hooks = MeasureR_Hooks_Type{};
}

bool MeasureR_Remote_B_in_use() { return Electrode_Remote_B.used; }
bool MeasureR_Remote_A_in_use() { return Electrode_Remote_A.used; }

// Remote A's row comes after B's, so A alone still gives + 2 and the unused B row falls inside the
// range. With 50 as the last electrode the result is 52 with A, 51 with only B and 50 with
// neither. The sum is made in 64 bits so that it cannot overflow.
int64_t MeasureR_Last_Row_Electrode() {
    if (MeasureR_Remote_A_in_use()) return int64_t(Electrode_num_last) + 2;
    if (MeasureR_Remote_B_in_use()) return int64_t(Electrode_num_last) + 1;
    return Electrode_num_last;
}

bool MeasureR_Electrode_in_use(int64_t e) {
    // The remote records may lie past the position table's end; they follow the remote electrodes.
    if (e == int64_t(Electrode_num_last) + 1) return MeasureR_Remote_B_in_use();
    if (e == int64_t(Electrode_num_last) + 2) return MeasureR_Remote_A_in_use();
    // Contains is tested first, because e may lie outside the table and must not be used as an
    // index then.
    return Electrode_Position_Table::Contains(e) && Electrode_Positions[e].used;
}

// Remote electrodes are not asked, so the profile can be complete while they are still unmeasured.
bool MeasureR_all_Electrodes_measured() {
    for (int32_t e = Electrode_num_1st; e <= Electrode_num_last; ++e)
        if (!mDataR_ary[e].measured) return false;
    return true;
}

bool MeasureR_any_Electrode_measured() {
    for (int32_t e = Electrode_num_1st; e <= Electrode_num_last; ++e)
        if (mDataR_ary[e].measured) return true;
    return false;
}

bool MeasureR_Calibration_Electrodes_allowed() {
    const MeasureR_Type& m = MeasureR;
    return In_Profile(m.Eref) && In_Profile(m.Ecal2) && In_Profile(m.Ecal3) && m.Eref != m.Ecal2 &&
           m.Ecal2 != m.Ecal3 && m.Eref != m.Ecal3;
}

bool MeasureR_Calibration_Electrodes_in_use() {
    const MeasureR_Type& m = MeasureR;
    return MeasureR_Electrode_in_use(m.Eref) && MeasureR_Electrode_in_use(m.Ecal2) &&
           MeasureR_Electrode_in_use(m.Ecal3);
}

// Needs a profile of at least three electrodes. With electrodes 1 to 50, e = 10 gives the partners
// 11 and 12; e = 50 gives 49 and 48, since 49 + 1 would be e itself; e = 49 gives 50 and, as 51 is
// past the end, 48.
void MeasureR_Default_Calibration_Electrodes(int32_t e) {
    MeasureR_Type& m = MeasureR;
    m.Eref = e;
    m.Ecal2 = e + 1 > Electrode_num_last ? e - 1 : e + 1;
    m.Ecal3 = m.Ecal2 + 1 == e ? m.Ecal2 - 1 : m.Ecal2 + 1;
    if (m.Ecal3 > Electrode_num_last) m.Ecal3 = e - 1;
}

void MeasureR_Reset_Electrode_Records() {
    for (int64_t e = Electrode_num_1st; e <= int64_t(Electrode_num_last) + 2; ++e)
        mDataR_ary_reset_electrode(int32_t(e));
    MeasureR_Trackers_Reset();
}

MeasureR_Statistics_Type MeasureR_Statistics(int64_t first, int64_t last, double limit) {
    MeasureR_Statistics_Type s;
    double min = kTrackerMin, max = -kTrackerMin, sum = 0;
    for (int64_t e = first; e <= last; ++e) {
        // Numbers outside the table are left out of count as well.
        if (!mDataR_Table::Contains(e)) continue;
        const mDataR_Type& r = mDataR_ary[e];
        const double R = r.R_kOhm;
        // Unmeasured records count too, which lets the summary tell a complete profile from a
        // partial one by comparing valid with count.
        s.count += 1;
        if (R > max) max = R, s.E_max = int32_t(e);
        if (R > 0 && R < min) min = R, s.E_min = int32_t(e);
        if (R < 0 && !Missing(R)) s.negative += 1;
        if (r.no_contact) s.no_contact += 1;
        if (R > limit && !r.no_contact) s.above += 1;
        // Only positive values with contact enter the mean. For 2, 4 and 12 kOhm with a limit of
        // 10, valid is 3, above is 1 and the mean is 6.
        if (R > 0 && !r.no_contact) {
            s.valid += 1;
            sum += R;
        }
    }
    // Without a valid record the results stay missing; this keeps the start values of min and max
    // out of them and avoids a division by zero.
    if (s.valid >= 1) {
        s.min = min, s.mean = sum / s.valid, s.max = max;
    }
    MeasureR_Type& m = MeasureR;
    m.R_min_kOhm = float(s.min), m.R_mean_kOhm = float(s.mean), m.R_max_kOhm = float(s.max);
    m.n_valid = s.valid;
    m.E_R_min = s.E_min, m.E_R_max = s.E_max;
    return s;
}

void MeasureR_Summary_Texts(bool ready, std::string& en, std::string& de) {
    const double limit = MeasureR.R_ue_kOhmMax;
    const MeasureR_Statistics_Type s = MeasureR_Statistics(Electrode_num_1st, Electrode_num_last, limit);
    // This short text stands for the whole summary, so the remote electrodes are not mentioned
    // either.
    if (s.count < 1 || s.valid < 1) {
        en = "no useable contact resistances";
        de = "keine brauchbaren Übergangswiderstände";
        return;
    }
    auto n = [](int64_t v) { return std::to_string(v); };
    auto R = [](double v) { return Real_to_String(v, 6, 3); };
    const std::string first = n(Electrode_num_1st), last = n(Electrode_num_last);
    const int32_t measured = s.negative + s.valid + s.no_contact;
    en = std::string(ready ? "Ready\n\n" : "") + "Contact resistances of " + n(measured) + " electrodes measured:\n" +
         "electrode[" + first + "] to electrode[" + last + "]\n\n" + n(s.valid) + " electrodes:\n" + "minimum = " +
         R(s.min) + " kOhm at electrode[" + n(s.E_min) + "]\n" + "mean value = " + R(s.mean) + " kOhm\n" +
         "maximum = " + R(s.max) + " kOhm at electrode[" + n(s.E_max) + "]";
    de = std::string(ready ? "Fertig\n\n" : "") + "Übergangswiderstände von " + n(measured) +
         " Elektroden gemessen:\n" + "Elektrode[" + first + "] bis Elektrode[" + last + "]\n\n" + n(s.valid) +
         " Elektroden:\n" + "Minimum = " + R(s.min) + " kOhm bei Elektrode[" + n(s.E_min) + "]\n" +
         "Mittelwert = " + R(s.mean) + " kOhm\n" + "Maximum = " + R(s.max) + " kOhm bei Elektrode[" + n(s.E_max) + "]";
    // Every record valid is not enough: a valid value may still lie above the limit.
    if (s.valid == s.count && s.above == 0) {
        en += "\n\nContact resistances of all " + n(s.count) + " electrodes are OK";
        de += "\n\nÜbergangswiderstände aller " + n(s.count) + " Elektroden sind OK";
    } else {
        // Each line added below starts with its own line break, so this one makes the blank line
        // before them.
        en += "\n";
        de += "\n";
    }
    if (s.above >= 1) {
        const std::string l = String_Trim(Real_to_String(limit, 7, 3), false);
        en += "\n" + n(s.above) + " electrode(s) show too high contact resistances R > " + l + " kOhm";
        de += "\n" + n(s.above) + " Elektrode(n) haben einen zu hohen Übergangwiderstand R > " + l + " kOhm";
    }
    if (s.negative >= 1) {
        en += "\n" + n(s.negative) + " electrode(s) show negative contact resistances";
        de += "\n" + n(s.negative) + " Elektrode(n) zeigen einen negativen Übergangswiderstand";
    }
    if (s.no_contact >= 1) {
        en += "\n" + n(s.no_contact) + " electrode(s) have no contact";
        de += "\n" + n(s.no_contact) + " Elektrode(n) haben keinen Kontakt";
    }
    // The statistics cover the profile only, so the remote values are added here and are not
    // compared with the limit.
    const mDataR_Type& B = mDataR_Remote_B();
    if (MeasureR_Remote_B_in_use() && B.measured && !Missing(B.R_kOhm)) {
        en += "\n\nRemote electrode B = " + R(B.R_kOhm) + " kOhm";
        de += "\n\nEntfernte Elektrode B = " + R(B.R_kOhm) + " kOhm";
    }
    const mDataR_Type& A = mDataR_Remote_A();
    if (MeasureR_Remote_A_in_use() && A.measured && !Missing(A.R_kOhm)) {
        en += "\nRemote electrode A = " + R(A.R_kOhm) + " kOhm";
        de += "\nEntfernte Elektrode A = " + R(A.R_kOhm) + " kOhm";
    }
}

// The last argument of each call equals the start value that MeasureR_Reset restores. The
// calibration electrodes are not part of this section.
void MeasureR_Readwrite_INI() {
    const std::string s = "Contact resistance measurements";
    Ini_Readwrite_Single(s, "R max (kOhm)", MeasureR.R_ue_kOhmMax, 6, 3, 10.0f);
    Ini_Readwrite_Integer(s, "I (step)", MeasureR_I_step, 6);
    Ini_Readwrite_Boolean(s, "I auto", MeasureR.I_auto, true);
    Ini_Readwrite_Integer(s, "num", MeasureR.num, 1);
}
