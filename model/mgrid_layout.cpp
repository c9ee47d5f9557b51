/*
 * Puts electrode numbers on the nodes of the mapping grid and coordinates into the electrode
 * table, around a circle or by walking the nodes, and derives the grid size from coordinates
 * already there. Electrodes_Calc_Layout copies the starting electrode, then empties the grid and
 * the positions after the first electrode, and then lets Circle_Layout or Grid_Walk write from
 * that copy. Both report the last number that got a position through last_placed, which can lower
 * Electrode_num_last. Grid, table and number range are globals, so sizes, spacings and
 * Electrode_num_1st must be set before the call.
 */
#include "model/mgrid_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/constvar.h"
#include "core/tools_message.h"
#include "core/tools_number.h"
#include "model/electrode_positions.h"
#include "model/mgrid.h"

void (*Electrodes_Calc_Layout_List_hook)() = nullptr;

namespace {

constexpr double kPi = std::numbers::pi;

bool In_Table(int64_t n) { return Electrode_Position_Table::Contains(n); }

std::string Number_Text(double x) {
    std::string s = Real_to_String(x, 12, 2);
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

// A coordinate moved by d; a missing start stays missing.
double Offset(double start, double d) { return Electrodes_Coordinate_Missing(start) ? MissingValue : start + d; }

// Nodes along one grid axis: round(distance / spacing) steps; with no spacing everything is one node.
int32_t Grid_Size(double spread, double spacing) {
    if (spacing == 0) return 1;
    const double steps = std::fabs(std::nearbyint(spread / spacing));
    // A spread of 10 m at 2 m spacing is 5 steps, so 6 nodes. The cap is applied while the value
    // is still a double, so a tiny spacing cannot overflow the conversion to int32_t.
    return int32_t(std::min<double>(steps, mGrid_Nodes_max - 1)) + 1;
}

// Gives positions only and writes no grid nodes. The spacing is measured along the arc, so the
// circumference is n * spacing.
void Circle_Layout(const Electrode_Position_Type& origin, bool ask_spacing, int64_t& last_placed) {
    if (ask_spacing) {
        std::string text;
        if (Input_Query_EN_DE("Electrode spacing (m)", "Elektrodenabstand (m)", Real_to_String(mGrid.xspacing_m, 6, 2),
                              text))
            mGrid.xspacing_m = float(String_to_Real(text, true, mGrid.xspacing_m));
    }
    const int64_t first = Electrode_num_1st, last = Electrode_num_last;
    const int64_t n = last - first + 1;
    if (n < 1) return;
    const double spacing = mGrid.xspacing_m;
    // With n = 4 and 1 m spacing, step is 90 degrees and r is 0.64 m: k = 1 stands at (x0 + r, y0
    // + r) and k = 2 opposite the start at (x0, y0 + 2r).
    const double step = 2 * kPi / double(n), r = double(n) * spacing / (2 * kPi);
    const double x0 = origin.x_m, y0 = origin.y_m;
    for (int64_t k = 0; k < n; ++k) {
        const int64_t num = first + k;
        // A number outside the table is skipped, but n still counts it, so the others keep their
        // angles.
        if (!In_Table(num)) continue;
        Electrode_Position_Type& p = Electrode_Positions[num];
        p.x_m = Offset(x0, r * std::sin(double(k) * step));
        p.y_m = Offset(y0, r - r * std::cos(double(k) * step));
        p.z_m = 0;
        p.used = num <= last;
        p.borehole = 0;
        last_placed = num;
    }
    // Appended piece by piece: GCC 12 at -O3 falsely sees an overlapping copy (-Wrestrict) in a literal
    // joined to a temporary string.
    auto point = [](double x, double y) {
        std::string t = "[";
        t += Number_Text(x);
        t += ",";
        t += Number_Text(y);
        t += "]";
        return t;
    };
    const std::string count = std::to_string(n), s = Number_Text(spacing), c = Number_Text(double(n) * spacing);
    const std::string centre = point(x0, y0 + r), radius = Number_Text(r), start = point(x0, y0);
    auto text = [&](const char* head, const char* spacing_, const char* circumference, const char* centre_,
                    const char* radius_, const char* first_) {
        std::string t = head;
        t += count;
        t += "\r";
        t += spacing_;
        t += s;
        t += " m\r";
        t += circumference;
        t += c;
        t += " m\r\r";
        t += centre_;
        t += centre;
        t += "\r\r";
        t += radius_;
        t += radius;
        t += "\r";
        t += first_;
        t += start;
        return t;
    };
    Message_Info_EN_DE(text("Electrodes arranged along the circumference of a circle\r\rNumber of electrodes = ",
                            "Electrode spacing = ", "Circle circumference = ", "Circle center = ",
                            "Circle radius = ", "1st electrode = "),
                       text("Elektroden sind entlang des Umfangs eines Kreises angeordnet\r\rAnzahl der Elektroden = ",
                            "Elektrodenabstand = ", "Kreisumfang = ", "Kreismittelpunkt = ", "Kreisradius = ",
                            "Erste Elektrode = "));
}

// The walks: numbers count on from the first electrode node by node; a number past the table's 1000 has
// no position, so its node stays empty.
void Grid_Walk(const Electrode_Position_Type& origin, int64_t& last_placed) {
    mGrid_Type& g = mGrid;
    const int32_t nx = std::clamp(g.xsize, 0, mGrid_Nodes_max), ny = std::clamp(g.ysize, 0, mGrid_Nodes_max);
    const int64_t last = Electrode_num_last;
    int64_t num = Electrode_num_1st;
    auto place = [&](int32_t col, int32_t row) {
        if (In_Table(num)) {
            g.xy(col, row) = int32_t(num);
            Electrode_Position_Type& p = Electrode_Positions[num];
            // Node (1,1) is the origin itself; a negative spacing runs the other way.
            p.x_m = Offset(origin.x_m, double(col - 1) * g.xspacing_m);
            p.y_m = Offset(origin.y_m, double(row - 1) * g.yspacing_m);
            p.z_m = origin.z_m;
            // The walk can run past Electrode_num_last: such nodes still get a number and
            // coordinates, but are not marked as used.
            p.used = num <= last;
            p.borehole = 0;
            last_placed = num;
        }
        // Counts on even when the number got no position, so later nodes keep their place in the
        // sequence.
        ++num;
    };
    auto walk_row = [&](int32_t row, bool forward) {
        for (int32_t k = 1; k <= nx; ++k) place(forward ? k : nx + 1 - k, row);
    };
    // With 4 x 3 nodes numbered from 1, R puts 1..4 on row 1, 5 on (4,2), 6..9 backwards on row 3
    // and 10 on (1,2). U stops at 9; L goes up the last column and stops at 6.
    const bool legs = g.L || g.U || g.R, top = g.U || g.R;
    // Changes the grid's own setting, so it outlasts this call.
    if (top) g.Loops = true;
    bool forward = true;
    for (int32_t row = 1; row <= ny; ++row) {
        if (!legs || row == 1) {
            walk_row(row, forward);
            // With Loops and nx = 3 the rows read 1 2 3, then 6 5 4; without it the second row
            // reads 4 5 6.
            if (g.Loops) forward = !forward;
        } else if (top && row == ny) {
            walk_row(row, false);  // back along the top row
        } else {
            place(nx, row);  // the leg up the last column
        }
    }
    if (g.R)
        for (int32_t row = ny - 1; row >= 2; --row) place(1, row);  // down the first column
}

}  // namespace

void mGrid_Size_from_Positions() {
    const int64_t first = Electrode_num_1st, last = Electrode_num_last;
    if (first > last || !In_Table(first)) {
        Message_Problem_EN_DE("Error in reading mapping files: X or Y grid size = 0",
                              "Fehler beim Einlesen von Mapping Dateien: X oder Y Grid Größe = 0");
        return;
    }
    // Distances are taken from the first electrode, not between the extremes, so the result is the
    // full grid only if that electrode stands at a corner.
    const Electrode_Position_Type& p1 = Electrode_Positions[first];
    double X = 0, Y = 0;
    for (int64_t n = first; n <= std::min<int64_t>(last, Electrode_Position_Table::high); ++n) {
        const Electrode_Position_Type& p = Electrode_Positions[n];
        // An electrode without coordinates spreads nothing.
        if (!Electrodes_Coordinate_Missing(p.x_m) && !Electrodes_Coordinate_Missing(p1.x_m))
            X = std::max(X, std::fabs(p.x_m - p1.x_m));
        if (!Electrodes_Coordinate_Missing(p.y_m) && !Electrodes_Coordinate_Missing(p1.y_m))
            Y = std::max(Y, std::fabs(p.y_m - p1.y_m));
    }
    mGrid.xsize = Grid_Size(X, mGrid.xspacing_m);
    mGrid.ysize = Grid_Size(Y, mGrid.yspacing_m);
    // Electrodes_Calc_Layout reads this node as the start of the layout.
    mGrid.xy(1, 1) = int32_t(first);
}

void Electrodes_Calc_Layout(bool ask_circle_spacing) {
    if (mGrid.List) {
        if (Electrodes_Calc_Layout_List_hook) Electrodes_Calc_Layout_List_hook();
        return;
    }
    // The start of every layout is the electrode at node (1,1); the first electrode when that node is empty.
    const int32_t at_start = mGrid.xy(1, 1);
    const int64_t start = In_Table(at_start) ? at_start : Electrode_num_1st;
    Electrode_Position_Type origin;
    if (In_Table(start)) {
        Electrode_Positions[start].borehole = 0;
        // A copy, because the loop below wipes the positions after Electrode_num_1st and the start
        // can be one of them, e.g. number 5 at node (1,1) with a first electrode of 1.
        origin = Electrode_Positions[start];
    } else {
        origin.x_m = origin.y_m = origin.z_m = origin.p_m = origin.d_m = MissingValue;
    }
    mGrid.xy.Fill(mGrid_No_Electrode);
    // The circle writes no nodes, so this entry is what keeps its start for the next layout.
    mGrid.xy(1, 1) = at_start;
    // Runs to the end of the table, not just to Electrode_num_last, so that nothing of a longer
    // earlier layout remains.
    for (int64_t n = std::max<int64_t>(int64_t(Electrode_num_1st) + 1, Electrode_Position_Table::low);
         n <= Electrode_Position_Table::high; ++n) {
        Electrode_Position_Type& p = Electrode_Positions[n];
        p.x_m = p.y_m = p.z_m = p.p_m = p.d_m = MissingValue;
        p.used = false;
        p.borehole = 0;
    }
    int64_t last_placed = MissingValue_int;
    if (mGrid.C)
        Circle_Layout(origin, ask_circle_spacing, last_placed);
    else
        Grid_Walk(origin, last_placed);
    // Lowers the last number but does not raise it: a zig-zag of 5 x 4 nodes from 1 places 20, so
    // a last of 30 becomes 20, while 15 stays.
    if (Profiling_or_Mapping == 1 && last_placed != MissingValue_int && last_placed < Electrode_num_last)
        Electrode_num_last = int32_t(last_placed);
}
