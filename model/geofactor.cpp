/*
 * Works out the geometry of one measuring point from its four electrode numbers and can append the
 * point to the list. mData_calc_geometry tries the number-based rules of an equidistant profile
 * first and falls back to the 3-D rule, or takes the mapping rules by grid type.
 * mData_set_XYZ_from_electrodes then places the point and needs the finished pseudo depth. Input
 * and output both travel through the global mData, so work on two points cannot be interleaved.
 * Values that cannot be had are stored as the missing value, and later steps test for it before
 * calculating.
 */
#include "model/geofactor.h"

#include <cmath>
#include <numbers>

#include "model/adevice_tables.h"
#include "core/constvar.h"
#include "model/electrode_positions.h"
#include "model/mdata.h"
#include "model/mdata_configuration.h"
#include "model/mgrid.h"
#include "model/mparameter.h"
#include "core/tools.h"
#include "platform/vector_state.h"

namespace {

constexpr float kMissing = MissingValue_single;

// Nesting depth of the list scopes; 0 means no list is being built, and then neither the cached
// spacing test nor the shown-once flag is consulted.
int g_list_depth = 0;
bool g_undefined_shown = false;
// The spacing test walks the whole line; positions do not change while a list is built, so it runs once.
int g_equidistant_xy = -1;

// Outside a list the positions may change between calls, so the test runs afresh each time. Inside
// one, -1 means not yet tested, and the first call stores 0 or 1 for the rest of the list.
bool Line_Equidistant_XY() {
    if (g_list_depth == 0) return Electrodes_Equidistant_XY();
    if (g_equidistant_xy < 0) g_equidistant_xy = Electrodes_Equidistant_XY() ? 1 : 0;
    return g_equidistant_xy == 1;
}

// Is_Missing, spelled out: the geometry of a list asks it a few dozen times per point.
bool Missing(double x) { return std::fabs(x - MissingValue) < 0.001; }

const Electrode_Position_Type& Pos(Electrode_Role role, int32_t n) { return Electrode_Position_Role(role, n); }

// Scales a length but passes a missing one on as missing. A plain product would turn -999.999 *
// 0.11 into about -110, which later tests would take for a real depth.
float Times(float S, double f) { return Missing(S) ? kMissing : float(double(S) * f); }

Electrode_Position_Type Missing_Position() {
    Electrode_Position_Type p;
    p.x_m = p.y_m = p.z_m = p.p_m = p.d_m = MissingValue;
    return p;
}

// Midpoint of two positions; missing when either has no coordinates (never a mean with -999.999).
Electrode_Position_Type Mid(const Electrode_Position_Type& P, const Electrode_Position_Type& Q) {
    if (!Electrodes_Position_valid(P) || !Electrodes_Position_valid(Q)) return Missing_Position();
    return Electrodes_Midpoint(P, Q);
}

// The result is only meant for Depth_ratio_factor, where everything from 7 upwards gives the same
// factor, so 1e9 stands for "very large" and also avoids a division by zero.
double Ratio_of(float ab, float mn) {
    if (Missing(ab) || Missing(mn) || mn <= 0) return 1e9;  // no MN length: the far limit of the table
    return double(ab) / double(mn);
}

int Borehole_Count(const Electrode_Position_Type* P[4]) {
    int n = 0;
    for (int k = 0; k < 4; ++k) n += P[k]->borehole != 0 ? 1 : 0;
    return n;
}

// The type is that of the rule being applied, which may differ from the configured one: sounding
// (5) passes 2 to use the Schlumberger table. Z comes back unchanged unless the table depth is
// selected.
float Edwards_If(int32_t type, float S, float Z) {
    if (Electrode_pZ_Type != 1) return Z;
    const mData_type& d = mData;
    return Depth_factor_Edwards(type, mData_n_factor(type, d.A, d.B, d.M, d.N), S, Z);
}

// Outside a list the box appears on every call; the flag silences it only while a scope is open,
// and the outermost scope clears it for the next list.
void Undefined_Configuration() {
    if (g_list_depth > 0 && g_undefined_shown) return;
    g_undefined_shown = true;
    Message_Problem_EN_DE("Electrode configuration is not defined", "Elektrodenkonfiguration ist nicht definiert");
}

// The fixed rules of an equidistant profile; false for the types that take the general rule.
bool Profile_Equidistant_Rule(int32_t type) {
    mData_type& d = mData;
    // Doubles, because a midpoint may fall between two electrodes. P is an electrode number and S
    // and Z are counted in spacings until the end. Type 0 with A, M, N, B = 1, 2, 3, 4 gives P =
    // 2.5, S = 3 and Z = 0.33; at 2 m spacing that is a spread of 6 m and a depth of 0.66 m.
    const double A = d.A, B = d.B, M = d.M, N = d.N;
    auto mid = [](double x, double y) { return std::min(x, y) + std::fabs(x - y) / 2; };
    double P, S, Z;
    switch (type) {
        case 0:
            P = mid(M, N);
            S = std::fabs(B - A);
            Z = 0.11 * S;
            break;
        case 2:
            P = mid(M, N);
            S = std::fabs(B - A);
            // M = N would divide by zero, so it takes the far limit. With AB = 5 and MN = 1 the
            // factor is 0.1175 and Z = 0.5875 spacings; from AB = 7 on it is 0.125.
            Z = Depth_ratio_factor(M != N ? std::fabs(A - B) / std::fabs(M - N) : 1e9) * S;
            break;
        case 3:
            P = mid(A, M);
            S = std::fabs(M - A);
            Z = 0.35 * S;
            break;
        case 4:
        case 8: {
            // F is whichever of M and N lies farther from A, so swapping M and N changes nothing.
            // The signed half step F - A also works with A on either side: A = 1, M = 3, N = 4
            // gives P = 2.5, S = 3.
            const double F = std::fabs(N - A) > std::fabs(M - A) ? N : M;
            P = A + (F - A) / 2;
            S = std::fabs(F - A);
            Z = 0.235 * S;
            break;
        }
        case 30:
            P = mid(M, N);
            S = std::fabs(N - M);
            Z = 0.1175 * S;
            break;
        case 91:
            P = M;
            S = Z = 0;
            break;
        case 92:
            P = mid(M, N);
            S = std::fabs(N - M);
            Z = 0;
            break;
        default: return false;
    }
    d.p_m = float(Electrodes_Profile_Position(Electrode_num_start, Profiling_Direction, Electrode_start_m, Electrode_m,
                                              float(P)));
    // The absolute value keeps spread and depth positive even if the spacing is negative.
    d.Auslage_m = float(std::fabs(S * Electrode_m));
    d.pZ_m = float(std::fabs(Z * Electrode_m));
    d.K_m = Electrodes_K_1D(d.A, d.M, d.N, d.B, std::fabs(Electrode_m));
    // The exact option replaces K only for the types with remote electrodes. Types 0 and 2 keep
    // the value from the electrode numbers, and so does type 30 when a remote current electrode is
    // unused or has no position.
    if (Options_GeoFactor_save_exact) {
        const Electrode_Position_Type& PA = Electrode_Position_Lookup(Electrode_Role::A, d.A);
        const Electrode_Position_Type& PM = Electrode_Position_Lookup(Electrode_Role::M, d.M);
        const Electrode_Position_Type& PN = Electrode_Position_Lookup(Electrode_Role::N, d.N);
        if (type == 3) {
            d.K_m = Electrodes_K_3D(PA, Electrode_Remote_B, PM, Electrode_Remote_N);
        } else if (type == 4 || type == 8) {
            d.K_m = Electrodes_K_3D(PA, Electrode_Remote_B, PM, PN);
        } else if (type == 30 && Electrode_Remote_A.used && Electrode_Remote_B.used &&
                   Electrodes_Position_valid(Electrode_Remote_A) && Electrodes_Position_valid(Electrode_Remote_B)) {
            d.K_m = Electrodes_K_3D(Electrode_Remote_A, Electrode_Remote_B, PM, PN);
        }
    }
    return true;
}

bool Remote_Valid(const Electrode_Position_Type& r) { return r.used && Electrodes_Position_valid(r); }

void Mapping_Rule() {
    mData_type& d = mData;
    // Everything starts as missing, so a case needs to set only what its array defines. Type 91
    // sets just the depth, type 30 has no K without exact remote positions, and an unknown type
    // leaves all four missing.
    d.p_m = d.pZ_m = d.Auslage_m = d.K_m = kMissing;
    const Electrode_Position_Type& PA = Electrode_Position_Lookup(Electrode_Role::A, d.A);
    const Electrode_Position_Type& PB = Electrode_Position_Lookup(Electrode_Role::B, d.B);
    const Electrode_Position_Type& PM = Electrode_Position_Lookup(Electrode_Role::M, d.M);
    const Electrode_Position_Type& PN = Electrode_Position_Lookup(Electrode_Role::N, d.N);
    switch (mGrid.MeasurementType) {
        case 0:
            d.Auslage_m = Electrodes_Distance(PA, PB);
            d.pZ_m = Times(d.Auslage_m, 0.11);
            d.K_m = Electrodes_K_3D(PA, PB, PM, PN);
            break;
        case 3:
            d.Auslage_m = Electrodes_Distance(PA, PM);
            d.pZ_m = Times(d.Auslage_m, 0.35);
            // The exact K needs real positions for both remote electrodes. Otherwise they count as
            // infinitely far and K is 2 * pi * AM, about 31.4 m for AM = 5 m.
            if (Options_GeoFactor_save_exact && Remote_Valid(Electrode_Remote_B) && Remote_Valid(Electrode_Remote_N))
                d.K_m = Electrodes_K_3D(PA, Electrode_Remote_B, PM, Electrode_Remote_N);
            else
                d.K_m = Times(d.Auslage_m, 2 * std::numbers::pi);
            break;
        case 7:
            d.Auslage_m = Electrodes_Distance(PA, PM);
            d.pZ_m = Times(d.Auslage_m, 0.195);
            d.K_m = Electrodes_K_3D(PA, PB, PM, PN);
            break;
        case 20:
            d.Auslage_m = Electrodes_Distance(PA, PN);
            // The depth follows from the distance A to M, not from the spread A to N stored above.
            d.pZ_m = Times(Electrodes_Distance(PA, PM), 0.25);
            d.K_m = Electrodes_K_3D(PA, PB, PM, PN);
            break;
        case 30:
            d.Auslage_m = Electrodes_Distance(PM, PN);
            d.pZ_m = Times(d.Auslage_m, 0.11);
            if (Options_GeoFactor_save_exact && Remote_Valid(Electrode_Remote_A) && Remote_Valid(Electrode_Remote_B))
                d.K_m = Electrodes_K_3D(Electrode_Remote_A, Electrode_Remote_B, PM, PN);
            break;
        case 91: d.pZ_m = 0; break;
        case 92:
            d.Auslage_m = Electrodes_Distance(PM, PN);
            d.pZ_m = 0;
            break;
        case 6: mData_calc_geometry_3D(); break;
        default: break;
    }
}

}  // namespace

