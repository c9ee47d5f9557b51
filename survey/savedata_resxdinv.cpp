/*
 * Writes the survey as input text for resistivity inversion: 2-D, 3-D, sounding and time-lapse
 * files. The first three build their data lines before the header, which states their number; the
 * time-lapse writer writes straight through and so owes each point a line. The standard 2-D layout
 * computes spacing and separation from electrode numbers, while the general one lists electrode
 * coordinates, as the 3-D lines do in either mode. In the 2-D and 3-D files a point that fits no
 * layout is dropped, counted and reported after closing. Several helpers test the array type on
 * their own, so a new type concerns each.
 */
#include "survey/savedata_resxdinv.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/constvar.h"
#include "core/missing_values.h"
#include "core/tools_datetime.h"
#include "core/tools_message.h"
#include "core/tools_number.h"
#include "model/electrode_positions.h"
#include "model/mdata.h"
#include "model/mgrid.h"
#include "model/moni_timelapse.h"
#include "survey/savedata_common.h"

// Null until other code sets it. Only the time-lapse writer calls it, when a file could not be
// written, and it checks for null first.
void (*Monitoring_MemoAdd_hook)(const std::string& line) = nullptr;

namespace {

bool Is_One_Of(int32_t type, std::initializer_list<int32_t> types) {
    for (int32_t t : types)
        if (t == type) return true;
    return false;
}

// For these types the 2-D writer offers a switch to the general layout and saves nothing when the
// user declines; a file with boreholes is general already and skips the question.
bool Needs_General_Array_2D(int32_t type) { return Is_One_Of(type, {5, 6, 9, 10, 30, 100, 101, 102}); }

bool Ask_General_Array() {
    return Message_Confirm_EN_DE(
        "Not possible in this mode. You have to switch to the\r\"Generalized array\" data format. Switch now",
        "Nicht möglich in diesem Modus. Sie können zum Modus\r\"Generalzied array\" wechseln. Jetzt wechseln");
}

void Not_Saved() { Message_Problem_EN_DE("not saved", "nicht gespeichert"); }

// Rho is present, and the phase too when it is saved.
bool Data_Valid(const mData_type& d, bool savePhase) {
    // A missing phase rules out a point only when phases are saved; otherwise the point is written
    // with its resistivity alone.
    return !Export_Missing(d.rho_ohmm) && !(savePhase && Export_Missing(d.phi_mrad));
}

std::string Phase_Text(const mData_type& d, bool savePhase) {
    return savePhase && !Export_Missing(d.phi_mrad) ? Export_Real(d.phi_mrad, 9, 3) : std::string();
}

// "0.0 " and the frequency without its leading blanks: readers split the row on single blanks.
std::string Frequency_Row() { return "0.0 " + Export_Real_Trim(mData.f_Hz, 5, 2); }

int64_t Abs64(int64_t v) { return v < 0 ? -v : v; }

// The a-spacing of the standard layout: A-B for the dipole-dipole types, M-N for Schlumberger and
// pole-dipole, A-M otherwise.
double Standard_a(int32_t type, const mData_type& d) {
    // Electrode numbers are widened to 64 bits before the subtraction, so that the difference of
    // two 32-bit numbers cannot overflow. The spacing comes from numbers, not coordinates: for
    // type 1, A = 3 and B = 5 with Electrode_m = 2 give 4.
    int64_t steps = 0;
    if (type == 1 || type == 7)
        steps = Abs64(int64_t(d.A) - d.B);
    else if (type == 2 || type == 4 || type == 8)
        steps = Abs64(int64_t(d.M) - d.N);
    else
        steps = Abs64(int64_t(d.A) - d.M);
    return double(steps) * double(Electrode_m);
}

// Dipole separation n of the dipole-dipole types; false when M and N coincide.
bool DipDip_n(const mData_type& d, int64_t& n) {
    const int64_t A = d.A, B = d.B, M = d.M, N = d.N, MN = Abs64(M - N);
    if (MN == 0) return false;
    // The gap between the nearest electrodes of the two dipoles, in units of the M-N length. A =
    // 1, B = 3, M = 7, N = 9 gives (7 - 3) / 2 = 2; the first branch handles the mirrored case
    // with the current dipole on the higher numbers. The division truncates, so a gap of 3 with
    // the same dipole length counts as 1.
    n = B >= N ? (std::min(A, B) - std::max(M, N)) / MN : (std::min(M, N) - std::max(A, B)) / MN;
    return true;
}

// Appends the electrode columns of a standard data line ("x a" or "x a n"); false, with nothing
// appended, when the point cannot be written (a dipole of zero length). k counts every point from 1.
bool Standard_Columns(int32_t type, const mData_type& d, int32_t k, std::string& out) {
    const int64_t A = d.A, M = d.M, N = d.N, MN = Abs64(M - N);
    int64_t n = 0;
    bool with_n = true;
    switch (type) {
        case 1:
        case 7:
            if (!DipDip_n(d, n)) return false;
            break;
        case 2:
            // A zero M-N length must not be divided by. Here the point is kept with a number above
            // 100000 that differs from point to point, as k is the point's index; the other types
            // with an n drop such a point.
            n = MN == 0 ? 100000 + int64_t(k) : Abs64(M - A) / MN;
            break;
        case 4:
        case 8:
            if (MN == 0) return false;
            // The sign tells the side, negative when A has the higher number: A = 5, M = 2, N = 1
            // gives -3, while A = 1, M = 4, N = 5 gives 3.
            n = (A >= M ? -1 : 1) * (Abs64(M - A) / MN);
            break;
        default:
            with_n = false;  // Wenner, pole-pole: no n
    }
    // Nothing is appended before this point, which lets the refusals above leave the line
    // untouched.
    Export_Append_Real(out, d.p_m, 7, 3);
    out += ' ';
    Export_Append_Real(out, Standard_a(type, d), 7, 3);
    if (with_n) {
        out += ' ';
        Export_Append_Int(out, n, 0);
    }
    return true;
}

// "x z" of an electrode in the general array and the borehole lists: its horizontal coordinate, and z
// as its depth (without sign) in borehole mode.
void Append_GA_Electrode(std::string& out, const Electrode_Position_Type& p, bool absZ) {
    // A missing z is left out of the sign change: as +999.999 it would no longer be recognised and
    // would be printed as a depth instead of "-".
    const double z = absZ && !Export_Missing(p.z_m) ? std::abs(p.z_m) : p.z_m;
    Export_Append_Coordinate(out, Export_Horizontal(p));
    out += ' ';
    Export_Append_Coordinate(out, z);
}

// Appends the electrode part of a general-array line ("4 xA zA ..."); false, with nothing appended, when
// the electrodes present fit none of the layouts.
bool GA_Columns(int32_t type, const mData_type& d, bool saveRemote, Export_Electrode_Texts& texts, std::string& out) {
    // Takes a pole either from the stored remote electrodes or from the table by its number; a
    // number without a record yields a record of missing coordinates, which the test below then
    // reports as absent.
    auto record = [](Electrode_Role r, int32_t n, bool fromRemote) -> const Electrode_Position_Type& {
        return fromRemote ? Electrode_Remote_of(r) : Export_Electrode_or_Missing(n);
    };
    const bool pole = Is_One_Of(type, {3, 4, 8});
    // Which poles come from the remote records depends on the type: both current electrodes for
    // 30, B for 3, 4 and 8, and N as well for 3. With a known position of the remote B, a type 4
    // point becomes a line of four electrodes; when B has none, the line has three.
    const Electrode_Position_Type& A = record(Electrode_Role::A, d.A, saveRemote && type == 30);
    const Electrode_Position_Type& B = record(Electrode_Role::B, d.B, saveRemote && (pole || type == 30));
    const Electrode_Position_Type& M = record(Electrode_Role::M, d.M, false);
    const Electrode_Position_Type& N = record(Electrode_Role::N, d.N, saveRemote && type == 3);
    // Only the horizontal coordinate decides; an electrode lacking just its z stays in the line,
    // with "-" in the z column.
    auto present = [](const Electrode_Position_Type& p) { return !Export_Missing(Export_Horizontal(p)); };
    const bool a = present(A), b = present(B), m = present(M), n = present(N);
    auto put = [&](const Electrode_Position_Type& p) {
        out += ' ';
        texts.Append(out, p);
    };
    if (a && b && m && n) {
        out += '4';
        put(A), put(B), put(M), put(N);
    } else if (!b && a && m && n) {
        out += '3';
        put(A), put(M), put(N);
    } else if (!b && !n && a && m) {
        out += '2';
        put(A), put(M);
    } else {
        return false;
    }
    return true;
}

std::string XYZ_Text(const Electrode_Position_Type& p) {
    return Export_Coordinate(p.x_m) + "," + Export_Coordinate(p.y_m) + "," + Export_Coordinate(p.z_m);
}

std::string Borehole_Electrode_Line(const Electrode_Position_Type& p) {
    std::string line;
    Append_GA_Electrode(line, p, true);
    return line;
}

// Surface electrodes and up to ten boreholes, each with its electrodes in the order down the hole.
void Write_Borehole_Statistics(Export_File& f) {
    // Only numbers with a table record are collected, which is why the loops below may index
    // Electrode_Positions directly. A hole number outside 0 to 10 puts the electrode in no list.
    std::vector<int32_t> surface;
    std::vector<std::vector<int32_t>> holes(11);
    for (int32_t n = Electrode_num_1st; n <= Electrode_num_last; ++n) {
        const Electrode_Position_Type* p = Export_Electrode(n);
        if (!p) continue;
        if (p->borehole == 0)
            surface.push_back(n);
        else if (p->borehole >= 1 && p->borehole <= 10)
            holes[size_t(p->borehole)].push_back(n);
    }
    f.Line("Surface Electrodes");
    f.Line(Int_to_String(int64_t(surface.size()), 0));
    for (int32_t n : surface) f.Line(Borehole_Electrode_Line(Electrode_Positions[n]));
    int32_t count = 0;
    for (size_t b = 1; b <= 10; ++b) count += holes[b].empty() ? 0 : 1;
    f.Line("Number of boreholes");
    f.Line(Int_to_String(count, 0));
    for (size_t b = 1; b <= 10; ++b) {
        std::vector<int32_t>& e = holes[b];
        if (e.empty()) continue;
        // Upwards when the last electrode of the hole lies shallower than the one numbered before it.
        if (e.size() >= 2 && std::abs(Electrode_Positions[e.back()].z_m) < std::abs(Electrode_Positions[e[e.size() - 2]].z_m))
            std::reverse(e.begin(), e.end());
        f.Line("Borehole " + Int_to_String(int64_t(b), 0) + " Electrodes");
        f.Line(Int_to_String(int64_t(e.size()), 0));
        for (int32_t n : e) f.Line(Borehole_Electrode_Line(Electrode_Positions[n]));
    }
    f.Line("Measured Data");
}

// "2", the number of electrodes and their profile position and z, then "1".
void Write_Topography_List(Export_File& f) {
    f.Line("2");
    // The count covers the whole number range, and the loop writes a row even for a number without
    // a record, with -999.999 in both columns, so the two match.
    f.Line(Int_to_String(int64_t(Electrode_num_last) - Electrode_num_1st + 1, 0));
    std::string line;
    for (int32_t n = Electrode_num_1st; n <= Electrode_num_last; ++n) {
        const Electrode_Position_Type& p = Export_Electrode_or_Missing(n);
        line.clear();
        Export_Append_Real(line, p.p_m, 9, 3);
        line += ' ';
        Export_Append_Real(line, p.z_m, 9, 3);
        f.Line(line);
    }
    f.Line("1");
}

void Write_Zeros(Export_File& f, int count) {
    for (int i = 0; i < count; ++i) f.Line("0");
}

}  // namespace

