// The profile window's electrode controls as plain state (remote electrodes tab, positions, the grid
// StringGrid_Electrode and the electrode map), and the routines that fill it from the position table or
// read the remote electrodes back. The window shows and edits this state.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/electrode_positions.h"

// One remote electrode's controls: for A these are Edit_Electrode_m_xyz_remote_Ax/Ay/Az,
// CheckBox_Electrode_m_xyz_remote_A, CheckBox_direkt_remoteA and SpinEdit_Electrode_num_remoteA; likewise B, M, N.
struct Remote_Electrode_Controls {
    std::string Edit_Electrode_m_xyz_remote_x, Edit_Electrode_m_xyz_remote_y, Edit_Electrode_m_xyz_remote_z;
    bool CheckBox_Electrode_m_xyz_remote = false;  // active
    bool CheckBox_direkt_remote = true;            // "Direct connection"
    int32_t SpinEdit_Electrode_num_remote = 1;
    bool SpinEdit_Electrode_num_remote_Enabled = false;
};

struct Chart_Point {
    double x = 0, y = 0;
};

struct Setup_Electrodes_Profile_State {
    // Tab "Remote electrodes positions", indexed by Electrode_Role (A, B, M, N).
    std::array<Remote_Electrode_Controls, 4> Remote;
    bool RadioButton_Electrode_GeoExact = false;
    // The options window's controls that follow the remote electrodes.
    bool Options_CheckBox_GeoFactor_save_exact_Enabled = false;
    bool Options_CheckBox_Res2DInv_save_remote = false;

    // Positions along the line.
    std::string Edit_Electrode_start_m, Edit_Electrode_1st_m, Edit_Electrode_last_m;
    bool CheckBox_Electrodes_Equidistant = true, CheckBox_Electrodes_Equidistant2 = true;
    std::string Edit_Electrode_1st_x, Edit_Electrode_1st_y, Edit_Electrode_1st_z;
    std::string Edit_Electrode_last_x, Edit_Electrode_last_y, Edit_Electrode_last_z;

    // StringGrid_Electrode: row 0 is the header; Cells[row][col].
    std::vector<std::vector<std::string>> StringGrid_Electrode_Cells;
    std::array<int32_t, 5> StringGrid_Electrode_ColWidths{};
    int32_t StringGrid_Electrode_ClientWidth = 330;

    // The electrode map: points by x and y, and the axis ranges.
    std::vector<Chart_Point> Chart_Electrodes_Points;
    double Chart_Electrodes_x_min = 0, Chart_Electrodes_x_max = 0;
    double Chart_Electrodes_y_min = 0, Chart_Electrodes_y_max = 0;
};

extern Setup_Electrodes_Profile_State Setup_Electrodes_Profile;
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
