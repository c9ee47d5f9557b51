#include "survey/psection_colorscale.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "core/tools.h"
#include "survey/setup_options.h"

static_assert(pSection_Farben_count == pSection_Farbskala_count);

namespace {

// "1 = red - yellow - white - blue (default)", "2 = blue - white - yellow - red", "3 = red - yellow -
// green - blue", "4 = blue - green - yellow - red", "5 = red - blue", "6 = blue - red", "7 = black - white",
// "8 = white - black".
constexpr uint32_t kFarben[pSection_Farben_count][pSection_Farben_classes] = {
    {0xFF0000, 0xFF3300, 0xFF6600, 0xFF9900, 0xFFCC00, 0xFFFF00, 0xFFFF33, 0xFFFF66, 0xFFFF99, 0xFFFFCC, 0xDDDDDD,
     0xCCCCFF, 0x9999FF, 0x6666FF, 0x3333FF, 0x0000FF},
    {0x0000FF, 0x3333FF, 0x6666FF, 0x9999FF, 0xCCCCFF, 0xDDDDDD, 0xFFFFCC, 0xFFFF99, 0xFFFF66, 0xFFFF33, 0xFFFF00,
     0xFFCC00, 0xFF9900, 0xFF6600, 0xFF3300, 0xFF0000},
    {0xFF0000, 0xFF3300, 0xFF6600, 0xFF9900, 0xFFCC00, 0xFFFF00, 0xCCFF00, 0x99FF00, 0x66FF00, 0x33FF00, 0x00FF00,
     0x00CC33, 0x009966, 0x006699, 0x0033CC, 0x0000FF},
    {0x0000FF, 0x0033CC, 0x006699, 0x009966, 0x00CC33, 0x00FF00, 0x33FF00, 0x66FF00, 0x99FF00, 0xCCFF00, 0xFFFF00,
     0xFFCC00, 0xFF9900, 0xFF6600, 0xFF3300, 0xFF0000},
    {0xFF0000, 0xEE0011, 0xDD0022, 0xCC0033, 0xBB0044, 0xAA0055, 0x990066, 0x880077, 0x770088, 0x660099, 0x5500AA,
     0x4400BB, 0x3300CC, 0x2200DD, 0x1100EE, 0x0000FF},
    {0x0000FF, 0x1100EE, 0x2200DD, 0x3300CC, 0x4400BB, 0x5500AA, 0x660099, 0x770088, 0x880077, 0x990066, 0xAA0055,
     0xBB0044, 0xCC0033, 0xDD0022, 0xEE0011, 0xFF0000},
    {0x000000, 0x111111, 0x222222, 0x333333, 0x444444, 0x555555, 0x666666, 0x777777, 0x888888, 0x999999, 0xAAAAAA,
     0xBBBBBB, 0xCCCCCC, 0xDDDDDD, 0xEEEEEE, 0xFFFFFF},
    {0xFFFFFF, 0xEEEEEE, 0xDDDDDD, 0xCCCCCC, 0xBBBBBB, 0xAAAAAA, 0x999999, 0x888888, 0x777777, 0x666666, 0x555555,
     0x444444, 0x333333, 0x222222, 0x111111, 0x000000},
};

uint32_t Channel(uint32_t c, int shift) { return (c >> shift) & 0xFF; }

// To the nearest integer, halves to even: adding and taking away 1.5 * 2^52 leaves no fraction bits, and
// the rounding in between is the processor's (nearest, ties to even). Much cheaper than a library call
// for every box of a full redraw; exact for the channel values here.
double Round_Even(double x) {
    constexpr double kShift = 6755399441055744.0;
    return (x + kShift) - kShift;
}

// Logarithms of colour limits: a redraw classes every point against the same few limits, so they are
// kept instead of being taken again for each value.
double Log_Limit(float x) {
    static float key[4] = {NAN, NAN, NAN, NAN};
    static double value[4];
    static unsigned next = 0;
    for (unsigned k = 0; k < 4; ++k)
        if (key[k] == x) return value[k];
    const unsigned k = next++ % 4;
    key[k] = x;
    value[k] = std::log(double(x));
    return value[k];
}

}  // namespace

uint32_t pSection_Farbe(int32_t scale, int32_t n) {
    if (n < 1 || n > pSection_Farben_classes)
        throw std::out_of_range("colour " + std::to_string(n) + " outside 1.." + std::to_string(pSection_Farben_classes));
    if (scale < 1 || scale > pSection_Farben_count) scale = 1;
    return kFarben[scale - 1][n - 1];
}

int32_t pSection_Color_Class(int32_t n, bool logarithmic, float& fraction, float value, float min, float max) {
    if (Is_Missing(value)) {
        fraction = 0;
        return 0;
    }
    if (logarithmic && (value <= 0 || min <= 0 || max <= 0)) return 1;
    double v = value, lo = min, hi = max;
    if (logarithmic) {
        v = std::log(v);
        lo = Log_Limit(min);
        hi = Log_Limit(max);
    }
    const double step = n > 1 ? (hi - lo) / (n - 1) : NAN;
    if (!std::isfinite(v) || !std::isfinite(lo) || !std::isfinite(step)) {
        fraction = 0;
        return 0;
    }
    double upper = lo - step;
    int32_t k = 0;
    for (int32_t c = 1; c <= n; ++c) {
        upper += step;
        k = c;
        if (v <= upper) break;
    }
    const double lower = upper - step;
    double f = Is_Equal(upper - lower, 0, 0.001) ? 0 : (v - lower) / (upper - lower);
    if (v <= lower) f = 0;
    if (v >= upper) f = 1;
    fraction = float(f);
    return k;
}

void pSection_Blend_Color(uint32_t colour1, uint32_t colour2, uint32_t& result, float fraction) {
    if (fraction < 0) {
        result = colour1;
    } else if (fraction > 1) {
        result = colour2;
    } else {
        result = 0;
        for (int shift : {16, 8, 0}) {
            const double a = Channel(colour1, shift), b = Channel(colour2, shift);
            result |= uint32_t(Round_Even(a + fraction * (b - a))) << shift;
        }
    }
}

uint32_t pSection_Box_Color(int32_t k, float fraction) {
    if (k == 0) return pSection_White;
    const uint32_t c = pSection_Farbe(pSection_Farbskala, k);
    if (k == 1 || !FarbenStufenlos) return c;
    uint32_t blended;
    pSection_Blend_Color(pSection_Farbe(pSection_Farbskala, k - 1), c, blended, fraction);
    return blended;
}