std::string Res2DInv_Array_Code(int32_t type) {
    switch (type) {
        case 0:
            return "1";
        case 1:
        case 7:
            return "3";
        case 2:
            return "7";
        case 3:
            return "2";
        case 4:
        case 8:
            return "6";
        case 9:
            return "15";
        default:
            return "0";
    }
}

bool Save_Res2DInv(const std::string& fileName, bool savePhase, bool& generalArray, bool saveRemote,
                   bool exactGeoFactors, bool saveTopography, bool boreholesPresent) {
    const int32_t type = Electrode_MeasurementType;
    // All refusals and questions come before the file object is created and long before it is
    // closed, so declining leaves an existing file untouched.
    if (type == 91 || type == 92 || (type == 30 && !exactGeoFactors)) {
        Message_Problem_EN_DE("Not possible in this mode", "Nicht möglich in diesem Modus");
        return false;
    }
    // Boreholes always make a general-array file, so they need no question.
    if (Needs_General_Array_2D(type) && !generalArray && !boreholesPresent) {
        if (!Ask_General_Array()) {
            Not_Saved();
            return false;
        }
        generalArray = true;
    }
    if (type == 30 && !saveRemote) {
        if (!Message_Confirm_EN_DE("Not possible in this mode. You have to save the\rremote electrode positions also. Save now",
                                   "Nicht möglich in diesem Modus. Sie müssen auch die Positionen\rder entfernten "
                                   "Elektroden speichern. Jetzt speichern")) {
            Not_Saved();
            return false;
        }
        saveRemote = true;  // for this file only
    }
    const bool borehole = boreholesPresent;
    const bool general = generalArray || borehole;

    // The data lines first: the count line above them counts exactly what is written.
    Export_Lines data;
    data.Reserve(size_t(std::max<int32_t>(mData_ary_max, 0)) * (general ? 110 : 45));
    int32_t leftOut = 0;
    std::string line;
    // The texts are kept per electrode, so this callback may depend on nothing that changes from
    // point to point. The borehole flag is fixed for the whole call, and the next export starts
    // with a fresh set.
    Export_Electrode_Texts texts([borehole](std::string& out, const Electrode_Position_Type& p) {
        Append_GA_Electrode(out, p, borehole);
    });
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        const mData_type& d = mData_ary[i];
        if (!Data_Valid(d, savePhase)) continue;
        line.clear();
        if (general) {
            // leftOut counts points that had valid values but no writable electrode layout; points
            // without valid values are passed over silently above.
            if (!GA_Columns(type, d, saveRemote, texts, line)) {
                ++leftOut;
                continue;
            }
            line += ' ';
            Export_Append_Real(line, borehole ? d.R_Ohm : d.rho_ohmm, 9, 3);
            if (savePhase) {
                line += ' ';
                Export_Append_Real(line, d.phi_mrad, 9, 3);
            }
        } else {
            if (!Standard_Columns(type, d, i, line)) {
                ++leftOut;
                continue;
            }
            line += ' ';
            Export_Append_Real(line, d.rho_ohmm, 9, 3);
            line += ' ';
            line += Phase_Text(d, savePhase);
        }
        data.Line(line);
    }

    Export_File f(fileName);
    f.Line(general ? Profile_Name + " * non-conventional or general array" : Profile_Name);
    f.Line(Export_Real(Electrode_m, 7, 3));
    f.Line(general ? (borehole ? "13" : "11") : Res2DInv_Array_Code(type));
    if (general && !borehole) {
        f.Line(Res2DInv_Array_Code(type));
        f.Line("Type of measurement (0=app. resistivity,1=resistance)");
        f.Line("0");
    }
    // Remote poles of the standard pole arrays, as "x,y,z" rows; the general array carries them in its lines.
    if (!general && saveRemote && Is_One_Of(type, {3, 4, 8}) && Electrodes_Position_valid(Electrode_Remote_B)) {
        f.Line("Remote electrodes included");
        f.Line("C2 remote electrode X, Y and Z location");
        f.Line(XYZ_Text(Electrode_Remote_B));
        // Types 4 and 8 have one remote pole, type 3 has two. The line about the geometric factor
        // is written only when each remote pole of the type has a valid position above it.
        bool complete = type != 3;
        if (type == 3 && Electrodes_Position_valid(Electrode_Remote_N)) {
            f.Line("P2 remote electrode X, Y and Z location");
            f.Line(XYZ_Text(Electrode_Remote_N));
            complete = true;
        }
        if (complete) f.Line(exactGeoFactors ? "Exact Geometric factor used" : "Approximate Geometric factor used");
    }
    f.Line(Int_to_String(data.Count(), 0));
    f.Line(general ? "2" : "1");
    if (savePhase) {
        f.Line("1");
        f.Line("Phase Angle");
        f.Line("mrad");
        f.Line(Frequency_Row());
    } else {
        f.Line("0");
    }
    if (borehole && saveTopography) {
        f.Line("Topography present");
        f.Line("Topography information mode (0=wrt to surface electrodes)");
        f.Line("0");
        f.Line("Type of x-distances");
        f.Line("2");
    }
    if (borehole) Write_Borehole_Statistics(f);
    f.Lines(data);
    if (saveTopography) {
        if (!general) {
            Write_Topography_List(f);
        } else if (Electrodes_All_Z_Zero()) {
            f.Line("Topography in separate list");
            Write_Topography_List(f);
        }
    }
    Write_Zeros(f, 4);
    f.Close();
    // Said only after Close, which throws when the file cannot be written, so the message never
    // concerns a file that was not saved.
    Export_Report_Left_Out(leftOut);
    return true;
}

