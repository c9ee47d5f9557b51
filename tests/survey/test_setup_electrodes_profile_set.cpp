// Set of the profile window: every array type builds the list its generator gives, with and without the
// reshaping options; the messages that stop Set; the settings it stores; the mapping grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "core/devsettings.h"
#include "core/ini.h"
#include "model/generators.h"
#include "model/generators_gradient.h"
#include "model/geofactor.h"
#include "model/mdata_create.h"
#include "model/mdata_reshape.h"
#include "model/mdata_sort.h"
#include "model/mgrid.h"
#include "model/mgrid_generators.h"
#include "model/mgrid_layout.h"
#include "model/setup_electrodes_cables.h"
#include "survey/form_setup_electrodes_cables.h"
#include "survey/mdatashowreadwrite.h"
#include "survey/setup_electrodes_profile.h"
#include "survey/setup_electrodes_profile_show.h"
#include "tests/survey/test_profile_fixture.h"

namespace {

using namespace profile_test;

// One case of the profile tests: what is typed into the window and how many points must come out.
// L1..L2 is the range of levels and n1..n2 the range of dipole factors. Types that don't use the
// dipole factors still carry 1, 1 so that Type_Row can fill every control the same way.
struct Row {
    const char* name;
    int32_t type;
    int32_t last;  // electrodes 1..last
    int32_t L1, L2, n1, n2;
    // The generators take this index minus one: index 2 is passed on as 1 and index 0 as -1.
    int32_t spread;     // list index of the spread type
    int32_t direction;  // 0 normal .. 4 normal + reciprocal
    int32_t sort_by;    // 0 as generated, 3 by M
    bool increasing;
    // A number written by hand, so it doesn't depend on the generators. Wenner on 30 electrodes
    // gives 30 - 3a points at level a, so levels 1..6 give 27 + 24 + 21 + 18 + 15 + 12 = 117.
    int32_t count;  // points of the list
};

// PrintToStringParamName turns this output into the last part of the test name. Row names must
// therefore be made of letters and digits and be unique within one instantiation.
std::ostream& operator<<(std::ostream& os, const Row& r) { return os << r.name; }

// Quads are written in the order A, B, M, N, so {1, 4, 2, 3} has the current electrodes outside
// and the potential electrodes inside. The custom list hook and Generated both use this list, so
// type 6 is compared with what the hook wrote.
const std::vector<Quad> kCustom = {{1, 4, 2, 3}, {2, 5, 3, 4}, {3, 6, 4, 5}};

// The boxes Set shows for a type (remote wiring, pseudo depth, and the questions of FRG, SP and 102).
void Expect_Set_Boxes(ScriptedBoxes& b, int32_t type) {
    // The answers given here must agree with the arguments in Generated. If the step "2" or the
    // limit "100000" is changed here, the type 10 call there has to change as well, or the two
    // lists differ.
    switch (type) {
        case 10:
            b.Expect_Input(BoxKind::InputBox, "Forward moving step s", "2");
            for (int k = 0; k < 3; ++k) b.Expect(BoxKind::Confirm, "Use FRG configuration", {true, {}});
            b.Expect_Input(BoxKind::InputBox, "Maximum geometrical factor K", "100000");
            break;
        case 30:
            b.Expect(BoxKind::Info, "pseudodepth is not real");
            b.Expect(BoxKind::Info, "Electrode 'A' = A terminal");
            b.Expect(BoxKind::Info, "Electrode 'B' = B terminal");
            break;
        case 92:
            b.Expect(BoxKind::Info, "pseudodepth is not real");
            b.Expect_Input(BoxKind::InputBox, "Measure voltage between M and N", "0");
            break;
        case 91: b.Expect(BoxKind::Info, "Electrode 'N' = N terminal"); break;
        case 3:
            b.Expect(BoxKind::Info, "Electrode 'B' = B terminal");
            b.Expect(BoxKind::Info, "Electrode 'N' = N terminal");
            break;
        case 4:
        case 8: b.Expect(BoxKind::Info, "Electrode 'B' = B terminal"); break;
        // The answer "1 2" replaces the row's levels for the Schlumberger part only. The Wenner
        // part keeps L1..L2, which is why Generated passes 1, 2 to one generator and the row's
        // levels to the other.
        case 102: b.Expect_Input(BoxKind::InputBox, "first and last level", "1 2"); break;
        default: break;
    }
}

// The generator of the type called directly, with the row's values (the answers of the boxes above).
std::vector<Quad> Generated(const Row& r) {
    mData_List_Build_Scope scope;
    // Starts from an empty list, because the combined types 101 and 102 append at mData_ary_max +
    // 1. This overwrites the list Set has built, so a caller must copy that list first.
    mData_ary_max = 0;
    // Turns the list index of the radio group into the value the generators expect, the same shift
    // Set makes when it stores the spread type.
    const int32_t rule = r.spread - 1;
    const double no_limit = std::numeric_limits<double>::infinity();
    // Most of these calls pass no last electrode. They take it from the shared survey settings, so
    // the function gives the row's list only after Set has stored the row's electrode range.
    switch (r.type) {
        case 0: Electrodes_Wenner(1, r.L1, r.L2); break;
        // The beta array is a dipole-dipole with the dipole factor fixed at 1. The half Wenner
        // below is built in the same way from the pole-dipole generator.
        case 7: Electrodes_DipoleDipole(1, r.L1, r.L2, 1, 1, rule); break;
        case 8: Electrodes_PoleDipole(1, r.L1, r.L2, 1, 1); break;
        case 1: Electrodes_DipoleDipole(1, r.L1, r.L2, r.n1, r.n2, rule); break;
        case 2: Electrodes_Schlumberger(1, r.L1, r.L2, r.n1, r.n2, rule); break;
        case 9:
            // The dipole factors go in as n2 before n1, and the last level stands at the very end.
            // This type asks no questions, so the geometrical factor has no limit and the step is
            // 1.
            FRG_Electrodes_multiple_gradient_array_FRG(1, 1, r.last, r.L1, false, true, false, false, no_limit, 1, r.n2,
                                                       r.n1, r.L2);
            break;
        case 10:
            // The three flags set to true are the three confirmations answered with yes, 100000 is
            // the limit typed for K and 2 is the step typed for s.
            FRG_Electrodes_multiple_gradient_array_FRG(1, 1, r.last, r.L1, true, true, true, false, 100000, 2, r.n2, r.n1,
                                                       r.L2);
            break;
        case 3: Electrodes_PolePole(1, r.L1, r.L2); break;
        case 4: Electrodes_PoleDipole(1, r.L1, r.L2, r.n1, r.n2); break;
        case 5: Electrodes_Sounding(1, r.last, r.L1, r.L2, r.n1, r.n2); break;
        case 101:
            Electrodes_Wenner(1, r.L1, r.L2);
            // The second array is appended behind the first. For levels 1..3 and factors 1..3
            // Wenner fills 72 points, dipole-dipole starts at 73 and adds 198, which makes the 270
            // of the row.
            Electrodes_DipoleDipole(mData_ary_max + 1, r.L1, r.L2, r.n1, r.n2, rule);
            break;
        case 102:
            Electrodes_Wenner(1, r.L1, r.L2);
            Electrodes_Schlumberger(mData_ary_max + 1, 1, 2, r.n1, r.n2, rule);
            break;
        case 30: Electrodes_Gradient(1, r.L1, r.L2); break;
        case 91: Electrodes_SelfPotential(1, r.last, -1); break;
        case 92: Electrodes_SelfPotential(1, r.last, 0); break;
        case 6: return kCustom;
        default: ADD_FAILURE() << "no generator for " << r.type;
    }
    // Reads back what the chosen generator has written. An unknown type has written nothing, and
    // ADD_FAILURE has already marked the test as failed.
    return List();
}

// Gives the same array laid out in the opposite direction. Wenner {1, 4, 2, 3} becomes {4, 1, 3,
// 2}. Remote electrodes keep their role, so pole types exchange only the electrodes that stand on
// the line. Types without a case fail the test and come back unchanged, so rows with direction 1
// or 2 must use a type listed here.
Quad Reversed(int32_t type, const Quad& q) {
    switch (type) {
        case 0:
        case 2:
        case 5: return {q.B, q.A, q.N, q.M};
        case 1:
        // For the two dipole-dipole types the reversed array is the exchange of both dipoles, the
        // same result as the reciprocal.
        case 7: return {q.M, q.N, q.A, q.B};
        case 3: return {q.M, q.B, q.A, q.N};
        // A moves to the place of N, and M must keep its distance from A. With A = 1, M = 3, N = 4
        // the new A is 4, M is 1 + 4 - 3 = 2 and N is 1, so A and M are again two electrodes
        // apart.
        case 4: return {q.N, q.B, q.A + q.N - q.M, q.A};
        // With equal distances M is the middle electrode and stays where it is: A = 1, M = 2, N =
        // 3 becomes A = 3, M = 2, N = 1.
        case 8: return {q.N, q.B, q.M, q.A};
        default: ADD_FAILURE() << "no reversal for " << type; return q;
    }
}

// The reshaping options applied to the generated list, as the list build does them.
std::vector<Quad> Reshaped(const Row& r, std::vector<Quad> q) {
    // The length is taken before anything is appended. Directions 2 and 4 add to the list they are
    // reading, and a loop up to q.size() would never end.
    const size_t L = q.size();
    auto reciprocal = [](const Quad& p) { return Quad{p.M, p.N, p.A, p.B}; };
    switch (r.direction) {
        case 1:
            for (Quad& p : q) p = Reversed(r.type, p);
            break;
        case 2:
            // The reversed points follow as a block behind all normal ones, not in pairs. 117
            // Wenner points become 234, with the reverse of point 1 at place 118.
            for (size_t i = 0; i < L; ++i) q.push_back(Reversed(r.type, q[i]));
            break;
        case 3:
            for (Quad& p : q) p = reciprocal(p);
            break;
        case 4:
            for (size_t i = 0; i < L; ++i) q.push_back(reciprocal(q[i]));
            break;
        default: break;
    }
    // Sorting comes after the direction step, so appended points are sorted in with the others.
    // Many points share the same M, and the stable sort keeps them in their earlier order. The
    // test compares whole lists, so the order within equal M matters too.
    if (r.sort_by == 3)
        std::stable_sort(q.begin(), q.end(),
                         [&r](const Quad& a, const Quad& b) { return r.increasing ? a.M < b.M : a.M > b.M; });
    if (r.type == 10) {  // the full-range gradient's own order comes last
        mData_List_Build_Scope scope;
        // The interleaving works on the shared point array and not on a vector, so the list is
        // written there first, with points counted from 1, and read back afterwards.
        for (size_t i = 0; i < q.size(); ++i) mData_ary_set_ABMN(q[i].A, q[i].B, q[i].M, q[i].N, int32_t(i) + 1);
        mData_ary_interleave_FRG();
        return List();
    }
    return q;
}

void Type_Row(const Row& r) {
    Setup_Electrodes_Profile_Form_State& f = Form();
    // The type is chosen before the row's values are written. Whatever the choice does to the
    // controls, the row's values are the ones that stand when Set runs.
    Choose_Type(r.type);
    f.SpinEdit_Electrode_num_1st = 1;
    f.SpinEdit_Electrode_num_last = r.last;
    f.SpinEdit_Electrode_Level_1st = r.L1;
    f.SpinEdit_Electrode_Level_last = r.L2;
    f.SpinEdit_Electrode_DipoleFactor_1st = r.n1;
    f.SpinEdit_Electrode_DipoleFactor_last = r.n2;
    f.RadioGroup_Electrode_DipDip_SpreadType = r.spread;
    f.RadioGroup_Electrode_SpreadDirection = r.direction;
    f.RadioGroup_Electrode_mDataSortBy = r.sort_by;
    f.RadioButton_mDataSortInc = r.increasing;
}

class ProfileSetEveryType : public ProfileWindowTest, public ::testing::WithParamInterface<Row> {};

TEST_P(ProfileSetEveryType, BuildsTheListOfItsGenerator) {
    const Row& r = GetParam();
    // The hook stands in for the source of the custom list. It can read kCustom without a capture
    // because that list is at namespace scope.
    mData_ary_Custom_List_hook = [] {
        mData_List_Build_Scope scope;
        for (size_t i = 0; i < kCustom.size(); ++i)
            mData_ary_set_ABMN(kCustom[i].A, kCustom[i].B, kCustom[i].M, kCustom[i].N, int32_t(i) + 1);
    };
    Type_Row(r);
    {
        // The script lives only for this one call of Set, so no answer is left over for the
        // generator calls further down.
        ScriptedBoxes boxes;
        Expect_Set_Boxes(boxes, r.type);
        ASSERT_TRUE(Profile_Set());
    }
    // This copy must be taken before Generated runs, which writes its own list into the same
    // shared array.
    const std::vector<Quad> built = List();
    EXPECT_EQ(Electrode_MeasurementType, r.type);
    // Comparing with the generator alone would still pass if a change in the generator altered
    // both lists. The fixed count catches that.
    EXPECT_EQ(int32_t(built.size()), r.count);
    const std::vector<Quad> expected = Reshaped(r, Generated(r));
    // Equal sizes and a list that isn't empty make front() and back() valid on both vectors.
    // Without these two checks an empty list would be undefined behaviour instead of a failed
    // test.
    ASSERT_EQ(built.size(), expected.size());
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(built.front(), expected.front());
    EXPECT_EQ(built.back(), expected.back());
    EXPECT_EQ(built, expected);
}

// Lines of 1..30 (24 for the full-range gradient) keep the lists short; the spread index 2 is "all with
// min. step = 1 electrode".
INSTANTIATE_TEST_SUITE_P(
    ReshapingOff, ProfileSetEveryType,
    ::testing::Values(Row{"Wenner", 0, 30, 1, 6, 1, 1, 2, 0, 0, true, 117},
                      Row{"WennerBeta", 7, 30, 1, 6, 1, 1, 2, 0, 0, true, 117},
                      Row{"WennerHalf", 8, 30, 1, 6, 1, 1, 2, 0, 0, true, 138},
                      Row{"DipoleDipole", 1, 30, 1, 3, 1, 4, 2, 0, 0, true, 228},
                      Row{"DipoleDipoleOnlyIncreasing", 1, 30, 1, 3, 1, 4, 0, 0, 0, true, 189},
                      Row{"Schlumberger", 2, 30, 1, 3, 1, 5, 2, 0, 0, true, 222},
                      Row{"MultipleGradient", 9, 30, 1, 3, 4, 6, 2, 0, 0, true, 1304},
                      Row{"FullRangeGradient", 10, 24, 1, 2, 1, 2, 2, 0, 0, true, 680},
                      Row{"PolePole", 3, 30, 1, 5, 1, 1, 2, 0, 0, true, 135},
                      Row{"PoleDipole", 4, 30, 1, 3, 1, 4, 2, 0, 0, true, 205},
                      Row{"Sounding", 5, 30, 1, 4, 1, 6, 2, 0, 0, true, 19},
                      Row{"WennerAndDipoleDipole", 101, 30, 1, 3, 1, 3, 2, 0, 0, true, 270},
                      Row{"WennerAndSchlumberger", 102, 30, 1, 3, 1, 3, 2, 0, 0, true, 207},
                      Row{"Gradient", 30, 30, 1, 4, 1, 1, 2, 0, 0, true, 110},
                      Row{"SelfPotentialNRemote", 91, 30, 1, 1, 1, 1, 2, 0, 0, true, 30},
                      Row{"SelfPotentialMN", 92, 30, 1, 1, 1, 1, 2, 0, 0, true, 29},
                      Row{"Custom", 6, 30, 1, 1, 1, 1, 2, 0, 0, true, 3}),
    ::testing::PrintToStringParamName());

// Directions 2 and 4 double the count of the same row without reshaping, as in 228 to 456 for
// dipole-dipole. Directions 1 and 3 and the sorting keep it.
INSTANTIATE_TEST_SUITE_P(
    ReshapingOn, ProfileSetEveryType,
    ::testing::Values(Row{"WennerNormalAndReverse", 0, 30, 1, 6, 1, 1, 2, 2, 0, true, 234},
                      Row{"WennerBetaByMDecreasing", 7, 30, 1, 6, 1, 1, 2, 0, 3, false, 117},
                      Row{"WennerHalfReciprocal", 8, 30, 1, 6, 1, 1, 2, 3, 0, true, 138},
                      Row{"DipoleDipoleNormalAndReciprocal", 1, 30, 1, 3, 1, 4, 2, 4, 0, true, 456},
                      Row{"DipoleDipoleReverseByMIncreasing", 1, 30, 1, 3, 1, 4, 2, 1, 3, true, 228},
                      Row{"SchlumbergerReverse", 2, 30, 1, 3, 1, 5, 2, 1, 0, true, 222},
                      Row{"MultipleGradientByMIncreasing", 9, 30, 1, 3, 4, 6, 2, 0, 3, true, 1304},
                      Row{"FullRangeGradientByMDecreasing", 10, 24, 1, 2, 1, 2, 2, 0, 3, false, 680},
                      Row{"PolePoleNormalAndReverse", 3, 30, 1, 5, 1, 1, 2, 2, 0, true, 270},
                      Row{"PoleDipoleNormalAndReverse", 4, 30, 1, 3, 1, 4, 2, 2, 0, true, 410},
                      Row{"SoundingNormalAndReverse", 5, 30, 1, 4, 1, 6, 2, 2, 0, true, 38},
                      Row{"WennerAndDipoleDipoleByMIncreasing", 101, 30, 1, 3, 1, 3, 2, 0, 3, true, 270},
                      Row{"WennerAndSchlumbergerByMDecreasing", 102, 30, 1, 3, 1, 3, 2, 0, 3, false, 207},
                      Row{"GradientByMIncreasing", 30, 30, 1, 4, 1, 1, 2, 0, 3, true, 110},
                      Row{"SelfPotentialNRemoteByMDecreasing", 91, 30, 1, 1, 1, 1, 2, 0, 3, false, 30},
                      Row{"SelfPotentialMNByMDecreasing", 92, 30, 1, 1, 1, 1, 2, 0, 3, false, 29}),
    ::testing::PrintToStringParamName());

using ProfileSet = ProfileWindowTest;

TEST_F(ProfileSet, TheBandAndRollBackOfTheWindowReachTheListBuild) {
    Choose_Type(0);
    Form().SpinEdit_Electrode_Level_last = 8;
    Form().CheckBox_Pseudodepth_reduce = true;
    Form().RadioButton_Pseudodepth_inside = true;
    Form().Edit_Pseudodepth_min = "2";
    // A decimal comma is typed on purpose: "5,5" must arrive as 5.5. The percentage of 50 likewise
    // reaches the depth reduction as 0.5.
    Form().Edit_Pseudodepth_max = "5,5";
    Form().SpinEdit_Pseudodepth_percent = 50;
    Form().CheckBox_RollBack = true;
    Form().SpinEdit_Electrode_num_1stRollOn = 30;
    ASSERT_TRUE(Profile_Set());
    const std::vector<Quad> built = List();
    EXPECT_TRUE(electrode_rollback);
    EXPECT_FLOAT_EQ(mData_ary_resort_reduce_z_max, 5.5f);

    // The expected list is built step by step. Both roll flags are off while the generator runs,
    // and roll-back is switched on only for the explicit reduction. The depth band is cut after
    // that, with the values typed into the window.
    electrode_rollon = electrode_rollback = false;
    mData_ary_max = 0;
    Electrodes_Wenner(1, 1, 8);
    electrode_rollback = true;
    Electrode_num_1stRollOn = 30;
    mData_ary_reduce_using_RollOn_RollBack();
    mData_ary_reduce_depth(true, 5.5f, 2.0f, 0.5);
    EXPECT_EQ(built, List());
    // A point stays if at least one of its electrodes is 30 or lower. Wenner {30, 33, 31, 32} is
    // kept, while {31, 34, 32, 33} lies wholly beyond the limit.
    for (const Quad& q : built) EXPECT_LE(std::min({q.A, q.B, q.M, q.N}), 30);
}

TEST_F(ProfileSet, StoresTheWindowInTheSettingsAndTheIni) {
    Setup_Electrodes_Profile_Form_State& f = Form();
    // The colon and the slash must each come back as an underscore in the stored name.
    f.Edit_Profile_Name = "line 7: north/south";
    f.Edit_Profile_Direction = "N-S";
    f.Edit_Profile_User = "field crew";
    f.Edit_Profile_Comment = "dry";
    f.Edit_Data_Folder = dir.path().toStdString() + "//";
    // The start position belongs to electrode 5 and not to electrode 1, so Set has to calculate
    // the first position backwards: 100 - 4 * 2.5 = 90.
    f.SpinEdit_Electrode_num_start = 5;
    Positions().Edit_Electrode_start_m = "100";
    f.Edit_Electrode_m = "2,5";
    Choose_Type(1);
    f.SpinEdit_Electrode_Level_last = 2;
    f.SpinEdit_Electrode_DipoleFactor_last = 3;
    f.RadioGroup_Electrode_DipDip_SpreadType = 0;
    f.RadioButton_mDataSortInc = false;
    f.RadioGroup_Electrode_mDataSortBy = 5;
    ASSERT_TRUE(Profile_Set());
    EXPECT_EQ(Profile_Name, "line 7_ north_south");
    EXPECT_EQ(Profile_Direction, "N-S");
    EXPECT_EQ(Profile_User, "field crew");
    EXPECT_EQ(Profile_Comment, "dry");
    EXPECT_EQ(ProgrammPfadDaten, dir.path().toStdString() + "/");
    EXPECT_EQ(Electrode_num_start, 5);
    EXPECT_FLOAT_EQ(Electrode_m, 2.5f);
    EXPECT_FLOAT_EQ(Electrode_1st_m, 90.0f);  // 100 m at electrode 5, 2.5 m apart
    EXPECT_EQ(Positions().Edit_Electrode_1st_m, "  90.000");
    // Electrode 60 stands 59 spacings behind the first: 90 + 59 * 2.5 = 237.5. The text is padded
    // to eight characters with three decimals, so the leading blanks are part of the expected
    // value.
    EXPECT_EQ(Positions().Edit_Electrode_last_m, " 237.500");
    EXPECT_DOUBLE_EQ(Electrode_Positions[60].x_m, 237.5);
    EXPECT_EQ(Electrode_DipDip_SpreadType, -1);
    EXPECT_EQ(Electrode_mDataSortBy, 5);
    EXPECT_FALSE(Electrode_mDataSortInc);
    EXPECT_EQ(mData_ary_JustNow, 0);
    EXPECT_EQ(File_New_Count, 1);
    EXPECT_EQ(mDataShow_Main_Grid.RowCount, mData_ary_max + 2);
    // The INI keys are written at the end: a fresh read brings the survey back.
    Profile_Name.clear();
    // The settings are overwritten with other values first. Otherwise the checks below would pass
    // even if nothing had been read from the INI.
    Electrode_m = 5;
    Electrode_MeasurementType = 0;
    Ini_read = 1;
    Setup_Electrodes_Profile_Readwrite_INI();
    EXPECT_EQ(Profile_Name, "line 7_ north_south");
    EXPECT_FLOAT_EQ(Electrode_m, 2.5f);
    EXPECT_EQ(Electrode_MeasurementType, 1);
}

TEST_F(ProfileSet, TheMainWindowAndItsViewsFollowTheNewList) {
    // The hooks are lambdas without captures, so the record has to be static. It outlives the test
    // body, hence the clear() before use.
    static std::vector<std::string> calls;
    calls.clear();
    Profile_Main_Mapping_Controls_hook = [](bool on) { calls.push_back(on ? "mapping controls" : "no mapping controls"); };
    Profile_pSection_Redraw_hook = [] { calls.push_back("pseudo sections " + std::to_string(mData_ary_max)); };
    Profile_Main_Progress_hook = [] { calls.push_back("progress " + std::to_string(mData_ary_max)); };
    Profile_Main_Show_Tabs_hook = [] { calls.push_back("tabs"); };
    Profile_Enable_File_Menu_hook = [](bool data) { calls.push_back(data ? "file menu with data" : "file menu"); };
    Profile_GPS_Run_Window_Hide_hook = [] { calls.push_back("GPS run window hidden"); };
    Profile_GPS_Settings_from_ProfileForm_hook = [] { calls.push_back("GPS taken"); };
    Choose_Type(0);
    Form().SpinEdit_Electrode_Level_last = 1;
    ASSERT_TRUE(Profile_Set());
    // Comparing the whole vector checks the order and that no further call was made. The count 57
    // (60 electrodes, level 1: 60 - 3) shows that the new list was complete before the views were
    // redrawn.
    EXPECT_EQ(calls, (std::vector<std::string>{"no mapping controls", "GPS taken", "pseudo sections 57", "progress 57",
                                               "tabs", "file menu with data", "GPS run window hidden"}));
}

TEST_F(ProfileSet, AnElectrodeWithoutChainAddressStopsSetAndOpensTheCableWindow) {
    Form().SpinEdit_Electrode_num_last = 61;  // the factory cables end at electrode 60
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "Electrode addresses are not defined");
        EXPECT_FALSE(Profile_Set());
    }
    EXPECT_EQ(mData_ary_max, 0);
    ASSERT_NE(_Form_Setup_Electrodes_Cables, nullptr);
    EXPECT_TRUE(_Form_Setup_Electrodes_Cables->isVisible());
    // The refused Set has left the cable window open behind a global pointer. It is deleted and
    // the pointer cleared, so that later tests don't meet an old window.
    delete _Form_Setup_Electrodes_Cables;
    _Form_Setup_Electrodes_Cables = nullptr;
}

