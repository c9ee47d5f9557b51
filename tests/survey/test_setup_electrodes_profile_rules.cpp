// The profile window's rules on its state: what a type choice enables, the mapping layouts, the spin
// edits' limits, the level proposals and defaults, the pre-settings, Reset, the typed positions with their
// lock buttons, the remote electrodes' Save, the roll-on controls and the GPS tab.
#include <gtest/gtest.h>

#include "core/devsettings.h"
#include "model/geofactor.h"
#include "model/gps_movingarray.h"
#include "model/mdata_create.h"
#include "model/mdata_coincident.h"
#include "model/mgrid.h"
#include "model/mparameter.h"
#include "model/setup_electrodes_cables.h"
#include "platform/clock.h"
#include "survey/setup_electrodes_profile_gps.h"
#include "survey/setup_electrodes_profile_show.h"
#include "tests/survey/test_profile_fixture.h"

namespace {

using namespace profile_test;
using ProfileRules = ProfileWindowTest;

// Runs every listed type through the same window, one after the other, so a control that a type
// leaves as the previous one set it shows up as a wrong flag in the next row.
TEST_F(ProfileRules, ATypeEnablesWhatItUses) {
    struct Case {
        // The measurement type's code as the settings store it, not its place in the combo box.
        int32_t code;
        bool levels, dipoles, direction;
        std::array<bool, 4> remote;  // A, B, M, N
        const char* sketch;
    } cases[] = {
        {0, true, false, true, {false, false, false, false}, "A..M..N..B"},
        {1, true, true, true, {false, false, false, false}, "A.B......N.M"},
        {2, true, true, true, {false, false, false, false}, "A.....MN.....B"},
        {3, true, false, true, {false, true, false, true}, "A.....M"},
        {4, true, true, true, {false, true, false, false}, "A.....MN"},
        {5, true, true, true, {false, false, false, false}, "A.......MN.......B"},
        {8, true, false, true, {false, true, false, false}, "A...M...N"},
        {9, true, true, true, {false, false, false, false}, "A..M.N.......B"},
        {10, true, true, true, {false, false, false, false}, "N.M..A.......B"},
        {101, true, true, true, {false, false, false, false}, "A.M.N.B + A.B..N.M"},
        {30, true, false, false, {true, true, false, false}, "M.....N"},
        {91, false, false, false, {false, false, false, true}, "M"},
        {92, false, false, false, {false, false, false, false}, "M.....N"},
        {6, false, false, false, {true, true, true, true}, ""},
    };
    for (const Case& c : cases) {
        // Set to 3 before each choice, because a choice may put it to 0. Type 0 keeps the 3; type
        // 30 has no direction and type 9 has one but starts at "normal", so both end at 0.
        Form().RadioGroup_Electrode_SpreadDirection = 3;
        Choose_Type(c.code);
        const Setup_Electrodes_Profile_Form_State& f = Form();
        EXPECT_EQ(Electrode_MeasurementType, c.code);
        EXPECT_EQ(f.Levels_Enabled, c.levels) << c.code;
        EXPECT_EQ(f.DipoleFactors_Enabled, c.dipoles) << c.code;
        EXPECT_EQ(f.RadioGroup_Electrode_SpreadDirection_Enabled, c.direction) << c.code;
        // Where there is no direction to choose it is "normal"; MGA and FRG choose "normal" too.
        const bool normal = !c.direction || c.code == 9 || c.code == 10;
        EXPECT_EQ(f.RadioGroup_Electrode_SpreadDirection, normal ? 0 : 3) << c.code;
        EXPECT_EQ(f.Panel_Remote_Visible, c.remote) << c.code;
        EXPECT_EQ(f.Label_Sketch, c.sketch) << c.code;
    }
}

TEST_F(ProfileRules, ATypeChoiceSetsTheMeasurementParameters) {
    // Static so that the hook's lambda can count without a capture. A static outlives the test
    // body, hence the zeroing before use when the test is repeated in one process.
    static int captions = 0;
    captions = 0;
    Profile_mParameters_Captions_hook = [] { ++captions; };
    struct Case {
        int32_t code;
        // allow_AB_on goes in, the other two are expected. Type 9 stands twice because its result
        // turns on the input: with allow_AB_on set the switching goes off, without it the
        // switching goes on. Types 91 and 92 are the ones here that set U_SP_V.
        bool allow_AB_on, switchAB, SP;
    } cases[] = {{0, true, true, false},  {30, false, false, false}, {9, true, false, false}, {9, false, true, false},
                 {10, true, false, false}, {91, false, true, true},  {92, false, true, true}, {1, true, true, false}};
    for (const Case& c : cases) {
        mParameter.allow_AB_on = c.allow_AB_on;
        Choose_Type(c.code);
        EXPECT_EQ(mParameter.switchAB_during_measurement, c.switchAB) << c.code;
        EXPECT_EQ(mParameter.U_SP_V, c.SP) << c.code;
    }
    // One caption refresh for each choice, including the second choice of type 9 in a row.
    EXPECT_EQ(captions, int(std::size(cases)));
    // MGA and FRG take the spread type "all"; showing a type from the settings changes nothing.
    Form().RadioGroup_Electrode_DipDip_SpreadType = 3;
    // This choice puts the spread type to 1 and, as allow_AB_on is still true from the last row,
    // the switching to false. Both are then set to other values, and Profile_Type_Controls(false)
    // has to leave them alone although type 10 is still the chosen one.
    Choose_Type(10);
    EXPECT_EQ(Form().RadioGroup_Electrode_DipDip_SpreadType, 1);
    Form().RadioGroup_Electrode_DipDip_SpreadType = 3;
    mParameter.switchAB_during_measurement = true;
    Profile_Type_Controls(false);
    EXPECT_EQ(Form().RadioGroup_Electrode_DipDip_SpreadType, 3);
    EXPECT_TRUE(mParameter.switchAB_during_measurement);
}

// Variant 1 overrides what the type table says for type 9: the factors 3 and 8 both become 1 and
// their controls are disabled, where type 9 otherwise leaves them enabled.
TEST_F(ProfileRules, TheDevelopersMgaVariantOneFixesTheDipoleFactors) {
    DevSettings.RadioButton_FRG_Electrodes_multiple_gradient_array_FRG = false;
    DevSettings.SpinEdit_Electrodes_multiple_gradient_arrayOption = 1;
    Form().SpinEdit_Electrode_DipoleFactor_1st = 3;
    Form().SpinEdit_Electrode_DipoleFactor_last = 8;
    Choose_Type(9);
    EXPECT_EQ(Form().SpinEdit_Electrode_DipoleFactor_1st, 1);
    EXPECT_EQ(Form().SpinEdit_Electrode_DipoleFactor_last, 1);
    EXPECT_FALSE(Form().DipoleFactors_Enabled);
}

// Each layout is one combo box index and one set of six flags. The test goes from index to flags
// and back, so two layouts sharing a set of flags would fail.
TEST_F(ProfileRules, TheMappingLayouts) {
    struct Case {
        int32_t index;
        // The six flags are listed in the order in which Profile_Layout_Index takes them. editable
        // is whether the grid size may be typed; rollon_off is whether choosing the layout unticks
        // the roll-on.
        bool Loops, List, L, U, R, C, editable, rollon_off;
    } cases[] = {{0, true, false, false, false, false, false, true, false},
                 {1, false, false, false, false, false, false, true, false},
                 {2, true, false, false, false, true, false, true, true},
                 {3, true, false, false, true, false, false, true, true},
                 {4, false, false, true, false, false, false, true, true},
                 {5, true, false, false, false, false, true, false, true},
                 {6, false, true, false, false, false, false, false, false}};
    for (const Case& c : cases) {
        const Profile_Layout_Flags_Type f = Profile_Layout_Flags(c.index);
        EXPECT_EQ((std::array<bool, 6>{f.Loops, f.List, f.L, f.U, f.R, f.C}),
                  (std::array<bool, 6>{c.Loops, c.List, c.L, c.U, c.R, c.C}))
            << c.index;
        EXPECT_EQ(Profile_Layout_Index(f.Loops, f.List, f.L, f.U, f.R, f.C), c.index);
        // Filled again for every layout, since a choice can overwrite these: layout 2 clears the
        // tick, and the circle replaces both the type and the spread type.
        Form().CheckBox_RollOn_Mapping = true;
        Form().ComboBox_mGrid_MeasurementType = Profile_Mapping_Type_Index(20);
        Form().RadioGroup_mGrid_SpreadType = 1;
        Form().ComboBox_mGrid_gLoops = c.index;
        Profile_Mapping_Layout_Choice();
        EXPECT_EQ(Form().mGrid_Size_Enabled, c.editable) << c.index;
        EXPECT_EQ(Form().CheckBox_RollOn_Mapping, !c.rollon_off) << c.index;
        // The circle measures pole-pole all around.
        const bool circle = c.index == Profile_Layout_Circle;
        EXPECT_EQ(Profile_Mapping_Type_Code(Form().ComboBox_mGrid_MeasurementType), circle ? 3 : 20);
        EXPECT_EQ(Form().RadioGroup_mGrid_SpreadType, circle ? 4 : 1);
    }
    // 92 shares the entry of 91 in the mapping list, so reading the list back gives 91 for either.
    EXPECT_EQ(Profile_Mapping_Type_Index(92), Profile_Mapping_Type_Index(91));
}

// Covers the two steps that keep typed numbers usable: ordering a first/last pair and clamping to
// the limits.
TEST_F(ProfileRules, SpinEditsKeepTheirLimitsAndTheirOrder) {
    Setup_Electrodes_Profile_Form_State& f = Form();
    int32_t a = 5, b = 3;
    // The last argument says which value wins. With true the first one stays and the 3 is raised
    // to 5; with false the second one stays and the 5 is lowered to 3.
    Profile_Keep_Order(a, b, true);
    EXPECT_EQ(b, 5);
    a = 5, b = 3;
    Profile_Keep_Order(a, b, false);
    EXPECT_EQ(a, 3);
    f.SpinEdit_Electrode_num_1st = -5000;
    f.SpinEdit_Electrode_num_last = 5000;
    f.SpinEdit_Electrode_Level_1st = 0;
    f.SpinEdit_Electrode_Level_last = 0;
    f.SpinEdit_Electrode_DipoleFactor_1st = 9;
    f.SpinEdit_Electrode_DipoleFactor_last = 4;
    f.SpinEdit_mGrid_xsize = 0;
    f.SpinEdit_mGrid_ysize = 2000;
    f.SpinEdit_Pseudodepth_percent = 150;
    Remote_Controls(Positions(), Electrode_Role::B).SpinEdit_num = 99;
    Remote_Controls(Positions(), Electrode_Role::N).SpinEdit_num = -3;
    // Clamping also puts pairs in order, with the last value winning here: dipole factors 9 and 4
    // become 4 and 4. Level 0 is raised to 1, the grid sizes are held in 1..1000 and the
    // percentage of 150 drops to 100.
    Profile_Clamp_Spin_Edits();
    EXPECT_EQ(f.SpinEdit_Electrode_num_1st, -1000);
    EXPECT_EQ(f.SpinEdit_Electrode_num_last, 1000);
    EXPECT_EQ(f.SpinEdit_Electrode_Level_1st, 1);
    EXPECT_EQ(f.SpinEdit_Electrode_Level_last, 1);
    EXPECT_EQ(f.SpinEdit_Electrode_DipoleFactor_1st, 4);
    EXPECT_EQ(f.SpinEdit_mGrid_xsize, 1);
    EXPECT_EQ(f.SpinEdit_mGrid_ysize, 1000);
    EXPECT_EQ(f.SpinEdit_Pseudodepth_percent, 100);
    // A remote electrode wired to the chain is one of the line's 1..60.
    EXPECT_EQ(Remote_Controls(Positions(), Electrode_Role::B).SpinEdit_num, 60);
    // The remote limits don't come from the range boxes, which hold -1000 and 1000 by now: 99 was
    // cut to 60, and -3 is raised to 1.
    EXPECT_EQ(Remote_Controls(Positions(), Electrode_Role::N).SpinEdit_num, 1);
}

// Three small rules on the controls, followed by the remote electrodes' number boxes.
TEST_F(ProfileRules, DirectionModeAndEquidistantControls) {
    Form().RadioGroup_Profiling_Direction = 4;
    Profile_Direction_Controls();
    // Direction 4 takes the last electrode's coordinates instead of a spacing, so the two inputs
    // are never enabled together in these cases.
    EXPECT_TRUE(Form().Edit_Electrode_last_xyz_Enabled);
    EXPECT_FALSE(Form().Edit_Electrode_m_Enabled);
    Form().RadioGroup_Profiling_Direction = 2;
    Profile_Direction_Controls();
    EXPECT_FALSE(Form().Edit_Electrode_last_xyz_Enabled);
    EXPECT_TRUE(Form().Edit_Electrode_m_Enabled);

    // Mode and page drive each other: the radio button opens the mapping page, and going to the
    // profiling page switches the mode and both radio buttons back.
    Profile_Mode_Radio(true);
    EXPECT_EQ(Profiling_or_Mapping, 1);
    EXPECT_EQ(Form().PageControl_Main, Page_Mapping);
    Profile_Page_Changed(Page_Remote);  // other pages leave the mode
    EXPECT_EQ(Profiling_or_Mapping, 1);
    Profile_Page_Changed(Page_Profiling);
    EXPECT_EQ(Profiling_or_Mapping, 0);
    EXPECT_TRUE(Form().RadioButton_Profiling);
    EXPECT_FALSE(Form().RadioButton_Mapping);

    // One setting is shown by two check boxes, and both have to follow a change.
    Profile_Equidistant_Changed(false);
    EXPECT_FALSE(Positions().CheckBox_Electrodes_Equidistant);
    EXPECT_FALSE(Positions().CheckBox_Electrodes_Equidistant2);

    // Although the bundle is const, its members refer to the form's own fields: writing through it
    // changes Positions(), and the enabled flag read after the call is the current one.
    const Remote_Electrode_Controls a = Remote_Controls(Positions(), Electrode_Role::A);
    // The number box is enabled only for an electrode that is active and not directly connected.
    // The third row shows that an inactive one stays disabled even without the direct connection.
    for (auto [active, direct, enabled] : {std::tuple{true, true, false}, std::tuple{true, false, true},
                                           std::tuple{false, false, false}}) {
        a.CheckBox_active = active;
        a.CheckBox_direkt = direct;
        Profile_Remote_Controls();
        EXPECT_EQ(a.SpinEdit_num_Enabled, enabled);
    }
}

// The proposal looks for the level whose spread covers the most of the line, over the allowed
// dipole factors, and not for the largest level as such. For type 2 on 1..60 there are 59 steps: n
// = 1 would allow level 19 with a span of 3 x 19 = 57, but n = 14 gives 29 x 2 = 58, so the answer
// is 2.
TEST_F(ProfileRules, TheLargestLevelThatFits) {
    struct Case {
        // Besides type and electrode range come the first level, which is given back when nothing
        // fits, and the dipole factors' range. Type 6 and the reversed range 5..4 have no proposal
        // and yield MissingValue_int.
        int32_t type, first, last, level_1st, n_1st, n_last, level;
    } cases[] = {
        {0, 1, 60, 1, 1, 1, 19},   // W: 3a <= 59
        {2, 1, 60, 1, 1, 14, 2},   // U: the widest span is 2 x 29
        {1, 1, 60, 1, 1, 5, 19},   // D: a(n+2); 3 x 19 = 57 beats 7 x 8 = 56
        {3, 1, 60, 1, 1, 1, 59},   // P: a * n
        {4, 1, 60, 1, 1, 5, 29},   // I: a(n+1); 2 x 29 = 58
        {5, 1, 30, 1, 1, 14, 1},   // S: a(2n+1); 29 x 1
        {0, 1, 3, 2, 1, 1, 2},     // nothing fits: the first level stays
        {6, 1, 60, 1, 1, 1, MissingValue_int},
        {1, 1, 60, 1, 5, 4, MissingValue_int},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Profile_Max_Level(c.type, c.first, c.last, c.level_1st, c.n_1st, c.n_last), c.level) << c.type;
}

// One window goes through several types in turn, so each block sets the inputs that the block
// before it has changed.
TEST_F(ProfileRules, LevelProposals) {
    Setup_Electrodes_Profile_Form_State& f = Form();
    // Schlumberger with defaults on 1..60: dipole factors 1..14 and the widest span that fits.
    Choose_Type(2);
    f.RadioGroup_Electrode_DipDip_SpreadType = 0;
    // A value that the defaults must replace; without it the check for MissingValue_int below
    // could pass on an untouched setting.
    Electrode_Remote_B_num = 61;
    Profile_Level_Defaults(true);
    EXPECT_EQ(f.SpinEdit_Electrode_DipoleFactor_1st, 1);
    EXPECT_EQ(f.SpinEdit_Electrode_DipoleFactor_last, 14);
    EXPECT_EQ(f.SpinEdit_Electrode_Level_1st, 1);
    EXPECT_EQ(f.SpinEdit_Electrode_Level_last, 2);
    EXPECT_EQ(f.RadioGroup_Electrode_DipDip_SpreadType, 2);
    EXPECT_EQ(Electrode_Remote_B_num, MissingValue_int);  // with defaults the remotes go to their terminals
    EXPECT_TRUE(Remote_Controls(Positions(), Electrode_Role::B).CheckBox_direkt);
    // MGA on 1..10: dipole factors 7..7 and levels 1..3.
    Choose_Type(9);
    // The proposal takes the electrode range from the form, so changing the spin edit is enough
    // and Electrode_num_last isn't touched.
    f.SpinEdit_Electrode_num_last = 10;
    Profile_Level_Defaults(false);
    EXPECT_EQ(f.SpinEdit_Electrode_DipoleFactor_1st, 7);
    EXPECT_EQ(f.SpinEdit_Electrode_DipoleFactor_last, 7);
    EXPECT_EQ(f.SpinEdit_Electrode_Level_1st, 1);
    EXPECT_EQ(f.SpinEdit_Electrode_Level_last, 3);
    // FRG on 1..60: 10..10, 1..3, and its own step, limit and sides.
    static int shown = 0;
    Profile_Developer_FRG_Show_hook = [] { ++shown; };
    // Both start away from the values expected below, 4 and true, to prove that the proposal for
    // type 10 writes them.
    Electrode_FRG_sStep = 1;
    Electrode_FRG_A_MN_B = false;
    Choose_Type(10);
    // The form still holds the 10 of the block before, so the range has to be widened again.
    f.SpinEdit_Electrode_num_last = 60;
    Profile_Level_Defaults(false);
    EXPECT_EQ(f.SpinEdit_Electrode_DipoleFactor_1st, 10);
    EXPECT_EQ(f.SpinEdit_Electrode_Level_last, 3);
    EXPECT_EQ(Electrode_FRG_sStep, 4);
    EXPECT_FLOAT_EQ(Electrode_FRG_KMax, 15000.0f);
    EXPECT_TRUE(Electrode_FRG_A_MN_B);
    EXPECT_EQ(shown, 1);
    // Sounding without defaults on 1..60 (59 steps, odd): MN of 1, 29 dipole factors.
    Choose_Type(5);
    Profile_Level_Defaults(false);
    EXPECT_EQ(f.SpinEdit_Electrode_Level_last, 1);
    // With level 1 the spread spans 2n + 1 steps: n = 29 gives exactly the 59 available, and n =
    // 30 would need 61.
    EXPECT_EQ(f.SpinEdit_Electrode_DipoleFactor_last, 29);
    // Wenner keeps one dipole factor; custom has no proposal and keeps its levels.
    Choose_Type(0);
    // A leftover factor of 6 is reduced to 1, and the level is then 19, as 3 x 19 = 57 fits in 59
    // steps and 3 x 20 = 60 does not.
    f.SpinEdit_Electrode_DipoleFactor_last = 6;
    Profile_Level_Defaults(false);
    EXPECT_EQ(f.SpinEdit_Electrode_DipoleFactor_last, 1);
    EXPECT_EQ(f.SpinEdit_Electrode_Level_last, 19);
    Choose_Type(6);
    // For type 6 the largest level comes out as MissingValue_int; that marker must not end up in
    // the spin edit, so the typed 7 has to survive.
    f.SpinEdit_Electrode_Level_last = 7;
    Profile_Level_Defaults(false);
    EXPECT_EQ(f.SpinEdit_Electrode_Level_last, 7);
}

// Both buttons turn equidistant spacing back on, which is why it is switched off before each is
// pressed. They differ in the dipole factors: Defaults writes its own, CalculateMax works with
// those in the window.
TEST_F(ProfileRules, DefaultsAndCalculateMaxButtons) {
    Profile_Equidistant_Changed(false);
    Choose_Type(0);
    Profile_Button_Defaults();
    EXPECT_TRUE(Positions().CheckBox_Electrodes_Equidistant);
    // The sort order depends on the type: 7 for type 0, but 0 for type 1 further down.
    EXPECT_EQ(Form().RadioGroup_Electrode_mDataSortBy, 7);
    Choose_Type(1);
    Profile_Button_Defaults();
    EXPECT_EQ(Form().RadioGroup_Electrode_mDataSortBy, 0);
    EXPECT_EQ(Form().SpinEdit_Electrode_DipoleFactor_last, 5);
    Profile_Equidistant_Changed(false);
    Form().SpinEdit_Electrode_DipoleFactor_last = 2;
    // With the factors up to 2, n = 1 gives 3 x 19 = 57 and n = 2 gives 4 x 14 = 56, so the wider
    // span wins and the level is 19.
    Profile_Button_CalculateMax();
    EXPECT_TRUE(Positions().CheckBox_Electrodes_Equidistant2);
    EXPECT_EQ(Form().SpinEdit_Electrode_DipoleFactor_last, 2);  // without defaults the window's factors stay
    EXPECT_EQ(Form().SpinEdit_Electrode_Level_last, 19);        // 3 x 19 fits 59 steps
}

// A pre-setting changes the profile window first and foremost; the measurement parameters follow
// only when the user agrees to the question.
TEST_F(ProfileRules, PreSettings) {
    static std::vector<int32_t> presets;
    presets.clear();
    Profile_mParameters_Window_Modal_hook = [](int32_t p) { presets.push_back(p); };
    // GPS use on and equidistant off are the opposite of what the pre-setting has to leave behind.
    GPS_MovingArray.used = true;
    Electrodes_Equidistant = false;
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm, "Set presettings for measurement parameters too", {true, {}});
        Profile_preSettings_Choice(5);  // "use data without inversion"
    }
    EXPECT_EQ(Electrode_MeasurementType, 8);
    EXPECT_EQ(Profile_Type_Code(Form().ComboBox_Electrode_MeasurementType), 8);
    EXPECT_EQ(Form().RadioGroup_Electrode_SpreadDirection, 2);
    EXPECT_EQ(Form().RadioGroup_Electrode_mDataSortBy, 5);
    EXPECT_TRUE(Form().RadioButton_mDataSortInc);
    EXPECT_EQ(Form().RadioGroup_Electrode_DipDip_SpreadType, 0);  // stored -1: "only increasing"
    EXPECT_FALSE(GPS_MovingArray.used);
    EXPECT_TRUE(Positions().CheckBox_Electrodes_Equidistant);
    // Agreeing opened the parameter window once, with pre-setting 1.
    EXPECT_EQ(presets, std::vector<int32_t>{1});
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm, "Set presettings for measurement parameters too", {false, {}});
        // Declining skips the parameter window alone: type, direction and spread type are still
        // set, and presets keeps the single entry from the first choice.
        Profile_preSettings_Choice(3);  // "high resolution, maximum data amount and quality"
    }
    EXPECT_EQ(Electrode_MeasurementType, 1);
    EXPECT_EQ(Form().RadioGroup_Electrode_SpreadDirection, 4);
    EXPECT_EQ(Form().RadioGroup_Electrode_DipDip_SpreadType, 2);
    EXPECT_EQ(presets, std::vector<int32_t>{1});
    Profile_preSettings_Choice(0);  // "none ": no question, nothing changes
    EXPECT_EQ(Electrode_MeasurementType, 1);
}

