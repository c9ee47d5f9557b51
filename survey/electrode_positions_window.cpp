/*
 * Moves electrode data between the position table, the four remote-electrode records and the plain
 * state behind the profile window. Reading parses the edit texts into the records and, when exact
 * geometry factors are chosen, projects each point onto the line; showing turns the records back
 * into text and check marks. Two more routines fill the grid, the end fields and the map from the
 * electrodes between the first and last number. They share the one global state and the model's
 * globals rather than parameters, so those must hold current values before a call.
 */
#include "survey/electrode_positions_window.h"

#include <algorithm>
#include <cmath>

#include "core/constvar.h"
#include "model/mgrid.h"
#include "core/tools.h"

Setup_Electrodes_Profile_State Setup_Electrodes_Profile;
void (*Electrodes_Show_Positions_list_hook)() = nullptr;

namespace {

// Both loops over the remote electrodes walk this list, so a role left out here would be neither
// read nor shown.
constexpr Electrode_Role kRoles[4] = {Electrode_Role::A, Electrode_Role::B, Electrode_Role::M, Electrode_Role::N};

double Edit_Number(const std::string& text) { return String_to_Real_Missing(String_Trim(text, false)); }

// The first and last electrode of the line, when both lie in the table.
bool Line_Ends(Electrode_Position_Type& first, Electrode_Position_Type& last) {
    // The electrode numbers are globals that may lie outside the table, so they are tested before
    // they index it. On false neither output is touched.
    if (!Electrode_Position_Table::Contains(Electrode_num_1st) || !Electrode_Position_Table::Contains(Electrode_num_last))
        return false;
    first = Electrode_Positions[Electrode_num_1st];
    last = Electrode_Positions[Electrode_num_last];
    return true;
}

}  // namespace

// The result holds references, so assigning through it changes the state even when the returned
// struct itself is const. The state must outlive it.
Remote_Electrode_Controls Remote_Controls(Setup_Electrodes_Profile_State& s, Electrode_Role role) {
    switch (role) {
        case Electrode_Role::A:
            return {s.Edit_Electrode_m_xyz_remote_Ax, s.Edit_Electrode_m_xyz_remote_Ay, s.Edit_Electrode_m_xyz_remote_Az,
                    s.CheckBox_Electrode_m_xyz_remote_A, s.CheckBox_direkt_remoteA, s.SpinEdit_Electrode_num_remoteA,
                    s.SpinEdit_Electrode_num_remoteA_Enabled};
        case Electrode_Role::B:
            return {s.Edit_Electrode_m_xyz_remote_Bx, s.Edit_Electrode_m_xyz_remote_By, s.Edit_Electrode_m_xyz_remote_Bz,
                    s.CheckBox_Electrode_m_xyz_remote_B, s.CheckBox_direkt_remoteB, s.SpinEdit_Electrode_num_remoteB,
                    s.SpinEdit_Electrode_num_remoteB_Enabled};
        case Electrode_Role::M:
            return {s.Edit_Electrode_m_xyz_remote_Mx, s.Edit_Electrode_m_xyz_remote_My, s.Edit_Electrode_m_xyz_remote_Mz,
                    s.CheckBox_Electrode_m_xyz_remote_M, s.CheckBox_direkt_remoteM, s.SpinEdit_Electrode_num_remoteM,
                    s.SpinEdit_Electrode_num_remoteM_Enabled};
        // N leaves the switch and takes the return below it, so every path through the function
        // returns a value.
        case Electrode_Role::N: break;
    }
    return {s.Edit_Electrode_m_xyz_remote_Nx, s.Edit_Electrode_m_xyz_remote_Ny, s.Edit_Electrode_m_xyz_remote_Nz,
            s.CheckBox_Electrode_m_xyz_remote_N, s.CheckBox_direkt_remoteN, s.SpinEdit_Electrode_num_remoteN,
            s.SpinEdit_Electrode_num_remoteN_Enabled};
}

bool Electrodes_Project_to_Line(double x, double y, double& p_m, double& d_m) {
    // Set before any test, so that each early return leaves both results missing.
    p_m = d_m = MissingValue;
    Electrode_Position_Type F, L;
    if (Is_Missing(x) || Is_Missing(y) || !Line_Ends(F, L)) return false;
    if (Is_Missing(F.x_m) || Is_Missing(F.y_m) || Is_Missing(L.x_m) || Is_Missing(L.y_m)) return false;
    // Only x and y enter: a height difference between the two ends does not lengthen the line.
    const double ux = L.x_m - F.x_m, uy = L.y_m - F.y_m;
    const double len = std::sqrt(ux * ux + uy * uy);
    // Also catches a line whose first and last electrode are the same, before the divisions by
    // len.
    if (len < 1e-9) return false;
    // Foot of the perpendicular in steps of 1/10000 of the line, also before the first or past the last.
    const double t = std::round(((x - F.x_m) * ux + (y - F.y_m) * uy) / (len * len) * 10000.0) / 10000.0;
    // For a line from (0, 0) to (30, 40), len is 50. The point (10, 0) gives t = 300 / 2500 =
    // 0.12, so p_m is 6 m past the first electrode, and d_m = (30*0 - 40*10) / 50 = -8, to the
    // right of the line. Only t is rounded, here to steps of 5 mm; d_m is not.
    p_m = double(Electrode_1st_m) + t * len;
    d_m = (ux * (y - F.y_m) - uy * (x - F.x_m)) / len;  // positive on the left of the line's direction
    return true;
}

