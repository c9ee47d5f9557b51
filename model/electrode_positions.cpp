/*
 * Keeps the electrode table and the four remote electrodes, and works out positions, distances and
 * midpoints. Electrodes_Calc_Positions fills the table from the shared line settings (first and
 * last number, direction, start and spacing). The lookups and the line checks read what the table
 * holds at that moment, so the calculation has to run again after a setting changes. The distance
 * and midpoint helpers work on the records passed to them.
 */
#include "model/electrode_positions.h"

#include <algorithm>
#include <cmath>

#include "core/constvar.h"
#include "core/missing_values.h"
#include "core/tools.h"

Electrode_Position_Table Electrode_Positions;
Electrode_Position_Table Electrode_Positions_template;
int32_t Electrode_Positions_template_num_1st = 1;
RangeArray<bool, -1000, 1000> Electrode_Locked(false);
namespace {
// Remote electrodes start without coordinates: a position of (0, 0, 0) would coincide with a line electrode.
Electrode_Position_Type Remote_Start() {
    Electrode_Position_Type p;
    p.x_m = p.y_m = p.z_m = p.p_m = p.d_m = MissingValue;
    return p;
}
}  // namespace

Electrode_Position_Type Electrode_Remote_A = Remote_Start(), Electrode_Remote_B = Remote_Start(),
                        Electrode_Remote_M = Remote_Start(), Electrode_Remote_N = Remote_Start();

// Returns the shared record itself, so writing through the reference changes the remote electrode.
// N leaves the switch by break, which gives every path a return value.
Electrode_Position_Type& Electrode_Remote_of(Electrode_Role role) {
    switch (role) {
        case Electrode_Role::A: return Electrode_Remote_A;
        case Electrode_Role::B: return Electrode_Remote_B;
        case Electrode_Role::M: return Electrode_Remote_M;
        case Electrode_Role::N: break;
    }
    return Electrode_Remote_N;
}

int32_t& Electrode_Remote_num_of(Electrode_Role role) {
    switch (role) {
        case Electrode_Role::A: return Electrode_Remote_A_num;
        case Electrode_Role::B: return Electrode_Remote_B_num;
        case Electrode_Role::M: return Electrode_Remote_M_num;
        case Electrode_Role::N: break;
    }
    return Electrode_Remote_N_num;
}

const Electrode_Position_Type& Electrode_Position_Lookup(Electrode_Role role, int64_t n) {
    // The range test comes before the indexing, so a missing or out-of-table number yields the
    // role's remote record instead of reading outside the table.
    if (n == MissingValue_int || !Electrode_Position_Table::Contains(n)) return Electrode_Remote_of(role);
    return Electrode_Positions[n];
}

// A remote electrode in use wins over n, even when n is a valid table number. The reference points
// into shared data and shows later changes.
const Electrode_Position_Type& Electrode_Position_Role(Electrode_Role role, int64_t n) {
    const Electrode_Position_Type& remote = Electrode_Remote_of(role);
    return remote.used ? remote : Electrode_Position_Lookup(role, n);
}

// Covers the whole table, not just the current line. Remote electrodes, the template table and the
// locks keep their values.
void Electrodes_Reset_Positions() {
    for (Electrode_Position_Type& p : Electrode_Positions) {
        p.x_m = p.y_m = p.z_m = p.p_m = p.d_m = MissingValue;
        p.used = false;
        p.borehole = 0;
    }
}

void Electrodes_Clear_Locks() { Electrode_Locked.Fill(false); }

double Electrodes_Profile_Position(int32_t num_start, int32_t direction, double start_m, double spacing_m, float n) {
    // Odd directions count down from the start. With start 10, spacing 2 and num_start 1,
    // electrode 4 lies at 10 + 2 * 3 = 16 in direction 0 and at 10 - 6 = 4 in direction 1. As n is
    // a float, points between electrodes work too.
    const double s = (direction % 2 != 0) ? -1.0 : 1.0;
    return start_m + spacing_m * (double(n) - double(num_start)) * s;
}

