// Small hand-made lists for the list-building tests, on the clean profile of ProfileFixture (electrodes
// 1..60 on the x axis, 5 m apart). Each point carries its place in the made list as a tag (U_mV), so a
// test can follow where a reordering put it.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "model/geofactor.h"
#include "tests/model/test_generators_fixture.h"

namespace list_test {

constexpr int32_t R = MissingValue_int;  // remote role

struct Quad {
    int32_t A, B, M, N;
    bool operator==(const Quad&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Quad& q) {
    auto e = [](int32_t n) { return n == R ? std::string("R") : std::to_string(n); };
    return os << "(A" << e(q.A) << " B" << e(q.B) << " M" << e(q.M) << " N" << e(q.N) << ")";
}

inline Quad At(int32_t i) { return {mData_ary[i].A, mData_ary[i].B, mData_ary[i].M, mData_ary[i].N}; }

inline std::vector<Quad> List() {
    std::vector<Quad> q;
    for (int32_t i = 1; i <= mData_ary_max; ++i) q.push_back(At(i));
    return q;
}

// The tags of the list in order: which point of the made list stands at 1, 2, ...
inline std::vector<int32_t> Tags() {
    std::vector<int32_t> t;
    for (int32_t i = 1; i <= mData_ary_max; ++i) t.push_back(int32_t(mData_ary[i].U_mV));
    return t;
}

// A new list of these points through the append routine, tagged 1, 2, ...
inline void Make_List(const std::vector<Quad>& quads) {
    mData_List_Build_Scope scope;
    mData_ary_max = 0;
    for (size_t k = 0; k < quads.size(); ++k) {
        const Quad& q = quads[k];
        mData_ary_set_ABMN(q.A, q.B, q.M, q.N, int32_t(k) + 1);
        mData_ary[int32_t(k) + 1].U_mV = float(k + 1);
    }
}

// The Wenner points of one level a on electrodes first..last: (f, f+3a, f+a, f+2a).
inline std::vector<Quad> Wenner_Level(int32_t first, int32_t last, int32_t a) {
    std::vector<Quad> q;
    for (int32_t f = first; f + 3 * a <= last; ++f) q.push_back({f, f + 3 * a, f + a, f + 2 * a});
    return q;
}

inline std::vector<Quad> Join(std::vector<Quad> a, const std::vector<Quad>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace list_test
