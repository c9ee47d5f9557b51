/*
 * Changes the finished measurement list: adds mirrored or reciprocal points, cuts it for roll-on
 * or roll-back, thins a depth band, and removes points that break the rules for wired remote
 * electrodes, a K limit or the electrode parity. Nearly all removals go through one helper that
 * compacts the list in place and keeps its order, while two of the roll variants rebuild the list
 * from a copy. The functions share the global list and its count and take most of their choices
 * from global settings, so those must be set before a call.
 */
#include "model/mdata_reshape.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/constvar.h"
#include "core/devsettings.h"
#include "core/tools.h"
#include "model/electrode_positions.h"
#include "model/generators_common.h"
#include "model/geofactor.h"
#include "model/mdata.h"

Roll_Log Form_Test_MemoRollOnBack;
void (*Light_Memo_Add_hook)(const std::string& line) = nullptr;

namespace {

constexpr int32_t kRemote = MissingValue_int;

bool Real(int32_t e) { return e != kRemote; }

// Keeps, in order, the points for which keep(point, index) holds: one pass, each record moved at most once.
template <typename Keep>
void Keep_If(Keep keep) {
    int32_t kept = 0;
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        // The test sees each point once, in list order and with its index from before the cut.
        // Callers with running counters depend on this.
        if (!keep(std::as_const(mData_ary[i]), i)) continue;
        // The target index never passes the one being read, so no untested point is overwritten.
        // Skipping equal indices avoids moving a record onto itself.
        if (++kept != i) mData_ary[kept] = std::move(mData_ary[i]);
    }
    mData_ary_max = kept;
}

std::string Num(int64_t n) { return std::to_string(n); }

// The mirrored or reciprocal partner of every point, in place or after the list.
template <typename Partner>
void Add_Partners(bool keep, Partner partner) {
    mData_List_Build_Scope scope;
    const int32_t L = mData_ary_max;
    // Appending starts behind the last old point, and the loop ends at the old length, so new
    // points get no partners themselves.
    int32_t next = keep ? L : 0;
    for (int32_t i = 1; i <= L; ++i) {
        const mData_type& d = mData_ary[i];
        // The partner is built in locals because in place the target record is the one that d
        // refers to.
        int32_t A, B, M, N;
        if (!partner(d, A, B, M, N)) continue;
        // In place, a point without a partner stays where it is.
        next = keep ? next + 1 : i;
        mData_ary_set_ABMN(A, B, M, N, next);
        // With 30000 points and room for 45000, point 15001 brings next to 45001 and ends the
        // loop; the count is then limited to 45000.
        if (next > mData_ary_maxTotal) break;
    }
    mData_ary_max = keep ? std::min(next, mData_ary_maxTotal) : L;
}

// Roll-on/roll-back test; remote roles are no electrodes of the line and never decide.
enum class Roll { On, Back, None };

// Roll-back wins when both flags are set.
Roll Roll_Mode() {
    if (electrode_rollback) return Roll::Back;
    return electrode_rollon ? Roll::On : Roll::None;
}

// One electrode on the right side is enough. With a limit of 25, a point using electrodes 20 and
// 26 stays in both modes: 20 satisfies roll-back and 26 roll-on.
bool Roll_Stays(Roll mode, const mData_type& d) {
    const int32_t R = Electrode_num_1stRollOn;
    const int32_t e[4] = {d.A, d.B, d.M, d.N};
    switch (mode) {
        case Roll::Back: return std::any_of(e, e + 4, [R](int32_t n) { return Real(n) && n <= R; });
        case Roll::On: return std::any_of(e, e + 4, [R](int32_t n) { return Real(n) && n >= R; });
        case Roll::None: break;
    }
    return true;
}

// Variant 2: the cut in place with its log.
void Roll_Cut_In_Place(Roll mode) {
    Roll_Log& memo = Form_Test_MemoRollOnBack;
    memo.clear();
    memo.Add("mData_ary_resort_RollOn_RollBack_nur_mData_ary");
    memo.Add("Electrode_num_1stRollOn = " + Num(Electrode_num_1stRollOn));
    memo.Add("");
    const char* prefix = mode == Roll::Back ? "Roll-back / " : mode == Roll::On ? "Roll-on / "
                                                                                : "kein Roll-on und kein Roll-back / ";
    const int32_t total = mData_ary_max;
    // Tested in list order: i is the point's index and count the list's length at its turn.
    int32_t i = 1, count = total;
    // Each point is logged before the counters move, and the new counters follow. If the second of
    // three points goes, it is logged with i=2 and a count of 3, followed by i=2 and 2; the log
    // ends with i=3 and a list length of 2.
    Keep_If([&](const mData_type& d, int32_t) {
        const bool stays = Roll_Stays(mode, d);
        const char* verdict = mode == Roll::None ? " -> ???" : stays ? " ->              OK" : "";
        memo.Add_Point(prefix, i, count, d.A, d.B, d.M, d.N, verdict);
        if (stays)
            ++i;
        else
            --count;
        memo.Add_Count(i, count);
        return stays;
    });
    memo.Add("");
    memo.Add("Fertig bei i=" + Num(i) + " mData_ary_max=" + Num(mData_ary_max));
}

