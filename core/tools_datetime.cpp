#include "core/tools_datetime.h"

#include <cmath>
#include <cstdio>

#include "core/tools_number.h"

namespace {

constexpr int64_t kMsPerDay = 86400000;

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
int64_t Days_From_Civil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468;
}

void Civil_From_Days(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yy + (m <= 2));
}

constexpr int64_t kEpochShift = 25569;  // 1899-12-30 .. 1970-01-01

std::string Two(int v) { return Int_to_String_Zero(v, 2); }

int Digits(const std::string& s, size_t pos, size_t len) {
    if (s.size() < pos + len) throw std::invalid_argument("'" + s + "' is not a valid date or time");
    int v = 0;
    for (size_t i = pos; i < pos + len; ++i) {
        const char c = s[i];
        if (c < '0' || c > '9') throw std::invalid_argument("'" + s + "' is not a valid date or time");
        v = v * 10 + (c - '0');
    }
    return v;
}

double Time_Of_Day_ms(TDateTime t) {
    const DateTime_Parts p = DateTime_Decode(t);
    return ((p.hour * 60.0 + p.minute) * 60.0 + p.second) * 1000.0 + p.ms;
}

}  // namespace

bool Date_Is_Leap_Year(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int Date_Days_In_Month(int y, int m) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return (m == 2 && Date_Is_Leap_Year(y)) ? 29 : kDays[m - 1];
}

bool DateTime_TryEncode(const DateTime_Parts& p, TDateTime& out) {
    if (p.year < 1 || p.year > 9999 || p.month < 1 || p.month > 12 || p.day < 1 ||
        p.day > Date_Days_In_Month(p.year, p.month) || p.hour < 0 || p.hour > 23 || p.minute < 0 ||
        p.minute > 59 || p.second < 0 || p.second > 59 || p.ms < 0 || p.ms > 999)
        return false;
    const double days = double(Days_From_Civil(p.year, unsigned(p.month), unsigned(p.day)) + kEpochShift);
    const double frac = (((p.hour * 60.0 + p.minute) * 60.0 + p.second) * 1000.0 + p.ms) / double(kMsPerDay);
    // Before 1899-12-30 the day part counts down while the time part still counts up.
    out = days >= 0 ? days + frac : days - frac;
    return true;
}

TDateTime DateTime_Encode(int year, int month, int day, int hour, int minute, int second, int ms) {
    TDateTime t;
    if (!DateTime_TryEncode({year, month, day, hour, minute, second, ms}, t))
        throw std::invalid_argument("invalid date or time");
    return t;
}

DateTime_Parts DateTime_Decode(TDateTime t) {
    DateTime_Parts p;
    double day_part = std::trunc(t);
    int64_t ms_of_day = std::llround(std::fabs(t - day_part) * double(kMsPerDay));
    if (ms_of_day >= kMsPerDay) {
        ms_of_day -= kMsPerDay;
        day_part += (t >= 0 ? 1 : -1);
    }
    Civil_From_Days(int64_t(day_part) - kEpochShift, p.year, p.month, p.day);
    p.hour = int(ms_of_day / 3600000);
    p.minute = int(ms_of_day / 60000 % 60);
    p.second = int(ms_of_day / 1000 % 60);
    p.ms = int(ms_of_day % 1000);
    return p;
}

std::string Date_to_yyyy_mm_dd(TDateTime t) {
    const DateTime_Parts p = DateTime_Decode(t);
    return Int_to_String_Zero(p.year, 4) + "-" + Two(p.month) + "-" + Two(p.day);
}

std::string DateTime_to_FileName(TDateTime t) {
    const DateTime_Parts p = DateTime_Decode(t);
    return Int_to_String_Zero(p.year, 4) + "-" + Two(p.month) + "-" + Two(p.day) + "_" + Two(p.hour) + "-" +
           Two(p.minute) + "-" + Two(p.second);
}

std::string Time_to_hh_mm_ss(TDateTime t) {
    const DateTime_Parts p = DateTime_Decode(t);
    return Two(p.hour) + ":" + Two(p.minute) + ":" + Two(p.second);
}

TDateTime hh_mm_ss_to_Time(const std::string& s) {
    const int h = Digits(s, 0, 2), m = Digits(s, 3, 2), sec = Digits(s, 6, 2);
    if (h > 23 || m > 59 || sec > 59) throw std::invalid_argument("'" + s + "' is not a valid time");
    return ((h * 60.0 + m) * 60.0 + sec) / 86400.0;
}

std::string Date_to_dd_mm_yyyy(TDateTime t) {
    const DateTime_Parts p = DateTime_Decode(t);
    return Two(p.day) + "." + Two(p.month) + "." + Int_to_String_Zero(p.year, 4);
}

TDateTime dd_mm_yyyy_to_Date(const std::string& s) {
    return DateTime_Encode(Digits(s, 6, 4), Digits(s, 3, 2), Digits(s, 0, 2));
}

TDateTime Date_Add_Years(int n, TDateTime t) {
    DateTime_Parts p = DateTime_Decode(t);
    p.year += n;
    TDateTime r;
    if (!DateTime_TryEncode(p, r)) throw std::invalid_argument("invalid date after adding years");
    return r;
}

TDateTime DateTime_Add_s(double s, TDateTime t) { return t + s / 86400.0; }

double DateTime_Delta_s(TDateTime a, TDateTime b) { return (b - a) * 86400.0; }

double DateTime_Delta_s_Abs(TDateTime a, TDateTime b) { return std::fabs(DateTime_Delta_s(a, b)); }

double Time_Delta_s(TDateTime a, TDateTime b) { return (Time_Of_Day_ms(b) - Time_Of_Day_ms(a)) / 1000.0; }

double Time_Delta_s_Abs(TDateTime a, TDateTime b) { return std::fabs(Time_Delta_s(a, b)); }

std::string DateTime_delta_hh_mm_ss(TDateTime a, TDateTime b) {
    int64_t s = std::llround((b - a) * 86400.0);
    std::string sign;
    if (s < 0) {
        sign = "-";
        s = -s;
    }
    return sign + Int_to_String_Zero(int32_t(s / 3600), 2) + ":" + Two(int(s / 60 % 60)) + ":" +
           Two(int(s % 60));
}

std::string DateTime_Delta_Text(TDateTime a, TDateTime b) {
    const int64_t total = std::llabs(std::llround((b - a) * 86400.0));
    const int64_t days = total / 86400;
    const int hours = int(total / 3600 % 24), minutes = int(total / 60 % 60), seconds = int(total % 60);
    std::string out;
    if (days != 0) out += Int_to_String_Zero(int32_t(days), 2) + " d ";
    if (hours != 0 || days != 0) out += Two(hours) + " h ";
    if (minutes != 0 || hours != 0 || days != 0) out += Two(minutes) + " min ";
    out += Two(seconds) + " s";
    return out;
}
