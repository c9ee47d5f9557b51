/*
 * Runs the electrode array generators on a straight line of electrodes and compares the lists they
 * build with closed-form expectations. The table-driven tests hand their cases to Run_Cases, which
 * resets the settings, applies the case, generates, and then checks the total, the runs of equal
 * level key and one fully worked point. Settings, electrode positions and the 1-based list
 * mData_ary are globals, so the order matters: settings first, then positions, then the array
 * type, then the generator. The later tests call the generator directly for variants, capacity and
 * empty results, or probe the span, validity, roll-on and usability rules on their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "core/devsettings.h"
#include "model/generators.h"
#include "model/geofactor.h"
#include "model/generators_gradient.h"
#include "tests/model/test_generators_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

constexpr double pi = std::numbers::pi;
// Marks an electrode that is remote or that the array does not have, such as B and N of a
// pole-pole point.
constexpr int32_t R = MissingValue_int;

// Electrode numbers of one list entry. Equality compares all four in order, so a point with M and
// N swapped counts as different; the expected values therefore fix the orientation too, as in {1,
// 2, 4, 3} with M beyond N.
struct Quad {
    int32_t A, B, M, N;
    bool operator==(const Quad&) const = default;
};
// Lets gtest print a readable quadruple when a comparison fails, for example (A1 BR M2 NR) for a
// pole-pole point.
std::ostream& operator<<(std::ostream& os, const Quad& q) {
    auto e = [](int32_t n) { return n == R ? std::string("R") : std::to_string(n); };
    return os << "(A" << e(q.A) << " B" << e(q.B) << " M" << e(q.M) << " N" << e(q.N) << ")";
}
Quad At(int32_t i) { return {mData_ary[i].A, mData_ary[i].B, mData_ary[i].M, mData_ary[i].N}; }

// One run of consecutive points with the same level key.
struct LevelRun {
    // The key is whatever number the case's key function yields; it has to be built the same way
    // in the expected runs, because the two are compared directly.
    int32_t key, count;
    Quad first, last;
};

// The list 1..mData_ary_max cut into runs of equal key, compared with the expected runs.
void Expect_Runs(const std::function<int32_t(const Quad&)>& key, const std::vector<LevelRun>& expected) {
    std::vector<LevelRun> got;
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        const Quad q = At(i);
        // A run opens with count 0 and the next line counts its first point. Only the previous run
        // is looked at, so a key that comes back later opens a second run and fails the size
        // check: the order of the levels is tested along with their content.
        if (got.empty() || got.back().key != key(q)) got.push_back({key(q), 0, q, q});
        ++got.back().count;
        got.back().last = q;
    }
    // Has to be fatal, since the loop below indexes expected with the positions of got.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t k = 0; k < got.size(); ++k) {
        SCOPED_TRACE("run " + std::to_string(k) + " key " + std::to_string(expected[k].key));
        EXPECT_EQ(got[k].key, expected[k].key);
        EXPECT_EQ(got[k].count, expected[k].count);
        // Points inside a run are checked only through their key and the count; the first and last
        // quadruple pin down where the run starts and ends.
        EXPECT_EQ(got[k].first, expected[k].first);
        EXPECT_EQ(got[k].last, expected[k].last);
    }
}

struct Sample {
    // Position in the generated list, from 1. Index 18 after a first run of 17 points, for
    // example, is the first point of the second run.
    int32_t index;
    Quad q;
    // Expected K_m, Auslage_m, pZ_m and p_m of the point, in that order.
    double K, S, Z, p;  // K < -900: missing
};

void Expect_Sample(const Sample& s) {
    SCOPED_TRACE("point " + std::to_string(s.index));
    const mData_type& d = mData_ary[s.index];
    EXPECT_EQ(At(s.index), s.q);
    // The cases without a geometric factor write -999 here, which must not be compared as a
    // number. A real K gets a relative tolerance because it varies far more than the lengths,
    // which use a fixed 1e-4.
    if (s.K < -900)
        EXPECT_TRUE(Missing_f(d.K_m));
    else
        EXPECT_NEAR(d.K_m, s.K, 1e-4 * std::fabs(s.K));
    EXPECT_NEAR(d.Auslage_m, s.S, 1e-4);
    EXPECT_NEAR(d.pZ_m, s.Z, 1e-4);
    EXPECT_NEAR(d.p_m, s.p, 1e-4);
}

// One row of a test table. The key function and the expected runs belong together, while total is
// given separately as a check on the sum of the run counts.
struct GenCase {
    const char* name;
    std::function<void()> settings;  // on top of the start values
    int32_t type;
    int32_t total;
    std::function<int32_t(const Quad&)> key;
    std::function<std::vector<LevelRun>()> runs;
    Sample sample;
};

using Generators = ProfileFixture;

// Each case starts from reset settings, so no case sees what an earlier one changed in them. A
// generator that returns false ends the whole function, and the cases after it do not run.
void Run_Cases(const std::vector<GenCase>& cases) {
    for (const GenCase& c : cases) {
        SCOPED_TRACE(c.name);
        ConstVar_Reset();
        DevSettings_Reset();
        Profile_Line(1, 60);
        mData_ary_reset();
        c.settings();
        // Positions are built again because the settings may have moved the first or last
        // electrode; without this a case on 1..20 would still have the positions of 1..60.
        Profile_Line(Electrode_num_1st, Electrode_num_last);
        Electrode_MeasurementType = c.type;
        ASSERT_TRUE(Electrodes_Generate_Profile());
        EXPECT_EQ(mData_ary_max, c.total);
        Expect_Runs(c.key, c.runs());
        Expect_Sample(c.sample);
        // The generator must hand back the array type it was given.
        EXPECT_EQ(Electrode_MeasurementType, c.type);
    }
}

// Sets only the numbers, not the positions. A caller that changes the electrode range needs
// Profile_Line afterwards, which Run_Cases does itself.
void Line(int32_t first, int32_t last, int32_t L1, int32_t L2, int32_t n1, int32_t n2) {
    Electrode_num_1st = first;
    Electrode_num_last = last;
    Electrode_Level_1st = L1;
    Electrode_Level_last = L2;
    Electrode_DipoleFactor_1st = n1;
    Electrode_DipoleFactor_last = n2;
}

// Expected runs from closed forms of each array: a = level, n = dipole factor.
std::vector<LevelRun> Wenner_Runs(int32_t L2, int32_t rollon_R) {
    std::vector<LevelRun> r;
    for (int32_t a = 1; a <= L2; ++a) {
        // First A of the level. With roll-on the outermost electrode f + 3a has to reach rollon_R:
        // for 26 and a = 1 that gives f = 23 and 35 points instead of 57. From a = 9 on the span
        // reaches 26 even from electrode 1, and the limit of 1 applies.
        const int32_t f = rollon_R ? std::max(1, rollon_R - 3 * a) : 1;
        r.push_back({a, 60 - 3 * a - f + 1, {f, f + 3 * a, f + a, f + 2 * a}, {60 - 3 * a, 60, 60 - 2 * a, 60 - a}});
    }
    return r;
}

std::vector<LevelRun> DipDip_Runs(int32_t last, const std::vector<std::pair<int32_t, int32_t>>& an) {
    std::vector<LevelRun> r;
    for (auto [a, n] : an) {
        // The spread covers a(n + 2) steps, so f is both the A of the last point and, as A starts
        // at 1, the number of points. For last = 20, a = 2, n = 3 the span is 10 and f is 10.
        const int32_t f = last - a * (n + 2);
        r.push_back({a * 100 + n, f, {1, 1 + a, 1 + 2 * a + n * a, 1 + a + n * a},
                     {f, f + a, last, last - a}});
    }
    return r;
}
int32_t DipDip_Key(const Quad& q) {
    // For A1 B2 M5 N4 this gives a = 1 and n = (4 - 2) / 1 = 2, hence key 102. A and B must
    // differ, and n must stay below 100 for the key to be unique.
    const int32_t a = q.B - q.A;
    return a * 100 + (q.N - q.B) / a;
}

std::vector<LevelRun> Schlumberger_Runs(int32_t last, const std::vector<std::pair<int32_t, int32_t>>& an) {
    std::vector<LevelRun> r;
    for (auto [a, n] : an) {
        // Here the span is (2n + 1)a, with MN of width a in the middle and n * a on each side. For
        // last = 20, a = 2, n = 1 it is 6, which leaves 14 points.
        const int32_t f = last - (2 * n + 1) * a;
        r.push_back({a * 100 + n, f, {1, 1 + (2 * n + 1) * a, 1 + n * a, 1 + n * a + a},
                     {f, last, f + n * a, f + n * a + a}});
    }
    return r;
}
int32_t MN_Key(const Quad& q) {
    // B is not read, so the key serves pole-dipole points with a remote B as well. A1 M3 N4 gives
    // 102.
    const int32_t a = q.N - q.M;
    return a * 100 + (q.M - q.A) / a;
}

TEST_F(Generators, LineArrays) {
    // Totals are the sums of the run counts: Wenner has 60 - 3a points per level, together 960 - 3
    // * 136 = 552. In the samples p is the place on the line in metres, so A 23 to B 26 at 110 m
    // and 125 m give 117.5.
    std::vector<GenCase> cases = {
        {"Wenner 1..60, levels 1..16", [] {}, 0, 552, [](const Quad& q) { return q.M - q.A; },
         [] { return Wenner_Runs(16, 0); }, {1, {1, 4, 2, 3}, 2 * pi * 5, 15, 1.65, 7.5}},
        {"Wenner with roll-on from 26", [] { electrode_rollon = true; }, 0, 552 - 22 - 19 - 16 - 13 - 10 - 7 - 4 - 1,
         [](const Quad& q) { return q.M - q.A; }, [] { return Wenner_Runs(16, 26); },
         {1, {23, 26, 24, 25}, 2 * pi * 5, 15, 1.65, 117.5}},
        {"Wenner beta", [] {}, 7, 552, [](const Quad& q) { return q.B - q.A; },
         [] {
             // Same span of 3a as Wenner, hence the same 552 points, but in the order A B N M.
             std::vector<LevelRun> r;
             for (int32_t a = 1; a <= 16; ++a)
                 r.push_back({a, 60 - 3 * a, {1, 1 + a, 1 + 3 * a, 1 + 2 * a}, {60 - 3 * a, 60 - 2 * a, 60, 60 - a}});
             return r;
         },
         {1, {1, 2, 4, 3}, 6 * pi * 5, 15, 0.195 * 15, 7.5}},
        {"dipole-dipole 1..20, levels 1..3, n 1..3, min. step 1", [] { Line(1, 20, 1, 3, 1, 3); }, 1, 108, DipDip_Key,
         [] { return DipDip_Runs(20, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}); },
         // n = 2, a = 1: pi n(n+1)(n+2) a = 24 pi * 5 m
         {18, {1, 2, 5, 4}, pi * 2 * 3 * 4 * 5, 20, 0.195 * 20, 10}},
        {"dipole-dipole min. step 2", [] { Line(1, 20, 1, 3, 1, 3); Electrode_DipDip_SpreadType = 2; }, 1, 97,
         DipDip_Key, [] { return DipDip_Runs(20, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 2}, {3, 3}}); },
         {1, {1, 2, 4, 3}, 6 * pi * 5, 15, 0.195 * 15, 7.5}},
        {"dipole-dipole only increasing", [] { Line(1, 20, 1, 3, 1, 3); Electrode_DipDip_SpreadType = -1; }, 1, 97,
         DipDip_Key, [] { return DipDip_Runs(20, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 2}, {3, 3}}); },
         {1, {1, 2, 4, 3}, 6 * pi * 5, 15, 0.195 * 15, 7.5}},
        {"dipole-dipole levels 1..1, n 1..2", [] { Line(1, 60, 1, 1, 1, 2); }, 1, 113, DipDip_Key,
         [] { return DipDip_Runs(60, {{1, 1}, {1, 2}}); }, {58, {1, 2, 5, 4}, 24 * pi * 5, 20, 0.195 * 20, 10}},
        {"Schlumberger 1..20, levels 1..2, n 1..3", [] { Line(1, 20, 1, 2, 1, 3); }, 2, 75, MN_Key,
         [] { return Schlumberger_Runs(20, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}); },
         // n = 2: pi n(n+1) a; depth 0.11 + (5 - 3) * 0.25 * 0.015 of the spread
         {18, {1, 6, 3, 4}, pi * 2 * 3 * 5, 25, 0.1175 * 25, 12.5}},
        {"pole-dipole 1..20, levels 1..2, n 1..3", [] { Line(1, 20, 1, 2, 1, 3); }, 4, 77, MN_Key,
         [] {
             std::vector<LevelRun> r;
             // Level 2 with n = 1 is left out on purpose: its span (n + 1)a = 4 was already
             // reached by level 1 with n = 3. The counts 18, 17, 16, 14 and 12 add up to 77.
             for (auto [a, n] : std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 3}}) {
                 const int32_t f = 20 - (n + 1) * a;
                 r.push_back({a * 100 + n, f, {1, R, 1 + n * a, 1 + (n + 1) * a}, {f, R, f + n * a, 20}});
             }
             return r;
         },
         {1, {1, R, 2, 3}, 2 * pi * 2 * 5, 10, 2.35, 5}},
        {"Wenner half", [] {}, 8, 688, [](const Quad& q) { return q.M - q.A; },
         [] {
             // Without B the span shrinks to 2a, so each level has a more points than the full
             // Wenner array.
             std::vector<LevelRun> r;
             for (int32_t a = 1; a <= 16; ++a)
                 r.push_back({a, 60 - 2 * a, {1, R, 1 + a, 1 + 2 * a}, {60 - 2 * a, R, 60 - a, 60}});
             return r;
         },
         {1, {1, R, 2, 3}, 2 * pi * 2 * 5, 10, 2.35, 5}},
        // Roll-on from 26: level a starts at A = 26 - a, so every point has M = 26 or beyond.
        {"pole-pole with roll-on from 26", [] { electrode_rollon = true; }, 3, 16 * 35,
         [](const Quad& q) { return q.M - q.A; },
         [] {
             std::vector<LevelRun> r;
             // A runs from 26 - a to 60 - a, which is 35 points whatever the level; a stays at 16
             // or less, so A never falls below 1.
             for (int32_t a = 1; a <= 16; ++a) r.push_back({a, 35, {26 - a, R, 26, R}, {60 - a, R, 60, R}});
             return r;
         },
         {1, {25, R, 26, R}, 2 * pi * 5, 5, 1.75, 122.5}},
        // Each factor starts where its span reaches 26: n = 1 at A = 23, n = 2 at A = 22.
        {"dipole-dipole with roll-on from 26", [] { Line(1, 60, 1, 1, 1, 2); electrode_rollon = true; }, 1, 70,
         DipDip_Key,
         [] {
             return std::vector<LevelRun>{{101, 35, {23, 24, 26, 25}, {57, 58, 60, 59}},
                                          {102, 35, {22, 23, 26, 25}, {56, 57, 60, 59}}};
         },
         {1, {23, 24, 26, 25}, 6 * pi * 5, 15, 0.195 * 15, 117.5}},
        {"pole-pole", [] {}, 3, 824, [](const Quad& q) { return q.M - q.A; },
         [] {
             std::vector<LevelRun> r;
             for (int32_t a = 1; a <= 16; ++a) r.push_back({a, 60 - a, {1, R, 1 + a, R}, {60 - a, R, 60, R}});
             return r;
         },
         {1, {1, R, 2, R}, 2 * pi * 5, 5, 1.75, 2.5}},
        {"gradient", [] {}, 30, 824, [](const Quad& q) { return q.N - q.M; },
         [] {
             std::vector<LevelRun> r;
             for (int32_t a = 1; a <= 16; ++a) r.push_back({a, 60 - a, {R, R, 1, 1 + a}, {R, R, 60 - a, 60}});
             return r;
         },
         {1, {R, R, 1, 2}, -999, 5, 0.5875, 2.5}},
        {"self potential, N remote", [] {}, 91, 60, [](const Quad&) { return 0; },
         [] { return std::vector<LevelRun>{{0, 60, {R, R, 1, R}, {R, R, 60, R}}}; }, {2, {R, R, 2, R}, -999, 0, 0, 5}},
        {"self potential, N = M + 1", [] {}, 92, 59, [](const Quad&) { return 0; },
         [] { return std::vector<LevelRun>{{0, 59, {R, R, 1, 2}, {R, R, 59, 60}}}; }, {1, {R, R, 1, 2}, -999, 5, 0, 2.5}},
        {"self potential, N fixed at 5", [] { Electrode_SP_type = 5; }, 92, 59, [](const Quad&) { return 0; },
         [] { return std::vector<LevelRun>{{0, 59, {R, R, 1, 5}, {R, R, 60, 5}}}; }, {5, {R, R, 6, 5}, -999, 5, 0, 22.5}},
        {"sounding 1..60", [] {}, 5, 187, [](const Quad& q) { return q.N - q.M; },
         [] {
             // MN stays at 30, 31 while A and B widen over 12 points, from 29, 32 to 18, 43.
             std::vector<LevelRun> r{{1, 12, {29, 32, 30, 31}, {18, 43, 30, 31}}};
             // Each further MN pair is wider by one electrode on both sides. For j = 2 it is 29,
             // 32 with A starting at 28, which gives 28 points until A reaches electrode 1; 12
             // plus these seven runs makes 187.
             for (int32_t j = 2; j <= 8; ++j)
                 r.push_back({2 * j - 1, 30 - j, {30 - j, 31 + j, 31 - j, 30 + j}, {1, 60, 31 - j, 30 + j}});
             return r;
         },
         {1, {29, 32, 30, 31}, 2 * pi * 5, 15, 1.65, 147.5}},
    };
    Run_Cases(cases);
}

TEST_F(Generators, GradientArrays) {
    // The span is a(n + 2), so dividing by the MN width and taking off 2 gives n: A1 B4 M2 N3
    // yields 3 / 1 - 2 = 1. The width is taken without sign, so the order of M and N does not
    // matter.
    auto by_n = [](const Quad& q) { return (q.B - q.A) / (q.N > q.M ? q.N - q.M : q.M - q.N) - 2; };
    std::vector<GenCase> cases = {
        {"multiple gradient (full-range generator, inside only) 1..10, n 1..2", [] { Line(1, 10, 1, 1, 1, 2); }, 9,
         19, by_n,
         [] {
             return std::vector<LevelRun>{{1, 7, {1, 4, 2, 3}, {7, 10, 8, 9}}, {2, 12, {1, 5, 2, 3}, {6, 10, 8, 9}}};
         },
         // A 0, B 20, M 5, N 10 m: K = 2 pi / (1/5 - 1/10 - 1/15 + 1/10) = 15 pi; D = 7.5 m
         {8, {1, 5, 2, 3}, 15 * pi, 20, 0.333 * 7.5, 7.5}},
        {"full-range gradient 1..10, n 1..1, s = 4", [] { Line(1, 10, 1, 1, 1, 1); }, 10, 11,
         [](const Quad& q) { return q.A; },
         [] {
             // AB moves on by 4, from 1..4 to 5..8, and a third position would end at 12, beyond
             // the line. For 1..4 there is one pair inside and five to the right; for 5..8 there
             // are three to the left, one inside and one to the right. Outside pairs have M
             // farther from AB than N on the right, but nearer on the left.
             return std::vector<LevelRun>{{1, 6, {1, 4, 2, 3}, {1, 4, 10, 9}}, {5, 5, {5, 8, 2, 1}, {5, 8, 10, 9}}};
         },
         // A 0, B 15, M 35, N 30 m: K = 2 pi / (1/35 - 1/30 - 1/20 + 1/15); D = 17.5 m to B
         {4, {1, 4, 8, 7}, 2 * pi / (1 / 35.0 - 1 / 30.0 - 1 / 20.0 + 1 / 15.0), 35, 0.75 * 17.5, 32.5}},
        {"full-range gradient with K limit 1000", [] { Line(1, 10, 1, 1, 1, 1); Electrode_FRG_KMax = 1000.4f; }, 10,
         10, [](const Quad& q) { return q.A; },
         [] {
             // Only A1 B4 M10 N9 drops out, with K of about 1616 m; its neighbour M9 N8 stays with
             // about 977 m.
             return std::vector<LevelRun>{{1, 5, {1, 4, 2, 3}, {1, 4, 9, 8}}, {5, 5, {5, 8, 2, 1}, {5, 8, 10, 9}}};
         },
         {6, {5, 8, 2, 1}, 2 * pi / (1 / 15.0 - 1 / 20.0 - 1 / 30.0 + 1 / 35.0), 35, 0.75 * 17.5, 2.5}},
    };
    Run_Cases(cases);
    // The memo is emptied in the fixture's SetUp and not between the cases, so the lines of all
    // three add up.
    EXPECT_EQ(Form_Test_Memo3.size(), 19u + 11u + 10u);  // one log line per kept point
}

TEST_F(Generators, FullRangeGradientOrderIsFactorThenLevel) {
    Line(1, 20, 1, 2, 1, 2);
    Profile_Line(1, 20);
    Electrode_MeasurementType = 10;
    Electrodes_Generate_Profile();
    // Keeps a span only when it differs from the one before, which leaves the order of the blocks.
    // Running the factors inside each level would give 3, 4, 6, 8 instead.
    std::vector<int32_t> spans;
    for (int32_t i = 1; i <= mData_ary_max; ++i)
        if (spans.empty() || spans.back() != mData_ary[i].B - mData_ary[i].A) spans.push_back(mData_ary[i].B - mData_ary[i].A);
    EXPECT_EQ(spans, (std::vector<int32_t>{3, 6, 4, 8}));  // a(n+2) for (n,a) = (1,1), (1,2), (2,1), (2,2)
}

TEST_F(Generators, MultipleGradientVariants) {
    // With this switched off the variant number below decides which points type 9 yields.
    DevSettings.RadioButton_FRG_Electrodes_multiple_gradient_array_FRG = false;
    Line(1, 10, 1, 1, 1, 2);
    Profile_Line(1, 10);
    struct Case {
        int32_t variant, total;
        Quad first, last;
    } cases[] = {
        {0, 24, {1, 4, 2, 3}, {5, 10, 7, 8}},
        {1, 84, {1, 4, 2, 3}, {7, 10, 8, 9}},
        {2, 7, {1, 4, 2, 3}, {7, 10, 8, 9}},
        {3, 19, {1, 4, 2, 3}, {6, 10, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        mData_ary_reset();
        DevSettings.SpinEdit_Electrodes_multiple_gradient_arrayOption = c.variant;
        Electrode_MeasurementType = 9;
    Electrodes_Generate_Profile();
        EXPECT_EQ(mData_ary_max, c.total);
        EXPECT_EQ(At(1), c.first);
        EXPECT_EQ(At(mData_ary_max), c.last);
    }
    // Variant 0 in its (i, j) order: (1,1) 7, (1,2) 6, (2,1) 6, (2,2) 5 points.
    mData_ary_reset();
    DevSettings.SpinEdit_Electrodes_multiple_gradient_arrayOption = 0;
    Electrode_MeasurementType = 9;
    Electrodes_Generate_Profile();
    // The key holds i = M - A and j = B - N. The span is i + j + 1, so ten electrodes leave 10 -
    // (i + j + 1) points: 5 for (2,2).
    Expect_Runs([](const Quad& q) { return (q.M - q.A) * 10 + (q.B - q.N); },
                {{11, 7, {1, 4, 2, 3}, {7, 10, 8, 9}}, {12, 6, {1, 5, 2, 3}, {6, 10, 7, 8}},
                 {21, 6, {1, 5, 3, 4}, {6, 10, 8, 9}}, {22, 5, {1, 6, 3, 4}, {5, 10, 7, 8}}});
}

TEST_F(Generators, CombinedTypesAppendTheSecondHalf) {
    struct Case {
        // The Wenner half on 1..20 has 17 + 14 = 31 points, so the second array starts at 32. For
        // type 101 it adds 17 + 16 + 14 + 12 = 59 dipole-dipole points, 90 in all.
        int32_t type, total, second_start;
        Quad second;
        double K, Z;
    } cases[] = {
        {101, 90, 32, {1, 2, 4, 3}, 6 * pi * 5, 0.195 * 15},
        {102, 63, 32, {1, 4, 2, 3}, 2 * pi * 5, 1.65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        mData_ary_reset();
        Line(1, 20, 1, 2, 1, 2);
        Profile_Line(1, 20);
        Electrode_MeasurementType = c.type;
        ASSERT_TRUE(Electrodes_Generate_Profile());
        EXPECT_EQ(Electrode_MeasurementType, c.type);
        EXPECT_EQ(mData_ary_max, c.total);
        EXPECT_EQ(At(31), (Quad{14, 20, 16, 18}));  // the last Wenner point of level 2
        EXPECT_EQ(At(c.second_start), c.second);
        EXPECT_NEAR(mData_ary[c.second_start].K_m, c.K, 1e-3);
        EXPECT_NEAR(mData_ary[c.second_start].pZ_m, c.Z, 1e-4);
        // Point 1 must still carry the Wenner factor after the other array has been appended.
        EXPECT_NEAR(mData_ary[1].K_m, 2 * pi * 5, 1e-3);
    }
}

TEST_F(Generators, LongListStopsAtCapacityWithOneMessage) {
    // Asks for 94950 points, the sum of 1000 - a over 100 levels, well beyond what the list holds.
    Line(1, 1000, 1, 100, 1, 1);
    Profile_Line(1, 1000);
    ScriptedBoxes boxes;
    // Has to be scripted before the generator runs, because the message appears during the run.
    boxes.Expect(BoxKind::Problem, "Too many data points");
    Electrode_MeasurementType = 3;
    Electrodes_Generate_Profile();
    EXPECT_EQ(mData_ary_max, 45000);
    // Levels 1..46 give 1000 k - k(k+1)/2 = 44919 points; point 45000 is the 81st of level 47.
    EXPECT_EQ(At(45000), (Quad{81, R, 128, R}));
}

TEST_F(Generators, NothingAcceptedKeepsTheList) {
    Line(1, 60, 1, 1, 1, 1);
    Electrode_MeasurementType = 0;
    Electrodes_Generate_Profile();
    // Fatal because the rest of the test only means something with a filled list; 57 is 60 - 3 for
    // level 1.
    ASSERT_EQ(mData_ary_max, 57);
    Line(1, 3, 1, 1, 1, 1);  // four electrodes do not fit on three
    Profile_Line(1, 3);
    Electrode_MeasurementType = 0;
    Electrodes_Generate_Profile();
    // The earlier points survive a run that accepts none, so a generator must not empty the list
    // before it has a point to store.
    EXPECT_EQ(mData_ary_max, 57);
    Electrode_MeasurementType = 6;
    EXPECT_FALSE(Electrodes_Generate_Profile());  // the custom list has no generator here
}

TEST_F(Generators, SpanValidityAndRollOn) {
    struct SpanCase {
        // Called with a = 2 and n = 3: 10 is a(n + 2), 8 is a(n + 1) and 14 is (2n + 1)a, the
        // spans behind the expected runs above. The letter X gives 0.
        char letter;
        int64_t span;
    } spans[] = {{'P', 6}, {'2', 6}, {'D', 10}, {'M', 10}, {'R', 10}, {'I', 8}, {'S', 14}, {'U', 14}, {'W', 14}, {'X', 0}};
    for (const SpanCase& c : spans) EXPECT_EQ(Electrodes_Span(c.letter, 2, 3), c.span) << c.letter;

    struct ValidCase {
        // The count picks which electrodes matter. With 1 only E2 is looked at, so E1 = 0 does no
        // harm; with 2, 3 and 4 the electrodes used must differ; with 20 only E2 and E3 have to,
        // since E1 and E4 are remote. A count of 5 is refused even with four different electrodes.
        int32_t E1, E2, E3, count, E4;
        bool valid;
    } valid[] = {{0, 5, 0, 1, 0, true},   {0, 61, 0, 1, 0, false}, {1, 2, 0, 2, 0, true},  {2, 2, 0, 2, 0, false},
                 {1, 2, 3, 3, 0, true},   {1, 2, 1, 3, 0, false},  {1, 2, 3, 4, 4, true},  {1, 2, 3, 4, 3, false},
                 {1, 2, 3, 4, 61, false}, {R, 2, 3, 20, R, true},  {R, 3, 3, 20, R, false}, {1, 2, 3, 5, 4, false}};
    for (const ValidCase& c : valid)
        EXPECT_EQ(Electrodes_Config_Valid(c.E1, c.E2, c.E3, c.count, 60, 1, c.E4), c.valid) << c.count;

    EXPECT_TRUE(Electrodes_RollOn_Accept(1, 2, 3, 4));
    // From here one electrode has to reach 26: a point ending at 25 is refused, one with M at 26
    // passes although N is remote.
    electrode_rollon = true;
    EXPECT_FALSE(Electrodes_RollOn_Accept(1, 2, 3, 25));
    EXPECT_TRUE(Electrodes_RollOn_Accept(1, 2, 26, R));
}

TEST_F(Generators, SpreadTypeRule) {
    // Level 3 of a dipole-dipole after levels 1 and 2 with n 1..3: spans {3,4,5} and {6,8,10}.
    EXPECT_TRUE(Electrodes_SpreadType_Accept('D', 0, 1, 0, 3, 1, 1, 3));   // rule 0: any n with predecessors
    // The fifth and sixth arguments are the level and factor under test, here a = 3 and n = 1 with
    // span 3 * (1 + 2) = 9. This is the run {3, 1} that LineArrays expects with minimum step 1 and
    // misses with step 2.
    EXPECT_TRUE(Electrodes_SpreadType_Accept('D', 1, 1, 0, 3, 1, 1, 3));   // 9: one step from 8 and 10
    EXPECT_FALSE(Electrodes_SpreadType_Accept('D', 2, 1, 0, 3, 1, 1, 3));  // ... but not two
    // The step applies only to spans that fall among earlier ones. That is why the runs with step
    // 2 still hold level 2, n = 1, whose span 6 is just one beyond 5.
    EXPECT_TRUE(Electrodes_SpreadType_Accept('D', 2, 1, 0, 3, 2, 1, 3));   // 12 beyond every earlier span
    // For this rule the fourth argument is the largest span so far, and a new one has to exceed
    // it.
    EXPECT_FALSE(Electrodes_SpreadType_Accept('D', -1, 1, 9, 3, 1, 1, 3));  // only increasing: 9 is not > 9
    EXPECT_TRUE(Electrodes_SpreadType_Accept('D', -1, 1, 8, 3, 1, 1, 3));
}

TEST_F(Generators, UsableEntriesAndRemoteNumbers) {
    mData_ary_set_ABMN(1, 4, 2, 3, 1);
    mData_ary_set_ABMN(1, R, 2, 3, 2);
    mData_ary_set_ABMN(1, 4, 2, 61, 3);
    EXPECT_TRUE(mData_Electrodes_usable(1));
    EXPECT_FALSE(mData_Electrodes_usable(2));  // remote B not active
    // The active flag alone is enough; the remote electrode still has no coordinates here.
    Electrode_Remote_B.used = true;
    EXPECT_TRUE(mData_Electrodes_usable(2));
    EXPECT_FALSE(mData_Electrodes_usable(3));  // electrode 61 is not in the spread
    // Electrode 2 is the M of entry 1, which was usable until now: the answer follows the current
    // state of the electrodes, not the one when the entry was stored.
    Electrode_Positions[2].used = false;
    EXPECT_FALSE(mData_Electrodes_usable(1));

    Electrode_Remote_A_num = 3, Electrode_Remote_N_num = 9;
    Electrode_Remote_Numbers_Reset();
    EXPECT_EQ(Electrode_Remote_A_num, R);
    EXPECT_EQ(Electrode_Remote_N_num, R);
}

}  // namespace
