// The status panel: which boxes show and where, the clock, the panels by the display switches, the
// starting values, the instrument's link at a glance and the panel's clicks.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/form_main_status_layout.h"
#include "core/tools_datetime.h"
#include "measure/measure_hooks.h"
#include "measure/setup_options_cva.h"
#include "model/adevice_tables.h"
#include "model/gps_movingarray.h"
#include "model/mdata.h"
#include "model/mparameter.h"
#include "model/setup_electrodes_cables.h"
#include "model/sonar_settings.h"
#include "survey/setup_options.h"
#include "tests/app/status_fixture.h"
#include "widgets/cwknob.h"
#include "widgets/cwslide.h"

namespace {

// The member clock is built with the fixture object and SetUp runs after that, so the program
// already starts on virtual time. The display switches, options and hooks the tests set are
// globals, which is why the tests put the ones they depend on into a known state first.
class Status_Panel : public ::testing::Test {
protected:
    void SetUp() override { Start_Simulated_Program(); }
    // Tests that let time pass hand the inner clock.clock to Window_Timers, so a second of timer
    // ticks costs no real second.
    platform::ScopedVirtualClock clock;
};

// Held as pointers so that a test can clear the whole set in a loop and then set the few it needs.
// A box switch missing from this list would keep its earlier value and put an unexpected box into
// Shown_Boxes(). The switches for the date, the data table, the sections and the whole status
// panel are not among them.
bool* const kAll_Switches[] = {&ProgrammShowABMN,         &ProgrammShowFrequency,      &ProgrammShowTransmitter,
                               &ProgrammShowTransmitter2, &ProgrammShowReceiver,       &ProgrammShowReceiver2,
                               &ProgrammShowMeasurement,  &ProgrammShowDevice,         &ProgrammShowBatteryDevice,
                               &ProgrammShowBatteryExt,   &ProgrammShowBatteryComputer, &ProgrammShowSonar,
                               &ProgrammShowGPS};

}  // namespace

