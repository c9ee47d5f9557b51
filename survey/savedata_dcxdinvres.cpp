#include "survey/savedata_dcxdinvres.h"

#include <vector>

#include "core/constvar.h"
#include "core/missing_values.h"
#include "core/tools_message.h"
#include "core/tools_number.h"
#include "core/tools_text.h"
#include "model/electrode_positions.h"
#include "model/mdata.h"
#include "survey/savedata_common.h"

namespace {

enum class DC_Kind { InvRes2D, Tree2D, InvRes3D };

std::string Index_Text(int64_t n) { return Int_to_String(DCxDInvRes_Electrode_Index(n), 3); }

std::string Electrodes_Text(const mData_type& d) {
    return Index_Text(d.A) + " " + Index_Text(d.B) + " " + Index_Text(d.M) + " " + Index_Text(d.N);
}

// The error of the phase as the sum of both errors; missing when one of them is.
double Phase_Error(const mData_type& d) {
    if (Export_Missing(d.dU_proz) || Export_Missing(d.dU90_proz)) return MissingValue;
    return double(d.dU_proz) + double(d.dU90_proz);
}

}  // namespace

int32_t DCxDInvRes_Electrode_Index(int64_t n) {
    if (n == MissingValue_int || n < Electrode_num_1st || n > Electrode_num_last) return 0;
    return int32_t(n - Electrode_num_1st + 1);
}

bool Save_DCxDInvRes(const std::string& fileName, const std::string& kindText) {
    DC_Kind kind;
    if (kindText == "DC2dInvRes") {
        kind = DC_Kind::InvRes2D;
    } else if (kindText == "DC2dTree") {
        kind = DC_Kind::Tree2D;
    } else if (kindText == "DC3dInvRes") {
        kind = DC_Kind::InvRes3D;
    } else {
        Message_Problem("Error in procedure \"Save_DCxDInvRes\"");
        return false;
    }

    // DC2dTree lists the points with a voltage, the others those with a resistivity; the count line
    // counts what is listed.
    std::vector<std::string> data;
    data.reserve(size_t(mData_ary_max));
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        const mData_type& d = mData_ary[i];
        if (kind == DC_Kind::Tree2D) {
            if (Export_Missing(d.U_mV)) continue;
            data.push_back(Electrodes_Text(d) + " " + Export_Real(d.I_mA, 8, 4) + " " + Export_Real(d.U_mV, 9, 5));
        } else {
            if (Export_Missing(d.rho_ohmm)) continue;
            data.push_back(Electrodes_Text(d) + " " + Export_Real(d.rho_ohmm, 9, 3) + " " + Export_Real(d.dU_proz, 7, 2) +
                           " " + Export_Real(d.phi_mrad, 9, 3) + " " + Export_Real(Phase_Error(d), 7, 2));
        }
    }

    Export_File f(fileName);
    f.Line("# " + kindText + " data file >" + Path_FileName(fileName) + "< saved on " + Export_Today_Text() +
           " by Velmora");
    f.Line(Int_to_String(int64_t(Electrode_num_last) - Electrode_num_1st + 1, 0) + " # number of electrodes");
    f.Line(kind == DC_Kind::InvRes2D ? "# x/m z/m" : kind == DC_Kind::Tree2D ? "# x/m y/m" : "# x/m y/m z/m");
    for (int32_t n = Electrode_num_1st; n <= Electrode_num_last; ++n) {
        const Electrode_Position_Type& p = Export_Electrode_or_Missing(n);
        switch (kind) {
            case DC_Kind::InvRes2D:
                f.Line(Export_Coordinate_0(p.p_m) + " " + Export_Coordinate_0(p.z_m));
                break;
            case DC_Kind::Tree2D:
                f.Line(Export_Coordinate_0(p.x_m) + " " + Export_Coordinate_0(p.y_m));
                break;
            case DC_Kind::InvRes3D:
                f.Line(Export_Coordinate_0(p.x_m) + " " + Export_Coordinate_0(p.y_m) + " " + Export_Coordinate_0(p.z_m));
                break;
        }
    }
    f.Line(Int_to_String(int64_t(data.size()), 0) + " # number of measurements");
    f.Line(kind == DC_Kind::Tree2D ? "# A B M N I/mA U/mV" : "# A B M N rhoa/Ohmm err/% ip/mrad dPhi/%");
    for (const std::string& line : data) f.Line(line);
    f.Close();
    return true;
}