bool Save_Res1D(const std::string& fileName, bool savePhase) {
    if (savePhase) {
        Message_Problem_EN_DE("Saving not possible in IP (rho + phi) data mode",
                              "Im IP (rho + phi) Daten Modus kann nicht gespeichert werden");
        return false;
    }
    Export_Lines data;
    data.Reserve(size_t(std::max<int32_t>(mData_ary_max, 0)) * 28);
    std::string line;
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        const mData_type& d = mData_ary[i];
        if (Export_Missing(d.rho_ohmm)) continue;
        const double mn = double(Abs64(int64_t(d.M) - d.N)) * double(Electrode_m);
        line.clear();
        Export_Append_Real(line, double(d.Auslage_m) * 0.5, 7, 3);
        line += ' ';
        Export_Append_Real(line, mn, 7, 3);
        line += ' ';
        Export_Append_Real(line, d.rho_ohmm, 9, 3);
        data.Line(line);
    }
    Export_File f(fileName);
    f.Line(Profile_Name);
    f.Line("Array Type (Wenner or Schlumbeger)");
    f.Line("Schlumberger");
    f.Line("Number of data points");
    f.Line(Int_to_String(data.Count(), 0));
    f.Line("Data Type (Resistivity,IP,SIP)");
    f.Line("Resistivity");
    f.Line("Error in measurements included (Yes,No)");
    f.Line("No");
    f.Line("Data section");
    f.Lines(data);
    f.Line("User Starting Model Available (Yes/No)");
    f.Line("No");
    f.Line("Fix Parameters (Yes/No)");
    f.Line("No");
    f.Line("Number of model layers");
    Write_Zeros(f, 4);
    f.Close();
    return true;
}

