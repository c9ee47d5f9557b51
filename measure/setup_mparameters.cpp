/*
 * Moves the measurement parameters between the record mParameter, the setup window's state, and
 * the INI or data file. Setup_mParameters_Captions loads the record into the window, clicks mostly
 * change the window alone, and Setup_mParameters_Set writes the window back, passes on current and
 * frequency steps that differ from the record, and stores the INI. Window items count from 0 and
 * instrument steps from 1, so crossing between them takes a shift by one. Other windows are
 * reached through hooks that may be empty.
 */
#include "measure/setup_mparameters.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/constvar.h"
#include "core/ini.h"
#include "core/tools_fileio.h"
#include "core/tools_message.h"
#include "core/tools_number.h"
#include "measure/adevice.h"
#include "measure/measure_views.h"
#include "measure/measureu.h"
#include "measure/measureu_simulation.h"
#include "measure/setup_mparameters_controls.h"
#include "measure/setup_options_cva.h"
#include "model/adevice_tables.h"
#include "model/mdata.h"
#include "model/mdata_summary.h"
#include "model/mparameter.h"

// An empty hook is skipped, or counts as "no" where an answer is needed.
Setup_mParameters_Hooks_Type Setup_mParameters_Hooks;

namespace {

// These are positions in the lists built by Texts, and the preset numbers also go to
// mParameter_default; reordering a list means changing them too.
constexpr int32_t kMethod_No_Averaging = 3;
constexpr int32_t kPreset_Standard = 1;
constexpr int32_t kPreset_Multichannel = 8;

Setup_mParameters_Form_State& W() { return Setup_mParameters_Form; }

template <typename F, typename... A>
void Call(F* f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
}

bool All_Contact_Resistances_Measured() {
    // Without the hook the answer is false, which makes Setup_mParameters_Enable withdraw the
    // choice of the largest possible current.
    return Setup_mParameters_Hooks.MeasureR_all_Electrodes_measured &&
           Setup_mParameters_Hooks.MeasureR_all_Electrodes_measured();
}

// A selection stays inside the items (a stored step the instrument lacks takes its nearest step).
void Select(Radio_Group_State& g, int32_t item) {
    // In a group of 10 items, 12 becomes 9 and -1 becomes 0. The empty group is handled apart
    // because std::clamp must not get an upper bound below the lower one.
    g.ItemIndex = g.Items.empty() ? -1 : std::clamp(item, 0, int32_t(g.Items.size()) - 1);
}

int32_t Item_of_Bool(bool second) { return second ? 1 : 0; }

void Items(Radio_Group_State& g, std::vector<std::string> items) {
    g.Items = std::move(items);
    // A shorter list could leave the old index beyond its end. A group that had no items stood at
    // -1 and moves to item 0 once it is filled.
    Select(g, g.ItemIndex);
}

const std::string& T(const std::string& en, const std::string& de) { return Sprache_Text(en, de); }

void Texts() {
    Setup_mParameters_Form_State& w = W();
    w.Caption = T("Setup measurement parameters", "Messparameter einstellen");
    Items(w.RadioGroup_I_num_useMaxPossible,
          {T("Resulting voltage between [Umin .. Umax]", "Resultierende Spannung zwischen [Umin .. Umax]"),
           T("Use maximum possible current", "Maximal möglichen Strom verwenden")});
    Items(w.RadioGroup_n_mean_then_Current, {T("control current -> measure mean", "Strom regeln -> Mittelwert messen"),
                                             T("measure mean -> control current", "Mittelwert messen -> Strom regeln")});
    Items(w.RadioGroup_mParameter_use_U_not_U90, {"U", "U90"});
    Items(w.RadioGroup_Method,
          {T(mParameter_Method_Names[0], "Messfehler < Fehlergrenze"),
           T(mParameter_Method_Names[1], "Diff [gleit.Mittel(n min,step=1)] < Fehlergrenze"),
           T(mParameter_Method_Names[2], "Diff [gleit.Mittel(n min,step=n min)] < Fehlergrenze"),
           T(mParameter_Method_Names[3], "Keine Mittelung - ersten Wert übernehmen")});
    static const char* const german[9] = {"- keine -",
                                          "Standard",
                                          "Hohe Qualität",
                                          "Gestörte Umgebung",
                                          "Schnell",
                                          "Frequenz- Sondierung",
                                          "Induzierte Polarisation (IP)",
                                          "Eigenpotential (SP)",
                                          "Multichannel, fixierter Strom"};
    // The light-mode preset is blanked and not removed, so the list keeps nine entries and an
    // item's position stays equal to its preset number.
    std::vector<std::string> presets;
    for (int32_t i = 0; i < 9; ++i) presets.push_back(T(mParameter_Preset_Names[i], german[i]));
    // The fixed-current preset exists in light mode only.
    if (!ProgrammModus_Light) presets[kPreset_Multichannel].clear();
    w.ComboBox_Presettings.Items = std::move(presets);
}

// The instrument's steps from step 1 on: item = step - 1.
void Step_Items() {
    // At most 10 steps are listed, however many the instrument reports. Currents are stored in µA
    // and shown in mA, so an entry of 500 appears as 0.5.
    std::vector<std::string> currents, frequencies;
    for (int32_t i = 1; i <= std::min(aDevice_i_num_Max, 10); ++i)
        currents.push_back(Real_to_String(double(aDevice_I_uA[i]) * 0.001, 7, 3));
    for (int32_t i = 1; i <= std::min(aDevice_f_num_Max, 10); ++i)
        frequencies.push_back(Real_to_String(aDevice_f_Hz[i], 5, 2));
    Setup_mParameters_Form_State& w = W();
    // All three current groups get the same list, which lets Setup_mParameters_Set compare their
    // items directly as steps.
    for (Radio_Group_State* g : {&w.RadioGroup_I_min, &w.RadioGroup_I_now, &w.RadioGroup_I_max}) Items(*g, currents);
    for (Radio_Group_State* g : {&w.RadioGroup_f_Hz, &w.RadioGroup_f_Hz_start, &w.RadioGroup_f_Hz_stop})
        Items(*g, frequencies);
}

void Restrict_Frequencies() {
    Setup_mParameters_Form_State& w = W();
    // A group without a selection is left out, because the restriction would turn -1 into a real
    // item for mains setting 0.
    for (Radio_Group_State* g : {&w.RadioGroup_f_Hz, &w.RadioGroup_f_Hz_start, &w.RadioGroup_f_Hz_stop})
        if (g->ItemIndex >= 0) Select(*g, Setup_mParameters_Frequency_Restriction(g->ItemIndex));
}

// The averaging method bounds the n spin edits.
void Averaging_Rules() {
    Setup_mParameters_Form_State& w = W();
    // References into the window's state: the rules below change what the spin edits show. With n
    // min = 5, method 0 needs n max of at least 5, method 1 at least 6 so that a second window one
    // step on exists, and method 2 at least 10 for two windows without overlap.
    int32_t& nMin = w.SpinEdit_n_mean_Min.Value;
    int32_t& nMax = w.SpinEdit_n_mean_Max.Value;
    switch (w.RadioGroup_Method.ItemIndex) {
        case 0:
            if (nMax < nMin) nMax = nMin;
            break;
        case 1:
            if (nMin >= nMax) nMax = nMin + 1;
            break;
        case 2:
            if (nMax < 2 * nMin) nMax = 2 * nMin;
            break;
        case kMethod_No_Averaging:
            nMin = nMax = 1;
            break;
        default:
            break;
    }
    // The clamps come last, so the limits of the spin edits take precedence over the method's
    // rule.
    nMin = std::clamp(nMin, w.SpinEdit_n_mean_Min.Min, w.SpinEdit_n_mean_Min.Max);
    nMax = std::clamp(nMax, w.SpinEdit_n_mean_Max.Min, w.SpinEdit_n_mean_Max.Max);
}

// Writes the window and the record together, so the change is in force without waiting for
// Setup_mParameters_Set.
void Set_Check(Check_Box_State& box, bool& flag, bool on) {
    box.Checked = on;
    flag = on;
}

void Changed() {
    // The enabled states must be settled before the window is told to redraw.
    Setup_mParameters_Enable();
    Setup_mParameters_Form_Changed();
}

float Text_to_Single(const std::string& text) { return float(String_to_Real(text, true, MissingValue)); }

// The self-potential types measure without current whatever the record says.
bool Self_Potential_Type() { return Electrode_MeasurementType == 91 || Electrode_MeasurementType == 92; }

// A step outside 1..10 gives the missing value instead of a read beyond the table entries in use.
float Table_f_Hz(int32_t step) { return step >= 1 && step <= 10 ? aDevice_f_Hz[step] : MissingValue_single; }

}  // namespace

