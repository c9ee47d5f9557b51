#include "core/tools_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>

#include "core/tools_message.h"
#include "platform/decimal_separator.h"

namespace {

std::mt19937& Rng() {
    static std::mt19937 rng(std::random_device{}());
    return rng;
}

// Widths count characters as the file holds them (one byte each), not UTF-8 bytes: eight bytes at a time,
// a continuation byte has its top bit set and the next one clear.
size_t Char_Count(const char* s, size_t n) {
    size_t continuation = 0, i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, s + i, sizeof w);
        const uint64_t marks = (w & ~(w << 1) & 0x8080808080808080ULL) >> 7;  // 1 in each such byte
        continuation += size_t((marks * 0x0101010101010101ULL) >> 56);
    }
    for (; i < n; ++i) continuation += (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80;
    return n - continuation;
}

std::string Pad_Left(const char* s, size_t n, int width, char fill = ' ') {
    const size_t chars = Char_Count(s, n);
    if (int(chars) >= width) return std::string(s, n);
    const size_t pad = size_t(width) - chars;
    std::string out(pad + n, fill);
    std::memcpy(out.data() + pad, s, n);
    return out;
}

std::string Pad_Left(const std::string& s, int width, char fill = ' ') {
    return Pad_Left(s.data(), s.size(), width, fill);
}

std::string Replace_All(std::string s, char from, char to) {
    std::replace(s.begin(), s.end(), from, to);
    return s;
}

