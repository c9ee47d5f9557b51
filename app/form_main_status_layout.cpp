/*
 * Stacks the status panel's boxes from the top and gives the panel its starting values. The table
 * kRows fixes the order and pairs each control with its display switch and a further condition,
 * both read anew on each pass. The stacking moves, shows and hides the widgets directly, while
 * most starting values go into the shared view state Form_Main_Measure, which
 * Measure_Views_Changed then announces. The one piece of state kept here is the hardware flag,
 * which takes effect at the next stacking. Without a main window the starting values still fill
 * the view state, and the stacking does nothing.
 */
#include "app/form_main_status_layout.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QWidget>

#include "app/form_main.h"
#include "app/form_main_hooks.h"
#include "core/constvar.h"
#include "core/missing_values.h"
#include "core/tools.h"
#include "measure/measure_hooks.h"
#include "measure/measure_views.h"
#include "model/adevice_tables.h"
#include "model/gps_movingarray.h"
#include "model/mdata.h"
#include "model/mparameter.h"
#include "model/setup_electrodes_cables.h"
#include "model/sonar_settings.h"
#include "widgets/cwslide.h"

namespace {

bool g_hardware_above_1 = true;

bool Always() { return true; }
bool Hardware_Above_1() { return g_hardware_above_1; }
// An unset hook counts as no battery, so the box stays hidden.
bool Notebook_Battery() {
    return Form_Main_Hooks.Battery_Notebook_present && Form_Main_Hooks.Battery_Notebook_present();
}
bool Hydro() { return Hydro_Mode(); }
bool GPS_Moving() { return GPS_MovingArray.used; }

// The rows of the panel from the top: the control, the display switch that shows it, and what else
// must hold. The free-cables label (row 2) has its own rule.
struct Row {
    // A function instead of a widget pointer: the table is static, while the controls are looked
    // up in the window given at each pass.
    QWidget* (*control)(T_Form_Main& w);
    // The address of the global switch, not its value, so that a changed switch counts at the next
    // pass.
    bool* show;
    // nullptr marks the free-cables row, which shows only while there is free-cables text.
    bool (*condition)();
};

// Makes one plain function per panel member, so that group boxes and labels fit the same table
// column as QWidget*.
template <typename W, W* T_Form_Main_Status::*member>
QWidget* Of(T_Form_Main& w) {
    return w.*member;
}

const Row kRows[] = {
    {Of<QGroupBox, &T_Form_Main_Status::GroupBox_ABMN>, &ProgrammShowABMN, Always},
    {Of<QLabel, &T_Form_Main_Status::Label_eCable_erstes_Kabel_wird_nicht_mehr_gebraucht>, &ProgrammShowABMN,
     nullptr},
    {Of<QGroupBox, &T_Form_Main_Status::GroupBox_f>, &ProgrammShowFrequency, Always},
    {Of<QGroupBox, &T_Form_Main_Status::GroupBox_Sender>, &ProgrammShowTransmitter, Always},
    {Of<QGroupBox, &T_Form_Main_Status::GroupBox_Sender2>, &ProgrammShowTransmitter2, Always},
    {Of<QGroupBox, &T_Form_Main_Status::GroupBox_Receiver>, &ProgrammShowReceiver, Always},
    {Of<QGroupBox, &T_Form_Main_Status::GroupBox_Receiver2>, &ProgrammShowReceiver2, Always},
    {Of<QGroupBox, &T_Form_Main_Status::GroupBox_Measurement>, &ProgrammShowMeasurement, Always},
    {Of<QGroupBox, &T_Form_Main_Status::GroupBox_DeviceRMT_Com>, &ProgrammShowDevice, Always},
    {Of<QGroupBox, &T_Form_Main_Status::GroupBox_UV_Battery>, &ProgrammShowBatteryDevice, Always},
    {Of<QGroupBox, &T_Form_Main_Status::GroupBox_UV_BatteryExt>, &ProgrammShowBatteryExt, Hardware_Above_1},
    {Of<QGroupBox, &T_Form_Main_Status::GroupBox_Uproz_Notebook>, &ProgrammShowBatteryComputer, Notebook_Battery},
    {Of<QGroupBox, &T_Form_Main_Status::GroupBox_Sonar>, &ProgrammShowSonar, Hydro},
    {Of<QGroupBox, &T_Form_Main_Status::GroupBox_GPS>, &ProgrammShowGPS, GPS_Moving},
};

std::string Electrode_Text(int32_t n) { return n == MissingValue_int ? std::string() : std::to_string(n); }

}  // namespace

void Form_Main_Status_Layout_Reset() { g_hardware_above_1 = true; }