// Walks through the three answers: no; yes but keep the cables; yes to both. The settings start
// away from their defaults so that each stage shows what it touched.
TEST_F(ProfileRules, ResetAsksTwiceAndAppliesTheDefaults) {
    Profile_Name = "old";
    Electrode_num_1st = 21;
    Electrode_num_start = 21;
    Electrode_m = 2;
    electrode_rollon = true;
    Electrode_MeasurementType = 4;
    // The user-default cables are cut down to one with electrodes 1 to 30. They hold 30 electrodes
    // where the factory cables hold 60, so the last electrode number tells which set is in force.
    eCable_UserDef = eCable_Default;
    eCable_UserDef[1] = {1, 30, true, "1"};
    eCable_UserDef[2].used = eCable_UserDef[3].used = false;
    eCable_UserDef_num = 1;
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm, "Overwrite actual values with defaults", {false, {}});
        // A "no" to the first question ends the reset at once: the second question isn't asked and
        // the old name stays.
        EXPECT_FALSE(Profile_Reset());
    }
    EXPECT_EQ(Profile_Name, "old");
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm, "Overwrite actual values with defaults", {true, {}});
        boxes.Expect(BoxKind::Confirm, "Reset cable / electrode chains settings too", {false, {}});
        EXPECT_TRUE(Profile_Reset());
    }
    EXPECT_EQ(Profile_Name, "");
    // Keeping the cables also keeps the first electrode at 21; the last follows from the cable
    // length, 21 + 60 - 1 = 80.
    EXPECT_EQ(Electrode_num_1st, 21);
    EXPECT_EQ(Electrode_num_last, 80);  // 60 electrodes on the three factory cables
    EXPECT_FALSE(electrode_rollon);
    EXPECT_EQ(Electrode_MeasurementType, 0);
    EXPECT_EQ(Form().SpinEdit_mGrid_Electrode_num_last, 60);
    EXPECT_EQ(mGrid.xsize, 7);
    EXPECT_EQ(mGrid.ysize, 8);
    // 21..80 has 59 steps just like 1..60, and 59 / 3 rounded down gives 19.
    EXPECT_EQ(Form().SpinEdit_Electrode_Level_last, 19);  // the proposal for Wenner on 21..80
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm, "Overwrite actual values with defaults", {true, {}});
        boxes.Expect(BoxKind::Confirm, "Reset cable / electrode chains settings too", {true, {}});
        EXPECT_TRUE(Profile_Reset());
    }
    // Resetting the cables too puts the line back to electrode 1, and the one cable of 30
    // electrodes ends it at 30. The form has to show the same number.
    EXPECT_EQ(Electrode_num_1st, 1);
    EXPECT_EQ(Electrode_num_start, 1);
    EXPECT_FLOAT_EQ(Electrode_m, 5.0f);
    EXPECT_EQ(eCable_numMax, 1);
    EXPECT_EQ(Electrode_num_last, 30);  // the user-default cable
    EXPECT_EQ(Form().SpinEdit_Electrode_num_last, 30);
}