// --- Into the window -------------------------------------------------------------------------------------

int32_t Setup_mParameters_Frequency_Restriction(int32_t item) {
    // Hardware above version 1 takes any item. Below that, mains setting 0 admits items from 4 on
    // and replaces lower ones by 6, while setting 1 admits items up to 3 and replaces higher ones
    // by 2. So item 1 becomes 6 under setting 0 and stays 1 under setting 1; other mains settings
    // change nothing.
    if (Programm_Orvane_HardwareVersion > 1) return item;
    if (Programm_mains_frequency == 0 && item < 4) return 6;
    if (Programm_mains_frequency == 1 && item > 3) return 2;
    return item;
}

void Setup_mParameters_Enable() {
    // The states are derived from the window, not the record, so they follow clicks that have not
    // been set yet. The exception is allow_AB_on, which Setup_mParameters_Captions refreshes from
    // the instrument.
    Setup_mParameters_Form_State& w = W();
    const bool sp = w.CheckBox_U_SP_V.Checked;
    const bool allR = All_Contact_Resistances_Measured();
    // This changes a selection, not just a state, and has to come before maxI is read; otherwise
    // the voltage limits would be locked for a choice that no longer holds.
    if (!allR) Select(w.RadioGroup_I_num_useMaxPossible, 0);
    const bool maxI = w.RadioGroup_I_num_useMaxPossible.ItemIndex == 1;
    const bool sounding = w.CheckBox_Sounding.Checked;
    w.RadioGroup_I_num_useMaxPossible.Enabled = allR && !sp;
    w.RadioGroup_n_mean_then_Current.Enabled = !sp;
    w.RadioGroup_mParameter_use_U_not_U90.Enabled = !sp;
    w.GroupBox_U_Enabled = !sp;
    // The largest possible current leaves nothing to the voltage window and no step to choose.
    w.Edit_U_mV_min.Enabled = w.Edit_U_mV_MAX.Enabled = !sp && !maxI;
    w.RadioGroup_I_min.Enabled = w.RadioGroup_I_max.Enabled = !sp;
    w.RadioGroup_I_now.Enabled = !sp && !maxI;
    w.SpinEdit_n_ABMN_Max.Enabled = !sp;
    w.CheckBox_U_Sender_V.Enabled = !sp;
    w.CheckBox_SenderOn_switchOnBeforeEachMeas.Enabled = !sp;
    w.CheckBox_switchAB_during_measurement.Enabled = !sp && mParameter.allow_AB_on;
    w.CheckBox_useResetABMN.Enabled = false;
    w.CheckBox_notSounding.Enabled = w.CheckBox_Sounding.Enabled = !sp;
    w.RadioGroup_f_Hz.Enabled = !sp && !sounding;
    w.RadioGroup_f_Hz_start.Enabled = w.RadioGroup_f_Hz_stop.Enabled = !sp && sounding;
    // One reading has no error and no second count.
    const bool mean = w.SpinEdit_n_mean_Min.Value > 1;
    w.Edit_U_mV_FehlerMaxProzent.Enabled = w.SpinEdit_n_mean_Max.Enabled = mean;
}

