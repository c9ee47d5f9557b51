/*
 * Holds the contact-resistance controls as plain state and passes values between them, the
 * settings in MeasureR, mParameter and mData, and the electrode records. The setters clamp a
 * value, store it in the control, and most write the clamped result through to the setting before
 * raising the change hook. A grid row and its graph point are written together by
 * MeasureR_Show_Row, while the full display is rebuilt from mDataR_ary. Ranges have to be set
 * before values, because a setter cuts against whatever range stands at that moment.
 * MeasureR_FormShow remembers the current and frequency steps, and MeasureR_FormClose puts them
 * back.
 */
#include "measure/measurer_window.h"

#include <algorithm>
#include <cmath>

#include "core/constvar.h"
#include "core/tools.h"
#include "measure/measure_hooks.h"
#include "measure/measurer.h"
#include "measure/measureu_simulation.h"
#include "model/adevice_tables.h"
#include "model/mdata.h"
#include "model/mparameter.h"
#include "model/setup_electrodes_cables.h"

MeasureR_Form_State MeasureR_Form;
void (*MeasureR_Form_Changed_hook)() = nullptr;
void (*MeasureR_Form_Close_hook)() = nullptr;

void MeasureR_Form_Changed() {
    if (MeasureR_Form_Changed_hook) MeasureR_Form_Changed_hook();
}

// Only the control state is replaced. The two hooks and the settings in MeasureR live outside it
// and keep their values.
void MeasureR_Form_Reset() { MeasureR_Form = MeasureR_Form_State{}; }

void MeasureR_Install_Model_Hooks() {
    mDataR_window_reset_hook = MeasureR_Button_ResetClick;
    eCable_MeasureR_all_Electrodes_measured_hook = MeasureR_all_Electrodes_measured;
}

namespace {

MeasureR_Form_State& Form() { return MeasureR_Form; }

// As a spin edit does: the value kept inside its range (a range that is no range keeps any value).
int32_t Spin_Set(MeasureR_Spin_State& s, int32_t v) {
    // std::clamp needs Min <= Max, so a reversed range skips it. With 1..24 a value of 30 becomes
    // 24; with Min 5 and Max 3 it stays 30.
    if (s.Max >= s.Min) v = std::clamp(v, s.Min, s.Max);
    s.Value = v;
    return v;
}

// Value is left alone, so it may lie outside the new range until the next Spin_Set.
void Spin_Range(MeasureR_Spin_State& s, int32_t min, int32_t max) {
    s.Min = min;
    s.Max = max;
}

// Marks the graph as changed but does not raise the form's hook; the callers do that themselves.
void Graph_Changed() { Form().CWGraph_R.revision += 1; }

// A missing number is named as the remote electrode only while that remote is in use. Otherwise it
// is treated like any other number, and a negative one gives an empty text.
std::string Electrode_Text(int32_t n, bool remote_in_use, const char* remote) {
    if (n == MissingValue_int && remote_in_use) return remote;
    return n < 0 ? std::string() : std::to_string(n);
}

// Row 0 is the header, so the first electrode stands in row 1. With Electrode_num_1st = 0,
// electrode 5 is in row 6.
int64_t Row_of(int64_t e) { return e - Electrode_num_1st + 1; }

void Grid_Header() {
    auto& header = Form().StringGrid_R[0];
    header = {Sprache_Text("Electrode #", "Elektrode #"), "R (kOhm)", "OK ?", Sprache_Text("Address", "Adresse")};
}

// The data rows for the electrodes of the profile (the remote rows come when they are shown).
void Grid_Rows_For_Profile() {
    // One row for the header and at least one for data, even if the last electrode lies before the
    // first. Electrodes 1 to 24 give 25 rows; rows beyond that, such as the remote ones, are
    // dropped.
    const int64_t n = std::max<int64_t>(int64_t(Electrode_num_last) - Electrode_num_1st + 1, 1);
    Form().StringGrid_R.resize(size_t(n + 1));
}

// Besides the ranges this selects the whole line: the two setters overwrite MeasureR.E1 and
// MeasureR.Ex, so an earlier choice is lost.
void Range_Spins_As_At_Show() {
    Spin_Range(Form().SpinEdit_E1, Electrode_num_1st, Electrode_num_last);
    Spin_Range(Form().SpinEdit_Ex, Electrode_num_1st, Electrode_num_last);
    MeasureR_Set_SpinEdit_E1(Electrode_num_1st);
    MeasureR_Set_SpinEdit_Ex(Electrode_num_last);
}

// The current step's range always holds step 6, the step of every Reset.
void Current_Spin_Range() {
    // A device range of 1..4 becomes 1..6, and 7..10 becomes 6..10. Without this Spin_Set would
    // move the 6 of a Reset to another step.
    Spin_Range(Form().SpinEdit_I, std::min(mParameter.i_num_Min, 6), std::max(mParameter.i_num_Max, 6));
}

}  // namespace