mData_List_Build_Scope::mData_List_Build_Scope() {
    // A box or a repaint just before may have left the vector registers slowing every point's geometry.
    platform::Vector_Upper_State_Clear();
    // Only the step from 0 to 1 resets the state. A nested scope must leave it alone, or the box
    // could appear again in the middle of a combined list.
    if (g_list_depth++ == 0) {
        g_undefined_shown = false;
        g_equidistant_xy = -1;
    }
}

mData_List_Build_Scope::~mData_List_Build_Scope() { --g_list_depth; }

namespace {

// The multiple-gradient rules from the midpoint of M and N; the spread and the position only when asked
// (the full-range gradient replaces both).
Gradient_Geometry MGA_Geometry(const Electrode_Position_Type& PA, const Electrode_Position_Type& PB,
                               const Electrode_Position_Type& mMN, bool spread_and_position) {
    // Without spread_and_position, S stays 0 and the position stays at its default, so the caller
    // has to fill in both.
    Gradient_Geometry g;
    if (spread_and_position) {
        // The alternative lies halfway between the midpoints of MN and AB: with MN centred at 6 m
        // and AB at 10 m the point goes to 8 m.
        g.position = Electrode_MGA_x_is_midpoint_MN ? mMN : Mid(mMN, Mid(PA, PB));
        g.S = Electrodes_Distance(PA, PB);
    }
    const float dA = Electrodes_Distance(PA, mMN), dB = Electrodes_Distance(mMN, PB);
    g.D = (Missing(dA) || Missing(dB)) ? kMissing : std::min(dA, dB);
    g.Z = kMissing;
    // The depth stays missing if neither option is set, and the second wins if both are. With D =
    // 10 m they give 3.33 m and 2.35 m.
    if (Electrode_MGA_pZ_fac_original) g.Z = Times(g.D, 0.333);
    if (Electrode_MGA_pZ_fac_WennerSchlumberger) g.Z = Times(g.D, 0.235);
    return g;
}

// With the spread of the four electrodes when the caller has it already.
Gradient_Geometry FRG_Geometry(const Electrode_Position_Type& PA, const Electrode_Position_Type& PB,
                               const Electrode_Position_Type& PM, const Electrode_Position_Type& PN,
                               const float* spread) {
    const Electrode_Position_Type mMN = Mid(PM, PN);
    const bool mga = mData_configuration_type(0) == 9;
    Gradient_Geometry g = MGA_Geometry(PA, PB, mMN, mga);
    // Configuration type 9 keeps the multiple-gradient result whole, including its AB spread, and
    // ignores the passed spread.
    if (mga) return g;
    if (spread) {
        g.S = *spread;
    } else {
        Electrode_Position_Type unused;
        Electrodes_Spread_and_Midpoint(4, PA, PB, PM, PN, g.S, unused);
    }
    g.position = Electrode_FRG_x_is_midpoint_MN ? mMN : Mid(Mid(PA, PB), mMN);
    // These options override the depth from MGA_Geometry, which survives only if none of the three
    // is set; the last one set wins. The third scales the whole spread instead of D, so S = 100 m
    // gives 19.5 m.
    if (Electrode_FRG_pZ_fac_original) g.Z = Times(g.D, 0.75);
    if (Electrode_FRG_pZ_fac_MGA) g.Z = Times(g.D, 0.333);
    if (Electrode_FRG_pZ_fac_DipDip) g.Z = Times(g.S, 0.195);
    return g;
}

}  // namespace

