// The measurement list as text and back (Unit_mDataShowReadWrite): the rows of the data tables (main
// table, overview table, light table), the "Data" and "Averaged data" sections of the data file, the
// reading of the "Data" section, and the CSV files of the data and of the contact resistances.
//
// A table is plain state: its two header rows, column widths, row count and current cell. Its data rows
// are not copies: row r shows point r - 1 of mData_ary as the value texts below, computed when asked, so
// a table of 45000 points costs nothing to refresh and always shows the list as it is. A row counts as
// written once mDataShow_Grid_Row (or a refresh) has reached its point; rows past that are empty.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Column count of the main-style tables: 24, or 26 in Hydro mode (depth and GPS time).
constexpr int32_t mDataShow_Columns = 24;
constexpr int32_t mDataShow_Columns_Hydro = 26;
constexpr int32_t mDataShow_Columns_Light = 12;
// Column indices the routines name.
constexpr int32_t mDataShow_Col_U = 6;
constexpr int32_t mDataShow_Col_rho = 10;
constexpr int32_t mDataShow_Col_Light_UTx = 4;

// What a table tells the window that shows it.
class mDataShow_Grid_View {
public:
    virtual ~mDataShow_Grid_View() = default;
    virtual void Grid_Reset() = 0;                // header, columns or row count changed
    virtual void Grid_Row_Changed(int32_t row) = 0;  // one data row anew
};

enum class mDataShow_Layout { Main, Light };

struct mDataShow_Grid_State {
    mDataShow_Layout Layout = mDataShow_Layout::Main;
    bool Visible = true;     // a hidden table is not written
    bool Always_XYZ = false;  // the overview table shows X, Y, Z whatever the option says
    int32_t ColCount = 0;
    int32_t RowCount = 0;  // header rows included
    static constexpr int32_t FixedRows = 2;
    std::vector<std::string> Header_Name, Header_Unit;
    std::vector<int32_t> ColWidths;
    int32_t Row = 0, Col = 0;  // current cell
    int32_t Rows_Written = 0;  // data rows 1..this hold their points
    int32_t num_Offset = 0;    // added to the "num" cells (mDataShow_Shift_Numbers)
    mDataShow_Grid_View* View = nullptr;
};

// The main window's table StringGrid_mData, the overview window's table, and the light table
// StringGrid_mData_Light (hidden until the light mode shows it).
extern mDataShow_Grid_State mDataShow_Main_Grid;
extern mDataShow_Grid_State mDataShow_Overview_Grid;
extern mDataShow_Grid_State mDataShow_Light_Grid;
// The three tables as they start (tests).
void mDataShow_Grids_Reset();

// The text of cell (col, row): the header rows, or the value text of point row - 1; empty outside the
// table and for rows not written yet.
std::string mDataShow_Grid_Cell(const mDataShow_Grid_State& grid, int32_t col, int32_t row);
// The value text of point i in column col of the main-style table ("-" for a missing value, the date and
// time empty for the missing date); empty for a column the table does not have.
std::string mDataShow_Value_Text(int32_t i, int32_t col);
std::string mDataShow_Light_Value_Text(int32_t i, int32_t col);

void mDataShow_Grid_Header(mDataShow_Grid_State& grid);
void mDataShow_Light_Header(mDataShow_Grid_State& grid);
void mDataShow_Grid_Row(mDataShow_Grid_State& grid, int32_t i);
void mDataShow_Light_Row(mDataShow_Grid_State& grid, int32_t i);
// all: both headers anew and rows 1..mData_ary_max; else row i (nothing for an empty list). Then the
// light table likewise, then the main table takes the focus.
void mDataShow_Refresh_Grids(bool all, int32_t i);
void mDataShow_Shift_Numbers(int32_t offset);

// The line of point i as the data section holds it: the index padded to 5, then each column's text
// padded to its file width behind the separator.
std::string mDataShow_Data_Line(int32_t i, const std::string& separator);
// The same from a table's row.
std::string mDataShow_Grid_Data_Line(const mDataShow_Grid_State& grid, int32_t row, const std::string& separator);
// File width of a main-style column.
int32_t mDataShow_File_Width(int32_t col);

// Part files of a mixed array keep only the points of their type.
bool mDataShow_Point_in_Part(int32_t i, int32_t part_type);

// On the file open for writing (Unit_Tools_FileIO): the "Data" section (with header: its section line
// and the two column heads), and the "Averaged data" section. A write error raises FileIO_Error.
void mData_write_StriGri_or_mData_ary_To_File(bool with_header, bool part_of_mixed, int32_t part_type);
void mDataShow_Write_Averaged_Data();

// Reads the "Data" section of the file open for reading into the list. The file is read into a working
// copy first: a file without data, with more than 45000 points, with an electrode number outside
// -1000..1000, with more frequency blocks than the frequency lists hold, or with a frequency sounding
// range outside them is refused with a message that names the line, and the list stays as it was.
// True when the list now holds the file's data.
bool mData_Read_File_To_mData();

// CSV files; false (after the line I/O's message) when the file could not be written.
bool mDataShow_Export_CSV(const std::string& file_name, bool with_header, char delimiter);
bool mDataShow_Export_CSV_from_mData(const std::string& file_name, bool with_header);
bool mDataShow_Export_Contact_Resistances(const std::string& file_name, bool with_header);
// The header row of the main table for the list CSV: '"', a blank, the trimmed cells joined.
std::string mDataShow_CSV_Header_Row(int32_t row);

// The driver wrapper's aDevice_f_num_of_Hz: the frequency list a read point belongs to. nullptr: the
// first list.
extern int32_t (*mDataShow_f_num_of_Hz_hook)(float f_Hz);
// The main window selects frequency index n in its choice ComboBox_f (after a multi-frequency read).
extern void (*mDataShow_Select_Frequency_hook)(int32_t n);
// The main window gives its table the focus, unless that table is hidden, the Hydro page is active or one
// of its scale edits has the focus.
extern void (*mDataShow_Focus_Main_Table_hook)();
