// Where the pseudo sections put their boxes: extent and levels of profiles, mapping grids, custom and
// circle layouts and Hydro cycles; pixel mapping, shrinking and box rectangles; the values drawn (rho
// ratio, phase difference, coincident choice); the colour limits from the drawn boxes; the level texts;
// the INI keys.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/constvar.h"
#include "core/devsettings.h"
#include "core/ini.h"
#include "core/tools.h"
#include "model/generators.h"
#include "model/hydro.h"
#include "model/mdata_reciprocal.h"
#include "model/mgrid.h"
#include "model/mparameter.h"
#include "model/psection_geometry.h"
#include "model/psection_values.h"
#include "model/sonar_settings.h"
#include "tests/model/test_generators_fixture.h"

namespace {

// Shared global state: the extent fills it and the pixel, box and limit functions work from it, so
// values set in one test stay until something overwrites them.
auto& G = pSection_Geometry;

// Hands over the fields of G themselves as results, so the functions called afterwards see the new
// ranges without a copy.
void Extent() { pSection_Extent(G.x_min, G.x_max, G.x_step, G.z_min, G.z_max, G.z_step, G.pZ_min, G.pZ_max); }

// A list of points with these profile positions and pseudo depths.
void Profile_Points(const std::vector<std::pair<float, float>>& p_pZ) {
    // Empties the list first so no point of an earlier list survives. Points are numbered from 1,
    // which is why the index is raised before the first write; the last index is also the count.
    mData_ary_reset();
    int32_t i = 0;
    for (auto [p, pZ] : p_pZ) {
        mData_ary[++i].p_m = p;
        mData_ary[i].pZ_m = pZ;
    }
    mData_ary_max = i;
}

// A mapping list of points at these X and Y.
void Mapping_Points(const std::vector<std::pair<double, double>>& xy) {
    mData_ary_reset();
    // Set after the reset, and left at mapping for the caller. All points get depth 1, so X and Y
    // alone decide the extent.
    Profiling_or_Mapping = 1;
    int32_t i = 0;
    for (auto [x, y] : xy) {
        mData_ary[++i].mData_Position.x_m = x;
        mData_ary[i].mData_Position.y_m = y;
        mData_ary[i].pZ_m = 1;
    }
    mData_ary_max = i;
}

class PseudoSectionGeometry : public ProfileFixture {};

TEST_F(PseudoSectionGeometry, WennerProfileSpansPositionsAndLevelsWithOneElectrodeStepAndOneLevelStep) {
    Profile_Line(1, 7);  // 0 .. 30 m at 5 m
    Electrodes_Wenner(1, 1, 2);
    // Seven electrodes give four points at spacing 1 (7 - 3) and one at spacing 2 (7 - 6). Point 1
    // therefore lies on the shallow level and point 5 on the deep one, which the depths read below
    // rely on.
    ASSERT_EQ(mData_ary_max, 5);
    const float d1 = mData_ary[1].pZ_m, d2 = mData_ary[5].pZ_m;
    ASSERT_GT(d2, d1);
    Extent();
    EXPECT_FLOAT_EQ(G.x_step, 5);
    EXPECT_FLOAT_EQ(G.x_min, 7.5f - 5);  // the first midpoint, widened by one step
    EXPECT_FLOAT_EQ(G.x_max, 22.5f);
    EXPECT_FLOAT_EQ(G.z_step, d2 - d1);
    // The lower end lies one level step before the first depth, because a box reaches back by one
    // step from its point.
    EXPECT_FLOAT_EQ(G.z_min, d1 - (d2 - d1));
    EXPECT_FLOAT_EQ(G.z_max, d2);
    EXPECT_EQ(G.level_count, 2);
    EXPECT_FLOAT_EQ(G.levels[1], d1);
    EXPECT_FLOAT_EQ(G.levels[2], d2);
    EXPECT_FLOAT_EQ(G.pZ_min, d1);
    EXPECT_FLOAT_EQ(G.pZ_max, d2);
    // Item 0 stands for all depths and item k for level k, so the selected index can be used
    // directly as a level number.
    EXPECT_EQ(pSection_pZ_Choice.Items,
              (std::vector<std::string>{"all", Real_to_String(d1, 9, 3), Real_to_String(d2, 9, 3)}));
    EXPECT_EQ(pSection_pZ_Choice.ItemIndex, 0);
}

TEST_F(PseudoSectionGeometry, DipoleDipoleProfileStepsByTheElectrodeSpacing) {
    Profile_Line(1, 6);
    Electrode_MeasurementType = 1;
    Electrodes_DipoleDipole(1, 1, 1, 1, 2, Electrode_DipDip_SpreadType);
    ASSERT_EQ(mData_ary_max, 5);  // 3 points at n = 1, 2 at n = 2
    Extent();
    EXPECT_FLOAT_EQ(G.x_step, 5);
    EXPECT_EQ(G.level_count, 2);
}

TEST_F(PseudoSectionGeometry, DepthChoiceIsRefilledInGermanWithTheSelectionKept) {
    ProgrammSprache = 1;
    Profile_Points({{0, 1}, {1, 2}});
    G.level_selected = 2;
    static int shown = 0;
    // Counts the notifications: one extent must report the refilled list exactly once.
    pSection_pZ_Choice_changed_hook = [] { ++shown; };
    Extent();
    EXPECT_EQ(pSection_pZ_Choice.Items,
              (std::vector<std::string>{"alle", Real_to_String(1, 9, 3), Real_to_String(2, 9, 3)}));
    EXPECT_EQ(pSection_pZ_Choice.ItemIndex, 2);
    EXPECT_EQ(shown, 1);
}

TEST_F(PseudoSectionGeometry, LevelsAreDistinctWithinTheToleranceAndAMissingDepthCountsOnlyInTheRange) {
    // 1.0005 is within 0.001 of 1.0 and joins level 1, as does the repeated 1.0. The missing depth
    // gets no level, yet it is smaller than the real depths and so becomes pZ_min.
    Profile_Points({{0, 1.0f}, {1, 1.0005f}, {2, 2.0f}, {3, float(MissingValue)}, {4, 1.0f}});
    Extent();
    EXPECT_EQ(G.level_count, 2);
    EXPECT_FLOAT_EQ(G.levels[1], 1.0f);
    EXPECT_FLOAT_EQ(G.levels[2], 2.0f);
    EXPECT_FLOAT_EQ(G.pZ_min, float(MissingValue));
    EXPECT_FLOAT_EQ(G.pZ_max, 2.0f);
}

TEST_F(PseudoSectionGeometry, TheLevelListKeepsTheFirstThousandDepths) {
    std::vector<std::pair<float, float>> pts;
    // Depths run from 0.5 to 600 in steps of 0.5, all different. Entry 1000 is therefore 1000 *
    // 0.5 = 500, and the 200 depths after it no longer fit the list.
    for (int k = 0; k < 1200; ++k) pts.push_back({float(k % 10), 0.5f * float(k + 1)});
    Profile_Points(pts);
    Extent();
    EXPECT_EQ(G.level_count, pSection_levels_max);
    EXPECT_FLOAT_EQ(G.levels[1000], 500.0f);
    EXPECT_FLOAT_EQ(G.pZ_max, 600.0f);  // the range still covers every point
}

// The x step of a profile is the smallest nonzero position difference over all pairs of points at one
// depth; it is found without comparing every pair, so it is checked against that comparison on lists
// with duplicate positions and with depths that creep by less than the tolerance.
TEST_F(PseudoSectionGeometry, ProfileXStepIsThePairwiseSmallestStepAtOneDepth) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        const int n = 2 + int(rng() % 60);
        std::vector<std::pair<float, float>> pts;
        for (int k = 0; k < n; ++k) {
            // For every third seed a depth creeps by 0, 0.0004, 0.0008 or 0.0012. Neighbours then
            // match within 0.001 while the two ends do not, so equal depths cannot simply be
            // treated as fixed groups. Positions are multiples of 0.25 below 10, which makes
            // duplicates frequent.
            const float depth = float(rng() % 4) + (seed % 3 == 0 ? 0.0004f * float(rng() % 4) : 0.0f);
            pts.push_back({0.25f * float(rng() % 40), depth});
        }
        Profile_Points(pts);
        // Larger than any distance in these lists, so the first usable pair replaces it.
        double expected = 2147483648.0;
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b) {
                // The same tolerance as for the levels decides whether two points share a depth; a
                // point is not compared with itself.
                if (a == b || !Is_Equal(pts[size_t(a)].second, pts[size_t(b)].second, 0.001)) continue;
                const double d = std::fabs(double(pts[size_t(a)].first) - pts[size_t(b)].first);
                if (d > 0 && !Is_Equal(d, 0, 0.001)) expected = std::min(expected, d);
            }
        Extent();
        EXPECT_FLOAT_EQ(G.x_step, float(expected)) << "seed " << seed;
    }
}

