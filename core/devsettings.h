// The developer window's hidden settings: values other units read, with the design-time defaults.
// They are never stored in the INI file; the developer window edits this one record.
#pragma once
#include <cstdint>
#include <string>

struct DevSettings_Type {
    // Profile pseudo sections: "limit to 0.2 (like circle)" keeps each box at least 2 % of the range, and
    // the depth step of the boxes is multiplied by the factor text (a text that is no number counts as 1).
    bool CheckBox_pSection_zStep_factor = false;
    std::string Edit_pSection_zStep_factor = "1";
    // Type 9 runs the full-range gradient generator (inside side only) instead of a multiple-gradient variant.
    bool RadioButton_FRG_Electrodes_multiple_gradient_array_FRG = true;
    int32_t SpinEdit_Electrodes_multiple_gradient_arrayOption = 2;  // variant 0..3
    bool CheckBox_FRG_p1_step_a = false;  // "p1 step = a (unchecked = 1)"
    // Which roll-on/roll-back reduction the list build runs after a roll-back: 0 and 1 rebuild the list
    // from a copy (with boxes), 2 cuts it in place, 3 runs none.
    int32_t RadioGroup2 = 2;
    bool CheckBox_ohne_K_groesser = false;  // "ohne K_m > als ...": drop points with K above the limit
    int32_t SpinEdit_ohne_K_groesse = 0;    // that limit in m
    // Columns of the ZOND export: "mit y", "mit z", "mit phi", "mit Topo" (mapping data always take y).
    bool CheckBox_ZOND_y = false;
    bool CheckBox_ZOND_z = false;
    bool CheckBox_ZOND_phi = false;
    bool CheckBox_ZOND_Topo = true;
    // Several values at one pseudo-section position: 0 min, 1 mean, 2 max, 3 default (the options
    // window's choice of the same name sets it).
    int32_t RadioGroup_pSection_InCaseOf = 3;
    // Source of the data file's data lines: 0 "direct from mData_ary", 1 "from Grid" (the main table).
    int32_t RadioGroup_mData_write_StriGri_or_mData_ary_To_File = 0;
    // The current control stops with a message box at every pass and round ("MeasureU_mean_switch_Sender
    // .. stepwise").
    bool CheckBox1 = false;
    // The run searches coincident points after every measurement.
    bool CheckBox_mData_ary_set_i2_suche_min_mean_max = false;
    // Reaction to low instrument power.
    bool CheckBox5 = false;  // "Sender definiert ausschalten"
    bool CheckBox3 = true;   // "auf kleinsten Strom gehen"
    bool CheckBox2 = true;   // "mit Sender wieder einschalten"
    bool CheckBox4 = false;  // "warten (ms)"
    int32_t SpinEdit4 = 2000;
};

extern DevSettings_Type DevSettings;
// Back to the design-time values (tests).
void DevSettings_Reset();