namespace {

// "x y" of one electrode, behind a blank unless it opens the line.
void Append_XY(std::string& out, Export_Electrode_Texts& texts, const Electrode_Position_Type& p) {
    if (!out.empty()) out += ' ';
    texts.Append(out, p);
}

// Appends the electrode part of a Res3DInv line to an empty line; false, with nothing appended, when the
// type or the electrodes fit none of the layouts.
bool Res3D_Columns(int32_t type, const mData_type& d, bool general, Export_Electrode_Texts& texts, std::string& out) {
    const Electrode_Position_Type& A = Export_Electrode_or_Missing(d.A);
    const Electrode_Position_Type& B = Export_Electrode_or_Missing(d.B);
    const Electrode_Position_Type& M = Export_Electrode_or_Missing(d.M);
    const Electrode_Position_Type& N = Export_Electrode_or_Missing(d.N);
    int count = 0;
    if (Is_One_Of(type, {0, 1, 2, 5, 7, 20})) {
        count = 4;
    } else if (type == 3) {
        count = 2;
    } else if (type == 4 || type == 8) {
        count = 3;
    } else if (type == 6) {
        // Type 6 has no fixed number of electrodes: a pole counts as there when its number is
        // above 0. Combinations other than these three leave count at 0 and drop the point.
        const bool a = d.A > 0, b = d.B > 0, m = d.M > 0, n = d.N > 0;
        if (a && b && m && n)
            count = 4;
        else if (a && !b && m && n)
            count = 3;
        else if (a && !b && m && !n)
            count = 2;
    } else if (type == 30 && general) {
        // Both current electrodes come from the remote records here. d.A and d.B play no part, and
        // the layout is available in general mode only.
        out += '4';
        Append_XY(out, texts, Electrode_Remote_A);
        Append_XY(out, texts, Electrode_Remote_B);
        Append_XY(out, texts, M);
        Append_XY(out, texts, N);
        return true;
    }
    if (count == 0) return false;
    // Adding 3 to '0' gives the character '3'. In general mode this digit opens the line, and
    // since Append_XY puts a blank before whatever is not first, the same calls serve both modes:
    // "3 xA yA xM yM xN yN" or "xA yA xM yM xN yN".
    if (general) out += char('0' + count);
    Append_XY(out, texts, A);
    if (count == 4) Append_XY(out, texts, B);
    Append_XY(out, texts, M);
    if (count >= 3) Append_XY(out, texts, N);
    return true;
}

std::string Res3DInv_Code(int32_t type) {
    switch (type) {
        case 0:
            return "1";
        case 1:
        case 7:
            return "3";
        case 2:
            return "7";
        case 3:
            return "2";
        case 4:
        case 8:
            return "6";
        default:
            return std::string();
    }
}

}  // namespace

