// The values the pseudo sections colour: the rho ratio and phase difference between the first and last
// sounding frequency, the values of a point with its coincident partner, each section's value of a point,
// the colour limits found over the drawn boxes, and the text naming a configuration's array and level.
#pragma once
#include <cstdint>
#include <string>

#include "model/psection_geometry.h"

// rho of point i at the first sounding frequency divided by rho at the last; missing when either is
// missing or the divisor is 0 within 0.001.
float pSection_dRho(int32_t i);
// phi at the first sounding frequency minus phi at the last; missing when either is missing.
float pSection_dPhi(int32_t i);

// rho, phi and U drawn for point i, by the developer window's RadioGroup_pSection_InCaseOf: 0 the
// coincident minimum, 1 the mean, 2 the maximum (U then missing); 3 the point's own values, or with a
// coincident partner (num2) the mean of both when both are measured, else the measured one's.
void pSection_Point_Values(int32_t i, float& rho, float& phi, float& U);

// The value of entry i that a section's colour range is scanned over: rho_ohmm, phi_mrad, pSection_dRho,
// pSection_dPhi, U_mV; for rhoR, the rho error in % of reciprocal group i.
float pSection_Value(pSection_Quantity q, int32_t i);
// Entries a section's range is scanned over: the list, or for rhoR the reciprocal groups.
int32_t pSection_Value_Count(pSection_Quantity q);

// Smallest and largest value over the entries whose box is drawn, missing values left out; false when
// there is none (min and max then keep the scan's start values 2147483648 and -2147483648).
bool pSection_Value_Range(pSection_Quantity q, float& min, float& max);
// The section's limits := that range. A section without any value keeps the limits it has, so an
// empty scan never stores its inverted start values. True when the limits were set.
bool pSection_Auto_Limits(pSection_Quantity q);

// "Wenner lev=1", "Dip-Dip fac=2 lev=1", ... from the electrode numbers (a negative number is a remote
// electrode); empty when no rule fits.
void pSection_Level_Text(int32_t A, int32_t B, int32_t M, int32_t N, std::string& text);
