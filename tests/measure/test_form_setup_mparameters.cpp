// The measurement-parameter window and the voltage-measurement test window on the screen (offscreen):
// what a click does, the captions in both languages, and how the windows lay out.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "core/sprache_velmora.h"
#include "measure/form_mparameter_test.h"
#include "measure/form_setup_mparameters.h"
#include "measure/measureu_simulation.h"
#include "measure/mparameter_test.h"
#include "measure/setup_mparameters.h"
#include "measure/setup_mparameters_controls.h"
#include "tests/measure/measure_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace fs = std::filesystem;

namespace {

// A group box keeps its caption in title(), while push buttons, check boxes and radio buttons
// share text() through QAbstractButton. Any other object yields an empty string.
QString Caption_Of(QObject* o) {
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    return {};
}

// A snapshot keyed by object pointer, so two snapshots of the same window compare directly as long
// as the window lives. An object without a tag property reads as 0 and is left out. findChildren
// does not return w itself, so the window title is not part of it.
std::map<QObject*, QString> Tagged_Captions(QWidget* w) {
    std::map<QObject*, QString> m;
    for (QObject* o : w->findChildren<QObject*>())
        if (o->property("tag").toInt() != 0) m[o] = Caption_Of(o);
    return m;
}

// Finds a widget by objectName and type. A failed lookup is reported with its name, but null still
// goes back to the caller.
template <typename T>
T* Child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Radio buttons are named group_index, counted from 0. Current and frequency steps count from 1,
// so item 5 of RadioGroup_I_now is step 6, while an item of RadioGroup_Method equals
// mParameter.Method directly. The temporary string lives until Child has returned, so c_str()
// stays valid for the lookup.
QRadioButton* Item(QWidget* w, const char* group, int index) {
    return Child<QRadioButton>(w, (std::string(group) + "_" + std::to_string(index)).c_str());
}

// Saves the window's picture into VELMORA_GRAB_DIR when it is set (to look at the layout).
void Grab(QWidget* w, const char* name) {
    const char* dir = std::getenv("VELMORA_GRAB_DIR");
    if (dir) w->grab().save(QDir(dir).filePath(name));
}

// Every control shows its whole text: nothing is squeezed below what it needs.
void Expect_Nothing_Cut(QWidget* w) {
    for (QWidget* c : w->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the control would show along with w, so only controls hidden on
        // purpose are passed over.
        if (!c->isVisibleTo(w)) continue;
        // Line edits are not measured here, because their size hint does not depend on the text
        // they hold; the layout test compares them with their text instead.
        const bool text = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLabel*>(c) || qobject_cast<QComboBox*>(c);
        if (text) {
            EXPECT_GE(c->width(), c->minimumSizeHint().width()) << c->objectName().toStdString();
        }
    }
}

// Starts every test without an INI file and with default parameters, and deletes both windows
// afterwards, so that each test makes its own. The tests share the global mParameter, mData and
// form states with the code they drive.
class ParameterWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ProgrammSimulation = true;
        Tables_HW2();
        // Must come before any window is made: creating the parameter window loads the stored
        // values, and those of an earlier test would otherwise get in.
        fs::remove(Test_Ini_Path());
        Sprache_Init();
        mParameter_default(1);
    }
    void TearDown() override {
        // Deleting a null pointer does nothing, so a test need not have made both windows.
        delete _Form_Setup_mParameters;
        delete _Form_mParameter_Test;
    }
    platform::ScopedVirtualClock clock{10.0};
};

