// The colour scales of the pseudo sections: eight scales of 16 colours (24-bit #RRGGBB, colour 1 for the
// lowest class), the class of a value between a section's limits on a linear or logarithmic scale, and
// the colour a box of a class is painted with.
#pragma once
#include <cstdint>

constexpr int32_t pSection_Farben_count = 8;    // scales (pSection_Farbskala_count of the options)
constexpr int32_t pSection_Farben_classes = 16;  // colours per scale
constexpr uint32_t pSection_White = 0xFFFFFF;    // class 0: no value

// Colour n (1..16) of scale 1..8; a scale outside gives scale 1, a colour outside is a fault (throws).
uint32_t pSection_Farbe(int32_t scale, int32_t n);

// Class 1..n of value between min and max: class 1 takes value <= min, class n everything above the last
// boundary; the classes between are equal steps of the value, or of its logarithm. fraction is where the
// value lies inside its class, 0 at the lower and 1 at the upper boundary. A missing value is class 0
// (fraction 0); on a logarithmic scale a value, min or max not above 0 is class 1 (fraction unchanged);
// an arithmetic fault is class 0 (fraction 0).
int32_t pSection_Color_Class(int32_t n, bool logarithmic, float& fraction, float value, float min, float max);

// colour1 below fraction 0, colour2 above 1, else each of R, G, B in between, to the nearest integer.
void pSection_Blend_Color(uint32_t colour1, uint32_t colour2, uint32_t& result, float fraction);

// The brush of a box of class k: white for 0, else colour k of the scale chosen in the options
// (pSection_Farbskala, survey/setup_options.h; a value outside 1..8 draws with scale 1); with interpolated
// colours (FarbenStufenlos) a class above 1 blends from colour k-1 at fraction 0 to colour k at fraction 1.
uint32_t pSection_Box_Color(int32_t k, float fraction);
