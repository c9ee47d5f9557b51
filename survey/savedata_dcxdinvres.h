// Input files of the inversion programs DC2dInvRes (profile), DC2dTree (profile or map, current and
// voltage) and DC3dInvRes (3-D positions): an electrode list, then the data points, whose electrodes are
// indices into that list (1 for its first electrode, 0 for a remote pole), so a survey whose first
// electrode is not 1 still points at the right electrodes.
#pragma once
#include <cstdint>
#include <string>

// kind: "DC2dInvRes", "DC2dTree" or "DC3dInvRes"; another kind shows an error box and writes nothing.
// Returns true when the file was written; a file that cannot be written raises FileIO_Error.
bool Save_DCxDInvRes(const std::string& fileName, const std::string& kind);

// Index of electrode n in the electrode list; 0 for a remote pole or a number outside the list.
int32_t DCxDInvRes_Electrode_Index(int64_t n);
