/*
 * Writes an electrode list and, below it, the measured points that refer to it by position. One
 * pass over the points builds the data lines in memory, so that the count line above them can give
 * their exact number; a second pass over the electrode numbers writes the list. The kind text,
 * checked before anything else, chooses the coordinates of the list, the filter for the points and
 * their value columns, and these choices must agree with the heading lines.
 */
#include "survey/savedata_dcxdinvres.h"

#include <algorithm>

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

void Append_Electrodes(std::string& line, const mData_type& d) {
    for (int32_t n : {d.A, d.B, d.M, d.N}) {
        // The blank is left out only on an empty line, so the caller has to clear the line before
        // the electrodes are appended.
        if (!line.empty()) line += ' ';
        Export_Append_Int(line, DCxDInvRes_Electrode_Index(n), 3);
    }
}

void Append_Value(std::string& line, double x, int width, int decimals) {
    line += ' ';
    Export_Append_Real(line, x, width, decimals);
}

// The error of the phase as the sum of both errors; missing when one of them is.
double Phase_Error(const mData_type& d) {
    // Added up, a missing -999.999 and an error of 2 would give -997.999, which no longer counts
    // as missing.
    if (Export_Missing(d.dU_proz) || Export_Missing(d.dU90_proz)) return MissingValue;
    return double(d.dU_proz) + double(d.dU90_proz);
}

}  // namespace

int32_t DCxDInvRes_Electrode_Index(int64_t n) {
    // With a list running from 5 to 20, electrode 5 becomes 1, electrode 7 becomes 3 and electrode
    // 21 becomes 0.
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
    Export_Lines data;
    // A negative count would turn into a huge size_t, hence the lower limit of 0.
    data.Reserve(size_t(std::max<int32_t>(mData_ary_max, 0)) * 52);
    std::string line;
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        const mData_type& d = mData_ary[i];
        if (Export_Missing(kind == DC_Kind::Tree2D ? d.U_mV : d.rho_ohmm)) continue;
        line.clear();
        Append_Electrodes(line, d);
        if (kind == DC_Kind::Tree2D) {
            Append_Value(line, d.I_mA, 8, 4);
            Append_Value(line, d.U_mV, 9, 5);
        } else {
            Append_Value(line, d.rho_ohmm, 9, 3);
            Append_Value(line, d.dU_proz, 7, 2);
            Append_Value(line, d.phi_mrad, 9, 3);
            Append_Value(line, Phase_Error(d), 7, 2);
        }
        data.Line(line);
    }

    Export_File f(fileName);
    f.Line("# " + kindText + " data file >" + Path_FileName(fileName) + "< saved on " + Export_Today_Text() +
           " by Velmora");
    f.Line(Int_to_String(int64_t(Electrode_num_last) - Electrode_num_1st + 1, 0) + " # number of electrodes");
    f.Line(kind == DC_Kind::InvRes2D ? "# x/m z/m" : kind == DC_Kind::Tree2D ? "# x/m y/m" : "# x/m y/m z/m");
    // Every number of the range gets a row, with zeros where the table has no record: skipping one
    // would shift the indices of the electrodes after it.
    for (int32_t n = Electrode_num_1st; n <= Electrode_num_last; ++n) {
        const Electrode_Position_Type& p = Export_Electrode_or_Missing(n);
        line.clear();
        Export_Append_Coordinate_0(line, kind == DC_Kind::InvRes2D ? p.p_m : p.x_m);
        line += ' ';
        Export_Append_Coordinate_0(line, kind == DC_Kind::InvRes2D ? p.z_m : p.y_m);
        if (kind == DC_Kind::InvRes3D) {
            line += ' ';
            Export_Append_Coordinate_0(line, p.z_m);
        }
        f.Line(line);
    }
    f.Line(Int_to_String(data.Count(), 0) + " # number of measurements");
    f.Line(kind == DC_Kind::Tree2D ? "# A B M N I/mA U/mV" : "# A B M N rhoa/Ohmm err/% ip/mrad dPhi/%");
    f.Lines(data);
    f.Close();
    return true;
}
