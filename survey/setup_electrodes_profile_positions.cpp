/*
 * Reads the electrode table typed in the profile window into Electrode_Positions and brings what
 * depends on it up to date: along-line positions, lock and borehole flags, the equidistant flag
 * and the geometry of the points. Take_Table does the reading for both the save command and the
 * grid layout, while the lock buttons edit the type column and then run the save. Saving positions
 * or remote electrodes is refused during a measurement and first offers to store unsaved data.
 * Table row and electrode are tied by row = n - Electrode_num_1st + 1.
 */
#include "survey/setup_electrodes_profile_positions.h"

#include <algorithm>
#include <cmath>

#include "core/constvar.h"
#include "core/tools.h"
#include "model/electrode_positions.h"
#include "model/geofactor.h"
#include "model/mdata.h"
#include "model/mdata_coincident.h"
#include "model/mdata_create.h"
#include "model/mgrid.h"
#include "model/mgrid_layout.h"
#include "model/mparameter.h"
#include "survey/electrode_positions_window.h"
#include "survey/mdatashowreadwrite.h"
#include "survey/setup_electrodes_profile_form.h"

bool Profile_Keep_Positions = false;
bool (*Profile_Ask_Save_Data_hook)() = nullptr;
void (*Profile_pSection_Redraw_hook)() = nullptr;

namespace {

bool Monitoring() { return Moni_active_hook && Moni_active_hook(); }

// False when a save the user asked for did not happen: the command stops, and the data still count as
// unsaved, so that the next question comes.
bool Offer_Saving() { return Monitoring() || !Profile_Ask_Save_Data_hook || Profile_Ask_Save_Data_hook(); }

// Keeps the flag up while positions come from the table, whatever leaves the scope.
class Keep_Positions_Scope {
public:
    // The previous value is kept rather than assumed false, so a scope opened inside another one
    // does not lower the flag too early.
    Keep_Positions_Scope() : was_(Profile_Keep_Positions) { Profile_Keep_Positions = true; }
    ~Keep_Positions_Scope() { Profile_Keep_Positions = was_; }
    Keep_Positions_Scope(const Keep_Positions_Scope&) = delete;
    Keep_Positions_Scope& operator=(const Keep_Positions_Scope&) = delete;

private:
    bool was_;
};

// A row or column outside the grid reads as an empty text, so short rows need no check by the
// callers. The result refers into the grid and must not be held across a resize.
const std::string& Cell(size_t row, size_t col) {
    static const std::string empty;
    const auto& cells = Setup_Electrodes_Profile.StringGrid_Electrode.Cells;
    if (row >= cells.size() || col >= cells[row].size()) return empty;
    return cells[row][col];
}

double Cell_Number(size_t row, size_t col) { return String_to_Real_Missing(String_Trim(Cell(row, col), false)); }

// The electrodes of the line that the position table holds.
int64_t First() { return std::max<int64_t>(Electrode_num_1st, Electrode_Position_Table::low); }
// With First this gives a clipped range that can be empty (last < first); the loops over it then
// do nothing.
int64_t Last() { return std::min<int64_t>(Electrode_num_last, Electrode_Position_Table::high); }

// Along-line position and distance from the line by the direction of the line.
void Along_Line_Positions() {
    const int32_t dir = Profiling_Direction;
    const int64_t first = First(), last = Last();
    for (int64_t n = first; n <= last; ++n) {
        Electrode_Position_Type& p = Electrode_Positions[n];
        switch (dir) {
            case 0:
            case 1:
                p.p_m = p.x_m;
                p.d_m = p.y_m;
                break;
            case 2:
            case 3:
                p.p_m = p.y_m;
                p.d_m = p.x_m;
                break;
            case 4:
                // The path is a running sum, so the electrodes must be visited in ascending order.
                // With Electrode_1st_m = 10 and distances of 3 and 4 the positions are 10, 13 and
                // 17; after one missing value the rest of the line is missing too.
                if (n == first) {
                    p.p_m = Electrode_1st_m;
                } else {
                    const Electrode_Position_Type& q = Electrode_Positions[n - 1];
                    const double step = Electrodes_Distance(q, p);
                    // Beyond a missing coordinate the path has no length.
                    p.p_m = Is_Missing(step) || Is_Missing(q.p_m) ? MissingValue : q.p_m + step;
                }
                p.d_m = 0;
                break;
            default: break;
        }
    }
}

// The table into the position table; false when no electrode is left in use.
bool Take_Table() {
    const int64_t first = First(), last = Last();
    bool borehole = false, any_used = false;
    for (int64_t n = first; n <= last; ++n) {
        // Counted from Electrode_num_1st and not from the clipped first, so that rows stay aligned
        // when the line starts below the table. With Electrode_num_1st = 5, electrode 7 is in row
        // 3.
        const size_t row = size_t(n - int64_t(Electrode_num_1st) + 1);
        Electrode_Position_Type& p = Electrode_Positions[n];
        p.x_m = Cell_Number(row, 1);
        p.y_m = Cell_Number(row, 2);
        p.z_m = Cell_Number(row, 3);
        const std::string type = String_Trim(Cell(row, 4), true);
        p.used = type != "X";
        Electrode_Locked[n] = !p.used;
        // "B2" gives 2; a blank cell or a single letter gives 0, which means no borehole.
        p.borehole = type.size() > 1 ? String_to_Int(type.substr(1), 0) : 0;
        borehole = borehole || p.borehole != 0;
        any_used = any_used || p.used;
    }
    Electrodes_Borehole_present = borehole;
    // Needs all coordinates of the loop above, as direction 4 measures from one electrode to the
    // next.
    Along_Line_Positions();
    return any_used;
}

// Every point's geometry from the positions as they are now; its measured values stay.
void Recalculate_Points() {
    mData_List_Build_Scope scope;
    // mData_calc_geometry works on the global mData, so each point is copied in and out, and the
    // caller's working record is put back at the end.
    const mData_type working = mData;
    for (int32_t i = 1; i <= std::min(mData_ary_max, mData_ary_maxTotal); ++i) {
        mData = mData_ary[i];
        mData_calc_geometry(true, false);
        mData_ary[i] = mData;
    }
    mData = working;
}

// Compared with 0 and not with 1, because the remainder of a negative odd number is -1.
bool Odd(int64_t n) { return n % 2 != 0; }

}  // namespace