TEST_F(ParameterWindow, MadeOnceAndLoadsTheStoredParameters) {
    // The keys are written before the window exists because creation reads them: n_mean_max is
    // already 17 before the first show.
    Ini_Write_Integer("Measurement parameters", "N mean max", 17);
    Ini_Write_Integer("Measurement parameters", "Mean method", 2);
    Form_Setup_mParameters_Create();
    T_Form_Setup_mParameters* w = _Form_Setup_mParameters;
    ASSERT_NE(w, nullptr);
    // A second create must keep the existing window, so the pointer stays the same.
    Form_Setup_mParameters_Create();
    EXPECT_EQ(_Form_Setup_mParameters, w);
    EXPECT_EQ(mParameter.n_mean_max, 17);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);

    Form_Setup_mParameters_Show();
    EXPECT_EQ(w->windowTitle().toStdString(), "Setup measurement parameters");
    EXPECT_EQ(Child<QSpinBox>(w, "SpinEdit_n_mean_Max")->value(), 17);
    EXPECT_TRUE(Item(w, "RadioGroup_Method", 2)->isChecked());
    EXPECT_TRUE(Item(w, "RadioGroup_I_now", 3)->isChecked());
    EXPECT_EQ(Item(w, "RadioGroup_I_max", 7)->text().toStdString(), "100.000");
    EXPECT_EQ(Child<QLineEdit>(w, "Edit_U_mV_MAX")->text().toStdString(), "  250.000");
    EXPECT_FALSE(Child<QCheckBox>(w, "CheckBox_useResetABMN")->isEnabled());
    EXPECT_FALSE(Child<QGroupBox>(w, "RadioGroup_f_Hz_start")->isEnabled());
    EXPECT_EQ(Child<QComboBox>(w, "ComboBox_Presettings")->currentText().toStdString(), "Standard");
}

TEST_F(ParameterWindow, ClicksGoThroughTheRules) {
    // Set before the window is shown, because the choice of frequencies depends on the mains
    // frequency.
    Programm_Orvane_HardwareVersion = 1;  // 50 Hz mains
    Form_Setup_mParameters_Show();
    QWidget* w = _Form_Setup_mParameters;

    // Frequency item 2 is not offered at 50 Hz: item 6 is chosen, and the sounding range follows.
    Item(w, "RadioGroup_f_Hz", 2)->click();
    EXPECT_TRUE(Item(w, "RadioGroup_f_Hz", 6)->isChecked());
    EXPECT_TRUE(Item(w, "RadioGroup_f_Hz_start", 6)->isChecked());
    EXPECT_TRUE(Item(w, "RadioGroup_f_Hz_stop", 6)->isChecked());
    // Sounding hands control from the single frequency to the start and stop groups, and the two
    // check boxes stay opposites.
    Child<QCheckBox>(w, "CheckBox_Sounding")->click();
    EXPECT_FALSE(Child<QCheckBox>(w, "CheckBox_notSounding")->isChecked());
    EXPECT_TRUE(Child<QGroupBox>(w, "RadioGroup_f_Hz_stop")->isEnabled());
    EXPECT_FALSE(Child<QGroupBox>(w, "RadioGroup_f_Hz")->isEnabled());

    // Averaging: "step=n min" doubles n min for n max; one reading disables the error limit.
    auto* nMin = Child<QSpinBox>(w, "SpinEdit_n_mean_Min");
    auto* nMax = Child<QSpinBox>(w, "SpinEdit_n_mean_Max");
    // Method 2 takes n max from n min, so 4 gives 8. Method 3 then pulls n min down to 1 and locks
    // n max.
    nMin->setValue(4);
    Item(w, "RadioGroup_Method", 2)->click();
    EXPECT_EQ(nMax->value(), 8);
    Item(w, "RadioGroup_Method", 3)->click();
    EXPECT_EQ(nMin->value(), 1);
    EXPECT_FALSE(Child<QLineEdit>(w, "Edit_U_mV_FehlerMaxProzent")->isEnabled());
    EXPECT_FALSE(nMax->isEnabled());

    // Self potential disables the current steps; the switching boxes store at once.
    Child<QCheckBox>(w, "CheckBox_U_SP_V")->click();
    EXPECT_FALSE(Child<QGroupBox>(w, "RadioGroup_I_now")->isEnabled());
    EXPECT_FALSE(Child<QCheckBox>(w, "CheckBox_U_Sender_V")->isEnabled());
    Child<QCheckBox>(w, "CheckBox_useBooster")->click();
    EXPECT_FALSE(mParameter.useBooster);
    // Clicking again leaves self potential. Without this the current group would stay disabled,
    // and click() on a disabled radio button does nothing.
    Child<QCheckBox>(w, "CheckBox_U_SP_V")->click();

    // Set stores the window, changes the current on the (simulated) instrument and writes the INI file.
    Item(w, "RadioGroup_I_now", 5)->click();
    Item(w, "RadioGroup_I_max", 6)->click();
    auto* uMin = Child<QLineEdit>(w, "Edit_U_mV_min");
    // Selecting everything first makes the typed text replace the old number instead of being
    // added to it.
    uMin->selectAll();
    QTest::keyClicks(uMin, "300");
    auto* uMax = Child<QLineEdit>(w, "Edit_U_mV_MAX");
    uMax->selectAll();
    QTest::keyClicks(uMax, "20");
    Child<QPushButton>(w, "BitBtn_Set")->click();
    // The limits were typed the wrong way round, 300 as minimum and 20 as maximum. Set stores them
    // in order, and the edit below shows the exchanged value in its fixed format.
    EXPECT_FLOAT_EQ(mParameter.U_mV_min, 20.0f);
    EXPECT_FLOAT_EQ(mParameter.U_mV_MAX, 300.0f);
    EXPECT_EQ(mParameter.Method, 3);
    // Item 5 is stored as step 6, which is 15 mA on the simulated instrument; frequency item 6
    // likewise becomes f_num 7.
    EXPECT_EQ(mParameter.i_num, 6);
    EXPECT_FLOAT_EQ(mData.I_mA, 15.0f);
    EXPECT_EQ(mParameter.f_num, 7);
    EXPECT_TRUE(mParameter.f_sounding);
    EXPECT_EQ(uMin->text().toStdString(), "   20.000");
    // The default passed to the read is 0, so a 6 can only come from the file.
    EXPECT_EQ(Ini_Read_Integer("Measurement parameters", "I num act", 0), 6);
}

