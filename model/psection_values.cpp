/*
 * Works out the numbers behind the pseudo sections' colours. The limits come from a chain:
 * pSection_Auto_Limits has pSection_Value_Range scan the entries, which takes each number from
 * pSection_Value and passes over entries whose box is not drawn, so pSection_Boxes has to be
 * filled first. Gaps in the data travel as MissingValue_single and are left out by that scan.
 */
#include "model/psection_values.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/devsettings.h"
#include "core/tools.h"
#include "model/mdata_reciprocal.h"
#include "model/mparameter.h"

namespace {

bool Valid(float x) { return !Is_Missing(x); }

// The mean of two values of coincident points; a missing one does not count.
float Mean_Valid(float a, float b) {
    // Summing in double keeps two large floats from overflowing before the halving; 10 and 13 give
    // 11.5.
    if (Valid(a) && Valid(b)) return float((double(a) + b) / 2);
    // With both missing this hands back b, itself missing, so the gap is passed on.
    return Valid(a) ? a : b;
}

const mData_type& Sounding_Point(int32_t f_num, int32_t i) { return mData_ary_f[f_num][i]; }

}  // namespace

float pSection_dRho(int32_t i) {
    const float a = Sounding_Point(mParameter.f_num_sounding_min, i).rho_ohmm;
    const float b = Sounding_Point(mParameter.f_num_sounding_max, i).rho_ohmm;
    // Only the divisor is checked for 0; a numerator of 0 gives a valid ratio of 0.
    if (!Valid(a) || !Valid(b) || Is_Equal(b, 0, 0.001)) return MissingValue_single;
    return float(double(a) / b);
}

float pSection_dPhi(int32_t i) {
    const float a = Sounding_Point(mParameter.f_num_sounding_min, i).phi_mrad;
    const float b = Sounding_Point(mParameter.f_num_sounding_max, i).phi_mrad;
    if (!Valid(a) || !Valid(b)) return MissingValue_single;
    return float(double(a) - b);
}

void pSection_Point_Values(int32_t i, float& rho, float& phi, float& U) {
    const mData_type& d = mData_ary[i];
    switch (DevSettings.RadioGroup_pSection_InCaseOf) {
        case 0:
            rho = d.rho_min_ohmm;
            phi = d.phi_min_mrad;
            U = MissingValue_single;
            return;
        case 1:
            rho = d.rho_mean_ohmm;
            phi = d.phi_mean_mrad;
            U = MissingValue_single;
            return;
        case 2:
            rho = d.rho_max_ohmm;
            phi = d.phi_max_mrad;
            U = MissingValue_single;
            return;
        default: break;
    }
    const mData_type* from = &d;
    // A num2 equal to i means the point has no partner.
    if (d.num2 != i) {
        const mData_type& e = mData_ary[d.num2];
        if (d.measured_OK && e.measured_OK) {
            rho = Mean_Valid(d.rho_ohmm, e.rho_ohmm);
            phi = Mean_Valid(d.phi_mrad, e.phi_mrad);
            U = Mean_Valid(d.U_mV, e.U_mV);
            return;
        }
        // At most one of the two is measured here; if neither is, the point's own values stay.
        if (e.measured_OK) from = &e;
    }
    rho = from->rho_ohmm;
    phi = from->phi_mrad;
    U = from->U_mV;
}

float pSection_Value(pSection_Quantity q, int32_t i) {
    switch (q) {
        case pSection_Quantity::rho: return mData_ary[i].rho_ohmm;
        case pSection_Quantity::phi: return mData_ary[i].phi_mrad;
        case pSection_Quantity::drho: return pSection_dRho(i);
        case pSection_Quantity::dphi: return pSection_dPhi(i);
        case pSection_Quantity::U: return mData_ary[i].U_mV;
        case pSection_Quantity::rhoR: break;
    }
    // Reached for rhoR alone, where i counts reciprocal groups instead of points.
    return i <= mData_reciprocal_ary_max ? mData_reciprocal_ary[i].rho_error_proz : MissingValue_single;
}

int32_t pSection_Value_Count(pSection_Quantity q) {
    // The cap is needed because the scan also indexes pSection_Boxes with this number, and that
    // array ends at mData_ary_maxTotal.
    return q == pSection_Quantity::rhoR ? std::min(mData_reciprocal_ary_max, mData_ary_maxTotal) : mData_ary_max;
}

bool pSection_Value_Range(pSection_Quantity q, float& min, float& max) {
    min = 2147483648.0f;
    max = -2147483648.0f;
    bool found = false;
    const int32_t n = pSection_Value_Count(q);
    for (int32_t i = 1; i <= n; ++i) {
        if (!pSection_Boxes[i].drawn) continue;
        const float v = pSection_Value(q, i);
        if (!Valid(v)) continue;
        min = std::min(min, v);
        max = std::max(max, v);
        found = true;
    }
    return found;
}

bool pSection_Auto_Limits(pSection_Quantity q) {
    float lo, hi;
    if (!pSection_Value_Range(q, lo, hi)) return false;
    pSection_Limit_Min(q) = lo;
    pSection_Limit_Max(q) = hi;
    return true;
}

void pSection_Level_Text(int32_t A, int32_t B, int32_t M, int32_t N, std::string& text) {
    // 64-bit differences, since two int32 numbers far apart can overflow 32 bits.
    const int64_t ab = std::llabs(int64_t(A) - B), mn = std::llabs(int64_t(M) - N);
    const int64_t am = std::llabs(int64_t(A) - M), bn = std::llabs(int64_t(B) - N);
    auto s = [](int64_t v) { return std::to_string(v); };
    if (B < 0 && N < 0) {
        text = "pole-pole lev=" + s(am);
    } else if (B < 0 && am == mn) {
        // Tested before pole-dipole: A=1, M=2, N=3 with B remote has am = mn = 1 and gives
        // "Wenner/2 lev=1".
        text = "Wenner/2 lev=" + s(am);
    } else if (B < 0 && 0 < mn && mn < am) {
        // A=1, M=4, N=5 with B remote: am 3, mn 1, so fac=3 lev=1.
        text = "pole-dipole fac=" + s(am / mn) + " lev=" + s(mn);
    } else if (mn < ab && am == mn && mn == bn) {
        text = "Wenner lev=" + s(mn);
    } else if (ab == mn && bn >= ab && mn > 0) {
        // A=1, B=2, M=3, N=4: ab and mn are 1, bn is 2, so fac=2 lev=1. The test mn > 0 keeps the
        // division valid.
        text = "Dip-Dip fac=" + s(bn / mn) + " lev=" + s(ab);
    } else if (0 < mn && mn < ab && mn < am) {
        // Integer division drops the remainder: ab 9 and mn 2 give fac=4.
        text = "Schlumberger fac=" + s(ab / mn) + " lev=" + s(mn);
    } else {
        text.clear();
    }
}