bool Profile_Positions_from_Grid() {
    if (mParameter.measuring) return false;
    Keep_Positions_Scope keep;
    if (!Offer_Saving()) return false;
    mData_saved = true;
    const bool any_used = Take_Table();
    // The message does not end the command: the flag, the geometry and the list still follow the
    // new table, and the caller learns of it from the result.
    if (!any_used) Message_Problem_EN_DE("No electrodes in use", "Keine Elektroden in Gebrauch");
    // Judged from the coordinates just taken, so it must come after Take_Table.
    Electrodes_Equidistant = Electrodes_Equidistant_3D();
    Profile_Equidistant_Changed(Electrodes_Equidistant);
    Recalculate_Points();
    if (mData_ary_max > 0) mData_ary_check();
    return any_used;
}

void Profile_Lock_Electrodes(Profile_Lock which) {
    if (mParameter.measuring) return;
    auto& cells = Setup_Electrodes_Profile.StringGrid_Electrode.Cells;
    const int64_t first = First(), last = Last();
    for (int64_t n = first; n <= last; ++n) {
        const size_t row = size_t(n - int64_t(Electrode_num_1st) + 1);
        if (row >= cells.size()) break;
        // Column 4 holds the type; a shorter row is widened to reach it, a longer one keeps its
        // length.
        cells[row].resize(std::max<size_t>(cells[row].size(), 5));
        std::string& type = cells[row][4];
        // None yields false for every electrode, which clears each "X". Odd on electrodes 1..4
        // locks 1 and 3 and unlocks 2 and 4.
        const bool lock = which == Profile_Lock::Odd ? Odd(n) : which == Profile_Lock::Even ? !Odd(n) : false;
        if (lock)
            type = "X";
        else if (String_Trim(type, true) == "X")
            type.clear();  // a borehole electrode keeps its "B<n>"
    }
    Profile_Positions_from_Grid();
    Electrodes_Show_Positions();
    Electrodes_Draw_Map();
    Profile_Window_Follows();
}

