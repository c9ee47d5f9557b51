// The profile window's state from the settings: every page as the settings variables, the electrode
// position table, the remote electrodes, the mapping grid and the moving-array record stand; the sort
// controls after a build changed them; and the roll-on controls.
#pragma once

// The state from the settings (Profile_Settings_to_Form without defaults, the page of the mode included
// when a mode page is active); then the rules among the controls; the window follows.
void Profile_Form_from_Settings();
// The sort key and order from the settings (a list build may change them).
void Profile_Show_Sort();
// Roll-on, roll-back and the first roll-on electrode of both tabs from the settings; with reset both are
// switched off first. The first roll-on electrode is computed anew from the cables
// (eCable_Calc_Last_Electrode), Electrode_num_last stays.
void Profile_RollOn_Controls(bool reset);

// GPS_Settings_to_ProfileForm of the moving-electrode unit: its rules for showing the GPS tab, after the
// tab shows the record (set by the wiring; nullptr = the record as it stands).
extern void (*Profile_GPS_Settings_to_ProfileForm_hook)();
