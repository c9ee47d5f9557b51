// Surveys measured on the instrument emulator and exported in every format, each file read back by a
// small reader of its format as an inversion program reads it: the count lines, the electrodes' places
// and the values give the measured points, and a point the instrument could not measure is left out
// (or, where a format keeps every point in its place, written as missing).
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>

#include "core/tools_number.h"
#include "model/mgrid.h"
#include "model/mgrid_generators.h"
#include "survey/savedata_dcxdinvres.h"
#include "survey/savedata_earthimager.h"
#include "survey/savedata_resxdinv.h"
#include "survey/savedata_sensinv2d.h"
#include "survey/savedata_zond.h"
#include "tests/measure/measure_fixture.h"
#include "tests/support/scripted_boxes.h"
#include "tests/survey/export_fixture.h"

namespace {

// ---- What a reader gives ------------------------------------------------------------------------------

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

struct Read_Point {
    std::vector<double> geometry;  // the electrode columns, as numbers (positions, spacings)
    double rho = kNone;            // apparent resistivity
    double R = kNone;              // the point's resistance
    double U_I = kNone;            // voltage over current, from the two
};

struct Read_File {
    int32_t count = -1;                            // the count line, where the format has one
    std::vector<std::vector<double>> electrodes;   // the electrode list, where it has one
    std::vector<Read_Point> points;
};

std::vector<std::string> File_Lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Split(const std::string& line, char sep = ' ') {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    if (sep == ' ') {
        while (in >> field) fields.push_back(field);
    } else {
        while (std::getline(in, field, sep)) fields.push_back(field);
    }
    return fields;
}

// A number as a reader takes it: a point as separator whatever the locale, nothing else in the field
// but blanks around it.
double Num(const std::string& field) {
    const char* p = field.data();
    const char* end = p + field.size();
    while (p < end && *p == ' ') ++p;
    double v = 0;
    const auto [rest, ec] = std::from_chars(p, end, v);
    const char* q = rest;
    while (q < end && *q == ' ') ++q;
    if (ec != std::errc() || q != end) throw std::runtime_error("not a number: >" + field + "<");
    return v;
}

std::vector<double> Nums(const std::vector<std::string>& fields, size_t from = 0, size_t count = SIZE_MAX) {
    std::vector<double> v;
    for (size_t i = from; i < fields.size() && v.size() < count; ++i) v.push_back(Num(fields[i]));
    return v;
}

// -999.999 is the formats' missing value.
double Value(const std::string& field) {
    const double v = Num(field);
    return std::fabs(v + 999.999) < 0.0005 ? kNone : v;
}

// The lines of a file, read from the top.
class Cursor {
public:
    explicit Cursor(const std::string& path) : lines_(File_Lines(path)) {}
    const std::string& Next() {
        if (at_ >= lines_.size()) throw std::runtime_error("file ends early");
        return lines_[at_++];
    }
    void Expect(const std::string& text) {
        const std::string& line = Next();
        if (line != text) throw std::runtime_error("expected >" + text + "<, found >" + line + "<");
    }
    int32_t Int() { return int32_t(Num(Next())); }
    bool Done() const { return at_ >= lines_.size(); }

private:
    std::vector<std::string> lines_;
    size_t at_ = 0;
};

// ---- The readers --------------------------------------------------------------------------------------

// Res2DInv, standard (x a [n] rho) or general array ("k x z ..." rho).
Read_File Read_Res2DInv(const std::string& path) {
    Cursor c(path);
    Read_File f;
    c.Next();  // title
    c.Next();  // unit spacing
    const std::string code = c.Next();
    const bool general = code == "11";
    if (general) {
        c.Next();  // sub-array
        c.Expect("Type of measurement (0=app. resistivity,1=resistance)");
        c.Expect("0");
    }
    f.count = c.Int();
    c.Expect(general ? "2" : "1");
    const bool ip = c.Next() == "1";
    if (ip) c.Expect("Phase Angle"), c.Expect("mrad"), c.Next();
    const bool with_n = code == "3" || code == "6" || code == "7";
    for (int32_t k = 0; k < f.count; ++k) {
        const auto fields = Split(c.Next());
        Read_Point p;
        size_t at = 0;
        if (general) {
            const size_t electrodes = size_t(Num(fields[0]));
            p.geometry = Nums(fields, 1, 2 * electrodes);
            at = 1 + 2 * electrodes;
        } else {
            p.geometry = Nums(fields, 0, 2);
            at = with_n ? 3 : 2;
        }
        p.rho = Value(fields.at(at));
        f.points.push_back(p);
    }
    for (int i = 0; i < 4; ++i) c.Expect("0");
    return f;
}

Read_File Read_Res1D(const std::string& path) {
    Cursor c(path);
    Read_File f;
    c.Next();
    c.Expect("Array Type (Wenner or Schlumbeger)");
    c.Expect("Schlumberger");
    c.Expect("Number of data points");
    f.count = c.Int();
    for (int i = 0; i < 4; ++i) c.Next();
    c.Expect("Data section");
    for (int32_t k = 0; k < f.count; ++k) {
        const auto fields = Split(c.Next());
        f.points.push_back({Nums(fields, 0, 2), Value(fields.at(2))});
    }
    c.Expect("User Starting Model Available (Yes/No)");
    return f;
}

// Res3DInv standard Wenner: xA yA xB yB xM yM xN yN rho.
Read_File Read_Res3DInv(const std::string& path) {
    Cursor c(path);
    Read_File f;
    c.Next();
    for (int i = 0; i < 4; ++i) c.Next();  // grid size and spacings
    c.Expect("1");
    f.count = c.Int();
    for (int32_t k = 0; k < f.count; ++k) {
        const auto fields = Split(c.Next());
        f.points.push_back({Nums(fields, 0, 8), Value(fields.at(8))});
    }
    for (int i = 0; i < 4; ++i) c.Expect("0");
    return f;
}

// The five SensInv2D files of one name: every point in its place; its electrodes by number from the
// geometry file (B negated).
Read_File Read_SensInv2D(const std::string& base) {
    Read_File f;
    std::map<int64_t, double> x_of;
    for (const std::string& line : File_Lines(base + ".gem")) {
        const auto v = Nums(Split(line));
        x_of[int64_t(v.at(0))] = v.at(1);
        f.electrodes.push_back({v.at(1), v.at(2)});
    }
    const auto sen = File_Lines(base + ".sen"), ars = File_Lines(base + ".ars"), ui = File_Lines(base + ".ui"),
               imp = File_Lines(base + ".imp");
    if (ars.size() != sen.size() || ui.size() != sen.size() || imp.size() != sen.size())
        throw std::runtime_error("the files differ in length");
    for (size_t i = 0; i < sen.size(); ++i) {
        const auto v = Nums(Split(sen[i]));
        Read_Point p;
        for (size_t e = 1; e < v.size(); ++e)
            if (v[e] != 0) p.geometry.push_back(x_of.at(int64_t(std::fabs(v[e]))));
        p.rho = Value(Split(ars[i]).at(0));
        p.U_I = Value(Split(imp[i]).at(0));
        const auto u_i = Split(ui[i]);
        const double U = Value(u_i.at(0)), I = Value(u_i.at(1));
        if (std::isnan(p.U_I) != (std::isnan(U) || std::isnan(I))) throw std::runtime_error(".ui and .imp disagree");
        f.points.push_back(p);
    }
    return f;
}

std::vector<double> Listed(const std::vector<std::vector<double>>& list, const std::vector<double>& indices) {
    std::vector<double> g;
    for (double i : indices) {
        if (i == 0) continue;  // remote
        const auto& e = list.at(size_t(i) - 1);
        g.insert(g.end(), e.begin(), e.end());
    }
    return g;
}

Read_File Read_ResistivityImager2D(const std::string& path) {
    Cursor c(path);
    Read_File f;
    for (int i = 0; i < 3; ++i) c.Next();
    const auto counts = Nums(Split(c.Next()));
    f.count = int32_t(counts.at(1));
    c.Expect("0");
    for (int32_t n = 0; n < int32_t(counts.at(0)); ++n) f.electrodes.push_back(Nums(Split(c.Next())));
    for (int32_t k = 0; k < f.count; ++k) {
        const auto fields = Split(c.Next());
        Read_Point p;
        p.geometry = Listed(f.electrodes, Nums(fields, 0, 4));
        p.R = Value(fields.at(4));
        f.points.push_back(p);
    }
    if (!c.Done()) throw std::runtime_error("lines behind the data");
    return f;
}

// DC2dInvRes, DC2dTree and DC3dInvRes: the electrode list, then indices into it.
Read_File Read_DCxDInvRes(const std::string& path) {
    Cursor c(path);
    Read_File f;
    c.Next();
    const auto electrodes = Split(c.Next());
    const std::string coordinates = c.Next();
    for (int32_t n = 0; n < int32_t(Num(electrodes.at(0))); ++n) f.electrodes.push_back(Nums(Split(c.Next())));
    f.count = int32_t(Num(Split(c.Next()).at(0)));
    const bool tree = c.Next() == "# A B M N I/mA U/mV";
    while (!c.Done()) {
        const auto fields = Split(c.Next());
        Read_Point p;
        p.geometry = Listed(f.electrodes, Nums(fields, 0, 4));
        if (tree)
            p.U_I = Value(fields.at(5)) / Value(fields.at(4));
        else
            p.rho = Value(fields.at(4));
        f.points.push_back(p);
    }
    return f;
}

// URF: the geometry block by ID, then the measurements naming those IDs.
Read_File Read_URF(const std::string& path) {
    Read_File f;
    std::map<int64_t, std::vector<double>> by_id;
    int block = 0;
    for (const std::string& line : File_Lines(path)) {
        if (line == ":Geometry") block = 1;
        if (line == ":Measurements") block = 2;
        if (block == 0 || line.empty() || line[0] == ';' || line[0] == ':') continue;
        const auto v = Nums(Split(line, ','));
        if (block == 1) {
            by_id[int64_t(v.at(0))] = {v.at(1), v.at(2), v.at(3)};
            if (v.at(0) > 0) f.electrodes.push_back({v.at(1), v.at(2), v.at(3)});
            continue;
        }
        Read_Point p;
        for (size_t e = 0; e < 4; ++e) {
            const auto& pos = by_id.at(int64_t(v.at(e)));  // a remote ID without its row fails here
            if (v.at(e) > 0) p.geometry.insert(p.geometry.end(), pos.begin(), pos.end());
        }
        p.R = v.at(4);
        f.points.push_back(p);
    }
    return f;
}

Read_File Read_TRN(const std::string& path) {
    Read_File f;
    bool data = false;
    for (const std::string& line : File_Lines(path)) {
        if (line.empty() || line[0] == ';') continue;
        if (line == "unit=meters" || line == "1") {
            data = line == "1";
            continue;
        }
        if (data) f.electrodes.push_back(Nums(Split(line, ',')));
    }
    return f;
}

// ZOND: the header names the columns, one per electrode coordinate before "ro_a" (the short form one x
// per electrode); "topo" starts the electrode list.
Read_File Read_ZOND(const std::string& path) {
    const auto lines = File_Lines(path);
    Read_File f;
    const auto header = Split(lines.at(0));
    const size_t coordinates = size_t(std::find(header.begin(), header.end(), "ro_a") - header.begin());
    size_t i = 1;
    for (; i < lines.size() && lines[i] != "topo"; ++i) {
        const auto fields = Split(lines[i]);
        Read_Point p;
        p.geometry = Nums(fields, 0, coordinates);
        p.rho = Value(fields.at(coordinates));
        p.R = Value(fields.at(coordinates + 1));
        f.points.push_back(p);
    }
    for (++i; i < lines.size(); ++i) f.electrodes.push_back(Nums(Split(lines[i])));
    return f;
}

// ---- The surveys --------------------------------------------------------------------------------------

// The point after which the emulator's transmitter circuit opens for one point.
constexpr int32_t kBefore_Open = 4;

emulator::Instrument_Emulator* g_emu = nullptr;

// After each stored point: the circuit is open for the point behind kBefore_Open only.
void Backup_Hook() {
    if (!g_emu || !mParameter.measuring) return;
    emulator::Faults f;
    f.open_transmitter = mData_ary_JustNow == kBefore_Open;
    g_emu->Set_Faults(f);
}

// Electrodes 1..60 at 5 m on chain addresses 101..160 (measure_fixture.h); over a vertical contact the
// points differ from their neighbours, so a point read back in the wrong place shows.
const emulator::Ground_Model kGround = emulator::Ground_Model::Vertical_Contact(100.0, 97.5, 400.0);
const emulator::Ground_Model kGround_Grid = emulator::Ground_Model::Vertical_Contact(100.0, 7.5, 400.0);

enum class Kind { Profile, Sounding, Mapping };

// Mapping: electrodes 1..20 on a 5 x 4 grid at 5 m, the emulator's electrodes at the same places.
emulator::Emulator_Options Grid_Emulator() {
    emulator::Emulator_Options o = Emulator_Line(kGround_Grid);
    for (int32_t n = 1; n <= 20; ++n)
        o.electrodes[uint32_t(kAddress_Offset + n)] = emulator::Point3{((n - 1) % 5) * 5.0, ((n - 1) / 5) * 5.0, 0};
    return o;
}

void Grid_Survey() {
    Profiling_or_Mapping = 1;
    Electrode_num_1st = 1, Electrode_num_last = 20;
    Electrodes_Reset_Positions();
    Cables_From_101();
    mGrid.xsize = 5, mGrid.ysize = 4;
    mGrid.xspacing_m = mGrid.yspacing_m = 5.0f;
    for (int32_t n = 1; n <= 20; ++n) {
        Electrode_Position_Type& p = Electrode_Positions[n];
        p.x_m = ((n - 1) % 5) * 5.0, p.y_m = ((n - 1) / 5) * 5.0, p.z_m = 0, p.p_m = p.x_m;
        p.used = true;
        mGrid.xy(1 + (n - 1) % 5, 1 + (n - 1) / 5) = n;
    }
    mGrid.MeasurementType = 0;
    Electrode_MeasurementType = 0;
    mGrid.Level_1st = mGrid.Level_last = 1;
    mGrid.SpreadType = 0;
    mData_ary_reset();
    mGrid_Electrodes_Configurations();
}

class ExportsOfAMeasuredSurvey : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        // The emulator's line: electrode 1 at 0 m, 5 m apart.
        Electrode_num_start = 1;
        Electrode_m = 5.0f;
        Measure_Hooks.SaveData_tx0_Backup = Backup_Hook;
        Programm_BackupData_do = true;
        Programm_BackupData_minute = 0;
    }
    void TearDown() override {
        g_emu = nullptr;
        Measure_Hooks.SaveData_tx0_Backup = nullptr;
        ExportFixture::TearDown();
    }

    // The survey of the kind measured on the emulator (COM port `com`), one point failing.
    void Measure(Kind kind, int com) {
        Run_Clock clock;
        Profile_Name = "Emulated";
        if (kind == Kind::Mapping) {
            Grid_Survey();
        } else {
            Wenner_Profile(2);
            if (kind == Kind::Sounding) {
                Electrode_MeasurementType = 5;
                mData_ary_reset();
                Electrodes_Sounding(1, 60, 1, 5, 1, 12);
            }
        }
        ASSERT_GT(mData_ary_max, kBefore_Open + 5);
        Emulated_Run run;
        run.Start(com, kind == Kind::Mapping ? Grid_Emulator() : Emulator_Line(kGround), &clock);
        g_emu = run.emu.get();
        mParameter_default(1);
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::InfoBox, "Ready with");
        Run_All();
        g_emu = nullptr;
        for (int32_t i = 1; i <= mData_ary_max; ++i) ASSERT_EQ(mData_ary[i].measured_OK, i != kBefore_Open + 1) << i;
    }
};

