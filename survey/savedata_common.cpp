#include "survey/savedata_common.h"

#include <QDate>
#include <QLocale>

#include "core/constvar.h"
#include "core/missing_values.h"
#include "core/tools_datetime.h"
#include "core/tools_fileio.h"
#include "core/tools_message.h"
#include "core/tools_number.h"
#include "model/electrode_positions.h"
#include "platform/clock.h"
#include "platform/text_codec.h"

void Export_File::Line(const std::string& text) {
    text_ += text;
    text_ += "\r\n";
}

bool Export_File::Try_Close() { return platform::Write_File_Atomic(name_, platform::Utf8_to_Cp1252(text_)); }

void Export_File::Close() {
    if (!Try_Close()) throw FileIO_Error("File >" + name_ + "< can not be written");
}

// A missing value stored as a single is -999.99902; written with more than three decimals it is still
// -999.999.
std::string Export_Real_Trim(double x, int width, int decimals) {
    return Format_Fixed(Export_Missing(x) ? MissingValue : x, width, decimals, '.');
}

std::string Export_Real(double x, int width, int decimals) {
    return String_PadLeft(width, Export_Real_Trim(x, width, decimals));
}

std::string Export_Coordinate(double x) { return Export_Missing(x) ? std::string("-") : Export_Real_Trim(x, 11, 3); }

std::string Export_Coordinate_0(double x) { return Export_Real(Export_Missing(x) ? 0.0 : x, 11, 3); }

bool Export_Missing(double x) { return Is_Missing_Shown(x); }

const Electrode_Position_Type* Export_Electrode(int64_t n) {
    if (n == MissingValue_int || !Electrode_Position_Table::Contains(n)) return nullptr;
    return &Electrode_Positions[n];
}

const Electrode_Position_Type& Export_Electrode_or_Missing(int64_t n) {
    static const Electrode_Position_Type missing = [] {
        Electrode_Position_Type p;
        p.x_m = p.y_m = p.z_m = p.p_m = p.d_m = MissingValue;
        return p;
    }();
    const Electrode_Position_Type* p = Export_Electrode(n);
    return p ? *p : missing;
}

double Export_Horizontal(const Electrode_Position_Type& p) {
    switch (Profiling_Direction) {
        case 0:
        case 1:
            return p.x_m;
        case 2:
        case 3:
            return p.y_m;
        default:
            return p.p_m;
    }
}

std::string Export_Today_Text() {
    const DateTime_Parts d = DateTime_Decode(platform::Now_DateTime());
    return QLocale().toString(QDate(d.year, d.month, d.day), QLocale::ShortFormat).toStdString();
}

void Export_Report_Left_Out(int32_t count) {
    if (count <= 0) return;
    const std::string n = Int_to_String(count, 0);
    Message_Info_EN_DE(n + " data point(s) left out: their electrodes cannot be written in this file format",
                       n + " Datenpunkt(e) ausgelassen: ihre Elektroden können in diesem Dateiformat nicht "
                           "geschrieben werden");
}