TEST_F(PseudoSectionGeometry, ProfileStepOptionsLimitAndScaleTheSteps) {
    const struct {
        bool limit;
        const char* factor;
        float x_step, z_step;
    } cases[] = {
        {false, "1", 0.5f, 1.0f},
        {true, "1", 2.0f, 1.0f},      // 2 % of the 100 m line; the depth step is 20 % already
        {false, "2", 0.5f, 2.0f},
        {false, "0,5", 0.5f, 0.5f},   // either separator
        {false, "abc", 0.5f, 1.0f},   // no number: factor 1
    };
    for (const auto& c : cases) {
        // At depth 1 the positions 0, 0.5 and 100 give the smallest step 0.5. The depths 1, 2 and
        // 6 give 1, the smaller of the gaps 1 and 4.
        Profile_Points({{0, 1}, {0.5f, 1}, {100, 1}, {50, 2}, {50, 6}});
        DevSettings.CheckBox_pSection_zStep_factor = c.limit;
        DevSettings.Edit_pSection_zStep_factor = c.factor;
        Extent();
        EXPECT_FLOAT_EQ(G.x_step, c.x_step) << c.factor << " " << c.limit;
        EXPECT_FLOAT_EQ(G.z_step, c.z_step) << c.factor << " " << c.limit;
        // The scaled step is used for the margin as well: factor 2 moves the start to 1 - 2 = -1,
        // and 0,5 moves it to 0.5. The factor does not touch the x step.
        EXPECT_FLOAT_EQ(G.z_min, 1 - c.z_step);
    }
}