// Typed positions ----------------------------------------------------------------------------------------

void Type_Row(size_t row, const std::string& x, const std::string& y, const std::string& z, const std::string& type) {
    auto& cells = Positions().StringGrid_Electrode.Cells;
    cells[row] = {cells[row][0], x, y, z, type};
}

// The table's text is read leniently: a decimal comma works, the type ignores case and surrounding
// blanks, and text that is no number makes that one coordinate missing without refusing the table.
TEST_F(ProfileRules, TypedPositionsReadBackWithLocksAndBoreholes) {
    static int asked = 0;
    asked = 0;
    Profile_Ask_Save_Data_hook = [] {
        ++asked;
        return true;
    };
    // Unsaved data is what brings up the question; the hook's true lets the command go on, and the
    // data counts as saved afterwards.
    mData_saved = false;
    Type_Row(1, "0", "0", "0", "");
    Type_Row(2, "5", "1", "-0,5", " x ");
    Type_Row(3, "10", "", "-3", "b2");
    Type_Row(4, "15", "abc", "0", "S");
    ASSERT_TRUE(Profile_Positions_from_Grid());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(mData_saved);
    const Electrode_Position_Type& p2 = Electrode_Positions[2];
    EXPECT_DOUBLE_EQ(p2.z_m, -0.5);
    EXPECT_FALSE(p2.used);
    // A lock is kept in two places, the position's used flag and Electrode_Locked, and both have
    // to agree.
    EXPECT_TRUE(Electrode_Locked[2]);
    EXPECT_EQ(Electrode_Positions[3].borehole, 2);
    EXPECT_TRUE(Is_Missing(Electrode_Positions[3].y_m));
    EXPECT_TRUE(Is_Missing(Electrode_Positions[4].y_m));
    EXPECT_TRUE(Electrode_Positions[4].used);
    EXPECT_EQ(Electrode_Positions[4].borehole, 0);
    EXPECT_TRUE(Electrodes_Borehole_present);
    // Taking over typed positions ends the equidistant spacing.
    EXPECT_FALSE(Electrodes_Equidistant);
    // Direction +x: the along-line position is x, the distance from the line y.
    EXPECT_DOUBLE_EQ(Electrode_Positions[2].p_m, 5.0);
    EXPECT_DOUBLE_EQ(Electrode_Positions[2].d_m, 1.0);
    // Shown again, the table says what was read.
    Electrodes_Show_Positions();
    EXPECT_EQ(Positions().StringGrid_Electrode.Cells[2][4], "X");
    EXPECT_EQ(Positions().StringGrid_Electrode.Cells[3][4], "B2");
}

