// The time-lapse buffer of monitoring: the resistivity of up to 1000 points in up to 30 sections, the
// hours between sections and the date-times of the first and last section. Monitoring fills it cycle by
// cycle; the Res2DInv time-lapse writer reads it. It is a record of its own here, below both, so that the
// monitoring record can hold it without the writer depending on monitoring.
#pragma once
#include <cstdint>

#include "core/range_array.h"
#include "core/tools_datetime.h"

constexpr int32_t Moni_TimeLapse_Points_max = 1000;  // points beyond the 1000th are not collected
constexpr int32_t Moni_TimeLapse_Sections_max = 30;

struct Moni_TimeLapse_Type {
    int32_t timelapse_count = 0;  // sections collected for the current file
    int32_t timelapse_min = 1;    // index of the first section
    RangeArray<RangeArray<float, 1, Moni_TimeLapse_Sections_max>, 1, Moni_TimeLapse_Points_max> timelapse_values;
    // Hours between section k and k + 1.
    RangeArray<float, 1, Moni_TimeLapse_Sections_max - 1> timelapse_hours;
    TDateTime timelapse_first = 0, timelapse_last = 0;
};

extern Moni_TimeLapse_Type Moni_TimeLapse;

// Section count 0 and every value of the buffer 0; hours and date-times stay.
void Moni_TimeLapse_Clear();
// Back to the start values (tests).
void Moni_TimeLapse_Reset();
