#include "survey/savedata_sensinv2d.h"

#include <limits>
#include <vector>

#include "core/constvar.h"
#include "core/missing_values.h"
#include "core/tools_fileio.h"
#include "core/tools_number.h"
#include "model/electrode_positions.h"
#include "model/mdata.h"
#include "survey/savedata_common.h"

std::string (*Program_Version_Text_hook)() = nullptr;

namespace {

// Opens the file through the data-file I/O (which shows its message when that fails), writes the lines
// that `body` gives and closes it.
template <typename Body>
bool Write_Lines(const std::string& fileName, Body body) {
    bool ok = false;
    FileIO_open(0, true, fileName, ok);
    if (!ok) return false;
    body();
    FileIO_close();
    return true;
}

// Over every point 1..mData_ary_max, measured or not; `append` builds a point's line into one buffer.
template <typename Append>
bool Write_Points(const std::string& fileName, Append append) {
    return Write_Lines(fileName, [&] {
        std::string line;
        for (int32_t i = 1; i <= mData_ary_max; ++i) {
            line.clear();
            append(line, mData_ary[i]);
            FileIO_writeln(line);
        }
    });
}

// SensInv2D_Electrode_Text appended.
void Append_Electrode(std::string& line, int64_t n) {
    if (n == MissingValue_int || n == std::numeric_limits<int32_t>::max())
        line += "   0";
    else
        Export_Append_Int(line, n, 4);
}

// Electrodes in a configuration of the array type: two for pole-pole, three for the pole-dipole types,
// four for the others; a type beyond the standard ones counts the electrodes on the line.
int32_t SensInv2D_Electrode_Count(const mData_type& d) {
    switch (Electrode_MeasurementType) {
        case 3:
            return 2;
        case 4:
        case 8:
            return 3;
        case 0:
        case 1:
        case 2:
        case 5:
        case 6:
        case 7:
            return 4;
        default:
            return (d.A != MissingValue_int) + (d.B != MissingValue_int) + (d.M != MissingValue_int) +
                   (d.N != MissingValue_int);
    }
}

bool Rho_Valid(const mData_type& d) { return !Export_Missing(d.rho_ohmm); }

}  // namespace

std::string SensInv2D_Electrode_Text(int64_t n) {
    std::string s;
    Append_Electrode(s, n);
    return s;
}

int32_t ResistivityImager2D_Electrode_Index(int64_t n) {
    if (n == MissingValue_int || n < Electrode_num_1st || n > Electrode_num_last) return 0;
    return int32_t(n - Electrode_num_1st + 1);
}

bool Save_SensInv2D_Geometry(const std::string& fileName) {
    return Write_Lines(fileName, [] {
        std::string line;
        for (int32_t n = Electrode_num_start; n <= Electrode_num_last; ++n) {
            const double x = double(n - Electrode_num_start) * double(Electrode_m) + double(Electrode_start_m);
            line.clear();
            Export_Append_Int(line, n, 4);
            line += ' ';
            Export_Append_Real(line, x, 7, 2);
            line += ' ';
            Export_Append_Real(line, 0.0, 7, 2);
            FileIO_writeln(line);
        }
    });
}

bool Save_SensInv2D_Config(const std::string& fileName) {
    return Write_Points(fileName, [](std::string& line, const mData_type& d) {
        Export_Append_Int(line, SensInv2D_Electrode_Count(d), 4);
        for (int64_t n : {int64_t(d.A), -int64_t(d.B), int64_t(d.M), int64_t(d.N)}) {
            line += ' ';
            Append_Electrode(line, n);
        }
    });
}

bool Save_SensInv2D_UI(const std::string& fileName) {
    return Write_Points(fileName, [](std::string& line, const mData_type& d) {
        Export_Append_Real(line, d.U_mV, 9, 5);
        line += ' ';
        Export_Append_Real(line, d.I_mA, 7, 4);
    });
}

bool Save_SensInv2D_Rho(const std::string& fileName) {
    return Write_Points(fileName,
                        [](std::string& line, const mData_type& d) { Export_Append_Real(line, d.rho_ohmm, 8, 3); });
}

bool Save_SensInv2D_R(const std::string& fileName) {
    return Write_Points(fileName, [](std::string& line, const mData_type& d) {
        const bool missing = Export_Missing(d.U_mV) || Export_Missing(d.I_mA) || d.I_mA == 0.0f;
        Export_Append_Real(line, missing ? MissingValue : double(d.U_mV) / double(d.I_mA), 8, 3);
    });
}

bool Save_ResistivityImager2D(const std::string& fileName) {
    if (Profiling_or_Mapping == 1) return false;
    return Write_Lines(fileName, [&] {
        int32_t count = 0;
        for (int32_t i = 1; i <= mData_ary_max; ++i) count += Rho_Valid(mData_ary[i]);
        FileIO_writeln("Filename >" + fileName + "<");
        FileIO_writeln("ResistivityImager2D data file saved on " + Export_Today_Text() + " with Velmora version " +
                       (Program_Version_Text_hook ? Program_Version_Text_hook() : std::string()));
        FileIO_writeln("Profile >" + Profile_Name + "<");
        FileIO_writeln(Int_to_String(int64_t(Electrode_num_last) - Electrode_num_1st + 1, 0) + " " +
                       Int_to_String(count, 0) + " 1");
        FileIO_writeln("0");
        std::string line;
        for (int32_t n = Electrode_num_1st; n <= Electrode_num_last; ++n) {
            const Electrode_Position_Type& p = Export_Electrode_or_Missing(n);
            line.clear();
            Export_Append_Coordinate(line, p.x_m);
            line += ' ';
            Export_Append_Coordinate(line, p.y_m);
            line += ' ';
            Export_Append_Coordinate(line, p.z_m);
            FileIO_writeln(line);
        }
        for (int32_t i = 1; i <= mData_ary_max; ++i) {
            const mData_type& d = mData_ary[i];
            if (!Rho_Valid(d)) continue;
            line.clear();
            for (int32_t n : {d.A, d.B, d.M, d.N}) {
                Export_Append_Int(line, ResistivityImager2D_Electrode_Index(n), 3);
                line += ' ';
            }
            Export_Append_Real(line, d.R_Ohm, 8, 6);
            line += ' ';
            Export_Append_Real(line, d.phi_mrad, 6, 3);
            line += ' ';
            Export_Append_Real(line, d.dU_proz, 6, 3);
            line += ' ';
            Export_Append_Real(line, d.dU90_proz, 6, 3);
            line += " 1";
            FileIO_writeln(line);
        }
    });
}

bool Save_ResistivityImager2D_Topo(const std::string& fileName) {
    if (Profiling_or_Mapping == 1) return false;
    return Write_Lines(fileName, [] {
        std::string line;
        for (int32_t n = Electrode_num_1st; n <= Electrode_num_last; ++n) {
            const Electrode_Position_Type& p = Export_Electrode_or_Missing(n);
            line.clear();
            Export_Append_Coordinate(line, p.x_m);
            line += ' ';
            Export_Append_Coordinate(line, p.z_m);
            FileIO_writeln(line);
        }
    });
}
