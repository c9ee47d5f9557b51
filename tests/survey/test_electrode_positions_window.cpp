/*
 * Exercises the electrode pages through their state struct, with no real window: a test fills
 * controls or model globals, calls an Electrodes_ function and checks what it changed. Reading
 * carries typed texts and flags into the Electrode_Remote_ globals, and showing carries those
 * globals back into the controls. Electrodes_Remote_Numbers_to_mData hands the numbers on to the
 * measuring points, so it comes after a read. Both directions depend on the global option for
 * exact factors.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/electrode_positions.h"
#include "model/geofactor.h"
#include "survey/electrode_positions_window.h"
#include "tests/model/test_generators_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

// The profile window's electrode state starts empty, as the window does.
class ElectrodePositions : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        Setup_Electrodes_Profile = Setup_Electrodes_Profile_State{};
    }
};

// What a user types on the remote-electrode tab for one electrode.
void Type_Remote(Electrode_Role role, const std::string& x, const std::string& y, const std::string& z, bool active,
                 bool direct, int32_t num) {
    // The bundle is const but its members refer into the state for this role, so the writes below
    // land in Setup_Electrodes_Profile.
    const Remote_Electrode_Controls c = Remote_Controls(Setup_Electrodes_Profile, role);
    c.Edit_x = x;
    c.Edit_y = y;
    c.Edit_z = z;
    c.CheckBox_active = active;
    c.CheckBox_direkt = direct;
    c.SpinEdit_num = num;
}

TEST_F(ElectrodePositions, DirectConnectionKeepsTheRoleRemoteInTheData) {
    mData_ary_set_ABMN(1, MissingValue_int, 2, MissingValue_int, 1);
    Setup_Electrodes_Profile = Setup_Electrodes_Profile_State{};
    Type_Remote(Electrode_Role::B, "-1000", "0", "0", true, true, 61);
    Type_Remote(Electrode_Role::N, "2000", "0", "0", true, false, 62);
    Electrodes_Read_Remote_Electrodes();
    // B is ticked as directly connected, so the 61 in its spin box is dropped; N is not and keeps
    // 62.
    EXPECT_EQ(Electrode_Remote_B_num, MissingValue_int);
    EXPECT_EQ(Electrode_Remote_N_num, 62);
    EXPECT_TRUE(Electrode_Remote_B.used);
    EXPECT_DOUBLE_EQ(Electrode_Remote_B.x_m, -1000.0);
    EXPECT_TRUE(Setup_Electrodes_Profile.Options_CheckBox_GeoFactor_save_exact_Enabled);
    // Point 1 starts with B and N missing, the mark of a remote role. N receives 62, B has no
    // number to receive and stays missing, and A keeps its ordinary electrode 1.
    Electrodes_Remote_Numbers_to_mData();
    EXPECT_EQ(mData_ary[1].B, MissingValue_int);
    EXPECT_EQ(mData_ary[1].N, 62);
    EXPECT_EQ(mData_ary[1].A, 1);
}

TEST_F(ElectrodePositions, RemoteElectrodeIsProjectedOntoTheLine) {
    // p is the distance along the line, d the signed offset beside it. The line follows x from 0,
    // so (100, -50) gives p = 100 and d = -50; -20 and 400 lie beyond its ends and are not
    // clamped.
    struct Case {
        double x, y, p, d;
    } cases[] = {{100, -50, 100, -50}, {-20, 10, -20, 10}, {400, 0, 400, 0}};
    Options_GeoFactor_save_exact = true;
    Electrode_1st_m = 0;
    for (const Case& c : cases) {
        Type_Remote(Electrode_Role::A, Real_to_String(c.x, 0, 3), Real_to_String(c.y, 0, 3), "0", true, true, 1);
        Electrodes_Read_Remote_Electrodes();
        EXPECT_NEAR(Electrode_Remote_A.p_m, c.p, 0.03);
        EXPECT_NEAR(Electrode_Remote_A.d_m, c.d, 1e-9);
    }
    // The controls still hold the last case, 400 and 0, so the missing values come from the option
    // alone.
    Options_GeoFactor_save_exact = false;
    Electrodes_Read_Remote_Electrodes();
    EXPECT_TRUE(Is_Missing(Electrode_Remote_A.p_m) && Is_Missing(Electrode_Remote_A.d_m));
}

TEST_F(ElectrodePositions, ActiveRemoteWithoutCoordinatesIsReported) {
    Options_GeoFactor_save_exact = true;
    Type_Remote(Electrode_Role::B, "abc", "0", "0", true, true, 1);
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "Coordinates of remote electrode(s) are not ok");
        Electrodes_Read_Remote_Electrodes();
    }
    EXPECT_TRUE(Is_Missing(Electrode_Remote_B.x_m));
    EXPECT_TRUE(Electrode_Remote_B.used);  // nothing is undone
    // Showing it switches exact factors off, so the box does not come back.
    Electrodes_Show_Remote_Electrodes();
    EXPECT_FALSE(Options_GeoFactor_save_exact);
    EXPECT_FALSE(Setup_Electrodes_Profile.RadioButton_Electrode_GeoExact);
    const auto& b = Setup_Electrodes_Profile;
    // A missing coordinate is shown as an empty field, while the valid y of 0 is padded to 11
    // characters.
    EXPECT_EQ(b.Edit_Electrode_m_xyz_remote_Bx, "");
    EXPECT_EQ(b.Edit_Electrode_m_xyz_remote_By, "      0.000");
    EXPECT_TRUE(b.CheckBox_direkt_remoteB);
    EXPECT_FALSE(b.SpinEdit_Electrode_num_remoteB_Enabled);
}

TEST_F(ElectrodePositions, ShowingRemoteElectrodesEnablesTheNumberOnlyWhenWired) {
    // A is in use, so its spin box opens; M has number 7 but is not in use, so its box stays
    // disabled.
    Electrode_Remote_A = {1, 2, 3, 0, 0, true, 0};
    Electrode_Remote_A_num = 61;
    Electrode_Remote_M = {1, 2, 3, 0, 0, false, 0};
    Electrode_Remote_M_num = 7;
    Options_GeoFactor_save_exact = true;
    Options_Res2DInv_save_remote = true;
    Electrodes_Show_Remote_Electrodes();
    const auto& s = Setup_Electrodes_Profile;
    EXPECT_TRUE(s.SpinEdit_Electrode_num_remoteA_Enabled);
    EXPECT_EQ(s.SpinEdit_Electrode_num_remoteA, 61);
    EXPECT_FALSE(s.SpinEdit_Electrode_num_remoteM_Enabled);
    EXPECT_EQ(s.Edit_Electrode_m_xyz_remote_Az, "      3.000");
    EXPECT_TRUE(s.RadioButton_Electrode_GeoExact && Options_GeoFactor_save_exact);
    EXPECT_TRUE(s.Options_CheckBox_Res2DInv_save_remote);
}

TEST_F(ElectrodePositions, ShowPositionsFillsTheGridAndTheLineEnds) {
    int hook_calls = 0;
    static int* calls = nullptr;
    // Assigned on every run, as the static's initializer runs only once. The lambda captures
    // nothing and reaches the local counter through this pointer.
    calls = &hook_calls;
    Electrodes_Show_Positions_list_hook = [] { ++*calls; };
    Electrode_Positions[3].used = false;
    Electrode_Positions[4].borehole = 2;
    Setup_Electrodes_Profile.StringGrid_Electrode.ClientWidth = 380;
    Electrodes_Show_Positions();
    // Cleared before the ASSERT below, which can leave the test early and would otherwise leave
    // the hook with a pointer to a dead counter.
    Electrodes_Show_Positions_list_hook = nullptr;
    const auto& s = Setup_Electrodes_Profile;
    // Row 0 is the heading, so a row's index is its electrode number; electrode 60 stands at 59 *
    // 5 = 295 m.
    ASSERT_EQ(s.StringGrid_Electrode.Cells.size(), 61u);
    EXPECT_EQ(s.StringGrid_Electrode.Cells[0][1], "X (m)");
    EXPECT_EQ(s.StringGrid_Electrode.Cells[3][4], "X");
    EXPECT_EQ(s.StringGrid_Electrode.Cells[4][4], "B2");
    EXPECT_EQ(s.StringGrid_Electrode.Cells[5][4], "");
    EXPECT_EQ(s.StringGrid_Electrode.Cells[60][0], "60");
    EXPECT_EQ(s.StringGrid_Electrode.Cells[60][1], "    295.000");
    // The widths fill the client width: 30 + 3 * 100 + 50 = 380.
    EXPECT_EQ(s.StringGrid_Electrode.ColWidths, (std::array<int32_t, 5>{30, 100, 100, 100, 50}));
    EXPECT_EQ(s.Edit_Electrode_start_m, "   0.000");
    EXPECT_EQ(s.Edit_Electrode_last_m, " 295.000");
    EXPECT_EQ(s.Edit_Electrode_last_x, "    295.000");
    EXPECT_EQ(hook_calls, 1);
}

TEST_F(ElectrodePositions, MapSpansThePositionsWidenedByOneGridSpacing) {
    Profile_Line(1, 10);
    Electrode_Positions[5].x_m = MissingValue;  // never scaled to
    mGrid.xspacing_m = 5;
    mGrid.yspacing_m = 2;
    Electrodes_Draw_Map();
    const auto& s = Setup_Electrodes_Profile;
    EXPECT_EQ(s.Chart_Electrodes_Points.size(), 9u);
    // Ten electrodes 5 m apart reach from 0 to 45 m, and one xspacing_m on each side gives -5 to
    // 50. All y are 0, so yspacing_m alone gives that axis its height.
    EXPECT_DOUBLE_EQ(s.Chart_Electrodes_x_min, -5.0);
    EXPECT_DOUBLE_EQ(s.Chart_Electrodes_x_max, 50.0);
    EXPECT_DOUBLE_EQ(s.Chart_Electrodes_y_min, -2.0);
    EXPECT_DOUBLE_EQ(s.Chart_Electrodes_y_max, 2.0);
}

}  // namespace
