#include "core/tools_number.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "core/tools_message.h"
#include "platform/decimal_separator.h"

namespace {

std::mt19937& Rng() {
    static std::mt19937 rng(std::random_device{}());
    return rng;
}

// Widths count characters as the file holds them (one byte each), not UTF-8 bytes.
size_t Char_Count(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string Pad_Left(const std::string& s, int width, char fill = ' ') {
    const size_t n = Char_Count(s);
    if (int(n) >= width) return s;
    return std::string(size_t(width) - n, fill) + s;
}

std::string Replace_All(std::string s, char from, char to) {
    std::replace(s.begin(), s.end(), from, to);
    return s;
}

// Decimal text of x with `after` digits, halves rounded away from zero as the platform's formatting does.
std::string Round_Half_Away(double x, int after) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", after + 20, std::fabs(x));
    std::string s = buf;
    const size_t dot = s.find('.');
    const char next = s[dot + 1 + size_t(after)];
    s.resize(after == 0 ? dot : dot + 1 + size_t(after));
    if (next >= '5') {
        int i = int(s.size()) - 1;
        for (; i >= 0; --i) {
            if (s[size_t(i)] == '.') continue;
            if (s[size_t(i)] == '9') {
                s[size_t(i)] = '0';
            } else {
                ++s[size_t(i)];
                break;
            }
        }
        if (i < 0) s.insert(0, 1, '1');
    }
    if (x < 0) s.insert(0, 1, '-');
    return s;
}

}  // namespace

bool Is_Equal(double a, double b, double eps) { return std::fabs(a - b) < eps; }
bool Is_Missing_Shown(double x) { return Is_Equal(x, MissingValue, 0.01); }
bool Is_Missing(double x) { return Is_Equal(x, MissingValue, 0.001); }

std::string Format_Fixed(double x, int precision, int decimals, char separator) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
    precision = std::clamp(precision, 1, 18);
    decimals = std::clamp(decimals, 0, 18);
    const double ax = std::fabs(x);
    auto exponent_form = [&] {
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.*E", precision - 1, x);
        std::string s = buf;
        const size_t e = s.find('E');
        std::string mant = s.substr(0, e), ex = s.substr(e + 1);
        const char sign = ex[0];
        ex = ex.substr(1);
        while (ex.size() > 1 && ex[0] == '0') ex.erase(0, 1);
        if (separator != '.') mant = Replace_All(mant, '.', separator);
        return mant + "E" + sign + Pad_Left(ex, 2, '0');
    };
    // Decimal exponent: digits before the point, or minus the zeros right after it. The significant digits
    // that `precision` counts start at the first non-zero digit.
    const int exponent = ax == 0.0 ? 1 : int(std::floor(std::log10(ax))) + 1;
    if (exponent > precision) return exponent_form();
    const int after = std::min(decimals, precision - exponent);
    std::string s = Round_Half_Away(x, after);
    // Rounding can carry into one more integer digit than the precision allows (9999.6 with 4 digits).
    const size_t int_end = std::min(s.find('.'), s.size());
    if (int(int_end) - (s[0] == '-' ? 1 : 0) > precision) return exponent_form();
    if (after < decimals) {
        if (after == 0) s += '.';
        s.append(size_t(decimals - after), '0');
    }
    // A value that rounds to zero has no sign.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    if (separator != '.') s = Replace_All(s, '.', separator);
    return s;
}

std::string Real_to_String(double x, int width, int decimals) {
    return Pad_Left(Format_Fixed(x, width, decimals, platform::DecimalSeparator()), width);
}

std::string Single_to_String_Blank(float x, int width, int decimals) {
    return Real_to_String_Blank(double(x), width, decimals);
}

std::string Real_to_String_Blank(double x, int width, int decimals) {
    return Is_Missing_Shown(x) ? std::string() : Real_to_String(x, width, decimals);
}

std::string Real_to_String_Char(double x, int width, int decimals, char c) {
    return Is_Missing_Shown(x) ? std::string(1, c) : Real_to_String(x, width, decimals);
}

std::string Real_to_String_Question(double x, int width, int decimals) {
    return Real_to_String_Char(x, width, decimals, '?');
}

std::string Real_to_String_Dash(double x, int width, int decimals) {
    if (Is_Missing_Shown(x)) return "-";
    std::string s = Real_to_String(x, width, decimals);
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

std::string Int_to_String(int64_t n, int width) { return Pad_Left(std::to_string(n), width); }

std::string Int_to_String_Zero(int64_t n, int width) {
    if (n >= 0) return Pad_Left(std::to_string(n), width, '0');
    // The sign goes in front of the zeros; the magnitude is unsigned, so the smallest value has one too.
    std::string s(1, '-');
    s += Pad_Left(std::to_string(0 - uint64_t(n)), width - 1, '0');
    return s;
}

std::string Int_to_String_Question(int32_t n, int width) {
    return n == MissingValue_int ? std::string("?") : Int_to_String(n, width);
}

std::string Bool_to_10(bool b) { return b ? "1" : "0"; }
std::string Bool_to_OK(bool b) { return b ? "OK" : "--"; }
std::string Bool_to_true_false(bool b) { return b ? "true" : "false"; }
std::string Bool_to_yes_no(bool b) { return b ? "yes" : "no"; }
std::string Bool_to_OK_ERROR(bool b) { return b ? "OK" : "ERROR"; }
bool Int_to_Bool(int32_t n) { return n == 1; }

std::string String_Pad(int width, const std::string& text) { return Pad_Left(text.empty() ? "-" : text, width); }
std::string String_PadLeft(int width, const std::string& text) { return Pad_Left(text, width); }

double Text_to_Float(const std::string& text, char separator, bool& ok) {
    ok = false;
    size_t b = text.find_first_not_of(' ');
    if (b == std::string::npos) return 0;
    size_t e = text.find_last_not_of(' ');
    const std::string s = text.substr(b, e - b + 1);
    // [sign] digits [separator digits] [E [sign] digits], with at least one mantissa digit.
    size_t i = 0;
    std::string c_form;
    if (s[i] == '+' || s[i] == '-') c_form += s[i++];
    size_t mant_digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) c_form += s[i++], ++mant_digits;
    if (i < s.size() && s[i] == separator) {
        c_form += '.';
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) c_form += s[i++], ++mant_digits;
    }
    if (mant_digits == 0) return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        c_form += 'E';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) c_form += s[i++];
        size_t exp_digits = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) c_form += s[i++], ++exp_digits;
        if (exp_digits == 0) return 0;
    }
    if (i != s.size()) return 0;
    const double v = std::strtod(c_form.c_str(), nullptr);
    if (!std::isfinite(v)) return 0;
    ok = true;
    return v;
}

