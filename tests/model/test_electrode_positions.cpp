/*
 * Checks how electrode coordinates are generated from the first electrode, the spacing and the
 * direction, and what is then measured on them: distances, spreads, midpoints and tests of
 * evenness. The tests work on global state, chiefly the position array, the first and last
 * electrode number, the spacing and the direction. A test changes these and then calls
 * Electrodes_Calc_Positions, which rewrites the line. Tests that set up no line of their own use
 * the one the fixture provides, with electrode 1 at x = 0 and a spacing of 5 m.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/electrode_positions.h"
#include "tests/model/test_generators_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

using ElectrodePositions = ProfileFixture;

// Electrode 60 lies 59 steps of 5 m from the first, so 295 m. Directions 0 and 1 run along x, 2
// and 3 along y, and the odd ones run backwards, which also makes the profile position p_m
// negative.
TEST_F(ElectrodePositions, RegeneratingPlacesTheLineInEachDirection) {
    struct Case {
        int32_t dir;
        double x60, y60;
    } cases[] = {{0, 295, 0}, {1, -295, 0}, {2, 0, 295}, {3, 0, -295}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        Profiling_Direction = c.dir;
        Profile_Line(1, 60);
        Electrode_Positions[1].y_m = 7;  // y and z of the first electrode carry along an x line
        Electrode_Positions[1].z_m = 2;
        // Across a y line the x of the first electrode is carried along. The y of 7 set above has
        // no effect there: the line ends at 295, not at 302.
        if (c.dir >= 2) Electrode_Positions[1].x_m = 0;
        Electrodes_Calc_Positions();
        const Electrode_Position_Type& e60 = Electrode_Positions[60];
        EXPECT_DOUBLE_EQ(e60.x_m, c.dir < 2 ? c.x60 : Electrode_Positions[1].x_m);
        EXPECT_DOUBLE_EQ(e60.y_m, c.dir < 2 ? 7.0 : c.y60);
        EXPECT_DOUBLE_EQ(e60.z_m, 2.0);
        EXPECT_DOUBLE_EQ(e60.p_m, c.dir % 2 ? -295.0 : 295.0);
        EXPECT_TRUE(e60.used);
        // Only the electrodes from first to last are marked as used, so the neighbours on both
        // sides must be free.
        EXPECT_FALSE(Electrode_Positions[0].used);
        EXPECT_FALSE(Electrode_Positions[61].used);
    }
}

TEST_F(ElectrodePositions, StraightLineIn3DTakesItsStepFromBothEnds) {
    Profiling_Direction = 4;
    // Clears the fixture's line, so that the only coordinates given are the two ends and those
    // between must come from the calculation.
    Electrodes_Reset_Positions();
    Electrode_num_1st = 1;
    Electrode_num_last = 11;
    Electrode_Positions[1] = {0, 0, 0, 0, 0, false, 0};
    Electrode_Positions[11] = {30, 40, 0, 0, 0, false, 0};
    Electrodes_Calc_Positions();
    // The ends are 50 m apart (30, 40 and 50 form a right triangle) with 10 steps between them, so
    // the spacing becomes 5 m and electrode 6 lies halfway at 15, 20.
    EXPECT_FLOAT_EQ(Electrode_m, 5.0f);
    EXPECT_DOUBLE_EQ(Electrode_Positions[6].x_m, 15.0);
    EXPECT_DOUBLE_EQ(Electrode_Positions[6].y_m, 20.0);
    EXPECT_DOUBLE_EQ(Electrode_Positions[6].z_m, 0.0);
    EXPECT_DOUBLE_EQ(Electrode_Positions[11].x_m, 30.0);
    EXPECT_DOUBLE_EQ(Electrode_Positions[11].y_m, 40.0);

    // A single electrode has no direction: its spacing stays and nothing becomes NaN.
    Electrode_num_last = 1;
    Electrode_m = 5.0f;
    Electrodes_Calc_Positions();
    EXPECT_FLOAT_EQ(Electrode_m, 5.0f);
    EXPECT_DOUBLE_EQ(Electrode_Positions[1].x_m, 0.0);
}

TEST_F(ElectrodePositions, RegeneratingClearsBoreholes) {
    Electrode_Positions[5].borehole = 1;
    Electrode_Positions[500].borehole = 2;
    Electrodes_Borehole_present = true;
    Electrodes_Calc_Positions();
    EXPECT_EQ(Electrode_Positions[5].borehole, 0);
    EXPECT_EQ(Electrode_Positions[500].borehole, 0);
    EXPECT_FALSE(Electrodes_Borehole_present);
}

// The position is the start plus or minus (n - 1) steps: 10 + 4 * 5 = 30 in direction 0, 10 - 4 *
// 5 = -10 in direction 1. The first electrode itself, n = 1, stays at the start in either sense.
TEST_F(ElectrodePositions, ProfilePositionAndStartPositionAreInverse) {
    struct Case {
        int32_t dir, n;
        double pos;
    } cases[] = {{0, 5, 30.0}, {1, 5, -10.0}, {3, 1, 10.0}, {4, 9, 50.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        EXPECT_DOUBLE_EQ(Electrodes_Profile_Position(1, c.dir, 10.0, 5.0, float(c.n)), c.pos);
        EXPECT_DOUBLE_EQ(Electrodes_Start_Position(c.n, 1, c.dir, c.pos, 5.0), 10.0);
    }
    EXPECT_DOUBLE_EQ(Electrodes_Profile_Position(1, 0, 0.0, 5.0, 2.5f), 7.5);  // midpoints enter as fractions
}

// The addresses are compared, so the lookup must return the entry itself and not a copy. A missing
// number or one outside the array leads to the remote entry of the asked role.
TEST_F(ElectrodePositions, LookupNeverIndexesWithARemoteNumber) {
    EXPECT_EQ(&Electrode_Position_Lookup(Electrode_Role::B, MissingValue_int), &Electrode_Remote_B);
    EXPECT_EQ(&Electrode_Position_Lookup(Electrode_Role::N, 5000), &Electrode_Remote_N);
    EXPECT_EQ(&Electrode_Position_Lookup(Electrode_Role::M, 7), &Electrode_Positions[7]);
    // Once a remote electrode is marked as used, the lookup by role prefers it even to a valid
    // number such as 7.
    Electrode_Remote_M.used = true;
    EXPECT_EQ(&Electrode_Position_Role(Electrode_Role::M, 7), &Electrode_Remote_M);
}

TEST_F(ElectrodePositions, SpreadAndPositionOfAWennerConfiguration) {
    float spread = 0;
    Electrode_Position_Type pos;
    ASSERT_TRUE(Electrodes_Spread_and_Midpoint(4, Electrode_Positions[1], Electrode_Positions[4], Electrode_Positions[2],
                                               Electrode_Positions[3], spread, pos));
    EXPECT_FLOAT_EQ(spread, 15.0f);
    EXPECT_DOUBLE_EQ(pos.x_m, 7.5);
    // Three electrodes: P2 takes no part (pole-dipole A=1, M=2, N=3).
    ASSERT_TRUE(Electrodes_Spread_and_Midpoint(3, Electrode_Positions[1], Electrode_Remote_B, Electrode_Positions[2],
                                               Electrode_Positions[3], spread, pos));
    EXPECT_FLOAT_EQ(spread, 10.0f);
    // Not the mean of the three electrodes, which would be 5, but the middle between A at 0 and
    // the midpoint of M and N at 7.5.
    EXPECT_DOUBLE_EQ(pos.x_m, 3.75);
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "Number of electrodes must be 3 or 4");
    // A marker value: it must survive the refused call, which shows that a wrong count leaves the
    // output untouched.
    spread = 99;
    EXPECT_FALSE(Electrodes_Spread_and_Midpoint(5, Electrode_Positions[1], Electrode_Positions[2],
                                                Electrode_Positions[3], Electrode_Positions[4], spread, pos));
    EXPECT_FLOAT_EQ(spread, 99.0f);
}

// The spread is the largest distance between the electrodes exactly as Electrodes_Distance gives it, on
// uneven 3-D positions, with electrodes whose coordinates are missing, and with none at all.
TEST_F(ElectrodePositions, SpreadIsTheLargestDistanceOfThePairs) {
    const Electrode_Position_Type none{MissingValue, MissingValue, MissingValue, 0, 0, true, 0};
    // The second set has millimetre differences on coordinates of 100 km and more. A float
    // resolves only about 8 mm there, so the differences survive only if they are taken in double.
    const std::vector<std::array<Electrode_Position_Type, 4>> cases = {
        {{{0.1, 0.2, 0.3, 0, 0, true, 0}, {17.3, -4.9, 1.7, 0, 0, true, 0}, {3.3, 0.7, -2.1, 0, 0, true, 0},
          {9.95, 2.25, 0.05, 0, 0, true, 0}}},
        {{{1e5 + 0.001, 2e5, 7, 0, 0, true, 0}, {1e5, 2e5 + 0.003, 7, 0, 0, true, 0}, {1e5, 2e5, 7.002, 0, 0, true, 0},
          {1e5 + 0.0005, 2e5, 7, 0, 0, true, 0}}},
        {{none, {4, 0, 0, 0, 0, true, 0}, {0, 3, 0, 0, 0, true, 0}, none}},
        {{{2, 2, 2, 0, 0, true, 0}, none, none, none}},
        {{none, none, none, none}},
    };
    for (size_t c = 0; c < cases.size(); ++c)
        for (int32_t count : {3, 4}) {
            const auto& P = cases[c];
            // Starting from the missing value makes it the expected spread when no pair has a
            // distance.
            float pairs = MissingValue_single;
            // The indices 0 to 3 stand for A, B, M and N; with three electrodes each pair
            // containing B drops out.
            const std::vector<std::pair<int, int>> used =
                count == 4 ? std::vector<std::pair<int, int>>{{0, 2}, {0, 3}, {2, 3}, {0, 1}, {1, 2}, {1, 3}}
                           : std::vector<std::pair<int, int>>{{0, 2}, {0, 3}, {2, 3}};
            for (const auto& [a, b] : used) pairs = std::max(pairs, Electrodes_Distance(P[size_t(a)], P[size_t(b)]));
            float spread = 0;
            Electrode_Position_Type pos;
            ASSERT_TRUE(Electrodes_Spread_and_Midpoint(count, P[0], P[1], P[2], P[3], spread, pos));
            // Exact equality on purpose: a faster way to find the largest distance must still
            // round as Electrodes_Distance does.
            EXPECT_EQ(spread, pairs) << "case " << c << ", " << count << " electrodes";
        }
}

TEST_F(ElectrodePositions, DistancesMidpointsAndSamePosition) {
    const Electrode_Position_Type P{0, 0, 0, 1, 2, true, 0}, Q{3, 4, 12, 3, 4, true, 0};
    // The sides 3, 4 and 12 give 13, and 5 without the height.
    EXPECT_FLOAT_EQ(Electrodes_Distance(P, Q), 13.0f);
    EXPECT_DOUBLE_EQ(Electrodes_Distance_XY(P, Q), 5.0);
    EXPECT_FLOAT_EQ(Electrodes_Distance(P, Electrode_Remote_A), MissingValue_single);
    const Electrode_Position_Type m = Electrodes_Midpoint(P, Q);
    EXPECT_DOUBLE_EQ(m.z_m, 6.0);
    EXPECT_DOUBLE_EQ(m.p_m, 2.0);
    EXPECT_DOUBLE_EQ(m.d_m, 3.0);
    Electrode_Position_Type R = P;
    // Stays within 1 mm, while the 2 mm added to z below go beyond it.
    R.x_m += 0.0009;
    EXPECT_TRUE(Electrodes_Same_Position(P, R));
    R.z_m += 0.002;
    EXPECT_FALSE(Electrodes_Same_Position2(P, R));
    EXPECT_TRUE(Electrodes_Position_valid(P));
    EXPECT_FALSE(Electrodes_Position_valid(Electrode_Remote_A));
}

TEST_F(ElectrodePositions, CoordinateAndModeTexts) {
    // Numbers are padded to 11 characters with three decimals. A missing one gives an empty text
    // here, but a padded 0.000 in the _0 variant.
    EXPECT_EQ(Electrodes_Coordinate_to_Text(12.5), "     12.500");
    EXPECT_EQ(Electrodes_Coordinate_to_Text(MissingValue), "");
    EXPECT_EQ(Electrodes_Coordinate_to_Text_0(MissingValue), "      0.000");
    EXPECT_EQ(Electrodes_Coordinate_to_Text_0(-3.25), "     -3.250");
    EXPECT_EQ(Electrodes_Mode_to_Text(1), "Mapping");
    EXPECT_EQ(Electrodes_Mode_to_Text(0), "Profiling");
    // An unknown mode falls back to Profiling, as does an unknown text, and the text is compared
    // with its case.
    EXPECT_EQ(Electrodes_Mode_to_Text(7), "Profiling");
    EXPECT_EQ(Electrodes_Text_to_Mode("Mapping"), 1);
    EXPECT_EQ(Electrodes_Text_to_Mode("mapping"), 0);
}

// The bump changes distances in space but not in plan, so only the XY test still holds. Two
// electrodes have a single gap with nothing to compare it to, and the evenness tests then answer
// false.
TEST_F(ElectrodePositions, FlatnessAndSpacingTestsOverTheLine) {
    struct Case {
        const char* name;
        int32_t last;
        double z4;  // height of electrode 4 (the rest at 0)
        bool eq3d, eqxy, zstep, zpos, zzero;
    } cases[] = {
        {"flat line", 10, 0.0, true, true, true, false, true},
        {"one bump", 10, 3.0, false, true, false, true, false},
        {"two electrodes", 2, 0.0, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile_Line(1, c.last);
        if (c.last >= 4) Electrode_Positions[4].z_m = c.z4;
        EXPECT_EQ(Electrodes_Equidistant_3D(), c.eq3d);
        EXPECT_EQ(Electrodes_Equidistant_XY(), c.eqxy);
        EXPECT_EQ(Electrodes_Constant_Z_Step(), c.zstep);
        EXPECT_EQ(Electrodes_Any_Z_Positive(), c.zpos);
        EXPECT_EQ(Electrodes_All_Z_Zero(), c.zzero);
    }
    // A steady slope keeps a constant z step.
    Profile_Line(1, 10);
    // Each gap drops by the same 0.5 m, so the distances in space stay equal although the line is
    // not flat.
    for (int n = 1; n <= 10; ++n) Electrode_Positions[n].z_m = -0.5 * n;
    EXPECT_TRUE(Electrodes_Constant_Z_Step());
    EXPECT_TRUE(Electrodes_Equidistant_3D());
    EXPECT_FALSE(Electrodes_Any_Z_Positive());
}

// The arrays accept negative numbers too, so -1000 and 1000 are touched to show that the loops
// reach both ends.
TEST_F(ElectrodePositions, ResetAndLocks) {
    Electrode_Locked[-1000] = Electrode_Locked[1000] = true;
    Electrodes_Clear_Locks();
    EXPECT_FALSE(Electrode_Locked[-1000] || Electrode_Locked[1000]);
    Electrode_Positions[-1000].borehole = 3;
    Electrodes_Reset_Positions();
    for (int64_t n : {-1000, 0, 1, 1000}) {
        const Electrode_Position_Type& p = Electrode_Positions[n];
        EXPECT_TRUE(Is_Missing(p.x_m) && Is_Missing(p.y_m) && Is_Missing(p.z_m) && Is_Missing(p.p_m) &&
                    Is_Missing(p.d_m));
        EXPECT_FALSE(p.used);
        EXPECT_EQ(p.borehole, 0);
    }
}

}  // namespace