// The same three points are read under two directions, so only the direction and the start value
// can change p_m and d_m.
TEST_F(ProfileRules, AlongLinePositionsFollowTheDirection) {
    Type_Row(1, "0", "0", "0", "");
    Type_Row(2, "3", "4", "0", "");
    Type_Row(3, "3", "4", "12", "");
    Profiling_Direction = 2;  // +y: along y, off the line by x
    Profile_Positions_from_Grid();
    EXPECT_DOUBLE_EQ(Electrode_Positions[2].p_m, 4.0);
    EXPECT_DOUBLE_EQ(Electrode_Positions[2].d_m, 3.0);
    Profiling_Direction = 4;  // the 3-D path from the first electrode
    // The path starts at this offset and adds the straight distance between neighbours: 100 + 5
    // for the step (3, 4, 0), then + 12 for the step in z, which gives 117. Along a path there is
    // no distance from the line, so d_m is 0.
    Electrode_1st_m = 100;
    Profile_Positions_from_Grid();
    EXPECT_DOUBLE_EQ(Electrode_Positions[1].p_m, 100.0);
    EXPECT_NEAR(Electrode_Positions[2].p_m, 105.0, 1e-5);
    EXPECT_NEAR(Electrode_Positions[3].p_m, 117.0, 1e-5);
    EXPECT_DOUBLE_EQ(Electrode_Positions[3].d_m, 0.0);
}