// The boxes stack from the top in the table's order, each 1 pixel below the one before, by their
// switch and, where the table says so, a further condition.
TEST_F(Status_Panel, TheChosenBoxesStackFromTheTopInTheirOrder) {
    // The two rows with every switch on differ just in their conditions: with none holding 9 boxes
    // show, with all holding 13. The four extra ones are the external battery, the notebook
    // battery, the sonar and the GPS. The row after them is the reverse, conditions without
    // switches, and proves that a condition alone shows no box.
    const struct {
        const char* name;
        std::vector<bool*> on;
        bool hardware_above_1, hydro, gps, notebook;
        // Listed from top to bottom, because the order is compared too and the position check
        // below walks the same list.
        std::vector<std::string> shown;
    } cases[] = {
        {"ABMN and measurement", {&ProgrammShowABMN, &ProgrammShowMeasurement}, true, false, false, false,
         {"GroupBox_ABMN", "GroupBox_Measurement"}},
        {"nothing", {}, true, false, false, false, {}},
        {"every switch, no condition holds",
         std::vector<bool*>(std::begin(kAll_Switches), std::end(kAll_Switches)), false, false, false, false,
         {"GroupBox_ABMN", "GroupBox_f", "GroupBox_Sender", "GroupBox_Sender2", "GroupBox_Receiver",
          "GroupBox_Receiver2", "GroupBox_Measurement", "GroupBox_DeviceRMT_Com", "GroupBox_UV_Battery"}},
        {"every switch, every condition",
         std::vector<bool*>(std::begin(kAll_Switches), std::end(kAll_Switches)), true, true, true, true,
         {"GroupBox_ABMN", "GroupBox_f", "GroupBox_Sender", "GroupBox_Sender2", "GroupBox_Receiver",
          "GroupBox_Receiver2", "GroupBox_Measurement", "GroupBox_DeviceRMT_Com", "GroupBox_UV_Battery",
          "GroupBox_UV_BatteryExt", "GroupBox_Uproz_Notebook", "GroupBox_Sonar", "GroupBox_GPS"}},
        {"conditions without their switches", {&ProgrammShowDevice}, true, true, true, true,
         {"GroupBox_DeviceRMT_Com"}},
        {"the external battery needs hardware above version 1", {&ProgrammShowBatteryExt, &ProgrammShowBatteryDevice},
         false, false, false, false, {"GroupBox_UV_Battery"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The switches still hold what the previous case set, so all are cleared before this
        // case's own are switched on.
        for (bool* s : kAll_Switches) *s = false;
        for (bool* s : c.on) *s = true;
        // The four conditions have to be in place before the panel is stacked below, since that
        // call is what evaluates them for this case.
        _Form_main_Status_Panel_Hardware(c.hardware_above_1);
        Sonar_Settings.used = c.hydro;
        GPS_MovingArray.used = c.gps;
        const bool notebook = c.notebook;
        // A lambda without captures cannot see the case's value, so the choice is made outside and
        // each lambda returns a constant. The unary plus turns both into plain function pointers,
        // which gives the two branches one common type.
        Form_Main_Hooks.Battery_Notebook_present = notebook ? +[] { return true; } : +[] { return false; };
        _Form_main_Show_Status_Panel(true);

        EXPECT_EQ(Shown_Boxes(), c.shown);
        // Running position of the next box. The first stands at y = 1, and each adds its height
        // plus the 1 pixel gap: boxes 40 and 60 pixels high would put the following ones at 42 and
        // 103.
        int top = 1;
        for (const std::string& name : c.shown) {
            const QWidget* box = _Form_Main->Panel_Rechts_Status->findChild<QWidget*>(QString::fromStdString(name));
            EXPECT_EQ(box->y(), top) << name;
            EXPECT_EQ(box->x(), 1) << name;
            // Starting at x = 1 and being 2 pixels narrower than the panel leaves 1 pixel free on
            // either side.
            EXPECT_EQ(box->width(), _Form_Main->Panel_Rechts_Status->width() - 2) << name;
            top += box->height() + 1;
        }
    }
}

// Cables that the rest of a run no longer needs are named in blue under the electrodes.
TEST_F(Status_Panel, TheFreeCablesShowUnderTheElectrodesOnlyDuringARun) {
    Wenner_Profile(1);
    for (bool* s : kAll_Switches) *s = false;
    // With the boxes for the electrodes and the measurement both on, the label has to be slotted
    // in between them and not merely appended at the end.
    ProgrammShowABMN = ProgrammShowMeasurement = true;
    // The hook answers yes for whatever it is asked, so the label depends here on the run's state
    // and on the point reached.
    eCable_MeasureR_all_Electrodes_measured_hook = [] { return true; };
    mData_ary_JustNow = mData_ary_max - 1;  // the last point, on the last cable, is still to come
    mParameter.measuring = true;
    _Form_main_Show_Status_Panel(false);
    EXPECT_EQ(Shown_Boxes(), (std::vector<std::string>{"GroupBox_ABMN",
                                                       "Label_eCable_erstes_Kabel_wird_nicht_mehr_gebraucht",
                                                       "GroupBox_Measurement"}));
    EXPECT_EQ(_Form_Main->Label_eCable_erstes_Kabel_wird_nicht_mehr_gebraucht->text().toStdString(), "Cable 1,2 free");
    // The label takes part in the stacking like a box: 1 pixel at the top, the height of the
    // electrodes' box, then the 1 pixel gap.
    EXPECT_EQ(_Form_Main->Label_eCable_erstes_Kabel_wird_nicht_mehr_gebraucht->y(),
              1 + _Form_Main->GroupBox_ABMN->height() + 1);

    // After the run, and with the electrodes' box switched off, the label goes.
    mParameter.measuring = false;
    _Form_main_Show_Status_Panel(false);
    EXPECT_EQ(Shown_Boxes(), (std::vector<std::string>{"GroupBox_ABMN", "GroupBox_Measurement"}));
    // The run is switched on again so that the missing electrodes' box is the one reason left for
    // the label to go.
    mParameter.measuring = true;
    ProgrammShowABMN = false;
    _Form_main_Show_Status_Panel(true);
    EXPECT_EQ(Shown_Boxes(), std::vector<std::string>{"GroupBox_Measurement"});
}

// The clock at the bottom of the panel follows the program's clock, tick by tick.
TEST_F(Status_Panel, TheClockShowsDateAndTimeEverySecond) {
    Window_Timers timers(clock.clock);
    // Set before any time passes, so the first tick, one second later, already shows the new date.
    clock.clock.Set_DateTime(DateTime_Encode(2025, 3, 7, 14, 5, 9));
    timers.Pass_ms(1000);
    QLabel* label = _Form_Main->Label_Date_Time;
    // Read after the tick, so the expected text is built from the same clock the label follows and
    // not from a fixed second.
    const double now = platform::Now_DateTime();
    EXPECT_EQ(label->text().toStdString(), Date_to_dd_mm_yyyy(now) + "   " + Time_to_hh_mm_ss(now));
    // A literal beside the helper functions: with the 7th of March a swap of day and month would
    // show, which comparing with the helpers' own output could not reveal.
    EXPECT_EQ(label->text().left(10).toStdString(), "07.03.2025");
    EXPECT_FALSE(label->isHidden());
    // At the bottom of the panel.
    EXPECT_EQ(label->geometry().bottom(), _Form_Main->Panel_Rechts_Status->height() - 2);

    // Two more seconds must change the text, and together with the first second they make 3 ticks,
    // so the timer fires once per second.
    const QString before = label->text();
    timers.Pass_ms(2000);
    EXPECT_NE(label->text(), before);
    EXPECT_EQ(timers.Ticks(_Form_Main->Timer_Date_Time), 3);

    // Clearing the switch does not hide the label by itself; the next tick does, hence the further
    // second before the check.
    ProgrammShowDateTime = false;
    timers.Pass_ms(1000);
    EXPECT_TRUE(label->isHidden());
}

// The panels follow the display switches within a second.
TEST_F(Status_Panel, TheGridAndTheSectionsFollowTheirSwitchesWithinASecond) {
    Window_Timers timers(clock.clock);
    // The size is fixed before the full height is read, because the heights expected below are all
    // derived from it.
    _Form_Main->resize(900, 600);
    // Reference for the split: without the grid the lower panel is 0 high, with both parts shown
    // it gets half of this height, and without the sections all of it.
    const int full = _Form_Main->Panel_Links->height();
    ProgrammShowDataTable = false;
    timers.Pass_ms(1000);
    EXPECT_EQ(_Form_Main->Lower_Panel_Height(), 0);
    EXPECT_TRUE(_Form_Main->Splitter_Links->isHidden());

    // Coming back from height 0, the grid gets the default half, as there is no usable height to
    // return to.
    ProgrammShowDataTable = true;
    timers.Pass_ms(1000);
    EXPECT_EQ(_Form_Main->Lower_Panel_Height(), full / 2);
    EXPECT_FALSE(_Form_Main->Splitter_Links->isHidden());
    // A height the user chose stays.
    _Form_Main->Set_Lower_Panel_Height(150);
    // The switches are unchanged during this tick, so it must not push the split back to the half;
    // a height is assigned when a switch changes, not on every tick.
    timers.Pass_ms(1000);
    EXPECT_EQ(_Form_Main->Lower_Panel_Height(), 150);

    ProgrammShowpSection = false;
    timers.Pass_ms(1000);
    EXPECT_TRUE(_Form_Main->PageControl_rho_phi_rhof_phif_U_Hydro->isHidden());
    EXPECT_EQ(_Form_Main->Lower_Panel_Height(), full);
    // Showing the sections again gives the default half and not the 150 chosen earlier, since
    // hiding them had already replaced that height with the full one.
    ProgrammShowpSection = true;
    timers.Pass_ms(1000);
    EXPECT_EQ(_Form_Main->Lower_Panel_Height(), full / 2);

    ProgrammShowStatusRechts = false;
    timers.Pass_ms(1000);
    EXPECT_TRUE(_Form_Main->Panel_Rechts_Status->isHidden());
}

// While the first show is pending, the timer's handler must leave the split alone, even though the
// data table is switched off, which would otherwise take the lower panel down to 0. The boxes are
// stacked all the same.
TEST_F(Status_Panel, BeforeTheFirstShowOnlyTheBoxesAreStacked) {
    Main_FirstShow_pending = true;
    ProgrammShowDataTable = false;
    const int lower = _Form_Main->Lower_Panel_Height();
    // The handler is called directly, so the test needs no Window_Timers and no passing time.
    _Form_Main->Timer_Date_TimeTimer();
    EXPECT_EQ(_Form_Main->Lower_Panel_Height(), lower);
    EXPECT_FALSE(Shown_Boxes().empty());
}

// From the first show on the panel holds the boxes the default switches choose, before any tick.
TEST_F(Status_Panel, TheFirstShowStacksTheDefaultBoxes) {
    // No switch is touched here, so the list is what the start itself produces. The external
    // battery is in it, which takes its hardware condition as well as its switch.
    EXPECT_EQ(Shown_Boxes(), (std::vector<std::string>{"GroupBox_ABMN", "GroupBox_Sender2", "GroupBox_Receiver2",
                                                       "GroupBox_Measurement", "GroupBox_UV_Battery",
                                                       "GroupBox_UV_BatteryExt"}));
    EXPECT_FALSE(_Form_Main->Label_Date_Time->isHidden());
}

// The starting values come from the parameters and the instrument's tables.
TEST_F(Status_Panel, TheStartingValuesComeFromTheParametersAndTheTables) {
    // The tables are loaded before the starting values are set, because the lists and scales
    // checked below are filled from them.
    Tables_HW2();
    mParameter.f_num = 5;
    mParameter.f_sounding = true;
    mParameter.U_Sender_V_measure = false;
    mParameter.use_U_not_U90 = false;
    mParameter.U_mV_min = 10;
    mParameter.U_mV_MAX = 250;
    mParameter.n_mean_max = 7;
    Electrode_num_1st = 1, Electrode_num_last = 48;
    // A missing electrode is a case of its own: the field for N stays blank instead of showing the
    // placeholder number, and its pointer on the slider is hidden.
    mData.A = 1, mData.B = 4, mData.M = 2, mData.N = MissingValue_int;
    _Form_main_Status_Panel_Starting_Values();

    QComboBox* f = _Form_Main->ComboBox_f;
    ASSERT_EQ(f->count(), 8);
    // The entries are padded to five characters, so the shorter ones begin with a blank and the
    // decimal points line up with "25.00".
    EXPECT_EQ(f->itemText(0).toStdString(), " 0.26");
    EXPECT_EQ(f->itemText(7).toStdString(), "25.00");
    EXPECT_EQ(f->currentText().toStdString(), " 4.16");
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(_Form_Main->EditA->text().toStdString(), "1");
    EXPECT_EQ(_Form_Main->EditN->text().toStdString(), "");
    EXPECT_EQ(_Form_Main->CWSlide_ABMN->Scale().Maximum(), 48);
    EXPECT_FALSE(_Form_Main->CWSlide_ABMN->Pointers(4).Visible());
    // The pointers count from 1 in the order A, B, M, N, so pointer 2 is B with its value 4, and
    // pointer 4 above is the missing N.
    EXPECT_EQ(_Form_Main->CWSlide_ABMN->Pointers(2).Value(), 4);
    // The current steps on the transmitter's knob, the voltage span on the receiver's.
    EXPECT_EQ(_Form_Main->CWKnob_mA_V->Scale().Maximum(), 8);
    EXPECT_EQ(_Form_Main->CWKnob_mA_V->Value(), 8);
    EXPECT_TRUE(_Form_Main->Label_V->isHidden());
    // The span reaches a factor of ten beyond both limits: the minimum of 10 mV gives 1, the
    // maximum of 250 mV gives 2500.
    EXPECT_DOUBLE_EQ(_Form_Main->CWKnob_mV->Scale().Minimum(), 1.0);
    EXPECT_DOUBLE_EQ(_Form_Main->CWKnob_mV->Scale().Maximum(), 2500.0);
    EXPECT_EQ(_Form_Main->CWSlide_mData_n_Mean->Scale().Maximum(), 7);
    EXPECT_EQ(_Form_Main->Label_mV->text().toStdString(), "U90 (mV)");
    EXPECT_EQ(_Form_Main->CWSlide_num->Caption().toStdString(), " ");
    EXPECT_TRUE(_Form_Main->ListBox_mV->isHidden());

    // Measuring the transmitter voltage: the knob spans 200 V and says so.
    mParameter.U_Sender_V_measure = true;
    mParameter.f_sounding = false;
    // The second call works on the controls the first one left behind, so it has to undo them too:
    // the label hidden above must reappear and the frequency list must become disabled.
    _Form_main_Status_Panel_Starting_Values();
    EXPECT_EQ(_Form_Main->CWKnob_mA_V->Scale().Maximum(), 200);
    EXPECT_FALSE(_Form_Main->Label_V->isHidden());
    EXPECT_FALSE(_Form_Main->ComboBox_f->isEnabled());
}

// The link reads at a glance: green when the instrument answers, red with what to do when it does not,
// neutral in simulation.
TEST_F(Status_Panel, TheLinkShowsOnGreenOrOnRedWithWhatToDo) {
    // The simulation row stands last on purpose of the check: it follows a red row, so the style
    // and the sentence left by that row must be cleared, not just never set.
    const struct {
        const char* name;
        bool simulation, connected, idle_check;
        bool problem_shown;
        const char* colour;  // in the label's style, empty: none
        const char* problem_part;
    } cases[] = {
        {"connected", false, true, false, false, "#1b7f2a", ""},
        {"not connected", false, false, false, true, "#c62828", "press Check COM"},
        {"not connected, checked while idle", false, false, true, true, "#c62828", "tried again every 10 s"},
        {"simulation", true, false, false, false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgrammSimulation = c.simulation;
        // This option selects the advice in the sentence: without idle checks the user is told to
        // press the button, with them that the program tries again by itself.
        Options_CVA_COMcheck_while_idle = c.idle_check;
        Options_CVA.COM_port = 7;
        if (c.simulation)
            aDevice_check_and_show_device_status();
        else
            aDevice_show_COM_status(c.connected);
        const QString style = _Form_Main->Label_Device_fw->styleSheet();
        // An empty string in the table ends at its first character, so this tests whether the row
        // expects a colour at all.
        if (*c.colour)
            EXPECT_TRUE(style.contains(c.colour)) << style.toStdString();
        else
            EXPECT_TRUE(style.isEmpty()) << style.toStdString();
        EXPECT_EQ(!_Form_Main->Label_Device_Problem->isHidden(), c.problem_shown);
        if (c.problem_shown) {
            const std::string text = _Form_Main->Label_Device_Problem->text().toStdString();
            EXPECT_NE(text.find("No answer from the instrument on COM 7 ("), std::string::npos) << text;
            EXPECT_NE(text.find(c.problem_part), std::string::npos) << text;
        }
    }
    // The box grows by the sentence, and the boxes below it move down.
    for (bool* s : kAll_Switches) *s = false;
    // Just these two boxes are on, so the battery box lies directly under the device box and its
    // position depends on that one height.
    ProgrammShowDevice = ProgrammShowBatteryDevice = true;
    // The last row of the table left the simulation on, and the link's display is to be tested
    // without it.
    ProgrammSimulation = false;
    aDevice_show_COM_status(true);
    _Form_main_Show_Status_Panel(true);
    const int connected_height = _Form_Main->GroupBox_DeviceRMT_Com->height();
    // The panel is not restacked by the test after this call, so reporting the lost link must
    // itself enlarge the box and move the one below it.
    aDevice_show_COM_status(false);
    EXPECT_GT(_Form_Main->GroupBox_DeviceRMT_Com->height(), connected_height);
    EXPECT_EQ(_Form_Main->GroupBox_UV_Battery->y(), 1 + _Form_Main->GroupBox_DeviceRMT_Com->height() + 1);
}

TEST_F(Status_Panel, TheDeviceBoxIsAsHighAsTheWrapperSays) {
    ProgrammSimulation = true;
    // The larger form comes first, so the second pass also proves that the additional panel is
    // hidden again and not just absent from the start. The two heights are lower bounds, not exact
    // values.
    for (const bool two_byte_panel : {true, false}) {
        Options_CVA.Device_allow_Zelkor2byte = Options_CVA.multi_channel = two_byte_panel;
        aDevice_check_and_show_device_status();
        EXPECT_EQ(_Form_Main->Panel_DeviceRMT_3->isHidden(), !two_byte_panel);
        EXPECT_GE(_Form_Main->GroupBox_DeviceRMT_Com->height(), two_byte_panel ? 139 : 87);
    }
}

// The receiver's caption shows and hides its list of single readings beside the value.
TEST_F(Status_Panel, TheReceiverCaptionsShowAndHideTheirLists) {
    for (bool* s : kAll_Switches) *s = false;
    ProgrammShowReceiver = ProgrammShowReceiver2 = true;
    _Form_main_Show_Status_Panel(true);
    // Lets pending layout work finish, so that the positions compared below are the final ones.
    QCoreApplication::processEvents();

    _Form_Main->Label_mVClick();
    QListWidget* list = _Form_Main->ListBox_mV;
    EXPECT_FALSE(list->isHidden());
    EXPECT_EQ(list->size(), QSize(73, 113));
    QLineEdit* edit = _Form_Main->Edit_mV;
    // The list's geometry is relative to the receiver box, while the field's rectangle is relative
    // to the field itself, so the corner is mapped into the box before the two are compared.
    EXPECT_EQ(list->geometry().bottomRight(), edit->mapTo(_Form_Main->GroupBox_Receiver, edit->rect().bottomRight()));
    _Form_Main->Label_mVClick();
    EXPECT_TRUE(list->isHidden());

    _Form_Main->Label_Receiver2_U_or_U90_mV_Click();
    QListWidget* simple = _Form_Main->ListBox_mV_simple;
    EXPECT_FALSE(simple->isHidden());
    // This list sits flush with the right edge and covers the full height of its box: in a box 200
    // pixels wide it would start at x = 127.
    EXPECT_EQ(simple->geometry(), QRect(_Form_Main->GroupBox_Receiver2->width() - 73, 0, 73,
                                        _Form_Main->GroupBox_Receiver2->height()));
    _Form_Main->Label_Receiver2_U_or_U90_mV_Click();
    EXPECT_TRUE(simple->isHidden());
}

// A click on a battery box reads that battery, but never into a run's or a status check's exchange.
TEST_F(Status_Panel, ABatteryClickReadsTheBatteryOnlyWhileTheInstrumentIsFree) {
    // Static, because the hooks below are lambdas without captures and can still reach static
    // variables. Statics outlive the test body, so they are set to 0 explicitly.
    static int internal = 0, external = 0;
    internal = external = 0;
    Measure_Hooks.Battery_Orvane_internal = [] { ++internal; };
    Measure_Hooks.Battery_Orvane_external = [] { ++external; };
    // The number of reads applies to each battery on its own, as both boxes are clicked in every
    // case. The run and the status check are tried separately, so either alone must block the
    // reading.
    const struct {
        const char* name;
        bool measuring, busy;
        int reads;
    } cases[] = {{"idle", false, false, 1}, {"during a run", true, false, 0}, {"during a status check", false, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        internal = external = 0;
        mParameter.measuring = c.measuring;
        Timer_Device_COM_status_UV_Battery_active = c.busy;
        GroupBox_UV_BatteryClick();
        GroupBox_UV_BatteryExtClick();
        EXPECT_EQ(internal, c.reads);
        EXPECT_EQ(external, c.reads);
    }
    // The last case leaves this global flag set, and it would block battery clicks in tests that
    // run later.
    Timer_Device_COM_status_UV_Battery_active = false;
}

// What the wrapper and the run write reaches the controls.
TEST_F(Status_Panel, TheControlsShowWhatTheRunWrites) {
    // A reference to the global view, so these assignments fill the shared data that the run would
    // write. Measure_Views_Changed() then carries it over to the controls.
    Form_Main_Measure_View& v = Form_Main_Measure;
    v.EditA = "12";
    v.Edit_add_A = "112";
    // The leading blanks belong to the value and must arrive unchanged; this text and the
    // receiver's are both padded to nine characters.
    v.Edit_Sender2_U_V = "    80.12";
    v.Edit_Receiver2_U_or_U90_mV = "  123.456";
    v.Label_Receiver2_U_or_U90_mV = "U90 (mV)";
    v.Edit_UV_Battery = "4.81";
    v.Label_ovld_Visible = true;
    v.ListBox_mV.Items = {"1.0", "2.0"};
    v.CWSlide_num = Slide_View{0, 570, 17, "17 / 570", "", {}};
    v.Label_Measurement = "42 s [14:05:51]";
    Measure_Views_Changed();
    EXPECT_EQ(_Form_Main->EditA->text().toStdString(), "12");
    EXPECT_EQ(_Form_Main->Edit_add_A->text().toStdString(), "112");
    EXPECT_EQ(_Form_Main->Edit_Sender2_U_V->text().toStdString(), "    80.12");
    EXPECT_EQ(_Form_Main->Edit_Receiver2_U_or_U90_mV->text().toStdString(), "  123.456");
    EXPECT_EQ(_Form_Main->Label_Receiver2_U_or_U90_mV_->text().toStdString(), "U90 (mV)");
    EXPECT_EQ(_Form_Main->Edit_UV_Battery->text().toStdString(), "4.81");
    EXPECT_FALSE(_Form_Main->Label_ovld->isHidden());
    EXPECT_EQ(_Form_Main->ListBox_mV->count(), 2);
    // Value and caption are separate fields of the slider's view, so both are checked: 17 as the
    // position and "17 / 570" as the text.
    EXPECT_EQ(_Form_Main->CWSlide_num->Value(), 17);
    EXPECT_EQ(_Form_Main->CWSlide_num->Caption().toStdString(), "17 / 570");
    EXPECT_EQ(_Form_Main->Label_Measurement->text().toStdString(), "42 s [14:05:51]");
}

// The options window and the run restack the panel after a change of the display switches.
TEST_F(Status_Panel, TheOptionsWindowAndTheRunRestackThePanel) {
    for (bool* s : kAll_Switches) *s = false;
    // Starts from an empty panel, so whatever shows afterwards was put there through the hooks.
    _Form_main_Show_Status_Panel(true);
    ASSERT_TRUE(Shown_Boxes().empty());
    ProgrammShowDevice = true;
    // The hook is checked first with an assertion that ends the test, because calling it while
    // null would crash the whole test program.
    ASSERT_NE(Setup_Options_Show_Status_Panel_hook, nullptr);
    Setup_Options_Show_Status_Panel_hook(true);
    EXPECT_EQ(Shown_Boxes(), std::vector<std::string>{"GroupBox_DeviceRMT_Com"});
    // The measurement box is switched on after the device box yet is expected above it, so the
    // position follows the table's order and not the order of switching.
    ProgrammShowMeasurement = true;
    ASSERT_NE(Measure_Hooks.Form_main_Show_Status_Panel, nullptr);
    Measure_Hooks.Form_main_Show_Status_Panel(false);
    EXPECT_EQ(Shown_Boxes(), (std::vector<std::string>{"GroupBox_Measurement", "GroupBox_DeviceRMT_Com"}));
}

// The measurement box, its point slider and its label stand for Measure/Start and Stop.
TEST_F(Status_Panel, AClickOnTheMeasurementBoxRunsStartAndStop) {
    for (bool* s : kAll_Switches) *s = false;
    ProgrammShowMeasurement = true;
    _Form_main_Show_Status_Panel(true);
    QWidget* controls[] = {_Form_Main->GroupBox_Measurement, _Form_Main->CWSlide_num, _Form_Main->Label_Measurement};
    for (QWidget* c : controls) {
        SCOPED_TRACE(c->objectName().toStdString());
        // A new script for each control keeps the count of shown boxes separate. The expected
        // message is entered before the click, since the click itself brings it up.
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "Measure: First set electrodes and profile header");
        QTest::mouseClick(c, Qt::LeftButton);
        // Exactly one message: a click that was handled twice, or that did not reach the start at
        // all, would fail here.
        EXPECT_EQ(boxes.shown.size(), 1u);
    }
}
