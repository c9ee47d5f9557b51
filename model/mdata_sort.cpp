#include "model/mdata_sort.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <utility>

#include "core/constvar.h"
#include "model/mdata.h"

void (*Setup_Electrodes_Profile_Show_Sort_hook)() = nullptr;

void mData_ary_reorder(const std::vector<int32_t>& order) {
    // Cycle by cycle, so every record moves once and no second list of 45000 records is needed.
    const int32_t n = int32_t(order.size());
    std::vector<bool> placed(size_t(n) + 1, false);
    for (int32_t start = 1; start <= n; ++start) {
        if (placed[size_t(start)] || order[size_t(start - 1)] == start) continue;
        mData_type held = std::move(mData_ary[start]);
        int32_t k = start;
        for (;;) {
            const int32_t from = order[size_t(k - 1)];
            placed[size_t(k)] = true;
            if (from == start) {
                mData_ary[k] = std::move(held);
                break;
            }
            mData_ary[k] = std::move(mData_ary[from]);
            k = from;
        }
    }
}

void mData_ary_sort(int32_t key, bool increasing) {
    if (key < 1 || key > 6) return;  // by index: the order stays
    const int32_t n = mData_ary_max;
    std::vector<double> keys(size_t(n) + 1);
    for (int32_t i = 1; i <= n; ++i) {
        const mData_type& d = mData_ary[i];
        switch (key) {
            case 1: keys[size_t(i)] = d.A; break;
            case 2: keys[size_t(i)] = d.B; break;
            case 3: keys[size_t(i)] = d.M; break;
            case 4: keys[size_t(i)] = d.N; break;
            case 5: keys[size_t(i)] = d.p_m; break;
            default: keys[size_t(i)] = d.pZ_m; break;
        }
    }
    std::vector<int32_t> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    if (increasing)
        std::stable_sort(order.begin(), order.end(),
                         [&keys](int32_t a, int32_t b) { return keys[size_t(a)] < keys[size_t(b)]; });
    else
        std::stable_sort(order.begin(), order.end(),
                         [&keys](int32_t a, int32_t b) { return keys[size_t(a)] > keys[size_t(b)]; });
    mData_ary_reorder(order);
}

bool mData_ary_sort_allowed(int32_t type, int32_t& key) {
    bool allowed = true;
    switch (type) {
        case 3: allowed = key != 2 && key != 4; break;
        case 4:
        case 8: allowed = key != 2; break;
        case 30:
        case 92: allowed = key != 1 && key != 2; break;
        case 91: allowed = key != 1 && key != 2 && key != 4; break;
        case 6:
        case 100: allowed = false; break;
        default: break;
    }
    if (!allowed) {
        key = 0;
        if (Setup_Electrodes_Profile_Show_Sort_hook) Setup_Electrodes_Profile_Show_Sort_hook();
    }
    return allowed;
}

namespace {

// For each electrode number > 0 of the list, the rounds in which it has been a current electrode so far,
// as a bit set. A point scanned in list order belongs to the first round in which its potential
// electrodes are still free: every point before it is settled by then, so this is the round in which the
// round-by-round walk would take it, and one pass over the list replaces up to one walk per point.
class Round_Marks {
public:
    explicit Round_Marks(std::vector<int32_t> electrodes) : numbers_(std::move(electrodes)) {
        std::sort(numbers_.begin(), numbers_.end());
        numbers_.erase(std::unique(numbers_.begin(), numbers_.end()), numbers_.end());
        bits_.resize(numbers_.size());
    }

    // The first round in which neither e1 nor e2 is marked (e2 = 0: only e1 counts).
    int32_t First_Free(int32_t e1, int32_t e2) const {
        const Rounds* b1 = Find(e1);
        const Rounds* b2 = Find(e2);
        for (size_t w = 0;; ++w) {
            uint64_t used = 0;
            if (b1 && w < b1->size()) used |= (*b1)[w];
            if (b2 && w < b2->size()) used |= (*b2)[w];
            if (used != ~uint64_t(0)) return int32_t(w * 64 + size_t(std::countr_one(used)));
        }
    }

    void Mark(int32_t e, int32_t round) {
        const Rounds* found = Find(e);
        if (!found) return;
        Rounds& b = bits_[size_t(found - bits_.data())];
        const size_t w = size_t(round) / 64;
        if (b.size() <= w) b.resize(w + 1, 0);
        b[w] |= uint64_t(1) << (size_t(round) % 64);
    }

private:
    using Rounds = std::vector<uint64_t>;

    // Numbers <= 0 are never marked.
    const Rounds* Find(int32_t e) const {
        if (e <= 0) return nullptr;
        const auto it = std::lower_bound(numbers_.begin(), numbers_.end(), e);
        return (it != numbers_.end() && *it == e) ? &bits_[size_t(it - numbers_.begin())] : nullptr;
    }

    std::vector<int32_t> numbers_;
    std::vector<Rounds> bits_;
};

}  // namespace

void mData_ary_sort_IP_rounds(bool increasing) {
    const int32_t n = mData_ary_max;
    if (n <= 0) return;
    const bool only_M = Electrode_MeasurementType == 3;
    std::vector<int32_t> currents;
    currents.reserve(size_t(n) * 2);
    for (int32_t i = 1; i <= n; ++i) {
        if (mData_ary[i].A > 0) currents.push_back(mData_ary[i].A);
        if (mData_ary[i].B > 0) currents.push_back(mData_ary[i].B);
    }
    Round_Marks marks(std::move(currents));
    std::vector<int32_t> round(size_t(n) + 1);
    int32_t rounds = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const mData_type& d = mData_ary[i];
        const int32_t r = marks.First_Free(d.M, only_M ? 0 : d.N);
        round[size_t(i)] = r;
        rounds = std::max(rounds, r + 1);
        marks.Mark(d.A, r);
        marks.Mark(d.B, r);
    }
    // Taking order: round by round, each in list order.
    std::vector<int32_t> start(size_t(rounds) + 1, 0);
    for (int32_t i = 1; i <= n; ++i) ++start[size_t(round[size_t(i)]) + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<int32_t> order(static_cast<size_t>(n));
    for (int32_t i = 1; i <= n; ++i) order[size_t(start[size_t(round[size_t(i)])]++)] = i;
    if (!increasing) std::reverse(order.begin(), order.end());
    mData_ary_reorder(order);
}

void mData_ary_interleave_FRG() {
    const int32_t n = mData_ary_max;
    if (n < 2) return;
    auto shared = [](int32_t current, const mData_type& d) {
        return current != MissingValue_int && (current == d.M || current == d.N);
    };
    // The current electrodes of the point before, in the order generated.
    int32_t A = mData_ary[1].A, B = mData_ary[1].B;
    for (int32_t i = 2; i <= n;) {
        const mData_type& d = mData_ary[i];
        if (i < n && (shared(A, d) || shared(B, d))) {
            A = mData_ary[i + 1].A;
            B = mData_ary[i + 1].B;
            std::swap(mData_ary[i], mData_ary[i + 1]);
            i += 2;
        } else {
            A = d.A;
            B = d.B;
            ++i;
        }
    }
}