// Measured voltage and current are data and must survive new positions; whatever is derived from
// the geometry must not.
TEST_F(ProfileRules, TakingPositionsRecomputesThePointsAndKeepsTheirValues) {
    mData_ary_set_ABMN(1, 4, 2, 3, 1);
    mData_ary[1].U_mV = 100.0f;  // measured: 10 Ohm
    mData_ary[1].I_mA = 10.0f;
    Type_Row(2, "10", "0", "0", "");
    Type_Row(3, "20", "0", "0", "");
    Type_Row(4, "30", "0", "0", "");
    ASSERT_TRUE(Profile_Positions_from_Grid());
    // A Wenner spread of 10 m: the measured voltage stays, K and rho follow the new positions.
    EXPECT_FLOAT_EQ(mData_ary[1].Auslage_m, 30.0f);
    EXPECT_FLOAT_EQ(mData_ary[1].U_mV, 100.0f);
    // For a Wenner spread K is 2 x pi x a, with a = 10 m about 62.83 m. The resistance is 100 mV /
    // 10 mA = 10 Ohm, so rho is 628.3 Ohm m.
    EXPECT_NEAR(mData_ary[1].K_m, 62.83f, 0.01f);
    EXPECT_NEAR(mData_ary[1].rho_ohmm, 628.3f, 0.1f);
}

