// The electrode position table (-1000..1000), its template copy, the lock table and the four remote
// electrodes, with the one guarded lookup every routine uses to find an electrode's record; the
// regeneration of the table from numbering, spacing and direction; coordinate texts; and the geometry
// routines (distance, midpoint, spread, flatness tests) shared by geometry, generators and exports.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>

#include "model/electrode_position_type.h"
#include "core/missing_values.h"
#include "core/range_array.h"

using Electrode_Position_Table = RangeArray<Electrode_Position_Type, -1000, 1000>;

extern Electrode_Position_Table Electrode_Positions;
extern Electrode_Position_Table Electrode_Positions_template;
extern int32_t Electrode_Positions_template_num_1st;
extern RangeArray<bool, -1000, 1000> Electrode_Locked;
extern Electrode_Position_Type Electrode_Remote_A, Electrode_Remote_B, Electrode_Remote_M, Electrode_Remote_N;

// Roles of an electrode in a configuration.
enum class Electrode_Role { A, B, M, N };

Electrode_Position_Type& Electrode_Remote_of(Electrode_Role role);
int32_t& Electrode_Remote_num_of(Electrode_Role role);

// The record of electrode n in the given role. A remote electrode (MissingValue_int) and a number outside
// the table give the remote electrode's record of that role; no table is indexed with them.
const Electrode_Position_Type& Electrode_Position_Lookup(Electrode_Role role, int64_t n);
// As above, but an active remote electrode of the role wins over the table (geometry of a configuration
// whose role is wired to a remote electrode).
const Electrode_Position_Type& Electrode_Position_Role(Electrode_Role role, int64_t n);

void Electrodes_Reset_Positions();
void Electrodes_Clear_Locks();
void Electrodes_Calc_Positions();
double Electrodes_Profile_Position(int32_t num_start, int32_t direction, double start_m, double spacing_m, float n);
double Electrodes_Start_Position(int32_t n, int32_t num_start, int32_t direction, double pos_m, double spacing_m);

std::string Electrodes_Mode_to_Text(int32_t mode);
int32_t Electrodes_Text_to_Mode(const std::string& text);
std::string Electrodes_Coordinate_to_Text(double x);
std::string Electrodes_Coordinate_to_Text_0(double x);

bool Electrodes_Coordinate_Missing(double x);
void Electrodes_Copy_Position(const Electrode_Position_Type& from, Electrode_Position_Type& to);
float Electrodes_Distance(const Electrode_Position_Type& P, const Electrode_Position_Type& Q);
double Electrodes_Distance_XY(const Electrode_Position_Type& P, const Electrode_Position_Type& Q);
Electrode_Position_Type Electrodes_Midpoint(const Electrode_Position_Type& P, const Electrode_Position_Type& Q);
bool Electrodes_Same_Position(const Electrode_Position_Type& P, const Electrode_Position_Type& Q);
bool Electrodes_Same_Position2(const Electrode_Position_Type& P, const Electrode_Position_Type& Q);
// Inline, with the missing test spelled out (Is_Missing): the geometry of every generated point asks it
// dozens of times.
inline bool Electrodes_Position_valid(const Electrode_Position_Type& P) {
    auto missing = [](double x) { return std::fabs(x - MissingValue) < 0.001; };
    return !missing(P.x_m) && !missing(P.y_m) && !missing(P.z_m);
}
// count 3 or 4 (with 3, P2 takes no part); false and an error box for any other count.
bool Electrodes_Spread_and_Midpoint(int32_t count, const Electrode_Position_Type& P1, const Electrode_Position_Type& P2,
                                    const Electrode_Position_Type& P3, const Electrode_Position_Type& P4,
                                    float& spread, Electrode_Position_Type& position);

// Over the electrodes Electrode_num_1st..Electrode_num_last.
bool Electrodes_Equidistant_3D();
bool Electrodes_Equidistant_XY();
bool Electrodes_Constant_Z_Step();
bool Electrodes_Any_Z_Positive();
bool Electrodes_All_Z_Zero();
