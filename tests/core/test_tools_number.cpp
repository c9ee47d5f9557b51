/*
 * Checks the conversions between numbers and text, first against literal expected strings and
 * values, then against a slow reference formatter built on printf and log10. SameAsReference sends
 * a value through the library's forms and through namespace reference and counts the texts that
 * differ. Its input is a hand-picked list, run through widths and decimals beyond both clamps, and
 * seven pseudo-random generators started from a fixed seed. The decimal separator is state that
 * the library and the reference both read, so the comparing loops set it before they format.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/constvar.h"
#include "core/tools.h"
#include "platform/decimal_separator.h"
#include "tests/support/scripted_boxes.h"

namespace {

// One call and its text. The width acts twice: as the number of significant digits the value may
// show and as the least length of the result. 123.456 with width 4 and 3 decimals keeps four
// digits, 123.5, is filled with zeros to 123.500, and so ends longer than its width.
struct FixedCase {
    double x;
    int width, decimals;
    const char* point;  // expected with "." as separator
};

class RealToStringTest : public ::testing::TestWithParam<char> {};

TEST_P(RealToStringTest, FixedWidthAndDecimalsUnderBothSeparators) {
    const char sep = GetParam();
    platform::DecimalSeparator_Set(sep);
    const FixedCase cases[] = {
        {-999.999, 8, 3, "-999.999"},
        {1.5, 8, 3, "   1.500"},
        {0.0, 5, 2, " 0.00"},
        {-0.0001, 6, 2, "  0.00"},       // rounds to zero: no sign
        {123.456, 4, 3, "123.500"},      // precision caps significant digits
        {2.5, 6, 0, "     3"},           // halves round away from zero
        {-0.125, 6, 2, " -0.13"},
        {12345.678, 10, 2, "  12345.68"},
        {99999.0, 3, 1, "1.00E+05"},     // more integer digits than the precision
        {1234.5, 2, 1, "1.2E+03"},
        // Significant digits start at the first non-zero digit, also below 1.
        {0.5, 1, 3, "0.500"},
        {0.000123456, 4, 8, "0.00012350"},
        {-0.0456, 2, 4, "-0.0460"},
        {9999.6, 4, 1, "1.000E+04"},  // rounding to 4 digits carries into a fifth integer digit
        {999.96, 5, 1, "1000.0"},     // the carry still fits the precision
    };
    for (const FixedCase& c : cases) {
        std::string want = c.point;
        // One table serves both separators, exponent forms included: 1.00E+05 is expected as
        // 1,00E+05 under the comma.
        if (sep == ',') std::replace(want.begin(), want.end(), '.', ',');
        EXPECT_EQ(Real_to_String(c.x, c.width, c.decimals), want) << c.x << " " << c.width << "." << c.decimals;
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, RealToStringTest, ::testing::Values('.', ','));

TEST(NumberText, MissingValueForms) {
    EXPECT_EQ(Real_to_String(-999.999, 8, 3), "-999.999");
    EXPECT_EQ(Real_to_String_Blank(-999.999, 8, 3), "");
    EXPECT_EQ(Single_to_String_Blank(-999.999f, 8, 3), "");
    EXPECT_EQ(Real_to_String_Blank(-999.9995, 8, 3), "");  // within 0.001 counts as missing
    EXPECT_EQ(Real_to_String_Dash(-999.999, 8, 3), "-");
    // The Dash form drops the padding: 3.25 in width 8 comes back as four characters, while the
    // Blank form below keeps its leading blanks.
    EXPECT_EQ(Real_to_String_Dash(3.25, 8, 2), "3.25");
    EXPECT_EQ(Real_to_String_Question(-999.999, 8, 3), "?");
    EXPECT_EQ(Real_to_String_Char(-999.999, 8, 3, '*'), "*");
    EXPECT_EQ(Real_to_String_Blank(-999.9, 8, 1), "  -999.9");  // a real value close by is shown
}

TEST(NumberText, IntegersBooleansAndPadding) {
    EXPECT_EQ(Int_to_String(42, 5), "   42");
    EXPECT_EQ(Int_to_String(123456, 3), "123456");  // a wider text is never cut
    EXPECT_EQ(Int_to_String_Zero(7, 3), "007");
    // The sign takes one of the places and stays in front of the zeros, so only one zero fits
    // here.
    EXPECT_EQ(Int_to_String_Zero(-7, 3), "-07");
    EXPECT_EQ(Int_to_String_Zero(-7, 0), "-7");
    // The magnitude of INT64_MIN does not fit in int64_t, so negating the number first would
    // overflow. Its 19 digits and the sign make 20 characters, which leaves one zero for width 21.
    EXPECT_EQ(Int_to_String_Zero(INT64_MIN, 21), "-09223372036854775808");
    EXPECT_EQ(Int_to_String_Question(MissingValue_int, 4), "?");
    EXPECT_EQ(Int_to_String_Question(12, 4), "  12");
    EXPECT_EQ(Bool_to_10(true) + Bool_to_10(false), "10");
    EXPECT_EQ(Bool_to_OK(false), "--");
    EXPECT_EQ(Bool_to_true_false(true), "true");
    EXPECT_EQ(Bool_to_yes_no(false), "no");
    EXPECT_EQ(Bool_to_OK_ERROR(false), "ERROR");
    EXPECT_TRUE(Int_to_Bool(1));
    EXPECT_FALSE(Int_to_Bool(2));
    // An empty text becomes a dash in String_Pad but stays blank in String_PadLeft.
    EXPECT_EQ(String_Pad(3, ""), "  -");
    EXPECT_EQ(String_Pad(3, "ab"), " ab");
    EXPECT_EQ(String_PadLeft(3, ""), "   ");
    // In UTF-8 this word has 5 characters in 7 bytes; counting bytes would find it wider than 6
    // and add no blank.
    EXPECT_EQ(String_PadLeft(6, "Grüße"), " Grüße");  // widths count characters, not bytes
    EXPECT_EQ(String_Pad(4, "µV"), "  µV");
}

class StringToRealTest : public ::testing::TestWithParam<char> {};

TEST_P(StringToRealTest, AcceptsPointAndCommaWhateverTheSeparator) {
    platform::DecimalSeparator_Set(GetParam());
    // The fallback 7.0 is the value of none of the accepted texts, so a result of 7 can only mean
    // that the text was refused.
    struct {
        const char* text;
        double want;
    } cases[] = {{"1,5", 1.5}, {"1.5", 1.5}, {"-2.25", -2.25}, {" 3 ", 3.0}, {"1E3", 1000.0},
                 {"-", 7.0},   {"", 7.0},    {"1.2.3", 7.0},  {"12a", 7.0},  {"+4", 4.0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(String_to_Real(c.text, false, 7.0), c.want) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Separators, StringToRealTest, ::testing::Values('.', ','));

TEST(StringToReal, UnparsableTextWithMessageShowsTheWordInTheLanguage) {
    {
        // The inner scope ends this object before the language changes and the second one is made.
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, ">abc< is not a number");
        EXPECT_DOUBLE_EQ(String_to_Real("abc", true, -1.0), -1.0);
    }
    ProgrammSprache = 1;
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, ">x< ist keine Zahl");
    String_to_Real("x", true, 0.0);
}

TEST(StringToReal, MissingAndIntegerForms) {
    EXPECT_DOUBLE_EQ(String_to_Real_Missing(""), MissingValue);
    EXPECT_DOUBLE_EQ(String_to_Real_Missing("x"), MissingValue);
    EXPECT_DOUBLE_EQ(String_to_Real_Missing("2,5"), 2.5);
    EXPECT_EQ(String_to_Int("42", 0), 42);
    EXPECT_EQ(String_to_Int(" -3 ", 0), -3);
    EXPECT_EQ(String_to_Int("4.5", 9), 9);
    EXPECT_EQ(String_to_Int("", 9), 9);
    // Too large for 32 bits: the fallback comes back, not a wrapped or cut number.
    EXPECT_EQ(String_to_Int("99999999999", 9), 9);
}

TEST(StringNumberN, TokensOfALine) {
    int end = 0;
    EXPECT_DOUBLE_EQ(String_Number_n("U= --12.5 mV ovld", 1, end), -12.5);
    // The end is the position just past the token, counted from 1: the 5 of 12.5 is the 9th
    // character, so 10. The doubled minus sign before the number still gives one negative value.
    EXPECT_EQ(end, 10);
    EXPECT_DOUBLE_EQ(String_Number_n("U= --12.5 mV ovld", 2, end), MissingValue);
    EXPECT_DOUBLE_EQ(String_Number_n("1 2 3", 3, end), 3.0);
    EXPECT_EQ(end, 6);
    EXPECT_DOUBLE_EQ(String_Number_n("E 5", 1, end), MissingValue);  // "E" alone is a token, no number
    EXPECT_DOUBLE_EQ(String_Number_n("E 5", 2, end), 5.0);
    EXPECT_DOUBLE_EQ(String_Number_n("1.2.3 4", 1, end), MissingValue);
    EXPECT_DOUBLE_EQ(String_Number_n("1.2.3 4", 2, end), 4.0);
    EXPECT_DOUBLE_EQ(String_Number_n("", 1, end), MissingValue);
    EXPECT_DOUBLE_EQ(String_Number_n("5", 0, end), MissingValue);
    EXPECT_DOUBLE_EQ(String_Number_n("x=1e3", 1, end), 1.0);  // lower-case e is no number character
    // With the comma as separator the text holds three numbers; without it, as in the next line,
    // the comma is a decimal point and 1,5 is one number.
    EXPECT_DOUBLE_EQ(String_Number_n_Sep("1,5,7", 2, ',', end), 5.0);
    EXPECT_DOUBLE_EQ(String_Number_n("1,5", 1, end), 1.5);
    EXPECT_DOUBLE_EQ(String_Number_n_Zero("abc", 1, end), 0.0);
}

TEST(IntegerTools, MinMaxIgnoreTheMissingElectrode) {
    const int32_t m = MissingValue_int;
    EXPECT_EQ(Int_Min4(m, 5, 3, m), 3);
    // The missing value is skipped as an operand and comes back only when all operands are
    // missing.
    EXPECT_EQ(Int_Min4(m, m, m, m), m);
    EXPECT_EQ(Int_Max4(m, -5, -3, m), -3);
    EXPECT_EQ(Int_Max6(m, m, m, m, m, m), m);
    EXPECT_EQ(Int_Max6(1, 9, 3, m, 4, 2), 9);
    EXPECT_EQ(Int_Min(2, -1), -1);
    EXPECT_EQ(Int_Max(2, -1), 2);
    EXPECT_TRUE(Integer_ganzzahliger_Teiler(12, 4));
    EXPECT_FALSE(Integer_ganzzahliger_Teiler(12, 5));
    // A divisor of zero gives false and must not reach the remainder operation, which is undefined
    // for it.
    EXPECT_FALSE(Integer_ganzzahliger_Teiler(12, 0));
    EXPECT_TRUE(Int_is_Even(-4));
    // In C++ the remainder -3 % 2 is -1, so an oddness test that compares with 1 would fail for
    // negative numbers.
    EXPECT_TRUE(Int_is_Odd(-3));
}

TEST(IntegerTools, NoiseStaysWithinThePercentage) {
    Tools_Random_Seed(1);
    double lo = 1e9, hi = -1e9;
    for (int i = 0; i < 2000; ++i) {
        // The first argument is the percentage, the second the value: 1 % of 100 allows results
        // from 99 up to, but not including, 101.
        const double v = Real_Add_Noise(1.0, 100.0);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, 99.0);
    EXPECT_LT(hi, 101.0);
    // The outer bounds alone would also pass with no noise at all. These two ask for draws in the
    // outer fifth of each side, which 2000 evenly spread draws practically cannot miss.
    EXPECT_LT(lo, 99.2);
    EXPECT_GT(hi, 100.8);
    EXPECT_DOUBLE_EQ(Real_Add_Noise(0.0, 5.0), 5.0);
}

// ---- the fast number texts against the routine they replaced ------------------------------------------

// The earlier number texts, kept unchanged as the reference: every digit from the platform's printf with 20
// more decimals, the decimal exponent from log10.
namespace reference {

// UTF-8 continuation bytes have the bit form 10xxxxxx; leaving them out counts each character
// once, by its first byte.
size_t Char_Count(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string Pad_Left(const std::string& s, int width, char fill = ' ') {
    const size_t n = Char_Count(s);
    // The comparison is done in int so that a negative width returns here; in size_t the
    // subtraction below would wrap to a huge fill length.
    if (int(n) >= width) return s;
    return std::string(size_t(width) - n, fill) + s;
}

std::string Replace_All(std::string s, char from, char to) {
    std::replace(s.begin(), s.end(), from, to);
    return s;
}

// Rounds on the decimal digits of the double, not by arithmetic, which would add an error of its
// own. The first dropped digit decides: 2.675 is stored as 2.67499..., so with two decimals the
// next digit is 4 and the result is 2.67. The caller keeps after at zero or more.
std::string Round_Half_Away(double x, int after) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", after + 20, std::fabs(x));
    std::string s = buf;
    const size_t dot = s.find('.');
    const char next = s[dot + 1 + size_t(after)];
    s.resize(after == 0 ? dot : dot + 1 + size_t(after));
    // Carries from the last kept digit to the left, stepping over the point. 9.96 with one decimal
    // is cut to 9.9, both nines turn to 0, the loop runs off the front, and the inserted 1 makes
    // 10.0.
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
    // Negative zero does not compare below zero, so it gets no sign here.
    if (x < 0) s.insert(0, 1, '-');
    return s;
}

// Chooses between fixed and exponent form. The precision limits the significant digits; decimals
// it does not cover are filled with zeros, so the fixed form has as many decimals as asked for,
// after clamping.
std::string Format_Fixed(double x_in, int precision, int decimals, char separator) {
    // The program never formats a constant the compiler can see: keep its log10 and printf from being folded
    // at compile time, where their rounding may differ from the library's.
    volatile double opaque = x_in;
    const double x = opaque;
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
    // A width of zero or less still shows one significant digit.
    precision = std::clamp(precision, 1, 18);
    decimals = std::clamp(decimals, 0, 18);
    const double ax = std::fabs(x);
    // Formats x afresh, so printf's own rounding decides the mantissa, not Round_Half_Away. The
    // exponent loses its leading zeros and is then filled to two digits: 005 becomes 05, while 300
    // stays.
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
    // The number of digits before the point, zero or negative for values below 0.1 and for 0.5
    // alike. 0.000123456 gives -3, so with precision 4 and 8 decimals seven decimals are kept,
    // 0.0001235, and one zero follows. Zero is set apart because its logarithm is minus infinity,
    // which has no int value.
    const int exponent = ax == 0.0 ? 1 : int(std::floor(std::log10(ax))) + 1;
    if (exponent > precision) return exponent_form();
    const int after = std::min(decimals, precision - exponent);
    std::string s = Round_Half_Away(x, after);
    const size_t int_end = std::min(s.find('.'), s.size());
    // Rounding can add an integer digit that the first test did not see: 9999.6 with precision 4
    // passes it with 4 digits, becomes 10000 and must change to 1.000E+04. Without a point in the
    // text, find gives npos and the minimum falls back to the full length.
    if (int(int_end) - (s[0] == '-' ? 1 : 0) > precision) return exponent_form();
    if (after < decimals) {
        // With no decimals kept, Round_Half_Away has cut the point off too, so it goes back in
        // before the zeros.
        if (after == 0) s += '.';
        s.append(size_t(decimals - after), '0');
    }
    // Must run before the separator is swapped, as the search knows only the point: with a comma
    // already in place, -0,00 would keep its sign.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    if (separator != '.') s = Replace_All(s, '.', separator);
    return s;
}

std::string Real_to_String(double x, int width, int decimals) {
    return Pad_Left(Format_Fixed(x, width, decimals, platform::DecimalSeparator()), width);
}

}  // namespace reference

std::string Describe(double x, int width, int decimals) {
    char b[120];
    // 17 significant digits identify the double, and the hexadecimal form shows its exact bits, so
    // a reported difference can be reproduced.
    std::snprintf(b, sizeof b, "x=%.17g (%a) width=%d decimals=%d separator='%c'", x, x, width, decimals,
                  platform::DecimalSeparator());
    return b;
}

// Compares every form of one call with the reference; reports at most a few differences per test.
class SameAsReference {
public:
    void Check(double x, int width, int decimals) {
        const std::string want = reference::Real_to_String(x, width, decimals);
        // The same distance decides for the three forms below. A NaN fails the comparison and is
        // therefore not taken as missing.
        const bool missing = std::fabs(x - MissingValue) < 0.01;
        std::string trimmed = want;
        trimmed.erase(0, trimmed.find_first_not_of(' '));
        Same(Real_to_String(x, width, decimals), want, x, width, decimals, "Real_to_String");
        Same(Real_to_String_Dash(x, width, decimals), missing ? "-" : trimmed, x, width, decimals, "Dash");
        Same(Real_to_String_Blank(x, width, decimals), missing ? "" : want, x, width, decimals, "Blank");
        Same(Real_to_String_Question(x, width, decimals), missing ? "?" : want, x, width, decimals, "Question");
    }
    void Check_Format_Fixed(double x, int precision, int decimals, char separator) {
        Same(Format_Fixed(x, precision, decimals, separator),
             reference::Format_Fixed(x, precision, decimals, separator), x, precision, decimals, "Format_Fixed");
    }
    void Check_Single(float x, int width, int decimals) {
        const double d = double(x);
        // Tested after widening: -999.999f differs from the double -999.999 by less than 0.0001,
        // which the tolerance absorbs.
        const bool missing = std::fabs(d - MissingValue) < 0.01;
        const std::string want = missing ? "" : reference::Real_to_String(d, width, decimals);
        Same(Single_to_String_Blank(x, width, decimals), want, d, width, decimals, "Single_to_String_Blank");
    }
    int Failures() const { return failures_; }

private:
    void Same(const std::string& got, const std::string& want, double x, int width, int decimals, const char* form) {
        if (got == want) return;
        // Differences beyond the tenth are still counted but no longer printed, so a broad failure
        // does not flood the log.
        if (++failures_ <= 10)
            ADD_FAILURE() << form << ": " << Describe(x, width, decimals) << "\n  got  \"" << got << "\"\n  want \""
                          << want << "\"";
    }
    int failures_ = 0;
};

// Values where the decision is close: halves in decimal that binary holds a little below or above, carries
// through all nines, values just below a power of ten (where log10 says one digit more), the extremes.
std::vector<double> Hand_Picked_Values() {
    std::vector<double> v = {0.0,
                             -0.0,
                             9.995,
                             0.005,
                             -0.0049,
                             999.9995,
                             2.675,
                             1.005,
                             1.015,
                             0.125,
                             0.375,
                             2.5,
                             -2.5,
                             0.5,
                             -0.5,
                             0.05,
                             0.045,
                             1.45,
                             -1.45,
                             5e-19,
                             4.9999999999999995e-19,
                             1e-18,
                             5e-18,
                             123456789.125,
                             99999.95,
                             9999.6,
                             999.96,
                             -999.999,
                             -999.9995,
                             -999.98,
                             1e15,
                             -1e15,
                             1e15 - 0.125,
                             1e15 + 0.125,
                             999999999999999.5,
                             9007199254740993.0,
                             1e17,
                             1e18,
                             1e19,
                             1e22,
                             1e300,
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::denorm_min(),
                             2.2250738585072009e-308,
                             std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             double(12.5f),
                             double(345.678f),
                             double(4.16f),
                             double(0.125f),
                             double(-999.999f)};
    for (int k = -20; k <= 20; ++k) {
        const double p = std::pow(10.0, k);
        v.push_back(p);
        v.push_back(9.5 * p);  // carries when rounded to one digit
        double below = p, above = p;
        // Takes the four nearest doubles on each side of the power, where the count of integer
        // digits changes.
        for (int i = 0; i < 4; ++i) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, HUGE_VAL);
            v.insert(v.end(), {below, -below, above});
        }
    }
    return v;
}

TEST(NumberTextSameAsBefore, HandPickedValuesInEveryWidthAndDecimals) {
    SameAsReference check;
    for (const char sep : {'.', ','}) {
        platform::DecimalSeparator_Set(sep);
        for (const double x : Hand_Picked_Values()) {
            // Both ranges start below and end above the clamps, 1 to 18 for the precision and 0 to
            // 18 for the decimals, so the clamping is compared as well.
            for (int width = -1; width <= 21; ++width) {
                for (int decimals = -1; decimals <= 20; ++decimals) {
                    check.Check(x, width, decimals);
                    check.Check_Format_Fixed(x, width, decimals, sep);
                }
            }
        }
    }
    EXPECT_EQ(check.Failures(), 0);
}

// What the reference gave for some of them: the halfway decision is on the double's exact value.
TEST(NumberTextSameAsBefore, HalvesAreDecidedOnTheExactBinaryValue) {
    // In the case 99.99999999999999 the logarithm rounds to 2, which counts three integer digits.
    // Of 16 digits only 13 are then left for decimals, the value rounds up to 100, and a zero
    // fills the 14th. With two integer digits counted it would have stayed 99.99999999999999.
    const FixedCase cases[] = {
        {2.675, 6, 2, "  2.67"},           // 2.67499999999999982236431605997495353221893310546875
        {9.995, 6, 2, "  9.99"},           // 9.9949999999999992184029906638897955417633056640625
        {0.005, 6, 2, "  0.01"},           // 0.005000000000000000104083408558608425664715468883514404296875
        {-0.0049, 6, 2, "  0.00"},         // rounds to zero: no sign
        {0.125, 6, 2, "  0.13"},           // an exact half goes away from zero
        {999.9995, 7, 3, "1000.000"},      // carries into a fourth integer digit, still within 7
        {999.9995, 3, 1, "1.00E+03"},      // carries beyond the precision
        {99.99999999999999, 16, 14, "100.00000000000000"},  // log10 says 3 digits before the point
        {1e15, 15, 0, "1.00000000000000E+15"},
        {1e15, 16, 2, "1000000000000000.00"},
        {4.9406564584124654e-324, 5, 2, " 0.00"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(Real_to_String(c.x, c.width, c.decimals), c.point) << c.x << " " << c.width << "." << c.decimals;
    EXPECT_EQ(Real_to_String(std::numeric_limits<double>::quiet_NaN(), 5, 2), "  NAN");
    EXPECT_EQ(Real_to_String(-std::numeric_limits<double>::infinity(), 5, 2), " -INF");
    // The Dash form has no padding for the non-finite texts either.
    EXPECT_EQ(Real_to_String_Dash(std::numeric_limits<double>::infinity(), 5, 2), "INF");
}

#if defined(__SANITIZE_ADDRESS__)
constexpr int kRandomValues = 150000;  // the reference's printf is slow under the sanitizer
#else
constexpr int kRandomValues = 500000;
#endif

// A source of pseudo-random values of one kind.
struct Value_Source {
    const char* name;
    double (*next)(std::mt19937_64& rng);
};

// GoogleTest finds this by argument-dependent lookup; without it a parameter would be printed as
// the raw bytes of the struct.
void PrintTo(const Value_Source& source, std::ostream* os) { *os << source.name; }

int Uniform(std::mt19937_64& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
double Sign(std::mt19937_64& rng) { return (rng() & 1) ? -1.0 : 1.0; }

double Magnitudes(std::mt19937_64& rng) {
    // Drawing the exponent on its own gives each power of ten the same share; one even draw up to
    // 1e20 would hardly ever give a small number.
    return Sign(rng) * std::uniform_real_distribution<double>(1.0, 10.0)(rng) * std::pow(10.0, Uniform(rng, -20, 20));
}

// Short decimals such as 2.675: the double nearest to them lies just below or above the half.
double Decimals(std::mt19937_64& rng) {
    // Stays below 1e15, which a double holds exactly, as it does the power of ten, so the division
    // rounds once and gives the double nearest to the decimal.
    const uint64_t n = rng() % uint64_t(std::pow(10.0, Uniform(rng, 1, 15)));
    return Sign(rng) * double(n) / std::pow(10.0, Uniform(rng, 0, 14));
}

// The doubles nearest to decimal halves, and their neighbours.
double Halves(std::mt19937_64& rng) {
    const int digits = Uniform(rng, 0, 15);
    const uint64_t n = rng() % uint64_t(std::pow(10.0, Uniform(rng, 0, 15 - digits)));
    // With n = 267 and digits = 2 this is 535 / 200 = 2.675. The numerator stays below 2e15 and is
    // exact, so only the division rounds.
    double x = double(2 * n + 1) / (2.0 * std::pow(10.0, digits));
    for (int step = Uniform(rng, -2, 2); step != 0; step += step < 0 ? 1 : -1)
        x = std::nextafter(x, step < 0 ? 0.0 : HUGE_VAL);
    return Sign(rng) * x;
}

// Measured values are floats.
double Floats(std::mt19937_64& rng) { return double(float((rng() & 1) ? Magnitudes(rng) : Decimals(rng))); }

// Any bit pattern: denormals, huge values, NaN and infinities included.
double Bit_Patterns(std::mt19937_64& rng) {
    // Each of the 2048 exponent fields is equally likely, so about one value in 2048 is a NaN or
    // an infinity.
    const uint64_t bits = rng();
    double x;
    // Copying the bytes is the defined way to reinterpret them; reading through a cast pointer
    // would break the aliasing rules.
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// A few units of the last place around a power of ten, where log10 may round up to the next digit count.
double Near_Powers_Of_Ten(std::mt19937_64& rng) {
    double x = std::pow(10.0, Uniform(rng, -20, 20));
    // Near 1e20 one step changes the logarithm by only about 7e-17, while doubles near 20 lie
    // 3.6e-15 apart. Some 25 neighbours below the power can thus get the logarithm 20, and 40
    // steps reach past them.
    for (int step = Uniform(rng, -40, 40); step != 0; step += step < 0 ? 1 : -1)
        x = std::nextafter(x, step < 0 ? 0.0 : HUGE_VAL);
    return Sign(rng) * x;
}

double Near_Missing(std::mt19937_64& rng) {
    // Twice the tolerance of 0.01 on each side, so about half the values count as missing and half
    // do not.
    return MissingValue + std::uniform_real_distribution<double>(-0.02, 0.02)(rng);
}

class NumberTextRandomTest : public ::testing::TestWithParam<Value_Source> {};

TEST_P(NumberTextRandomTest, SameAsBeforeInWidths0To20AndDecimals0To12) {
    // The fixed seed makes a failure repeat when the same build runs again.
    std::mt19937_64 rng(20250616);
    SameAsReference check;
    for (int i = 0; i < kRandomValues && check.Failures() < 10; ++i) {
        platform::DecimalSeparator_Set((i & 1) ? ',' : '.');
        const double x = GetParam().next(rng);
        // Mostly the widths and decimals the program uses, sometimes up to the clamps.
        const int width = (i & 6) ? Uniform(rng, 0, 15) : Uniform(rng, 0, 20);
        // The mask gives zero when i % 8 is 0 or 1, so a quarter of the values get the wide
        // ranges, once under each separator.
        const int decimals = (i & 6) ? Uniform(rng, 0, 10) : Uniform(rng, 0, 12);
        check.Check(x, width, decimals);
        if (i % 16 == 0) check.Check_Single(float(x), width, decimals);
    }
    EXPECT_EQ(check.Failures(), 0);
}

// The last argument names each test after its source. GoogleTest accepts only letters, digits and
// underscores there and needs the names to be unique.
INSTANTIATE_TEST_SUITE_P(Values, NumberTextRandomTest,
                         ::testing::Values(Value_Source{"Magnitudes", Magnitudes}, Value_Source{"Decimals", Decimals},
                                           Value_Source{"Halves", Halves}, Value_Source{"Floats", Floats},
                                           Value_Source{"BitPatterns", Bit_Patterns},
                                           Value_Source{"NearPowersOfTen", Near_Powers_Of_Ten},
                                           Value_Source{"NearMissing", Near_Missing}),
                         [](const ::testing::TestParamInfo<Value_Source>& info) { return info.param.name; });

}  // namespace