// --- Controls ---------------------------------------------------------------------------------------------

void MeasureR_Show_Calibration_Electrodes() {
    // The minimum first: the values of another profile are not cut by the range of the last one.
    for (MeasureR_Spin_State* s : {&Form().SpinEdit_MeasureR_Eref, &Form().SpinEdit_MeasureR_Ecal2,
                                   &Form().SpinEdit_MeasureR_Ecal3})
        s->Min = Electrode_num_1st;
    // The setter writes the clamped number back to MeasureR, so showing can change the setting:
    // with a first electrode of 1, an Eref of 0 becomes 1.
    MeasureR_Set_SpinEdit_Eref(MeasureR.Eref);
    MeasureR_Set_SpinEdit_Ecal2(MeasureR.Ecal2);
    MeasureR_Set_SpinEdit_Ecal3(MeasureR.Ecal3);
}

void MeasureR_Set_SpinEdit_E1(int32_t v) {
    MeasureR.E1 = Spin_Set(Form().SpinEdit_E1, v);
    MeasureR_Form_Changed();
}

void MeasureR_Set_SpinEdit_Ex(int32_t v) {
    MeasureR.Ex = Spin_Set(Form().SpinEdit_Ex, v);
    MeasureR_Form_Changed();
}

void MeasureR_Set_SpinEdit_Eref(int32_t v) {
    MeasureR.Eref = Spin_Set(Form().SpinEdit_MeasureR_Eref, v);
    MeasureR_Form_Changed();
}

void MeasureR_Set_SpinEdit_Ecal2(int32_t v) {
    MeasureR.Ecal2 = Spin_Set(Form().SpinEdit_MeasureR_Ecal2, v);
    MeasureR_Form_Changed();
}

void MeasureR_Set_SpinEdit_Ecal3(int32_t v) {
    MeasureR.Ecal3 = Spin_Set(Form().SpinEdit_MeasureR_Ecal3, v);
    MeasureR_Form_Changed();
}

void MeasureR_Set_SpinEdit_I(int32_t v) {
    v = Spin_Set(Form().SpinEdit_I, v);
    // The table is in µA and has entries for steps 1 to 10, so 500 µA reads as 0.500 mA. Another
    // step gets an empty label but is still taken over as MeasureR_I_step.
    Form().Label_I = (v >= 1 && v <= 10) ? Real_to_String(double(aDevice_I_uA[v]) * 0.001, 7, 3) + " mA" : "";
    MeasureR_I_step = v;
    MeasureR_Form_Changed();
}

void MeasureR_Set_SpinEdit_f(int32_t v) {
    v = Spin_Set(Form().SpinEdit_f, v);
    // A step outside 1 to 10 has no table entry: the frequency becomes missing and the label
    // empty, while f_num still takes the step.
    const float f = (v >= 1 && v <= 10) ? aDevice_f_Hz[v] : MissingValue_single;
    Form().Label_f = (v >= 1 && v <= 10) ? Real_to_String(f, 5, 2) + " Hz" : "";
    mParameter.f_num = v;
    mData.f_Hz = f;
    MeasureR_Form_Changed();
}

