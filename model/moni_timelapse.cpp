/*
 * Holds the shared time-lapse buffer and sets it back, partly or as a whole.
 */
#include "model/moni_timelapse.h"

Moni_TimeLapse_Type Moni_TimeLapse;

void Moni_TimeLapse_Clear() {
    Moni_TimeLapse.timelapse_count = 0;
    for (auto& section : Moni_TimeLapse.timelapse_values) section.Fill(0.0f);
}

void Moni_TimeLapse_Reset() { Moni_TimeLapse = Moni_TimeLapse_Type{}; }
