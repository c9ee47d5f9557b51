// Reordering the list: the stable sort, the keys a type allows, the IP rounds and the full-range
// gradient's interleave.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/constvar.h"
#include "model/mdata_sort.h"
#include "tests/model/test_list_fixture.h"

namespace {

using namespace list_test;
using ListSort = ProfileFixture;

// Five points with ties in every key.
void Five_Points() {
    // The last two arrays replace the computed positions and depths, because these would not give
    // the ties the test needs.
    Make_List({{1, 4, 2, 3}, {3, 6, 4, 5}, {2, 5, 3, 4}, {1, 7, 3, 5}, {2, 8, 4, 6}});
    const float p[] = {7.5f, 2.5f, 7.5f, 5, 2.5f}, z[] = {1, 3, 2, 3, 1};
    for (int32_t i = 1; i <= 5; ++i) mData_ary[i].p_m = p[i - 1], mData_ary[i].pZ_m = z[i - 1];
}

TEST_F(ListSort, EveryKeyBothWaysKeepsEqualKeysInTheirOrder) {
    // A decreasing sort is not the increasing one read backwards. For A = 1 3 2 1 2 it gives 2 3 5
    // 1 4, with point 3 still before 5 and 1 before 4, whereas reading backwards would give 2 5 3
    // 4 1. Keys 0 and 7 leave the list alone in this function.
    struct Case {
        int32_t key;
        bool increasing;
        std::vector<int32_t> order;
    } cases[] = {
        {1, true, {1, 4, 3, 5, 2}},  {1, false, {2, 3, 5, 1, 4}},  // A 1 3 2 1 2
        {2, true, {1, 3, 2, 4, 5}},  {2, false, {5, 4, 2, 3, 1}},  // B 4 6 5 7 8
        {3, true, {1, 3, 4, 2, 5}},  {3, false, {2, 5, 3, 4, 1}},  // M 2 4 3 3 4
        {4, true, {1, 3, 2, 4, 5}},  {4, false, {5, 2, 4, 3, 1}},  // N 3 5 4 5 6
        {5, true, {2, 5, 4, 1, 3}},  {5, false, {1, 3, 4, 2, 5}},  // p 7.5 2.5 7.5 5 2.5
        {6, true, {1, 5, 3, 2, 4}},  {6, false, {2, 4, 3, 1, 5}},  // pZ 1 3 2 3 1
        {0, true, {1, 2, 3, 4, 5}},  {0, false, {1, 2, 3, 4, 5}},  // by index: as it is
        {7, false, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key) + (c.increasing ? " increasing" : " decreasing"));
        Five_Points();
        mData_ary_sort(c.key, c.increasing);
        EXPECT_EQ(Tags(), c.order);
        EXPECT_EQ(mData_ary_max, 5);
    }
}

// R is a negative number and is compared like any other key, so a point with a remote B comes
// before B = 4 when sorting upwards.
TEST_F(ListSort, RemoteRoleSortsFirst) {
    Make_List({{1, 4, 2, 3}, {2, R, 3, 4}});
    mData_ary_sort(2, true);
    EXPECT_EQ(List(), (std::vector<Quad>{{2, R, 3, 4}, {1, 4, 2, 3}}));
}

// The selection sort as it is written: each slot takes the first untaken entry unless a later untaken
// one has a strictly smaller (greater) key.
std::vector<int32_t> Selection_Sort(const std::vector<double>& keys, bool increasing) {
    // This is the slow reference for the next test. It returns point numbers counted from 1, in
    // the form Tags() has.
    const size_t n = keys.size();
    std::vector<bool> taken(n, false);
    std::vector<int32_t> order;
    for (size_t slot = 0; slot < n; ++slot) {
        // The search for the first untaken entry ends within the list, because fewer than n
        // entries are taken when a slot is filled.
        size_t best = 0;
        while (taken[best]) ++best;
        // Starting at 1 loses nothing: if entry 0 is untaken, it is already the best so far.
        for (size_t j = 1; j < n; ++j) {
            if (taken[j]) continue;
            // The strict comparison is what keeps equal keys in order, since a later entry with
            // the same key does not replace the earlier one.
            if (increasing ? keys[j] < keys[best] : keys[j] > keys[best]) best = j;
        }
        taken[best] = true;
        order.push_back(int32_t(best) + 1);
    }
    return order;
}