void MeasureR_Set_SpinEdit_num(int32_t v) {
    Spin_Set(Form().SpinEdit_num, v);
    MeasureR_Form_Changed();
}

void MeasureR_Set_Edit_R_ue_kOhmMax(const std::string& text) {
    Form().Edit_mDataR_R_ue_kOhmMax = text;
    // The text is kept as typed and the limit is parsed from it. The graph is not touched here;
    // its limit line follows at the next MeasureR_Graph_Limit_Line or MeasureR_Graph_Reset.
    MeasureR.R_ue_kOhmMax = float(String_to_Real(text, true, 10.0));
    MeasureR_Form_Changed();
}

void MeasureR_Set_CheckBox_Rue_I_auto(bool checked) {
    Form().CheckBox_Rue_I_auto = checked;
    MeasureR.I_auto = checked;
    // The current step cannot be edited while it is chosen automatically, but its value stays.
    Form().SpinEdit_I.Enabled = !checked;
    MeasureR_Form_Changed();
}

// --- Grid -------------------------------------------------------------------------------------------------

void MeasureR_Show_Row(int64_t e, bool OK, bool no_contact, const std::string& label, float R_kOhm) {
    const int64_t r = Row_of(e);
    // An electrode before the first would land on the header row or before the grid, so neither a
    // row nor a graph point is written for it.
    if (r < 1) return;
    auto& grid = Form().StringGrid_R;
    // Remote electrodes lie behind the profile's rows: with electrodes 1 to 24, electrode 25 needs
    // row 25 and so 26 rows.
    if (int64_t(grid.size()) < r + 1) grid.resize(size_t(r + 1));
    Form().StringGrid_R_Row = int32_t(r);
    auto& row = grid[size_t(r)];
    row[0] = Int_to_String(e, 4);
    row[1] = Is_Missing_Shown(R_kOhm) ? std::string() : Real_to_String(R_kOhm, 7, 3);
    // The following tests override this text in order. A missing value without the no-contact mark
    // turns into dashes, and an unlabelled electrode that is not in use ends as "X" whatever was
    // measured. Remote rows carry a label and so never get the "X".
    row[2] = OK ? "OK" : no_contact ? "Open" : "R > max";
    if (!no_contact && Is_Missing(R_kOhm)) row[2] = "- - -";
    if (label.empty() && !MeasureR_Electrode_in_use(e)) row[2] = "X";
    if (!label.empty()) {
        row[3] = label;
    } else {
        const int32_t address = e == int32_t(e) ? eCable_Electrode_to_Address(Electrode_num_1st, int32_t(e))
                                                : MissingValue_int;
        row[3] = address == MissingValue_int ? std::string("-none-") : std::to_string(address);
    }
    // The point is appended, not replaced. Writing the same row twice leaves two points until the
    // graph is reset.
    MeasureR_Graph_Add_Electrode(e, R_kOhm);
    MeasureR_Form_Changed();
}

void MeasureR_Show_All_Rows() {
    const int64_t last = MeasureR_Last_Row_Electrode();
    auto& grid = Form().StringGrid_R;
    // Starts at row 1 to keep the header, and leaves the address column as it is.
    for (size_t r = 1; r < grid.size(); ++r) grid[r][0].clear(), grid[r][1].clear(), grid[r][2].clear();
    // The remote electrodes take the two numbers after the line: with a last electrode of 24, B is
    // 25 and A is 26.
    const int64_t remote_B = int64_t(Electrode_num_last) + 1, remote_A = int64_t(Electrode_num_last) + 2;
    for (int64_t e = Electrode_num_1st; e <= last; ++e) {
        const std::string label = e == remote_B ? "B remote" : e == remote_A ? "A remote" : "";
        // A reference on purpose: the OK judged below goes back into the shared record, not just
        // onto the screen.
        mDataR_Type& rec = mDataR_ary[e];
        // The limit may have changed since the records were measured; OK needs a value besides.
        if (rec.measured)
            rec.OK = !rec.no_contact && !Is_Missing(rec.R_kOhm) && rec.R_kOhm <= MeasureR.R_ue_kOhmMax;
        MeasureR_Show_Row(e, rec.OK, rec.no_contact, label, rec.R_kOhm);
    }
    // Every row shown above has already appended a point. They must be dropped here, because
    // MeasureR_Graph_Redraw returns without a reset when there is nothing to count.
    MeasureR_Graph_Reset();
    MeasureR_Graph_Redraw();
}