bool Save_Res3DInv(const std::string& fileName, bool savePhase, bool& generalArray, bool saveTopography) {
    // The type is taken from mGrid, not from Electrode_MeasurementType as in the 2-D writers.
    const int32_t type = mGrid.MeasurementType;
    if (Is_One_Of(type, {5, 6, 20, 30}) && !generalArray) {
        if (!Ask_General_Array()) {
            Not_Saved();
            return false;
        }
        generalArray = true;
    }
    const bool general = generalArray;
    Export_Lines data;
    data.Reserve(size_t(std::max<int32_t>(mData_ary_max, 0)) * 110);
    int32_t leftOut = 0;
    std::string line;
    Export_Electrode_Texts texts([](std::string& out, const Electrode_Position_Type& p) {
        Export_Append_Coordinate(out, p.x_m);
        out += ' ';
        Export_Append_Coordinate(out, p.y_m);
    });
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        const mData_type& d = mData_ary[i];
        if (!Data_Valid(d, savePhase)) continue;
        line.clear();
        if (!Res3D_Columns(type, d, general, texts, line)) {
            ++leftOut;
            continue;
        }
        line += ' ';
        Export_Append_Real(line, d.rho_ohmm, 9, 3);
        if (savePhase) {
            line += ' ';
            Export_Append_Real(line, d.phi_mrad, 9, 3);
        }
        data.Line(line);
    }

    Export_File f(fileName);
    f.Line(general ? Profile_Name + "  * non-conventional or general array" : Profile_Name);
    f.Line(Int_to_String(mGrid.xsize, 0));
    f.Line(Int_to_String(mGrid.ysize, 0));
    f.Line(Export_Real(std::abs(double(mGrid.xspacing_m)), 7, 3));
    f.Line(Export_Real(std::abs(double(mGrid.yspacing_m)), 7, 3));
    if (general) {
        f.Line("11");
        f.Line("0");
        f.Line("Type of data (0=apparent resistivity,1=resistance)");
        f.Line("0");
    } else {
        // Types without a code of their own get no line at all, unlike in Res2DInv_Array_Code,
        // which falls back to "0".
        const std::string code = Res3DInv_Code(type);
        if (!code.empty()) f.Line(code);
    }
    f.Line(Int_to_String(data.Count(), 0));
    if (savePhase) {
        f.Line("IP present");
        f.Line("Phase Angle");
        f.Line("mrad");
        f.Line(Frequency_Row());
    }
    f.Lines(data);
    if (!general && saveTopography) {
        f.Line("Topography");
        f.Line("2");
        // One row per x with ysize heights each; the electrode of a grid point is found through
        // mGrid_Enum, and a point without a record is written as -999.999.
        for (int32_t x = 1; x <= mGrid.xsize; ++x) {
            line.clear();
            for (int32_t y = 1; y <= mGrid.ysize; ++y) {
                line += ' ';
                Export_Append_Real(line, Export_Electrode_or_Missing(mGrid_Enum(x, y)).z_m, 7, 3);
            }
            f.Line(line);
        }
    }
    Write_Zeros(f, 4);
    f.Close();
    Export_Report_Left_Out(leftOut);
    return true;
}