double String_to_Real(const std::string& text, bool showMessage, double def) {
    std::string s = Replace_All(text, ',', '.');
    if (s.empty() || s == "-") return def;
    const char sep = platform::DecimalSeparator();
    bool ok = false;
    double v = Text_to_Float(s, sep, ok);
    if (ok) return v;
    s = Replace_All(s, '.', ',');
    v = Text_to_Float(s, sep, ok);
    if (ok) return v;
    if (showMessage) Message_Problem_EN_DE(">" + s + "< is not a number", ">" + s + "< ist keine Zahl");
    return def;
}

double String_to_Real_Missing(const std::string& text) {
    if (text.empty()) return MissingValue;
    return String_to_Real(text, false, MissingValue);
}

int32_t String_to_Int(const std::string& text, int32_t def) {
    size_t b = text.find_first_not_of(' ');
    if (b == std::string::npos) return def;
    size_t e = text.find_last_not_of(' ');
    const std::string s = text.substr(b, e - b + 1);
    size_t i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    if (i >= s.size()) return def;
    for (size_t k = i; k < s.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(s[k]))) return def;
    errno = 0;
    const long long v = std::strtoll(s.c_str(), nullptr, 10);
    if (errno != 0 || v < INT32_MIN || v > INT32_MAX) return def;
    return int32_t(v);
}

bool Is_Number_Char(char c) {
    return c == '+' || c == ',' || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 'E';
}

namespace {

double Number_n(const std::string& line, int n, char excluded, int& endPos) {
    if (n <= 0 || line.empty()) return MissingValue;
    auto is_num = [excluded](char c) { return c != excluded && Is_Number_Char(c); };
    size_t i = 0;
    int count = 0;
    while (i < line.size()) {
        while (i < line.size() && !is_num(line[i])) ++i;
        if (i >= line.size()) break;
        const size_t start = i;
        while (i < line.size() && is_num(line[i])) ++i;
        if (++count == n) {
            std::string token = line.substr(start, i - start);
            if (token.size() >= 2 && token[0] == '-' && token[1] == '-') token.erase(0, 1);
            endPos = int(i) + 1;
            return String_to_Real(token, false, MissingValue);
        }
        ++i;  // the character that ended the run is passed over
    }
    return MissingValue;
}

}  // namespace

double String_Number_n(const std::string& line, int n, int& endPos) { return Number_n(line, n, '\0', endPos); }

double String_Number_n_Sep(const std::string& line, int n, char sep, int& endPos) {
    return Number_n(line, n, sep, endPos);
}

double String_Number_n_Zero(const std::string& line, int n, int& endPos) {
    const double v = String_Number_n(line, n, endPos);
    return Is_Missing(v) ? 0.0 : v;
}

int32_t Int_Min(int32_t a, int32_t b) { return a < b ? a : b; }
int32_t Int_Max(int32_t a, int32_t b) { return a > b ? a : b; }

int32_t Int_Min4(int32_t a, int32_t b, int32_t c, int32_t d) {
    int32_t r = MissingValue_int;
    for (int32_t v : {a, b, c, d}) {
        if (v == MissingValue_int) continue;
        if (r == MissingValue_int || v < r) r = v;
    }
    return r;
}

namespace {
int32_t Max_Of(std::initializer_list<int32_t> vs) {
    int32_t r = MissingValue_int;
    for (int32_t v : vs) {
        if (v == MissingValue_int) continue;
        if (r == MissingValue_int || v > r) r = v;
    }
    return r;
}
}  // namespace

int32_t Int_Max4(int32_t a, int32_t b, int32_t c, int32_t d) { return Max_Of({a, b, c, d}); }
int32_t Int_Max6(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f) {
    return Max_Of({a, b, c, d, e, f});
}

bool Integer_ganzzahliger_Teiler(int32_t a, int32_t b) { return b != 0 && int64_t(a) % int64_t(b) == 0; }
bool Int_is_Even(int64_t n) { return n % 2 == 0; }
bool Int_is_Odd(int64_t n) { return n % 2 != 0; }

double Real_Add_Noise(double percent, double x) {
    const int64_t span = int64_t(200.0 * percent);
    if (span <= 0) return x;
    std::uniform_int_distribution<int64_t> dist(0, span - 1);
    const double r = double(dist(Rng()));
    return x + x * (r - 100.0 * percent) * 0.0001;
}

void Tools_Random_Seed(uint32_t seed) { Rng().seed(seed); }