// Variants 0 and 1: the points that stay from a copy, appended to a list made new.
void Roll_Rebuild(Roll mode, const std::string& title) {
    Message_Info(title);
    // The copy is needed because the list is reset before it is refilled.
    std::vector<mData_type> kept;
    for (int32_t i = 1; i <= mData_ary_max; ++i)
        if (Roll_Stays(mode, mData_ary[i])) kept.push_back(mData_ary[i]);
    Message_Info("mData_aryBAK fertig\rmData_ary_max = " + Num(mData_ary_max));
    mData_ary_reset();
    Message_Info("mData_ary initialisiert");
    {
        // Only the four electrode numbers return to the list through mData_ary_set_ABMN; other
        // fields of the copied records are not carried over.
        mData_List_Build_Scope scope;
        for (size_t k = 0; k < kept.size(); ++k)
            mData_ary_set_ABMN(kept[k].A, kept[k].B, kept[k].M, kept[k].N, int32_t(k) + 1);
    }
    Message_Info(title + " fertig");
}

std::string Real_Text(double x) { return String_TrimLeft(Real_to_String(x, 15, 3)); }

}  // namespace

void Roll_Log::Add(const std::string& line) {
    // Three kinds of entry share one record: a set prefix marks a point, an empty verdict without
    // prefix marks a text whose index is in i, and two null pointers mark a count. The entry goes
    // in before the text, so that the size of texts_ is the index the text will get.
    entries_.push_back({nullptr, "", int32_t(texts_.size()), 0, 0, 0, 0, 0});
    texts_.push_back(line);
}

void Roll_Log::Add_Point(const char* prefix, int32_t i, int32_t count, int32_t A, int32_t B, int32_t M, int32_t N,
                         const char* verdict) {
    // Stores the numbers and the two pointers, and the text is put together only when a line is
    // read. Prefix and verdict must therefore outlive the log, as string literals do.
    entries_.push_back({prefix, verdict, i, count, A, B, M, N});
}

void Roll_Log::Add_Count(int32_t i, int32_t count) { entries_.push_back({nullptr, nullptr, i, count, 0, 0, 0, 0}); }

// An index past the end throws, because at() checks it.
std::string Roll_Log::operator[](size_t k) const {
    const Entry& e = entries_.at(k);
    if (!e.prefix) return e.verdict ? texts_[size_t(e.i)] : "i=" + Num(e.i) + " mData_ary_max=" + Num(e.count);
    return std::string(e.prefix) + "i=" + Num(e.i) + " mData_ary_max=" + Num(e.count) + " A=" + Num(e.A) +
           " B=" + Num(e.B) + " M=" + Num(e.M) + " N=" + Num(e.N) + " " + e.verdict;
}

std::vector<std::string> Roll_Log::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(entries_.size());
    for (size_t k = 0; k < entries_.size(); ++k) lines.push_back((*this)[k]);
    return lines;
}

// Uses the measurement type set globally, not the class of the point. When it returns false the
// outputs are not set, so a caller must test the result before using them.
bool reverse_ABMN(int32_t A, int32_t B, int32_t M, int32_t N, int32_t& A2, int32_t& B2, int32_t& M2, int32_t& N2) {
    switch (Electrode_MeasurementType) {
        case 0:
        case 2:
        case 5: A2 = B, B2 = A, M2 = N, N2 = M; return true;
        case 1:
        case 7: A2 = M, B2 = N, M2 = A, N2 = B; return true;
        case 3: A2 = M, B2 = B, M2 = A, N2 = N; return true;
        // Mirrors the point between A and N. A 1, M 4, N 5 becomes A 5, M 2, N 1, which keeps the
        // distances AM 3 and MN 1. The sum runs in 64 bits so that it cannot overflow on the way.
        case 4: A2 = N, B2 = B, M2 = int32_t(int64_t(A) + N - M), N2 = A; return true;
        // M lies halfway between A and N here, so the mirrored M is the same electrode.
        case 8: A2 = N, B2 = B, M2 = M, N2 = A; return true;
        default: break;
    }
    // Reached once per point when called for a whole list of such a type; in place those points
    // remain as they are.
    Message_Problem("Problem in procedure \"reverse_ABMN\"");
    return false;
}