TEST_F(ProfileSet, TheProgramFolderIsNoDataFolder) {
    // The program folder is written without the closing slash and the data folder with it. Set
    // must see both as the same folder.
    ProgrammPfad = dir.path().toStdString();
    Form().Edit_Data_Folder = dir.path().toStdString() + "/";
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "Data folder must not be identical with the program folder");
        EXPECT_FALSE(Profile_Set());
    }
    EXPECT_EQ(mData_ary_max, 0);
    // Any number of closing slashes becomes one, and the root folder keeps its single slash.
    EXPECT_EQ(Profile_Folder_with_Separator("/data/survey///"), "/data/survey/");
    EXPECT_EQ(Profile_Folder_with_Separator("/"), "/");
    EXPECT_EQ(Profile_Folder_with_Separator(""), "");
}

TEST_F(ProfileSet, AStraightLineNeedsItsLastElectrode) {
    Form().RadioGroup_Profiling_Direction = 4;
    Positions().Edit_Electrode_last_x = "30";
    // One empty coordinate is enough to count as a missing position, even though x and z are
    // filled in.
    Positions().Edit_Electrode_last_y = "";
    Positions().Edit_Electrode_last_z = "0";
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "Missing last electrode position");
        EXPECT_FALSE(Profile_Set());
    }
    EXPECT_EQ(mData_ary_max, 0);
    // With its end the line is laid out straight from the first to the last electrode.
    Form().SpinEdit_Electrode_num_last = 11;
    Positions().Edit_Electrode_1st_x = Positions().Edit_Electrode_1st_y = Positions().Edit_Electrode_1st_z = "0";
    Positions().Edit_Electrode_last_x = "30";
    Positions().Edit_Electrode_last_y = "40";
    Form().SpinEdit_Electrode_Level_last = 1;
    ASSERT_TRUE(Profile_Set());
    // From (0, 0) to (30, 40) the line is 50 m long. Eleven electrodes leave ten gaps of 5 m, and
    // electrode 6 stands in the middle at (15, 20).
    EXPECT_FLOAT_EQ(Electrode_m, 5.0f);
    EXPECT_NEAR(Electrode_Positions[6].x_m, 15.0, 1e-4);
    EXPECT_NEAR(Electrode_Positions[6].y_m, 20.0, 1e-4);
}