Gradient_Geometry mData_MGA_geometry(const Electrode_Position_Type& PA, const Electrode_Position_Type& PB,
                                     const Electrode_Position_Type& PM, const Electrode_Position_Type& PN) {
    return MGA_Geometry(PA, PB, Mid(PM, PN), true);
}

Gradient_Geometry mData_FRG_geometry(const Electrode_Position_Type& PA, const Electrode_Position_Type& PB,
                                     const Electrode_Position_Type& PM, const Electrode_Position_Type& PN) {
    return FRG_Geometry(PA, PB, PM, PN, nullptr);
}

void mData_calc_geometry_3D() {
    mData_type& d = mData;
    const bool mapping = Profiling_or_Mapping == 1;
    const bool rA = Electrode_Remote_A.used, rB = Electrode_Remote_B.used, rM = Electrode_Remote_M.used,
               rN = Electrode_Remote_N.used;
    const Electrode_Position_Type& PA = Pos(Electrode_Role::A, d.A);
    const Electrode_Position_Type& PB = Pos(Electrode_Role::B, d.B);
    const Electrode_Position_Type& PM = Pos(Electrode_Role::M, d.M);
    const Electrode_Position_Type& PN = Pos(Electrode_Role::N, d.N);
    float S = 0, Z = 0;
    Electrode_Position_Type position;
    // The pattern of remote electrodes selects the rule, not the configured type. The type matters
    // only in this branch, where all four electrodes stand in the field.
    if (!rA && !rB && !rM && !rN) {
        Electrodes_Spread_and_Midpoint(4, PA, PB, PM, PN, S, position);
        const int32_t type = Electrode_MeasurementType;
        const bool line_rules = !mapping && Line_Equidistant_XY();
        if (line_rules && (type == 9 || type == 10)) {
            // The gradient arrays' own rules replace position and depth.
            const Gradient_Geometry g = type == 9 ? mData_MGA_geometry(PA, PB, PM, PN) : FRG_Geometry(PA, PB, PM, PN, &S);
            S = g.S;
            Z = g.Z;
            position = g.position;
        } else {
            const bool valid = Electrodes_Position_valid(PA) && Electrodes_Position_valid(PB) &&
                               Electrodes_Position_valid(PM) && Electrodes_Position_valid(PN);
            if (!valid) position = Missing_Position();
            // Validity is tested first, because a midpoint made from missing coordinates could
            // match by accident. For S = 10 m the depth is 1.175 m with coincident midpoints,
            // otherwise 1.43 m on a profile and 2.15 m in mapping.
            const bool coincident =
                valid && Electrodes_Same_Position(Electrodes_Midpoint(PA, PB), Electrodes_Midpoint(PM, PN));
            Z = Times(S, coincident ? 0.1175 : (mapping ? 0.215 : 0.143));
            const Electrode_Position_Type* P[4] = {&PA, &PB, &PM, &PN};
            // Each borehole electrode takes a quarter off the depth: one of four leaves 75 %, and
            // with all four in boreholes it becomes 0.
            Z = Times(Z, double(4 - Borehole_Count(P)) / 4.0);
            if (line_rules && type == 5) {
                Z = Edwards_If(2, S, Times(S, Depth_ratio_factor(Ratio_of(Electrodes_Distance(PA, PB),
                                                                            Electrodes_Distance(PM, PN)))));
            } else if (line_rules) {
                // On an equidistant line these types replace the general depth, including its
                // borehole reduction; the others keep it.
                switch (mData_configuration_type(0)) {
                    case 0: Z = Edwards_If(0, S, Times(S, 0.11)); break;
                    case 1:
                    case 7: Z = Edwards_If(1, S, Times(S, 0.195)); break;
                    case 2:
                        Z = Edwards_If(2, S, Times(S, Depth_ratio_factor(Ratio_of(Electrodes_Distance(PA, PB),
                                                                                    Electrodes_Distance(PM, PN)))));
                        break;
                    default: break;
                }
            }
        }
    } else if (rB && !rA && !rM && !rN) {
        Electrodes_Spread_and_Midpoint(3, PA, PB, PM, PN, S, position);
        if (!Electrodes_Position_valid(PA) || !Electrodes_Position_valid(PM) || !Electrodes_Position_valid(PN))
            position = Missing_Position();
        Z = Edwards_If(4, S, Times(Electrodes_Distance(PM, PN), 0.235));
    } else if (rB && rN && !rA && !rM) {
        position = Mid(PA, PM);
        S = Electrodes_Distance(PA, PM);
        Z = Edwards_If(3, S, Times(S, 0.35));
    } else if (rA && rB && rN && !rM) {
        // A single electrode is left, so there is no spread: S and Z stay 0 and the point sits on
        // the electrode itself.
        position = Electrodes_Position_valid(PM) ? PM : Missing_Position();
    } else if (rB && rM && rN && !rA) {
        position = Electrodes_Position_valid(PA) ? PA : Missing_Position();
    } else if (rA && rB && !rM && !rN) {
        position = Mid(PM, PN);
        S = Electrodes_Distance(PM, PN);
        Z = Times(S, 0.1175);
    } else {
        // Returns before anything is written, so the record keeps the values it had on entry.
        Undefined_Configuration();
        return;
    }
    d.Auslage_m = S;
    d.pZ_m = Z;
    const Electrode_Position_Type& first = Electrode_Position_Lookup(Electrode_Role::A, Electrode_num_1st);
    const float along = Electrodes_Distance(position, first);
    // A distance has no sign, so an odd profiling direction has to supply it. A point 12 m from
    // the first electrode with an offset of 100 m lies at 112 m, or at 88 m for an odd direction.
    d.p_m = Missing(along) ? kMissing
                           : float((Profiling_Direction % 2 != 0 ? -double(along) : double(along)) + Electrode_1st_m);
    d.K_m = Electrodes_K_3D(PA, PB, PM, PN);
    d.mData_Position = position;
    // The position found so far is at electrode level; the data point lies the pseudo depth below
    // it, so z = 0 and Z = 1.5 give -1.5. With either value missing, z is left as it is.
    if (!Missing(position.z_m) && !Missing(Z)) d.mData_Position.z_m = position.z_m - double(Z);
}

