// The system's missing values: a real of -999.999, an electrode number of -2147483647.
#pragma once
#include <cstdint>

constexpr double MissingValue = -999.999;
constexpr float MissingValue_single = -999.999f;
constexpr int32_t MissingValue_int = -2147483647;