TEST_F(PseudoSectionGeometry, MappingGridSpansTheNodesFromNodeOneOneWithHalfASpacingPerBox) {
    Profiling_or_Mapping = 1;
    mGrid.xsize = 4;
    mGrid.ysize = 3;
    mGrid.xspacing_m = 2;
    mGrid.yspacing_m = -3;  // rows run towards smaller y
    // Node (1,1) refers to electrode 7, which anchors the grid at (10, 20). X runs to 10 + 3 * 2 =
    // 16 and Y to 20 - 2 * 3 = 14. The steps are half the spacings, without sign: 1 and 1.5. The
    // negative row spacing makes the last row the minimum.
    mGrid.xy(1, 1) = 7;
    Electrode_Positions[7].x_m = 10;
    Electrode_Positions[7].y_m = 20;
    Mapping_Points({{11, 19}});
    Profiling_or_Mapping = 1;
    Extent();
    EXPECT_FLOAT_EQ(G.x_step, 1);
    EXPECT_FLOAT_EQ(G.x_min, 9);
    EXPECT_FLOAT_EQ(G.x_max, 16);
    EXPECT_FLOAT_EQ(G.z_step, 1.5f);
    EXPECT_FLOAT_EQ(G.z_min, 14 - 1.5f);
    EXPECT_FLOAT_EQ(G.z_max, 20);
}