TEST_F(ParameterWindow, PresetListRefusesDuringARunAndReloads) {
    Form_Setup_mParameters_Show();
    QWidget* w = _Form_Setup_mParameters;
    auto* presets = Child<QComboBox>(w, "ComboBox_Presettings");
    ASSERT_EQ(presets->count(), 9);
    // Choosing an entry applies it immediately, with no press of Set.
    presets->setCurrentIndex(7);  // Self Potential
    EXPECT_TRUE(mParameter.U_SP_V);
    EXPECT_TRUE(Child<QCheckBox>(w, "CheckBox_U_SP_V")->isChecked());
    EXPECT_FALSE(Child<QGroupBox>(w, "RadioGroup_I_min")->isEnabled());

    // The flag alone stands for a running measurement; no run is started here.
    mParameter.measuring = true;
    {
        // The inner block ends this script before the next one for the reset begins.
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "Please stop measurement");
        presets->setCurrentIndex(2);
    }
    // After the refusal the list jumps back, so it still names the preset whose values are in
    // force.
    EXPECT_EQ(presets->currentIndex(), 7);
    EXPECT_TRUE(mParameter.U_SP_V);
    mParameter.measuring = false;

    ScriptedBoxes boxes;
    // Two boxes come in this order: the question before the defaults are loaded, and the note on
    // the current setting.
    boxes.Expect(BoxKind::Confirm, "Overwrite actual values with defaults");
    boxes.Expect(BoxKind::Info, "For maximum current setting");
    Child<QPushButton>(w, "BitBtn_Reset")->click();
    // The reset also selects entry 1 and frees the current groups that self potential had locked.
    EXPECT_EQ(presets->currentIndex(), 1);
    EXPECT_FALSE(mParameter.U_SP_V);
    EXPECT_TRUE(Child<QGroupBox>(w, "RadioGroup_I_min")->isEnabled());
}

