#include <gtest/gtest.h>

#include <cstdint>

#include "core/constvar.h"
#include "core/tools.h"
#include "platform/decimal_separator.h"
#include "tests/support/scripted_boxes.h"

namespace {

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
    EXPECT_EQ(Real_to_String_Dash(3.25, 8, 2), "3.25");
    EXPECT_EQ(Real_to_String_Question(-999.999, 8, 3), "?");
    EXPECT_EQ(Real_to_String_Char(-999.999, 8, 3, '*'), "*");
    EXPECT_EQ(Real_to_String_Blank(-999.9, 8, 1), "  -999.9");  // a real value close by is shown
}

TEST(NumberText, IntegersBooleansAndPadding) {
    EXPECT_EQ(Int_to_String(42, 5), "   42");
    EXPECT_EQ(Int_to_String(123456, 3), "123456");  // a wider text is never cut
    EXPECT_EQ(Int_to_String_Zero(7, 3), "007");
    EXPECT_EQ(Int_to_String_Zero(-7, 3), "-07");
    EXPECT_EQ(Int_to_String_Zero(-7, 0), "-7");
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
    EXPECT_EQ(String_Pad(3, ""), "  -");
    EXPECT_EQ(String_Pad(3, "ab"), " ab");
    EXPECT_EQ(String_PadLeft(3, ""), "   ");
    EXPECT_EQ(String_PadLeft(6, "Grüße"), " Grüße");  // widths count characters, not bytes
    EXPECT_EQ(String_Pad(4, "µV"), "  µV");
}

class StringToRealTest : public ::testing::TestWithParam<char> {};

TEST_P(StringToRealTest, AcceptsPointAndCommaWhateverTheSeparator) {
    platform::DecimalSeparator_Set(GetParam());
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
    EXPECT_EQ(String_to_Int("99999999999", 9), 9);
}

TEST(StringNumberN, TokensOfALine) {
    int end = 0;
    EXPECT_DOUBLE_EQ(String_Number_n("U= --12.5 mV ovld", 1, end), -12.5);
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
    EXPECT_DOUBLE_EQ(String_Number_n_Sep("1,5,7", 2, ',', end), 5.0);
    EXPECT_DOUBLE_EQ(String_Number_n("1,5", 1, end), 1.5);
    EXPECT_DOUBLE_EQ(String_Number_n_Zero("abc", 1, end), 0.0);
}

TEST(IntegerTools, MinMaxIgnoreTheMissingElectrode) {
    const int32_t m = MissingValue_int;
    EXPECT_EQ(Int_Min4(m, 5, 3, m), 3);
    EXPECT_EQ(Int_Min4(m, m, m, m), m);
    EXPECT_EQ(Int_Max4(m, -5, -3, m), -3);
    EXPECT_EQ(Int_Max6(m, m, m, m, m, m), m);
    EXPECT_EQ(Int_Max6(1, 9, 3, m, 4, 2), 9);
    EXPECT_EQ(Int_Min(2, -1), -1);
    EXPECT_EQ(Int_Max(2, -1), 2);
    EXPECT_TRUE(Integer_ganzzahliger_Teiler(12, 4));
    EXPECT_FALSE(Integer_ganzzahliger_Teiler(12, 5));
    EXPECT_FALSE(Integer_ganzzahliger_Teiler(12, 0));
    EXPECT_TRUE(Int_is_Even(-4));
    EXPECT_TRUE(Int_is_Odd(-3));
}

TEST(IntegerTools, NoiseStaysWithinThePercentage) {
    Tools_Random_Seed(1);
    double lo = 1e9, hi = -1e9;
    for (int i = 0; i < 2000; ++i) {
        const double v = Real_Add_Noise(1.0, 100.0);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, 99.0);
    EXPECT_LT(hi, 101.0);
    EXPECT_LT(lo, 99.2);
    EXPECT_GT(hi, 100.8);
    EXPECT_DOUBLE_EQ(Real_Add_Noise(0.0, 5.0), 5.0);
}

}  // namespace