void Setup_mParameters_Captions() {
    mParameter_Type& p = mParameter;
    Setup_mParameters_Form_State& w = W();
    // The lists are filled before anything is selected, since Select on an empty group can only
    // give -1.
    Texts();
    Step_Items();
    // From here to the selections the record itself is corrected, so that the window shows, and a
    // later Set stores, only combinations the measurement type, the instrument and the measured
    // resistances permit.
    if (Self_Potential_Type()) p.U_SP_V = true;
    p.allow_AB_on = aDevice_allow_AB_eingeschaltet_lassen();
    // An instrument that does not let A and B stay switched on leaves no choice but switching them
    // during the measurement.
    if (!p.allow_AB_on) p.switchAB_during_measurement = true;
    if (!All_Contact_Resistances_Measured()) p.I_num_useMaxPossible = false;

    Select(w.RadioGroup_I_num_useMaxPossible, Item_of_Bool(p.I_num_useMaxPossible));
    Select(w.RadioGroup_n_mean_then_Current, Item_of_Bool(p.n_mean_then_Current));
    // The items are U = 0 and U90 = 1, the reverse of the flag, hence the negation here and the
    // test for 1 in Setup_mParameters_Set.
    Select(w.RadioGroup_mParameter_use_U_not_U90, Item_of_Bool(!p.use_U_not_U90));
    w.Edit_U_mV_min.Text = Real_to_String(p.U_mV_min, 9, 3);
    w.Edit_U_mV_MAX.Text = Real_to_String(p.U_mV_MAX, 9, 3);
    // Only the display is clamped; a count outside the limits stays in the record until the window
    // is set.
    w.SpinEdit_n_mean_Min.Value = std::clamp(p.n_mean_min, w.SpinEdit_n_mean_Min.Min, w.SpinEdit_n_mean_Min.Max);
    w.SpinEdit_n_mean_Max.Value = std::clamp(p.n_mean_max, w.SpinEdit_n_mean_Max.Min, w.SpinEdit_n_mean_Max.Max);
    w.Edit_U_mV_FehlerMaxProzent.Text = Real_to_String(p.U_mV_FehlerMaxProzent, 6, 3);
    Select(w.RadioGroup_Method, p.Method);
    w.CheckBox_useResetABMN.Checked = p.useResetABMN;
    w.CheckBox_SenderOn_switchOnBeforeEachMeas.Checked = p.SenderOn_switchOnBeforeEachMeas;
    w.CheckBox_switchAB_during_measurement.Checked = p.switchAB_during_measurement;
    w.CheckBox_useBooster.Checked = p.useBooster;
    w.CheckBox_U_Sender_V.Checked = p.U_Sender_V_measure;
    w.CheckBox_I_reduce_when_battery_low.Checked = p.I_reduce_when_battery_low;
    w.SpinEdit_n_ABMN_Max.Value = std::clamp(p.n_ABMN_MAX, w.SpinEdit_n_ABMN_Max.Min, w.SpinEdit_n_ABMN_Max.Max);
    w.CheckBox_U_SP_V.Checked = p.U_SP_V;
    // Step 3 selects item 2. A stored step 0 would give -1, which Select raises to item 0.
    Select(w.RadioGroup_I_min, p.i_num_Min - 1);
    Select(w.RadioGroup_I_now, p.i_num - 1);
    Select(w.RadioGroup_I_max, p.i_num_Max - 1);
    w.CheckBox_notSounding.Checked = !p.f_sounding;
    w.CheckBox_Sounding.Checked = p.f_sounding;
    Select(w.RadioGroup_f_Hz, p.f_num - 1);
    Select(w.RadioGroup_f_Hz_start, p.f_num_sounding_min - 1);
    Select(w.RadioGroup_f_Hz_stop, p.f_num_sounding_max - 1);
    // Runs after the selections it corrects. It alters only the window, so a replaced frequency
    // reaches the record with the next Set.
    Restrict_Frequencies();
    // In all other cases the preset list keeps the item it had.
    if (ProgrammModus_Light && Setup_mParameters_Hooks.Light_defmParameter && Setup_mParameters_Hooks.Light_defmParameter())
        w.ComboBox_Presettings.ItemIndex = kPreset_Multichannel;
    Changed();
}