// One pass over kRows from top to bottom: a row that does not show is hidden and takes no space,
// so the rows below it move up. Heights are taken from the controls as they are, which is why a
// box that changed its height needs a new pass.
void _Form_main_Show_Status_Panel(bool hide_first) {
    T_Form_Main* w = _Form_Main;
    // GroupBox_ABMN is null until the panel is built, so a call before that does nothing.
    if (!w || !w->GroupBox_ABMN) return;
    Form_Main_Measure_View& v = Form_Main_Measure;
    QLabel* free_cables = w->Label_eCable_erstes_Kabel_wird_nicht_mehr_gebraucht;
    if (hide_first) {
        for (const Row& r : kRows) r.control(*w)->hide();
        free_cables->clear();
        v.Label_eCable_erstes_Kabel_wird_nicht_mehr_gebraucht.clear();
        w->Label_Date_Time->hide();
    }
    // Cables are called free only while a run goes: nobody unplugs a cable of a survey that is not running.
    std::string free_text;
    eCable_Find_free_Cables(mParameter.measuring, free_text);
    v.Label_eCable_erstes_Kabel_wird_nicht_mehr_gebraucht = free_text;
    v.Label_eCable_erstes_Kabel_wird_nicht_mehr_gebraucht_Visible = ProgrammShowABMN && !free_text.empty();

    // Each row leaves one pixel below it: a box 60 high at 1 puts the next one at 62.
    int top = 1;
    const int width = w->Panel_Rechts_Status->width() - 2;
    for (const Row& r : kRows) {
        QWidget* c = r.control(*w);
        const bool shown = *r.show && (r.condition ? r.condition() : !free_text.empty());
        if (!shown) {
            c->hide();
            continue;
        }
        c->setGeometry(1, top, width, c->height());
        top += c->height() + 1;
        c->show();
    }
    free_cables->setText(QString::fromStdString(free_text));
    // isHidden tells whether the box itself was hidden; isVisible would also be false while the
    // main window is not shown yet.
    v.GroupBox_DeviceRMT_Com_Visible = !w->GroupBox_DeviceRMT_Com->isHidden();
    w->Status_Panel_Place_Date_Time();
}

void _Form_main_Status_Panel_Hardware(bool above_1) { g_hardware_above_1 = above_1; }

// With a main window, its status panel must have been built before, since the controls are used
// here without a check. The stacking comes last.
void _Form_main_Status_Panel_Starting_Values() {
    T_Form_Main* w = _Form_Main;
    Form_Main_Measure_View& v = Form_Main_Measure;
    const mParameter_Type& p = mParameter;

    // 1 Electrodes.
    const int32_t numbers[4] = {mData.A, mData.B, mData.M, mData.N};
    std::string* edits[4] = {&v.EditA, &v.EditB, &v.EditM, &v.EditN};
    for (int i = 0; i < 4; ++i) {
        *edits[i] = Electrode_Text(numbers[i]);
        // A missing electrode hides its pointer and leaves the pointer's old value, so the
        // missing-value number never reaches the slide.
        Slide_Pointer_View& pointer = v.CWSlide_ABMN.Pointers[size_t(i)];
        pointer.Visible = numbers[i] != MissingValue_int;
        if (pointer.Visible) pointer.Value = numbers[i];
    }
    v.Edit_add_A.clear(), v.Edit_add_B.clear(), v.Edit_add_M.clear(), v.Edit_add_N.clear();
    v.CWSlide_ABMN.Min = Electrode_num_1st;
    v.CWSlide_ABMN.Max = Electrode_num_last;

    // 2 Frequencies from the lowest to the highest step.
    if (w) {
        QComboBox* f = w->ComboBox_f;
        // clear and addItem change the current index, and its signal would run the user's
        // frequency choice (_Form_main_ComboBox_fChange) while the list is half filled.
        const QSignalBlocker quiet(f);
        f->clear();
        for (int32_t i = aDevice_f_num_Min; i <= aDevice_f_num_Max; ++i)
            if (aDevice_f_Hz.Contains(i)) f->addItem(QString::fromStdString(Real_to_String(aDevice_f_Hz[i], 5, 2)));
    }
    // Steps count from 1 and list items from 0: step 3 is item 2. This fits as long as the listed
    // steps begin at 1 without gaps.
    v.ComboBox_f_ItemIndex = p.f_num - 1;
    v.ComboBox_f_Enabled = p.f_sounding;

    // 3 Transmitter: the voltage up to 200 V, or the current steps.
    v.CWKnob_mA_V.Min = 0;
    v.CWKnob_mA_V.Max = p.U_Sender_V_measure ? 200 : aDevice_i_num_Max;
    v.Label_V_Visible = p.U_Sender_V_measure;
    v.CWKnob_mA_V.Value = v.CWKnob_mA_V.Max;
    v.Edit_mA.clear();
    v.CWButton_mA = p.Sender_on;
    v.Label_open_Visible = false;

    // 4 The simplified boxes.
    if (Measure_Hooks.Form_main_Clear_Device_Values) Measure_Hooks.Form_main_Clear_Device_Values(true, false);

    // 5 Receiver.
    v.CWKnob_mV.Min = 0.1 * p.U_mV_min;
    v.CWKnob_mV.Max = 10.0 * p.U_mV_MAX;
    v.CWKnob_mV.Value = v.CWKnob_mV.Max;
    v.Edit_mV.clear();
    if (w) {
        w->CWSlide_mData_n_Mean->Scale().SetMinimum(0);
        w->CWSlide_mData_n_Mean->Scale().SetMaximum(p.n_mean_max);
        w->ListBox_mV->hide();
        w->ListBox_mV_simple->hide();
        w->Label_mV->setText(p.use_U_not_U90 ? "U (mV)" : "U90 (mV)");
    }
    v.ListBox_mV = List_View{};
    v.ListBox_mV_simple = List_View{};
    Light_Measure.Memo_Light_Ui.clear();
    v.Label_ovld_Visible = false;
    v.Edit_Receiver2_U_or_U90_mV.clear();
    v.Label_Measurement.clear();
    v.CWSlide_num.Caption = " ";
    v.CWSlide_num.Min = 0;
    v.CWSlide_num.Max = 1;
    Light_Measure.ProgressBar_ProgrammModus_Light = 0;
    // Comes after the last write to the view state, so that nobody is told of a half-filled one.
    Measure_Views_Changed();
    // The panel is complete from the first show on, not only from the first tick of the clock.
    _Form_main_Show_Status_Panel(false);
}