void MeasureR_Clear_Grid() {
    auto& grid = Form().StringGrid_R;
    for (size_t r = 1; r < grid.size(); ++r) grid[r] = {};
    Grid_Rows_For_Profile();
    MeasureR_Graph_Reset();
    MeasureR_Reset_Electrode_Records();
    Range_Spins_As_At_Show();
    MeasureR_Form_Changed();
}

void MeasureR_Settings_to_Form() {
    MeasureR_Show_Calibration_Electrodes();
    MeasureR_Set_Edit_R_ue_kOhmMax(Real_to_String(MeasureR.R_ue_kOhmMax, 7, 3));
    MeasureR_Set_CheckBox_Rue_I_auto(MeasureR.I_auto);
    MeasureR_Set_SpinEdit_I(MeasureR_I_step);
    MeasureR_Set_SpinEdit_num(MeasureR.num);
    MeasureR_Set_SpinEdit_f(mParameter.f_num);
    // The minimum goes down first, or the setters below would cut E1 and Ex against another
    // profile's first electrode. The maximum stays as Range_Spins_As_At_Show left it.
    Form().SpinEdit_E1.Min = Form().SpinEdit_Ex.Min = Electrode_num_1st;
    MeasureR_Set_SpinEdit_E1(MeasureR.E1);
    MeasureR_Set_SpinEdit_Ex(MeasureR.Ex);
}

void MeasureR_Show_Transmitter(bool open, bool clear, float I_mA, float U_V) {
    MeasureR_Form_State& f = Form();
    if (clear || !mParameter.measuring) {
        // Clearing takes A and B along. The other branch does not fill them; that is left to
        // MeasureR_Show_AB.
        f.Edit_A.clear(), f.Edit_B.clear(), f.Edit_V.clear(), f.Edit_mA.clear();
        f.CheckBox_open = false;
    } else {
        f.Edit_V = Is_Missing_Shown(U_V) ? std::string("- - -") : Real_to_String(U_V, 6, 2) + " V";
        f.Edit_mA = Is_Missing(I_mA) ? std::string("- - -") : Real_to_String(I_mA, 7, 3) + " mA";
        f.CheckBox_open = open;
    }
    MeasureR_Form_Changed();
}

void MeasureR_Show_AB() {
    Form().Edit_A = Electrode_Text(mData.A, MeasureR_Remote_A_in_use(), "A remote");
    Form().Edit_B = Electrode_Text(mData.B, MeasureR_Remote_B_in_use(), "B remote");
    MeasureR_Form_Changed();
}

// --- Graph ------------------------------------------------------------------------------------------------

void MeasureR_Graph_Reset() {
    MeasureR_Graph_State& g = Form().CWGraph_R;
    // The axis starts one before the first electrode, where MeasureR_Graph_Add_Electrode puts an
    // extra point to give the curve a start. A limit of 10 kOhm gives a Y range of 0 to 15.
    g.X_min = double(Electrode_num_1st) - 1;
    g.X_max = double(MeasureR_Last_Row_Electrode());
    g.Y_min = 0;
    g.Y_max = 1.5 * MeasureR.R_ue_kOhmMax;
    g.Plot1.clear();
    MeasureR_Graph_Limit_Line();
}

void MeasureR_Graph_Limit_Line() {
    MeasureR_Graph_State& g = Form().CWGraph_R;
    const double limit = MeasureR.R_ue_kOhmMax;
    g.Plot2 = {{double(Electrode_num_1st) - 1, limit}, {double(MeasureR_Last_Row_Electrode()), limit}};
    Graph_Changed();
    MeasureR_Form_Changed();
}