void Setup_mParameters_Show() {
    Setup_mParameters_Form_State& w = W();
    // No current flows in a self-potential run: nothing to switch on or to measure at the transmitter.
    if (mParameter.U_SP_V || Self_Potential_Type()) {
        // The record is cleared along with the box, because Setup_mParameters_Captions below
        // reloads the boxes from the record and would tick them again. The condition also asks for
        // the measurement type, since U_SP_V is set for it only in that later call.
        Set_Check(w.CheckBox_SenderOn_switchOnBeforeEachMeas, mParameter.SenderOn_switchOnBeforeEachMeas, false);
        Set_Check(w.CheckBox_U_Sender_V, mParameter.U_Sender_V_measure, false);
    }
    // The steps come from the instrument's tables, each group selected from the record and the
    // frequencies restricted to those of the mains.
    Setup_mParameters_Captions();
}

// --- Clicks ----------------------------------------------------------------------------------------------

void Setup_mParameters_I_num_useMaxPossible_Click(int32_t item) {
    // While contact resistances are still to be measured, the Enable call within Changed moves the
    // selection back to item 0.
    Select(W().RadioGroup_I_num_useMaxPossible, item);
    Changed();
}

void Setup_mParameters_n_mean_then_Current_Click(int32_t item) {
    Select(W().RadioGroup_n_mean_then_Current, item);
    Changed();
}

void Setup_mParameters_use_U_not_U90_Click(int32_t item) {
    Select(W().RadioGroup_mParameter_use_U_not_U90, item);
    // The main window's label changes with the click, ahead of the record. The item is read back
    // from the group so that a clamped value decides.
    Call(Setup_mParameters_Hooks.Form_main_Label_mV,
         std::string(W().RadioGroup_mParameter_use_U_not_U90.ItemIndex == 1 ? "U90 (mV)" : "U (mV)"));
    Changed();
}

void Setup_mParameters_Method_Click(int32_t item) {
    Select(W().RadioGroup_Method, item);
    // The rules read the selected method, so the selection comes first. Choosing method 3 sets
    // both counts to 1.
    Averaging_Rules();
    Changed();
}

void Setup_mParameters_n_mean_Min_Change(int32_t value) {
    Setup_mParameters_Form_State& w = W();
    w.SpinEdit_n_mean_Min.Value = std::clamp(value, w.SpinEdit_n_mean_Min.Min, w.SpinEdit_n_mean_Min.Max);
    // More than one reading is an average again.
    if (w.SpinEdit_n_mean_Min.Value > 1 && w.RadioGroup_Method.ItemIndex == kMethod_No_Averaging)
        w.RadioGroup_Method.ItemIndex = 0;
    // Must follow the change of method: with method 3 still selected, a new minimum of 5 would be
    // set straight back to 1. Under method 0 it instead lifts a smaller maximum to 5.
    Averaging_Rules();
    Changed();
}

void Setup_mParameters_n_mean_Max_Change(int32_t value) {
    Setup_mParameters_Form_State& w = W();
    w.SpinEdit_n_mean_Max.Value = std::clamp(value, w.SpinEdit_n_mean_Max.Min, w.SpinEdit_n_mean_Max.Max);
    // The minimum wins over the typed maximum: with n min = 5, an entry of 3 becomes 5 under
    // method 0 and 10 under method 2.
    Averaging_Rules();
    Changed();
}

void Setup_mParameters_n_ABMN_Max_Change(int32_t value) {
    Setup_mParameters_Form_State& w = W();
    w.SpinEdit_n_ABMN_Max.Value = std::clamp(value, w.SpinEdit_n_ABMN_Max.Min, w.SpinEdit_n_ABMN_Max.Max);
    // No enabled state depends on this count, so a redraw is enough.
    Setup_mParameters_Form_Changed();
}

void Setup_mParameters_Check_Click(mParameters_Check box, bool on) {
    // Boxes handled by Set_Check act on the record at once. The self-potential box and the two
    // sounding boxes change only the window, and their values are taken over by
    // Setup_mParameters_Set.
    Setup_mParameters_Form_State& w = W();
    mParameter_Type& p = mParameter;
    switch (box) {
        case mParameters_Check::useResetABMN: Set_Check(w.CheckBox_useResetABMN, p.useResetABMN, on); break;
        case mParameters_Check::SenderOn_switchOnBeforeEachMeas:
            Set_Check(w.CheckBox_SenderOn_switchOnBeforeEachMeas, p.SenderOn_switchOnBeforeEachMeas, on);
            break;
        case mParameters_Check::switchAB_during_measurement:
            Set_Check(w.CheckBox_switchAB_during_measurement, p.switchAB_during_measurement, on);
            break;
        case mParameters_Check::useBooster: Set_Check(w.CheckBox_useBooster, p.useBooster, on); break;
        case mParameters_Check::U_Sender_V: Set_Check(w.CheckBox_U_Sender_V, p.U_Sender_V_measure, on); break;
        case mParameters_Check::I_reduce_when_battery_low:
            Set_Check(w.CheckBox_I_reduce_when_battery_low, p.I_reduce_when_battery_low, on);
            break;
        case mParameters_Check::U_SP_V: w.CheckBox_U_SP_V.Checked = on; break;
        case mParameters_Check::notSounding:
            w.CheckBox_notSounding.Checked = on;
            // The two boxes are kept opposite by hand; unticking one ticks the other.
            w.CheckBox_Sounding.Checked = !on;
            break;
        case mParameters_Check::Sounding:
            w.CheckBox_Sounding.Checked = on;
            w.CheckBox_notSounding.Checked = !on;
            break;
    }
    Changed();
}