TEST_F(ProfileSet, AFullRangeGradientStepOrLimitBelowOneBuildsNothing) {
    // Each round has one bad entry: a step of 0, a limit of 0.5, or a step that isn't a number.
    // The other entry is valid, so the refusal can come only from the bad one.
    for (const auto& [step, kmax] : {std::pair{"0", "1000"}, std::pair{"4", "0.5"}, std::pair{"four", "1000"}}) {
        Choose_Type(10);
        ScriptedBoxes boxes;
        boxes.Expect_Input(BoxKind::InputBox, "Forward moving step s", step);
        // The conversion to std::string makes this a comparison of text. Two char pointers would
        // be compared by address. The message about the number comes before the confirmations, and
        // the remaining questions are still asked.
        if (std::string(step) == "four") boxes.Expect(BoxKind::Problem, ">four< is not a number");
        // The answers are yes, no, yes. The checks below find them stored in the flags although
        // Set has refused to build.
        for (int k = 0; k < 3; ++k) boxes.Expect(BoxKind::Confirm, "Use FRG configuration", {k != 1, {}});
        boxes.Expect_Input(BoxKind::InputBox, "Maximum geometrical factor K", kmax);
        EXPECT_FALSE(Profile_Set()) << step << " " << kmax;
        EXPECT_EQ(mData_ary_max, 0);
        EXPECT_TRUE(Electrode_FRG_NM_A_B);
        EXPECT_FALSE(Electrode_FRG_A_MN_B);
    }
}