TEST_F(ParameterWindow, TheRunsWrapperCallsMoveTheSelections) {
    Form_Setup_mParameters_Show();
    QWidget* w = _Form_Setup_mParameters;
    float f = 0, I = 0;
    bool ok = false, open = false, low = false, extLow = false;
    // The run passes step numbers counted from 1, so frequency 3 selects item 2 and current 7
    // selects item 6. The variables after them only receive results.
    aDevice_set_Frequency_Hz(3, f);
    aDevice_set_current_mA(7, I, ok, open, low, extLow);
    aDevice_Zelkor_Booster(true, false);
    EXPECT_TRUE(Item(w, "RadioGroup_f_Hz", 2)->isChecked());
    EXPECT_TRUE(Item(w, "RadioGroup_I_now", 6)->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(w, "CheckBox_useBooster")->isChecked());
}

TEST_F(ParameterWindow, ModalShowFromTheOptionsWindowSelectsThePreset) {
    ScriptedBoxes boxes;
    // The modal show returns only when the dialog closes, so the script has to be waiting before
    // the call.
    boxes.Expect(BoxKind::Dialog, "Setup measurement parameters");
    Form_Setup_mParameters_Show_Modal(4);
    // at(0) throws if no box was shown, instead of reading past the end. The dialog must be the
    // one shared window and not a second copy.
    EXPECT_EQ(boxes.shown.at(0).dialog, _Form_Setup_mParameters);
    EXPECT_EQ(Child<QComboBox>(_Form_Setup_mParameters, "ComboBox_Presettings")->currentIndex(), 4);
    EXPECT_EQ(mParameter.Method, 0);  // shown, not applied
}

TEST_F(ParameterWindow, ModalShowFromTheProfileWindowAppliesThePreset) {
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Dialog, "Setup measurement parameters");
        Form_Setup_mParameters_Show_Modal_with_Preset(3);
    }
    EXPECT_TRUE(mParameter.n_mean_then_Current);  // "Disturbed environment"
    EXPECT_EQ(Child<QSpinBox>(_Form_Setup_mParameters, "SpinEdit_n_mean_Min")->value(), 4);
    // During a run the preset is refused and the window stays closed.
    mParameter.measuring = true;
    ScriptedBoxes boxes;
    // Only the message is scripted and no dialog, since the window must not open. The 20 and 4
    // checked afterwards are still those of preset 3.
    boxes.Expect(BoxKind::Problem, "Please stop measurement");
    Form_Setup_mParameters_Show_Modal_with_Preset(2);
    EXPECT_EQ(mParameter.n_mean_max, 20);
    EXPECT_EQ(mParameter.n_mean_min, 4);
}

TEST_F(ParameterWindow, GermanAndBackGivesEveryTaggedCaptionBack) {
    Form_Setup_mParameters_Show();
    Form_mParameter_Test_Show();
    for (QWidget* w : std::initializer_list<QWidget*>{_Form_Setup_mParameters, _Form_mParameter_Test}) {
        SCOPED_TRACE(w->objectName().toStdString());
        // Comparing with an empty list, rather than asking empty(), prints the complaints
        // themselves when the check fails.
        EXPECT_EQ(Sprache_Check_Window(w), std::vector<std::string>{});
        const auto design = Tagged_Captions(w);
        // Keeps the loop below from passing with nothing to compare.
        ASSERT_GE(design.size(), 5u);
        for (const auto& [o, caption] : design)
            EXPECT_EQ(caption.toStdString(), Sprache_Labels[o->property("tag").toInt()].English)
                << o->objectName().toStdString();
    }
    // Taken before the language changes; the whole maps are compared again at the end, object by
    // object.
    const auto design_setup = Tagged_Captions(_Form_Setup_mParameters);
    const auto design_test = Tagged_Captions(_Form_mParameter_Test);
    // An exact count: a tagged control added to or removed from this window needs the number
    // changed with it.
    EXPECT_EQ(design_setup.size(), 22u);

    Sprache_Set(1);
    // Tagged captions are already German straight after Sprache_Set. The window title, the radio
    // items and the preset list are read after Setup_mParameters_Captions, and the test window's
    // title after mParameter_Test_Clear.
    EXPECT_EQ(Child<QGroupBox>(_Form_Setup_mParameters, "GroupBox_I")->title().toStdString(), "Strom (mA)");
    EXPECT_EQ(Child<QPushButton>(_Form_mParameter_Test, "Button_Clear")->text().toStdString(), "&Löschen");
    Setup_mParameters_Captions();
    EXPECT_EQ(_Form_Setup_mParameters->windowTitle().toStdString(), "Messparameter einstellen");
    EXPECT_EQ(Item(_Form_Setup_mParameters, "RadioGroup_Method", 3)->text().toStdString(),
              "Keine Mittelung - ersten Wert übernehmen");
    EXPECT_EQ(Child<QComboBox>(_Form_Setup_mParameters, "ComboBox_Presettings")->itemText(2).toStdString(), "Hohe Qualität");
    mParameter_Test_Clear();
    EXPECT_EQ(_Form_mParameter_Test->windowTitle().toStdString(), "Spannungsmessung testen");

    Sprache_Set(0);
    EXPECT_EQ(Tagged_Captions(_Form_Setup_mParameters), design_setup);
    EXPECT_EQ(Tagged_Captions(_Form_mParameter_Test), design_test);
}