void Profile_Positions_Help() {
    Message_Info_EN_DE("Electrode positions in 3D:\rx(m), y(m), z(m)\r\rtype of electrode:\r's' or 'blank' = surface\r"
                       "'X' = locked\r'B1' = borehole 1\r'B2' = borehole 2, ...",
                       "Elektrodenpositionen in 3D:\rx(m), y(m), z(m)\r\rTyp der Elektrode:\r's' oder 'leer' = "
                       "Oberfläche\r'X' = gesperrt\r'B1' = Bohrloch 1\r'B2' = Bohrloch 2, ...");
}

void Profile_Layout_from_Table() {
    Take_Table();
    // The spacings used by node below come from here, and this in turn needs the positions just
    // taken.
    mGrid_Size_from_Positions();
    const int64_t first = First(), last = Last();
    if (first > last) return;
    mGrid.xy.Fill(mGrid_No_Electrode);
    mGrid.xy(1, 1) = int32_t(first);
    const Electrode_Position_Type origin = Electrode_Positions[first];
    if (Is_Missing(origin.x_m) || Is_Missing(origin.y_m)) return;
    auto node = [](double d, double spacing) -> int64_t {
        // Nodes count from 1 and ignore the sign of the offset: -3.9 m at a spacing of 2 m rounds
        // to -2 steps and gives node 3. A spacing of 0 puts everything on node 1 and avoids the
        // division.
        return spacing == 0 ? 1 : int64_t(std::fabs(std::nearbyint(d / spacing))) + 1;
    };
    for (int64_t n = first + 1; n <= last; ++n) {
        const Electrode_Position_Type& p = Electrode_Positions[n];
        if (Is_Missing(p.x_m) || Is_Missing(p.y_m)) continue;
        const int64_t x = node(p.x_m - origin.x_m, mGrid.xspacing_m), y = node(p.y_m - origin.y_m, mGrid.yspacing_m);
        // Positions outside the node table are left out; if two electrodes round to the same node,
        // the higher number replaces the lower.
        if (mGrid_Node_Table::Contains(x, y)) mGrid.xy(x, y) = int32_t(n);
    }
}

void Profile_Remote_Save() {
    if (mParameter.measuring) return;
    if (!Offer_Saving()) return;
    mData_saved = mDataR_saved = true;
    // The choice first: it decides whether the positions are projected onto the line.
    Options_GeoFactor_save_exact = Setup_Electrodes_Profile.RadioButton_Electrode_GeoExact;
    Electrodes_Read_Remote_Electrodes();
    {
        mData_List_Build_Scope scope;
        const int32_t max = std::min(mData_ary_max, mData_ary_maxTotal);
        for (int32_t i = 1; i <= max; ++i) {
            const mData_type& d = mData_ary[i];
            // Each point is made anew at its own index from its own four electrodes, so the order
            // of the list stays.
            mData_ary_set_ABMN(d.A, d.B, d.M, d.N, i);
        }
        // Set explicitly to the number of points rebuilt, whatever the calls in the loop did to
        // the count.
        mData_ary_max = max;
    }
    if (mData_ary_max > 0) mData_ary_check();
    mDataShow_Refresh_Grids(true, 0);
    if (Profile_pSection_Redraw_hook) Profile_pSection_Redraw_hook();
    Profile_Window_Follows();
}
