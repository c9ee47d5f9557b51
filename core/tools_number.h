// Fixed-width number texts with the program's missing values, and tolerant text-to-number parsing.
#pragma once
#include <cstdint>
#include <string>

#include "core/missing_values.h"

bool Is_Equal(double a, double b, double eps);
// A shown or stored value is missing within 0.01 of -999.999.
bool Is_Missing_Shown(double x);
bool Is_Missing(double x);  // within 0.001, where a reading is judged

// The platform's fixed-point form: `precision` significant digits at most, `decimals` after the separator,
// exponent form when the integer part has more than `precision` digits. Not padded.
std::string Format_Fixed(double x, int precision, int decimals, char separator);

std::string Real_to_String(double x, int width, int decimals);
std::string Single_to_String_Blank(float x, int width, int decimals);
std::string Real_to_String_Blank(double x, int width, int decimals);
std::string Real_to_String_Char(double x, int width, int decimals, char c);
std::string Real_to_String_Question(double x, int width, int decimals);
std::string Real_to_String_Dash(double x, int width, int decimals);
std::string Int_to_String(int64_t n, int width);
std::string Int_to_String_Zero(int64_t n, int width);
std::string Int_to_String_Question(int32_t n, int width);
std::string Bool_to_10(bool b);
std::string Bool_to_OK(bool b);
std::string Bool_to_true_false(bool b);
std::string Bool_to_yes_no(bool b);
std::string Bool_to_OK_ERROR(bool b);
bool Int_to_Bool(int32_t n);
std::string String_Pad(int width, const std::string& text);
std::string String_PadLeft(int width, const std::string& text);

// Parses a real with either separator; `ok` false when the text is no number.
double Text_to_Float(const std::string& text, char separator, bool& ok);
double String_to_Real(const std::string& text, bool showMessage, double def);
double String_to_Real_Missing(const std::string& text);
int32_t String_to_Int(const std::string& text, int32_t def);

bool Is_Number_Char(char c);
// The n-th number of a line (1-based); endPos is the 1-based position just behind it.
double String_Number_n(const std::string& line, int n, int& endPos);
double String_Number_n_Sep(const std::string& line, int n, char sep, int& endPos);
double String_Number_n_Zero(const std::string& line, int n, int& endPos);

int32_t Int_Min(int32_t a, int32_t b);
int32_t Int_Max(int32_t a, int32_t b);
int32_t Int_Min4(int32_t a, int32_t b, int32_t c, int32_t d);  // ignores MissingValue_int
int32_t Int_Max4(int32_t a, int32_t b, int32_t c, int32_t d);
int32_t Int_Max6(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f);
bool Integer_ganzzahliger_Teiler(int32_t a, int32_t b);
bool Int_is_Even(int64_t n);
bool Int_is_Odd(int64_t n);
double Real_Add_Noise(double percent, double x);
void Tools_Random_Seed(uint32_t seed);