// ---- The formats --------------------------------------------------------------------------------------

using Coordinates_Of = std::function<std::vector<double>(const Electrode_Position_Type&)>;

// The coordinates of the point's electrodes on the line, in the order A, B, M, N.
std::vector<double> Coordinates(const mData_type& d, const Coordinates_Of& of) {
    std::vector<double> g;
    for (int32_t n : {d.A, d.B, d.M, d.N}) {
        if (n == MissingValue_int) continue;
        const auto c = of(Electrode_Positions[n]);
        g.insert(g.end(), c.begin(), c.end());
    }
    return g;
}

const Coordinates_Of kX = [](const Electrode_Position_Type& p) { return std::vector<double>{p.x_m}; };
const Coordinates_Of kXZ = [](const Electrode_Position_Type& p) { return std::vector<double>{p.x_m, p.z_m}; };
const Coordinates_Of kPZ = [](const Electrode_Position_Type& p) { return std::vector<double>{p.p_m, p.z_m}; };
const Coordinates_Of kXY = [](const Electrode_Position_Type& p) { return std::vector<double>{p.x_m, p.y_m}; };
const Coordinates_Of kXYZ = [](const Electrode_Position_Type& p) { return std::vector<double>{p.x_m, p.y_m, p.z_m}; };

using Geometry_Of = std::function<std::vector<double>(const mData_type&)>;