TEST_F(ProfileRules, NoElectrodeInUse) {
    // Starts at 1 because row 0 is not an electrode's row. With every electrode locked there is
    // nothing to measure with, so the table is refused with a message.
    for (size_t r = 1; r < Positions().StringGrid_Electrode.Cells.size(); ++r)
        Positions().StringGrid_Electrode.Cells[r][4] = "X";
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "No electrodes in use");
    EXPECT_FALSE(Profile_Positions_from_Grid());
}

// Each button sets the whole pattern anew and doesn't add to the locks already there: after Odd,
// pressing Even frees the odd electrodes again.
TEST_F(ProfileRules, LockButtons) {
    Type_Row(3, "10", "0", "-2", "B1");
    Type_Row(5, "20,5", "0", "0", "");  // typed, not taken yet: the lock keeps it
    // The table is taken over before the locks are set, otherwise the typed 20,5 would be lost
    // when the table is shown again. The lock then replaces the type cell, so row 3 shows "X" in
    // place of "B1".
    Profile_Lock_Electrodes(Profile_Lock::Odd);
    for (int n = 1; n <= 60; ++n) EXPECT_EQ(Electrode_Positions[n].used, n % 2 == 0) << n;
    EXPECT_DOUBLE_EQ(Electrode_Positions[5].x_m, 20.5);
    EXPECT_EQ(Positions().StringGrid_Electrode.Cells[3][4], "X");
    Profile_Lock_Electrodes(Profile_Lock::Even);
    for (int n = 1; n <= 60; ++n) EXPECT_EQ(Electrode_Positions[n].used, n % 2 != 0) << n;
    Profile_Lock_Electrodes(Profile_Lock::None);
    for (int n = 1; n <= 60; ++n) EXPECT_TRUE(Electrode_Positions[n].used) << n;
    // Unlocking has to clear Electrode_Locked as well as the used flags checked in the loop.
    EXPECT_FALSE(Electrode_Locked[2]);
}

