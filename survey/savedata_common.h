// What the export writers share: the text file they write through, number and coordinate texts that
// always carry a decimal point whatever the system's separator, the electrode records they read, today's
// date as the files print it and the message about points a format cannot hold.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "model/electrode_position_type.h"

// An export file: lines are collected and written Windows-1252 with CR LF to a temporary file beside the
// target, which replaces the target only when complete. An export that stops before Close (a refusal, an
// error) leaves the old file as it was.
class Export_File {
public:
    explicit Export_File(std::string fileName) : name_(std::move(fileName)) {}
    void Line(const std::string& text);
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