// Inverse of Electrodes_Profile_Position: electrode 4 at 4 m, with spacing 2, num_start 1 and
// direction 1, gives 4 + 2 * 3 = 10 as the start.
double Electrodes_Start_Position(int32_t n, int32_t num_start, int32_t direction, double pos_m, double spacing_m) {
    const double s = (direction % 2 != 0) ? -1.0 : 1.0;
    return pos_m - spacing_m * s * (double(n) - double(num_start));
}

void Electrodes_Calc_Positions() {
    const int64_t first = Electrode_num_1st, last = Electrode_num_last;
    const int32_t dir = Profiling_Direction;
    const bool ends_in_table = Electrode_Position_Table::Contains(first) && Electrode_Position_Table::Contains(last);
    // The ends are copied because the loop below overwrites the table entries they come from. If
    // either end lies outside the table, both copies are zero records, and directions 0 to 3 then
    // take 0 for the fixed coordinates.
    const Electrode_Position_Type P1 = ends_in_table ? Electrode_Positions[first] : Electrode_Position_Type{};
    const Electrode_Position_Type PL = ends_in_table ? Electrode_Positions[last] : Electrode_Position_Type{};
    // A straight 3-D line needs both ends; one electrode alone has no direction, so its steps are zero.
    const bool line_3d = dir == 4 && ends_in_table && last != first && Electrodes_Position_valid(P1) &&
                         Electrodes_Position_valid(PL);
    double sx = 0, sy = 0, sz = 0;
    if (line_3d) {
        // Number of steps, not of electrodes. From (0, 0, 0) at electrode 1 to (30, 40, 0) at
        // electrode 11 there are 10 steps of (3, 4, 0), so Electrode_m becomes 5.
        const double d = double(last - first);
        sx = double(float((PL.x_m - P1.x_m) / d));
        sy = double(float((PL.y_m - P1.y_m) / d));
        sz = double(float((PL.z_m - P1.z_m) / d));
        // Must be set before the loop, which uses Electrode_m for p_m. Without a valid 3-D line
        // the spacing stays as it was.
        Electrode_m = float(std::sqrt(sx * sx + sy * sy + sz * sz));
    }
    Electrodes_Borehole_present = false;
    for (int64_t n = Electrode_Position_Table::low; n <= Electrode_Position_Table::high; ++n) {
        Electrode_Position_Type& p = Electrode_Positions[n];
        p.borehole = 0;
        // Entries off the line lose only their used flag and borehole number; their coordinates
        // stay.
        if (n < first || n > last) {
            p.used = false;
            continue;
        }
        p.used = true;
        p.p_m = Electrodes_Profile_Position(Electrode_num_start, dir, Electrode_start_m, Electrode_m, float(n));
        p.d_m = 0;
        switch (dir) {
            case 0:
            case 1:
                p.x_m = p.p_m;
                p.y_m = P1.y_m;
                p.z_m = P1.z_m;
                break;
            case 2:
            case 3:
                p.x_m = P1.x_m;
                p.y_m = p.p_m;
                p.z_m = P1.z_m;
                break;
            case 4:
                // The two ends define the line and keep their exact coordinates, so the rounding
                // of the steps to single cannot move them. Without a valid line every electrode
                // keeps its coordinates and only p_m and d_m are renewed.
                if (line_3d && n != first && n != last) {
                    p.x_m = sx * double(n - first) + P1.x_m;
                    p.y_m = sy * double(n - first) + P1.y_m;
                    p.z_m = sz * double(n - first) + P1.z_m;
                }
                break;
            default: break;
        }
    }
}

// Any mode other than 1 reads as "Profiling", and any text other than exactly "Mapping" converts
// back to 0.
std::string Electrodes_Mode_to_Text(int32_t mode) { return mode == 1 ? "Mapping" : "Profiling"; }

int32_t Electrodes_Text_to_Mode(const std::string& text) { return text == "Mapping" ? 1 : 0; }