TEST_F(PseudoSectionGeometry, CustomMappingTakesThePointsAndFallsBackToTheElectrodeSpacing) {
    mGrid.MeasurementType = 6;
    // With one X there is no nonzero difference to take a step from, hence the electrode spacing.
    // In Y the gaps are 4, 6 and 1, so the step is 1 and the range starts at 0 - 1.
    Mapping_Points({{3, 0}, {3, 4}, {3, 10}, {3, 11}});
    Extent();
    EXPECT_FLOAT_EQ(G.x_step, Electrode_m);  // every X the same
    EXPECT_FLOAT_EQ(G.x_min, 3 - Electrode_m);
    EXPECT_FLOAT_EQ(G.z_step, 1);
    EXPECT_FLOAT_EQ(G.z_min, -1);
    EXPECT_FLOAT_EQ(G.z_max, 11);
}

TEST_F(PseudoSectionGeometry, CircleLayoutKeepsEveryBoxAtTwoPercentOfTheRange) {
    mGrid.C = true;
    // The closest points are 0.4 and 0.1 apart in Y and 0.5 in X, far too fine for the range. The
    // steps are raised to 2 % of 100 and of 50, which gives 2 and 1.
    Mapping_Points({{0, 0}, {0.5, 0.1}, {100, 50}});
    Extent();
    EXPECT_FLOAT_EQ(G.x_step, 2);
    EXPECT_FLOAT_EQ(G.z_step, 1);
}

TEST_F(PseudoSectionGeometry, HydroModeRunsOverCyclesAndPointsClampedToAHundred) {
    Sonar_Settings.used = true;
    // 250 cycles exceed the limit and are drawn as 100 columns; the 30 points stay below it and
    // give 30 rows. The positions and depths of the points play no part in this range.
    Hydro.rho.cycles_max = 250;
    Profile_Points(std::vector<std::pair<float, float>>(30, {5, 2}));
    pSection_pZ_Choice.Items = {"kept"};
    Extent();
    EXPECT_FLOAT_EQ(G.x_min, 0);
    EXPECT_FLOAT_EQ(G.x_max, 100);
    EXPECT_FLOAT_EQ(G.x_step, 1);
    EXPECT_FLOAT_EQ(G.z_min, 0);
    EXPECT_FLOAT_EQ(G.z_max, 30);
    EXPECT_FLOAT_EQ(G.z_step, 1);
    EXPECT_EQ(G.level_count, 1);
    // The depth list is left alone in this mode, although the level count is still worked out: 30
    // points at depth 2 make one level.
    EXPECT_EQ(pSection_pZ_Choice.Items, std::vector<std::string>{"kept"});
}

TEST(PseudoSectionPixels, ColumnsAndRowsRoundHalvesToEvenAndAnEmptyRangeGivesTheSize) {
    G.x_min = 0, G.x_max = 8;
    G.z_min = 0, G.z_max = 4;
    const struct {
        float v;
        // 0.25, 0.75 and 1.25 land on 0.5, 1.5 and 2.5 pixels and round to 0, 2 and 2. Values
        // outside the range are not clamped: -1 gives -2, and 8 gives row 16 in a picture 8 high.
        int32_t column, row;  // width 16, height 8: two pixels per unit of both
    } cases[] = {{0.25f, 0, 0}, {0.75f, 2, 2}, {1.25f, 2, 2}, {8, 16, 16}, {-1, -2, -2}, {4, 8, 8}};
    for (const auto& c : cases) {
        EXPECT_EQ(pSection_X_to_Pixel(16, c.v), c.column) << c.v;
        EXPECT_EQ(pSection_Z_to_Pixel(8, c.v), c.row) << c.v;
    }
    // Without an extent there is nothing to divide by, so the full width comes back whatever the
    // value is.
    G.x_min = G.x_max = 3;
    EXPECT_EQ(pSection_X_to_Pixel(16, 100), 16);
}