// 10^0 .. 10^18
constexpr std::array<uint64_t, 19> kPow10 = [] {
    std::array<uint64_t, 19> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

constexpr int kExponentLow = -17, kExponentCount = 36;  // floor(log10) reaching -17 .. 18
constexpr int kBinaryLow = -60, kBinaryCount = 121;      // 2^-60 .. 2^60 cover 1e-17 .. 1e18

// A binary range [2^e, 2^(e+1)) holds at most one threshold, so one look-up and one comparison decide.
struct Exponent_Tables {
    std::array<double, kExponentCount> reach;  // the smallest value whose floor(log10) reaches -17 + i
    std::array<int8_t, kBinaryCount> below;    // the last threshold at or below 2^(kBinaryLow + i), or the first
};

// Found with the library's log10 at run time. A plain function, not a lambda: the compiler would evaluate
// that at compile time with its own log10, which rounds differently just below some powers of ten.
Exponent_Tables Make_Exponent_Tables() {
    Exponent_Tables t{};
    for (int i = 0; i < kExponentCount; ++i) {
        const int k = kExponentLow + i;
        auto reaches = [k](double d) { return std::floor(std::log10(d)) >= k; };
        double d = std::pow(10.0, k);
        while (reaches(d)) d = std::nextafter(d, 0.0);
        while (!reaches(d)) d = std::nextafter(d, HUGE_VAL);
        t.reach[size_t(i)] = d;
    }
    for (int b = 0; b < kBinaryCount; ++b) {
        const double p = std::ldexp(1.0, kBinaryLow + b);
        int i = 0;
        while (i + 1 < kExponentCount && t.reach[size_t(i + 1)] <= p) ++i;
        t.below[size_t(b)] = int8_t(i);
    }
    return t;
}

// Digits before the point, or minus the zeros right after it, as floor(log10(ax)) + 1 with the platform's
// log10: just below a power of ten that can give one more than the exact count, and the texts follow it.
// Only -17..19 tell the texts apart (precision is at most 18), so below 1e-17 it gives -17, from 1e18 on 19.
int Decimal_Exponent(double ax) {
    static const Exponent_Tables t = Make_Exponent_Tables();
    if (ax < t.reach[0]) return kExponentLow;
    if (ax >= t.reach[kExponentCount - 1]) return kExponentLow + kExponentCount;
    uint64_t bits;
    std::memcpy(&bits, &ax, sizeof bits);
    const int binary = int((bits >> 52) & 0x7FF) - 1023;
    const int i = t.below[size_t(binary - kBinaryLow)];
    return kExponentLow + 1 + i + (ax >= t.reach[size_t(i + 1)] ? 1 : 0);
}

// |x| * 10^after rounded to an integer as a text with 20 more digits decides it: the platform prints those
// exactly, rounded, and the first one left off rounds up from 5. So halves go away from zero on the exact
// value of the double (2.675 is below its half). Less than half a unit of the 20th extra digit below a half
// would round up too; no double with a digit that can round comes that close, but the check is cheap.
// `after` is 0..18 and the result below 10^19.
uint64_t Scaled_Rounded(double ax, int after) {
    using u128 = unsigned __int128;
    uint64_t bits;
    std::memcpy(&bits, &ax, sizeof bits);
    const int biased = int((bits >> 52) & 0x7FF);
    uint64_t m = bits & ((uint64_t(1) << 52) - 1);
    int e = -1074;
    if (biased != 0) m |= uint64_t(1) << 52, e = biased - 1075;
    const u128 scaled = u128(m) * kPow10[after];  // below 2^113
    if (e >= 0) return uint64_t(scaled << e);
    const int k = -e;
    if (k >= 128) return 0;  // far below a unit of the last digit
    const u128 q = scaled >> k, r = scaled & ((u128(1) << k) - 1), half = u128(1) << (k - 1);
    bool up = r >= half;
    if (!up) {
        // Below the half by d / 2^k: up when d * 10^20 <= 2^(k-1). d >= 2^61 is always too far.
        const u128 d = half - r;
        up = (d >> 61) == 0 && d * (u128(kPow10[10]) * kPow10[10]) <= half;
    }
    return uint64_t(q) + (up ? 1 : 0);
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the lowest `count` digits of n backwards in front of p and takes them off n.
[[gnu::always_inline]] inline char* Put_Digits(char* p, uint64_t& n, int count) {
    for (; count >= 2; count -= 2) {
        const size_t pair = size_t(n % 100) * 2;
        n /= 100;
        p -= 2;
        std::memcpy(p, kDigitPairs + pair, 2);
    }
    if (count == 1) {
        *--p = char('0' + n % 10);
        n /= 10;
    }
    return p;
}

// The texts are built backwards from the end of a buffer, so that the padding can go in front.
constexpr size_t kTextMax = 48;  // sign, 18 integer digits, separator, 18 decimals

// The platform's exponent form with `precision` significant digits (mantissa, "E", sign, at least two
// exponent digits), written so that it ends at `end`.
char* Exponent_Text(char* end, double x, int precision, char separator) {
    char buf[kTextMax];
    const std::to_chars_result res =
        std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, precision - 1);
    const char* e = std::find(buf, res.ptr, 'e');
    const char* ex = e + 2;
    while (res.ptr - ex > 1 && *ex == '0') ++ex;
    char* p = end - (res.ptr - ex);
    std::memcpy(p, ex, size_t(res.ptr - ex));
    if (res.ptr - ex < 2) *--p = '0';
    *--p = e[1];
    *--p = 'E';
    p -= e - buf;
    for (size_t i = 0; buf + i != e; ++i) p[i] = buf[i] == '.' ? separator : buf[i];
    return p;
}

// Format_Fixed written so that it ends at `end`, with kTextMax characters of room in front; returns its start.
char* Fixed_Text(char* end, double x, int precision, int decimals, char separator) {
    auto literal = [end](const char* text, size_t n) { return static_cast<char*>(std::memcpy(end - n, text, n)); };
    if (std::isnan(x)) return literal("NAN", 3);
    if (std::isinf(x)) return x > 0 ? literal("INF", 3) : literal("-INF", 4);
    precision = std::clamp(precision, 1, 18);
    decimals = std::clamp(decimals, 0, 18);
    const double ax = std::fabs(x);
    // The significant digits that `precision` counts start at the first non-zero digit.
    const int exponent = ax == 0.0 ? 1 : Decimal_Exponent(ax);
    if (exponent > precision) return Exponent_Text(end, x, precision, separator);
    const int after = std::min(decimals, precision - exponent);
    const uint64_t rounded = Scaled_Rounded(ax, after);
    uint64_t n = rounded;
    char* p = end;
    for (int i = after; i < decimals; ++i) *--p = '0';
    p = Put_Digits(p, n, after);
    if (decimals > 0) *--p = separator;
    char* const whole_end = p;
    while (n >= 100) p = Put_Digits(p, n, 2);
    p = Put_Digits(p, n, n >= 10 ? 2 : 1);
    // Rounding can carry into one more integer digit than the precision allows (9999.6 with 4 digits).
    if (whole_end - p > precision) return Exponent_Text(end, x, precision, separator);
    // A value that rounds to zero has no sign.
    if (x < 0 && rounded != 0) *--p = '-';
    return p;
}

// Real_to_String of x with the given separator.
std::string Padded_Fixed_Text(double x, int width, int decimals, char separator) {
    constexpr int kPadRoom = 32;
    char buf[kPadRoom + kTextMax];
    char* const end = buf + sizeof buf;
    char* p = Fixed_Text(end, x, width, decimals, separator);
    const size_t n = size_t(end - p);
    // Only a separator outside ASCII can make characters and bytes differ.
    const size_t chars = (static_cast<unsigned char>(separator) & 0xC0) == 0x80 ? Char_Count(p, n) : n;
    if (int(chars) >= width) return std::string(p, n);
    const size_t pad = size_t(width) - chars;
    if (pad > size_t(kPadRoom)) return Pad_Left(p, n, width);
    p -= pad;
    std::memset(p, ' ', pad);
    return std::string(p, n + pad);
}

}  // namespace

bool Is_Equal(double a, double b, double eps) { return std::fabs(a - b) < eps; }
bool Is_Missing_Shown(double x) { return Is_Equal(x, MissingValue, 0.01); }
bool Is_Missing(double x) { return Is_Equal(x, MissingValue, 0.001); }

std::string Format_Fixed(double x, int precision, int decimals, char separator) {
    char buf[kTextMax];
    char* const end = buf + sizeof buf;
    const char* p = Fixed_Text(end, x, precision, decimals, separator);
    return std::string(p, size_t(end - p));
}

std::string Real_to_String(double x, int width, int decimals) {
    return Padded_Fixed_Text(x, width, decimals, platform::DecimalSeparator());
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

// The text never begins with a blank, so the unpadded one is the padded one without its leading blanks.
std::string Real_to_String_Dash(double x, int width, int decimals) {
    if (Is_Missing_Shown(x)) return "-";
    return Format_Fixed(x, width, decimals, platform::DecimalSeparator());
}

std::string Int_to_String(int64_t n, int width) {
    char buf[24];
    const char* end = std::to_chars(buf, buf + sizeof buf, n).ptr;
    return Pad_Left(buf, size_t(end - buf), width);
}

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
