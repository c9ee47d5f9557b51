// The profile window's typed positions: the table StringGrid_Electrode read into the electrode position
// table ("Save positions", Profile_Positions_from_Grid), the lock buttons, the table's help text, the
// mapping layout "electrodes table" that places the grid's electrodes from the table, and the remote
// electrodes' "Save".
#pragma once
#include <string>

// "Save positions" (not while measuring): unless monitoring runs the unsaved data may be saved first;
// then the data count as saved and every electrode first..last takes row (n - first + 1): x, y, z
// (missing when not a number), the type "X" (trimmed, upper case) locks it, any other leaves it used,
// and the number behind the type's first character is its borehole number. The along-line position
// and the distance from the line follow the direction (0, 1: x and y; 2, 3: y and x; 4: the 3-D path
// from the first electrode at Electrode_1st_m); Electrodes_Equidistant from the 3-D distances; the
// geometry of every point anew and the list check. False (after "No electrodes in use") when every
// electrode is locked, and when measuring.
bool Profile_Positions_from_Grid();

// Lock buttons: "odd", "even" lock exactly those electrodes, "unlock all" none; the table's type column
// follows, then the table is taken and shown.
enum class Profile_Lock { Odd, Even, None };
void Profile_Lock_Electrodes(Profile_Lock which);

// The "?" of the table: how the columns are typed.
void Profile_Positions_Help();

// The mapping layout "electrodes table" (Electrodes_Calc_Layout_List_hook): the positions from the
// table, the grid size from them, and each electrode on the node nearest its offset from the first.
void Profile_Layout_from_Table();

// The remote tab's "Save" (not while measuring): unless monitoring runs the unsaved data may be saved
// first; data and contact resistances count as saved; "exact = use remote electrode positions" becomes
// Options_GeoFactor_save_exact, the remote electrodes are taken, every point is made anew with its
// electrodes, the list is checked and the tables and pseudo sections follow.
void Profile_Remote_Save();

// Set while the window takes positions from its table: File/New then keeps the position table
// (the keep-positions flag the main window's File/New reads).
extern bool Profile_Keep_Positions;

// _Form_main_Frage_ob_alle_Daten_gesichert_sind: the main window offers to save unsaved data (set by the
// wiring; nullptr = nothing offered); false when a save that was asked for did not happen, and the
// command stops.
extern bool (*Profile_Ask_Save_Data_hook)();
// The pseudo sections drawn again (set by the wiring; nullptr = nothing drawn).
extern void (*Profile_pSection_Redraw_hook)();
