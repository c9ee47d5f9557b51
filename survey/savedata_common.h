// What the export writers share: the text file they write through, number and coordinate texts that
// always carry a decimal point whatever the system's separator, the electrode records they read, today's
// date as the files print it and the message about points a format cannot hold.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/electrode_position_type.h"

// Lines collected apart from the file, for a block that must come below a line counting it: the data
// lines are built first, the count line written, then the block. One text for all lines, so a block of
// 45000 lines costs no allocation per line.
class Export_Lines {
public:
    void Line(std::string_view text) {
        text_.append(text).append("\r\n");
        ++count_;
    }
    int32_t Count() const { return count_; }
    const std::string& Text() const { return text_; }
    void Reserve(size_t bytes) { text_.reserve(bytes); }

private:
    std::string text_;  // UTF-8, lines ended by CR LF
    int32_t count_ = 0;
};

// An export file: lines are collected and written Windows-1252 with CR LF to a temporary file beside the
// target, which replaces the target only when complete. An export that stops before Close (a refusal, an
// error) leaves the old file as it was.
class Export_File {
public:
    explicit Export_File(std::string fileName) : name_(std::move(fileName)) {}
    void Line(std::string_view text) { text_.append(text).append("\r\n"); }
    void Lines(const Export_Lines& block) { text_ += block.Text(); }
    void Reserve(size_t bytes) { text_.reserve(bytes); }
    // false when the file could not be written; the old file then stays.
    bool Try_Close();
    // As Try_Close, but a failure raises FileIO_Error, the platform's I/O error of the writers.
    void Close();
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    std::string text_;  // UTF-8, lines ended by CR LF
};

// Right-aligned fixed-point text of the given width and decimals with a point as separator; a missing value
// (also as a single holds it) is written as -999.999 with the decimals asked for.
std::string Export_Real(double x, int width, int decimals);
// As Export_Real without its leading blanks.
std::string Export_Real_Trim(double x, int width, int decimals);
// Electrode coordinate, width 11 with 3 decimals: "-" for a missing value and no leading blanks.
std::string Export_Coordinate(double x);
// Electrode coordinate, width 11 with 3 decimals, right-aligned; a missing value written as 0.
std::string Export_Coordinate_0(double x);

// The texts above appended to a line being built, without a string of their own.
void Export_Append_Real(std::string& line, double x, int width, int decimals);
void Export_Append_Coordinate(std::string& line, double x);
void Export_Append_Coordinate_0(std::string& line, double x);
// Int_to_String(n, width) appended.
void Export_Append_Int(std::string& line, int64_t n, int width);

// The columns of each electrode in one export, made the first time a line names the electrode: the
// lines of a survey name the same few hundred electrodes again and again, and formatting their
// coordinates would be most of an export's work. Only records of the electrode table are kept; any other
// record (a remote electrode, a copy) is made afresh each time. The table must not change while the
// texts are in use.
class Export_Electrode_Texts {
public:
    using Make = std::function<void(std::string& line, const Electrode_Position_Type& p)>;
    explicit Export_Electrode_Texts(Make make);
    // Appends what `make` appends for p.
    void Append(std::string& line, const Electrode_Position_Type& p);

private:
    Make make_;
    std::vector<std::string> texts_;  // by slot of the electrode table
    std::vector<bool> made_;
};

bool Export_Missing(double x);  // a stored value is missing within 0.01

// The table record of electrode n; nullptr for a remote electrode (MissingValue_int) or a number outside
// the table.
const Electrode_Position_Type* Export_Electrode(int64_t n);
// The record of electrode n, or a record with all coordinates missing where Export_Electrode has none.
const Electrode_Position_Type& Export_Electrode_or_Missing(int64_t n);
// The coordinate along a profile as the inversion programs take it: x for directions 0 and 1, y for
// 2 and 3, the profile position otherwise.
double Export_Horizontal(const Electrode_Position_Type& p);

// Today's date in the system's short date format.
std::string Export_Today_Text();

// Tells how many points a file left out because their electrodes cannot be written in its layout.
void Export_Report_Left_Out(int32_t count);