void Setup_mParameters_Step_Click(mParameters_Step_Group group, int32_t item) {
    Setup_mParameters_Form_State& w = W();
    // The three current steps are taken independently here, so min may pass max for a while; their
    // order is checked in Setup_mParameters_Set.
    switch (group) {
        case mParameters_Step_Group::min: Select(w.RadioGroup_I_min, item); break;
        case mParameters_Step_Group::now: Select(w.RadioGroup_I_now, item); break;
        case mParameters_Step_Group::max: Select(w.RadioGroup_I_max, item); break;
        case mParameters_Step_Group::f_Hz: {
            const int32_t f = Setup_mParameters_Frequency_Restriction(item);
            Select(w.RadioGroup_f_Hz, f);
            // Without a sounding, start and stop follow the single frequency: item 5 makes the
            // range 5..5, and that is where a sounding switched on later begins. During a sounding
            // the range is left to its own two groups.
            if (!w.CheckBox_Sounding.Checked) {
                Select(w.RadioGroup_f_Hz_start, f);
                Select(w.RadioGroup_f_Hz_stop, f);
            }
            break;
        }
        case mParameters_Step_Group::f_Hz_start:
            Select(w.RadioGroup_f_Hz_start, Setup_mParameters_Frequency_Restriction(item));
            break;
        case mParameters_Step_Group::f_Hz_stop:
            Select(w.RadioGroup_f_Hz_stop, Setup_mParameters_Frequency_Restriction(item));
            break;
    }
    Changed();
}

bool Setup_mParameters_Preset_Change(int32_t item) {
    if (mParameter.measuring) {
        Message_Problem_EN_DE("Please stop measurement", "Messung bitte beenden");
        Setup_mParameters_Form_Changed();  // the list shows the preset in force again
        return false;
    }
    // Items outside 0..8 are pulled to the nearest preset. Item 8 outside light mode is the
    // blanked entry and falls back to Standard.
    item = std::clamp(item, 0, kPreset_Multichannel);
    if (item == kPreset_Multichannel && !ProgrammModus_Light) item = kPreset_Standard;
    W().ComboBox_Presettings.ItemIndex = item;
    // The preset overwrites the live record, and the window is then reloaded from it, so edits not
    // yet set are lost.
    mParameter_default(item);
    Setup_mParameters_Captions();
    return true;
}

void Setup_mParameters_Reset_Click() {
    if (!Message_Confirm_EN_DE("Overwrite actual values with defaults",
                               "Aktuelle Einstellungen mit Standardwerten überschreiben"))
        return;
    // Choosing a preset from the list stops at the record and the window; the reset goes on to Set
    // and so stores the INI as well. During a run the change is refused and Set is skipped.
    if (Setup_mParameters_Preset_Change(kPreset_Standard)) Setup_mParameters_Set();
}