TEST_F(ProfileRules, TheTableHelp) {
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Info, "Electrode positions in 3D:\rx(m), y(m), z(m)\r\rtype of electrode:\r's' or 'blank' = "
                                "surface\r'X' = locked\r'B1' = borehole 1\r'B2' = borehole 2, ...");
    Profile_Positions_Help();
    // Language 1 shows the German text; the check needs just one phrase of it.
    ProgrammSprache = 1;
    boxes.Expect(BoxKind::Info, "'X' = gesperrt");
    Profile_Positions_Help();
}

// When the save the user asked for before taking positions did not happen, neither command goes on:
// the measured values stay, and they still count as unsaved.
TEST_F(ProfileRules, ASaveThatDidNotHappenStopsTakingPositions) {
    // Stands for a save that failed or was cancelled. Both commands have to ask before they change
    // anything, since neither could bring the old values back.
    Profile_Ask_Save_Data_hook = [] { return false; };
    mData_ary_set_ABMN(1, R, 2, 3, 1);
    mData_ary[1].rho_ohmm = 10;
    Electrode_MeasurementType = 4;
    mData_saved = mDataR_saved = false;
    const Remote_Electrode_Controls b = Remote_Controls(Positions(), Electrode_Role::B);
    b.CheckBox_active = true;
    b.Edit_x = "1000";
    b.Edit_y = b.Edit_z = "0";
    // No result is returned here, so the stop shows in the remote electrode that stays unused.
    Profile_Remote_Save();
    EXPECT_FALSE(Electrode_Remote_B.used);
    Type_Row(1, "7", "0", "0", "");
    // The typed 7 stays in the table only; electrode 1 keeps its old position.
    EXPECT_FALSE(Profile_Positions_from_Grid());
    EXPECT_NE(Electrode_Positions[1].x_m, 7.0);
    EXPECT_FLOAT_EQ(mData_ary[1].rho_ohmm, 10.0f);
    // Both flags must stay false, or a later command would discard the values without asking.
    EXPECT_FALSE(mData_saved);
    EXPECT_FALSE(mDataR_saved);
}

// Unlike taking typed positions, which keeps the measured values, saving the remote electrodes
// drops them. That is why the question has to come before the points are rebuilt, and the redraw
// after it.
TEST_F(ProfileRules, RemoteSaveMakesEveryPointAnew) {
    static std::vector<std::string> calls;
    calls.clear();
    Profile_Ask_Save_Data_hook = [] {
        calls.push_back("save?");
        return true;
    };
    Profile_pSection_Redraw_hook = [] { calls.push_back("pseudo sections"); };
    mData_ary_set_ABMN(1, R, 2, 3, 1);  // pole-dipole with B remote
    mData_ary[1].rho_ohmm = 10;
    Electrode_MeasurementType = 4;
    mData_saved = mDataR_saved = false;
    const Remote_Electrode_Controls b = Remote_Controls(Positions(), Electrode_Role::B);
    b.CheckBox_active = true;
    // Not directly connected, so the electrode number counts: 60 is stored in
    // Electrode_Remote_B_num.
    b.CheckBox_direkt = false;
    b.SpinEdit_num = 60;
    b.Edit_x = "1000";
    b.Edit_y = b.Edit_z = "0";
    // The exact geometry factor is chosen on this page too, and Save has to carry it into the
    // options.
    Positions().RadioButton_Electrode_GeoExact = true;
    Profile_Remote_Save();
    EXPECT_EQ(calls, (std::vector<std::string>{"save?", "pseudo sections"}));
    EXPECT_TRUE(Options_GeoFactor_save_exact);
    EXPECT_TRUE(mData_saved && mDataR_saved);
    EXPECT_EQ(Electrode_Remote_B_num, 60);
    EXPECT_NEAR(Electrode_Remote_B.p_m, 1000.0, 0.1);
    // The number of points stays the same; only their contents are new.
    EXPECT_EQ(mData_ary_max, 1);
    EXPECT_TRUE(Is_Missing(mData_ary[1].rho_ohmm));  // made anew from the reset record
    Moni_active_hook = [] { return true; };            // monitoring: no offer to save
    Profile_Remote_Save();
    // Two calls from the first Save and one redraw from the second, which asked nothing.
    EXPECT_EQ(calls.size(), 3u);
}

// The roll-on's first electrode is worked out from the cables, so the stored 5 is ignored and both
// pages show 41.
TEST_F(ProfileRules, RollOnControlsFollowTheCables) {
    electrode_rollon = true;
    electrode_rollback = false;
    Electrode_num_1stRollOn = 5;
    Profile_RollOn_Controls(false);
    EXPECT_TRUE(Form().CheckBox_RollOn);
    EXPECT_TRUE(Form().CheckBox_RollOn_Mapping);
    EXPECT_EQ(Form().SpinEdit_Electrode_num_1stRollOn, 41);
    EXPECT_EQ(Form().SpinEdit_Electrode_num_1stRollOn_Mapping, 41);
    Electrode_num_last = 55;  // stays, whatever the cables say
    electrode_rollback = true;
    // With true both roll flags are cleared and the form follows, while the last electrode keeps
    // the 55 set above.
    Profile_RollOn_Controls(true);
    EXPECT_FALSE(electrode_rollon || electrode_rollback);
    EXPECT_FALSE(Form().CheckBox_RollBack);
    EXPECT_EQ(Electrode_num_last, 55);
}