void MeasureR_Graph_Add_Electrode(int64_t e, float R_kOhm) {
    MeasureR_Graph_State& g = Form().CWGraph_R;
    // A missing value stands at the top, where it cannot be mistaken for a good one.
    if (Is_Missing_Shown(R_kOhm)) {
        // The height is that of the present range. If a later value raises Y_max, this point stays
        // where it was until a redraw.
        g.Plot1.push_back({double(e), g.Y_max});
    } else {
        if (e == Electrode_num_1st) g.Plot1.push_back({double(e) - 1, R_kOhm});
        g.Plot1.push_back({double(e), R_kOhm});
        if (R_kOhm > g.Y_max) g.Y_min = 0, g.Y_max = R_kOhm;
    }
    Graph_Changed();
    MeasureR_Form_Changed();
}

void MeasureR_Graph_Redraw() {
    const int64_t last = MeasureR_Last_Row_Electrode();
    const double limit = MeasureR.R_ue_kOhmMax;
    const MeasureR_Statistics_Type s = MeasureR_Statistics(Electrode_num_1st, last, limit);
    // Without any counted value the graph stays as it is, not even emptied.
    if (s.count < 1) return;
    MeasureR_Graph_Reset();
    // The range first, so that a missing value stands at the top of the range it is shown in.
    MeasureR_Graph_State& g = Form().CWGraph_R;
    g.Y_min = 0;
    // Replaces the range just set by the reset, which knew only the limit: with a limit of 10 and
    // a largest value of 24 the top is 36.
    g.Y_max = 1.5 * std::max(limit, s.max);
    for (int64_t e = Electrode_num_1st; e <= last; ++e) MeasureR_Graph_Add_Electrode(e, mDataR_ary[e].R_kOhm);
    Graph_Changed();
    MeasureR_Form_Changed();
}

int64_t MeasureR_Graph_Electrode_at(double x) {
    const int64_t e = std::llround(x);
    // The upper bound is raised to the first electrode if needed, since std::clamp must not get a
    // reversed range. With electrodes 1 to 24, x = 4.6 gives 5 and x = 30 gives 24.
    return std::clamp<int64_t>(e, Electrode_num_1st, std::max<int64_t>(MeasureR_Last_Row_Electrode(), Electrode_num_1st));
}

// --- The window's handlers --------------------------------------------------------------------------------

void MeasureR_FormCreate() {
    MeasureR.R_ue_kOhmMax = 10.0f;
    MeasureR.I_auto = true;
    MeasureR.num = 1;
    // Ini_read is shared and sets the direction of the INI routine. It is forced to reading for
    // this one call and then put back for the other users.
    const int32_t direction = Ini_read;
    Ini_read = 1;
    MeasureR_Readwrite_INI();
    Ini_read = direction;
}

void MeasureR_FormShow() {
    MeasureR_Form_State& f = Form();
    f.Button_Simulation_Visible = ProgrammZuHause && ProgrammSimulation;
    Grid_Header();
    if (f.StringGrid_R.size() < 2) f.StringGrid_R.resize(2);
    if (f.first_show) f.PageControl_electrodes = 0;
    Range_Spins_As_At_Show();
    // Three zeros count as never set and get the defaults; one number other than zero keeps all
    // three.
    if (MeasureR.Eref == 0 && MeasureR.Ecal2 == 0 && MeasureR.Ecal3 == 0)
        MeasureR_Default_Calibration_Electrodes(Electrode_num_1st);
    // The ranges first, so that no value is cut by the ranges of an earlier show.
    Current_Spin_Range();
    Spin_Range(f.SpinEdit_f, aDevice_f_num_Min, aDevice_f_num_Max);
    MeasureR_Settings_to_Form();
    // MeasureR_FormClose writes these back, so step changes made while the window is open do not
    // outlast it.
    f.shown_i_num = mParameter.i_num;
    f.shown_f_num = mParameter.f_num;
    f.PageControl_I_and_AB = 0;
    MeasureR_Set_SpinEdit_I(MeasureR_I_step);
    MeasureR_Set_SpinEdit_f(mParameter.f_num);
    f.GroupBox_U_Enabled = ProgrammSimulation;
    MeasureR_Show_AB();
    // Shared measurement data, not just a display value: it is zeroed before the call below so
    // that no old transmitter voltage is shown.
    mData.U_Sender_V = 0;
    MeasureR_Show_Transmitter(mData.measured_open, false, mData.I_mA, mData.U_Sender_V);
    f.first_show = false;
    MeasureR_Form_Changed();
}