// Copies the controls into the four remote records. Coordinates are taken over for unticked
// electrodes too; only the ticked ones count for the validity check.
void Electrodes_Read_Remote_Electrodes() {
    bool any_active = false, all_active_valid = true;
    for (Electrode_Role role : kRoles) {
        const Remote_Electrode_Controls c = Remote_Controls(Setup_Electrodes_Profile, role);
        Electrode_Position_Type& r = Electrode_Remote_of(role);
        r.borehole = 0;
        r.x_m = Edit_Number(c.Edit_x);
        r.y_m = Edit_Number(c.Edit_y);
        r.z_m = Edit_Number(c.Edit_z);
        // An earlier projection must not outlive changed coordinates, so both are cleared before
        // the optional new one. The projection's return value can be ignored because a failure
        // leaves them missing as well.
        r.p_m = r.d_m = MissingValue;
        if (Options_GeoFactor_save_exact && !Is_Missing(r.z_m)) Electrodes_Project_to_Line(r.x_m, r.y_m, r.p_m, r.d_m);
        r.used = c.CheckBox_active;
        if (r.used) {
            any_active = true;
            // A direct connection is stored as the missing number. An unticked electrode keeps the
            // number it had.
            Electrode_Remote_num_of(role) = c.CheckBox_direkt ? MissingValue_int : c.SpinEdit_num;
            if (!Electrodes_Position_valid(r)) all_active_valid = false;
        }
    }
    Setup_Electrodes_Profile.Options_CheckBox_GeoFactor_save_exact_Enabled = any_active;
    // One message after the loop covers all electrodes. With none ticked, all_active_valid is
    // still true and nothing is shown. The option is not changed here;
    // Electrodes_Show_Remote_Electrodes is what clears it.
    if (Options_GeoFactor_save_exact && !all_active_valid)
        Message_Problem_EN_DE(
            "Coordinates of remote electrode(s) are not ok\rCalculation of exact geometrical factors not possible",
            "Koordinaten der entfernten Elektrode(n) fehlerhaft\rExakte Geometriefaktoren können nicht berechnet werden");
}

void Electrodes_Show_Remote_Electrodes() {
    for (Electrode_Role role : kRoles) {
        const Remote_Electrode_Controls c = Remote_Controls(Setup_Electrodes_Profile, role);
        const Electrode_Position_Type& r = Electrode_Remote_of(role);
        const int32_t num = Electrode_Remote_num_of(role);
        c.Edit_x = Electrodes_Coordinate_to_Text(r.x_m);
        c.Edit_y = Electrodes_Coordinate_to_Text(r.y_m);
        c.Edit_z = Electrodes_Coordinate_to_Text(r.z_m);
        c.CheckBox_active = r.used;
        // With number 7 the direct box is off and the spin box shows 7, enabled if the electrode
        // is used. With the missing number the direct box is on and the spin box is disabled but
        // keeps its last value, so the marker never appears as an electrode number.
        c.CheckBox_direkt = num == MissingValue_int;
        if (num != MissingValue_int) c.SpinEdit_num = num;
        c.SpinEdit_num_Enabled = r.used && num != MissingValue_int;
        // Showing can change an option: one used electrode with an invalid position switches exact
        // factors off. The radio button is therefore set after the loop, when the option is final.
        if (r.used && !Electrodes_Position_valid(r)) Options_GeoFactor_save_exact = false;
    }
    Setup_Electrodes_Profile.RadioButton_Electrode_GeoExact = Options_GeoFactor_save_exact;
    Setup_Electrodes_Profile.Options_CheckBox_Res2DInv_save_remote = Options_Res2DInv_save_remote;
}

