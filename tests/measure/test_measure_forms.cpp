// The start-and-stop dialog and the simulation window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "core/tools_errormessages.h"
#include "measure/form_measure.h"
#include "measure/form_measureu_simulation.h"
#include "measure/measure_start_stop.h"
#include "measure/measureu_simulation.h"
#include "tests/measure/measure_fixture.h"
#include "tests/support/scripted_boxes.h"
#include "widgets/cwknob.h"

namespace {

// Propose gets 0 and 500 for a list of 120 points. Both are pulled to the nearest end, 1 and 120,
// and that ticks both boxes. The list length is set before the call because the limits come from
// it.
TEST(StartStop, StartWithinTheListAndStopFromStartToTheEnd) {
    mData_ary_max = 120;
    // A non-zero counter is planted so that the zero checked below proves a reset.
    ErrorMessages_Counters.U_too_low = 4;
    Measure_Start_Stop_Propose(0, 500);
    // Held by reference, so the checks below see the state as the latest call left it.
    const Measure_Start_Stop_State& s = Measure_Start_Stop;
    EXPECT_EQ(s.SpinEdit_Start.Min, 1);
    EXPECT_EQ(s.SpinEdit_Start.Max, 120);
    EXPECT_EQ(s.SpinEdit_Start.Value, 1);
    EXPECT_EQ(s.SpinEdit_Stop.Value, 120);
    EXPECT_TRUE(s.CheckBox_min && s.CheckBox_max);
    EXPECT_EQ(ErrorMessages_Counters.U_too_low, 0);  // "min" resets the error counters

    Measure_Start_Stop_Stop_Changed(30);
    EXPECT_FALSE(s.CheckBox_max);
    Measure_Start_Stop_Start_Changed(50);  // past the stop: the stop follows
    EXPECT_FALSE(s.CheckBox_min);
    EXPECT_EQ(s.SpinEdit_Stop.Min, 50);
    EXPECT_EQ(s.SpinEdit_Stop.Value, 50);
    // 10 lies under the minimum that the start of 50 has set, so the stop is clamped up to 50 and
    // start <= stop still holds.
    Measure_Start_Stop_Stop_Changed(10);
    EXPECT_EQ(s.SpinEdit_Stop.Value, 50);
    Measure_Start_Stop_Start_Changed(999);
    EXPECT_EQ(s.SpinEdit_Start.Value, 120);
    // Propose has already cleared the counter; planting it again shows that ticking "min" resets
    // it too.
    ErrorMessages_Counters.U_too_low = 4;
    Measure_Start_Stop_Min_Clicked(true);
    EXPECT_EQ(s.SpinEdit_Start.Value, 1);
    EXPECT_EQ(ErrorMessages_Counters.U_too_low, 0);
    Measure_Start_Stop_Max_Clicked(true);
    EXPECT_EQ(s.SpinEdit_Stop.Value, 120);
    mParameter.measuring = true;
    Measure_Start_Stop_Cancel();
    EXPECT_FALSE(mParameter.measuring);
}

// Plays the user in the dialog: types the values and presses Enter in the stop field.
class Types_Into_Dialog : public MessageResponder {
public:
    int start, stop;
    bool shown = false;
    Types_Into_Dialog(int a, int b) : start(a), stop(b) { Message_Service_Install(this); }
    // Puts the strict responder back when the scope ends, so that the message service is not left
    // with the pointer handed over in the constructor.
    ~Types_Into_Dialog() override { Install_Strict_Responder(); }
    // The request carries the real dialog, so its own widgets are driven here. Whether it was
    // accepted goes back in the answer, and Measure_read_Num_Start_Stop reports that as ok.
    BoxAnswer Answer(const BoxRequest& r) override {
        shown = true;
        EXPECT_EQ(r.kind, BoxKind::Dialog);
        EXPECT_EQ(r.dialog->windowTitle().toStdString(), "Start and stop #");
        auto* s1 = r.dialog->findChild<QSpinBox*>("SpinEdit_Start");
        auto* s2 = r.dialog->findChild<QSpinBox*>("SpinEdit_Stop");
        EXPECT_EQ(s2->maximum(), mData_ary_max);
        // The start goes first because changing it can move the minimum and the value of the stop
        // field. Typed last, the stop of 40 stands, as it is above the start of 12.
        s1->setValue(start);
        s2->setValue(stop);
        bool accepted = false;
        QObject::connect(r.dialog, &QDialog::accepted, [&accepted] { accepted = true; });
        // show() returns at once, unlike exec(), so the key press can be sent from this same call.
        r.dialog->show();
        QTest::keyClick(s2, Qt::Key_Return);
        r.dialog->hide();
        return BoxAnswer{accepted, {}};
    }
};

TEST(StartStop, DialogTakesTheTypedPointsOnEnter) {
    mData_ary_max = 80;
    // The values passed in differ from the typed 12 and 40, so a call that merely kept its input
    // would be noticed.
    int32_t start = 1, stop = 80;
    bool ok = false;
    {
        Types_Into_Dialog user(12, 40);
        Measure_read_Num_Start_Stop(start, stop, ok);
        EXPECT_TRUE(user.shown);
    }
    EXPECT_TRUE(ok);
    EXPECT_EQ(start, 12);
    EXPECT_EQ(stop, 40);
    auto* min = _Form_Measure->findChild<QCheckBox*>("CheckBox_min");
    EXPECT_FALSE(min->isChecked());
    EXPECT_EQ(_Form_Measure->findChild<QSpinBox*>("SpinEdit_Stop")->minimum(), 12);
    EXPECT_EQ(_Form_Measure->findChild<QPushButton*>("BitBtn_Cancel")->property("tag").toInt(), 121);
}

TEST(StartStop, CancelClearsTheRunFlagAndMonitoringSkipsTheDialog) {
    mData_ary_max = 80;
    int32_t start = 3, stop = 9;
    bool ok = true;
    mParameter.measuring = true;
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Dialog, "Start and stop #", BoxAnswer{false, {}});
        Measure_read_Num_Start_Stop(start, stop, ok);
    }
    EXPECT_FALSE(ok);
    EXPECT_FALSE(mParameter.measuring);
    // A cancelled dialog leaves the caller's numbers as they were.
    EXPECT_EQ(start, 3);

    // With this hook answering true the call has to report ok by itself and keep the given points.
    // ok is set to false first, so the true below comes from the call.
    Measure_Hooks.Moni_Active = [] { return true; };
    ok = false;
    Measure_read_Num_Start_Stop(start, stop, ok);  // the strict responder fails on any dialog
    EXPECT_TRUE(ok);
    EXPECT_EQ(stop, 9);

    // In German the Cancel button reads "&Abbrechen".
    ProgrammSprache = 1;
    _Form_Measure->Refresh();
    EXPECT_EQ(_Form_Measure->findChild<QPushButton*>("BitBtn_Cancel")->text().toStdString(), "&Abbrechen");
    EXPECT_EQ(_Form_Measure->windowTitle().toStdString(), "Start und Stop #");
}