// The coordinates of the point's electrodes.
Geometry_Of On(const Coordinates_Of& of) {
    return [of](const mData_type& d) { return Coordinates(d, of); };
}

struct Format_Case {
    const char* name;
    Kind kind;
    const char* ext;  // of the file name; the SensInv2D reader and writer take the name without it
    std::function<bool(const std::string& file)> write;
    std::function<Read_File(const std::string& file)> read;
    Geometry_Of geometry;             // what a point's electrode columns hold; nullptr: no data lines
    Coordinates_Of listed = nullptr;  // what the electrode list holds per electrode; nullptr: no list
    bool every_point = false;         // points keep their place, an unmeasured one with missing values
};

bool Res2DInv_Standard(const std::string& file) {
    bool general = false;
    return Save_Res2DInv(file, false, general, false, false, false, false);
}
bool Res2DInv_General(const std::string& file) {
    bool general = true;
    return Save_Res2DInv(file, false, general, false, false, false, false);
}
bool Res1D(const std::string& file) { return Save_Res1D(file, false); }
bool Res3DInv_Standard(const std::string& file) {
    bool general = false;
    return Save_Res3DInv(file, false, general, false);
}
bool SensInv2D_All(const std::string& b) {
    return Save_SensInv2D_Geometry(b + ".gem") && Save_SensInv2D_Config(b + ".sen") && Save_SensInv2D_UI(b + ".ui") &&
           Save_SensInv2D_Rho(b + ".ars") && Save_SensInv2D_R(b + ".imp");
}
bool DC2dInvRes(const std::string& file) { return Save_DCxDInvRes(file, "DC2dInvRes"); }
bool DC2dTree(const std::string& file) { return Save_DCxDInvRes(file, "DC2dTree"); }
bool DC3dInvRes(const std::string& file) { return Save_DCxDInvRes(file, "DC3dInvRes"); }
bool ZOND_Short_Topo(const std::string& file) { return Save_ZOND(file, false, false, false, true); }
bool ZOND_YZ(const std::string& file) { return Save_ZOND(file, true, true, false, false); }
bool ZOND_Y_Topo(const std::string& file) { return Save_ZOND(file, true, false, false, true); }

