/*
 * Groups list entries that measure the same configuration in swapped forms and computes how well
 * their values repeat. The search sorts the list indices by electrode quadruple, lets each entry
 * not yet taken open a group, looks up its three swapped forms and then runs the statistics, whose
 * summary the text output reads. One array serves two purposes: record k holds the members and
 * results of group k, while its taken mark belongs to list entry k. Groups copy rho and phase when
 * they are filled, so later changes to the list need a new search to show up.
 */
#include "model/mdata_reciprocal.h"

#include <algorithm>
#include <array>

#include "core/statistics.h"
#include "core/tools.h"
#include "model/mdata.h"

RangeArray<mData_reciprocal_Type, 1, 45000> mData_reciprocal_ary;
int32_t mData_reciprocal_ary_max = 0;
mData_reciprocal_Summary_Type mData_reciprocal_Summary;

void (*mData_reciprocal_unmark_hook)(int32_t i) = nullptr;
void (*mData_reciprocal_Memo7_hook)(const std::string& line) = nullptr;

// In the worst case no entry has a partner and each one opens its own group. The taken marks,
// indexed by list entry, need the same range.
static_assert(decltype(mData_reciprocal_ary)::high == mData_ary_maxTotal, "one group per list entry at most");

namespace {

constexpr float kMissing = MissingValue_single;

bool Missing(float x) { return Is_Missing(double(x)); }

// Leaves the taken mark alone, because it describes the list entry with this index and not the
// group being emptied.
void Empty_Group(mData_reciprocal_Type& g) {
    g.num_per_Position = 0;
    g.num_valid = 0;
    for (int s = 1; s <= mData_reciprocal_members_max; ++s) {
        g.rho[s] = kMissing;
        g.phi[s] = kMissing;
        g.index[s] = 0;
    }
    g.rho_mean = g.rho_error_proz = g.phi_mean = g.phi_error_proz = kMissing;
}

using Quad = std::array<int32_t, 4>;

Quad Quad_of(int32_t i) {
    const mData_type& d = mData_ary[i];
    return {d.A, d.B, d.M, d.N};
}

void Memo7(const std::string& line) {
    if (mData_reciprocal_Memo7_hook) mData_reciprocal_Memo7_hook(line);
}

// Min, max and mean of the valid values of one error over the evaluated groups.
struct Error_Range {
    int32_t n = 0;
    double min = 0, max = 0, sum = 0;
    void Add(float e) {
        // Skipped values do not raise n, so the mean divides by the number of defined errors only.
        if (Missing(e)) return;  // a zero mean leaves the error undefined
        min = n == 0 ? e : std::min(min, double(e));
        max = n == 0 ? e : std::max(max, double(e));
        sum += e;
        ++n;
    }
    void Store(float& lo, float& mean, float& hi) const {
        lo = n ? float(min) : kMissing;
        hi = n ? float(max) : kMissing;
        mean = n ? float(sum / n) : kMissing;
    }
};

}  // namespace

void mData_reciprocal_reset() {
    // One record copied into every place: the list's reset runs this for all 45000 of them.
    static const mData_reciprocal_Type empty = [] {
        mData_reciprocal_Type g;
        Empty_Group(g);
        return g;
    }();
    // The copied record has taken set to false, so this also clears the marks that Empty_Group
    // leaves untouched.
    mData_reciprocal_ary.Fill(empty);
    mData_reciprocal_ary_max = 0;
    mData_reciprocal_Summary = mData_reciprocal_Summary_Type{};
}

void mData_reciprocal_reset_i(int32_t k, bool unmark) {
    mData_reciprocal_Type& g = mData_reciprocal_ary[k];
    // The hook has to run before the group is emptied, since that sets the member indices to 0.
    if (unmark && mData_reciprocal_unmark_hook)
        for (int32_t s = 1; s <= std::min(g.num_per_Position, mData_reciprocal_members_max); ++s)
            mData_reciprocal_unmark_hook(g.index[s]);
    Empty_Group(g);
}

void mData_reciprocal_ary_set(int32_t k, int32_t i) {
    mData_reciprocal_Type& g = mData_reciprocal_ary[k];
    // Returns before the mark is set, so an entry that finds the group full is not marked taken by
    // this call.
    if (g.num_per_Position >= mData_reciprocal_members_max) return;
    // The mark goes to record i, the entry, while the values below go to group k.
    mData_reciprocal_ary[i].taken = true;
    const int32_t s = ++g.num_per_Position;
    g.index[s] = i;
    g.rho[s] = mData_ary[i].rho_ohmm;
    g.phi[s] = mData_ary[i].phi_mrad;
}