TEST_F(ListSort, SameOrderAsTheSelectionSort) {
    // The fixed seed gives the same lists in each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int round = 0; round < 6; ++round) {
        std::vector<Quad> quads;
        for (int k = 0; k < 300; ++k) {
            // The narrow ranges are deliberate: with 300 points and at most 8 values of A, there
            // are many ties, and ties are where a sort that is not stable would differ. About a
            // fifth of the points get a remote B.
            const int32_t A = 1 + int32_t(rng() % 8);
            quads.push_back({A, rng() % 5 == 0 ? R : A + 1 + int32_t(rng() % 6), A + int32_t(rng() % 4),
                             A + int32_t(rng() % 3)});
        }
        for (int32_t key = 1; key <= 6; ++key)
            for (bool increasing : {true, false}) {
                SCOPED_TRACE("round " + std::to_string(round) + " key " + std::to_string(key));
                Make_List(quads);
                std::vector<double> keys;
                for (int32_t i = 1; i <= mData_ary_max; ++i) {
                    mData_type& d = mData_ary[i];
                    d.p_m = float(rng() % 7) * 2.5f;
                    d.pZ_m = float(rng() % 4) * 0.5f;
                    // The key number is the index, so slot 0 is just a filler. Doubles hold the
                    // integers, R included, and the floats exactly, so no ties appear or vanish
                    // through the conversion.
                    const double k[] = {0, double(d.A), double(d.B), double(d.M), double(d.N), d.p_m, d.pZ_m};
                    keys.push_back(k[key]);
                }
                mData_ary_sort(key, increasing);
                ASSERT_EQ(Tags(), Selection_Sort(keys, increasing));
            }
    }
}

int show_sort_calls = 0;

TEST_F(ListSort, KeysOfRemoteRolesAreNotAllowed) {
    Setup_Electrodes_Profile_Show_Sort_hook = [] { ++show_sort_calls; };
    // A key is refused when its role is remote for the type: B and N for type 3, B for 4 and 8, A
    // and B for 30 and 92, and N as well for 91. Types 6 and 100 refuse the keys tried here, even
    // 0, which is already the fallback.
    struct Case {
        int32_t type, key;
        bool allowed;
    } cases[] = {
        {3, 2, false},  {3, 4, false},  {3, 1, true},   {3, 3, true},   {4, 2, false},  {4, 4, true},
        {8, 2, false},  {8, 1, true},   {30, 1, false}, {30, 2, false}, {30, 3, true},  {92, 1, false},
        {92, 2, false}, {92, 4, true},  {91, 1, false}, {91, 2, false}, {91, 4, false}, {91, 3, true},
        {6, 3, false},  {6, 0, false},  {100, 5, false}, {0, 2, true},  {10, 7, true},  {1, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " key " + std::to_string(c.key));
        show_sort_calls = 0;
        // The call may change its argument, so it gets a copy: a refused key comes back as 0 and
        // an allowed one unchanged.
        int32_t key = c.key;
        EXPECT_EQ(mData_ary_sort_allowed(c.type, key), c.allowed);
        EXPECT_EQ(key, c.allowed ? c.key : 0);
        EXPECT_EQ(show_sort_calls, c.allowed ? 0 : 1);  // the profile window shows the key it fell back to
    }
    // This fixture has no TearDown of its own for the hook, so the test removes it. The checks
    // above are EXPECTs, which do not leave the test early.
    Setup_Electrodes_Profile_Show_Sort_hook = nullptr;
}

TEST_F(ListSort, IPRoundsKeepCurrentElectrodesOffLaterPotentialElectrodes) {
    // Round 1 takes 1 (marks 1, 4) and 3 (marks 5, 8); 2 has N = 4 and 4 has M = 4. Round 2 takes 2
    // (marks 2, 5), so 4 (N = 5) waits for round 3.
    const std::vector<Quad> quads = {{1, 4, 2, 3}, {2, 5, 3, 4}, {5, 8, 6, 7}, {3, 6, 4, 5}};
    Make_List(quads);
    mData_ary_sort_IP_rounds(true);
    EXPECT_EQ(Tags(), (std::vector<int32_t>{1, 3, 2, 4}));
    // Decreasing means the finished order read backwards, 1 3 2 4 becoming 4 2 3 1. Running the
    // rounds from the end of the list would give 4 3 2 1 instead.
    Make_List(quads);
    mData_ary_sort_IP_rounds(false);
    EXPECT_EQ(Tags(), (std::vector<int32_t>{4, 2, 3, 1}));
}