TEST(SimulationWindow, ControlsFollowAndSetTheSimulatedReceiver) {
    Tables_HW2();
    mParameter.f_num = 5;
    T_Form_MeasureU_simulation w;
    EXPECT_FLOAT_EQ(mData.U_mV_simulation, 1.0f);
    EXPECT_EQ(w.windowTitle().toStdString(), "Simulation U (mV)");
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    w.show();
    EXPECT_EQ(Simulation_wait_ms, 110);
    auto* knob = w.findChild<TCWKnob*>("CWKnob_U_simulation");
    auto* edit = w.findChild<QLineEdit*>("Edit_U_simulation");
    auto* ovld = w.findChild<QCheckBox*>("CheckBox_ovld");
    auto* delay = w.findChild<QLineEdit*>("Edit_Simulation_DelayTime_ms");
    // The user cannot tick the overload box; it follows the knob, as the next steps show.
    EXPECT_FALSE(ovld->isEnabled());
    EXPECT_EQ(delay->text().toStdString(), "110");
    EXPECT_FALSE(w.findChild<QRadioButton*>("RadioButton_1s")->isVisibleTo(&w));

    // The end of the scale counts as overload. Taking it from the knob keeps the check independent
    // of the range.
    knob->SetValue(knob->Scale().Maximum());
    EXPECT_TRUE(mData.measured_ovld);
    EXPECT_TRUE(ovld->isChecked());
    EXPECT_EQ(edit->text().toStdString(), Real_to_String(knob->Scale().Maximum(), 7, 3));

    // Typing drives the value and the knob, and 25.5 is below the end of the scale, so the
    // overload goes off again. The knob's move must not rewrite the field in its own three-decimal
    // format.
    edit->setText("25.5");
    EXPECT_FLOAT_EQ(mData.U_mV_simulation, 25.5f);
    EXPECT_DOUBLE_EQ(knob->Value(), 25.5);
    EXPECT_FALSE(ovld->isChecked());
    EXPECT_EQ(edit->text().toStdString(), "25.5");  // what is typed stays

    // "7q" is no number: the delay keeps its 110 and the field is set back to it.
    delay->setText("7q");
    EXPECT_EQ(Simulation_wait_ms, 110);
    EXPECT_EQ(delay->text().toStdString(), "110");
    delay->setText("40");
    EXPECT_EQ(Simulation_wait_ms, 40);

    w.findChild<QCheckBox*>("CheckBox_open")->setChecked(true);
    EXPECT_TRUE(MeasureU_Simulation.CheckBox_open);
    EXPECT_EQ(w.findChild<QCheckBox*>("CheckBox_random")->property("tag").toInt(), 124);
}

TEST(SimulationWindow, DeveloperTimerAndTestModeFromThePanel) {
    // Set before the window is built; in the test above, without this line, the timer buttons are
    // hidden.
    ProgrammZuHause = true;
    T_Form_MeasureU_simulation w;
    w.show();
    auto* fast = w.findChild<QRadioButton*>("RadioButton_100ms");
    EXPECT_TRUE(fast->isVisibleTo(&w));
    EXPECT_EQ(w.findChild<QLineEdit*>("Edit_U_simulation")->geometry().left(), 56);
    fast->setChecked(true);
    EXPECT_EQ(MeasureU_Simulation.Timer_Interval_ms, 100);

    QWidget* panel = w.findChild<QWidget*>("Panel_Top");
    ScriptedBoxes boxes;
    // One question is scripted for two clicks, so a second question would find no answer waiting.
    boxes.Expect(BoxKind::Confirm, "Start testmode");
    QTest::mouseClick(panel, Qt::RightButton, Qt::ControlModifier, QPoint(5, 5));
    EXPECT_TRUE(ProgrammTestModus);
    QTest::mouseClick(panel, Qt::RightButton, Qt::ControlModifier, QPoint(5, 5));  // already on: no question
}

}  // namespace