Read_File Read_Topo_List(const std::string& file) {
    Read_File f;
    for (const std::string& line : File_Lines(file)) f.electrodes.push_back(Nums(Split(line)));
    return f;
}

// Res2DInv standard: x and a; Res1D: AB/2 and MN.
std::vector<double> X_a(const mData_type& d) { return {d.p_m, std::fabs(double(d.A - d.M)) * Electrode_m}; }
std::vector<double> AB2_MN(const mData_type& d) {
    return {d.Auslage_m * 0.5, std::fabs(double(d.M - d.N)) * Electrode_m};
}
std::vector<double> Gem(const Electrode_Position_Type& p) { return {p.x_m, 0.0}; }

const std::vector<Format_Case>& Cases() {
    const auto P = Kind::Profile, S = Kind::Sounding, M = Kind::Mapping;
    static const std::vector<Format_Case> cases = {
        {"Res2DInv standard", P, ".dat", Res2DInv_Standard, Read_Res2DInv, X_a},
        {"Res2DInv general array", P, ".dat", Res2DInv_General, Read_Res2DInv, On(kXZ)},
        {"Res1D", S, ".dat", Res1D, Read_Res1D, AB2_MN},
        {"Res3DInv", M, ".dat", Res3DInv_Standard, Read_Res3DInv, On(kXY)},
        {"SensInv2D", P, "", SensInv2D_All, Read_SensInv2D, On(kX), Gem, true},
        {"ResistivityImager2D", P, ".dat", Save_ResistivityImager2D, Read_ResistivityImager2D, On(kXYZ), kXYZ},
        {"ResistivityImager2D topography", P, "_topo.dat", Save_ResistivityImager2D_Topo, Read_Topo_List, nullptr, kXZ},
        {"DC2dInvRes", P, ".dat", DC2dInvRes, Read_DCxDInvRes, On(kPZ), kPZ},
        {"DC2dTree", M, ".dat", DC2dTree, Read_DCxDInvRes, On(kXY), kXY},
        {"DC3dInvRes", M, ".dat", DC3dInvRes, Read_DCxDInvRes, On(kXYZ), kXYZ},
        {"EarthImager URF profile", P, ".urf", Save_AgiEarthImager_URF, Read_URF, On(kXYZ), kXYZ},
        {"EarthImager URF mapping", M, ".urf", Save_AgiEarthImager_URF, Read_URF, On(kXYZ), kXYZ},
        {"EarthImager TRN profile", P, ".trn", Save_AgiEarthImager_TRN, Read_TRN, nullptr, kPZ},
        {"EarthImager TRN mapping", M, ".trn", Save_AgiEarthImager_TRN, Read_TRN, nullptr, kXYZ},
        {"ZOND profile", P, ".z2d", ZOND_Short_Topo, Read_ZOND, On(kX), kPZ},
        {"ZOND profile with y and z", P, ".z2d", ZOND_YZ, Read_ZOND, On(kXYZ)},
        {"ZOND mapping", M, ".z3d", ZOND_Y_Topo, Read_ZOND, On(kXY), kXYZ},
    };
    return cases;
}

