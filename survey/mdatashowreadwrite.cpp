#include "survey/mdatashowreadwrite.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/constvar.h"
#include "core/devsettings.h"
#include "core/range_array.h"
#include "core/tools_fileio.h"
#include "core/tools_message.h"
#include "core/tools_number.h"
#include "core/tools_text.h"
#include "model/adevice_tables.h"
#include "model/electrode_positions.h"
#include "model/geofactor_k.h"
#include "model/gps_movingarray.h"
#include "model/mdata.h"
#include "model/mdata_configuration.h"
#include "model/mdata_summary.h"
#include "model/mparameter.h"
#include "model/sonar_settings.h"
#include "platform/decimal_separator.h"
#include "survey/file_write.h"

mDataShow_Grid_State mDataShow_Main_Grid;
mDataShow_Grid_State mDataShow_Overview_Grid;
mDataShow_Grid_State mDataShow_Light_Grid;

int32_t (*mDataShow_f_num_of_Hz_hook)(float f_Hz) = nullptr;
void (*mDataShow_Select_Frequency_hook)(int32_t n) = nullptr;
void (*mDataShow_Focus_Main_Table_hook)() = nullptr;

namespace {

// ---- value texts -----------------------------------------------------------------------------------

struct Column_Def {
    const char* name;
    const char* unit;
    int32_t file_width;
    int32_t grid_width;
};

// The main-style table: name row, unit row, width in the data file, column width.
constexpr std::array<Column_Def, mDataShow_Columns_Hydro> kColumns = {{
    {"num", " ", 5, 30},          {"A", " ", 4, 25},         {"B", " ", 4, 25},
    {"M", " ", 4, 25},            {"N", " ", 4, 25},         {"I", "mA", 8, 50},
    {"U", "mV", 9, 50},           {"dU", "%", 7, 50},        {"U90", "mV", 9, 50},
    {"dU90", "%", 7, 50},         {"rho", "Ohmm", 9, 50},    {"phi", "mrad", 7, 50},
    {"f", "Hz", 5, 50},           {"n", "", 3, 40},          {"nAB", "", 3, 40},
    {"Profile", "m", 8, 50},      {"Spread", "m", 8, 50},    {"PseudoZ", "m", 8, 50},
    {"X", "m", 12, 80},           {"Y", "m", 12, 80},        {"Z", "m", 11, 60},
    {"Date", "yyyy.mm.dd", 10, 65}, {"Time", "hh:mm:ss.ss", 11, 65}, {"U(Tx)", "V", 6, 40},
    {"depth", "m", 6, 40},        {"TimeGPS", "hh:mm:ss.ss", 11, 65},
}};

constexpr std::array<Column_Def, mDataShow_Columns_Light> kLight_Columns = {{
    {"num", " ", 0, 30},  {"M", " ", 0, 25},    {"N", " ", 0, 25},    {"I", "mA", 0, 50},
    {"U(Tx)", "V", 0, 50}, {"U", "mV", 0, 60},   {"dU", "%", 0, 50},   {"U90", "mV", 0, 60},
    {"dU90", "%", 0, 50}, {"n(U)", "", 0, 40},  {"n(Tx)", "", 0, 40}, {"R", "Ohm", 0, 60},
}};

// Real_to_String with the given separator: the system's in the tables and the data file, "." in CSV.
std::string Real_Sep(double x, int width, int decimals, char sep) {
    if (sep == platform::DecimalSeparator()) return Real_to_String(x, width, decimals);
    return String_PadLeft(width, Format_Fixed(x, width, decimals, sep));
}

std::string Real_Text(float x, int width, int decimals, char sep) {
    return Is_Missing_Shown(double(x)) ? std::string("-") : Real_Sep(double(x), width, decimals, sep);
}

std::string Electrode_Text(int32_t n, int width) {
    return n == MissingValue_int ? std::string("-") : Int_to_String(n, width);
}

// Real_to_String_Dash (GPS_Coordinate_to_Text with 8 decimals) with the given separator.
std::string Coordinate_Text(double x, bool gps, char sep) {
    return Is_Missing_Shown(x) ? std::string("-") : Format_Fixed(x, 11, gps ? 8 : 3, sep);
}

std::string Pad(const std::string& text, int32_t width) {
    return String_PadLeft(width, text.empty() ? std::string("-") : text);
}

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

int32_t Main_Columns() { return Hydro_Mode() ? mDataShow_Columns_Hydro : mDataShow_Columns; }

void Notify_Reset(mDataShow_Grid_State& g) {
    if (g.View) g.View->Grid_Reset();
}

}  // namespace

namespace {

std::string Value_Text(int32_t i, int32_t col, char sep) {
    const mData_type& d = mData_ary[i];
    const bool gps = GPS_MovingArray.used;
    switch (col) {
        case 0: return Int_to_String(i, 4);
        case 1: return Electrode_Text(d.A, 3);
        case 2: return Electrode_Text(d.B, 3);
        case 3: return Electrode_Text(d.M, 3);
        case 4: return Electrode_Text(d.N, 3);
        case 5: return Real_Text(d.I_mA, 7, 4, sep);
        case 6: return Real_Text(d.U_mV, 9, 5, sep);
        case 7: return Real_Text(d.dU_proz, 6, 3, sep);
        case 8: return Real_Text(d.U90_mV, 9, 5, sep);
        case 9: return Real_Text(d.dU90_proz, 6, 3, sep);
        case 10: return Real_Text(d.rho_ohmm, 9, 3, sep);
        case 11: return Real_Text(d.phi_mrad, 7, 3, sep);
        case 12: return Real_Text(d.f_Hz, 5, 2, sep);
        case 13: return Int_to_String(d.n_mean, 3);
        case 14: return Int_to_String(d.n_ABMN, 3);
        case 15: return Real_Text(d.p_m, 8, 3, sep);
        case 16: return Real_Text(d.Auslage_m, 8, 3, sep);
        case 17: return Real_Text(d.pZ_m, 7, 3, sep);
        case 18: return Coordinate_Text(d.mData_Position.x_m, gps, sep);
        case 19: return Coordinate_Text(d.mData_Position.y_m, gps, sep);
        case 20: return Coordinate_Text(d.mData_Position.z_m, false, sep);
        case 21: return mData_Date_Text(d.DateTime);
        case 22: return mData_Time_Text(d.DateTime);
        case 23: return Real_Text(d.U_Sender_V, 6, 2, sep);
        case 24: return Hydro_Mode() ? Real_Text(d.depth_m, 6, 2, sep) : std::string();
        case 25: return Hydro_Mode() ? d.TimeGPS : std::string();
        default: return {};
    }
}

std::string Light_Value_Text(int32_t i, int32_t col, char sep) {
    const mData_type& d = mData_ary[i];
    switch (col) {
        case 0: return Int_to_String(i, 4);
        case 1: return Electrode_Text(d.M, 4);
        case 2: return Electrode_Text(d.N, 4);
        case 3: return Real_Text(d.I_mA, 7, 4, sep);
        case 4: return Real_Text(d.U_Sender_V, 6, 2, sep);
        case 5: return Real_Text(d.U_mV, 10, 5, sep);
        case 6: return Real_Text(d.dU_proz, 8, 3, sep);
        case 7: return Real_Text(d.U90_mV, 10, 5, sep);
        case 8: return Real_Text(d.dU90_proz, 8, 3, sep);
        case 9: return Int_to_String(d.n_mean, 3);
        case 10: return Int_to_String(d.n_ABMN, 3);
        case 11: return Real_Text(d.R_Ohm, 8, 5, sep);
        default: return {};
    }
}

}  // namespace

