// Cutting and extending the list: mirrored and reciprocal points, the roll-on/roll-back cut, the
// pseudo-depth band, the K limit, the filters after building and dropping every second electrode.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "core/constvar.h"
#include "core/devsettings.h"
#include "model/mdata_reshape.h"
#include "tests/model/test_list_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

using namespace list_test;
constexpr double pi = std::numbers::pi;

using ListReshape = ProfileFixture;

// ---- mirrored and reciprocal points ---------------------------------------------------------------

TEST_F(ListReshape, MirroredConfigurationByType) {
    // The pairs show the mirror of each type. Types 0, 2 and 5 swap A with B and M with N. Types 1
    // and 7 exchange the current pair with the potential pair, so (1, 2, 4, 3) gives (4, 3, 1, 2).
    // With B remote, type 3 swaps A and M, while types 4 and 8 swap A and N. For type 4, the point
    // (1, R, 4, 6) then needs M' = 1 + 6 - 4 = 3, which keeps M as far from N' as it was from N.
    struct Case {
        int32_t type;
        Quad in, out;
    } cases[] = {
        {0, {1, 4, 2, 3}, {4, 1, 3, 2}}, {2, {1, 6, 3, 4}, {6, 1, 4, 3}}, {5, {29, 32, 30, 31}, {32, 29, 31, 30}},
        {1, {1, 2, 4, 3}, {4, 3, 1, 2}}, {7, {1, 2, 4, 3}, {4, 3, 1, 2}}, {3, {1, R, 2, R}, {2, R, 1, R}},
        {4, {1, R, 4, 6}, {6, R, 3, 1}},  // M' = A + N - M
        {8, {1, R, 2, 3}, {3, R, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Electrode_MeasurementType = c.type;
        // The outputs go into a separate quad, so the comparison below also shows that the input
        // order was not mixed up by writing A before B, M and N were read. ASSERT leaves the test
        // when no mirror is made, as q would then hold nothing to compare.
        Quad q{};
        ASSERT_TRUE(reverse_ABMN(c.in.A, c.in.B, c.in.M, c.in.N, q.A, q.B, q.M, q.N));
        EXPECT_EQ(q, c.out);
    }
    // These types have no mirrored form here: the call must return false and raise a box that
    // names the procedure. The box is announced before the call that raises it.
    for (int32_t type : {9, 10, 30, 91, 101}) {
        SCOPED_TRACE(type);
        Electrode_MeasurementType = type;
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "Problem in procedure \"reverse_ABMN\"");
        Quad q{};
        EXPECT_FALSE(reverse_ABMN(1, 4, 2, 3, q.A, q.B, q.M, q.N));
    }
}

// The flag decides what happens to the old points: false overwrites each one with its new point,
// true leaves the list as it is and appends the new ones in the same order. The list therefore
// keeps 3 points or grows to 6.
TEST_F(ListReshape, MirroredAndReciprocalPointsInPlaceOrAfterTheList) {
    const std::vector<Quad> wenner = Wenner_Level(1, 6, 1);  // (1,4,2,3) (2,5,3,4) (3,6,4,5)
    const std::vector<Quad> mirrored = {{4, 1, 3, 2}, {5, 2, 4, 3}, {6, 3, 5, 4}};
    const std::vector<Quad> reciprocal = {{2, 3, 1, 4}, {3, 4, 2, 5}, {4, 5, 3, 6}};
    struct Case {
        const char* name;
        std::function<void()> run;
        std::vector<Quad> list;
    } cases[] = {
        {"mirrored in place", [] { mData_ary_reverse(false); }, mirrored},
        {"mirrored after", [] { mData_ary_reverse(true); }, Join(wenner, mirrored)},
        {"reciprocal in place", [] { mData_ary_reciprocal(false); }, reciprocal},
        {"reciprocal after", [] { mData_ary_reciprocal(true); }, Join(wenner, reciprocal)},
    };
    // The order of the cases matters. The checks after the loop read what the last case leaves
    // behind, where entries 1 to 3 are the old points and entry 4 is the first reciprocal one, (2,
    // 3, 1, 4).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make_List(wenner);
        c.run();
        EXPECT_EQ(List(), c.list);
    }
    // The new points have their own geometry: the reciprocal Wenner point has Wenner's K and position.
    EXPECT_NEAR(mData_ary[4].K_m, 2 * pi * 5, 1e-3);
    // The middle of electrodes 1 to 4 lies 1.5 spacings past electrode 1, which is 7.5 m at the
    // spacing of 5 m that K = 2 pi 5 stands for.
    EXPECT_NEAR(mData_ary[4].p_m, 7.5, 1e-4);
    // The fixture's points carry their number in U_mV, so a record that was copied and then given
    // new electrodes would still show a value here.
    EXPECT_TRUE(Missing_f(mData_ary[4].U_mV));  // a new point, not a copy
}