std::string MeasureR_FormCaption() {
    return Sprache_Text("Electrodes - contact resistances", "Elektroden - Übergangswiderstände");
}

void MeasureR_FormClose() {
    mParameter.i_num = Form().shown_i_num;
    mParameter.f_num = Form().shown_f_num;
}

void MeasureR_Button_ClearClick() { MeasureR_Clear_Grid(); }

void MeasureR_Button_ShowallClick() {
    // Counts the line's own electrodes, without the remote ones. With none measured a message
    // appears and the grid stays untouched.
    const MeasureR_Statistics_Type s =
        MeasureR_Statistics(Electrode_num_1st, Electrode_num_last, MeasureR.R_ue_kOhmMax);
    if (s.count > 0)
        MeasureR_Show_All_Rows();
    else
        Message_Info_EN_DE("no data", "keine Daten");
}

void MeasureR_Button_minmaxClick(MeasureR_Summary_Sender sender) {
    std::string en, de;
    MeasureR_Summary_Texts(sender == MeasureR_Summary_Sender::Run, en, de);
    // While the monitor window is visible no box opens, whoever asked. An unset hook counts as not
    // visible.
    if (Measure_Hooks.Moni_Window_Visible && Measure_Hooks.Moni_Window_Visible()) return;
    Message_Info_EN_DE(en, de);
}

void MeasureR_Button_ResetClick() {
    MeasureR_Set_SpinEdit_E1(Electrode_num_1st);
    MeasureR_Set_SpinEdit_Ex(Electrode_num_last);
    MeasureR_Default_Calibration_Electrodes(Electrode_num_1st);
    MeasureR_Show_Calibration_Electrodes();
    R_ref_Ohm = MissingValue_single;
    MeasureR_I_step_rest = 1;
    MeasureR_I_step = 6;
    MeasureR_Set_SpinEdit_I(6);
    MeasureR_Set_CheckBox_Rue_I_auto(true);
    MeasureR_Set_SpinEdit_num(1);
    // Must come before MeasureR_Clear_Grid, whose graph reset takes the axis and the limit line
    // from this value.
    MeasureR.R_ue_kOhmMax = 10.0f;
    MeasureR_Set_Edit_R_ue_kOhmMax(Real_to_String(MeasureR.R_ue_kOhmMax, 7, 3));
    MeasureR_Clear_Grid();
}

void MeasureR_CWGraph_RMouseMove(double x) {
    MeasureR_Graph_State& g = Form().CWGraph_R;
    g.Cursor_x = x;
    // Left of E1 the cursor moves but the current row stays. It also stays if the nearest
    // electrode has no row in the grid yet.
    if (x >= MeasureR.E1) {
        const int64_t r = Row_of(MeasureR_Graph_Electrode_at(x));
        if (r >= 1 && r < int64_t(Form().StringGrid_R.size())) Form().StringGrid_R_Row = int32_t(r);
    }
    MeasureR_Form_Changed();
}

void MeasureR_CWGraph_RDblClick() { MeasureR_Graph_Redraw(); }

// From 80 V this gives 120 V, and MeasureR_Button2Click brings it back to 80, apart from float
// rounding.
void MeasureR_Button1Click() { Simulation_U_Sender_V *= 1.5f; }
void MeasureR_Button2Click() { Simulation_U_Sender_V *= 2.0f / 3.0f; }
void MeasureR_Button3Click() { Simulation_U_Sender_V = Simulation_U_Sender_V > 0 ? MissingValue_single : 80.0f; }