void mData_calc_geometry(bool valid, bool stamp) {
    mData_type& d = mData;
    const int32_t f = mParameter.f_num;
    // Only indices 1 to 10 are looked up in the device table; others, and self-potential readings,
    // get no frequency.
    d.f_Hz = (mParameter.U_SP_V || f < 1 || f > 10) ? kMissing : aDevice_f_Hz[f];
    if (Profiling_or_Mapping != 1) {
        const int32_t type = Electrode_MeasurementType;
        // The 3-D rule runs if the line is not equidistant or if the type has no fixed rule.
        if (!Electrodes_Equidistant || !Profile_Equidistant_Rule(type)) mData_calc_geometry_3D();
        // Types without a table, such as sounding, get back the size of the depth they already
        // had, so a table value set inside the 3-D rule survives this second pass.
        if (Electrode_pZ_Type == 1 && !Missing(d.Auslage_m))
            d.pZ_m = Depth_factor_Edwards(type, mData_n_factor(type, d.A, d.B, d.M, d.N), d.Auslage_m, d.pZ_m);
    } else {
        Mapping_Rule();
    }
    if (mParameter.U_SP_V) d.K_m = kMissing;  // no current, no geometric factor
    mData_calc_R_rho_phi(valid, stamp);
}

void mData_set_XYZ_from_electrodes(const Electrode_Position_Type& PA, const Electrode_Position_Type& PB,
                                   const Electrode_Position_Type& PM, const Electrode_Position_Type& PN) {
    const int32_t type = Geometry_MeasurementType();
    // These types keep the position already in mData; for type 6 in mapping that is the one from
    // the 3-D rule.
    if (type == 6 || type == 101 || type == 102) return;
    Electrode_Position_Type& pos = mData.mData_Position;
    pos.x_m = pos.y_m = pos.z_m = MissingValue;
    switch (type) {
        case 0:
        case 2:
        case 5: pos = Mid(PA, PB); break;
        case 1:
        case 3:
        case 7: pos = Mid(PA, PM); break;
        case 4:
        case 8:
        case 20: pos = Mid(PA, PN); break;
        case 9:
        case 10:
        case 30:
        case 92: pos = Mid(PM, PN); break;
        case 91:
            if (Electrodes_Position_valid(PM)) pos = PM;
            break;
        case 999: pos.z_m = 0; break;
        default: break;
    }
    // Relies on pZ_m being final. Here the depth is taken off a fresh electrode midpoint, so a
    // depth subtracted earlier by the 3-D rule is not counted twice.
    if (!Missing(pos.z_m) && !Missing(mData.pZ_m)) pos.z_m -= double(mData.pZ_m);
}