TEST_F(ProfileSet, NoQuestionsWhileMonitoringOrFromTheEditWindow) {
    // No boxes are scripted in this test, because Set is expected to ask nothing at all.
    Moni_active_hook = [] { return true; };
    Choose_Type(30);
    Form().SpinEdit_Electrode_Level_last = 2;
    EXPECT_TRUE(Profile_Set());  // no pseudo-depth note, no wiring boxes
    Choose_Type(10);
    Form().SpinEdit_Electrode_num_last = 20;
    Form().SpinEdit_Electrode_Level_last = 1;
    Form().SpinEdit_Electrode_DipoleFactor_last = 1;
    // With no question asked, the step comes from the stored setting. It must still be 3 after
    // Set.
    Electrode_FRG_sStep = 3;
    EXPECT_TRUE(Profile_Set());
    EXPECT_GT(mData_ary_max, 0);
    EXPECT_EQ(Electrode_FRG_sStep, 3);
    // The monitoring hook is removed first, so that in the last part only the mark from the edit
    // window can suppress the questions.
    Moni_active_hook = nullptr;
    Profile_Opened_from_Edit = true;
    EXPECT_TRUE(Profile_Set());  // the FRG questions are skipped once, and the mark is cleared
    EXPECT_FALSE(Profile_Opened_from_Edit);
}