std::string mDataShow_Value_Text(int32_t i, int32_t col) { return Value_Text(i, col, platform::DecimalSeparator()); }

std::string mDataShow_Light_Value_Text(int32_t i, int32_t col) {
    return Light_Value_Text(i, col, platform::DecimalSeparator());
}

int32_t mDataShow_File_Width(int32_t col) {
    if (col < 0 || col >= int32_t(kColumns.size())) return 0;
    return kColumns[size_t(col)].file_width;
}

// ---- tables ----------------------------------------------------------------------------------------

void mDataShow_Grids_Reset() {
    for (mDataShow_Grid_State* g : {&mDataShow_Main_Grid, &mDataShow_Overview_Grid, &mDataShow_Light_Grid}) {
        mDataShow_Grid_View* view = g->View;
        *g = mDataShow_Grid_State{};
        g->View = view;
    }
    mDataShow_Overview_Grid.Always_XYZ = true;
    mDataShow_Light_Grid.Layout = mDataShow_Layout::Light;
    mDataShow_Light_Grid.Visible = false;
}

namespace {

std::string Grid_Cell(const mDataShow_Grid_State& grid, int32_t col, int32_t row, char sep) {
    if (col < 0 || col >= grid.ColCount || row < 0 || row >= grid.RowCount) return {};
    if (row == 0) return grid.Header_Name[size_t(col)];
    if (row == 1) return grid.Header_Unit[size_t(col)];
    const int32_t i = row - 1;
    if (i > grid.Rows_Written || !mData_List::Contains(i)) return {};
    if (col == 0) return Int_to_String(int64_t(i) + grid.num_Offset, 4);
    return grid.Layout == mDataShow_Layout::Light ? Light_Value_Text(i, col, sep) : Value_Text(i, col, sep);
}

}  // namespace

std::string mDataShow_Grid_Cell(const mDataShow_Grid_State& grid, int32_t col, int32_t row) {
    return Grid_Cell(grid, col, row, platform::DecimalSeparator());
}

namespace {

void Header_Start(mDataShow_Grid_State& g, int32_t cols) {
    g.ColCount = cols;
    g.RowCount = mDataShow_Grid_State::FixedRows + 1;
    g.Header_Name.assign(size_t(cols), std::string());
    g.Header_Unit.assign(size_t(cols), std::string());
    g.ColWidths.assign(size_t(cols), 0);
    g.Rows_Written = 0;
    g.num_Offset = 0;
    g.Row = mDataShow_Grid_State::FixedRows;
    g.Col = 0;
}

// Row of point i: the row count grows to hold it, and its rho (or U(Tx)) cell becomes the current one.
void Row_Written(mDataShow_Grid_State& g, int32_t i, int32_t current_col) {
    if (!mData_List::Contains(i)) return;
    const bool grown = g.RowCount < i + 2;
    if (grown) g.RowCount = i + 2;
    if (i > g.Rows_Written) g.Rows_Written = i;
    g.Row = i + 1;
    g.Col = current_col;
    if (!g.View) return;
    if (grown)
        g.View->Grid_Reset();
    else
        g.View->Grid_Row_Changed(i + 1);
}

}  // namespace

void mDataShow_Grid_Header(mDataShow_Grid_State& g) {
    const int32_t cols = Main_Columns();
    Header_Start(g, cols);
    const bool degrees = GPS_Degrees_Shown();
    const bool xyz = g.Always_XYZ || Programm_mData_ary_mitXYZ;
    for (int32_t c = 0; c < cols; ++c) {
        const Column_Def& def = kColumns[size_t(c)];
        g.Header_Name[size_t(c)] = def.name;
        g.Header_Unit[size_t(c)] = def.unit;
        g.ColWidths[size_t(c)] = def.grid_width;
    }
    if (degrees) {
        g.Header_Name[18] = "La";
        g.Header_Name[19] = "Lo";
        g.Header_Unit[18] = g.Header_Unit[19] = "deg";
    }
    if (!xyz) g.ColWidths[18] = g.ColWidths[19] = g.ColWidths[20] = 0;
    Notify_Reset(g);
}

void mDataShow_Light_Header(mDataShow_Grid_State& g) {
    if (!g.Visible) return;
    Header_Start(g, mDataShow_Columns_Light);
    for (int32_t c = 0; c < mDataShow_Columns_Light; ++c) {
        const Column_Def& def = kLight_Columns[size_t(c)];
        g.Header_Name[size_t(c)] = def.name;
        g.Header_Unit[size_t(c)] = def.unit;
        g.ColWidths[size_t(c)] = def.grid_width;
    }
    Notify_Reset(g);
}

void mDataShow_Grid_Row(mDataShow_Grid_State& g, int32_t i) {
    if (!g.Visible || g.ColCount == 0) return;
    Row_Written(g, i, mDataShow_Col_rho);
}