bool Setup_mParameters_Set() {
    // Setting the current or the frequency lets clicks through: a second Set waits for the first.
    static bool setting = false;
    if (setting) return false;
    // The destructor clears the flag on each way out, including the early return below; a flag
    // left standing would refuse every later Set.
    struct Scope {
        Scope() { setting = true; }
        ~Scope() { setting = false; }
    } scope;
    Setup_mParameters_Form_State& w = W();
    mParameter_Type& p = mParameter;
    // The steps come from the instrument; a window never shown has none yet.
    if (w.RadioGroup_I_now.Items.empty() || w.RadioGroup_f_Hz.Items.empty()) Setup_mParameters_Captions();

    // Tested before the window's values go into the record, so a refusal does not leave them half
    // written. Equal items pass and hold the current to one step. The clamp further down relies on
    // min not exceeding max.
    if (w.RadioGroup_I_max.ItemIndex < w.RadioGroup_I_min.ItemIndex) {
        Message_Problem_EN_DE("Current setting: max must be > min", "Strom Einstellung: Max muss > min sein");
        return false;
    }
    // The mark for the light mode's default parameters is dropped here and decided anew further
    // down, when the record is complete.
    Call(Setup_mParameters_Hooks.Light_defmParameter_Set, false);
    // With min at item 2 and max at item 5, a present step at item 7 becomes 5.
    Select(w.RadioGroup_I_now, std::clamp(w.RadioGroup_I_now.ItemIndex, w.RadioGroup_I_min.ItemIndex,
                                          w.RadioGroup_I_max.ItemIndex));
    // A change during a run is noted once in the error log.
    p.changed = p.measuring;

    int32_t& nMin = w.SpinEdit_n_mean_Min.Value;
    int32_t& nMax = w.SpinEdit_n_mean_Max.Value;
    // Brings counts and method into agreement once more, because the window may have been loaded
    // from a record in which they differ: a minimum of 1 means no averaging, and a larger one
    // cannot go with method 3.
    nMax = std::max(nMax, nMin);
    if (nMin == 1)
        w.RadioGroup_Method.ItemIndex = kMethod_No_Averaging;
    else if (w.RadioGroup_Method.ItemIndex == kMethod_No_Averaging)
        w.RadioGroup_Method.ItemIndex = 0;

    p.I_num_useMaxPossible = w.RadioGroup_I_num_useMaxPossible.ItemIndex == 1;
    p.n_mean_then_Current = w.RadioGroup_n_mean_then_Current.ItemIndex == 1;
    p.use_U_not_U90 = w.RadioGroup_mParameter_use_U_not_U90.ItemIndex != 1;
    p.U_mV_min = Text_to_Single(w.Edit_U_mV_min.Text);
    p.U_mV_MAX = Text_to_Single(w.Edit_U_mV_MAX.Text);
    // Voltage limits entered the wrong way round are exchanged and not refused: 500 and 10 become
    // 10..500.
    if (p.U_mV_min > p.U_mV_MAX) std::swap(p.U_mV_min, p.U_mV_MAX);
    p.n_mean_min = nMin;
    p.n_mean_max = nMax;
    p.n_ABMN_MAX = w.SpinEdit_n_ABMN_Max.Value;
    p.U_mV_FehlerMaxProzent = Text_to_Single(w.Edit_U_mV_FehlerMaxProzent.Text);
    p.Method = w.RadioGroup_Method.ItemIndex;
    p.U_Sender_V_measure = w.CheckBox_U_Sender_V.Checked;
    p.I_reduce_when_battery_low = w.CheckBox_I_reduce_when_battery_low.Checked;
    p.U_SP_V = w.CheckBox_U_SP_V.Checked;
    // The old step is kept for comparison, so that an unchanged current costs no instrument call,
    // which takes time and lets clicks through.
    const int32_t i_before = p.i_num;
    p.i_num = w.RadioGroup_I_now.ItemIndex + 1;
    p.i_num_Min = w.RadioGroup_I_min.ItemIndex + 1;
    p.i_num_Max = w.RadioGroup_I_max.ItemIndex + 1;
    if (p.i_num != i_before) {
        float I = 0;
        bool ok = false, open = false, intLow = false, extLow = false;
        aDevice_set_current_mA(p.i_num, I, ok, open, intLow, extLow);
    }

    if (!p.U_SP_V && (p.i_num == aDevice_i_num_Max || p.i_num_Min == aDevice_i_num_Max || p.i_num_Max == aDevice_i_num_Max))
        Message_Info_EN_DE("For maximum current setting: please use external 12 V voltage supply",
                           "Bei maximaler Stromeinstellung: Bitte externe 12 V Stromversorgung verwenden");

    const int32_t f_before = p.f_num;
    p.f_num = w.RadioGroup_f_Hz.ItemIndex + 1;
    p.f_sounding = w.CheckBox_Sounding.Checked;
    p.f_num_sounding_min = w.RadioGroup_f_Hz_start.ItemIndex + 1;
    p.f_num_sounding_max = w.RadioGroup_f_Hz_stop.ItemIndex + 1;
    // A sounding's frequencies are worth seeing.
    if (!ProgrammShowFrequency) ProgrammShowFrequency = p.f_sounding;
    Form_Main_Measure.ComboBox_f_Enabled = p.f_sounding;
    if (p.f_num != f_before) {
        float f = 0;
        aDevice_set_Frequency_Hz(p.f_num, f);
    }
    // Reads mParameter.f_num and therefore follows its assignment. It recomputes the delay on each
    // Set and replaces one typed by hand.
    MeasureU_Simulation_Update_Delay();

    Knob_View& knob = Form_Main_Measure.CWKnob_mV;
    // The knob reaches from a tenth of the lower limit to ten times the upper one: limits of 10
    // and 500 mV give 1..5000, with the pointer at 1.
    knob.Min = double(p.U_mV_min) * 0.1;
    knob.Max = double(p.U_mV_MAX) * 10.0;
    knob.Value = knob.Min;
    Measure_Views_Changed();
    Call(Setup_mParameters_Hooks.Form_main_Slide_n_Mean_Scale, p.n_mean_max);
    Call(Setup_mParameters_Hooks.Form_main_Show_Tabs);

    // Asked only after all fields are written, so the answer can refer to the new values.
    if (ProgrammModus_Light && Setup_mParameters_Hooks.Light_is_default_mParameter)
        Call(Setup_mParameters_Hooks.Light_defmParameter_Set, Setup_mParameters_Hooks.Light_is_default_mParameter());

    // Shows what was really taken over, such as exchanged limits. It must precede the writing of
    // the INI, because it can still correct the record and the corrected values are the ones to
    // store.
    Setup_mParameters_Captions();
    // Ini_read selects the direction for the shared function below: 0 writes, 1 reads. The global
    // stays at 0 afterwards.
    Ini_read = 0;
    mParameter_Readwrite_INI();
    return true;
}

void Setup_mParameters_Close() { Call(Setup_mParameters_Hooks.Light_Repaint); }

// --- INI and data file -----------------------------------------------------------------------------------