std::string Electrodes_Coordinate_to_Text(double x) { return Real_to_String_Blank(x, 11, 3); }

std::string Electrodes_Coordinate_to_Text_0(double x) {
    // A missing coordinate gives the same text as a true zero, so the text cannot be used to tell
    // them apart.
    return Is_Missing_Shown(x) ? Real_to_String(0.0, 11, 3) : Real_to_String(x, 11, 3);
}

bool Electrodes_Coordinate_Missing(double x) { return Is_Missing(x); }

void Electrodes_Copy_Position(const Electrode_Position_Type& from, Electrode_Position_Type& to) { to = from; }

// One invalid position makes the result missing. The sum is formed in double and rounded to single
// only at the end.
float Electrodes_Distance(const Electrode_Position_Type& P, const Electrode_Position_Type& Q) {
    if (!Electrodes_Position_valid(P) || !Electrodes_Position_valid(Q)) return MissingValue_single;
    const double dx = P.x_m - Q.x_m, dy = P.y_m - Q.y_m, dz = P.z_m - Q.z_m;
    return float(std::sqrt(dx * dx + dy * dy + dz * dz));
}

// Ignores height and does not test validity, so both positions need real x and y values.
double Electrodes_Distance_XY(const Electrode_Position_Type& P, const Electrode_Position_Type& Q) {
    const double dx = P.x_m - Q.x_m, dy = P.y_m - Q.y_m;
    return std::sqrt(dx * dx + dy * dy);
}

// Averages p_m and d_m as well, while used and borehole keep their defaults. Missing values are
// not filtered out here.
Electrode_Position_Type Electrodes_Midpoint(const Electrode_Position_Type& P, const Electrode_Position_Type& Q) {
    Electrode_Position_Type m;
    m.x_m = (P.x_m + Q.x_m) / 2;
    m.y_m = (P.y_m + Q.y_m) / 2;
    m.z_m = (P.z_m + Q.z_m) / 2;
    m.p_m = (P.p_m + Q.p_m) / 2;
    m.d_m = (P.d_m + Q.d_m) / 2;
    return m;
}

// Each axis is compared on its own; p_m, d_m, used and borehole do not count.
bool Electrodes_Same_Position(const Electrode_Position_Type& P, const Electrode_Position_Type& Q) {
    return Is_Equal(P.x_m, Q.x_m, 0.001) && Is_Equal(P.y_m, Q.y_m, 0.001) && Is_Equal(P.z_m, Q.z_m, 0.001);
}

bool Electrodes_Same_Position2(const Electrode_Position_Type& P, const Electrode_Position_Type& Q) {
    return Electrodes_Same_Position(P, Q);
}

bool Electrodes_Spread_and_Midpoint(int32_t count, const Electrode_Position_Type& P1, const Electrode_Position_Type& P2,
                                    const Electrode_Position_Type& P3, const Electrode_Position_Type& P4,
                                    float& spread, Electrode_Position_Type& position) {
    // Refused before anything is written, so spread and position keep the caller's values.
    if (count != 3 && count != 4) {
        Message_Problem_EN_DE("Number of electrodes must be 3 or 4", "Anzahl der Elektroden muss 3 oder 4 sein");
        return false;
    }
    // The largest distance of the pairs as the largest of Electrodes_Distance: the root and the rounding
    // to single keep the order, so one root of the largest square gives the same value as six roots.
    const Electrode_Position_Type* P[4] = {&P1, &P2, &P3, &P4};
    bool valid[4];
    for (int k = 0; k < 4; ++k) valid[k] = Electrodes_Position_valid(*P[k]);
    // The first three pairs leave out index 1, so with three electrodes the loop stops before P2
    // is used.
    static constexpr int pairs[6][2] = {{0, 2}, {0, 3}, {2, 3}, {0, 1}, {1, 2}, {1, 3}};
    // A square is never negative, so -1 still standing after the loop means no valid pair, while
    // coinciding electrodes give a spread of 0.
    double largest = -1;
    for (int k = 0; k < (count == 4 ? 6 : 3); ++k) {
        const Electrode_Position_Type &a = *P[pairs[k][0]], &b = *P[pairs[k][1]];
        if (!valid[pairs[k][0]] || !valid[pairs[k][1]]) continue;
        const double dx = a.x_m - b.x_m, dy = a.y_m - b.y_m, dz = a.z_m - b.z_m;
        largest = std::max(largest, dx * dx + dy * dy + dz * dz);
    }
    const float s = largest < 0 ? MissingValue_single : float(std::sqrt(largest));
    const Electrode_Position_Type m34 = Electrodes_Midpoint(P3, P4);
    // With x at 0, 10, 20 and 30 the pair midpoints are 5 and 25, so the position is 15 and the
    // spread 30. With three electrodes P1 stands for its pair: 0 and 25 give 12.5.
    const Electrode_Position_Type m12 = count == 4 ? Electrodes_Midpoint(P1, P2) : P1;
    spread = s;
    position = Electrodes_Midpoint(m12, m34);
    return true;
}