void mDataShow_Light_Row(mDataShow_Grid_State& g, int32_t i) {
    if (!g.Visible || g.ColCount == 0) return;
    Row_Written(g, i, mDataShow_Col_Light_UTx);
}

namespace {

// All rows of a table at once: one reset of its view instead of one per row.
void All_Rows(mDataShow_Grid_State& g, int32_t current_col) {
    if (!g.Visible || g.ColCount == 0) return;
    mDataShow_Grid_View* view = g.View;
    g.View = nullptr;
    for (int32_t i = 1; i <= mData_ary_max; ++i) Row_Written(g, i, current_col);
    g.View = view;
    Notify_Reset(g);
}

}  // namespace

void mDataShow_Refresh_Grids(bool all, int32_t i) {
    if (all) {
        mDataShow_Grid_Header(mDataShow_Overview_Grid);
        mDataShow_Grid_Header(mDataShow_Main_Grid);
        mDataShow_Light_Header(mDataShow_Light_Grid);
        All_Rows(mDataShow_Overview_Grid, mDataShow_Col_rho);
        All_Rows(mDataShow_Main_Grid, mDataShow_Col_rho);
        All_Rows(mDataShow_Light_Grid, mDataShow_Col_Light_UTx);
    } else if (mData_ary_max > 0) {
        mDataShow_Grid_Row(mDataShow_Overview_Grid, i);
        mDataShow_Grid_Row(mDataShow_Main_Grid, i);
        mDataShow_Light_Row(mDataShow_Light_Grid, i);
    }
    if (mDataShow_Focus_Main_Table_hook) mDataShow_Focus_Main_Table_hook();
}

void mDataShow_Shift_Numbers(int32_t offset) {
    mDataShow_Main_Grid.num_Offset += offset;
    Notify_Reset(mDataShow_Main_Grid);
}

// ---- data lines and the data file's sections -------------------------------------------------------

namespace {

// Characters of a UTF-8 text (the file has one byte per character).
size_t Chars(const char* text, size_t n) {
    size_t chars = 0;
    for (size_t k = 0; k < n; ++k) chars += (static_cast<unsigned char>(text[k]) & 0xC0) != 0x80;
    return chars;
}

// Appends a text of `chars` characters padded with blanks on the left to `width` characters, an empty
// text as "-": the data line's Pad without a text of its own in between.
void Append_Padded(std::string& line, const char* text, size_t n, size_t chars, int32_t width) {
    if (n == 0) text = "-", n = chars = 1;
    if (chars < size_t(width)) line.append(size_t(width) - chars, ' ');
    line.append(text, n);
}

// Number texts: one character per byte.
void Append_Padded(std::string& line, const char* text, size_t n, int32_t width) {
    Append_Padded(line, text, n, n, width);
}

void Append_Padded(std::string& line, const std::string& text, int32_t width) {
    Append_Padded(line, text.data(), text.size(), text.size(), width);
}

// Int_to_String(n, any width up to `width`) padded to `width`.
void Append_Int(std::string& line, int64_t n, int32_t width) {
    char buf[24];
    const char* end = std::to_chars(buf, buf + sizeof buf, n).ptr;
    Append_Padded(line, buf, size_t(end - buf), width);
}

void Append_Real(std::string& line, float x, int width, int decimals, int32_t file_width) {
    if (Is_Missing_Shown(double(x)))
        Append_Padded(line, "-", 1, file_width);
    else
        Append_Padded(line, Real_to_String(double(x), width, decimals), file_width);
}

void Put_2(char* p, int v) {
    p[0] = char('0' + v / 10);
    p[1] = char('0' + v % 10);
}

// mData_Date_Text and mData_Time_Text padded to their file widths, from one decoding of the time.
void Append_Date_Time(std::string& line, TDateTime t, const std::string& separator) {
    const int32_t wd = kColumns[21].file_width, wt = kColumns[22].file_width;
    const bool shown = t < mData_DateTime_missing() - 1.0;
    const DateTime_Parts p = shown ? DateTime_Decode(t) : DateTime_Parts{};
    const bool fixed = p.year >= 0 && p.year <= 9999 && p.month >= 0 && p.month <= 99 && p.day >= 0 && p.day <= 99 &&
                       p.hour >= 0 && p.hour <= 99 && p.minute >= 0 && p.minute <= 99 && p.second >= 0 &&
                       p.second <= 99 && p.ms >= 0 && p.ms <= 999;
    if (!shown || !fixed) {
        // No date (or one the fixed form cannot hold): the model's texts, whatever they are.
        Append_Padded(line, mData_Date_Text(t), wd);
        line += separator;
        Append_Padded(line, mData_Time_Text(t), wt);
        return;
    }
    char date[10] = {'0', '0', '0', '0', '.', '0', '0', '.', '0', '0'};
    Put_2(date, p.year / 100);
    Put_2(date + 2, p.year % 100);
    Put_2(date + 5, p.month);
    Put_2(date + 8, p.day);
    char time[11] = {'0', '0', ':', '0', '0', ':', '0', '0', '.', '0', '0'};
    Put_2(time, p.hour);
    Put_2(time + 3, p.minute);
    Put_2(time + 6, p.second);
    Put_2(time + 9, p.ms / 10);
    Append_Padded(line, date, sizeof date, wd);
    line += separator;
    Append_Padded(line, time, sizeof time, wt);
}

// The data line of point i appended to `line`: the columns of mDataShow_Value_Text, each padded to
// its file width behind the separator.
void Append_Data_Line(std::string& line, int32_t i, const std::string& separator) {
    const mData_type& d = mData_ary[i];
    const char sep = platform::DecimalSeparator();
    auto next = [&](int32_t col) {
        line += separator;
        return kColumns[size_t(col)].file_width;
    };
    Append_Int(line, i, kColumns[0].file_width);
    for (int32_t c = 1; c <= 4; ++c) {
        const int32_t n = c == 1 ? d.A : c == 2 ? d.B : c == 3 ? d.M : d.N;
        const int32_t w = next(c);
        if (n == MissingValue_int)
            Append_Padded(line, "-", 1, w);
        else
            Append_Int(line, n, w);
    }
    Append_Real(line, d.I_mA, 7, 4, next(5));
    Append_Real(line, d.U_mV, 9, 5, next(6));
    Append_Real(line, d.dU_proz, 6, 3, next(7));
    Append_Real(line, d.U90_mV, 9, 5, next(8));
    Append_Real(line, d.dU90_proz, 6, 3, next(9));
    Append_Real(line, d.rho_ohmm, 9, 3, next(10));
    Append_Real(line, d.phi_mrad, 7, 3, next(11));
    Append_Real(line, d.f_Hz, 5, 2, next(12));
    Append_Int(line, d.n_mean, next(13));
    Append_Int(line, d.n_ABMN, next(14));
    Append_Real(line, d.p_m, 8, 3, next(15));
    Append_Real(line, d.Auslage_m, 8, 3, next(16));
    Append_Real(line, d.pZ_m, 7, 3, next(17));
    const bool gps = GPS_MovingArray.used;
    Append_Padded(line, Coordinate_Text(d.mData_Position.x_m, gps, sep), next(18));
    Append_Padded(line, Coordinate_Text(d.mData_Position.y_m, gps, sep), next(19));
    Append_Padded(line, Coordinate_Text(d.mData_Position.z_m, false, sep), next(20));
    line += separator;
    Append_Date_Time(line, d.DateTime, separator);
    Append_Real(line, d.U_Sender_V, 6, 2, next(23));
    if (Hydro_Mode()) {
        Append_Real(line, d.depth_m, 6, 2, next(24));
        // The one text of the line that comes from outside and may hold any character.
        const int32_t w = next(25);
        Append_Padded(line, d.TimeGPS.data(), d.TimeGPS.size(), Chars(d.TimeGPS.data(), d.TimeGPS.size()), w);
    }
}

}  // namespace