void mData_ary_reverse(bool keep) {
    Add_Partners(keep, [](const mData_type& d, int32_t& A, int32_t& B, int32_t& M, int32_t& N) {
        return reverse_ABMN(d.A, d.B, d.M, d.N, A, B, M, N);
    });
}

void mData_ary_reciprocal(bool keep) {
    Add_Partners(keep, [](const mData_type& d, int32_t& A, int32_t& B, int32_t& M, int32_t& N) {
        A = d.M, B = d.N, M = d.A, N = d.B;
        return true;
    });
}

// Variants 0 and 1 differ only in the title they show. Any value other than 0 to 2 leaves the list
// untouched.
void mData_ary_reduce_using_RollOn_RollBack() {
    const Roll mode = Roll_Mode();
    switch (DevSettings.RadioGroup2) {
        case 0: Roll_Rebuild(mode, "mData_ary_resort_RollOn_RollBack_mData_aryBAK"); break;
        case 1: Roll_Rebuild(mode, "mData_ary_resort_RollOn_RollBack_mData_ary_sorted"); break;
        case 2: Roll_Cut_In_Place(mode); break;
        default: break;
    }
}

void mData_ary_reduce_depth_settings() {
    if (!mData_ary_resort_reduce_to) return;
    mData_ary_reduce_depth(mData_ary_resort_reduce_inside, mData_ary_resort_reduce_z_max,
                           mData_ary_resort_reduce_z_min, mData_ary_resort_reduce_percent * 0.01);
}

void mData_ary_reduce_depth(bool inside, float z1, float z2, double fraction) {
    // Written as a negated range so that NaN is rejected too. A fraction of 1 or more would remove
    // nothing and also returns here.
    if (!(fraction >= 0 && fraction < 1)) return;
    const float lo = std::min(z1, z2), hi = std::max(z1, z2);
    auto in = [=](const mData_type& d) {
        // Both limits belong to the chosen side, whether inside or outside is asked for.
        return inside ? (lo <= d.pZ_m && d.pZ_m <= hi) : (d.pZ_m <= lo || d.pZ_m >= hi);
    };
    // Below 0.1 percent the chosen points are removed completely instead of being thinned.
    if (fraction < 0.001) {
        Keep_If([&](const mData_type& d, int32_t) { return !in(d); });
        return;
    }
    int32_t k = 0;
    for (int32_t i = 1; i <= mData_ary_max; ++i) k += in(mData_ary[i]) ? 1 : 0;
    if (k == 0) return;
    // Step between kept points. Under 1 percent it is longer than the list can be, so only the
    // first point of each unbroken run survives.
    const double s = fraction < 0.01 ? 1e6 : 1.0 / fraction;
    Generators_Log_Add("mData_ary_Max=" + Num(mData_ary_max));
    Generators_Log_Add("pZ_m_LevelOben=" + Real_Text(hi));
    Generators_Log_Add("pZ_m_LevelUnten=" + Real_Text(lo));
    Generators_Log_Add("reduce_i=" + Num(k));
    Generators_Log_Add("reduce_s=" + Real_Text(s));
    double next = 0;
    Keep_If([&](const mData_type& d, int32_t F) {
        if (!in(d)) {
            // Restarts the step at every point outside the selection, so the first selected point
            // after it is kept.
            next = F;
            return true;
        }
        // With a fraction of 0.5 the step is 2: from six selected points in a row, 1 moves next to
        // 2, 3 to 4 and 5 to 6, so 1, 3 and 5 stay.
        if (F <= next) return false;
        next += s;
        return true;
    });
}

void mData_ary_delete_K_above(double limit) {
    // Points without a K value stay, and a K exactly at the limit stays as well.
    Keep_If([limit](const mData_type& d, int32_t) { return Is_Missing(d.K_m) || !(double(d.K_m) > limit); });
}

// At most one of the two filters acts, since the first handles only type 30 and the second does
// not handle it. Without a wired remote role that they check, both leave the list alone.
void mData_ary_filters_after_building() {
    Electrodes_Remote_Numbers_to_mData();
    mData_ary_filter_remote_AB();
    mData_ary_filter_by_configuration();
}