bool Near(double read, double expected) {
    if (std::isnan(expected) || Is_Missing_Shown(expected)) return std::isnan(read);
    return std::fabs(read - expected) <= 0.0006 + 1e-5 * std::fabs(expected);
}

void Expect_Near(const std::vector<double>& read, const std::vector<double>& expected, const std::string& what) {
    ASSERT_EQ(read.size(), expected.size()) << what;
    for (size_t k = 0; k < read.size(); ++k)
        EXPECT_TRUE(Near(read[k], expected[k])) << what << " column " << k << ": " << read[k] << " for " << expected[k];
}

// The file of each format of the survey kind gives the measured points.
void Check_Formats(Kind kind, const std::string& folder) {
    int checked = 0;
    for (const Format_Case& c : Cases()) {
        if (c.kind != kind) continue;
        SCOPED_TRACE(c.name);
        ++checked;
        const std::string file = folder + "/export" + c.ext;
        ASSERT_TRUE(c.write(file));
        Read_File f;
        try {
            f = c.read(file);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the reader fails: " << e.what();
            continue;
        }
        if (c.listed) {
            ASSERT_EQ(f.electrodes.size(), size_t(Electrode_num_last - Electrode_num_1st + 1));
            for (int32_t n = Electrode_num_1st; n <= Electrode_num_last; ++n)
                Expect_Near(f.electrodes[size_t(n - Electrode_num_1st)], c.listed(Electrode_Positions[n]),
                            "electrode " + std::to_string(n));
        }
        if (!c.geometry) continue;
        std::vector<int32_t> expected;
        for (int32_t i = 1; i <= mData_ary_max; ++i)
            if (c.every_point || mData_ary[i].measured_OK) expected.push_back(i);
        if (f.count >= 0) {
            EXPECT_EQ(f.count, int32_t(f.points.size())) << "the count line";
        }
        ASSERT_EQ(f.points.size(), expected.size());
        for (size_t k = 0; k < expected.size(); ++k) {
            const mData_type& d = mData_ary[expected[k]];
            const std::string what = "point " + std::to_string(expected[k]);
            Expect_Near(f.points[k].geometry, c.geometry(d), what);
            const Read_Point& r = f.points[k];
            const bool no_value = std::isnan(r.rho) && std::isnan(r.R) && std::isnan(r.U_I);
            if (!d.measured_OK) {
                EXPECT_TRUE(no_value) << what << ": a value, not measured";
                continue;
            }
            EXPECT_FALSE(no_value) << what << ": no value";
            if (!std::isnan(r.rho)) {
                EXPECT_TRUE(Near(r.rho, d.rho_ohmm)) << what << ": rho " << r.rho << " for " << d.rho_ohmm;
            }
            if (!std::isnan(r.R)) {
                EXPECT_TRUE(Near(r.R, d.R_Ohm)) << what << ": R " << r.R << " for " << d.R_Ohm;
            }
            const double U_I = double(d.U_mV) / double(d.I_mA);
            if (!std::isnan(r.U_I)) {
                EXPECT_TRUE(Near(r.U_I, U_I)) << what << ": U/I " << r.U_I << " for " << U_I;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(ExportsOfAMeasuredSurvey, ProfileInEveryFormat) {
    Measure(Kind::Profile, 41);
    if (HasFatalFailure()) return;
    Check_Formats(Kind::Profile, dir.path().toStdString());
}

TEST_F(ExportsOfAMeasuredSurvey, SoundingInRes1D) {
    Measure(Kind::Sounding, 42);
    if (HasFatalFailure()) return;
    Check_Formats(Kind::Sounding, dir.path().toStdString());
}

TEST_F(ExportsOfAMeasuredSurvey, MappingGridInEveryFormat) {
    Measure(Kind::Mapping, 43);
    if (HasFatalFailure()) return;
    Check_Formats(Kind::Mapping, dir.path().toStdString());
}

}  // namespace