// A point that cannot be mirrored stays as it is and adds nothing, whichever way the flag stands.
// Two points therefore mean two boxes and a list of unchanged length.
TEST_F(ListReshape, TypeWithoutMirrorKeepsItsPointsAndComplainsForEach) {
    Electrode_MeasurementType = 9;
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        Make_List({{1, 4, 2, 3}, {1, 5, 2, 3}});
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "reverse_ABMN").Expect(BoxKind::Problem, "reverse_ABMN");
        mData_ary_reverse(keep);
        EXPECT_EQ(List(), (std::vector<Quad>{{1, 4, 2, 3}, {1, 5, 2, 3}}));
    }
}

// One level on 60 electrodes has 57 points, so they are repeated until there are 30000. The
// reciprocal of point k belongs at 30000 + k, and the list is full at 45000, which is the
// reciprocal of point 15000, or quads[14999]. The other 15000 are dropped, yet one box reports
// them together.
TEST_F(ListReshape, ReciprocalPointsBeyondCapacityAreDroppedWithOneBox) {
    const std::vector<Quad> level = Wenner_Level(1, 60, 1);
    std::vector<Quad> quads;
    for (size_t i = 0; i < 30000; ++i) quads.push_back(level[i % level.size()]);
    Make_List(quads);
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "Too many data points");
    mData_ary_reciprocal(true);
    EXPECT_EQ(mData_ary_max, 45000);
    EXPECT_EQ(At(30001), (Quad{2, 3, 1, 4}));  // of point 1
    const Quad q15000 = quads[14999];
    EXPECT_EQ(At(45000), (Quad{q15000.M, q15000.N, q15000.A, q15000.B}));
}

// ---- roll-on / roll-back --------------------------------------------------------------------------

TEST_F(ListReshape, RollBackCutLogsEveryPoint) {
    // With the limit at electrode 2, roll-back keeps a point that has an electrode <= 2. Points 1
    // and 2 have A = 1 and A = 2, while the lowest electrode of point 3 is 3, so it goes.
    Make_List(Wenner_Level(1, 6, 1));
    electrode_rollback = true;
    Electrode_num_1stRollOn = 2;
    mData_ary_reduce_using_RollOn_RollBack();
    EXPECT_EQ(List(), (std::vector<Quad>{{1, 4, 2, 3}, {2, 5, 3, 4}}));
    // The log follows the index as the list shrinks. After a kept point i moves on and the maximum
    // stays, but after point 3 is removed i stays at 3 and the maximum drops to 2, which ends the
    // walk. A removed point has no OK. The lines are compared exactly, including their blanks.
    const std::vector<std::string> log = {
        "mData_ary_resort_RollOn_RollBack_nur_mData_ary",
        "Electrode_num_1stRollOn = 2",
        "",
        "Roll-back / i=1 mData_ary_max=3 A=1 B=4 M=2 N=3  ->              OK",
        "i=2 mData_ary_max=3",
        "Roll-back / i=2 mData_ary_max=3 A=2 B=5 M=3 N=4  ->              OK",
        "i=3 mData_ary_max=3",
        "Roll-back / i=3 mData_ary_max=3 A=3 B=6 M=4 N=5 ",
        "i=3 mData_ary_max=2",
        "",
        "Fertig bei i=3 mData_ary_max=2",
    };
    EXPECT_EQ(Form_Test_MemoRollOnBack.Lines(), log);
}