TEST(PseudoSectionPixels, MappingBoxesShrinkWithDepthDownToTheFactor) {
    // The scale falls linearly from 1 at pZ_min to the factor at pZ_max, and the box keeps its
    // centre (10, 5). At depth 3 half the width is 10 * 0.4 = 4, giving 6 to 14. At depth 2 the
    // scale is 1 - 0.6 / 2 = 0.7, giving 3 to 17.
    G.pZ_min = 1, G.pZ_max = 3;
    const struct {
        float factor, pZ;
        pSection_Rect expected;
    } cases[] = {
        {0.4f, 3, {6, 3, 14, 7}},   // deepest: 0.4
        {0.4f, 1, {0, 0, 20, 10}},  // shallowest: unchanged
        {0.4f, 2, {3, 1, 17, 9}},   // 0.7: half heights 3.5 to 4 (even)
        {1.0f, 3, {0, 0, 20, 10}},  // factor 1: nothing
    };
    for (const auto& c : cases) {
        pSection_Rect r{0, 0, 20, 10};
        pSection_Shrink_Box(r.x1, r.y1, r.x2, r.y2, c.factor, c.pZ);
        EXPECT_EQ((std::array{r.x1, r.y1, r.x2, r.y2}),
                  (std::array{c.expected.x1, c.expected.y1, c.expected.x2, c.expected.y2}))
            << c.factor << " " << c.pZ;
    }
    // A depth range of 0.0005 counts as zero within the tolerance, so the scale is not computed
    // from it.
    G.pZ_max = 1.0005f;  // one depth: nothing
    pSection_Rect r{0, 0, 20, 10};
    pSection_Shrink_Box(r.x1, r.y1, r.x2, r.y2, 0.4f, 1);
    EXPECT_EQ(r.x2, 20);
}

TEST_F(PseudoSectionGeometry, ABoxIsAtLeastTheMinimumSizeAndMappingRowsAreMirroredFromTheBottom) {
    Profile_Points({{10, 1}, {20, 1}, {10, 2}, {20, 2}});
    Extent();  // x 0 .. 20 step 10, z 0 .. 2 step 1
    // A box spans one step back from its point: x 0 to 10 of 20 becomes 0 to 50 of 100 pixels, and
    // depth 0 to 1 of 2 becomes 0 to 25 of 50.
    pSection_Rect r = pSection_mData_Box_Rect(1, 100, 50);
    EXPECT_EQ((std::array{r.x1, r.y1, r.x2, r.y2}), (std::array{0, 0, 50, 25}));
    // The minimum size moves the right and lower edges and keeps the upper left corner, so the box
    // may reach past the picture, here to 60 in a height of 50.
    pSection_Kastl_x_min = pSection_Kastl_y_min = 60;
    r = pSection_mData_Box_Rect(1, 100, 50);
    EXPECT_EQ((std::array{r.x1, r.y1, r.x2, r.y2}), (std::array{0, 0, 60, 60}));
    // Lowered again, or the mapping boxes below would be stretched as well.
    pSection_Kastl_x_min = pSection_Kastl_y_min = 5;

    Mapping_Points({{10, 1}, {20, 1}, {10, 2}, {20, 2}});
    mGrid.MeasurementType = 6;
    Extent();
    mGrid.x0y0 = true;  // y grows upwards: the first row is at the bottom
    // Mirrored at the height of 50: the edges 0 and 25 turn into 50 and 25 and swap places, so y1
    // remains the smaller one.
    r = pSection_mData_Box_Rect(1, 100, 50);
    EXPECT_EQ((std::array{r.x1, r.y1, r.x2, r.y2}), (std::array{0, 25, 50, 50}));
    mGrid.x0y0 = false;
    r = pSection_mData_Box_Rect(1, 100, 50);
    EXPECT_EQ((std::array{r.x1, r.y1, r.x2, r.y2}), (std::array{0, 0, 50, 25}));
}

TEST(PseudoSectionPixels, ResetGivesTheStartRangesAndEmptiesTheBoxesAndTheHydroSlot) {
    Hydro.rho.cycle_slot = 7;
    mData_ary_max = 3;
    // Box 2 lies inside the three points of the list and has every field set, so both its
    // rectangle and its drawn flag must be cleared. The cycle slot goes back to 1, not 0.
    pSection_Boxes[2] = {1, 2, 3, 4, true};
    G.x_max = 7, G.level_count = 3, G.level_selected = 2, G.levels[1] = 5;
    pSection_Reset();
    EXPECT_FLOAT_EQ(G.x_max, 100);
    EXPECT_FLOAT_EQ(G.z_max, 10);
    EXPECT_FLOAT_EQ(G.pZ_max, float(MissingValue));
    EXPECT_FLOAT_EQ(G.levels[1], float(MissingValue));
    EXPECT_EQ(G.level_count, 0);
    EXPECT_EQ(G.level_selected, 0);
    EXPECT_FALSE(pSection_Boxes[2].drawn);
    EXPECT_EQ(pSection_Boxes[2].x2, 0);
    EXPECT_EQ(Hydro.rho.cycle_slot, 1);
}