TEST_F(ProfileSet, NothingHappensWhileMeasuring) {
    mParameter.measuring = true;
    Form().Edit_Profile_Name = "changed";
    EXPECT_FALSE(Profile_Set());
    // Set has to return before File/New is called. Otherwise the survey being measured would be
    // cleared.
    EXPECT_EQ(File_New_Count, 0);
    EXPECT_NE(Profile_Name, "changed");
}

// File/New that clears nothing (unsaved data the user wanted saved were not saved) stops Set: the
// measured survey and its settings stay as they were.
TEST_F(ProfileSet, ARefusedFileNewKeepsTheSurvey) {
    Choose_Type(0);
    ASSERT_TRUE(Profile_Set());
    const std::vector<Quad> before = List();
    ASSERT_FALSE(before.empty());
    mData_ary[1].rho_ohmm = 123.0f;  // a measured value
    // From here File/New reports that nothing was cleared. Another type and another name are then
    // entered, so a rebuilt list or a stored header would show up in the checks.
    Profile_File_New_hook = [] { return false; };
    Choose_Type(1);
    Form().Edit_Profile_Name = "next survey";
    EXPECT_FALSE(Profile_Set());
    EXPECT_EQ(List(), before);
    EXPECT_FLOAT_EQ(mData_ary[1].rho_ohmm, 123.0f);
    EXPECT_NE(Profile_Name, "next survey");
}