TEST_F(ParameterWindow, BothWindowsFitAFieldLaptopScreenWithNothingCut) {
    Form_Setup_mParameters_Show();
    Form_mParameter_Test_Show();
    // A negative value with more digits than the display needs, and two-digit percentages and
    // counts, fill the result fields for the width check.
    mData.U_mV = -123.456789f;
    mData.U90_mV = 0.0123f;
    mData.dU_proz = 12.5f;
    mData.dU90_proz = 99.9f;
    mData.n_mean = 20;
    mData.n_ABMN = 9;
    mData.measured_OK = mData.measured_N_meanMax = true;
    mParameter_Test_Show_Results();
    for (QWidget* w : std::initializer_list<QWidget*>{_Form_Setup_mParameters, _Form_mParameter_Test}) {
        SCOPED_TRACE(w->objectName().toStdString());
        QApplication::processEvents();  // the layouts take the items added since the show
        // Brings the window to the size its layout asks for, so the limits below test the contents
        // and not a size left over from showing.
        w->adjustSize();
        EXPECT_LE(w->width(), 1280);
        EXPECT_LE(w->height(), 760);
        Expect_Nothing_Cut(w);
        // Every result has room for its whole text.
        for (QLineEdit* e : w->findChildren<QLineEdit*>())
            EXPECT_GE(e->width() - 8, e->fontMetrics().horizontalAdvance(e->text())) << e->objectName().toStdString();
    }
    // The steps appear as the instrument's tables come, after the window was first shown.
    for (const char* group : {"RadioGroup_I_now", "RadioGroup_f_Hz_stop", "RadioGroup_Method"})
        EXPECT_TRUE(Item(_Form_Setup_mParameters, group, 3)->isVisible()) << group;
    Grab(_Form_Setup_mParameters, "form_setup_mparameters.png");
    Grab(_Form_mParameter_Test, "form_mparameter_test.png");
    // German texts need different widths, so the parameter window is laid out and measured a
    // second time.
    Sprache_Set(1);
    Setup_mParameters_Captions();
    QApplication::processEvents();
    _Form_Setup_mParameters->adjustSize();
    Expect_Nothing_Cut(_Form_Setup_mParameters);
    Grab(_Form_Setup_mParameters, "form_setup_mparameters_de.png");
}

// --- The test window -------------------------------------------------------------------------------------

