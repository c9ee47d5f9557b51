// Date-times as day counts since 1899-12-30 (local time), and the date and time texts of the tools.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

using TDateTime = double;

struct DateTime_Parts {
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0, ms = 0;
};

// Throws std::invalid_argument for an impossible date or time (the caller's error, as the platform raises).
TDateTime DateTime_Encode(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                          int ms = 0);
bool DateTime_TryEncode(const DateTime_Parts& p, TDateTime& out);
DateTime_Parts DateTime_Decode(TDateTime t);
bool Date_Is_Leap_Year(int year);
int Date_Days_In_Month(int year, int month);

std::string Date_to_yyyy_mm_dd(TDateTime t);
std::string DateTime_to_FileName(TDateTime t);
std::string Time_to_hh_mm_ss(TDateTime t);
TDateTime hh_mm_ss_to_Time(const std::string& s);  // throws on text of another form
std::string Date_to_dd_mm_yyyy(TDateTime t);
TDateTime dd_mm_yyyy_to_Date(const std::string& s);  // throws on text of another form
TDateTime Date_Add_Years(int n, TDateTime t);        // throws from 29 February into a non-leap year
TDateTime DateTime_Add_s(double s, TDateTime t);
double DateTime_Delta_s(TDateTime a, TDateTime b);
double DateTime_Delta_s_Abs(TDateTime a, TDateTime b);
double Time_Delta_s(TDateTime a, TDateTime b);
double Time_Delta_s_Abs(TDateTime a, TDateTime b);
std::string DateTime_delta_hh_mm_ss(TDateTime a, TDateTime b);
std::string DateTime_Delta_Text(TDateTime a, TDateTime b);
