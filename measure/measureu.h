// Measuring one configuration (Unit_MeasureU): the point standing in mData, electrodes already
// switched. The current control keeps the voltage inside U_mV_min .. U_mV_MAX, readings are single or
// averaged, overload and an open transmitter end the control with their flags set, and one error line
// per point tells what went wrong.
#pragma once
#include <cstdint>
#include <string>

// The number of readings an average may take: the reading arrays hold 10000 each.
constexpr int32_t MeasureU_n_mean_limit = 10000;
// n_mean_max and n_mean_min as the averaging uses them: max within 1..10000, min within 1..max.
int32_t MeasureU_n_mean_max();
int32_t MeasureU_n_mean_min();

// Measures the current point; num names it in the error lines, alreadyOpen tells that the caller
// knows the transmitter circuit to be open. True when the control ended (good, or nothing further to
// try); false when nothing was measured.
bool MeasureU_mean_switch_Sender(bool alreadyOpen, int32_t num);
// The averaged reading; start 1 takes the reading now in mData as the first. Returns measured_OK.
bool MeasureU_mean(int32_t start);
// One reading with statistics of one.
bool MeasureU_single();
// The highest current step the contact resistances of A and B allow (180 V across both, at most 10 W).
int32_t Measure_max_possible_current_index(int32_t A, int32_t B);
// The display text of the current reading ("ovld", "open", the voltage, or empty when missing).
void MeasureU_Text(std::string& text);