void mData_ary_set_ABMN(int32_t A, int32_t B, int32_t M, int32_t N, int32_t i) {
    // Starting from the reset record keeps readings of the previous point out of this one.
    mData = mData_reset;
    mData.A = A;
    mData.B = B;
    mData.M = M;
    mData.N = N;
    mData_calc_geometry(false, true);
    const Electrode_Position_Type& PA = Electrode_Position_Lookup(Electrode_Role::A, A);
    const Electrode_Position_Type& PB = Electrode_Position_Lookup(Electrode_Role::B, B);
    const Electrode_Position_Type& PM = Electrode_Position_Lookup(Electrode_Role::M, M);
    const Electrode_Position_Type& PN = Electrode_Position_Lookup(Electrode_Role::N, N);
    mData_set_XYZ_from_electrodes(PA, PB, PM, PN);
    // With an electrode in a borehole the depth is measured from z = 0 instead: a point at z = -12
    // gets 12. It has to follow the placement, which still uses the old pZ_m.
    if (PA.borehole != 0 || PB.borehole != 0 || PM.borehole != 0 || PN.borehole != 0)
        mData.pZ_m = float(std::fabs(mData.mData_Position.z_m));
    if (i >= 1 && i <= mData_ary_maxTotal) {
        mData_ary[i] = mData;
        // Sets the list end outright, so writing an earlier index would cut the list short;
        // mData_ary_recalculate_i therefore restores it.
        mData_ary_max = i;
    } else if (!mData_ary_TooMany_shown) {
        mData_ary_TooMany_shown = true;
        Message_Problem_EN_DE("Too many data points", "Zu viele Datenpunkte");
    }
}

void mData_ary_recalculate_i(int32_t i) {
    const int32_t saved_max = mData_ary_max;
    const int32_t num2 = mData.num2;
    const float f_Hz = mData.f_Hz, p_m = mData.p_m, pZ_m = mData.pZ_m;
    const Electrode_Position_Type pos = mData.mData_Position;
    // The numbers go in by value, so the reset of mData inside the call cannot disturb them. The
    // other fields would be lost there, hence the copies above.
    mData_ary_set_ABMN(mData.A, mData.B, mData.M, mData.N, i);
    mData_ary_max = saved_max;
    mData.num2 = num2;
    mData.f_Hz = f_Hz;
    mData.p_m = p_m;
    mData.pZ_m = pZ_m;
    mData.mData_Position = pos;
}