void Save_Res2DInv_TimeLapse_Clear() { Moni_TimeLapse_Clear(); }

std::string Save_Res2DInv_TimeLapse_Name() {
    // The name is joined to ProgrammPfadDaten as it is, without adding a separator. Apart from
    // that folder it depends only on the first and last time, so saving the same period again
    // replaces the earlier file.
    return ProgrammPfadDaten + DateTime_to_FileName(Moni_TimeLapse.timelapse_first) + "_to_" +
           DateTime_to_FileName(Moni_TimeLapse.timelapse_last) + ".dat";
}

namespace {

// n of a time-lapse line. A point with M = N has no dipole separation: Schlumberger counts it as in the
// standard layout, the dipole types write 0.
int64_t TimeLapse_n(int32_t type, const mData_type& d, int32_t k) {
    const int64_t A = d.A, M = d.M, N = d.N, MN = Abs64(M - N);
    int64_t n = 0;
    switch (type) {
        case 1:
        case 7:
            // A line is owed for each point, so a refusal by DipDip_n turns into n = 0 instead of
            // dropping the point.
            return DipDip_n(d, n) ? n : 0;
        case 2:
            return MN == 0 ? 100000 + int64_t(k) : Abs64(M - A) / MN;
        case 4:
        case 8:
            return MN == 0 ? 0 : Abs64(M - A) / MN;
        default:
            return 1;
    }
}

}  // namespace