TEST_F(ParameterWindow, TestWindowMeasuresTheCurrentPoint) {
    MeasureU_Simulation_Set_U(100.0);
    Form_mParameter_Test_Create();
    T_Form_mParameter_Test* w = _Form_mParameter_Test;
    Form_mParameter_Test_Create();
    EXPECT_EQ(_Form_mParameter_Test, w);
    // Leaves an old value in the form's state, so the empty edit after the show proves that
    // showing clears it.
    mParameter_Test_Form.Edit_Um = "old";
    Form_mParameter_Test_Show();
    auto* um = Child<QLineEdit>(w, "Edit_Um");
    EXPECT_EQ(um->text().toStdString(), "");  // cleared on show

    // This button switches the transmitter on and measures; Button_Measure_U below measures with
    // whatever is switched at that moment.
    Child<QPushButton>(w, "Button_Measure_U_Sender")->click();
    EXPECT_TRUE(mParameter.Sender_on);
    EXPECT_EQ(um->text().toStdString(), "100.000000");
    EXPECT_EQ(Child<QLineEdit>(w, "Edit_Up")->text().toStdString(), "0.000");
    // Builds the expected three-character field by hand, a count of 2 giving "  2". This holds
    // only while n_mean has a single digit.
    EXPECT_EQ(Child<QLineEdit>(w, "Edit_N_mean")->text().toStdString(), std::string("  ") + char('0' + mData.n_mean));
    EXPECT_EQ(Child<QLineEdit>(w, "Edit_N_ABMN")->text().toStdString(), "  1");
    EXPECT_TRUE(Child<QCheckBox>(w, "CheckBox_OK")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(w, "CheckBox_ovld")->isChecked());
    EXPECT_TRUE(Child<QPushButton>(w, "Button_Measure_U")->isEnabled());

    // On whatever is switched: an open circuit shows, and the values stay empty.
    MeasureU_Simulation.CheckBox_open = true;
    Child<QPushButton>(w, "Button_Measure_U")->click();
    EXPECT_TRUE(Child<QCheckBox>(w, "CheckBox_open")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(w, "CheckBox_OK")->isChecked());
    EXPECT_EQ(um->text().toStdString(), "");
    // A measurement that failed shows a count of 0, whereas Clear leaves the field empty, so the
    // two states can be told apart.
    EXPECT_EQ(Child<QLineEdit>(w, "Edit_N_mean")->text().toStdString(), "  0");

    Child<QPushButton>(w, "Button_Clear")->click();
    EXPECT_EQ(Child<QLineEdit>(w, "Edit_N_mean")->text().toStdString(), "");
    EXPECT_FALSE(Child<QCheckBox>(w, "CheckBox_open")->isChecked());

    // Not inside a run.
    mParameter.measuring = true;
    // Both counters are noted right before the click. If neither moves, the refused click has
    // neither called the driver library nor read the clock, so no measurement was begun.
    const int64_t calls = aDevice_Library_Calls;
    const long readings = clock.clock.Readings();
    Child<QPushButton>(w, "Button_Measure_U")->click();
    EXPECT_EQ(clock.clock.Readings(), readings);
    EXPECT_EQ(aDevice_Library_Calls, calls);
    EXPECT_EQ(Child<QLineEdit>(w, "Edit_N_mean")->text().toStdString(), "");
}

TEST_F(ParameterWindow, TestWindowShowsEveryPointOfARun) {
    Wenner_Profile(1);
    MeasureU_Simulation.CWKnob_U_simulation.Value = 40.0;
    Form_mParameter_Test_Show();
    QWidget* w = _Form_mParameter_Test;
    static int shown_points;
    // Reset apart from the declaration, because a static keeps its value if the test is repeated
    // in one process. Statics are needed at all because the hook has no captures.
    shown_points = 0;
    static std::string last_um;
    mParameter_Test_Form_Changed_hook = [] {
        _Form_mParameter_Test->Refresh();
        // The form also changes when it is cleared, so only states with a voltage are counted. The
        // comma keeps both updates under the one condition, and each of the three points must add
        // exactly one.
        if (!mParameter_Test_Form.Edit_Um.empty()) ++shown_points, last_um = mParameter_Test_Form.Edit_Um;
    };
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::InfoBox, "Ready with 3 measurements");
    // Measure_Go is called directly here, so the test raises the measuring flag itself before the
    // run.
    mParameter.measuring = true;
    Measure_Go(1, 3, true);
    EXPECT_EQ(shown_points, 3);
    // The voltage is right-aligned in ten characters, so 40 gets a leading blank where 100.000000
    // fills the field.
    EXPECT_EQ(last_um, " 40.000000");
    EXPECT_EQ(Child<QLineEdit>(w, "Edit_Um")->text().toStdString(), " 40.000000");
    EXPECT_TRUE(Child<QCheckBox>(w, "CheckBox_OK")->isChecked());
}

}  // namespace
