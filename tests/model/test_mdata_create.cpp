// Building a profile's list as Set does: the boxes on remote wiring, roll-along, the depth band, reversed
// and reciprocal points, the sort and IP orders, the interleave, the K limit and the closing check.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/constvar.h"
#include "core/devsettings.h"
#include "model/mdata_coincident.h"
#include "model/mdata_create.h"
#include "model/mdata_reshape.h"
#include "model/mdata_sort.h"
#include "tests/model/test_list_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

using namespace list_test;

int checks = 0, show_sorts = 0;

class ListCreate : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        checks = show_sorts = 0;
        Moni_active_hook = nullptr;
        mData_ary_Custom_List_hook = nullptr;
        mData_ary_check_hook = [] {
            ++checks;
            mData_ary_check();
        };
        Setup_Electrodes_Profile_Show_Sort_hook = [] { ++show_sorts; };
        Form_Test_MemoRollOnBack.clear();
    }
    void TearDown() override {
        mData_ary_check_hook = mData_ary_check;
        Setup_Electrodes_Profile_Show_Sort_hook = nullptr;
    }
};

// A profile first..last with levels L1..L2 and dipole factors 1..1.
void Profile(int32_t type, int32_t first, int32_t last, int32_t L1, int32_t L2) {
    Electrode_MeasurementType = type;
    Profile_Line(first, last);
    Electrode_Level_1st = L1;
    Electrode_Level_last = L2;
    Electrode_DipoleFactor_1st = Electrode_DipoleFactor_last = 1;
}

// Pole and gradient types tell how their remote electrodes are wired, in one box per remote role.
void Expect_Wiring_Boxes(ScriptedBoxes& boxes, int32_t type) {
    const int n = type == 3 || type == 30 ? 2 : (type == 4 || type == 8 || type == 91) ? 1 : 0;
    for (int k = 0; k < n; ++k) boxes.Expect(BoxKind::Info, "Electrode '");
}

// Wenner levels 1 and 2 on 1..10: level 1 A = 1..7, then level 2 A = 1..4.
const std::vector<Quad> kWenner12 = Join(Wenner_Level(1, 10, 1), Wenner_Level(1, 10, 2));

TEST_F(ListCreate, BoxesTellHowTheRemoteElectrodesAreWired) {
    struct Case {
        int32_t type, A, B, N;
        uint8_t language;
        std::vector<std::string> boxes;
    } cases[] = {
        {3, R, R, 61, 0, {"Electrode 'B' = B terminal", "Electrode 'N' = electrode number 61"}},
        {4, R, 62, R, 0, {"Electrode 'B' = electrode number 62"}},
        {8, R, R, R, 0, {"Electrode 'B' = B terminal"}},
        {8, R, 5, R, 1, {"Elektrode 'B' = Elektroden Nummer 5"}},
        {8, R, R, R, 1, {"Elektrode 'B' = Anschluss B"}},
        {30, R, 61, R, 0, {"Electrode 'A' = A terminal", "Electrode 'B' = electrode number 61"}},
        {91, 61, 62, R, 0, {"Electrode 'N' = N terminal"}},
        {0, 61, 62, 63, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " language " + std::to_string(c.language));
        mData_ary_reset();
        Profile(c.type, 1, 10, 1, 1);
        Electrode_Remote_A_num = c.A, Electrode_Remote_B_num = c.B, Electrode_Remote_N_num = c.N;
        ProgrammSprache = c.language;
        ScriptedBoxes boxes;
        for (const std::string& b : c.boxes) boxes.Expect(BoxKind::Info, b);
        mData_ary_create();
        EXPECT_GT(mData_ary_max, 0);
    }
    // Not while monitoring runs.
    Moni_active_hook = [] { return true; };
    mData_ary_reset();
    Profile(3, 1, 10, 1, 1);
    mData_ary_create();
    EXPECT_EQ(mData_ary_max, 9);
}

TEST_F(ListCreate, SpreadDirectionAddsReversedOrReciprocalPoints) {
    const std::vector<Quad> wenner = Wenner_Level(1, 6, 1);  // (1,4,2,3) (2,5,3,4) (3,6,4,5)
    const std::vector<Quad> reversed = {{4, 1, 3, 2}, {5, 2, 4, 3}, {6, 3, 5, 4}};
    const std::vector<Quad> reciprocal = {{2, 3, 1, 4}, {3, 4, 2, 5}, {4, 5, 3, 6}};
    const std::vector<Quad> expected[] = {wenner, reversed, Join(wenner, reversed), reciprocal,
                                          Join(wenner, reciprocal)};
    for (int32_t direction = 0; direction <= 4; ++direction) {
        SCOPED_TRACE(direction);
        mData_ary_reset();
        Profile(0, 1, 6, 1, 1);
        Electrode_SpreadDirection = direction;
        mData_ary_create();
        EXPECT_EQ(List(), expected[direction]);
    }
    // Each build ends with the check, which numbers the points.
    EXPECT_EQ(checks, 5);
    for (int32_t i = 1; i <= 6; ++i) EXPECT_EQ(mData_ary[i].num2, i);
}