// Takes values that differ from the usual ones, several of which the form can't show as they are
// stored and has to translate.
TEST_F(ProfileRules, TheFormShowsTheSettings) {
    Profile_Name = "survey 3";
    ProgrammPfadDaten = "/data/";
    Electrode_MeasurementType = 102;
    // The list has no place for -1, so it appears as index 0.
    Electrode_DipDip_SpreadType = -1;
    Electrode_SpreadDirection = 3;
    Electrode_mDataSortBy = 6;
    Electrode_mDataSortInc = false;
    mData_ary_resort_reduce_z_max = 12.5f;
    // The flag alone makes the form choose the circle layout, and with it the grid size becomes
    // locked.
    mGrid.C = true;
    mGrid.MeasurementType = 92;
    Profiling_or_Mapping = 1;
    Profiling_Direction = 4;
    // A missing height must appear as an empty box and not as the marker number.
    GPS_MovingArray.antenna_height_m = MissingValue;
    static int gps = 0;
    Profile_GPS_Settings_to_ProfileForm_hook = [] { ++gps; };
    Profile_Form_from_Settings();
    const Setup_Electrodes_Profile_Form_State& f = Form();
    EXPECT_EQ(f.Edit_Profile_Name, "survey 3");
    EXPECT_EQ(f.Edit_Data_Folder, "/data/");
    EXPECT_EQ(Profile_Type_Code(f.ComboBox_Electrode_MeasurementType), 102);
    EXPECT_EQ(f.RadioGroup_Electrode_DipDip_SpreadType, 0);
    EXPECT_EQ(f.RadioGroup_Electrode_SpreadDirection, 3);
    EXPECT_EQ(f.RadioGroup_Electrode_mDataSortBy, 6);
    EXPECT_FALSE(f.RadioButton_mDataSortInc);
    EXPECT_EQ(f.Edit_Pseudodepth_max, "12.500");
    EXPECT_EQ(f.Edit_Electrode_m, "5.000");
    EXPECT_EQ(f.ComboBox_mGrid_gLoops, Profile_Layout_Circle);
    EXPECT_FALSE(f.mGrid_Size_Enabled);
    // 92 has no entry of its own in the mapping list and shows as 91.
    EXPECT_EQ(Profile_Mapping_Type_Code(f.ComboBox_mGrid_MeasurementType), 91);
    EXPECT_TRUE(f.RadioButton_Mapping);
    EXPECT_EQ(f.PageControl_Main, Page_Mapping);
    EXPECT_TRUE(f.Edit_Electrode_last_xyz_Enabled);
    EXPECT_EQ(f.Edit_GPS_dz_m, "");
    EXPECT_EQ(gps, 1);
    // One row for each of the 60 electrodes, plus row 0.
    EXPECT_EQ(Positions().StringGrid_Electrode.Cells.size(), 61u);
}

// Goes through the tab in the order of use: switching on, antenna height, combined file, and the
// timer that proposes a file name.
TEST_F(ProfileRules, TheGpsTab) {
    static std::vector<bool> used;
    used.clear();
    Profile_GPS_Use_Changed_hook = [](bool on) { used.push_back(on); };
    Profile_GPS_Use(true);
    EXPECT_TRUE(GPS_MovingArray.used);
    EXPECT_EQ(used, std::vector<bool>{true});
    // Using GPS is enough for the options, but the run controls also need do_restart, which is set
    // next.
    EXPECT_TRUE(Profile_GPS_Enabled().options);
    EXPECT_FALSE(Profile_GPS_Enabled().run);
    GPS_MovingArray.do_restart = true;
    GPS_MovingArray.do_save_FileAll = false;
    EXPECT_TRUE(Profile_GPS_Enabled().run);
    EXPECT_FALSE(Profile_GPS_Enabled().Button_Dateiname);

    Form().Edit_GPS_dz_m = "1,25";
    // The text is read and written back in one form: "1,25" is stored as 1.25 and shown as
    // "1.250". Text that is no number brings a message, makes the height missing and empties the
    // box, so the old 1.25 doesn't linger.
    Profile_GPS_Set_Antenna_Height();
    EXPECT_DOUBLE_EQ(GPS_MovingArray.antenna_height_m, 1.25);
    EXPECT_EQ(Form().Edit_GPS_dz_m, "1.250");
    Form().Edit_GPS_dz_m = "high";
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, ">high< is not a number");
        Profile_GPS_Set_Antenna_Height();
    }
    EXPECT_TRUE(Is_Missing(GPS_MovingArray.antenna_height_m));
    EXPECT_EQ(Form().Edit_GPS_dz_m, "");

    // The folder is cut off; setting and form both hold the bare file name, blanks included.
    Profile_GPS_Combined_File_Chosen("/data/lake/all cycles.tx0");
    EXPECT_EQ(GPS_MovingArray.SaveFilenameAll, "all cycles.tx0");
    EXPECT_EQ(Form().Edit_GPS_SaveFileNameAll, "all cycles.tx0");

    platform::VirtualClock clock;
    // The expected name below is built from platform::Now_DateTime(), so the time is put under the
    // test's control before the timer ticks.
    platform::Clock_Install(&clock);
    Form().Edit_GPS_SaveFileName1 = "typed";
    GPS_MovingArray.do_save_File1 = false;
    // While do_save_File1 is off a tick must not overwrite what the user typed; once it is on, the
    // tick replaces the text with a name made from the current time.
    Profile_GPS_Timer_Tick();
    EXPECT_EQ(Form().Edit_GPS_SaveFileName1, "typed");
    GPS_MovingArray.do_save_File1 = true;
    Profile_GPS_Timer_Tick();
    EXPECT_EQ(Form().Edit_GPS_SaveFileName1, DateTime_to_FileName(platform::Now_DateTime()));
    // The clock is a local object handed over by address, so it has to be taken out before the
    // test returns, or later tests would ask a destroyed object for the time.
    platform::Clock_Install(nullptr);
}

}  // namespace
