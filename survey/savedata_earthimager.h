// The EarthImager files: the "Universal Resistivity data File" (electrode geometry and measurements,
// comma separated) and the topography file. "3D" marks mapping data, "2D" a profile. Remote electrodes
// have negative IDs (-1 A, -2 B, -3 M, -4 N); every remote electrode a measurement row names has its row
// in the geometry block. Each returns true when its file was written; a file that cannot be written
// raises FileIO_Error.
#pragma once
#include <cstdint>
#include <string>

#include "model/electrode_position_type.h"

bool Save_AgiEarthImager_URF(const std::string& fileName);
bool Save_AgiEarthImager_TRN(const std::string& fileName);

// x, y and z joined by ","; with flatten a z above 0 is written as 0.
std::string EarthImager_Position_Text(const Electrode_Position_Type& p, bool flatten);
// The remote electrode of ID k: its own position with exact geometric factors (when it has one),
// otherwise far away at (k * 100000, k * 100000, 0).
Electrode_Position_Type EarthImager_Remote_Position(int32_t k, const Electrode_Position_Type& remote);
// n for an electrode of the list, the remote ID k otherwise.
int32_t EarthImager_Electrode_ID(int32_t k, int64_t n);
float EarthImager_Chargeability(float phi_mrad);  // phase / 1.36; a missing phase stays missing