TEST(PseudoSectionValues, RhoRatioAndPhaseDifferenceOfTheFirstAndLastSoundingFrequency) {
    // The sounding limits pick the rows of mData_ary_f, here 2 and 4; row 3 is not needed. The
    // ratio is first by last, 200 / 100 = 2, and the phase difference first minus last, 12 - 4 =
    // 8. One missing operand makes the result missing.
    mParameter.f_num_sounding_min = 2;
    mParameter.f_num_sounding_max = 4;
    const float M = float(MissingValue);
    const struct {
        float rho1, rho2, phi1, phi2, drho, dphi;
    } cases[] = {
        {200, 100, 12, 4, 2, 8},
        {M, 100, M, 4, M, M},
        {200, M, 12, M, M, M},
        {200, 0.0005f, 0, 0, M, 0},  // divisor 0 within 0.001
    };
    for (const auto& c : cases) {
        mData_ary_f[2][1].rho_ohmm = c.rho1;
        mData_ary_f[4][1].rho_ohmm = c.rho2;
        mData_ary_f[2][1].phi_mrad = c.phi1;
        mData_ary_f[4][1].phi_mrad = c.phi2;
        EXPECT_FLOAT_EQ(pSection_dRho(1), c.drho) << c.rho1 << " " << c.rho2;
        EXPECT_FLOAT_EQ(pSection_dPhi(1), c.dphi) << c.phi1 << " " << c.phi2;
    }
}

TEST(PseudoSectionValues, CoincidentPointsDrawTheChosenValue) {
    const float M = float(MissingValue);
    mData_ary_reset();
    mData_ary_max = 3;
    mData_type& a = mData_ary[1];
    a = {};
    // num2 holds the number of the coincident point: 1 and 2 refer to each other, while point 3
    // refers to itself and so has no partner.
    a.num2 = 2, a.measured_OK = true, a.rho_ohmm = 100, a.phi_mrad = 10, a.U_mV = 50;
    a.rho_min_ohmm = 90, a.rho_mean_ohmm = 110, a.rho_max_ohmm = 130;
    a.phi_min_mrad = 1, a.phi_mean_mrad = 2, a.phi_max_mrad = 3;
    mData_type& b = mData_ary[2];
    b = {};
    b.num2 = 1, b.rho_ohmm = 120, b.phi_mrad = 20, b.U_mV = 70;
    mData_ary[3].num2 = 3, mData_ary[3].rho_ohmm = 7, mData_ary[3].phi_mrad = 8, mData_ary[3].U_mV = 9;
    const struct {
        int32_t choice, i;
        bool b_measured;
        // Choices 0, 1 and 2 take the stored minimum, mean and maximum of point 1; no such values
        // exist for U, so it is missing. Choice 3 averages the pair: (100 + 120) / 2 = 110, (10 +
        // 20) / 2 = 15 and (50 + 70) / 2 = 60.
        float rho, phi, U;
    } cases[] = {
        {0, 1, false, 90, 1, M},    {1, 1, false, 110, 2, M},   {2, 1, false, 130, 3, M},
        {3, 1, true, 110, 15, 60},  // both measured: the means
        {3, 1, false, 100, 10, 50},  // only point 1: its own
        {3, 2, false, 100, 10, 50},  // point 2 unmeasured: its partner's
        {3, 3, false, 7, 8, 9},      // no partner
    };
    for (const auto& c : cases) {
        DevSettings.RadioGroup_pSection_InCaseOf = c.choice;
        b.measured_OK = c.b_measured;
        float rho, phi, U;
        pSection_Point_Values(c.i, rho, phi, U);
        EXPECT_FLOAT_EQ(rho, c.rho) << c.choice << " " << c.i;
        EXPECT_FLOAT_EQ(phi, c.phi) << c.choice << " " << c.i;
        EXPECT_FLOAT_EQ(U, c.U) << c.choice << " " << c.i;
    }
}