TEST_F(ListCreate, SortByMKeepsEqualMInTheirGeneratedOrder) {
    Profile(0, 1, 10, 1, 2);
    Electrode_mDataSortBy = 3;
    mData_ary_create();
    EXPECT_EQ(List(), (std::vector<Quad>{{1, 4, 2, 3},
                                         {2, 5, 3, 4},
                                         {1, 7, 3, 5},
                                         {3, 6, 4, 5},
                                         {2, 8, 4, 6},
                                         {4, 7, 5, 6},
                                         {3, 9, 5, 7},
                                         {5, 8, 6, 7},
                                         {4, 10, 6, 8},
                                         {6, 9, 7, 8},
                                         {7, 10, 8, 9}}));
    Electrode_mDataSortInc = false;
    mData_ary_reset();
    mData_ary_create();
    EXPECT_EQ(At(1), (Quad{7, 10, 8, 9}));   // M 8
    EXPECT_EQ(At(2), (Quad{6, 9, 7, 8}));    // M 7
    EXPECT_EQ(At(3), (Quad{5, 8, 6, 7}));    // M 6, generated before (4, 10, 6, 8)
    EXPECT_EQ(show_sorts, 0);
}

TEST_F(ListCreate, IPKeyByType) {
    std::vector<Quad> half;  // Wenner half on 1..6, levels 1 and 2
    for (int32_t f = 1; f <= 4; ++f) half.push_back({f, R, f + 1, f + 2});
    for (int32_t f = 1; f <= 2; ++f) half.push_back({f, R, f + 2, f + 4});
    std::vector<Quad> gradient;
    for (int32_t f = 1; f <= 5; ++f) gradient.push_back({R, R, f, f + 1});
    struct Case {
        const char* name;
        int32_t type, last, L2;
        std::vector<Quad> list;
        int32_t key_after;
    } cases[] = {
        // Rounds: 1 and 4 (4's M, N are 5, 6), then 2, then 3 (its M = 4 was B of 1, then N = 5 B of 2).
        {"Wenner: IP rounds", 0, 7, 1, {{1, 4, 2, 3}, {4, 7, 5, 6}, {2, 5, 3, 4}, {3, 6, 4, 5}}, 7},
        {"Wenner half: by A",
         8,
         6,
         2,
         {{1, R, 2, 3}, {1, R, 3, 5}, {2, R, 3, 4}, {2, R, 4, 6}, {3, R, 4, 5}, {4, R, 5, 6}},
         1},
        {"pole-dipole: by A",
         4,
         6,
         2,
         {{1, R, 2, 3}, {1, R, 3, 5}, {2, R, 3, 4}, {2, R, 4, 6}, {3, R, 4, 5}, {4, R, 5, 6}},
         1},
        {"gradient: as generated", 30, 6, 1, gradient, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mData_ary_reset();
        show_sorts = 0;
        Profile(c.type, 1, c.last, 1, c.L2);
        Electrode_mDataSortBy = 7;
        Electrode_mDataSortInc = false;
        ScriptedBoxes boxes;
        Expect_Wiring_Boxes(boxes, c.type);
        mData_ary_create();
        EXPECT_EQ(List(), c.list);
        EXPECT_EQ(Electrode_mDataSortBy, c.key_after);
        if (c.key_after != 0) {
            EXPECT_TRUE(Electrode_mDataSortInc);  // the IP order always increases
        }
        EXPECT_EQ(show_sorts, 1);  // and the window shows the settings
    }
}

TEST_F(ListCreate, KeyOfARemoteRoleFallsBackToTheGeneratedOrder) {
    Profile(8, 1, 6, 1, 1);
    Electrode_mDataSortBy = 2;  // B is remote
    ScriptedBoxes boxes;
    Expect_Wiring_Boxes(boxes, 8);
    mData_ary_create();
    EXPECT_EQ(Electrode_mDataSortBy, 0);
    EXPECT_EQ(show_sorts, 1);
    EXPECT_EQ(List(), (std::vector<Quad>{{1, R, 2, 3}, {2, R, 3, 4}, {3, R, 4, 5}, {4, R, 5, 6}}));
}

TEST_F(ListCreate, FullRangeGradientIsInterleaved) {
    Profile(10, 1, 10, 1, 1);  // step 4: A = 1 and A = 5
    mData_ary_create();
    // (5,8,2,1) shares electrode 1 with the current electrodes of (1,4,10,9) and goes behind (5,8,3,2).
    EXPECT_EQ(List(), (std::vector<Quad>{{1, 4, 2, 3},
                                         {1, 4, 6, 5},
                                         {1, 4, 7, 6},
                                         {1, 4, 8, 7},
                                         {1, 4, 9, 8},
                                         {1, 4, 10, 9},
                                         {5, 8, 3, 2},
                                         {5, 8, 2, 1},
                                         {5, 8, 4, 3},
                                         {5, 8, 6, 7},
                                         {5, 8, 10, 9}}));
}

TEST_F(ListCreate, RollAlong) {
    std::vector<Quad> half;  // Wenner half on 1..10, level 1: A = 1..8
    for (int32_t f = 1; f <= 8; ++f) half.push_back({f, R, f + 1, f + 2});
    const std::vector<Quad> rolled_back = {{1, 4, 2, 3}, {2, 5, 3, 4}, {3, 6, 4, 5}, {4, 7, 5, 6}, {5, 8, 6, 7},
                                           {1, 7, 3, 5}, {2, 8, 4, 6}, {3, 9, 5, 7}, {4, 10, 6, 8}};
    struct Case {
        const char* name;
        int32_t type;
        bool rollon, rollback;
        std::vector<Quad> list;
        bool logged;
    } cases[] = {
        // The generator makes the whole list (with roll-on it would start level 1 at A = 2); the cut keeps
        // the points with an electrode <= 5.
        {"roll-back", 0, false, true, rolled_back, true},
        {"both", 0, true, true, rolled_back, true},
        // Judged by A, M and N: the remote B does not keep every point.
        {"roll-back, remote B", 8, false, true, {half.begin(), half.begin() + 5}, true},
        // Roll-on is the generator's: level 1 from A = 2, level 2 from A = 1; no cut.
        {"roll-on", 0, true, false, {kWenner12.begin() + 1, kWenner12.end()}, false},
        {"neither", 0, false, false, kWenner12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mData_ary_reset();
        Form_Test_MemoRollOnBack.clear();
        Profile(c.type, 1, 10, 1, c.type == 0 ? 2 : 1);
        electrode_rollon = c.rollon;
        electrode_rollback = c.rollback;
        Electrode_num_1stRollOn = 5;
        ScriptedBoxes boxes;
        Expect_Wiring_Boxes(boxes, c.type);
        mData_ary_create();
        EXPECT_EQ(List(), c.list);
        EXPECT_EQ(electrode_rollon, c.rollon);  // the flags are back
        EXPECT_EQ(electrode_rollback, c.rollback);
        EXPECT_EQ(!Form_Test_MemoRollOnBack.empty(), c.logged);
    }
}

TEST_F(ListCreate, EmptyListIsNotCheckedAndKeepsTheRollFlags) {
    Profile(0, 1, 3, 1, 1);  // four electrodes do not fit on three
    electrode_rollon = electrode_rollback = true;
    mData_ary_create();
    EXPECT_EQ(mData_ary_max, 0);
    EXPECT_EQ(checks, 0);
    EXPECT_TRUE(electrode_rollon);
    EXPECT_TRUE(electrode_rollback);
}

TEST_F(ListCreate, DepthBandAndKLimit) {
    // Level 1: K = 2 pi 5 m and pZ = 1.65 m; level 2: K = 2 pi 10 m and pZ = 3.3 m.
    struct Case {
        const char* name;
        std::function<void()> settings;
        int32_t count;
    } cases[] = {
        {"neither", [] {}, 11},
        {"K limit 50 m", [] { DevSettings.CheckBox_ohne_K_groesser = true, DevSettings.SpinEdit_ohne_K_groesse = 50; },
         7},
        {"K limit not ticked", [] { DevSettings.SpinEdit_ohne_K_groesse = 50; }, 11},
        {"no point in 3..4",
         [] {
             mData_ary_resort_reduce_to = true;
             mData_ary_resort_reduce_inside = true;
             mData_ary_resort_reduce_z_min = 3;
             mData_ary_resort_reduce_z_max = 4;
             mData_ary_resort_reduce_percent = 0;
         },
         7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConstVar_Reset();
        DevSettings_Reset();
        mData_ary_reset();
        Profile(0, 1, 10, 1, 2);
        c.settings();
        mData_ary_create();
        EXPECT_EQ(mData_ary_max, c.count);
        EXPECT_EQ(List().front(), (Quad{1, 4, 2, 3}));
    }
}

TEST_F(ListCreate, CustomListIsReshapedLikeAGeneratedOne) {
    mData_ary_Custom_List_hook = [] {
        mData_ary_set_ABMN(1, 4, 2, 3, 1);
        mData_ary_set_ABMN(2, 5, 3, 4, 2);
    };
    Profile(6, 1, 10, 1, 1);
    Electrode_SpreadDirection = 4;
    Electrode_mDataSortBy = 3;  // a custom list keeps its order
    mData_ary_create();
    EXPECT_EQ(List(), (std::vector<Quad>{{1, 4, 2, 3}, {2, 5, 3, 4}, {2, 3, 1, 4}, {3, 4, 2, 5}}));
    EXPECT_EQ(Electrode_mDataSortBy, 0);
    EXPECT_EQ(checks, 1);
}

}  // namespace
