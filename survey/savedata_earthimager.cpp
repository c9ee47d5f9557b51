/*
 * Writes a survey as comma-separated text, once as electrode geometry with measurements and once
 * as topography. The geometry file needs two steps in this order: the measurement rows are built
 * in memory and note which of the four poles lie outside the electrode list, then the geometry
 * block is written with a row for each pole noted, and the stored rows follow. The IDs tie the two
 * blocks together, so a negative ID must mean the same pole in both. A missing coordinate appears
 * as 0 in either file.
 */
#include "survey/savedata_earthimager.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/constvar.h"
#include "core/missing_values.h"
#include "core/tools_number.h"
#include "model/electrode_positions.h"
#include "model/mdata.h"
#include "survey/savedata_common.h"

namespace {

constexpr double kPhase_per_Chargeability = 1.36;

const char* Dimension() { return Profiling_or_Mapping == 1 ? "3D" : "2D"; }

}  // namespace

namespace {

// Values joined by ",".
void Append_Joined(std::string& line, std::initializer_list<double> coordinates) {
    bool first = true;
    for (double c : coordinates) {
        if (!first) line += ',';
        first = false;
        Export_Append_Coordinate_0(line, c);
    }
}

void Append_Position(std::string& line, const Electrode_Position_Type& p, bool flatten) {
    // Only heights above 0 are changed: with flatten, 2.5 becomes 0 and -3 stays -3. A missing z
    // is passed on and then printed as 0 by Append_Joined.
    const double z = flatten && !Export_Missing(p.z_m) && p.z_m > 0 ? 0.0 : p.z_m;
    Append_Joined(line, {p.x_m, p.y_m, z});
}

}  // namespace

std::string EarthImager_Position_Text(const Electrode_Position_Type& p, bool flatten) {
    std::string s;
    Append_Position(s, p, flatten);
    return s;
}

Electrode_Position_Type EarthImager_Remote_Position(int32_t k, const Electrode_Position_Type& remote) {
    if (Options_GeoFactor_save_exact && Electrodes_Position_valid(remote)) return remote;
    Electrode_Position_Type far = remote;
    // The factor k gives each pole a place of its own, for example (-200000, -200000, 0) for ID
    // -2, so that no two of these substitutes coincide.
    far.x_m = far.y_m = double(k) * 100000.0;
    far.z_m = 0;
    return far;
}

int32_t EarthImager_Electrode_ID(int32_t k, int64_t n) {
    // Negative numbers are turned away even if the list should begin below 0, because the caller
    // takes a negative result as the mark of a remote pole.
    if (n == MissingValue_int || n < 0 || n < Electrode_num_1st || n > Electrode_num_last) return k;
    return int32_t(n);
}

float EarthImager_Chargeability(float phi_mrad) {
    // Divided like a phase, -999.999 would come out as about -735.3 and pass for a measured value.
    // A phase of 13.6 mrad gives 10.
    if (Export_Missing(phi_mrad)) return MissingValue_single;
    return float(double(phi_mrad) * (1.0 / kPhase_per_Chargeability));
}