TEST(PseudoSectionValues, LevelTextsNameTheArrayFactorAndLevel) {
    const int32_t R = MissingValue_int;  // remote
    const struct {
        // Electrode numbers. For a dipole-dipole, lev is the dipole length and fac the gap between
        // the dipoles divided by it: 1, 3, 9, 7 has length 2 and a gap from 3 to 7, so fac is 4 /
        // 2 = 2. For Schlumberger fac is AB / MN, 7 / 1 in the row 1, 8, 4, 5.
        int32_t A, B, M, N;
        const char* text;
    } cases[] = {
        {1, R, 3, R, "pole-pole lev=2"},
        {1, R, 2, 3, "Wenner/2 lev=1"},
        {1, R, 5, 6, "pole-dipole fac=4 lev=1"},
        {1, 4, 2, 3, "Wenner lev=1"},
        {1, 2, 4, 3, "Dip-Dip fac=1 lev=1"},
        {1, 3, 9, 7, "Dip-Dip fac=2 lev=2"},
        {1, 8, 4, 5, "Schlumberger fac=7 lev=1"},
        {1, 2, 1, 2, ""},
    };
    for (const auto& c : cases) {
        // Filled beforehand so that the last row, which matches no array, proves that the old text
        // is cleared.
        std::string text = "old";
        pSection_Level_Text(c.A, c.B, c.M, c.N, text);
        EXPECT_EQ(text, c.text) << c.A << " " << c.B << " " << c.M << " " << c.N;
    }
}

// A section whose drawn points have no value keeps its limits: the scan's start values would store an
// inverted range (min 2147483648 above max -2147483648).
TEST(PseudoSectionLimits, AutomaticLimitsComeFromTheDrawnValuesAndAnEmptySectionKeepsItsLimits) {
    mData_ary_reset();
    mData_ary_max = 3;
    // The points count as drawn but have no phase yet, so this scan finds nothing.
    for (int32_t i = 1; i <= 3; ++i) pSection_Boxes[i].drawn = true;
    EXPECT_FALSE(pSection_Auto_Limits(pSection_Quantity::phi));
    EXPECT_FLOAT_EQ(G.pSection_Limits[pSection_phi_min], 0);
    EXPECT_FLOAT_EQ(G.pSection_Limits[pSection_phi_max], 30);

    mData_ary[1].phi_mrad = 4;
    mData_ary[2].phi_mrad = 9;
    mData_ary[3].phi_mrad = 50;
    // Its 50 would be the maximum; without the flag the range ends at 9.
    pSection_Boxes[3].drawn = false;  // not in the current section
    EXPECT_TRUE(pSection_Auto_Limits(pSection_Quantity::phi));
    EXPECT_FLOAT_EQ(G.pSection_Limits[pSection_phi_min], 4);
    EXPECT_FLOAT_EQ(G.pSection_Limits[pSection_phi_max], 9);

    float lo, hi;
    // Shows the bare scan: with no U value it returns false and leaves its start values in lo and
    // hi, so a caller has to test the result before using them.
    EXPECT_FALSE(pSection_Value_Range(pSection_Quantity::U, lo, hi));
    EXPECT_FLOAT_EQ(lo, 2147483648.0f);
    EXPECT_FLOAT_EQ(hi, -2147483648.0f);

    // The reciprocal error comes from its own list with its own count. The missing second entry is
    // skipped, so a single value becomes both limits.
    mData_reciprocal_ary_max = 2;
    mData_reciprocal_ary[1].rho_error_proz = 0.5f;
    mData_reciprocal_ary[2].rho_error_proz = float(MissingValue);
    EXPECT_TRUE(pSection_Auto_Limits(pSection_Quantity::rhoR));
    EXPECT_FLOAT_EQ(G.pSection_Limits[pSection_rhoR_min], 0.5f);
    EXPECT_FLOAT_EQ(G.pSection_Limits[pSection_rhoR_max], 0.5f);
    mData_reciprocal_ary_max = 0;
}