bool Save_Res2DInv_TimeLapse(int32_t first, int32_t last) {
    const Moni_TimeLapse_Type& t = Moni_TimeLapse;
    const int32_t type = Electrode_MeasurementType;
    first = std::max<int32_t>(first, 1);
    last = std::min({last, mData_ary_max, Moni_TimeLapse_Points_max});
    // Taken from the limited range, not from the caller's. With 100 as the smallest upper limit, a
    // call for 90 to 120 becomes 90 to 100 and gives 11 points; a range that ends before it starts
    // gives 0 and no data lines.
    const int32_t points = std::max<int32_t>(0, last - first + 1);
    // The same two limits drive the section count, the interval lines and the value columns, so
    // these agree. With sections 1 to 4 the count is 4 and three intervals follow, for sections 2
    // to 4.
    const int32_t s1 = std::max<int32_t>(t.timelapse_min, 1);
    const int32_t s2 = std::min<int32_t>(t.timelapse_count, Moni_TimeLapse_Sections_max);
    const std::string name = Save_Res2DInv_TimeLapse_Name();

    Export_File f(name);
    f.Line(name);
    f.Line(Export_Real(Electrode_m, 7, 3));
    if (type != 10) f.Line(Res2DInv_Array_Code(type));
    f.Line(Int_to_String(points, 0));
    f.Line("1");
    f.Line("0");
    f.Line("Time sequence data");
    f.Line("Number of time sections");
    f.Line(Int_to_String(std::max<int32_t>(0, s2 - s1 + 1), 0));
    f.Line("Time unit");
    f.Line("Hours");
    // Section k lies k - 1 intervals after the first; interval k - 1 leads up to it.
    for (int32_t k = s1 + 1; k <= s2; ++k) {
        f.Line(Int_to_String(k, 0) + ". time section interval");
        f.Line(Export_Real(double(k - 1) * double(t.timelapse_hours[k - 1]), 9, 6));
    }
    std::string line;
    for (int32_t i = first; i <= last; ++i) {
        // No point is skipped for a missing value, as the count is already in the header; a
        // missing value is written as -999.999.
        const mData_type& d = mData_ary[i];
        line.clear();
        Export_Append_Real(line, d.p_m, 7, 3);
        line += ' ';
        Export_Append_Real(line, Standard_a(type, d), 7, 3);
        line += ' ';
        Export_Append_Int(line, TimeLapse_n(type, d, i), 0);
        for (int32_t s = s1; s <= s2; ++s) {
            line += ' ';
            Export_Append_Real(line, t.timelapse_values[i][s], 9, 3);
        }
        f.Line(line);
    }
    Write_Zeros(f, 5);
    // Try_Close rather than Close, so a failed write reaches the caller as false and no
    // FileIO_Error is raised for it here.
    if (!f.Try_Close()) {
        if (Monitoring_MemoAdd_hook) Monitoring_MemoAdd_hook("File not written >" + name + "<");
        return false;
    }
    return true;
}
