// A profile for the inversion programs SensInv2D (five files: geometry, configurations, voltage and
// current, apparent resistivity, resistance) and ResistivityImager2D (a data file and a topography file).
// They write through the shared data-file I/O, which reports a file that cannot be opened; numbers carry
// a decimal point whatever the system's separator. Each returns true when its file was written.
#pragma once
#include <cstdint>
#include <string>

bool Save_SensInv2D_Geometry(const std::string& fileName);  // ".gem"
bool Save_SensInv2D_Config(const std::string& fileName);    // ".sen"
bool Save_SensInv2D_UI(const std::string& fileName);        // ".ui"
bool Save_SensInv2D_Rho(const std::string& fileName);       // ".ars"
bool Save_SensInv2D_R(const std::string& fileName);         // ".imp"
// Profiling data only; mapping data write nothing.
bool Save_ResistivityImager2D(const std::string& fileName);
bool Save_ResistivityImager2D_Topo(const std::string& fileName);

// An electrode number of a ".sen" line, width 4: "   0" for a remote electrode and for a negated one.
std::string SensInv2D_Electrode_Text(int64_t n);
// Index of electrode n in the electrode list of the data file (1 for the first); 0 for a remote electrode.
int32_t ResistivityImager2D_Electrode_Index(int64_t n);

// The program's version text as the About window shows it; set by the unit that owns it. nullptr: empty.
extern std::string (*Program_Version_Text_hook)();