bool Save_AgiEarthImager_URF(const std::string& fileName) {
    // The measurement rows first: they say which remote electrodes the geometry block must hold.
    std::array<bool, 4> named{};  // A, B, M, N
    Export_Lines rows;
    rows.Reserve(size_t(std::max<int32_t>(mData_ary_max, 0)) * 64);
    std::string row;
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        const mData_type& d = mData_ary[i];
        // The negated comparison also drops a current that is missing or not a number.
        if (Export_Missing(d.U_mV) || !(d.I_mA > 0)) continue;
        const int32_t ids[4] = {EarthImager_Electrode_ID(-1, d.A), EarthImager_Electrode_ID(-2, d.B),
                                EarthImager_Electrode_ID(-3, d.M), EarthImager_Electrode_ID(-4, d.N)};
        row.clear();
        for (size_t r = 0; r < 4; ++r) {
            if (ids[r] < 0) named[r] = true;
            Export_Append_Int(row, ids[r], 4);
            row += ',';
        }
        Export_Append_Real(row, d.R_Ohm, 12, 9);
        row += ',';
        Export_Append_Real(row, d.I_mA, 8, 4);
        row += ',';
        Export_Append_Real(row, d.dU_proz, 10, 5);
        row += ',';
        Export_Append_Real(row, EarthImager_Chargeability(d.phi_mrad), 10, 5);
        rows.Line(row);
    }

    Export_File f(fileName);
    f.Line(std::string(Dimension()) + " AGI Advanced Geosciences Inc. EarthImager Universal Resistivity data File (*.URF)");
    f.Line("Top 2 lines are comments and the 3rd line defines the length unit");
    f.Line("Unit: meters");
    f.Line("");
    f.Line(";  URF data file >" + fileName + "< created by Velmora on " + Export_Today_Text());
    f.Line(";  Profile name = >" + Profile_Name + "<");
    f.Line("");
    f.Line(":Geometry");
    f.Line(";  Electrode geometry");
    f.Line(";  ID,X,Y,Z");
    f.Line(";  negative ID = remote electrode");
    if (Electrodes_Any_Z_Positive()) f.Line(";  All original electrode Z coordinates > 0 are set to 0");
    for (int32_t n = Electrode_num_1st; n <= Electrode_num_last; ++n) {
        row.clear();
        Export_Append_Int(row, n, 4);
        row += ',';
        Append_Position(row, Export_Electrode_or_Missing(n), true);
        f.Line(row);
    }
    const Electrode_Role roles[4] = {Electrode_Role::A, Electrode_Role::B, Electrode_Role::M, Electrode_Role::N};
    for (size_t r = 0; r < 4; ++r) {
        const Electrode_Position_Type& remote = Electrode_Remote_of(roles[r]);
        // A remote electrode marked as used gets its row even when no measurement names it.
        if (!remote.used && !named[r]) continue;
        // The index gives the ID: 0 for A becomes -1, 3 for N becomes -4, which has to match the
        // IDs handed out for the measurement rows.
        const int32_t k = -int32_t(r) - 1;
        f.Line(Int_to_String(k, 4) + "," + EarthImager_Position_Text(EarthImager_Remote_Position(k, remote), true));
    }
    f.Line("");
    f.Line(":Measurements");
    f.Line(";  Measurement data");
    f.Line(";  A,B,M,N,R=U/I(Ohm),I(mA),dU(%),chargeability(mV/V)");
    f.Line(";  negative A,B,M,N = remote electrode");
    f.Line(";  chargeability(mV/V) = phase(mrad)/" + Export_Real(kPhase_per_Chargeability, 4, 2));
    f.Lines(rows);
    f.Close();
    return true;
}

bool Save_AgiEarthImager_TRN(const std::string& fileName) {
    const bool mapping = Profiling_or_Mapping == 1;
    Export_File f(fileName);
    f.Line("; TRN File");
    f.Line(std::string("; ") + Dimension() + " AGI Advanced Geosciences Inc. EarthImager topography data file (*.TRN)");
    f.Line("; TRN topography data file = >" + fileName + "< created by Velmora on " + Export_Today_Text() +
           " Profile name = >" + Profile_Name + "<");
    f.Line("unit=meters");
    f.Line("1");
    f.Line(mapping ? "; x(m),y(m),elevation z(m)" : "; profile(m),elevation z(m)");
    std::string line;
    for (int32_t n = Electrode_num_1st; n <= Electrode_num_last; ++n) {
        // Unlike in the geometry block, heights above 0 are kept here, and a profile is described
        // by p_m instead of x and y.
        const Electrode_Position_Type& p = Export_Electrode_or_Missing(n);
        line.clear();
        if (mapping)
            Append_Joined(line, {p.x_m, p.y_m, p.z_m});
        else
            Append_Joined(line, {p.p_m, p.z_m});
        f.Line(line);
    }
    f.Close();
    return true;
}