TEST_F(ListSort, IPRoundsOfPolePoleTestOnlyM) {
    // N of the second point is electrode 2, a current electrode of the first: only pole-pole ignores it.
    const std::vector<Quad> quads = {{2, R, 3, R}, {4, R, 5, 2}, {6, R, 7, 8}};
    // For type 0, point 1 marks electrode 2, point 2 waits because its N is 2, and point 3 is
    // taken first. For type 3 the M of each point is free, so one round takes them in order.
    struct Case {
        int32_t type;
        std::vector<int32_t> order;
    } cases[] = {{3, {1, 2, 3}}, {0, {1, 3, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Electrode_MeasurementType = c.type;
        Make_List(quads);
        mData_ary_sort_IP_rounds(true);
        EXPECT_EQ(Tags(), c.order);
    }
}

// The rounds as they are written: round after round over the whole list, the marks cleared each time.
std::vector<int32_t> IP_Rounds_Walk(bool only_M) {
    const int32_t n = mData_ary_max;
    std::vector<bool> taken(size_t(n) + 1, false);
    std::vector<int32_t> order;
    // As many rounds as points are enough: the first untaken point of a round meets no marks and
    // is taken, so each round takes at least one while some are left.
    for (int32_t round = 0; round < n; ++round) {
        std::vector<bool> marked(size_t(Electrode_num_last) + 1, false);
        for (int32_t i = 1; i <= n; ++i) {
            const mData_type& d = mData_ary[i];
            if (taken[size_t(i)]) continue;
            // Remote electrodes are not positive. They count as free and must not be used as an
            // index into the marks.
            auto free = [&](int32_t e) { return e <= 0 || !marked[size_t(e)]; };
            if (!free(d.M) || (!only_M && !free(d.N))) continue;
            taken[size_t(i)] = true;
            order.push_back(int32_t(d.U_mV));
            // A point's own electrodes are marked after its test. The random points below can have
            // M equal to their own A, and marking first would keep such a point out of every
            // round.
            for (int32_t e : {d.A, d.B})
                if (e > 0) marked[size_t(e)] = true;
        }
    }
    return order;
}

TEST_F(ListSort, IPRoundsSameOrderAsTheRoundByRoundWalk) {
    std::mt19937 rng(11);
    for (int32_t type : {1, 3}) {
        for (int round = 0; round < 5; ++round) {
            SCOPED_TRACE("type " + std::to_string(type) + " round " + std::to_string(round));
            Electrode_MeasurementType = type;
            std::vector<Quad> quads;
            // With 500 points on 12 electrodes, the marks fill up quickly and many rounds are
            // needed, which puts the order between the rounds to the test.
            for (int k = 0; k < 500; ++k) {
                int32_t e[4];
                for (int32_t& x : e) x = 1 + int32_t(rng() % 12);
                quads.push_back({e[0], rng() % 7 == 0 ? R : e[1], e[2], type == 3 ? R : e[3]});
            }
            Make_List(quads);
            // The walk reads the list without changing it and must come before the sort, which
            // reorders the very points it reads.
            const std::vector<int32_t> walk = IP_Rounds_Walk(type == 3);
            mData_ary_sort_IP_rounds(true);
            ASSERT_EQ(Tags(), walk);
        }
    }
}

TEST_F(ListSort, InterleaveHoldsBackAPointWhosePotentialElectrodesJustCarriedCurrent) {
    // A point clashes when its M or N is the A or B of the point generated just before it, and it
    // then changes places with the next one. The last point has none to change with and stays
    // despite its clash. Two remote roles are equal in value, but that does not count as a shared
    // electrode.
    struct Case {
        const char* name;
        std::vector<Quad> quads;
        std::vector<int32_t> order;
    } cases[] = {
        // 2 has N = 4 = B of 1: behind 3; 4 has N = 8 = B of 3: behind 5.
        {"two held back", {{1, 4, 2, 3}, {2, 5, 3, 4}, {5, 8, 6, 7}, {6, 9, 7, 8}, {10, 13, 11, 12}}, {1, 3, 2, 5, 4}},
        {"the last stays", {{1, 4, 2, 3}, {2, 5, 3, 4}, {5, 8, 6, 7}, {6, 9, 7, 8}}, {1, 3, 2, 4}},
        // 4 is tested against 3, its predecessor as generated, not against 2 that now stands before it.
        {"previous as generated", {{1, 4, 2, 3}, {2, 5, 3, 4}, {5, 8, 6, 7}, {7, 10, 2, 9}, {11, 14, 12, 13}},
         {1, 3, 2, 4, 5}},
        {"no clash", {{1, 4, 2, 3}, {5, 8, 6, 7}, {9, 12, 10, 11}}, {1, 2, 3}},
        {"remote roles never clash", {{R, R, 1, R}, {R, R, 2, R}, {R, R, 3, R}}, {1, 2, 3}},
        {"one point", {{1, 4, 2, 3}}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make_List(c.quads);
        mData_ary_interleave_FRG();
        EXPECT_EQ(Tags(), c.order);
    }
}

TEST_F(ListSort, ReorderMovesEveryRecordToItsPlace) {
    // The argument names, for each new place, the old number of the point that goes there: old
    // point 3 moves to place 1. Read the other way round, as the new place of each old point, it
    // would give 2 3 1 5 4.
    Make_List({{1, 4, 2, 3}, {2, 5, 3, 4}, {3, 6, 4, 5}, {4, 7, 5, 6}, {5, 8, 6, 7}});
    // A text field on one point shows that the whole record moves, not just its electrodes and
    // number.
    mData_ary[3].TimeGPS = "120000.00";
    mData_ary_reorder({3, 1, 2, 5, 4});
    EXPECT_EQ(Tags(), (std::vector<int32_t>{3, 1, 2, 5, 4}));
    EXPECT_EQ(mData_ary[1].TimeGPS, "120000.00");
    EXPECT_EQ(At(1), (Quad{3, 6, 4, 5}));
}

}  // namespace