void mData_reciprocal_search(bool log) {
    mData_reciprocal_reset();
    const int32_t n = mData_ary_max;
    if (log) Memo7("mData_reciprocal_search: " + std::to_string(n) + " data");

    // The list's indices sorted by quadruple (and by index within one), so each form is a binary search
    // instead of a pass over the rest of the list.
    std::vector<int32_t> by_quad(size_t(std::max(n, 0)));
    std::vector<Quad> quad(size_t(std::max(n, 0)) + 1);
    for (int32_t i = 1; i <= n; ++i) {
        quad[size_t(i)] = Quad_of(i);
        by_quad[size_t(i - 1)] = i;
    }
    // Breaking ties by index turns equal quadruples into one run of ascending indices, which the
    // binary search below relies on.
    std::sort(by_quad.begin(), by_quad.end(), [&quad](int32_t a, int32_t b) {
        return quad[size_t(a)] != quad[size_t(b)] ? quad[size_t(a)] < quad[size_t(b)] : a < b;
    });
    auto later_with = [&](const Quad& q, int32_t after) {
        // First entry of q with an index above `after`; the run of q ends where the quadruple changes.
        return std::lower_bound(by_quad.begin(), by_quad.end(), after, [&](int32_t e, int32_t) {
            // True for all entries that lie before the wanted place. If a quadruple occurs at
            // indices 3, 8 and 12 and the search starts after 5, the result is the position of 8.
            return quad[size_t(e)] != q ? quad[size_t(e)] < q : e <= after;
        });
    };

    for (int32_t i = 1; i <= n; ++i) {
        if (mData_reciprocal_ary[i].taken) continue;
        const int32_t k = ++mData_reciprocal_ary_max;
        mData_reciprocal_ary_set(k, i);
        const auto [A, B, M, N] = quad[size_t(i)];
        // For 1 4 2 3 the forms are 4 1 3 2, then 2 3 1 4, then 3 2 4 1. An exact repeat of the
        // entry is not among them and does not join its group through this search.
        for (const Quad& form : {Quad{B, A, N, M}, Quad{M, N, A, B}, Quad{N, M, B, A}}) {
            for (auto it = later_with(form, i); it != by_quad.end() && quad[size_t(*it)] == form; ++it) {
                if (mData_reciprocal_ary[k].num_per_Position >= mData_reciprocal_members_max) break;
                mData_reciprocal_ary_set(k, *it);
            }
        }
        if (log) {
            const mData_reciprocal_Type& g = mData_reciprocal_ary[k];
            std::string line = "group " + std::to_string(k) + " :";
            for (int32_t s = 1; s <= g.num_per_Position; ++s) {
                line += ' ';
                line += std::to_string(g.index[s]);
            }
            Memo7(line);
        }
    }
    if (log) Memo7("groups = " + std::to_string(mData_reciprocal_ary_max));
    mData_reciprocal_statistics();
}

// Works on the copies held in the groups, so it can be repeated without a new search. It replaces
// the results and the summary of the previous run.
void mData_reciprocal_statistics() {
    Statistics_Values rho, phi;  // one series pair for all groups
    Error_Range rho_err, phi_err;
    int64_t valid_sum = 0;
    int32_t measured = 0;
    for (int32_t k = 1; k <= mData_reciprocal_ary_max; ++k) {
        mData_reciprocal_Type& g = mData_reciprocal_ary[k];
        int32_t n = 0;
        for (int32_t s = 1; s <= g.num_per_Position; ++s) {
            // Valid members are packed into 1..n of both series, so rho and phase of one member
            // keep the same position.
            if (Missing(g.rho[s])) continue;
            ++n;
            rho[n] = g.rho[s];
            phi[n] = g.phi[s];
        }
        g.num_valid = n;
        // Cleared first, so that a group with fewer than two valid values keeps no result from an
        // earlier run.
        g.rho_mean = g.rho_error_proz = g.phi_mean = g.phi_error_proz = kMissing;
        if (n < 2) continue;
        double mean, stddev, relerr;
        Statistics_MeanStdDev(n, rho, mean, stddev, relerr);
        g.rho_mean = float(mean);
        g.rho_error_proz = float(relerr);
        // A member with rho but without a phase (U90 missing, U = 0) would enter the phase as -999.999.
        if (Statistics_AllValid(phi, n)) {
            Statistics_MeanStdDev(n, phi, mean, stddev, relerr);
            g.phi_mean = float(mean);
            g.phi_error_proz = float(relerr);
        }
        // Counts the groups with a rho result. The phase range can rest on fewer groups, because
        // an undefined phase error is not added to it.
        ++measured;
        valid_sum += n;
        rho_err.Add(g.rho_error_proz);
        phi_err.Add(g.phi_error_proz);
    }
    mData_reciprocal_Summary_Type& sum = mData_reciprocal_Summary;
    sum = mData_reciprocal_Summary_Type{};
    sum.n_measured = measured;
    if (measured == 0) return;
    rho_err.Store(sum.rho_error_min, sum.rho_error_mean, sum.rho_error_max);
    phi_err.Store(sum.phi_error_min, sum.phi_error_mean, sum.phi_error_max);
    // Two evaluated groups with 2 and 4 valid members give 3.
    sum.num_valid_mean = float(double(valid_sum) / measured);
}

// Without clear, the lines are appended to what the memo already holds.
void mData_reciprocal_show_statistics(std::vector<std::string>& memo, bool clear) {
    if (clear) memo.clear();
    const mData_reciprocal_Summary_Type& s = mData_reciprocal_Summary;
    if (s.n_measured == 0) {
        memo.push_back("- no actual reciprocal measurements -");
        return;
    }
    auto num = [](float x) { return Real_to_String(x, 5, 2); };
    memo.push_back("total number of data = " + std::to_string(mData_ary_max));
    // This figure counts all groups, those with a single member included; the next line counts
    // only the evaluated ones.
    memo.push_back("total number of reciprocal data = " + std::to_string(mData_reciprocal_ary_max));
    memo.push_back("total number of reciprocal data measured = " + std::to_string(s.n_measured));
    memo.push_back("error rho (%): min  = " + num(s.rho_error_min) + " / " + "mean = " + num(s.rho_error_mean) +
                   " / " + "max  = " + num(s.rho_error_max));
    memo.push_back("error phi (%): min  = " + num(s.phi_error_min) + " / " + "mean = " + num(s.phi_error_mean) +
                   " / " + "max  = " + num(s.phi_error_max));
    memo.push_back("mean num of reciprocal measurements = " + num(s.num_valid_mean));
}