void mParameter_Readwrite_INI() {
    // One list of keys serves both directions, which keeps what is written and what is read the
    // same. The key texts are the stored format; renaming one cuts it off from values already
    // saved. Any other value of Ini_read does nothing.
    if (Ini_read != 0 && Ini_read != 1) return;
    const bool reading = Ini_read == 1;
    mParameter_Type& p = mParameter;
    // The Standard preset gives the defaults, computed aside: the live record stays as it is.
    mParameter_Type d = p;
    if (reading) mParameter_default(kPreset_Standard, d);
    const std::string s = "Measurement parameters";
    Ini_Readwrite_Boolean(s, "Use max I OK", p.I_num_useMaxPossible, d.I_num_useMaxPossible);
    Ini_Readwrite_Boolean(s, "Sequence (Mean -> Current) OK", p.n_mean_then_Current, d.n_mean_then_Current);
    Ini_Readwrite_Boolean(s, "Voltage U", p.use_U_not_U90, d.use_U_not_U90);
    Ini_Readwrite_Single(s, "U min (mV)", p.U_mV_min, 9, 3, d.U_mV_min);
    Ini_Readwrite_Single(s, "U max (mV)", p.U_mV_MAX, 9, 3, d.U_mV_MAX);
    Ini_Readwrite_Integer(s, "N mean min", p.n_mean_min, d.n_mean_min);
    Ini_Readwrite_Integer(s, "N mean max", p.n_mean_max, d.n_mean_max);
    Ini_Readwrite_Integer(s, "N ABMN max", p.n_ABMN_MAX, d.n_ABMN_MAX);
    Ini_Readwrite_Single(s, "d U (%)", p.U_mV_FehlerMaxProzent, 6, 3, d.U_mV_FehlerMaxProzent);
    Ini_Readwrite_Integer(s, "Mean method", p.Method, d.Method);
    Ini_Readwrite_Integer(s, "I num act", p.i_num, d.i_num);
    Ini_Readwrite_Integer(s, "I num min", p.i_num_Min, d.i_num_Min);
    Ini_Readwrite_Integer(s, "I num max", p.i_num_Max, d.i_num_Max);
    Ini_Readwrite_Boolean(s, "I voltage OK", p.U_Sender_V_measure, d.U_Sender_V_measure);
    Ini_Readwrite_Boolean(s, "Reduce current while battery low", p.I_reduce_when_battery_low,
                          d.I_reduce_when_battery_low);
    Ini_Readwrite_Boolean(s, "Booster OK", p.useBooster, d.useBooster);
    Ini_Readwrite_Boolean(s, "reset ABMN OK", p.useResetABMN, d.useResetABMN);
    Ini_Readwrite_Boolean(s, "switch AB always OK", p.switchAB_during_measurement, d.switchAB_during_measurement);
    Ini_Readwrite_Boolean(s, "Sender switch on OK", p.SenderOn_switchOnBeforeEachMeas, d.SenderOn_switchOnBeforeEachMeas);
    Ini_Readwrite_Boolean(s, "SP voltage OK", p.U_SP_V, d.U_SP_V);
    Ini_Readwrite_Integer(s, "f num", p.f_num, d.f_num);
    Ini_Readwrite_Boolean(s, "f sounding OK", p.f_sounding, d.f_sounding);
    Ini_Readwrite_Integer(s, "f sounding num min", p.f_num_sounding_min, d.f_num_sounding_min);
    Ini_Readwrite_Integer(s, "f sounding num max", p.f_num_sounding_max, d.f_num_sounding_max);
    if (reading) {
        // The averaging's reading arrays bound the counts.
        p.n_mean_max = MeasureU_n_mean_max();
        // Follows the maximum because the minimum is held within 1..max: stored counts of 15000
        // and 20000 both end at 10000.
        p.n_mean_min = MeasureU_n_mean_min();
    }
}