void Electrodes_Show_Positions() {
    Setup_Electrodes_Profile_State& s = Setup_Electrodes_Profile;
    // Gets a position from the start electrode, direction and spacing, so the first and last
    // fields do not depend on the x, y, z table.
    auto along = [](int32_t n) {
        return Electrodes_Profile_Position(Electrode_num_start, Profiling_Direction, Electrode_start_m, Electrode_m,
                                           float(n));
    };
    s.Edit_Electrode_start_m = Real_to_String(Electrode_start_m, 8, 3);
    s.Edit_Electrode_1st_m = Real_to_String(along(Electrode_num_1st), 8, 3);
    s.Edit_Electrode_last_m = Real_to_String(along(Electrode_num_last), 8, 3);
    s.CheckBox_Electrodes_Equidistant = s.CheckBox_Electrodes_Equidistant2 = Electrodes_Equidistant;

    // The number and type columns are fixed and the three coordinates share the rest: at width 330
    // that is 250 / 3 = 83 each. A grid narrower than 80 gives them 0, not a negative width.
    const int32_t rest = std::max(0, s.StringGrid_Electrode.ClientWidth - 30 - 50) / 3;
    s.StringGrid_Electrode.ColWidths = {30, rest, rest, rest, 50};
    s.StringGrid_Electrode.Cells.clear();
    s.StringGrid_Electrode.Cells.push_back({"No.", "X (m)", "Y (m)", "Z (m)", "type"});
    // Clamped to the table, so the loop never indexes outside it. If the range is empty, only the
    // header row remains.
    const int64_t first = std::max<int64_t>(Electrode_num_1st, Electrode_Position_Table::low);
    const int64_t last = std::min<int64_t>(Electrode_num_last, Electrode_Position_Table::high);
    for (int64_t n = first; n <= last; ++n) {
        const Electrode_Position_Type& p = Electrode_Positions[n];
        std::string type;
        // Unused wins over borehole: an unused electrode in borehole 2 shows X, a used one B2, and
        // a used one with borehole 0 an empty cell.
        if (!p.used)
            type = "X";
        else if (p.borehole != 0)
            type = std::string("B").append(std::to_string(p.borehole));
        s.StringGrid_Electrode.Cells.push_back({std::to_string(n), Electrodes_Coordinate_to_Text(p.x_m),
                                                Electrodes_Coordinate_to_Text(p.y_m),
                                                Electrodes_Coordinate_to_Text(p.z_m), type});
    }

    Electrode_Position_Type F, L;
    // When an end lies outside the table, the six end fields keep their earlier text.
    if (Line_Ends(F, L)) {
        s.Edit_Electrode_1st_x = Electrodes_Coordinate_to_Text(F.x_m);
        s.Edit_Electrode_1st_y = Electrodes_Coordinate_to_Text(F.y_m);
        s.Edit_Electrode_1st_z = Electrodes_Coordinate_to_Text(F.z_m);
        s.Edit_Electrode_last_x = Electrodes_Coordinate_to_Text(L.x_m);
        s.Edit_Electrode_last_y = Electrodes_Coordinate_to_Text(L.y_m);
        s.Edit_Electrode_last_z = Electrodes_Coordinate_to_Text(L.z_m);
    }
    // Called last, so that the hook finds the state already filled.
    if (Electrodes_Show_Positions_list_hook) Electrodes_Show_Positions_list_hook();
}

void Electrodes_Draw_Map() {
    Setup_Electrodes_Profile_State& s = Setup_Electrodes_Profile;
    s.Chart_Electrodes_Points.clear();
    const int64_t first = std::max<int64_t>(Electrode_num_1st, Electrode_Position_Table::low);
    const int64_t last = std::min<int64_t>(Electrode_num_last, Electrode_Position_Table::high);
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (int64_t n = first; n <= last; ++n) {
        const Electrode_Position_Type& p = Electrode_Positions[n];
        if (Is_Missing(p.x_m) || Is_Missing(p.y_m)) continue;  // never scale to a missing value
        // The first usable point starts the range; starting from 0 would pull the origin into the
        // map of a line far away from it.
        if (s.Chart_Electrodes_Points.empty()) {
            x0 = x1 = p.x_m;
            y0 = y1 = p.y_m;
        }
        x0 = std::min(x0, p.x_m);
        x1 = std::max(x1, p.x_m);
        y0 = std::min(y0, p.y_m);
        y1 = std::max(y1, p.y_m);
        s.Chart_Electrodes_Points.push_back({p.x_m, p.y_m});
    }
    // The margin is one grid spacing on each side: x from 100 to 150 with spacing 1 gives 99 to
    // 151. A negative spacing would turn the margin inwards, hence fabs. Without points the range
    // lies around 0.
    const double gx = std::fabs(double(mGrid.xspacing_m)), gy = std::fabs(double(mGrid.yspacing_m));
    s.Chart_Electrodes_x_min = x0 - gx;
    s.Chart_Electrodes_x_max = x1 + gx;
    s.Chart_Electrodes_y_min = y0 - gy;
    s.Chart_Electrodes_y_max = y1 + gy;
}