TEST_F(ProfileSet, TypedPositionsAreTakenWhenNotEquidistant) {
    Profile_Equidistant_Changed(false);
    Choose_Type(0);
    Form().SpinEdit_Electrode_num_last = 8;
    Form().SpinEdit_Electrode_Level_last = 1;
    auto& cells = Positions().StringGrid_Electrode.Cells;
    // Row 0 is not an electrode: electrode k is in row k, so nine rows are needed to reach
    // electrode 8. The columns are number, x, y, z and the lock mark.
    ASSERT_GE(cells.size(), 9u);
    cells[3][3] = "-1.5";  // electrode 3 lies lower
    // A small x is accepted as a lock mark, and Set writes it back to the table as a capital X.
    cells[8][4] = "x";     // electrode 8 is locked
    ASSERT_TRUE(Profile_Set());
    EXPECT_DOUBLE_EQ(Electrode_Positions[3].z_m, -1.5);
    EXPECT_FALSE(Electrode_Positions[8].used);
    EXPECT_FALSE(Electrodes_Equidistant);
    EXPECT_EQ(Positions().StringGrid_Electrode.Cells[8][4], "X");
}

TEST_F(ProfileSet, ATableOfLockedElectrodesStopsSet) {
    Profile_Equidistant_Changed(false);
    // Starts at row 1, because row 0 belongs to no electrode.
    for (size_t r = 1; r < Positions().StringGrid_Electrode.Cells.size(); ++r)
        Positions().StringGrid_Electrode.Cells[r][4] = "X";
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "No electrodes in use");
        EXPECT_FALSE(Profile_Set());
    }
    EXPECT_EQ(mData_ary_max, 0);
}

TEST_F(ProfileSet, RemoteElectrodesAtTheEndOfTheTableKeepTheirContactResistances) {
    // The contact resistances of remote B and A sit behind the last electrode; the last electrode
    // number the window takes is 1000, and the table reaches two further.
    eCable[1] = {1, 1000, true, "1"};
    eCable_numMax = 1;
    Form().SpinEdit_Electrode_num_last = 1500;  // beyond what the spin edit allows
    Choose_Type(4);
    Form().SpinEdit_Electrode_Level_last = 1;
    Form().SpinEdit_Electrode_DipoleFactor_last = 1;
    // The object is const and yet its members are assigned: it gives access to the controls of the
    // window, so these values are what Set reads for remote B.
    const Remote_Electrode_Controls b = Remote_Controls(Positions(), Electrode_Role::B);
    b.CheckBox_active = true;
    b.CheckBox_direkt = true;
    b.Edit_x = "6000";
    b.Edit_y = b.Edit_z = "0";
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Info, "Electrode 'B' = B terminal");
        ASSERT_TRUE(Profile_Set());
    }
    EXPECT_EQ(Electrode_num_last, 1000);
    EXPECT_TRUE(Electrode_Remote_B.used);
    // The values are written through the two access functions and read back by index: B is at last
    // electrode + 1 and A at last electrode + 2. With 1000 electrodes the array must therefore
    // reach index 1002.
    mDataR_Remote_B().R_kOhm = 1.5f;
    mDataR_Remote_A().R_kOhm = 2.5f;
    EXPECT_FLOAT_EQ(mDataR_ary[1001].R_kOhm, 1.5f);
    EXPECT_FLOAT_EQ(mDataR_ary[1002].R_kOhm, 2.5f);
    EXPECT_EQ(mData_ary[mData_ary_max].N, 1000);
}