void mParameter_Readwrite_To_File(int mode) {
    // Mode 0 writes and mode 1 reads. The keys, widths and their order differ from those of the
    // INI, so a new parameter has to be added to both functions.
    if (mode != 0 && mode != 1) return;
    const bool reading = mode == 1;
    // Reading goes into this copy, and the live record is replaced only at the end, so nothing
    // sees a mixture of old and new settings there.
    mParameter_Type r = mParameter;
    if (reading) mParameter_default(kPreset_Standard, r);
    // Copied after the preset was applied: when reading, the defaults are the Standard values,
    // when writing simply the record's own.
    const mParameter_Type d = r;
    if (!reading) FileIO_write_Section_Header("Measurement settings");
    FileIO_Readwrite_Boolean(mode, "Use max I OK", r.I_num_useMaxPossible, d.I_num_useMaxPossible);
    FileIO_Readwrite_Integer(mode, "I num min", r.i_num_Min, 3, d.i_num_Min);
    FileIO_Readwrite_Integer(mode, "I num max", r.i_num_Max, 3, d.i_num_Max);
    FileIO_Readwrite_Boolean(mode, "Measure sender voltage", r.U_Sender_V_measure, d.U_Sender_V_measure);
    FileIO_Readwrite_Boolean(mode, "Reduce current while battery low", r.I_reduce_when_battery_low,
                             d.I_reduce_when_battery_low);
    FileIO_Readwrite_Boolean(mode, "Switch on sender ABMN", r.SenderOn_switchOnBeforeEachMeas,
                             d.SenderOn_switchOnBeforeEachMeas);
    FileIO_Readwrite_Boolean(mode, "Switch AB always", r.switchAB_during_measurement, d.switchAB_during_measurement);
    FileIO_Readwrite_Boolean(mode, "Switch on booster ABMN", r.useBooster, d.useBooster);
    FileIO_Readwrite_Boolean(mode, "Reset electrodes ABMN", r.useResetABMN, d.useResetABMN);
    // Resetting the electrodes is what single-channel boxes need; without it they are multi-channel.
    Options_CVA_Type& o = Options_CVA;
    if (reading) {
        // A file with resetting also turns off both 2-byte options; one without it sets
        // multi_channel alone and leaves those options as they were.
        if (r.useResetABMN)
            o.multi_channel = o.Orvane_ENum_address_2byte = o.Device_allow_Zelkor2byte = false;
        else
            o.multi_channel = true;
    }
    // The options are passed on in both modes; on writing they go out as they stand.
    aDevice_Options_CVA_toDLL(o.Orvane_HardwareVersion, o.COM_port, o.COM_baud, o.COM_baud_text,
                              o.Orvane_ENum_address_2byte, o.Device_allow_Zelkor2byte, o.multi_channel);
    FileIO_Readwrite_Boolean(mode, "Measure SP", r.U_SP_V, d.U_SP_V);
    FileIO_Readwrite_Boolean(mode, "Sequence (Mean -> Current) OK", r.n_mean_then_Current, d.n_mean_then_Current);
    FileIO_Readwrite_Boolean(mode, "Voltage U", r.use_U_not_U90, d.use_U_not_U90);
    FileIO_Readwrite_Single(mode, "U min (mV)", r.U_mV_min, 7, 2, d.U_mV_min);
    FileIO_Readwrite_Single(mode, "U Max (mV)", r.U_mV_MAX, 7, 2, d.U_mV_MAX);
    FileIO_Readwrite_Single(mode, "dU (%)", r.U_mV_FehlerMaxProzent, 6, 2, d.U_mV_FehlerMaxProzent);
    FileIO_Readwrite_Integer(mode, "f (num)", r.f_num, 3, d.f_num);
    // The frequency in Hz is written as information for the reader of the file. Reading skips it,
    // and the step number above decides.
    if (!reading) {
        float f = Table_f_Hz(r.f_num);
        FileIO_Readwrite_Single(0, "f (Hz)", f, 9, 2, f);
    }
    FileIO_Readwrite_Boolean(mode, "f sounding OK", r.f_sounding, d.f_sounding);
    FileIO_Readwrite_Integer(mode, "f sounding (num min)", r.f_num_sounding_min, 3, d.f_num_sounding_min);
    FileIO_Readwrite_Integer(mode, "f sounding (num max)", r.f_num_sounding_max, 3, d.f_num_sounding_max);
    FileIO_Readwrite_Integer(mode, "n_mean min", r.n_mean_min, 3, d.n_mean_min);
    FileIO_Readwrite_Integer(mode, "n_mean max", r.n_mean_max, 3, d.n_mean_max);
    FileIO_Readwrite_Integer(mode, "n_ABMN max", r.n_ABMN_MAX, 3, d.n_ABMN_MAX);
    FileIO_Readwrite_Integer(mode, "mean method", r.Method, 3, d.Method);
    FileIO_Readwrite_String(mode, "original Date", r.original_Date, 0);
    FileIO_Readwrite_String(mode, "original Filename", r.original_Filename, 0);
    if (!reading) return;
    // What the instrument and the run are doing now is no setting of the file.
    r.Sender_on = mParameter.Sender_on;
    r.measuring = mParameter.measuring;
    // Fields with no entry in the file, such as i_num, take what the preset left in the copy, not
    // their former live value.
    mParameter = r;
    // These functions have no parameter for the copy, so the bounds are applied after the
    // assignment, again the maximum first.
    mParameter.n_mean_max = MeasureU_n_mean_max();
    mParameter.n_mean_min = MeasureU_n_mean_min();
}

void Measurements_Readwrite_To_File(int mode) {
    // The section is a summary computed from the measured data, so there is nothing to take back
    // when reading.
    if (mode != 0) return;
    FileIO_write_Section_Header("Measurements");
    const mData_Time_Span_Type span = mData_ary_time_span(true);
    FileIO_writeln("* Start time = " + mData_DateTime_Text(span.earliest));
    FileIO_writeln("* Stop time = " + mData_DateTime_Text(span.latest));
    FileIO_writeln("* Total time = " + span.duration_hh_mm_ss + " = " + Real_to_String(span.duration_s, 5, 3) + " s");
    FileIO_writeln("* Count = " + std::to_string(span.count));
    // 120 s over 40 measurements give 3 s each. Without a measurement the value stays empty, which
    // avoids a division by zero.
    FileIO_writeln("* Time/measurement (s) = " +
                   (span.count > 0 ? Real_to_String(span.duration_s / span.count, 6, 3) : std::string()));
    const auto line = [](const std::string& text, const mData_n_Statistics_Type& n) {
        FileIO_writeln(text + ": min = " + Int_to_String_Question(n.min, 4) +
                       ", mean = " + Real_to_String_Question(n.mean, 5, 3) + ", max = " + Int_to_String_Question(n.max, 4));
    };
    line("* n = measurements per voltage average", mData_ary_statistics_n_mean());
    line("* nAB = measurements per ABMN position including current switching", mData_ary_statistics_n_ABMN());
}

void Setup_mParameters_Reset_State() {
    // Resets the window's state and the hooks but not mParameter. The hooks must be installed
    // again before other windows can be reached.
    Setup_mParameters_Controls_Reset();
    Setup_mParameters_Hooks = Setup_mParameters_Hooks_Type{};
}
