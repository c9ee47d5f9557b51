// The profile window's proposals and defaults: the largest level an array type fits on the line, the
// level and dipole-factor proposals, the "Defaults" and "Calculate max" buttons, the pre-settings, the
// defaults of the whole window, Reset, and Profile_Settings_to_Form.
#pragma once
#include <array>
#include <cstdint>

// The largest level for the type on electrodes first..last (Profile_Max_Level): for each dipole factor
// from n_last down to n_1st the largest level a >= level_1st whose span (Electrodes_Span with the type's
// letter) still fits, first + span <= last; the level of the factor with the largest span wins, the
// first one on equal spans. MissingValue_int for the custom type and for n_last < n_1st.
int32_t Profile_Max_Level(int32_t type, int32_t first, int32_t last, int32_t level_1st, int32_t n_1st,
                          int32_t n_last);

// Profile_Level_Defaults: the proposals for the window's array type on the window's first..last
// electrodes into the level and dipole-factor spin edits (with defaults starting from 1 and the type's
// default last dipole factor, and the remote electrodes wired to their terminals; without, from the
// window's values); the spread type becomes "all with min. step = 1 electrode". A proposal that finds no
// level keeps the window's last level.
void Profile_Level_Defaults(bool defaults);
// "Defaults": equidistant positions, the proposals with defaults, sort key 7 for Wenner and
// Schlumberger and 0 for the others.
void Profile_Button_Defaults();
// "Calculate max": equidistant positions and the proposals without defaults.
void Profile_Button_CalculateMax();

// The pre-settings choice: item 0 changes nothing; the others set equidistant positions, no GPS, their
// type, spread type, direction and sort key (increasing), refill the window with the proposals, and offer
// the measurement-parameter preset.
struct Profile_preSetting_Type {
    const char* item;
    int32_t type, spread_type, direction, sort_by, parameter_preset;
};
extern const std::array<Profile_preSetting_Type, 6> Profile_preSettings;
void Profile_preSettings_Choice(int32_t index);

// Every setting of the window at its default (the data header empty, profiling, Wenner, ...).
void Profile_Settings_Defaults();
// Profile_Settings_to_Form: the window from the settings, with defaults first resetting them (and the
// mapping tab to electrodes 1..60) and then proposing the levels; with user cables the user-default
// cable table is loaded too.
void Profile_Settings_to_Form(bool defaults, bool user_cables);
// "Reset" (not while measuring): after the confirmation, optionally the cable settings too; then
// roll-on and roll-back off, the last electrode from the cables, and the defaults. false when declined.
bool Profile_Reset();

// Hooks; nullptr = nothing happens.
// The measurement-parameter window shown modally with that preset selected.
extern void (*Profile_mParameters_Window_Modal_hook)(int32_t preset);
// The developer window shows the FRG step and maximum K.
extern void (*Profile_Developer_FRG_Show_hook)();