std::string mDataShow_Data_Line(int32_t i, const std::string& separator) {
    std::string line;
    line.reserve(200);
    Append_Data_Line(line, i, separator);
    return line;
}

std::string mDataShow_Grid_Data_Line(const mDataShow_Grid_State& grid, int32_t row, const std::string& separator) {
    std::string line = Pad(mDataShow_Grid_Cell(grid, 0, row), kColumns[0].file_width);
    for (int32_t c = 1; c < grid.ColCount && c < int32_t(kColumns.size()); ++c) {
        line += separator;
        line += Pad(mDataShow_Grid_Cell(grid, c, row), kColumns[size_t(c)].file_width);
    }
    return line;
}

bool mDataShow_Point_in_Part(int32_t i, int32_t part_type) {
    const int32_t c = mData_configuration_type(i);
    return c == part_type || (c == 0 && part_type == 2 && mData_MN_adjacent(i)) || (c == 7 && part_type == 1);
}

namespace {

// A column head of the data section: the table's cell padded to the column's file width, an empty
// cell as "-".
std::string Head_Line(const mDataShow_Grid_State& g, int32_t row) {
    std::string line = "* " + String_PadLeft(3, mDataShow_Grid_Cell(g, 0, row)) + " ";
    for (int32_t c = 1; c < g.ColCount; ++c) {
        if (c > 1) line += ' ';
        line += Pad(mDataShow_Grid_Cell(g, c, row), kColumns[size_t(c)].file_width);
    }
    return line;
}

}  // namespace

void mData_write_StriGri_or_mData_ary_To_File(bool with_header, bool part_of_mixed, int32_t part_type) {
    const mDataShow_Grid_State& grid = mDataShow_Main_Grid;
    const bool from_grid = DevSettings.RadioGroup_mData_write_StriGri_or_mData_ary_To_File == 1;
    if (with_header) {
        FileIO_write_Section_Header("Data");
        // The heads follow the table as it is now, whether or not the main window has shown it.
        mDataShow_Grid_State heads;
        mDataShow_Grid_Header(heads);
        FileIO_writeln(Head_Line(heads, 0));
        FileIO_writeln(Head_Line(heads, 1));
    }
    const int32_t n = from_grid ? grid.RowCount - mDataShow_Grid_State::FixedRows : mData_ary_max;
    const std::string separator = " ";
    std::string line;
    line.reserve(256);
    for (int32_t i = 1; i <= n; ++i) {
        if (part_of_mixed && !mDataShow_Point_in_Part(i, part_type)) continue;
        if (from_grid) {
            FileIO_writeln(mDataShow_Grid_Data_Line(grid, i + 1, separator));
            continue;
        }
        line.clear();
        Append_Data_Line(line, i, separator);
        FileIO_writeln(line);
    }
}

namespace {

std::string Avg_Real(double x, int width, int decimals) {
    return Is_Missing_Shown(x) ? String_PadLeft(width, "-") : Real_to_String(x, width, decimals);
}

// The mean of the valid ones of two values; missing when neither is.
double Mean2(double a, double b) {
    const bool va = !Is_Missing_Shown(a), vb = !Is_Missing_Shown(b);
    if (va && vb) return (a + b) / 2;
    return va ? a : vb ? b : MissingValue;
}

}  // namespace

void mDataShow_Write_Averaged_Data() {
    FileIO_write_Section_Header("Averaged data");
    FileIO_writeln("* rho = arithmetric mean, phi = arithmetic mean");
    FileIO_writeln(
        "*  #       rho     phi     f   n nAB  Profile   Spread  PseudoZ           X           Y           Z");
    FileIO_writeln(
        "*         Ohmm    mrad    Hz                m        m        m           m           m           m");
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        const mData_type& a = mData_ary[i];
        const int32_t j = a.num2;
        if (j <= i || j > mData_ary_max) continue;
        const mData_type& b = mData_ary[j];
        const bool ma = a.n_mean > 0, mb = b.n_mean > 0;
        if (!ma && !mb) continue;
        // Both measured: the means, at point i's place; else the measured one alone.
        const mData_type& s = ma ? a : b;
        double rho = s.rho_ohmm, phi = s.phi_mrad;
        Electrode_Position_Type pos = s.mData_Position;
        if (ma && mb) {
            rho = Mean2(a.rho_ohmm, b.rho_ohmm);
            phi = Mean2(a.phi_mrad, b.phi_mrad);
            pos.x_m = Mean2(a.mData_Position.x_m, b.mData_Position.x_m);
            pos.y_m = Mean2(a.mData_Position.y_m, b.mData_Position.y_m);
            pos.z_m = Mean2(a.mData_Position.z_m, b.mData_Position.z_m);
        }
        FileIO_writeln("* " + Int_to_String(i, 2) + " " + Avg_Real(rho, 9, 3) + " " + Avg_Real(phi, 7, 2) + " " +
                       Avg_Real(s.f_Hz, 5, 2) + " " + Int_to_String(int64_t(a.n_mean) + b.n_mean, 3) + " " +
                       Int_to_String(int64_t(a.n_ABMN) + b.n_ABMN, 3) + " " + Avg_Real(s.p_m, 8, 3) + " " +
                       Avg_Real(s.Auslage_m, 8, 3) + " " + Avg_Real(s.pZ_m, 8, 4) + " " +
                       Real_to_String_Dash(pos.x_m, 11, 3) + " " + Real_to_String_Dash(pos.y_m, 11, 3) + " " +
                       Real_to_String_Dash(pos.z_m, 11, 3));
    }
}