class PseudoSectionIni : public ::testing::Test {
protected:
    void SetUp() override {
        Ini_Init();
        // 0 makes the read/write routine store values and 1 makes it load them. The section is
        // erased so that keys from an earlier test cannot hide a missing write.
        Ini_read = 0;
        Ini_EraseSection("Pseudo section");
    }
    // The fallback "?" can never equal a stored number, so an absent key fails the comparison.
    static std::string Stored(const std::string& key) { return Ini_Read_String("Pseudo section", key, "?"); }
};

TEST_F(PseudoSectionIni, TheTwelveKeysRoundTripAsWidthSevenWithTwoDecimals) {
    float* fields[] = {&G.pSection_Limits[pSection_rho_min], &G.pSection_Limits[pSection_rho_max],
                       &G.pSection_Limits[pSection_phi_min], &G.pSection_Limits[pSection_phi_max],
                       &G.drho_min, &G.drho_max, &G.dphi_min, &G.dphi_max,
                       &G.pSection_Limits[pSection_U_min], &G.pSection_Limits[pSection_U_max],
                       &G.pSection_Limits[pSection_rhoR_min], &G.pSection_Limits[pSection_rhoR_max]};
    // Each field gets its own value, from 1.25 for the first to 12.25 for the twelfth, so two
    // swapped keys would be noticed. Quarters survive two decimals unchanged.
    for (size_t k = 0; k < std::size(fields); ++k) *fields[k] = 1.25f + float(k);
    Ini_read = 0;
    pSection_Readwrite_INI();
    EXPECT_EQ(Stored("rho min"), "1.25");
    EXPECT_EQ(Stored("rho reciprocal error max"), "12.25");
    IniFile file(ProgrammPfadIniName);
    std::string raw;
    ASSERT_TRUE(file.Read("Pseudo section", "dphi min", raw));
    // Zeroed so that the values checked below can only come from the file.
    for (float* f : fields) *f = 0;
    Ini_read = 1;
    pSection_Readwrite_INI();
    for (size_t k = 0; k < std::size(fields); ++k) EXPECT_FLOAT_EQ(*fields[k], 1.25f + float(k)) << k;
}

TEST_F(PseudoSectionIni, MissingKeysReadTheirDefaults) {
    // 5 differs from the expected defaults, so a field that is simply left alone fails the check.
    G.pSection_Limits[pSection_rho_max] = 5;
    G.drho_max = 5;
    G.pSection_Limits[pSection_rhoR_max] = 5;
    Ini_read = 1;
    pSection_Readwrite_INI();
    EXPECT_FLOAT_EQ(G.pSection_Limits[pSection_rho_max], 1000);
    EXPECT_FLOAT_EQ(G.drho_max, 100);
    EXPECT_FLOAT_EQ(G.pSection_Limits[pSection_rhoR_max], 10);
    EXPECT_FLOAT_EQ(G.pSection_Limits[pSection_phi_max], 30);
}

TEST_F(PseudoSectionIni, OnlyChangedLimitsAreWrittenAgain) {
    pSection_Write_INI_Changed();
    EXPECT_EQ(Stored("U max"), "1000.00");
    ASSERT_EQ(::chmod(ProgrammPfadIniName.c_str(), 0444), 0);  // a write now fails
    // No limit has changed since the first call, so the file is not touched and its write
    // protection goes unnoticed. The changed U limit afterwards forces a write and with it the
    // error.
    EXPECT_NO_THROW(pSection_Write_INI_Changed());
    G.pSection_Limits[pSection_U_max] = 999;
    EXPECT_THROW(pSection_Write_INI_Changed(), Ini_Error);
    ASSERT_EQ(::chmod(ProgrammPfadIniName.c_str(), 0644), 0);
    // The failed attempt must not have marked 999 as stored, otherwise this call would find
    // nothing to write. The file has to be writable again first, for this call and for later
    // tests.
    pSection_Write_INI_Changed();
    EXPECT_EQ(Stored("U max"), "999.00");
}

}  // namespace