TEST_F(ListReshape, RollCutKeepsThePointsOfItsSide) {
    // Wenner levels 1 and 2 on 1..10: level 1 A = 1..7, level 2 A = 1..4.
    const std::vector<Quad> wenner = Join(Wenner_Level(1, 10, 1), Wenner_Level(1, 10, 2));
    // Wenner half on 1..10 with B remote: A = 1..8.
    std::vector<Quad> half;
    // R is a large negative number, shown as -2147483647 in the log. If B were counted as an
    // electrode, it would lie below the limit and roll-back would keep all eight points instead of
    // A = 1..5.
    for (int32_t f = 1; f <= 8; ++f) half.push_back({f, R, f + 1, f + 2});
    struct Case {
        const char* name;
        std::vector<Quad> list;
        bool rollon, rollback;
        // These are the numbers the points had before the cut: level 1 is 1..7 and level 2 is
        // 8..11. For roll-on the highest electrode decides. In level 1 it is A + 3, so point 1
        // ends at 4 and goes. In level 2 it is A + 6, at least 7, so 8..11 stay. In the half array
        // it is A + 2, which reaches 5 from A = 3.
        std::vector<int32_t> kept;
    } cases[] = {
        // Every point is tested, also right after one that went (A = 6 and 7 of level 1).
        {"roll-back", wenner, false, true, {1, 2, 3, 4, 5, 8, 9, 10, 11}},
        // The remote B is no electrode of the line: only A, M, N count.
        {"roll-back with remote B", half, false, true, {1, 2, 3, 4, 5}},
        {"roll-back decides when both are on", wenner, true, true, {1, 2, 3, 4, 5, 8, 9, 10, 11}},
        // Roll-on keeps points with an electrode >= 5: level 1 from A = 2, level 2 from A = 1.
        {"roll-on", wenner, true, false, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"roll-on with remote B", half, true, false, {3, 4, 5, 6, 7, 8}},
        {"neither", half, false, false, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make_List(c.list);
        electrode_rollon = c.rollon;
        electrode_rollback = c.rollback;
        Electrode_num_1stRollOn = 5;
        mData_ary_reduce_using_RollOn_RollBack();
        EXPECT_EQ(Tags(), c.kept);
    }
    // Without a flag each point is only logged.
    EXPECT_EQ(Form_Test_MemoRollOnBack[3], "kein Roll-on und kein Roll-back / i=1 mData_ary_max=8 A=1 B=-2147483647 M=2 N=3  -> ???");
}

// RadioGroup2 selects the way the cut is done. Ways 0 and 1 announce their steps in boxes but must
// arrive at the same list, here the points with A <= 3. The flag and the limit are set once and
// hold for the three runs.
TEST_F(ListReshape, RollCutVariants) {
    const std::vector<Quad> wenner = Wenner_Level(1, 10, 1);  // A = 1..7
    electrode_rollback = true;
    Electrode_num_1stRollOn = 3;
    struct Case {
        int32_t variant;
        const char* title;
    } cases[] = {{0, "mData_ary_resort_RollOn_RollBack_mData_aryBAK"},
                 {1, "mData_ary_resort_RollOn_RollBack_mData_ary_sorted"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        Make_List(wenner);
        DevSettings.RadioGroup2 = c.variant;
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Info, c.title)
            .Expect(BoxKind::Info, "mData_aryBAK fertig\rmData_ary_max = 7")
            .Expect(BoxKind::Info, "mData_ary initialisiert")
            .Expect(BoxKind::Info, std::string(c.title) + " fertig");
        mData_ary_reduce_using_RollOn_RollBack();
        EXPECT_EQ(List(), (std::vector<Quad>{{1, 4, 2, 3}, {2, 5, 3, 4}, {3, 6, 4, 5}}));
        EXPECT_NEAR(mData_ary[3].K_m, 2 * pi * 5, 1e-3);  // appended anew
    }
    // Roll-back is still on with its limit at 3, so the seven points show that this choice skips
    // the cut altogether. No boxes are scripted for it.
    Make_List(wenner);
    DevSettings.RadioGroup2 = 3;  // "-- nix --"
    mData_ary_reduce_using_RollOn_RollBack();
    EXPECT_EQ(mData_ary_max, 7);
}

// ---- pseudo-depth band ----------------------------------------------------------------------------

// Ten points with these pseudo depths.
void Depths() {
    // The quads merely supply ten records. The depths are written after the list is made, so that
    // the band is tested on these values and not on those of the geometry. The list counts from 1
    // and the array from 0.
    std::vector<Quad> quads;
    for (int32_t f = 1; f <= 10; ++f) quads.push_back({f, f + 3, f + 1, f + 2});
    Make_List(quads);
    const float z[] = {1, 2, 3, 4, 5, 6, 2.5f, 7, 3, 3};
    for (int32_t i = 1; i <= 10; ++i) mData_ary[i].pZ_m = z[i - 1];
}

TEST_F(ListReshape, DepthBandThinsEachRunOfPointsInIt) {
    // Both edges belong to the band in either mode: depths 2 and 5 count as inside [2, 5] and,
    // with inside off, also as outside it. The first case gives the limits in reverse order and
    // must still work on 2..5.
    struct Case {
        const char* name;
        bool inside;
        float z1, z2;
        // This is the share of points to keep within the band, and 0.5 means a step of 2. Zero and
        // values below 0.1 % remove each point in the band, while a share of 1 or a negative one
        // removes none.
        double fraction;
        // The count starts again with each run. For half inside, the run 2 3 4 5 keeps 2 and 4,
        // the single point 7 stays as the first of its run, and of 9 10 the first stays. Points 1,
        // 6 and 8 lie outside the band and are not touched.
        std::vector<int32_t> kept;
    } cases[] = {
        // In [2, 5]: 2 3 4 5 | 7 | 9 10. Every second of each run, from the first after a point outside.
        {"half inside", true, 5, 2, 0.5, {1, 2, 4, 6, 7, 8, 9}},
        // At or beyond the edges: 1 2 | 5 6 | 8.
        {"half outside", false, 2, 5, 0.5, {1, 3, 4, 5, 7, 8, 9, 10}},
        {"none inside", true, 2, 5, 0, {1, 6, 8}},
        {"below 0.1 %", true, 2, 5, 0.0005, {1, 6, 8}},
        // Below 1 % the step is a million: one point of each run.
        {"below 1 %", true, 2, 5, 0.005, {1, 2, 6, 7, 8, 9}},
        {"all (fraction 1)", true, 2, 5, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"negative fraction", true, 2, 5, -0.5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"no point in the band", true, 10, 20, 0.5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Depths();
        mData_ary_reduce_depth(c.inside, c.z1, c.z2, c.fraction);
        EXPECT_EQ(Tags(), c.kept);
    }
}

TEST_F(ListReshape, DepthBandFromTheSettingsLogsItsStep) {
    // While the switch is off, the call must leave both the list and the memo alone. That is why
    // the second call can go on with the same ten points.
    Depths();
    mData_ary_reduce_depth_settings();  // off
    EXPECT_EQ(mData_ary_max, 10);
    EXPECT_TRUE(Form_Test_Memo3.empty());

    mData_ary_resort_reduce_to = true;
    mData_ary_resort_reduce_inside = true;
    mData_ary_resort_reduce_z_min = 2;
    mData_ary_resort_reduce_z_max = 5;
    // The setting is in percent where the function above takes a fraction: 50 stands for 0.5,
    // hence the step of 2.000 in the log and the same points as in the half inside case.
    mData_ary_resort_reduce_percent = 50;
    mData_ary_reduce_depth_settings();
    EXPECT_EQ(Tags(), (std::vector<int32_t>{1, 2, 4, 6, 7, 8, 9}));
    // The number of lines is asserted first, because the loop below reads them by index.
    ASSERT_EQ(Form_Test_Memo3.size(), 5u);
    const std::vector<std::string> log = {"mData_ary_Max=10", "pZ_m_LevelOben=5.000", "pZ_m_LevelUnten=2.000",
                                          "reduce_i=7", "reduce_s=2.000"};
    for (size_t k = 0; k < log.size(); ++k) EXPECT_EQ(Form_Test_Memo3.Line(k), log[k]);
}

// ---- K limit --------------------------------------------------------------------------------------

TEST_F(ListReshape, KLimitKeepsSmallerAndMissingK) {
    // A point goes when its K is greater than the limit, so K = 10 stays at a limit of 10. The
    // sign counts: -3 passes a limit of 0 but not one of -5. A missing K stays whatever the limit
    // is, which leaves point 3 alone in the last case.
    struct Case {
        double limit;
        std::vector<int32_t> kept;
    } cases[] = {{0, {2, 3, 6}}, {10, {1, 2, 3, 4, 6}}, {1e6, {1, 2, 3, 4, 5, 6}}, {-5, {3}}};
    const float K[] = {10, 0, MissingValue_single, 5.5f, 100, -3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        // Level 1 on nine electrodes has A = 1..6, one point for each of the six K values. These
        // replace the computed K, which would be equal for all of them.
        Make_List(Wenner_Level(1, 9, 1));
        for (int32_t i = 1; i <= 6; ++i) mData_ary[i].K_m = K[i - 1];
        mData_ary_delete_K_above(c.limit);
        EXPECT_EQ(Tags(), c.kept);
    }
}

// ---- filters after building -----------------------------------------------------------------------

std::vector<std::string> light_memo;

// Records the lines the filters write to the light memo. The hook's lambda captures nothing and
// fills a variable of the namespace, so that variable must be emptied before a test, and the hook
// is taken out afterwards so that later tests do not write to it.
class ListFilters : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        light_memo.clear();
        Light_Memo_Add_hook = [](const std::string& line) { light_memo.push_back(line); };
    }
    void TearDown() override { Light_Memo_Add_hook = nullptr; }
};