// ---- reading the data section ----------------------------------------------------------------------

namespace {

// One point as its line gave it.
struct Read_Point {
    int32_t line = 0;  // line number in the file
    int32_t A = 0, B = 0, M = 0, N = 0;
    float I_mA = 0, U_mV = 0, dU_proz = 0, U90_mV = 0, dU90_proz = 0, rho_ohmm = 0, phi_mrad = 0, f_Hz = 0;
    int32_t n_mean = 0, n_ABMN = 0;
    float p_m = 0, Auslage_m = 0, pZ_m = 0;
    double x = 0, y = 0, z = 0;
    TDateTime DateTime = 0;
    float U_Sender_V = 0, depth_m = 0;
    int32_t f_list = 1;   // frequency list
    int32_t f_place = 0;  // place in it (multi-frequency mode); 0: the point's own index
};

struct Field {
    size_t begin = 0, end = 0;  // characters [begin, end) of the line
};

// Is_Number_Char as a table: the reader asks it for every character of 45000 lines.
struct Number_Chars {
    bool is[256] = {};
    constexpr Number_Chars() {
        for (char c : {'+', ',', '-', '.', 'E', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'})
            is[static_cast<unsigned char>(c)] = true;
    }
};
constexpr Number_Chars kNumber_Chars;

bool Number_Char(char c) { return kNumber_Chars.is[static_cast<unsigned char>(c)]; }

// The runs of number characters, the first `max` of them.
size_t Split_Fields(const std::string& line, Field* out, size_t max) {
    size_t n = 0, i = 0;
    const size_t len = line.size();
    while (n < max) {
        while (i < len && !Number_Char(line[i])) ++i;
        if (i >= len) break;
        const size_t b = i;
        while (i < len && Number_Char(line[i])) ++i;
        out[n++] = Field{b, i};
    }
    return n;
}

// Plain decimals ("-12.345", "7", ",5") without from_chars: up to 15 digits are an exact integer and 10^k
// for k <= 22 an exact double, so one division gives the correctly rounded value from_chars gives too.
// False for anything else (an exponent, a second sign or separator, too many digits, no digit).
bool Plain_Decimal(const char* p, const char* end, double& v) {
    bool negative = false;
    if (p != end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    uint64_t m = 0;
    int digits = 0, decimals = 0;
    bool separator = false;
    for (; p != end; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            if (++digits > 15) return false;
            m = m * 10 + uint64_t(c - '0');
            decimals += separator;
        } else if ((c == '.' || c == ',') && !separator) {
            separator = true;
        } else {
            return false;
        }
    }
    if (digits == 0) return false;
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    v = double(m) / kPow10[decimals];
    if (negative) v = -v;
    return true;
}

// A field's number: "," or "." as separator, a leading "--" counts as "-". ok false for "-" and for
// text that is no number. The same numbers as the tools' text-to-real conversion, without its copies:
// a data file has a million of them.
double Field_Value(const std::string& line, const Field& f, bool& ok) {
    ok = false;
    size_t b = f.begin;
    if (f.end - b >= 2 && line[b] == '-' && line[b + 1] == '-') ++b;
    const size_t n = f.end - b;
    char buf[64];
    if (n == 0 || n >= sizeof buf) {
        if (n == 0) return MissingValue;
        std::string text = line.substr(b, n);
        std::replace(text.begin(), text.end(), ',', '.');
        const double v = Text_to_Float(text, '.', ok);
        return ok ? v : MissingValue;
    }
    double plain = 0;
    if (Plain_Decimal(line.data() + b, line.data() + f.end, plain)) {
        ok = true;
        return plain;
    }
    for (size_t k = 0; k < n; ++k) buf[k] = line[b + k] == ',' ? '.' : line[b + k];
    const char* p = buf;
    const char* const end = buf + n;
    // One sign; from_chars takes no "+".
    if (*p == '+' && ++p != end && (*p == '+' || *p == '-')) return MissingValue;
    double v = 0;
    const auto r = std::from_chars(p, end, v, std::chars_format::general);
    if (r.ec == std::errc() && r.ptr == end && std::isfinite(v)) {
        ok = true;
        return v;
    }
    if (r.ec == std::errc::result_out_of_range) {
        // Beyond double's range: the tools' conversion decides, as everywhere else.
        v = Text_to_Float(std::string(buf, n), '.', ok);
        return ok ? v : MissingValue;
    }
    return MissingValue;
}

double Field_Number(const std::string& line, const Field* fields, size_t count, size_t k) {
    bool ok = false;
    return k < count ? Field_Value(line, fields[k], ok) : MissingValue;
}

// The first number in `width` characters from 0-based position `from`.
double First_Number_In(const std::string& line, size_t from, size_t width) {
    const std::string part = line.substr(from, width);
    Field f;
    if (Split_Fields(part, &f, 1) == 0) return MissingValue;
    bool ok = false;
    return Field_Value(part, f, ok);
}

int32_t Round_Count(double v) {
    if (Is_Missing(v) || !std::isfinite(v) || std::fabs(v) > 2.0e9) return 0;
    return int32_t(std::nearbyint(v));
}

// Refusal of the whole file: the message names the line, the list stays as it is.
struct Refusal {
    std::string en, de;
};

Refusal Refuse_Line(int32_t line, const std::string& en, const std::string& de) {
    return Refusal{"Line " + std::to_string(line) + " of the data file: " + en +
                       "\rThe data were not read; the data in the program are unchanged.",
                   "Zeile " + std::to_string(line) + " der Datei: " + de +
                       "\rDie Daten wurden nicht gelesen; die Daten im Programm sind unverändert."};
}

// Electrode number of a field: missing for "-", an absent field or text that is no number; else the
// nearest integer, which must lie in the electrode table.
bool Electrode_of(const std::string& line, const Field* fields, size_t count, size_t k, int32_t line_no,
                  int32_t& n, Refusal& refusal) {
    bool ok = false;
    const double v = k < count ? Field_Value(line, fields[k], ok) : MissingValue;
    if (!ok) {
        n = MissingValue_int;
        return true;
    }
    const double r = std::nearbyint(v);
    if (!(r >= double(Electrode_Position_Table::low) && r <= double(Electrode_Position_Table::high))) {
        refusal = Refuse_Line(line_no, "electrode number " + line.substr(fields[k].begin, fields[k].end - fields[k].begin) +
                                           " lies outside -1000 .. 1000.",
                              "die Elektrodennummer " + line.substr(fields[k].begin, fields[k].end - fields[k].begin) +
                                  " liegt nicht in -1000 .. 1000.");
        return false;
    }
    n = int32_t(r);
    return true;
}

void Replace_Signed_INF(std::string& line) {
    for (const char* s : {"-INF", "+INF"}) {
        for (size_t p = line.find(s); p != std::string::npos; p = line.find(s, p)) line.replace(p, 4, "  - ");
    }
}

// String_Clean_INF_NAN in one pass: every "INF" and "NAN" becomes " - ". The same result, as no two of
// them can overlap but "NANAN", which both take from the left, and a " - " starts no new one; the
// tool searches the line from its start for each one, which a long line cannot afford.
void Clean_INF_NAN(std::string& line) {
    for (size_t p = 0; p + 3 <= line.size();) {
        if (line.compare(p, 3, "INF") == 0 || line.compare(p, 3, "NAN") == 0) {
            line.replace(p, 3, " - ");
            p += 3;
        } else {
            ++p;
        }
    }
}

// A number the list cannot hold as a single is missing, as text that is no number is.
float Single_of(double v) {
    return std::fabs(v) <= double(std::numeric_limits<float>::max()) ? float(v) : MissingValue_single;
}

bool Parse_Line(std::string& line, int32_t line_no, Read_Point& pt, Refusal& refusal) {
    // A signed INF stays one missing field, and the columns keep their places. Each of them has an "N".
    if (line.find('N') != std::string::npos) {
        Replace_Signed_INF(line);
        Clean_INF_NAN(line);
    }
    constexpr size_t kFields = 21;
    Field f[kFields];
    const size_t count = Split_Fields(line, f, kFields);
    pt.line = line_no;
    if (!Electrode_of(line, f, count, 1, line_no, pt.A, refusal) ||
        !Electrode_of(line, f, count, 2, line_no, pt.B, refusal) ||
        !Electrode_of(line, f, count, 3, line_no, pt.M, refusal) ||
        !Electrode_of(line, f, count, 4, line_no, pt.N, refusal))
        return false;
    auto real = [&](size_t k) { return Single_of(Field_Number(line, f, count, k)); };
    pt.I_mA = real(5);
    pt.U_mV = real(6);
    pt.dU_proz = real(7);
    pt.U90_mV = real(8);
    pt.dU90_proz = real(9);
    pt.rho_ohmm = real(10);
    pt.phi_mrad = real(11);
    pt.f_Hz = real(12);
    pt.n_mean = Round_Count(Field_Number(line, f, count, 13));
    pt.n_ABMN = Round_Count(Field_Number(line, f, count, 14));
    pt.p_m = real(15);
    pt.Auslage_m = real(16);
    pt.pZ_m = real(17);
    pt.x = Field_Number(line, f, count, 18);
    pt.y = Field_Number(line, f, count, 19);
    pt.z = Field_Number(line, f, count, 20);
    if (Is_Missing(pt.x) && Is_Missing(pt.y) && Is_Missing(pt.z) && !Is_Missing(pt.p_m) && !Is_Missing(pt.pZ_m)) {
        pt.x = pt.p_m;
        pt.y = 0;
        pt.z = -double(pt.pZ_m);
    }
    // Date and time by position. p: the 1-based position of the blank behind the last field (z), which
    // is also the 0-based index of the character after it.
    size_t p = count > 0 ? f[count - 1].end + 1 : 0;
    std::string date = "1900.01.01", time;
    auto at = [&line](size_t k) { return k < line.size() ? line[k] : '\0'; };
    if ((at(p + 4) == '.' && at(p + 7) == '.') || at(p + 9) == '-') {
        date = line.substr(p, 10);
        p += 11;
    }
    if (line.size() >= p + 11) {
        time = line.substr(p, 11);
        p += 13;
    }
    pt.DateTime = mData_DateTime_from_Text(date + " " + time);
    // p is now the 1-based position of the U(Tx) column.
    pt.U_Sender_V = pt.depth_m = MissingValue_single;
    if (p >= 1 && line.size() >= p + 5) {
        pt.U_Sender_V = Single_of(First_Number_In(line, p - 1, 6));
        p += 7;
        if (Hydro_Mode() && line.size() >= p + 5) pt.depth_m = Single_of(First_Number_In(line, p - 1, 6));
    }
    return true;
}

// A derived value (a voltage over a current): missing when an input is, and when the quotient is no
// number a single holds (a current of 0, or one so small that the quotient overflows).
float Missing_or(bool missing, double v) {
    return missing || !std::isfinite(v) ? MissingValue_single : Single_of(v);
}

// The list entry of a read point, on the reset record.
mData_type Entry_of(const Read_Point& pt, int32_t k) {
    mData_type d = mData_reset;
    d.num2 = k;
    d.A = pt.A, d.B = pt.B, d.M = pt.M, d.N = pt.N;
    d.I_mA = pt.I_mA, d.U_mV = pt.U_mV, d.dU_proz = pt.dU_proz, d.U90_mV = pt.U90_mV, d.dU90_proz = pt.dU90_proz;
    d.rho_ohmm = pt.rho_ohmm, d.phi_mrad = pt.phi_mrad, d.f_Hz = pt.f_Hz;
    const bool i_missing = Is_Missing(pt.I_mA) || pt.I_mA == 0.0f;
    d.R_Ohm = Missing_or(i_missing || Is_Missing(pt.U_mV), double(pt.U_mV) / double(pt.I_mA));
    d.R90_Ohm = Missing_or(i_missing || Is_Missing(pt.U90_mV), double(pt.U90_mV) / double(pt.I_mA));
    d.n_mean = pt.n_mean, d.n_ABMN = pt.n_ABMN;
    d.p_m = pt.p_m, d.Auslage_m = pt.Auslage_m, d.pZ_m = pt.pZ_m;
    d.mData_Position.x_m = pt.x, d.mData_Position.y_m = pt.y, d.mData_Position.z_m = pt.z;
    d.DateTime = pt.DateTime;
    d.U_Sender_V = pt.U_Sender_V;
    d.R_contact_Ohm =
        Missing_or(i_missing || Is_Missing(pt.U_Sender_V), double(pt.U_Sender_V) / (double(pt.I_mA) * 0.001));
    d.depth_m = pt.depth_m;
    d.measured_OK = !Is_Missing(pt.U_mV);
    d.measured_N_meanMax = pt.n_mean >= mParameter.n_mean_max;
    d.measured_N_ABMNMax = pt.n_ABMN >= mParameter.n_ABMN_MAX;
    return d;
}

using f_List_Range = RangeArray<int32_t, 1, 10>;

// Frequency lists of the points: in multi-frequency mode the blocks of equal f from the first sounding
// index on, else the list of each point's frequency. False (with the refusal) when a list would lie
// outside the lists there are.
bool Plan_Frequency_Lists(std::vector<Read_Point>& pts, Refusal& refusal) {
    if (!mParameter.f_sounding) {
        for (Read_Point& pt : pts) {
            pt.f_list = mDataShow_f_num_of_Hz_hook ? mDataShow_f_num_of_Hz_hook(pt.f_Hz) : 1;
            if (!f_List_Range::Contains(pt.f_list)) {
                refusal = Refuse_Line(pt.line, "the frequency " + Real_to_String_Dash(pt.f_Hz, 9, 2) +
                                                   " Hz has no frequency list (index " + std::to_string(pt.f_list) +
                                                   " outside 1 .. 10).",
                                      "die Frequenz " + Real_to_String_Dash(pt.f_Hz, 9, 2) +
                                          " Hz hat keine Frequenzliste (Index " + std::to_string(pt.f_list) +
                                          " nicht in 1 .. 10).");
                return false;
            }
        }
        return true;
    }
    const int32_t first = mParameter.f_num_sounding_min, last = mParameter.f_num_sounding_max;
    if (!f_List_Range::Contains(first) || !f_List_Range::Contains(last) || last < first) {
        const std::string range = std::to_string(first) + " .. " + std::to_string(last);
        refusal = Refusal{"The frequency sounding range " + range +
                              " of the data file lies outside the frequency lists 1 .. 10.\rThe data were not "
                              "read; the data in the program are unchanged.",
                          "Der Frequenzbereich " + range +
                              " der Datei liegt außerhalb der Frequenzlisten 1 .. 10.\rDie Daten wurden nicht "
                              "gelesen; die Daten im Programm sind unverändert."};
        return false;
    }
    int32_t list = first, place = 0;
    float f = aDevice_f_Hz[first];
    for (Read_Point& pt : pts) {
        if (Is_Equal(pt.f_Hz, f, 0.01)) {
            ++place;
        } else {
            ++list;
            if (!f_List_Range::Contains(list)) {
                refusal = Refuse_Line(pt.line, "the frequency " + Real_to_String_Dash(pt.f_Hz, 9, 2) +
                                                   " Hz starts frequency list " + std::to_string(list) +
                                                   ", but there are only 10.",
                                      "die Frequenz " + Real_to_String_Dash(pt.f_Hz, 9, 2) +
                                          " Hz beginnt die Frequenzliste " + std::to_string(list) +
                                          ", es gibt aber nur 10.");
                return false;
            }
            f = pt.f_Hz;
            place = 1;
        }
        pt.f_list = list;
        pt.f_place = place;
    }
    return true;
}

void Commit(const std::vector<Read_Point>& pts) {
    mData_ary_reset();
    const int32_t n = int32_t(pts.size());
    for (int32_t k = 1; k <= n; ++k) {
        const Read_Point& pt = pts[size_t(k - 1)];
        mData_ary[k] = Entry_of(pt, k);
        mData_ary_calc_K_i(k);
        if (!mParameter.f_sounding) mData_ary_f[pt.f_list][k] = mData_ary[k];
    }
    mData_ary_max = n;
    if (n > 0) mData = mData_ary[n];
    if (mParameter.f_sounding) {
        for (int32_t k = 1; k <= n; ++k) {
            const Read_Point& pt = pts[size_t(k - 1)];
            mData_type& d = mData_ary_f[pt.f_list][pt.f_place];
            d = mData_ary[k];
            d.num2 = pt.f_place;
        }
        const int32_t first = mParameter.f_num_sounding_min, last = mParameter.f_num_sounding_max;
        mData_ary_max /= last - first + 1;
        mData_ary = mData_ary_f[last];
        if (mData_ary_max > 0) mData = mData_ary[mData_ary_max];
        ProgrammShowFrequency = true;
        if (mDataShow_Select_Frequency_hook) mDataShow_Select_Frequency_hook(last);
    }
    // The point measured last, in the list as it now is.
    mData_ary_JustNow = 0;
    for (int32_t k = mData_ary_max; k >= 1; --k)
        if (!Is_Missing(mData_ary[k].U_mV)) {
            mData_ary_JustNow = k;
            break;
        }
}

// mData_ary_one_frequency over the measured points: a point not measured yet carries the frequency it was
// planned with, or none, and a survey read half measured (the backup of a run that stopped) is no survey
// of two measured frequencies.
bool Measured_At_One_Frequency() {
    const mData_type* first = nullptr;
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        const mData_type& d = mData_ary[i];
        if (Is_Missing(d.U_mV)) continue;
        if (!first)
            first = &d;
        else if (!Is_Equal(d.f_Hz, first->f_Hz, 0.01))
            return false;
    }
    return true;
}

}  // namespace

bool mData_Read_File_To_mData() {
    FileIO_reset();
    std::string line;
    int32_t line_no = 0;
    bool found = false;
    while (!FileIO_eof()) {
        FileIO_readln(line);
        ++line_no;
        if (line.compare(0, 8, "* Data *") == 0) {
            found = true;
            break;
        }
    }
    if (!found) {
        Message_Problem_EN_DE("This file contains no data", "Diese Datei enthält keine Daten");
        return false;
    }
    for (int k = 0; k < 2 && !FileIO_eof(); ++k) {
        FileIO_readln(line);
        ++line_no;
    }
    std::vector<Read_Point> pts;
    pts.reserve(1024);
    Refusal refusal;
    bool refused = false;
    while (!refused && !FileIO_eof()) {
        FileIO_readln(line);
        ++line_no;
        // A line of blanks is no point, as an empty one is not.
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        if (int64_t(pts.size()) >= mData_ary_maxTotal) {
            refusal = Refuse_Line(line_no,
                                  "it holds data point " + std::to_string(mData_ary_maxTotal + 1) + ", more than the " +
                                      std::to_string(mData_ary_maxTotal) + " points a data file can hold.",
                                  "sie enthält den Datenpunkt " + std::to_string(mData_ary_maxTotal + 1) +
                                      ", mehr als die " + std::to_string(mData_ary_maxTotal) +
                                      " Datenpunkte, die eine Datei haben kann.");
            refused = true;
            break;
        }
        Read_Point pt;
        if (!Parse_Line(line, line_no, pt, refusal)) {
            refused = true;
            break;
        }
        pts.push_back(pt);
    }
    if (!refused) refused = !Plan_Frequency_Lists(pts, refusal);
    if (refused) {
        Message_Problem_EN_DE(refusal.en, refusal.de);
        return false;
    }
    Commit(pts);
    if (!mParameter.f_sounding && !Measured_At_One_Frequency())
        Message_Problem_EN_DE("Data file contains more than one measured frequency",
                              "Daten enthalten mehr als eine gemessene Frequenz");
    return true;
}

// ---- CSV -------------------------------------------------------------------------------------------

namespace {

// Numbers in CSV files always have a point: a decimal comma would split a column wherever the
// delimiter is a comma, and other programs read a point.
constexpr char kCsv_Separator = '.';

std::string Join(const std::vector<std::string>& cells, char delimiter) {
    std::string s;
    for (size_t k = 0; k < cells.size(); ++k) {
        if (k > 0) s += delimiter;
        s += cells[k];
    }
    return s;
}

}  // namespace

std::string mDataShow_CSV_Header_Row(int32_t row) {
    mDataShow_Grid_State heads;
    mDataShow_Grid_Header(heads);
    std::vector<std::string> cells;
    for (int32_t c = 0; c < heads.ColCount; ++c) cells.push_back(Trim(mDataShow_Grid_Cell(heads, c, row)));
    return "\" " + Join(cells, Options_CSV_delimiter);
}

bool mDataShow_Export_CSV(const std::string& file_name, bool with_header, char delimiter) {
    const mDataShow_Grid_State& g = mDataShow_Main_Grid;
    // TimeGPS stays out.
    const int32_t cols = std::min(g.ColCount, Hydro_Mode() ? mDataShow_Columns + 1 : mDataShow_Columns);
    return File_Write_Complete(file_name, [&] {
        std::vector<std::string> cells(size_t(std::max(cols, 0)));
        if (with_header) {
            for (int32_t row = 0; row < mDataShow_Grid_State::FixedRows; ++row) {
                for (int32_t c = 0; c < cols; ++c) cells[size_t(c)] = Trim(mDataShow_Grid_Cell(g, c, row));
                FileIO_writeln("\" " + Join(cells, delimiter));
            }
        }
        for (int32_t row = mDataShow_Grid_State::FixedRows; row < g.RowCount; ++row) {
            for (int32_t c = 0; c < cols; ++c) {
                std::string cell = Trim(Grid_Cell(g, c, row, kCsv_Separator));
                cells[size_t(c)] = cell == "-" ? std::string() : cell;
            }
            if (cols > mDataShow_Col_U && !cells[size_t(mDataShow_Col_U)].empty()) FileIO_writeln(Join(cells, delimiter));
        }
    });
}

bool mDataShow_Export_CSV_from_mData(const std::string& file_name, bool with_header) {
    const char delimiter = Options_CSV_delimiter;
    const int32_t cols = Main_Columns();
    return File_Write_Complete(file_name, [&] {
        if (with_header) {
            FileIO_writeln(mDataShow_CSV_Header_Row(0));
            FileIO_writeln(mDataShow_CSV_Header_Row(1));
        }
        for (int32_t i = 1; i <= mData_ary_max; ++i) {
            std::string line = Value_Text(i, 0, kCsv_Separator);
            for (int32_t c = 1; c < cols; ++c) {
                const std::string text = Value_Text(i, c, kCsv_Separator);
                line += delimiter;
                line += text.empty() ? std::string("-") : text;
            }
            FileIO_writeln(line);
        }
    });
}

bool mDataShow_Export_Contact_Resistances(const std::string& file_name, bool with_header) {
    const char delimiter = Options_CSV_delimiter;
    return File_Write_Complete(file_name, [&] {
        if (with_header) FileIO_writeln(std::string("\" electrode num") + delimiter + " contact resistance (kOhm)");
        const int64_t from = std::max<int64_t>(Electrode_num_1st, mDataR_Table::low);
        const int64_t to = std::min<int64_t>(Electrode_num_last, mDataR_Table::high);
        for (int64_t n = from; n <= to; ++n) {
            const float r = mDataR_ary[n].R_kOhm;
            FileIO_writeln(Int_to_String(n, 3) + delimiter +
                           (Is_Missing_Shown(double(r)) ? std::string("no data") : Real_Sep(double(r), 7, 3, kCsv_Separator)));
        }
    });
}