TEST_F(ProfileSet, AMappingGridBuildsTheGridList) {
    Profile_Mode_Radio(true);
    Setup_Electrodes_Profile_Form_State& f = Form();
    f.SpinEdit_mGrid_Electrode_num_1st = 1;
    f.SpinEdit_mGrid_Electrode_num_last = 16;
    f.Edit_mGrid_1st_x = "100";
    f.Edit_mGrid_1st_y = "200";
    f.SpinEdit_mGrid_xsize = f.SpinEdit_mGrid_ysize = 4;
    f.Edit_mGrid_xspacing_m = f.Edit_mGrid_yspacing_m = "2";
    f.ComboBox_mGrid_gLoops = 1;  // zig-zag
    f.ComboBox_mGrid_MeasurementType = Profile_Mapping_Type_Index(0);
    f.RadioGroup_mGrid_SpreadType = 2;  // x only
    f.SpinEdit_mGrid_Level_1st = f.SpinEdit_mGrid_Level_last = 1;
    ASSERT_TRUE(Profile_Set());
    EXPECT_EQ(Profiling_or_Mapping, 1);
    EXPECT_EQ(mGrid.MeasurementType, 0);
    // In the zig-zag layout every row is numbered from the same side, so row 2 starts with 5 at x
    // = 1 and node (4, 4) is 16.
    EXPECT_EQ(mGrid.xy(4, 4), 16);
    EXPECT_DOUBLE_EQ(Electrode_Positions[1].x_m, 100.0);
    // Row 4 lies three spacings of 2 m from the first: 200 + 3 * 2 = 206.
    EXPECT_DOUBLE_EQ(Electrode_Positions[16].y_m, 206.0);
    // Wenner along x: one point per row of four nodes.
    EXPECT_EQ(List(), (std::vector<Quad>{{1, 4, 2, 3}, {5, 8, 6, 7}, {9, 12, 10, 11}, {13, 16, 14, 15}}));
    EXPECT_EQ(Form().PageControl_Main, Page_Mapping);
}

// Every type of the mapping tab on a grid of 4 x 4 nodes through Set, with the loops and the zig-zag
// layout: the list is the one the grid generator gives for the same grid set up by hand.
struct Mapping_Row {
    const char* name;
    int32_t type;    // mapping type code
    int32_t spread;  // mapping spread type
    int32_t layout;  // 0 loops, 1 zig-zag
    int32_t count;
    // R stands in the place of a remote electrode, so {1, R, 2, R} has only A and M on the grid.
    Quad first;
    const char* box;  // the wiring note Set shows, or nullptr
};

// The row name becomes part of the test name here as well, with the same limits on its characters.
std::ostream& operator<<(std::ostream& os, const Mapping_Row& r) { return os << r.name; }

class ProfileSetEveryMappingType : public ProfileWindowTest, public ::testing::WithParamInterface<Mapping_Row> {};

TEST_P(ProfileSetEveryMappingType, BuildsTheListOfTheGridGenerator) {
    const Mapping_Row& r = GetParam();
    mData_ary_Custom_List_hook = [] {
        mData_List_Build_Scope scope;
        for (size_t i = 0; i < kCustom.size(); ++i)
            mData_ary_set_ABMN(kCustom[i].A, kCustom[i].B, kCustom[i].M, kCustom[i].N, int32_t(i) + 1);
    };
    Profile_Mode_Radio(true);
    Setup_Electrodes_Profile_Form_State& f = Form();
    f.SpinEdit_mGrid_Electrode_num_1st = 1;
    f.SpinEdit_mGrid_Electrode_num_last = 16;
    f.Edit_mGrid_1st_x = f.Edit_mGrid_1st_y = "0";
    f.SpinEdit_mGrid_xsize = f.SpinEdit_mGrid_ysize = 4;
    f.Edit_mGrid_xspacing_m = f.Edit_mGrid_yspacing_m = "5";
    f.ComboBox_mGrid_gLoops = r.layout;
    f.ComboBox_mGrid_MeasurementType = Profile_Mapping_Type_Index(r.type);
    f.RadioGroup_mGrid_SpreadType = r.spread;
    f.SpinEdit_mGrid_Level_1st = 1;
    f.SpinEdit_mGrid_Level_last = 2;
    {
        ScriptedBoxes boxes;
        if (r.box) boxes.Expect(BoxKind::Info, r.box);
        ASSERT_TRUE(Profile_Set());
    }
    // Copied before the grid is set up again by hand, because that rebuild uses the same point
    // array.
    const std::vector<Quad> built = List();
    EXPECT_EQ(int32_t(built.size()), r.count);
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(built.front(), r.first);

    // The same grid by hand, and its generator.
    mData_ary_reset();
    mGrid_Reset();
    mGrid.xsize = mGrid.ysize = 4;
    mGrid.xspacing_m = mGrid.yspacing_m = 5.0f;
    mGrid.Loops = r.layout == 0;
    mGrid.MeasurementType = r.type;
    mGrid.SpreadType = r.spread;
    mGrid.Level_1st = 1;
    mGrid.Level_last = 2;
    Electrode_num_1st = 1, Electrode_num_last = 16;
    // The number of the first node is the starting point for the layout, which numbers the other
    // nodes and must run before the generator asks for them.
    mGrid.xy(1, 1) = 1;
    Electrode_Positions[1].x_m = Electrode_Positions[1].y_m = Electrode_Positions[1].z_m = 0;
    Electrodes_Calc_Layout(false);
    mGrid_Electrodes_Configurations();
    // The custom type gets its points from the hook and not from the grid generator. The remote
    // numbers are entered after both, so the lists are compared in the same final state.
    if (r.type == 6) mData_ary_Custom_List_hook();
    Electrodes_Remote_Numbers_to_mData();
    EXPECT_EQ(built, List());
}