namespace {

// The electrodes first..last as far as the table reaches.
template <typename F>
bool All_Neighbours(F same_as_first) {
    const int64_t first = std::max<int64_t>(Electrode_num_1st, Electrode_Position_Table::low);
    const int64_t last = std::min<int64_t>(Electrode_num_last, Electrode_Position_Table::high);
    // Two electrodes form a single step with nothing to compare it to, so short lines answer
    // false.
    if (last - first + 1 < 3) return false;
    // Every step is held against the first one, not its predecessor, so small deviations cannot
    // add up unnoticed. For electrodes 1 to 4 the steps 2-3 and 3-4 are compared with 1-2;
    // stopping before last keeps n + 1 on the line.
    for (int64_t n = first + 1; n < last; ++n)
        if (!same_as_first(Electrode_Positions[first], Electrode_Positions[first + 1], Electrode_Positions[n],
                           Electrode_Positions[n + 1]))
            return false;
    return true;
}

template <typename F>
bool Any_Electrode(F test) {
    const int64_t first = std::max<int64_t>(Electrode_num_1st, Electrode_Position_Table::low);
    const int64_t last = std::min<int64_t>(Electrode_num_last, Electrode_Position_Table::high);
    // An empty range answers false, which makes Electrodes_All_Z_Zero true for a line without
    // electrodes.
    for (int64_t n = first; n <= last; ++n)
        if (test(Electrode_Positions[n])) return true;
    return false;
}

}  // namespace

bool Electrodes_Equidistant_3D() {
    return All_Neighbours([](const auto& a, const auto& b, const auto& p, const auto& q) {
        return Is_Equal(Electrodes_Distance(p, q), Electrodes_Distance(a, b), 0.001);
    });
}

bool Electrodes_Equidistant_XY() {
    return All_Neighbours([](const auto& a, const auto& b, const auto& p, const auto& q) {
        return Is_Equal(Electrodes_Distance_XY(p, q), Electrodes_Distance_XY(a, b), 0.001);
    });
}

bool Electrodes_Constant_Z_Step() {
    return All_Neighbours([](const auto& a, const auto& b, const auto& p, const auto& q) {
        // The step is signed: heights 0, -1, -2 pass, but 0, -1, 0 fail although both steps are
        // equally large.
        return Is_Equal(q.z_m - p.z_m, b.z_m - a.z_m, 0.001);
    });
}

bool Electrodes_Any_Z_Positive() {
    return Any_Electrode([](const Electrode_Position_Type& p) { return p.z_m > 0; });
}

bool Electrodes_All_Z_Zero() {
    // Asks for one electrode off zero and negates the answer, so the search ends at the first such
    // height.
    return !Any_Electrode([](const Electrode_Position_Type& p) { return !Is_Equal(p.z_m, 0.0, 0.001); });
}
