// Summaries of the measurement list and the class of the whole list.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/tools.h"
#include "model/mdata.h"
#include "model/mdata_configuration.h"
#include "model/mdata_summary.h"

namespace {

constexpr float X = MissingValue_single;
constexpr int32_t R = MissingValue_int;

// The hooks set below capture nothing, so they reach their data through these three variables at
// namespace level. SetUp empties them along with the list, which keeps texts and labels of one
// case out of the next.
std::map<std::pair<int32_t, int32_t>, std::string> overview_cells;  // (column, point) -> text
std::vector<std::string> memo_test_lines;
std::pair<std::string, std::string> time_labels;

class ListSummary : public ::testing::Test {
protected:
    void SetUp() override {
        mData_ary_reset();
        overview_cells.clear();
        memo_test_lines.clear();
        time_labels = {};
        // Looks the cell up with find, so asking for a text creates no entry. A cell that a test
        // did not fill reads as an empty string, and the statistics must treat that as no value.
        mData_Overview_Cell_hook = [](int32_t column, int32_t i) {
            const auto it = overview_cells.find({column, i});
            return it == overview_cells.end() ? std::string() : it->second;
        };
        mData_Edit_Time_Labels_hook = [](const std::string& lo, const std::string& hi) { time_labels = {lo, hi}; };
        mData_Memo_test_hook = [](const std::string& line) { memo_test_lines.push_back(line); };
    }
    void TearDown() override {
        // The hooks are global and would otherwise stay set for later tests in the same program.
        mData_Overview_Cell_hook = nullptr;
        mData_Edit_Time_Labels_hook = nullptr;
        mData_Memo_test_hook = nullptr;
    }
    // Grants access to point i, counted from 1, and lengthens the list to reach it. The length
    // never shrinks here, so a shorter list needs mData_ary_reset first.
    static mData_type& At(int32_t i) {
        mData_ary_max = std::max(mData_ary_max, i);
        return mData_ary[i];
    }
    // Writes the configurations to points 1, 2, ... in order. Points beyond the last one given
    // stay as they are, so a caller that wants a shorter list resets it before.
    static void List(const std::vector<std::array<int32_t, 4>>& quads) {
        for (size_t k = 0; k < quads.size(); ++k) {
            mData_type& d = At(int32_t(k + 1));
            d.A = quads[k][0], d.B = quads[k][1], d.M = quads[k][2], d.N = quads[k][3];
        }
    }
};

// ---- counts -----------------------------------------------------------------------------------------

TEST_F(ListSummary, CountsOfMeasuredPointsAndTheFirstUnmeasured) {
    EXPECT_EQ(mData_ary_first_unmeasured(), 0);  // empty list
    EXPECT_FALSE(mData_ary_any_measured());
    // The voltages are 10, missing, 30, missing, 50: three measured points, with point 2 the first
    // gap.
    for (int32_t i = 1; i <= 5; ++i) At(i).U_mV = (i == 2 || i == 4) ? X : 10.0f * float(i);
    At(3).phi_mrad = 4;
    At(4).measured_OK = true;  // claims a measurement without a voltage
    EXPECT_TRUE(mData_ary_any_measured());
    EXPECT_EQ(mData_ary_count_measured(), 3);
    EXPECT_EQ(mData_ary_count_phi(), 1);
    EXPECT_EQ(mData_ary_first_unmeasured(), 2);

    // Counts by voltage, 3 + 2 = 5, and clears the measured_OK flags on the way. The voltages of
    // points 1, 3 and 5 survive, as the last check of this test needs them, yet
    // mData_ary_any_measured turns false: its answer follows the flag and not the voltage.
    const mData_Count_Type c = mData_ary_count_measured_reset_OK();
    EXPECT_EQ(c.total, 5);
    EXPECT_EQ(c.valid, 3);
    EXPECT_EQ(c.missing, 2);
    EXPECT_FALSE(mData_ary[4].measured_OK);  // to be measured again
    EXPECT_FALSE(mData_ary_any_measured());

    At(2).U_mV = 1, At(4).U_mV = 1;
    EXPECT_EQ(mData_ary_first_unmeasured(), 5);  // all measured: the last point
}

TEST_F(ListSummary, OneFrequencyWithinTenMillihertz) {
    EXPECT_TRUE(mData_ary_one_frequency());
    At(1).f_Hz = 4.16f;
    // 5 mHz away from point 1 still counts as the same frequency; the 4.2 Hz below is 40 mHz away
    // and does not. An empty list also passes as one frequency.
    At(2).f_Hz = 4.165f;
    EXPECT_TRUE(mData_ary_one_frequency());
    At(3).f_Hz = 4.2f;
    EXPECT_FALSE(mData_ary_one_frequency());
}

TEST_F(ListSummary, MeanErrorsOverCompleteReadings) {
    EXPECT_EQ(mData_ary_mean_errors().count, 0);
    EXPECT_TRUE(Is_Missing(mData_ary_mean_errors().dU_proz));
    // The phase error is the U90 error in mV divided by U, so row 1 gives 0.02 * 1 / 10 = 0.002
    // rad. A row enters both means or neither.
    struct P {
        float U, dU, U90, dU90;
    } points[] = {
        {10, 1, 1, 2},   // phase error 2 % of 1 mV against 10 mV: 2 mrad
        {20, 3, 4, 1},   // 1 % of 4 mV against 20 mV: 2 mrad
        {30, 5, 3, X},   // no U90 error: left out
        {X, 5, 3, 3},    // not measured
        {0, 9, 1, 1},    // no in-phase voltage: no phase
    };
    int32_t i = 0;
    for (const P& p : points) {
        mData_type& d = At(++i);
        d.U_mV = p.U, d.dU_proz = p.dU, d.U90_mV = p.U90, d.dU90_proz = p.dU90;
    }
    const mData_Mean_Errors_Type e = mData_ary_mean_errors();
    EXPECT_EQ(e.count, 2);
    // (1 + 3) / 2 = 2. If row 3 counted with its valid dU of 5, the mean would be 3.
    EXPECT_NEAR(e.dU_proz, 2.0, 1e-9);
    EXPECT_NEAR(e.dphi_mrad, 2.0, 1e-6);
}

// Power is mA times V over 1000: 100 * 50 gives 5 W and 200 * 100 gives 20 W, mean 12.5 W. The
// open circuit would add 200 W and dominate the maximum.
TEST_F(ListSummary, TransmitterPowerLeavesOutOpenCircuitsAndMissingValues) {
    struct P {
        float I, U;
        bool open;
    } points[] = {{100, 50, false}, {200, 100, false}, {500, 400, true}, {X, 50, false}, {300, X, false}};
    int32_t i = 0;
    for (const P& p : points) {
        mData_type& d = At(++i);
        d.I_mA = p.I, d.U_Sender_V = p.U, d.measured_open = p.open;
    }
    const mData_Sender_Power_Type w = mData_ary_sender_power();
    EXPECT_EQ(w.count, 2);
    EXPECT_DOUBLE_EQ(w.min_W, 5);
    EXPECT_DOUBLE_EQ(w.max_W, 20);
    EXPECT_DOUBLE_EQ(w.mean_W, 12.5);
    mData_ary_reset();
    EXPECT_TRUE(Is_Missing(mData_ary_sender_power().mean_W));
}

// ---- times ------------------------------------------------------------------------------------------

TEST_F(ListSummary, TimeSpanOfDatedPoints) {
    At(1).DateTime = DateTime_Encode(2021, 3, 5, 9, 7, 5, 600);
    At(1).U_mV = 1;
    At(2).DateTime = DateTime_Encode(2021, 3, 5, 8, 0, 0, 400);  // earliest, not measured
    At(3).DateTime = mData_DateTime_missing();
    At(4).DateTime = DateTime_Encode(2021, 3, 5, 10, 30, 59, 499);
    At(4).U_mV = 2;

    // The argument false takes every dated point, measured or not; true below takes those with a
    // voltage, which drops point 2 and moves the start to 09:07:05.600.
    const mData_Time_Span_Type all = mData_ary_time_span(false);
    EXPECT_EQ(all.count, 3);
    EXPECT_DOUBLE_EQ(all.earliest, mData_ary[2].DateTime);
    EXPECT_DOUBLE_EQ(all.latest, mData_ary[4].DateTime);
    EXPECT_EQ(all.earliest_hh_mm_ss, "08:00:00");
    EXPECT_EQ(all.latest_hh_mm_ss, "10:30:59");
    EXPECT_EQ(all.duration_hh_mm_ss, "02:30:59");
    // From 08:00:00.400 to 10:30:59.499 the milliseconds leave 59.099 s over the full minutes.
    EXPECT_NEAR(all.duration_s, 2 * 3600 + 30 * 60 + 59.099, 1e-3);

    const mData_Time_Span_Type measured = mData_ary_time_span(true);
    EXPECT_EQ(measured.count, 2);
    EXPECT_EQ(measured.earliest_hh_mm_ss, "09:07:06");  // 600 ms round up
    // Rounded from the exact difference. Subtracting the two rounded times, 10:30:59 and 09:07:06,
    // would give 01:23:53.
    EXPECT_EQ(measured.duration_hh_mm_ss, "01:23:54");  // 1:23:53.899

    mData_ary_reset();
    const mData_Time_Span_Type none = mData_ary_time_span(false);
    EXPECT_EQ(none.count, 0);
    EXPECT_DOUBLE_EQ(none.earliest, mData_DateTime_missing());
    EXPECT_EQ(none.duration_hh_mm_ss, "");
}

TEST_F(ListSummary, TimeStatisticsOfConsecutivePoints) {
    const TDateTime t0 = DateTime_Encode(2021, 3, 5, 12, 0, 0);
    const double offsets_s[] = {0, 10, 40, 45, -1, 60};  // -1: not dated
    for (int32_t i = 1; i <= 6; ++i)
        At(i).DateTime = offsets_s[i - 1] < 0 ? mData_DateTime_missing() : DateTime_Add_s(offsets_s[i - 1], t0);
    const mData_Time_Statistics_Type s = mData_ary_time_statistics();
    EXPECT_EQ(s.earliest_i, 1);
    EXPECT_EQ(s.latest_i, 6);
    EXPECT_EQ(s.count, 3);  // 1-2, 2-3, 3-4; the undated point breaks 4-5-6
    // 60 s from first to last dated point over three intervals is 20 s. The plain mean of the
    // intervals 10, 30 and 5 s would be 15 s, so the gap around point 5 does enter here.
    EXPECT_NEAR(s.mean_s, 60.0 / 3, 1e-6);  // earliest to latest over the intervals
    EXPECT_NEAR(s.min_s, 5, 1e-4);
    // An interval is named by its later point: the 5 s lie between points 3 and 4, the 30 s
    // between 2 and 3.
    EXPECT_EQ(s.min_i, 4);
    EXPECT_NEAR(s.max_s, 30, 1e-4);
    EXPECT_EQ(s.max_i, 3);

    mData_ary_reset();
    // One dated point has a place in time but no interval, so the indices of the span are set
    // while mean and minimum index stay missing.
    At(1).DateTime = t0;
    const mData_Time_Statistics_Type one = mData_ary_time_statistics();
    EXPECT_EQ(one.count, 0);
    EXPECT_TRUE(Is_Missing(one.mean_s));
    EXPECT_EQ(one.min_i, MissingValue_int);
    EXPECT_EQ(one.earliest_i, 1);
}

// ---- overview columns -------------------------------------------------------------------------------

TEST_F(ListSummary, ColumnStatisticsFromTheOverviewTexts) {
    // The dash and "abc" are not numbers and drop out, leaving 100, 10, -50 and 10 with the sum
    // 70.
    const char* rho[] = {"  100.000", "-", "   10.000", "abc", "  -50.000", "   10.000"};
    const char* U[] = {"1.0", "2.0", "-", "1.0", "1.0", "1.0"};
    for (int32_t i = 1; i <= 6; ++i) {
        overview_cells[{10, i}] = rho[i - 1];
        overview_cells[{6, i}] = U[i - 1];
        // All six records get a voltage, point 3 too. The measured filter must therefore go by the
        // text in column 6, where point 3 shows a dash.
        At(i).U_mV = 1;
    }
    At(1).DateTime = DateTime_Encode(2022, 1, 2, 3, 4, 5, 60);
    At(5).DateTime = DateTime_Encode(2022, 1, 2, 4, 0, 0);

    const mData_Column_Statistics_Type all = mData_ary_column_statistics(10, false);
    EXPECT_EQ(all.count, 4);
    EXPECT_DOUBLE_EQ(all.min, -50);
    EXPECT_EQ(all.min_row, 5);
    EXPECT_DOUBLE_EQ(all.max, 100);
    EXPECT_EQ(all.max_row, 1);
    EXPECT_DOUBLE_EQ(all.mean, 70.0 / 4);
    EXPECT_EQ(all.geo_count, 3);  // the negative value stays out
    EXPECT_NEAR(all.geo_mean, std::cbrt(100.0 * 10 * 10), 1e-9);
    // The labels carry the earliest and latest time of the list, not the times of the extreme
    // values: the smallest value stands in row 5, but "min" shows the time of point 1.
    EXPECT_EQ(time_labels.first, "min = 2022.01.02 03:04:05.06");
    EXPECT_EQ(time_labels.second, "max = 2022.01.02 04:00:00.00");

    const mData_Column_Statistics_Type measured = mData_ary_column_statistics(10, true);
    EXPECT_EQ(measured.count, 3);  // point 3 has no voltage in the table
    EXPECT_EQ(measured.min_row, 5);
    // Without the 10 of point 3 the sum is 100 - 50 + 10 = 60 over three points.
    EXPECT_DOUBLE_EQ(measured.mean, 60.0 / 3);

    const mData_Column_Statistics_Type empty = mData_ary_column_statistics(11, false);
    EXPECT_EQ(empty.count, 0);
    EXPECT_TRUE(Is_Missing(empty.min) && Is_Missing(empty.max) && Is_Missing(empty.mean));
    EXPECT_TRUE(Is_Missing(empty.geo_mean));
    EXPECT_EQ(empty.min_row, MissingValue_int);
    EXPECT_EQ(empty.max_row, MissingValue_int);
}

TEST_F(ListSummary, ReadingCountsOfTheMeasuredPoints) {
    const char* n[] = {"  4", "  2", "  0", "  9"};
    const char* nAB[] = {"  1", "  3", "  0", "  2"};
    const char* U[] = {"5.0", "5.0", "-", "5.0"};
    for (int32_t i = 1; i <= 4; ++i) {
        overview_cells[{13, i}] = n[i - 1];
        overview_cells[{14, i}] = nAB[i - 1];
        overview_cells[{6, i}] = U[i - 1];
        // Called just to lengthen the list to i. The records stay without a voltage, so these
        // counts too depend on the texts in column 6.
        At(i);
    }
    const mData_n_Statistics_Type sn = mData_ary_statistics_n_mean();
    EXPECT_EQ(sn.min, 2);  // the unmeasured point's 0 does not count
    EXPECT_EQ(sn.max, 9);
    // (4 + 2 + 9) / 3 = 5; with the 0 of point 3 the minimum would be 0 and the mean 3.75.
    EXPECT_DOUBLE_EQ(sn.mean, 5);
    const mData_n_Statistics_Type sab = mData_ary_statistics_n_ABMN();
    EXPECT_EQ(sab.min, 1);
    EXPECT_EQ(sab.max, 3);
    EXPECT_DOUBLE_EQ(sab.mean, 2);
    EXPECT_EQ(time_labels.first, "");  // the n statistics leave the edit window alone

    // The list still has four points, but all their texts are gone, so nothing counts as measured.
    overview_cells.clear();
    const mData_n_Statistics_Type none = mData_ary_statistics_n_mean();
    EXPECT_EQ(none.min, MissingValue_int);
    EXPECT_EQ(none.max, MissingValue_int);
    EXPECT_TRUE(Is_Missing(none.mean));
}

// ---- configuration classes --------------------------------------------------------------------------

TEST_F(ListSummary, NeighbouringPotentialElectrodesOnlyForWennerSchlumbergerAndSounding) {
    // Two conditions must hold together: M and N one electrode apart, and a class among the three.
    // Wenner half has M and N side by side and still fails for its missing B.
    struct Case {
        int32_t A, B, M, N;
        bool adjacent;
    } cases[] = {
        {1, 4, 2, 3, true},   // Wenner a = 1
        {1, 7, 3, 5, false},  // Wenner a = 2
        {1, 8, 4, 5, true},   // Schlumberger
        {1, 6, 2, 5, false},  // class 5, MN = 3
        {1, 2, 4, 3, false},  // Wenner beta: not one of the three classes
        {1, R, 2, 3, false},  // Wenner half
    };
    for (const Case& c : cases) {
        List({{c.A, c.B, c.M, c.N}});
        EXPECT_EQ(mData_MN_adjacent(1), c.adjacent) << c.A << " " << c.B << " " << c.M << " " << c.N;
    }
    // Index 0 is answered from the single record mData instead of a list point.
    mData.A = 1, mData.B = 4, mData.M = 2, mData.N = 3;
    EXPECT_TRUE(mData_MN_adjacent(0));
}

TEST_F(ListSummary, ClassOfTheWholeList) {
    // One class must cover all points. Special forms merge into the wider class beside them:
    // Wenner beta into dipole-dipole, Wenner half into pole-dipole. The sounding needs one
    // midpoint, here 5.5 for all three points, while the Wenner and Schlumberger pair has 2.5 and
    // 4.5.
    struct Case {
        const char* what;
        std::vector<std::array<int32_t, 4>> list;
        int32_t type;
    } cases[] = {
        {"Wenner profile", {{1, 4, 2, 3}, {2, 5, 3, 4}, {1, 7, 3, 5}}, 0},
        {"Wenner and Schlumberger", {{1, 4, 2, 3}, {1, 8, 4, 5}}, 2},
        {"sounding around one midpoint", {{4, 7, 5, 6}, {1, 10, 4, 7}, {2, 9, 5, 6}}, 5},
        {"dipole-dipole with Wenner beta", {{1, 2, 4, 3}, {1, 2, 5, 4}}, 1},
        {"Wenner beta only", {{1, 2, 4, 3}, {2, 3, 5, 4}}, 7},
        {"pole-dipole with Wenner half", {{1, R, 2, 3}, {1, R, 3, 4}}, 4},
        {"Wenner half only", {{1, R, 2, 3}, {2, R, 3, 4}}, 8},
        {"pole-pole", {{1, R, 2, R}, {1, R, 3, R}}, 3},
        {"self potential, one moving electrode", {{R, R, 2, R}, {R, R, 3, R}}, 91},
        {"mixed", {{1, 4, 2, 3}, {1, R, 2, R}}, 6},
        {"empty", {}, 6},
    };
    for (const Case& c : cases) {
        // Needed because List does not shorten: the empty case would otherwise inherit the two
        // points of the mixed one.
        mData_ary_reset();
        List(c.list);
        EXPECT_EQ(mData_ary_configuration_type(), c.type) << c.what;
    }
}

TEST_F(ListSummary, ClassOfTheListLogsTheEntriesNeitherWennerNorSchlumberger) {
    List({{1, 4, 2, 3}, {1, R, 2, 3}, {1, 8, 4, 5}, {1, 2, 4, 3}});
    mData_ary_configuration_type();
    // The lines are the point indices as text, in list order. Point 2 lacks B and point 4 is
    // Wenner beta; points 1 and 3 are Wenner and Schlumberger and leave no line.
    EXPECT_EQ(memo_test_lines, (std::vector<std::string>{"2", "4"}));
}

}  // namespace
