#include <gtest/gtest.h>

#include "core/tools.h"

namespace {

TEST(DateTime, EncodeDecodeRoundTrip) {
    EXPECT_DOUBLE_EQ(DateTime_Encode(1899, 12, 30), 0.0);
    EXPECT_DOUBLE_EQ(DateTime_Encode(1900, 1, 1), 2.0);
    EXPECT_DOUBLE_EQ(DateTime_Encode(2021, 3, 5), 44260.0);
    const TDateTime t = DateTime_Encode(2021, 3, 5, 9, 7, 5, 123);
    const DateTime_Parts p = DateTime_Decode(t);
    EXPECT_EQ(p.year, 2021);
    EXPECT_EQ(p.month, 3);
    EXPECT_EQ(p.day, 5);
    EXPECT_EQ(p.hour, 9);
    EXPECT_EQ(p.minute, 7);
    EXPECT_EQ(p.second, 5);
    EXPECT_EQ(p.ms, 123);
    EXPECT_THROW(DateTime_Encode(2021, 2, 29), std::invalid_argument);
}

TEST(DateTime, Texts) {
    const TDateTime t = DateTime_Encode(2021, 3, 5, 9, 7, 5, 123);
    EXPECT_EQ(Date_to_yyyy_mm_dd(t), "2021-03-05");
    EXPECT_EQ(DateTime_to_FileName(t), "2021-03-05_09-07-05");
    EXPECT_EQ(Time_to_hh_mm_ss(t), "09:07:05");
    EXPECT_EQ(Date_to_dd_mm_yyyy(t), "05.03.2021");
    EXPECT_DOUBLE_EQ(dd_mm_yyyy_to_Date("05.03.2021"), DateTime_Encode(2021, 3, 5));
    EXPECT_NEAR(hh_mm_ss_to_Time("09:07:05"), (9 * 3600 + 7 * 60 + 5) / 86400.0, 1e-12);
    EXPECT_THROW(hh_mm_ss_to_Time("9:7:5"), std::invalid_argument);
    EXPECT_THROW(dd_mm_yyyy_to_Date("2021-03-05"), std::invalid_argument);
}

TEST(DateTime, Arithmetic) {
    const TDateTime a = DateTime_Encode(2020, 2, 29, 12, 0, 0);
    EXPECT_DOUBLE_EQ(Date_Add_Years(4, a), DateTime_Encode(2024, 2, 29, 12, 0, 0));
    EXPECT_THROW(Date_Add_Years(1, a), std::invalid_argument);
    EXPECT_NEAR(DateTime_Delta_s(a, DateTime_Add_s(90.5, a)), 90.5, 1e-6);
    EXPECT_NEAR(DateTime_Delta_s(DateTime_Add_s(10, a), a), -10.0, 1e-6);
    EXPECT_NEAR(DateTime_Delta_s_Abs(DateTime_Add_s(10, a), a), 10.0, 1e-6);
    // Only the time of day counts.
    const TDateTime b = DateTime_Encode(2020, 3, 5, 11, 59, 30, 500);
    EXPECT_NEAR(Time_Delta_s(a, b), -29.5, 1e-9);
    EXPECT_NEAR(Time_Delta_s_Abs(a, b), 29.5, 1e-9);
}

TEST(DateTime, Durations) {
    const TDateTime a = DateTime_Encode(2020, 1, 1);
    EXPECT_EQ(DateTime_Delta_Text(a, DateTime_Add_s(3725, a)), "01 h 02 min 05 s");
    EXPECT_EQ(DateTime_Delta_Text(a, DateTime_Add_s(5, a)), "05 s");
    EXPECT_EQ(DateTime_Delta_Text(a, DateTime_Add_s(60, a)), "01 min 00 s");
    EXPECT_EQ(DateTime_Delta_Text(a, DateTime_Add_s(86400 + 5, a)), "01 d 00 h 00 min 05 s");
    EXPECT_EQ(DateTime_delta_hh_mm_ss(a, DateTime_Add_s(2 * 86400 + 3725, a)), "49:02:05");
    EXPECT_EQ(DateTime_delta_hh_mm_ss(a, DateTime_Add_s(59, a)), "00:00:59");
}

}  // namespace