// Gradient points (R, R, f, f+1) on 1..10.
std::vector<Quad> Gradient_10() {
    std::vector<Quad> q;
    for (int32_t f = 1; f <= 9; ++f) q.push_back({R, R, f, f + 1});
    return q;
}

// A wired current electrode must lie strictly outside the pair: M > A and N < B. With A = 1 and B
// = 10, pair 1 has M = 1 and pair 9 has N = 10, so both go. When one of the two is at its
// terminal, just the other side is tested.
TEST_F(ListFilters, GradientKeepsPotentialPairsInsideTheWiredCurrentElectrodes) {
    const std::string both = "((A > MissingValue_int) and (B > MissingValue_int))";
    const std::string onlyB = "((A = MissingValue_int) and (B > MissingValue_int))";
    const std::string onlyA = "((A > MissingValue_int) and (B = MissingValue_int))";
    struct Case {
        const char* name;
        int32_t type, A, B;
        std::vector<int32_t> kept;
        std::string line;
    } cases[] = {
        {"A and B wired", 30, 1, 10, {2, 3, 4, 5, 6, 7, 8}, both},
        {"only B wired", 30, R, 10, {1, 2, 3, 4, 5, 6, 7, 8}, onlyB},
        {"only A wired", 30, 1, R, {2, 3, 4, 5, 6, 7, 8, 9}, onlyA},
        {"A beyond every pair", 30, 10, R, {}, onlyA},
        {"both at their terminals", 30, R, R, {1, 2, 3, 4, 5, 6, 7, 8, 9}, ""},
        {"another type", 92, 1, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        light_memo.clear();
        Electrode_MeasurementType = c.type;
        Electrode_Remote_A_num = c.A;
        Electrode_Remote_B_num = c.B;
        Make_List(Gradient_10());
        // Gradient_10 leaves A and B at R. This step enters the wired numbers in the points and
        // has to come before the filter.
        Electrodes_Remote_Numbers_to_mData();
        mData_ary_filter_remote_AB();
        EXPECT_EQ(Tags(), c.kept);
        // There is one line for each point that stays, not for those removed. An empty list
        // therefore gives an empty memo even though the filter ran, as with A = 10.
        EXPECT_EQ(light_memo, c.line.empty() ? std::vector<std::string>{}
                                             : std::vector<std::string>(c.kept.size(), c.line));
    }
}

// A wired B or N must lie beyond the point's highest electrode. With B = 6 the half array needs A
// + 2 < 6, so A = 1..3 stay. Pole-pole needs A + 1 below both numbers: with B = 5 and N = 4, N is
// the tighter limit and leaves A = 1 and 2. Self potential differs, as it loses just the point
// whose M is the wired electrode. Wenner has no remote role, so B = 6 has no effect.
TEST_F(ListFilters, PoleArraysKeepPointsWhoseWiredElectrodeLiesBeyond) {
    std::vector<Quad> half, pole, sp;
    for (int32_t f = 1; f <= 8; ++f) half.push_back({f, R, f + 1, f + 2});
    for (int32_t f = 1; f <= 5; ++f) pole.push_back({f, R, f + 1, R});
    for (int32_t f = 1; f <= 10; ++f) sp.push_back({R, R, f, R});
    struct Case {
        const char* name;
        int32_t type;
        std::vector<Quad> list;
        int32_t B, N;
        std::vector<int32_t> kept;
    } cases[] = {
        {"Wenner half, B = 6", 8, half, 6, R, {1, 2, 3}},
        {"pole-dipole, B = 6", 4, half, 6, R, {1, 2, 3}},
        {"Wenner half, B at its terminal", 8, half, R, R, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"pole-dipole, B at its terminal", 4, half, R, R, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"Wenner half, B = 1", 8, half, 1, R, {}},
        {"pole-pole, B = 5", 3, pole, 5, R, {1, 2, 3}},
        {"pole-pole, N = 3", 3, pole, R, 3, {1}},
        {"pole-pole, B = 5 and N = 4", 3, pole, 5, 4, {1, 2}},
        {"pole-pole, both at their terminals", 3, pole, R, R, {1, 2, 3, 4, 5}},
        {"self potential, N = 4", 91, sp, R, 4, {1, 2, 3, 5, 6, 7, 8, 9, 10}},
        {"self potential, N at its terminal", 91, sp, R, R, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"Wenner, B = 6", 0, Wenner_Level(1, 10, 1), 6, R, {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Electrode_MeasurementType = c.type;
        // Both numbers are set in each case, also when they are R, so that nothing is carried over
        // from the case before.
        Electrode_Remote_B_num = c.B;
        Electrode_Remote_N_num = c.N;
        Make_List(c.list);
        mData_ary_filters_after_building();
        EXPECT_EQ(Tags(), c.kept);
    }
}

TEST_F(ListFilters, AfterBuildingTheRemoteNumbersComeFirst) {
    Electrode_MeasurementType = 30;
    Electrode_Remote_A_num = 1;
    Electrode_Remote_B_num = 10;
    Make_List(Gradient_10());
    // One call has to show both effects: A and B hold 1 and 10 in the points, and the pairs
    // touching these electrodes, (1, 2) and (9, 10), are gone.
    mData_ary_filters_after_building();
    EXPECT_EQ(List().front(), (Quad{1, 10, 2, 3}));
    EXPECT_EQ(List().back(), (Quad{1, 10, 8, 9}));
}

// ---- every second electrode, M and N inside ------------------------------------------------------

TEST_F(ListReshape, DropEverySecondElectrode) {
    // Level 1 mixes parities, level 2 keeps the parity of A.
    Make_List(Join(Wenner_Level(1, 10, 1), Wenner_Level(1, 10, 2)));
    // The electrodes that stay are 1, 3, 5, 7 and 9. A level 1 point spans A to A + 3 and so needs
    // a dropped one. Level 2 uses A, A + 2, A + 4 and A + 6, so its points with A = 1 and 3 stay.
    Profile_Line(1, 10);
    mData_ary_delete_inactive_electrodes();
    EXPECT_EQ(List(), (std::vector<Quad>{{1, 7, 3, 5}, {3, 9, 5, 7}}));
    for (int32_t e = 1; e <= 10; ++e) EXPECT_EQ(Electrode_Positions[e].used, e % 2 == 1) << e;

    // An even first electrode; the remote B takes no part.
    Profile_Line(2, 11);
    // Counting starts at the first electrode of the profile, not at odd numbers: on 2..11 the even
    // electrodes stay, and with them the points with A = 2, 4 and 6.
    std::vector<Quad> half;
    for (int32_t f = 2; f <= 7; ++f) half.push_back({f, R, f + 2, f + 4});
    Make_List(half);
    mData_ary_delete_inactive_electrodes();
    EXPECT_EQ(List(), (std::vector<Quad>{{2, R, 4, 6}, {4, R, 6, 8}, {6, R, 8, 10}}));
    EXPECT_TRUE(Electrode_Positions[2].used);
    EXPECT_FALSE(Electrode_Positions[3].used);

    // When no point would stay, nothing changes.
    Profile_Line(1, 10);
    // A level 1 point has neighbouring electrodes, so thinning would empty the list. The outcome
    // must be known before anything is changed, since both the points and the used flags have to
    // stay.
    Make_List(Wenner_Level(1, 10, 1));
    mData_ary_delete_inactive_electrodes();
    EXPECT_EQ(mData_ary_max, 7);
    EXPECT_TRUE(Electrode_Positions[2].used);
}

// M and N must lie strictly between A and B, in either direction. Sharing an electrode with A or B
// is not inside, and a remote B leaves no interval to be inside of.
TEST_F(ListReshape, MNInsideAB) {
    struct Case {
        Quad q;
        bool inside;
    } cases[] = {{{1, 4, 2, 3}, true},  {{4, 1, 3, 2}, true},  {{1, 2, 4, 3}, false},
                 {{1, 4, 1, 3}, false}, {{1, 4, 2, 4}, false}, {{1, R, 2, 3}, false}};
    for (const Case& c : cases) EXPECT_EQ(mData_MN_inside_AB(c.q.A, c.q.B, c.q.M, c.q.N), c.inside) << c.q;
    // The same point gave true above, so the wired N alone turns the answer. It is set back to R
    // before the next check, so that the false there comes from Profiling_or_Mapping.
    Electrode_Remote_N_num = 61;  // a remote wired to an electrode
    EXPECT_FALSE(mData_MN_inside_AB(1, 4, 2, 3));
    Electrode_Remote_N_num = R;
    Profiling_or_Mapping = 1;
    EXPECT_FALSE(mData_MN_inside_AB(1, 4, 2, 3));
}

}  // namespace