void mData_ary_filter_remote_AB() {
    const bool wiredA = Real(Electrode_Remote_A_num), wiredB = Real(Electrode_Remote_B_num);
    if (Electrode_MeasurementType != 30 || (!wiredA && !wiredB)) return;
    static const std::string both = "((A > MissingValue_int) and (B > MissingValue_int))";
    static const std::string onlyB = "((A = MissingValue_int) and (B > MissingValue_int))";
    static const std::string onlyA = "((A > MissingValue_int) and (B = MissingValue_int))";
    Keep_If([](const mData_type& d, int32_t) {
        const int64_t A = d.A, B = d.B, M = d.M, N = d.N;
        // Doubles as the verdict: a point that meets no rule leaves it null and is dropped, which
        // includes points where neither A nor B is a real electrode.
        const std::string* line = nullptr;
        if (Real(d.A) && Real(d.B)) {
            // M and N must lie strictly between A and B. With A 1 and B 24, M 5 and N 6 stay,
            // while N 24 is dropped. This also requires A to be below B.
            if (A < M && M < B && A < N && N < B && M != N) line = &both;
        } else if (Real(d.B)) {
            if (M < B && N < B && M != N) line = &onlyB;
        } else if (Real(d.A)) {
            if (A < M && A < N && M != N) line = &onlyA;
        }
        if (line && Light_Memo_Add_hook) Light_Memo_Add_hook(*line);
        return line != nullptr;
    });
}

void mData_ary_filter_by_configuration() {
    const bool wiredB = Real(Electrode_Remote_B_num), wiredN = Real(Electrode_Remote_N_num);
    switch (Electrode_MeasurementType) {
        case 4:
        case 8:
            if (!wiredB) return;
            Keep_If([](const mData_type& d, int32_t) {
                // The wired B must lie beyond the other three: A 3, M 4, N 5 stays with B 24 and
                // goes with B 5.
                return d.B > d.A && d.B > d.M && d.B > d.N && d.A != d.M && d.A != d.N && d.M != d.N;
            });
            break;
        case 3:
            if (!wiredB && !wiredN) return;
            Keep_If([=](const mData_type& d, int32_t) {
                const bool B_beyond = d.B > d.A && d.B > d.M, N_beyond = d.N > d.A && d.N > d.M;
                // Only a wired role is tested for its place; A and M must differ in either case.
                return d.A != d.M && (!wiredB || B_beyond) && (!wiredN || N_beyond);
            });
            break;
        case 91:
            if (!wiredN) return;
            Keep_If([](const mData_type& d, int32_t) { return d.N != d.M; });
            break;
        default: break;
    }
}

void mData_ary_delete_inactive_electrodes() {
    const bool odd = Int_is_Odd(Electrode_num_1st);
    // Remote roles pass, as they have no place in the odd or even pattern.
    auto same_parity = [odd](int32_t e) { return !Real(e) || Int_is_Odd(e) == odd; };
    auto stays = [&](const mData_type& d) {
        return same_parity(d.A) && same_parity(d.B) && same_parity(d.M) && same_parity(d.N);
    };
    bool any = false;
    for (int32_t i = 1; i <= mData_ary_max && !any; ++i) any = stays(mData_ary[i]);
    // If no point would survive, the list and the used marks both stay as they were.
    if (!any) return;
    Keep_If([&](const mData_type& d, int32_t) { return stays(d); });
    // The marks follow the same parity as the kept points: with first electrode 1, electrodes 1, 3
    // and 5 are used and 2 and 4 are not.
    for (int32_t e = Electrode_num_1st; e <= Electrode_num_last; ++e)
        if (Electrode_Position_Table::Contains(e)) Electrode_Positions[e].used = Int_is_Odd(e) == odd;
}

// Any wired remote role gives false, even if the four numbers passed in would qualify.
bool mData_MN_inside_AB(int32_t A, int32_t B, int32_t M, int32_t N) {
    if (Profiling_or_Mapping != 0) return false;
    if (!Real(A) || !Real(B) || !Real(M) || !Real(N)) return false;
    if (Real(Electrode_Remote_A_num) || Real(Electrode_Remote_B_num) || Real(Electrode_Remote_M_num) ||
        Real(Electrode_Remote_N_num))
        return false;
    const int32_t lo = std::min(A, B), hi = std::max(A, B);
    // Strict on both sides and independent of the order of A and B: 4 1 2 3 is inside, but M 1
    // would share an electrode with B and is not.
    return lo < M && M < hi && lo < N && N < hi;
}
