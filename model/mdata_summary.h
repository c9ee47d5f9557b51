// Summaries of the measurement list over its entries 1..mData_ary_max: counts, mean errors, transmitter
// power, measuring times, and the statistics of one column of the data overview table. "Valid" means
// not the missing value.
#pragma once
#include <cstdint>
#include <string>

#include "core/missing_values.h"
#include "core/tools_datetime.h"

bool mData_ary_any_measured();     // some entry has measured_OK
int32_t mData_ary_count_measured();  // entries with a valid U_mV
int32_t mData_ary_count_phi();       // entries with a valid phi_mrad

struct mData_Count_Type {
    int32_t total = 0, valid = 0, missing = 0;
};
// Counts of U_mV; clears measured_OK where U_mV is missing, so those points are measured again.
mData_Count_Type mData_ary_count_measured_reset_OK();

// The first entry without a valid U_mV; the last entry when all are valid, 0 for an empty list.
int32_t mData_ary_first_unmeasured();
// Every f_Hz equals the first within 0.01.
bool mData_ary_one_frequency();

struct mData_Mean_Errors_Type {
    int32_t count = 0;
    double dU_proz = MissingValue;   // mean voltage error in %
    double dphi_mrad = MissingValue;  // mean phase error in mrad
};
// Over the entries with valid U_mV, dU_proz, U90_mV and dU90_proz (and U not 0).
mData_Mean_Errors_Type mData_ary_mean_errors();

struct mData_Sender_Power_Type {
    int32_t count = 0;
    double min_W = MissingValue, max_W = MissingValue, mean_W = MissingValue;
};
// I_mA * 0.001 * U_Sender_V over the entries with both valid and the transmitter circuit not open.
mData_Sender_Power_Type mData_ary_sender_power();

struct mData_Time_Span_Type {
    int32_t count = 0;          // dated entries taken
    TDateTime earliest = 0, latest = 0;  // the missing date when there is none
    std::string earliest_hh_mm_ss, latest_hh_mm_ss, duration_hh_mm_ss;  // whole seconds, 500 ms up
    double duration_s = 0;
};
// Over the entries dated before the missing date; with measuredOnly only those with a valid U_mV.
mData_Time_Span_Type mData_ary_time_span(bool measuredOnly);

struct mData_Time_Statistics_Type {
    TDateTime earliest = 0, latest = 0;  // the missing date when no entry is dated
    int32_t earliest_i = MissingValue_int, latest_i = MissingValue_int;
    int32_t count = 0;  // intervals between consecutive dated entries
    double mean_s = MissingValue, min_s = MissingValue, max_s = MissingValue;
    int32_t min_i = MissingValue_int, max_i = MissingValue_int;  // the later entry of the interval
};
mData_Time_Statistics_Type mData_ary_time_statistics();

struct mData_Column_Statistics_Type {
    int32_t count = 0;  // rows with a value
    double min = MissingValue, max = MissingValue, mean = MissingValue;
    int32_t min_row = MissingValue_int, max_row = MissingValue_int;  // point indices
    double geo_mean = MissingValue;        // over the values > 0
    int32_t geo_count = 0;
    mData_Time_Span_Type time;
};
// Statistics of one column of the overview table (a text that is no number counts as missing); with
// measuredOnly only rows whose U column (6) holds a value too. The earliest and latest measuring times
// go to the edit window's time labels.
mData_Column_Statistics_Type mData_ary_column_statistics(int32_t column, bool measuredOnly);

struct mData_n_Statistics_Type {
    int32_t min = MissingValue_int, max = MissingValue_int;
    double mean = MissingValue;  // all three missing when the column has no value
};
// Readings per average (column "n") and current-control rounds (column "nAB") of the measured points.
mData_n_Statistics_Type mData_ary_statistics_n_mean();
mData_n_Statistics_Type mData_ary_statistics_n_ABMN();

// The overview table's text in `column` of the row that shows point i. Set by the overview window;
// without it no column holds a value.
extern std::string (*mData_Overview_Cell_hook)(int32_t column, int32_t i);
// The edit window's time range labels, "min = " and "max = " with the date-time texts.
extern void (*mData_Edit_Time_Labels_hook)(const std::string& min_label, const std::string& max_label);
