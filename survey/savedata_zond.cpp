#include "survey/savedata_zond.h"

#include <algorithm>
#include <vector>

#include "core/constvar.h"
#include "core/missing_values.h"
#include "core/tools_number.h"
#include "model/electrode_positions.h"
#include "model/mdata.h"
#include "model/mgrid.h"
#include "survey/savedata_common.h"

namespace {

// The electrodes a line carries, in column order, with their column prefixes.
struct ZOND_Row {
    std::vector<Electrode_Role> roles;
    const char* short_header;  // the header with y and z off (profiles)
};

const ZOND_Row kABMN{{Electrode_Role::A, Electrode_Role::B, Electrode_Role::M, Electrode_Role::N}, "C1  C2  P1  P2 "};
const ZOND_Row kAM{{Electrode_Role::A, Electrode_Role::M}, "C1 P1 "};
const ZOND_Row kAMN{{Electrode_Role::A, Electrode_Role::M, Electrode_Role::N}, "C1  P1  P2 "};
const ZOND_Row kMN{{Electrode_Role::M, Electrode_Role::N}, "P1  P2 "};
const ZOND_Row kM{{Electrode_Role::M}, "P1 "};
const ZOND_Row kNone{{}, ""};

const ZOND_Row& Profile_Row(int32_t type) {
    switch (type) {
        case 0: case 1: case 2: case 5: case 6: case 7: case 9: case 20: case 100: case 101: case 102:
            return kABMN;
        case 3:
            return kAM;
        case 4: case 8:
            return kAMN;
        case 30: case 92:
            return kMN;
        case 91:
            return kM;
        default:
            return kNone;
    }
}

// The grid's own row, or nullptr when the grid type keeps the row of the profile type.
const ZOND_Row* Grid_Row(int32_t type) {
    switch (type) {
        case 0: case 6: case 7: case 20:
            return &kABMN;
        case 3:
            return &kAM;
        case 30:
            return &kMN;
        case 91:
            return &kM;
        default:
            return nullptr;
    }
}

// The row of the survey in memory and whether its header takes the long form whatever the switches.
const ZOND_Row& Row(bool& longForm) {
    longForm = false;
    if (Profiling_or_Mapping == 1) {
        if (const ZOND_Row* r = Grid_Row(mGrid.MeasurementType)) {
            longForm = true;
            return *r;
        }
    }
    return Profile_Row(Electrode_MeasurementType);
}

const char* Prefix(Electrode_Role r) {
    switch (r) {
        case Electrode_Role::A:
            return "C1";
        case Electrode_Role::B:
            return "C2";
        case Electrode_Role::M:
            return "P1";
        default:
            return "P2";
    }
}

int32_t Number_Of(const mData_type& d, Electrode_Role r) {
    switch (r) {
        case Electrode_Role::A:
            return d.A;
        case Electrode_Role::B:
            return d.B;
        case Electrode_Role::M:
            return d.M;
        default:
            return d.N;
    }
}

}  // namespace

std::string ZOND_Extension() { return Profiling_or_Mapping == 1 ? ".z3d" : ".z2d"; }

std::string ZOND_Header_Line(bool y, bool z, bool phase) {
    bool longForm = false;
    const ZOND_Row& row = Row(longForm);
    std::string s;
    if (y || z || longForm) {
        for (Electrode_Role r : row.roles) {
            s += std::string(Prefix(r)) + "x ";
            if (y) s += std::string(Prefix(r)) + "y ";
            if (z) s += std::string(Prefix(r)) + "z ";
        }
    } else {
        s = row.short_header;
    }
    return s + (phase ? "ro_a res eta_a weight" : "ro_a res weight");
}

namespace {

// The columns of one electrode: x, y and z each followed by a blank, y and z left empty when off.
Export_Electrode_Texts::Make Electrode_Columns(bool y, bool z) {
    return [y, z](std::string& line, const Electrode_Position_Type& p) {
        Export_Append_Coordinate_0(line, p.x_m);
        line += ' ';
        if (y) Export_Append_Coordinate_0(line, p.y_m);
        line += ' ';
        if (z) Export_Append_Coordinate_0(line, p.z_m);
        line += ' ';
    };
}

const Electrode_Position_Type& Electrode_Of(const mData_type& d, Electrode_Role r) {
    return Electrode_Position_Lookup(r, Number_Of(d, r));
}

void Append_Electrodes(std::string& line, Export_Electrode_Texts& columns, const ZOND_Row& row, const mData_type& d) {
    for (Electrode_Role r : row.roles) columns.Append(line, Electrode_Of(d, r));
}

void Append_Values(std::string& line, const mData_type& d, bool phase) {
    Export_Append_Real(line, d.rho_ohmm, 9, 6);
    line += ' ';
    Export_Append_Real(line, d.R_Ohm, 9, 6);
    line += ' ';
    if (phase) {
        // Apparent chargeability from the phase; a missing phase stays missing.
        const double eta = Export_Missing(d.phi_mrad) ? MissingValue : double(d.phi_mrad) * 0.0572958 * -2.5;
        Export_Append_Real(line, eta, 6, 3);
        line += ' ';
    }
    double weight = (100.0 - double(d.dU_proz)) * 0.01;
    if (weight < 0) weight = 0;
    Export_Append_Real(line, weight, 6, 3);
}

}  // namespace

std::string ZOND_Electrodes_Text(const mData_type& d, bool y, bool z) {
    bool longForm = false;
    std::string s;
    const Export_Electrode_Texts::Make columns = Electrode_Columns(y, z);
    for (Electrode_Role r : Row(longForm).roles) columns(s, Electrode_Of(d, r));
    return s;
}

std::string ZOND_Values_Text(const mData_type& d, bool phase) {
    std::string s;
    Append_Values(s, d, phase);
    return s;
}

bool Save_ZOND(const std::string& fileName, bool y, bool z, bool phase, bool topography) {
    bool longForm = false;
    const ZOND_Row& row = Row(longForm);
    Export_File f(fileName);
    f.Reserve(size_t(std::max<int32_t>(mData_ary_max, 0)) * (row.roles.size() * 36 + 36));
    f.Line(ZOND_Header_Line(y, z, phase));
    std::string line;
    Export_Electrode_Texts columns(Electrode_Columns(y, z));
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        const mData_type& d = mData_ary[i];
        if (Export_Missing(d.U_mV) || !(d.I_mA > 0)) continue;
        line.clear();
        Append_Electrodes(line, columns, row, d);
        Append_Values(line, d, phase);
        f.Line(line);
    }
    if (topography) {
        f.Line("topo");
        const bool mapping = Profiling_or_Mapping == 1;
        for (int32_t n = Electrode_num_1st; n <= Electrode_num_last; ++n) {
            const Electrode_Position_Type& p = Export_Electrode_or_Missing(n);
            line.clear();
            if (mapping) {
                Export_Append_Real(line, p.x_m, 9, 3);
                line += ' ';
                Export_Append_Real(line, p.y_m, 9, 3);
            } else {
                Export_Append_Real(line, Electrodes_Profile_Position(Electrode_num_start, Profiling_Direction,
                                                                     Electrode_start_m, Electrode_m, float(n)),
                                   9, 3);
            }
            line += ' ';
            Export_Append_Real(line, p.z_m, 9, 3);
            f.Line(line);
        }
    }
    f.Close();
    return true;
}
