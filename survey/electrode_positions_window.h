// The profile window's electrode controls as plain state (remote electrodes tab, positions, the grid
// StringGrid_Electrode and the electrode map), and the routines that fill it from the position table or
// read the remote electrodes back. The window shows and edits this state.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/electrode_positions.h"

// The profile window's string grids as plain state: Cells[row][col] (row 0 is the header), the column
// widths and the width the columns share.
struct String_Grid_State {
    std::vector<std::vector<std::string>> Cells;
    std::array<int32_t, 5> ColWidths{};
    int32_t ClientWidth = 330;
};

// One remote electrode's controls on the tab "Remote electrodes positions", as references into the state:
// for A these are Edit_Electrode_m_xyz_remote_Ax/Ay/Az, CheckBox_Electrode_m_xyz_remote_A,
// CheckBox_direkt_remoteA and SpinEdit_Electrode_num_remoteA; likewise B, M, N.
struct Remote_Electrode_Controls {
    std::string& Edit_x;
    std::string& Edit_y;
    std::string& Edit_z;
    bool& CheckBox_active;
    bool& CheckBox_direkt;  // "Direct connection"
    int32_t& SpinEdit_num;
    bool& SpinEdit_num_Enabled;
};

struct Chart_Point {
    double x = 0, y = 0;
};

struct Setup_Electrodes_Profile_State {
    // Tab "Remote electrodes positions".
    std::string Edit_Electrode_m_xyz_remote_Ax, Edit_Electrode_m_xyz_remote_Ay, Edit_Electrode_m_xyz_remote_Az, Edit_Electrode_m_xyz_remote_Bx, Edit_Electrode_m_xyz_remote_By, Edit_Electrode_m_xyz_remote_Bz;
    std::string Edit_Electrode_m_xyz_remote_Mx, Edit_Electrode_m_xyz_remote_My, Edit_Electrode_m_xyz_remote_Mz, Edit_Electrode_m_xyz_remote_Nx, Edit_Electrode_m_xyz_remote_Ny, Edit_Electrode_m_xyz_remote_Nz;
    bool CheckBox_Electrode_m_xyz_remote_A = false, CheckBox_Electrode_m_xyz_remote_B = false, CheckBox_Electrode_m_xyz_remote_M = false, CheckBox_Electrode_m_xyz_remote_N = false;
    bool CheckBox_direkt_remoteA = true, CheckBox_direkt_remoteB = true, CheckBox_direkt_remoteM = true, CheckBox_direkt_remoteN = true;
    int32_t SpinEdit_Electrode_num_remoteA = 1, SpinEdit_Electrode_num_remoteB = 1, SpinEdit_Electrode_num_remoteM = 1, SpinEdit_Electrode_num_remoteN = 1;
    bool SpinEdit_Electrode_num_remoteA_Enabled = false, SpinEdit_Electrode_num_remoteB_Enabled = false, SpinEdit_Electrode_num_remoteM_Enabled = false, SpinEdit_Electrode_num_remoteN_Enabled = false;
    bool RadioButton_Electrode_GeoExact = false;
    // The options window's controls that follow the remote electrodes.
    bool Options_CheckBox_GeoFactor_save_exact_Enabled = false;
    bool Options_CheckBox_Res2DInv_save_remote = false;

    // Positions along the line.
    std::string Edit_Electrode_start_m, Edit_Electrode_1st_m, Edit_Electrode_last_m;
    bool CheckBox_Electrodes_Equidistant = true, CheckBox_Electrodes_Equidistant2 = true;
    std::string Edit_Electrode_1st_x, Edit_Electrode_1st_y, Edit_Electrode_1st_z;
    std::string Edit_Electrode_last_x, Edit_Electrode_last_y, Edit_Electrode_last_z;

    // The positions table: No., X (m), Y (m), Z (m), type.
    String_Grid_State StringGrid_Electrode;

    // The electrode map: points by x and y, and the axis ranges.
    std::vector<Chart_Point> Chart_Electrodes_Points;
    double Chart_Electrodes_x_min = 0, Chart_Electrodes_x_max = 0;
    double Chart_Electrodes_y_min = 0, Chart_Electrodes_y_max = 0;
};

extern Setup_Electrodes_Profile_State Setup_Electrodes_Profile;

// The controls of one remote electrode (role A, B, M or N) in a state.
Remote_Electrode_Controls Remote_Controls(Setup_Electrodes_Profile_State& s, Electrode_Role role);
// The positions window fills its list when the profile window shows the positions.
extern void (*Electrodes_Show_Positions_list_hook)();

void Electrodes_Read_Remote_Electrodes();
void Electrodes_Show_Remote_Electrodes();
void Electrodes_Show_Positions();
void Electrodes_Draw_Map();

// Projection of (x, y) onto the horizontal line from the first to the last electrode: the along-line
// position p_m (Electrode_1st_m at the first electrode) and the signed distance d_m from the line.
// False (both missing) when a coordinate is missing or the line has no length.
bool Electrodes_Project_to_Line(double x, double y, double& p_m, double& d_m);
