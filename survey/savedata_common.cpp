/*
 * Turns numbers and electrode records into the text columns of the export files and writes a
 * collected file to disk. The number helpers build on each other: some extend a line of the
 * caller, others return a text of their own, and a text longer than its column is never cut. What
 * counts as missing is decided in one place, so a writer's filter and the printed text agree. A
 * file's text stays in memory until it is closed, and nothing reaches the disk before that.
 */
#include "survey/savedata_common.h"

#include <charconv>
#include <cstring>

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

namespace {

// Plain ASCII is the same in UTF-8 and Windows-1252; only a name or a text with other characters needs
// the conversion. Eight bytes at a time.
bool Is_Ascii(const std::string& s) {
    uint64_t high = 0;
    size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, s.data() + i, sizeof w);
        high |= w;
    }
    for (; i < s.size(); ++i) high |= static_cast<unsigned char>(s[i]);
    // The mask picks the top bit of each of the eight bytes, which is set in every byte of a
    // non-ASCII UTF-8 character. The order of the bytes in the word does not matter to it, and an
    // empty text passes as ASCII.
    return (high & 0x8080808080808080ULL) == 0;
}

}  // namespace

bool Export_File::Try_Close() {
    if (Is_Ascii(text_)) return platform::Write_File_Atomic(name_, text_);
    return platform::Write_File_Atomic(name_, platform::Utf8_to_Cp1252(text_));
}

void Export_File::Close() {
    if (!Try_Close()) throw FileIO_Error("File >" + name_ + "< can not be written");
}

// A missing value stored as a single is -999.99902; written with more than three decimals it is still
// -999.999.
std::string Export_Real_Trim(double x, int width, int decimals) {
    return Format_Fixed(Export_Missing(x) ? MissingValue : x, width, decimals, '.');
}

// The fixed-point texts are ASCII, so their bytes are their characters when padding.
void Export_Append_Real(std::string& line, double x, int width, int decimals) {
    const std::string t = Export_Real_Trim(x, width, decimals);
    // 12.5 with width 7 and 3 decimals is "12.500", six characters, and gets one blank in front.
    if (width > 0 && t.size() < size_t(width)) line.append(size_t(width) - t.size(), ' ');
    line += t;
}

void Export_Append_Coordinate(std::string& line, double x) {
    if (Export_Missing(x))
        line += '-';
    else
        line += Export_Real_Trim(x, 11, 3);
}

void Export_Append_Coordinate_0(std::string& line, double x) {
    Export_Append_Real(line, Export_Missing(x) ? 0.0 : x, 11, 3);
}

void Export_Append_Int(std::string& line, int64_t n, int width) {
    char buf[24];
    // The longest 64-bit number has 20 characters, sign included, so the buffer suffices and the
    // error code of to_chars needs no look.
    const char* end = std::to_chars(buf, buf + sizeof buf, n).ptr;
    const size_t len = size_t(end - buf);
    if (width > 0 && len < size_t(width)) line.append(size_t(width) - len, ' ');
    line.append(buf, len);
}

std::string Export_Real(double x, int width, int decimals) {
    std::string s;
    Export_Append_Real(s, x, width, decimals);
    return s;
}

std::string Export_Coordinate(double x) { return Export_Missing(x) ? std::string("-") : Export_Real_Trim(x, 11, 3); }

std::string Export_Coordinate_0(double x) {
    std::string s;
    Export_Append_Coordinate_0(s, x);
    return s;
}

bool Export_Missing(double x) { return Is_Missing_Shown(x); }

Export_Electrode_Texts::Export_Electrode_Texts(Make make)
    : make_(std::move(make)), texts_(size_t(Electrode_Position_Table::count)), made_(texts_.size(), false) {}

void Export_Electrode_Texts::Append(std::string& line, const Electrode_Position_Type& p) {
    // std::less orders pointers into different objects too, where a plain < gives no dependable
    // answer; p may well be a record from outside the table.
    const std::less<const Electrode_Position_Type*> before;
    const Electrode_Position_Type* const first = Electrode_Positions.begin();
    if (before(&p, first) || !before(&p, Electrode_Positions.end())) {
        make_(line, p);
        return;
    }
    const size_t slot = size_t(&p - first);
    // A flag of its own marks a finished text, since an empty string could be a valid result of
    // make_.
    if (!made_[slot]) {
        make_(texts_[slot], p);
        made_[slot] = true;
    }
    line += texts_[slot];
}

const Electrode_Position_Type* Export_Electrode(int64_t n) {
    if (n == MissingValue_int || !Electrode_Position_Table::Contains(n)) return nullptr;
    return &Electrode_Positions[n];
}

const Electrode_Position_Type& Export_Electrode_or_Missing(int64_t n) {
    // One shared record that lives until the program ends, so the returned reference stays valid
    // and several poles of a point may refer to it at once.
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
