// Gradient-array generators: the full-range gradient (also the default for the multiple gradient array)
// and the four multiple-gradient variants. Kept points are logged to the developer window's Memo3.
#pragma once
#include <cstdint>

// The sides are the pair M,N right of B (A B N M), inside (A M N B) and left of A (N M A B). A steps by s,
// M by 1 or, with stepA, by a; points with K_m above KMax are dropped.
void FRG_Electrodes_multiple_gradient_array_FRG(int32_t start, int32_t first, int32_t last, int32_t a_first, bool right,
                                                bool inside, bool left, bool stepA, double KMax, int32_t s,
                                                int32_t n_last, int32_t n_first, int32_t a_last);
// Variants 0..3 of the multiple gradient array.
void Electrodes_multiple_gradient_array(int32_t start, int32_t variant);
// Type 9: the FRG generator (inside only) or the variant chosen in the developer window.
void Electrodes_MGA_Type9(int32_t start);
// Type 10 with the profile's FRG settings.
void Electrodes_FRG_Type10(int32_t start);