// Pole-pole has 3 pairs per line at level 1 and 2 at level 2: 4 lines * 5 pairs * 2 directions =
// 40. In the loops layout every second row is numbered backwards, so the column x = 1 reads 1, 8,
// 9, 16. The beta array along y therefore starts with {1, 8, 16, 9}.
INSTANTIATE_TEST_SUITE_P(
    Mapping, ProfileSetEveryMappingType,
    ::testing::Values(
        // x and y, levels 1..2: per level and direction 4 lines of 4 nodes.
        Mapping_Row{"PolePoleLoops", 3, 0, 0, 40, {1, R, 2, R}, "Electrodes 'B' and 'N' must be remote"},
        Mapping_Row{"PolePoleZigZag", 3, 0, 1, 40, {1, R, 2, R}, "Electrodes 'B' and 'N' must be remote"},
        // Four nodes in a line fit only at level 1.
        Mapping_Row{"WennerAlphaLoops", 0, 0, 0, 8, {1, 4, 2, 3}, nullptr},
        Mapping_Row{"WennerAlphaZigZagXOnly", 0, 2, 1, 4, {1, 4, 2, 3}, nullptr},
        Mapping_Row{"WennerBetaZigZag", 7, 0, 1, 8, {1, 2, 4, 3}, nullptr},
        Mapping_Row{"WennerBetaYOnlyLoops", 7, 3, 0, 4, {1, 8, 16, 9}, nullptr},
        // Squares of side 1 (3 x 3 in each direction) and of side 2 (2 x 2); the diagonal squares of side 1
        // stand on the nodes x = 2, 3 of rows 1 and 2.
        Mapping_Row{"SquareZigZag", 20, 0, 1, 26, {1, 2, 5, 6}, nullptr},
        Mapping_Row{"SquareWithDiagonalsZigZag", 20, 1, 1, 30, {1, 2, 5, 6}, nullptr},
        Mapping_Row{"GradientLoops", 30, 0, 0, 40, {R, R, 1, 2}, "Electrodes 'A' and 'B' must be remote"},
        Mapping_Row{"SelfPotentialXOnly", 91, 2, 1, 32, {R, R, 1, R}, "Electrode 'N' must be remote"},
        Mapping_Row{"Custom", 6, 0, 0, 3, {1, 4, 2, 3}, nullptr}),
    ::testing::PrintToStringParamName());

TEST_F(ProfileSet, TheElectrodesTableLayoutPlacesTheGridFromTheTable) {
    // The layout from the table is reached through a hook, which this test connects itself.
    Electrodes_Calc_Layout_List_hook = Profile_Layout_from_Table;
    Profile_Mode_Radio(true);
    Setup_Electrodes_Profile_Form_State& f = Form();
    f.SpinEdit_mGrid_Electrode_num_last = 4;
    f.ComboBox_mGrid_gLoops = Profile_Layout_Table;
    f.Edit_mGrid_xspacing_m = f.Edit_mGrid_yspacing_m = "5";
    f.ComboBox_mGrid_MeasurementType = Profile_Mapping_Type_Index(3);
    f.RadioGroup_mGrid_SpreadType = 0;
    f.SpinEdit_mGrid_Level_last = 1;
    auto& cells = Positions().StringGrid_Electrode.Cells;
    // A square of four electrodes typed into the table.
    const char* xy[4][2] = {{"0", "0"}, {"5", "0"}, {"0", "5"}, {"5", "5"}};
    // Each row is replaced as a whole: number, x, y, z and an empty lock mark.
    for (int k = 0; k < 4; ++k) cells[size_t(k) + 1] = {std::to_string(k + 1), xy[k][0], xy[k][1], "0", ""};
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Info, "Electrodes 'B' and 'N' must be remote");
        ASSERT_TRUE(Profile_Set());
    }
    // The size isn't typed into the window in this test. It has to follow from the positions: two
    // different x and two different y give 2 x 2 nodes, with electrode 2 at (5, 0) and electrode 3
    // at (0, 5).
    EXPECT_EQ(mGrid.xsize, 2);
    EXPECT_EQ(mGrid.ysize, 2);
    EXPECT_EQ(mGrid.xy(2, 1), 2);
    EXPECT_EQ(mGrid.xy(1, 2), 3);
    // The pairs along x come first, 1-2 and 3-4, then the pairs along y, 1-3 and 2-4.
    EXPECT_EQ(List(), (std::vector<Quad>{{1, R, 2, R}, {3, R, 4, R}, {1, R, 3, R}, {2, R, 4, R}}));
}

TEST_F(ProfileSet, TheHeaderAloneIsTakenWithoutBuilding) {
    Form().Header_Only = true;
    Form().Edit_Profile_Name = "a*b";
    Form().Edit_Data_Folder = "/tmp/data";
    Form().Edit_Profile_Comment = "only the header";
    Profile_Set_Header();
    EXPECT_EQ(Profile_Name, "a_b");
    EXPECT_EQ(ProgrammPfadDaten, "/tmp/data/");
    EXPECT_EQ(Profile_Comment, "only the header");
    // The mark is cleared once it has been used, so the next Set builds normally. File/New isn't
    // called, so the existing list is left alone.
    EXPECT_FALSE(Form().Header_Only);
    EXPECT_EQ(File_New_Count, 0);
}

TEST_F(ProfileSet, ReadingSettingsFromAFileAsksAndLeavesEquidistantPositions) {
    static int reads = 0;
    // The counter is static for the hook's sake and keeps its value if the test is repeated in the
    // same process, so it is set to zero each time.
    reads = 0;
    Profile_Read_Template_File_hook = [] { ++reads; };
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm, "Read data file as a template", {false, {}});
        EXPECT_FALSE(Profile_Read_Settings_from_File());
    }
    EXPECT_EQ(reads, 0);
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm, "Read data file as a template", {true, {}});
        EXPECT_TRUE(Profile_Read_Settings_from_File());
    }
    EXPECT_EQ(reads, 1);
    // Positions read from a file may have any spacing. The setting and both check boxes must
    // change together, or the window would show something other than what Set uses.
    EXPECT_FALSE(Electrodes_Equidistant);
    EXPECT_FALSE(Positions().CheckBox_Electrodes_Equidistant);
    EXPECT_FALSE(Positions().CheckBox_Electrodes_Equidistant2);
}

TEST_F(ProfileSet, RollOnKeepsLockedElectrodesOutOfUse) {
    // The lock is set in the list of locked electrodes and not in the table. It must survive the
    // layout that Set calculates: electrode 7 stays out of use while its neighbour 8 is used.
    Electrode_Locked[7] = true;
    Form().CheckBox_RollOn = true;
    Choose_Type(0);
    Form().SpinEdit_Electrode_Level_last = 1;
    ASSERT_TRUE(Profile_Set());
    EXPECT_TRUE(electrode_rollon);
    EXPECT_FALSE(Electrode_Positions[7].used);
    EXPECT_TRUE(Electrode_Positions[8].used);
    // The first roll-on electrode comes from the cables: the first electrode of the last cable.
    EXPECT_EQ(Electrode_num_1stRollOn, 41);
    EXPECT_EQ(Form().SpinEdit_Electrode_num_1stRollOn, 41);
}

}  // namespace
