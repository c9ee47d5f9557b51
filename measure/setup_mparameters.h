// The measurement parameters' window rules and their two stores (Unit_Setup_mParameters): how mParameter
// goes into the window's controls (measure/setup_mparameters_controls.h), what each click does, the Set
// command that checks and stores them, the INI section "Measurement parameters", and the data file's
// sections "Measurement settings" and "Measurements". The window T_Form_Setup_mParameters shows the
// controls' state and calls these routines; tests call them without any window.
#pragma once
#include <cstdint>
#include <string>

// Routines of units above this one or not built yet; nullptr = nothing happens (a query answers "no").
// All are set by the wiring.
struct Setup_mParameters_Hooks_Type {
    // MeasureR_all_Electrodes_measured of the contact-resistance measurement. nullptr counts as "not
    // all measured": the largest possible current needs every contact resistance.
    bool (*MeasureR_all_Electrodes_measured)() = nullptr;
    // The main window's label Label_mV ("U (mV)" or "U90 (mV)").
    void (*Form_main_Label_mV)(const std::string& text) = nullptr;
    // The main window's averaging slide CWSlide_mData_n_Mean gets the scale 0 .. max.
    void (*Form_main_Slide_n_Mean_Scale)(int32_t max) = nullptr;
    // _Form_main_Show_Tabs: the main window's pseudo-section tabs.
    void (*Form_main_Show_Tabs)() = nullptr;
    // The light mode's setting "default mParameters" (its check box CheckBox_Light_defmParameter, "Use
    // &default measurement parameters"): read, and set with the check box.
    bool (*Light_defmParameter)() = nullptr;
    void (*Light_defmParameter_Set)(bool on) = nullptr;
    // ProgrammModus_Light_is_default_mParameter: mParameter still equals the light defaults.
    bool (*Light_is_default_mParameter)() = nullptr;
    // The light window repaints.
    void (*Light_Repaint)() = nullptr;
};
extern Setup_mParameters_Hooks_Type Setup_mParameters_Hooks;

// Puts mParameter into the controls: texts by language, every control selected from the record, and the
// enabling rules. Self potential is switched on for the measurement types 91 and 92; allow_AB_on comes
// from the driver (without it A and B are switched for every reading); without every contact resistance
// the largest possible current is switched off. Other units call it after they change mParameter.
void Setup_mParameters_Captions();
// Showing the window: the current and frequency groups filled from the instrument's tables, in a
// self-potential run the transmitter switched off for the readings, then the record put in.
void Setup_mParameters_Show();
// The enabling rules on the controls as they stand (after every option click).
void Setup_mParameters_Enable();

// Instruments of hardware version 0 or 1 offer only the frequencies of their mains: at 50 Hz an item
// below 4 becomes 6, at 60 Hz an item above 3 becomes 2. Other instruments keep the item.
int32_t Setup_mParameters_Frequency_Restriction(int32_t item);

// Clicks. A radio group's item, a spin edit's value, a check box's state, as the user left it.
void Setup_mParameters_I_num_useMaxPossible_Click(int32_t item);
void Setup_mParameters_n_mean_then_Current_Click(int32_t item);
// Also the main window's label Label_mV.
void Setup_mParameters_use_U_not_U90_Click(int32_t item);
// The averaging-method rules on the n spin edits.
void Setup_mParameters_Method_Click(int32_t item);
void Setup_mParameters_n_mean_Min_Change(int32_t value);
void Setup_mParameters_n_mean_Max_Change(int32_t value);
void Setup_mParameters_n_ABMN_Max_Change(int32_t value);

enum class mParameters_Check {
    useResetABMN,
    SenderOn_switchOnBeforeEachMeas,
    switchAB_during_measurement,
    useBooster,
    U_Sender_V,
    I_reduce_when_battery_low,
    U_SP_V,
    notSounding,
    Sounding,
};
// The check boxes of "At each ABMN position .." store their flag at once; the others wait for Set.
// "Standard" and "Sounding" exclude each other.
void Setup_mParameters_Check_Click(mParameters_Check box, bool on);

enum class mParameters_Step_Group { min, now, max, f_Hz, f_Hz_start, f_Hz_stop };
// A current or frequency step chosen; frequencies pass the restriction, and without sounding the
// standard step is also the sounding start and stop.
void Setup_mParameters_Step_Click(mParameters_Step_Group group, int32_t item);

// A preset chosen in "Default settings" (the item index is the preset). Refused during a run ("Please
// stop measurement"); the ninth item falls back to "Standard" outside light mode. True when applied.
bool Setup_mParameters_Preset_Change(int32_t item);
// "&Reset": after the confirmation the Standard preset and Set.
void Setup_mParameters_Reset_Click();
// "&Set": checks and stores the controls into mParameter, sets a changed current or frequency on the
// instrument, updates the displays that follow the parameters and writes the INI section. False when
// the current steps are refused (max below min), or while another Set is under way (the instrument's
// waits let clicks through): nothing is stored then. Throws Ini_Error when the INI file cannot be
// written.
bool Setup_mParameters_Set();
// The window closes: the light window repaints.
void Setup_mParameters_Close();

// The INI section "Measurement parameters", reading when Ini_read = 1 and writing when 0; read
// defaults are the Standard preset's values. Throws Ini_Error when writing fails.
void mParameter_Readwrite_INI();
// The data file's section "Measurement settings" on the open data file: mode 0 writes, 1 reads (the
// Standard preset's values where a key is missing), anything else nothing. The key "Reset electrodes
// ABMN" steers the multi-channel flags of Options_CVA on reading, and Options_CVA goes to the driver.
void mParameter_Readwrite_To_File(int mode);
// The section "Measurements": the run's times, count and averaging statistics; mode 0 writes, any other
// mode does nothing.
void Measurements_Readwrite_To_File(int mode);

// The window's state and the hooks back to their start values (program start, tests).
void Setup_mParameters_Reset_State();
