/*
 * Drives the cable setup window through its real widgets and checks the global cable table,
 * electrode numbers, positions and measured list that it changes. The fixture gives the window a
 * temporary INI and replaces File/New and the test window by counting hooks; a test then edits
 * widgets found by object name and clicks a button. Questions and error boxes are answered from a
 * script that is queued before the click. Tables and electrodes are globals shared with the
 * window, so results are read there, and through a second pass over the INI where values have to
 * survive a restart.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "core/constvar.h"
#include "core/ini.h"
#include "model/electrode_positions.h"
#include "model/mdata.h"
#include "model/mgrid.h"
#include "model/setup_electrodes_cables.h"
#include "survey/form_setup_electrodes_cables.h"
#include "survey/setup_electrodes_cables_checks.h"
#include "tests/support/scripted_boxes.h"

namespace {

struct Cable {
    int32_t first, last;
    bool used;
};

void Set_Table(const std::vector<Cable>& cables) {
    // Starting from the default leaves the slots behind the given cables at their default values.
    // Cables count from 1, so the first entry goes to eCable[1] with the name "1", and
    // eCable_numMax ends as the number of cables given.
    eCable = eCable_Default;
    int32_t i = 0;
    for (const Cable& c : cables) {
        ++i;
        eCable[i] = {c.first, c.last, c.used, std::to_string(i)};
    }
    eCable_numMax = i;
}

int file_new_count = 0;
int test_window_shown = 0;

// Gives a test an INI path of its own, an empty measured list and reset electrode positions. The
// window is left to the test, which calls Window() after preparing the table, data or language
// that creation and the first show depend on.
class CableWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The path has to be set before the window is created, because creation reads the INI. The
        // folder and what was written to it go away with the fixture.
        ProgrammPfadIniName = dir.filePath("Velmora.INI").toStdString();
        file_new_count = 0;
        test_window_shown = 0;
        // Returning true tells the calling command that the old survey was cleared and it may go
        // on; returning false makes it stop.
        eCable_File_New_hook = [] {
            ++file_new_count;
            return true;
        };
        eCable_Test_Window_Show_hook = [] { ++test_window_shown; };
        mData_ary_reset();
        Electrodes_Reset_Positions();
    }
    void TearDown() override {
        // The window is held by a global pointer, so it is deleted and nulled here; otherwise the
        // next test would start with a dangling pointer.
        delete _Form_Setup_Electrodes_Cables;
        _Form_Setup_Electrodes_Cables = nullptr;
        eCable_File_New_hook = nullptr;
        eCable_Test_Window_Show_hook = nullptr;
    }
    // The window as the program creates it; shown, it presses Set once when there are no data.
    T_Form_Setup_Electrodes_Cables* Window(bool show = true) {
        Form_Setup_Electrodes_Cables_Create();
        if (show) _Form_Setup_Electrodes_Cables->show();
        return _Form_Setup_Electrodes_Cables;
    }
    // Looks a widget up by object name and prints the name when there is none. The check does not
    // end the test: the caller then gets null.
    template <typename T>
    T* Find(const char* name) {
        T* w = _Form_Setup_Electrodes_Cables->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void Click(const char* name) { Find<QPushButton>(name)->click(); }
    QSpinBox* Spin(int cable, const char* end) {
        // Builds names such as SpinEdit_Cable2_last; end is "1st" or "last". The temporary string
        // lives until the whole expression is done, so the pointer from c_str() is valid during
        // Find.
        return Find<QSpinBox>(("SpinEdit_Cable" + std::to_string(cable) + "_" + end).c_str());
    }
    QCheckBox* Use(int cable) { return Find<QCheckBox>(("CheckBox_Cable" + std::to_string(cable) + "_used").c_str()); }
    // Tries the numbers up to the limit of 12 cables. It searches directly and not with Find,
    // because a missing box is a normal result here and no failure.
    int Cable_Boxes() {
        int n = 0;
        for (int i = 1; i <= 12; ++i)
            if (_Form_Setup_Electrodes_Cables->findChild<QGroupBox*>(
                    QString::fromStdString("GroupBox_Cable" + std::to_string(i))))
                ++n;
        return n;
    }
    QTemporaryDir dir;
};

TEST_F(CableWindow, CreationReadsTheIniAndTheFirstShowSetsTheStoredSetup) {
    // The stored setup: two cables.
    Set_Table({{60, 41, true}, {1, 20, true}});
    // With Ini_read = 0 the next call writes the table to the INI; with 1 it reads it back.
    Ini_read = 0;
    eCable_Readwrite_INI();
    // The table in memory is replaced by another one, so the two cables seen below can only come
    // from the INI.
    Set_Table({{1, 1, false}});
    Electrode_num_last = 0;

    Window();
    EXPECT_EQ(eCable_numMax, 2);
    EXPECT_EQ(Cable_Boxes(), 2);
    EXPECT_EQ(Find<QGroupBox>("GroupBox_Cable1")->title(), "1");
    EXPECT_EQ(Spin(1, "1st")->value(), 60);
    EXPECT_EQ(Spin(1, "last")->value(), 41);
    EXPECT_EQ(Use(2)->text(), "use");
    EXPECT_EQ(Find<QLabel>("Label_Cable1")->text(), "Adresses");
    EXPECT_EQ(_Form_Setup_Electrodes_Cables->windowTitle(), "Setup cables / electrode chains");
    // Set ran by itself: the last electrode and the addresses follow the table.
    EXPECT_EQ(file_new_count, 1);
    EXPECT_TRUE(Setup_Electrodes_Cables.result_set);
    // 60 down to 41 are 20 electrodes and 1 to 20 another 20, so numbering from 1 ends at 40.
    // Electrode 21 is the first one on cable 2, hence address 1 below.
    EXPECT_EQ(Electrode_num_last, 40);
    EXPECT_EQ(Find<QLineEdit>("Edit_Electrode_num_last")->text(), "40");
    EXPECT_EQ(Find<QLineEdit>("Edit_Electrodes")->text(), "40");
    EXPECT_EQ(eCable_Electrode_to_Address(Electrode_num_1st, 21), 1);
    // isVisibleTo asks whether the label would show whenever the window does, so the answer does
    // not hang on the window being on the screen.
    EXPECT_FALSE(Find<QLabel>("Label_Address_Check")->isVisibleTo(_Form_Setup_Electrodes_Cables));
}

TEST_F(CableWindow, FirstShowWithDataLeavesTheData) {
    // Points in the list keep the first show from pressing Set, which would begin with File/New.
    mData_ary_max = 5;
    Window();
    EXPECT_EQ(file_new_count, 0);
    EXPECT_FALSE(Setup_Electrodes_Cables.result_set);
    EXPECT_EQ(mData_ary_max, 5);
}

TEST_F(CableWindow, GermanCaptions) {
    ProgrammSprache = 1;
    Window();
    EXPECT_EQ(_Form_Setup_Electrodes_Cables->windowTitle(), "Kabel / Elektrodenketten einstellen");
    EXPECT_EQ(Use(1)->text(), "verwenden");
    EXPECT_EQ(Find<QPushButton>("Button_SetUserDEF")->text(), "Neues Kabel-Setup");
    EXPECT_EQ(Find<QPushButton>("BitBtn1")->text(), "Ergänze ein Kabel");
}

TEST_F(CableWindow, SetTakesTheEditedTableAndElectrodes) {
    Window();
    Spin(2, "1st")->setValue(60);
    Spin(2, "last")->setValue(41);
    // Cable 3 has to go out of use: its addresses 41 to 60 were just given to cable 2, and an
    // unused cable does not count when addresses are checked for being unique.
    Use(3)->setChecked(false);
    EXPECT_FALSE(Spin(3, "1st")->isEnabled());
    Find<QSpinBox>("SpinEdit_Electrode_num_1st")->setValue(11);
    Find<QSpinBox>("SpinEdit_Electrode_num_start")->setValue(1);
    // A decimal comma is taken like a point: "2,5" becomes 2.5.
    Find<QLineEdit>("Edit_Electrode_m")->setText("2,5");
    EXPECT_TRUE(Setup_Electrodes_Cables.changed);
    // The first show has already run Set once, so counting starts again here.
    file_new_count = 0;
    Click("BitBtn_set");

    EXPECT_EQ(file_new_count, 1);
    EXPECT_FALSE(Setup_Electrodes_Cables.changed);
    // A cable is written as first address, last address and used flag; the final 0 is cable 3, out
    // of use but still in the table.
    EXPECT_EQ(eCable_Table_to_String(), "1 20 1 60 41 1 41 60 0");
    EXPECT_EQ(Electrode_num_1st, 11);
    // Two used cables carry 40 electrodes: 11 + 40 - 1 = 50. The second cable starts at 11 + 20 =
    // 31, the value checked next.
    EXPECT_EQ(Electrode_num_last, 50);
    EXPECT_EQ(Electrode_num_1stRollOn, 31);
    EXPECT_FLOAT_EQ(Electrode_m, 2.5f);
    EXPECT_FLOAT_EQ(Electrode_1st_m, 25.0f);  // 10 separations from the start electrode
    EXPECT_EQ(Find<QLineEdit>("Edit_Electrode_1st_m")->text(), "25.000");
    // From electrode 11 to 50 there are 39 separations: 25 + 39 * 2.5 = 122.5.
    EXPECT_EQ(Find<QLineEdit>("Edit_Electrode_last_m")->text(), "122.500");
    // Electrode 31 is the first one on cable 2, which counts down from 60.
    EXPECT_EQ(eCable_Electrode_to_Address(11, 31), 60);
    // The INI holds the new table.
    Set_Table({{1, 1, false}});
    Ini_read = 1;
    eCable_Readwrite_INI();
    EXPECT_EQ(eCable_Table_to_String(), "1 20 1 60 41 1 41 60 0");
}

// Set, roll on and roll back start a new survey; when File/New cleared nothing (the user kept unsaved
// data), the table, the electrodes and the measured list stay as they were.
TEST_F(CableWindow, CommandsStopWhenFileNewClearedNothing) {
    for (const char* button : {"BitBtn_set", "BitBtn_RollOn", "BitBtn_RollBack"}) {
        SCOPED_TRACE(button);
        Window();
        mData_ary_max = 3;
        mData_ary[2].U_mV = 12.5;
        // The copy is taken after the window has been shown, since the first show can press Set
        // itself and change these values.
        const std::string table = eCable_Table_to_String();
        const int32_t first = Electrode_num_1st, last = Electrode_num_last;
        eCable_File_New_hook = [] {
            ++file_new_count;
            return false;
        };
        file_new_count = 0;
        Click(button);
        EXPECT_EQ(file_new_count, 1);
        EXPECT_EQ(eCable_Table_to_String(), table);
        EXPECT_EQ((std::vector<int32_t>{Electrode_num_1st, Electrode_num_last}), (std::vector<int32_t>{first, last}));
        EXPECT_EQ(mData_ary_max, 3);
        EXPECT_DOUBLE_EQ(mData_ary[2].U_mV, 12.5);
        delete _Form_Setup_Electrodes_Cables;
        _Form_Setup_Electrodes_Cables = nullptr;
        // Without this the three points would still be in the list when the next button's window
        // is shown for the first time.
        mData_ary_reset();
    }
}

TEST_F(CableWindow, SetRefusesCablesSharingAddresses) {
    Window();
    // Cable 2 becomes 15 to 34, so 15 to 20 are also on cable 1, and both cables are in use.
    Spin(2, "1st")->setValue(15);
    Spin(2, "last")->setValue(34);
    // The first show left this flag true, so it is cleared to see whether the click sets it again.
    Setup_Electrodes_Cables.result_set = false;
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "Error in electrode addresses\rZelkor addresses not unique");
        Click("BitBtn_set");
    }
    EXPECT_FALSE(Setup_Electrodes_Cables.result_set);
    EXPECT_TRUE(Find<QLabel>("Label_Address_Check")->isVisibleTo(_Form_Setup_Electrodes_Cables));
    EXPECT_TRUE(Find<QLabel>("Label_Address_Check")->text().contains("Zelkor addresses not unique"));
}

TEST_F(CableWindow, SetStopsAtATypedValueThatIsNoNumber) {
    Window();
    Setup_Electrodes_Cables.result_set = false;
    Find<QLineEdit>("Edit_Electrode_m")->setText("five");
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, ">five< is not a number");
        Click("BitBtn_set");
    }
    // The bad entry ends the command before it counts as set, so the flag cleared above stays
    // false.
    EXPECT_FALSE(Setup_Electrodes_Cables.result_set);
}

TEST_F(CableWindow, ClosingOffersToSetChangedValues) {
    Window();
    Spin(1, "last")->setValue(10);
    {
        ScriptedBoxes boxes;
        // The answer false is a No: the edit is dropped, the table keeps 20, and the next show
        // puts 20 back into the spin box.
        boxes.Expect(BoxKind::Confirm, "Set changed values", BoxAnswer{false, {}});
        _Form_Setup_Electrodes_Cables->close();
    }
    EXPECT_EQ(eCable[1].eNum_last, 20);
    _Form_Setup_Electrodes_Cables->show();  // shows the settings again: nothing left to ask about
    EXPECT_EQ(Spin(1, "last")->value(), 20);
    // No question is scripted for this close, because the widgets agree with the settings.
    _Form_Setup_Electrodes_Cables->close();
    _Form_Setup_Electrodes_Cables->show();
    Spin(1, "last")->setValue(10);
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm, "Set changed values");
        Click("BitBtn_Close");
    }
    EXPECT_EQ(eCable[1].eNum_last, 10);
    // Cable 1 now has 10 electrodes, so the used ones from number 1 end at 10 + 20 + 20 = 50.
    EXPECT_EQ(Electrode_num_last, 50);
    EXPECT_FALSE(_Form_Setup_Electrodes_Cables->isVisible());
}

TEST_F(CableWindow, ProfilingOrMappingEnablesItsGroup) {
    Window();
    Find<QRadioButton>("RadioButton_Mapping")->click();
    EXPECT_EQ(Profiling_or_Mapping, 1);
    EXPECT_TRUE(Find<QGroupBox>("GroupBox_Mapping")->isEnabled());
    EXPECT_FALSE(Find<QGroupBox>("GroupBox_Profiling")->isEnabled());
    // Going back as well shows that the mode follows both buttons: 1 for mapping, 0 for profiling.
    Find<QRadioButton>("RadioButton_Profiling")->click();
    EXPECT_EQ(Profiling_or_Mapping, 0);
    EXPECT_TRUE(Find<QGroupBox>("GroupBox_Profiling")->isEnabled());
}

TEST_F(CableWindow, MappingSetPlacesTheFirstElectrodeAtItsTypedPosition) {
    Window();
    Find<QRadioButton>("RadioButton_Mapping")->click();
    Find<QLineEdit>("Edit_mGrid_xspacing_m")->setText("2");
    Find<QLineEdit>("Edit_mGrid_yspacing_m")->setText("3");
    Find<QLineEdit>("Edit_mGrid_1st_x_m")->setText("100,5");
    Find<QLineEdit>("Edit_mGrid_1st_y_m")->setText("-7");
    // The typed position belongs to the first electrode whatever its number is. With number 4 it
    // must land in Electrode_Positions[4], and grid point (1, 1) must hold electrode 4.
    Find<QSpinBox>("SpinEdit_Electrode_num_1st")->setValue(4);
    Click("BitBtn_set");
    EXPECT_FLOAT_EQ(mGrid.xspacing_m, 2.0f);
    EXPECT_FLOAT_EQ(mGrid.yspacing_m, 3.0f);
    EXPECT_EQ(mGrid_Enum(1, 1), 4);
    EXPECT_DOUBLE_EQ(Electrode_Positions[4].x_m, 100.5);
    EXPECT_DOUBLE_EQ(Electrode_Positions[4].y_m, -7.0);
    // After Set the edit is rewritten from the stored value, with a decimal point and two digits.
    EXPECT_EQ(Find<QLineEdit>("Edit_mGrid_1st_x_m")->text(), "100.50");
}

TEST_F(CableWindow, ResetAppliesTheUserDefault) {
    Window();
    eCable_UserDef = eCable_Default;
    eCable_UserDef[1] = {101, 130, true, "1"};
    eCable_UserDef[2] = {131, 160, true, "2"};
    eCable_UserDef_num = 2;
    // Start position 10 m and separation 2 m; start electrode and first electrode are both number
    // 3.
    eCable_UserDef_Electrodes = {3, 10.0f, 2.0f, 3};
    // These four are turned away from the values expected after the reset, so the checks below
    // cannot pass on leftover state.
    electrode_rollon = true;
    Profiling_Direction = 1;
    Electrodes_Equidistant = false;
    Electrode_Locked[7] = true;
    file_new_count = 0;
    {
        ScriptedBoxes boxes;
        // Answered with No, the reset must change nothing and must not even call File/New.
        boxes.Expect(BoxKind::Confirm, "Reset to user default settings", BoxAnswer{false, {}});
        Click("Button_reset");
    }
    EXPECT_EQ(eCable_numMax, 3);
    EXPECT_EQ(file_new_count, 0);
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm, "Reset to user default settings");
        Click("Button_reset");
    }
    // Only a lower bound is checked: the reset has to start a new survey, but how often the hook
    // is called on the way is left open.
    EXPECT_GE(file_new_count, 1);
    EXPECT_EQ(eCable_numMax, 2);
    EXPECT_EQ(Cable_Boxes(), 2);
    EXPECT_EQ(eCable_Table_to_String(), "101 130 1 131 160 1");
    EXPECT_FALSE(electrode_rollon);
    EXPECT_EQ(Profiling_Direction, 0);
    EXPECT_TRUE(Electrodes_Equidistant);
    EXPECT_FALSE(Electrode_Locked[7]);
    EXPECT_EQ(Electrode_num_start, 3);
    EXPECT_EQ(Electrode_num_1st, 3);
    // Two cables of 30 electrodes from number 3 end at 3 + 60 - 1 = 62. The first electrode is
    // also the start electrode, so it stands at the start position of 10 m.
    EXPECT_EQ(Electrode_num_last, 62);
    EXPECT_FLOAT_EQ(Electrode_start_m, 10.0f);
    EXPECT_FLOAT_EQ(Electrode_1st_m, 10.0f);
    EXPECT_FLOAT_EQ(Electrode_m, 2.0f);
    EXPECT_EQ(Spin(2, "1st")->value(), 131);
}

// The wizard's questions for two cables, the second proposed to continue the first.
void Expect_Two_Cable_Wizard(ScriptedBoxes& boxes) {
    // The questions have to be queued in the order in which the wizard asks them. Cable 1 runs
    // down from 60 to 41 and cable 2 up from 1 to 20, so both directions are covered.
    boxes.Expect(BoxKind::Confirm, "New cable setup: Set new user default settings");
    boxes.Expect_Input(BoxKind::InputQuery, "Number of cables used", "2");
    boxes.Expect_Input(BoxKind::InputQuery, "Cable [1] : Address of first electrode", "60");
    boxes.Expect_Input(BoxKind::InputQuery, "Cable [1] : Address of last electrode", "41");
    boxes.Expect_Input(BoxKind::InputQuery, "Cable [2] : Address of first electrode", "1");
    boxes.Expect_Input(BoxKind::InputQuery, "Cable [2] : Address of last electrode", "20");
    boxes.Expect_Input(BoxKind::InputQuery, "Number of 1st electrode (transformed)", "5");
    boxes.Expect_Input(BoxKind::InputQuery, "Electrode separation", "2,5");
    boxes.Expect_Input(BoxKind::InputQuery, "Profile position of start electrode (m)", "10");
}

TEST_F(CableWindow, WizardSetsANewUserDefault) {
    Window();
    file_new_count = 0;
    // The answers must be in place before the click, because the wizard asks its questions while
    // click() is still running.
    ScriptedBoxes boxes;
    Expect_Two_Cable_Wizard(boxes);
    Click("Button_SetUserDEF");

    EXPECT_GE(file_new_count, 1);
    EXPECT_EQ(eCable_UserDef_num, 2);
    EXPECT_EQ(eCable_numMax, 2);
    EXPECT_EQ(Cable_Boxes(), 2);
    EXPECT_EQ(eCable_Table_to_String(), "60 41 1 1 20 1");
    EXPECT_EQ(eCable[2].name, "2");
    EXPECT_EQ(eCable_UserDef_Electrodes.num_start, 5);
    EXPECT_EQ(eCable_UserDef_Electrodes.num_1st, 5);
    EXPECT_FLOAT_EQ(eCable_UserDef_Electrodes.separation_m, 2.5f);
    EXPECT_FLOAT_EQ(eCable_UserDef_Electrodes.start_m, 10.0f);
    EXPECT_EQ(Electrode_num_1st, 5);
    // 40 electrodes from number 5 end at 5 + 39 = 44.
    EXPECT_EQ(Electrode_num_last, 44);
    EXPECT_FLOAT_EQ(Electrode_m, 2.5f);
    // Proposals: the current number of used cables; the second cable continues the first.
    ASSERT_EQ(boxes.shown.size(), 9u);
    EXPECT_EQ(boxes.shown[1].default_text, "3");
    EXPECT_EQ(boxes.shown[2].default_text, "1");
    // One past the last address typed for cable 1: 41 + 1.
    EXPECT_EQ(boxes.shown[4].default_text, "42");
    // Cable 1 spans 41 - 60 = -19, and applied to the proposed first address 42 this gives 23. The
    // typed 1 does not enter into it.
    EXPECT_EQ(boxes.shown[5].default_text, "23");
    EXPECT_EQ(boxes.shown[6].default_text, "1");
    EXPECT_EQ(boxes.shown[7].default_text, "5.00");
    EXPECT_EQ(boxes.shown[8].default_text, "0.00");
    // The user default survives a restart.
    eCable_UserDef_num = 0;
    eCable_UserDef_Electrodes = {};
    Ini_read = 1;
    eCable_Readwrite_INI();
    EXPECT_EQ(eCable_UserDef_num, 2);
    EXPECT_EQ(eCable_UserDef[1].eNum_1st, 60);
    EXPECT_EQ(eCable_UserDef_Electrodes.num_1st, 5);
}

TEST_F(CableWindow, WizardAsksAgainForANumber) {
    Window();
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Confirm, "New cable setup");
    boxes.Expect_Input(BoxKind::InputQuery, "Number of cables used", "two");
    boxes.Expect(BoxKind::Problem, ">two< is not a number");
    boxes.Expect_Input(BoxKind::InputQuery, "Number of cables used", "1");
    boxes.Expect_Input(BoxKind::InputQuery, "Cable [1] : Address of first electrode", "1");
    // This ends in the letter O, not a zero: a text that merely begins with a number is refused
    // too, and only this question is asked again.
    boxes.Expect_Input(BoxKind::InputQuery, "Cable [1] : Address of last electrode", "1O");
    boxes.Expect(BoxKind::Problem, ">1O< is not a number");
    boxes.Expect_Input(BoxKind::InputQuery, "Cable [1] : Address of last electrode", "10");
    boxes.Expect_Input(BoxKind::InputQuery, "Number of 1st electrode (transformed)", "1");
    boxes.Expect_Input(BoxKind::InputQuery, "Electrode separation", "x");
    boxes.Expect(BoxKind::Problem, ">x< is not a number");
    boxes.Expect_Input(BoxKind::InputQuery, "Electrode separation", "1");
    boxes.Expect_Input(BoxKind::InputQuery, "Profile position of start electrode (m)", "0");
    Click("Button_SetUserDEF");
    EXPECT_EQ(eCable_Table_to_String(), "1 10 1");
    // Entry 3 is the second count question, after the confirmation, the first try and its error
    // box.
    EXPECT_EQ(boxes.shown[3].default_text, "3");  // asked again with the same proposal
}

TEST_F(CableWindow, CancelledOrRefusedWizardLeavesTheTables) {
    Window();
    const std::string table = eCable_Table_to_String();
    const int32_t user_num = eCable_UserDef_num;
    // The number of answered questions is also the index of the one that ends the wizard: 3 stops
    // at prompts[3], the first address of cable 2. The cases share one window, so each also relies
    // on the one before having changed nothing.
    struct {
        const char* what;
        int answered;  // questions answered before the end
        const char* end_box;
    } cases[] = {
        {"cancel at the count", 0, nullptr},
        {"cancel at the second cable", 3, nullptr},
        {"cancel at the position", 7, nullptr},
        {"address out of range", 2, "Address out of range"},
    };
    const char* prompts[] = {"Number of cables used", "Cable [1] : Address of first electrode",
                             "Cable [1] : Address of last electrode", "Cable [2] : Address of first electrode",
                             "Cable [2] : Address of last electrode", "Number of 1st electrode (transformed)",
                             "Electrode separation", "Profile position of start electrode (m)"};
    const char* answers[] = {"2", "60", "41", "1", "20", "5", "2", "0"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm, "New cable setup");
        for (int i = 0; i < c.answered; ++i) boxes.Expect_Input(BoxKind::InputQuery, prompts[i], answers[i]);
        if (c.end_box) {
            // 256 is one above the highest address, 255.
            boxes.Expect_Input(BoxKind::InputQuery, prompts[c.answered], "256");
            boxes.Expect(BoxKind::Problem, c.end_box);
        } else {
            boxes.Expect_Input(BoxKind::InputQuery, prompts[c.answered], "", false);
        }
        Click("Button_SetUserDEF");
        // This holds even after seven answers, so the wizard may store nothing until its last
        // question has been answered.
        EXPECT_EQ(eCable_Table_to_String(), table);
        EXPECT_EQ(eCable_UserDef_num, user_num);
        EXPECT_EQ(Cable_Boxes(), 3);
    }
}

TEST_F(CableWindow, WizardTakesAtMostTwelveCables) {
    Window();
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Confirm, "New cable setup");
    boxes.Expect_Input(BoxKind::InputQuery, "Number of cables used", "13");
    // Unlike a text that is no number, 13 is not asked for again: after the box the wizard goes on
    // with 12 cables.
    boxes.Expect(BoxKind::Problem, "Maximum allowed number of cables is 12");
    for (int k = 1; k <= 12; ++k) {
        const std::string cable = "Cable [" + std::to_string(k) + "] : ";
        // k = 1 gives 1 to 10 and k = 12 gives 111 to 120, so no address is shared and 120
        // electrodes result.
        boxes.Expect_Input(BoxKind::InputQuery, cable + "Address of first electrode", std::to_string(10 * k - 9));
        boxes.Expect_Input(BoxKind::InputQuery, cable + "Address of last electrode", std::to_string(10 * k));
    }
    boxes.Expect_Input(BoxKind::InputQuery, "Number of 1st electrode (transformed)", "1");
    boxes.Expect_Input(BoxKind::InputQuery, "Electrode separation", "5");
    boxes.Expect_Input(BoxKind::InputQuery, "Profile position of start electrode (m)", "0");
    Click("Button_SetUserDEF");
    EXPECT_EQ(eCable_numMax, 12);
    EXPECT_EQ(Electrode_num_last, 120);
    EXPECT_EQ(Cable_Boxes(), 12);
}

TEST_F(CableWindow, WizardOnAFirstStartProposesTheFactoryTable) {
    Window(false);  // not shown, so nothing is stored yet
    // This check is fatal, because the proposal tested here applies while the INI is still new.
    ASSERT_TRUE(Ini_IsNew());
    // With one cable in the current table a proposal taken from it would be 1; the 3 expected
    // below is the factory table's count.
    Set_Table({{5, 10, true}});
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Confirm, "New cable setup");
    boxes.Expect_Input(BoxKind::InputQuery, "Number of cables used", "", false);
    Click("Button_SetUserDEF");
    EXPECT_EQ(boxes.shown[1].default_text, "3");
}

TEST_F(CableWindow, AddCableExtendsTableAndUserDefault) {
    Window();
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Confirm, "Add a new cable to your cable setup");
    boxes.Expect_Input(BoxKind::InputQuery, "Cable [4] : Number of first electrode", "61?");
    boxes.Expect(BoxKind::Problem, ">61?< is not a number");
    boxes.Expect_Input(BoxKind::InputQuery, "Cable [4] : Number of first electrode", "61");
    boxes.Expect_Input(BoxKind::InputQuery, "Cable [4] : Number of last electrode", "90");
    Click("BitBtn1");
    // 61 is one past the last cable's 60. Entry 4 proposes 80, the same length again: 61 + 19. The
    // error box and the second try take entries 2 and 3.
    EXPECT_EQ(boxes.shown[1].default_text, "61");
    EXPECT_EQ(boxes.shown[4].default_text, "80");
    EXPECT_EQ(eCable_numMax, 4);
    EXPECT_EQ(Cable_Boxes(), 4);
    EXPECT_EQ(Spin(4, "last")->value(), 90);
    EXPECT_EQ(eCable[4].name, "4");
    EXPECT_EQ(eCable_UserDef_num, 4);
    EXPECT_EQ(eCable_UserDef[4].eNum_last, 90);
    // The count is spoiled on purpose, so the 4 has to come back from the INI: adding a cable
    // saves the table without a click on Set.
    eCable_numMax = 0;
    Ini_read = 1;
    eCable_Readwrite_INI();
    EXPECT_EQ(eCable_numMax, 4);
}

TEST_F(CableWindow, AddCableRefusals) {
    Window();
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm, "Add a new cable");
        boxes.Expect_Input(BoxKind::InputQuery, "Cable [4] : Number of first electrode", "61");
        // 300 lies above the highest address 255, so the new cable is dropped and the table keeps
        // its three.
        boxes.Expect_Input(BoxKind::InputQuery, "Cable [4] : Number of last electrode", "300");
        boxes.Expect(BoxKind::Problem, "Address out of range");
        Click("BitBtn1");
    }
    EXPECT_EQ(eCable_numMax, 3);
    // The table is filled directly in memory, up to the limit, without the window's widgets being
    // touched.
    Set_Table({{1, 2, true}, {3, 4, true}, {5, 6, true}, {7, 8, true}, {9, 10, true}, {11, 12, true},
               {13, 14, true}, {15, 16, true}, {17, 18, true}, {19, 20, true}, {21, 22, true}, {23, 24, true}});
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm, "Add a new cable");
        // The limit is checked after the confirmation but before an address is asked for.
        boxes.Expect(BoxKind::Problem, "Maximum allowed number of cables is 12");
        Click("BitBtn1");
    }
    EXPECT_EQ(eCable_numMax, 12);
}

// Common start of the roll tests: three cables of 20 and positions that can be worked out by hand,
// with electrode n at 5 * (n - 1) m.
class CableRoll : public CableWindow {
protected:
    void SetUp() override {
        // The base has to run first, as the INI path and the hooks must be in place before the
        // window is created.
        CableWindow::SetUp();
        Window();  // factory table 1-20, 21-40, 41-60; electrodes 1..60 at 5 m on the x axis
        // Electrode 1 is the anchor: it goes to the origin before the positions of the spread are
        // computed.
        Electrode_Positions[1].x_m = Electrode_Positions[1].y_m = Electrode_Positions[1].z_m = 0;
        Electrodes_Calc_Positions();
    }
};

TEST_F(CableRoll, RollOnMovesTheFirstCableToTheEnd) {
    Click("BitBtn_RollOn");
    EXPECT_EQ(eCable_Table_to_String(), "21 40 1 41 60 1 1 20 1");
    // The name travels with the cable, so the titles tell which cable lies where after a roll, not
    // just its place in the table.
    EXPECT_EQ(eCable[3].name, "1");
    EXPECT_EQ(Find<QGroupBox>("GroupBox_Cable1")->title(), "2");
    // The spread moves on by the 20 electrodes of the cable taken from the front, from 1..60 to
    // 21..80. That cable now carries 61 to 80, so electrode 61 is at its address 1.
    EXPECT_EQ(Electrode_num_1st, 21);
    EXPECT_EQ(Electrode_num_last, 80);
    EXPECT_EQ(Electrode_num_1stRollOn, 61);
    EXPECT_TRUE(electrode_rollon);
    EXPECT_FALSE(electrode_rollback);
    EXPECT_EQ(eCable_Electrode_to_Address(21, 61), 1);
}

TEST_F(CableRoll, RollBackMovesTheLastCableToTheFront) {
    Click("BitBtn_RollBack");
    EXPECT_EQ(eCable_Table_to_String(), "41 60 1 1 20 1 21 40 1");
    // The same step backwards: 1 - 20 = -19 and 60 - 20 = 40. Electrode numbers may therefore be
    // zero or negative.
    EXPECT_EQ(Electrode_num_1st, -19);
    EXPECT_EQ(Electrode_num_last, 40);
    EXPECT_EQ(Electrode_num_1stRollOn, 0);
    EXPECT_TRUE(electrode_rollback);
    EXPECT_FALSE(electrode_rollon);
}

TEST_F(CableRoll, UnusedCablesKeepTheirPlaces) {
    Use(2)->setChecked(false);
    // Set is not pressed after the check box was cleared; the roll takes over the edited widgets
    // itself.
    Click("BitBtn_RollOn");
    // The used cables 1 to 20 and 41 to 60 change places around the unused one, which stays
    // second.
    EXPECT_EQ(eCable_Table_to_String(), "41 60 1 21 40 0 1 20 1");
    EXPECT_EQ(Electrode_num_1st, 21);
}

TEST_F(CableRoll, DataComeAlongToTheNewSpread) {
    // Static, so that the lambda can count without a capture. A static keeps its value when the
    // test is repeated in one run, hence the explicit zero.
    static int reshaped = 0;
    reshaped = 0;
    eCable_mData_ary_reduce_using_RollOn_RollBack_hook = [] { ++reshaped; };
    Profile_Name = "line7";
    for (int32_t i = 1; i <= 2; ++i) {
        mData_type& p = mData_ary[i];
        p.A = i;
        p.B = i + 3;
        p.M = i + 1;
        // Point 2 has no N electrode. The shift must leave MissingValue_int as it is and not add
        // 20 to it.
        p.N = i == 2 ? MissingValue_int : i + 2;
        p.p_m = 5.0f * float(i);
        p.mData_Position.x_m = 5.0 * i;
        p.mData_Position.y_m = 0;
        p.rho_ohmm = 100.0f;
        p.U_Sender_V = 80.0f;
        p.measured_OK = true;
        p.n_mean = 3;
    }
    mData_ary_max = 2;
    mData_ary_JustNow = 2;
    Click("BitBtn_RollOn");
    // TearDown does not clear this hook. It is done before the ASSERT below, which could leave the
    // test early.
    eCable_mData_ary_reduce_using_RollOn_RollBack_hook = nullptr;

    ASSERT_EQ(mData_ary_max, 2);
    const mData_type& p = mData_ary[1];
    // Electrode numbers go up by the 20 of the moved cable: A from 1 to 21, B from 4 to 24.
    EXPECT_EQ(p.A, 21);
    EXPECT_EQ(p.B, 24);
    EXPECT_EQ(p.M, 22);
    EXPECT_EQ(p.N, 23);
    EXPECT_EQ(mData_ary[2].N, MissingValue_int);  // an instrument terminal stays one
    // 20 electrodes at 5 m are 100 m, so the point at 5 m moves to 105 m.
    EXPECT_FLOAT_EQ(p.p_m, 105.0f);
    EXPECT_DOUBLE_EQ(p.mData_Position.x_m, 105.0);
    EXPECT_DOUBLE_EQ(p.mData_Position.y_m, 0.0);
    // The points come along as a plan for the new spread: electrodes and positions are shifted,
    // while measured values become missing and the point counts as not measured.
    EXPECT_FLOAT_EQ(p.rho_ohmm, float(MissingValue));
    EXPECT_FLOAT_EQ(p.U_Sender_V, float(MissingValue));
    EXPECT_FALSE(p.measured_OK);
    EXPECT_EQ(p.n_mean, 0);
    EXPECT_EQ(mData_ary_JustNow, 0);
    EXPECT_EQ(Profile_Name, "line7_rollon");
    EXPECT_EQ(reshaped, 1);
    // 79 separations of 5 m from electrode 1.
    EXPECT_DOUBLE_EQ(Electrode_Positions[80].x_m, 395.0);
}

TEST_F(CableRoll, OneUsedCableCannotRollAndTheDataStay) {
    Use(2)->setChecked(false);
    Use(3)->setChecked(false);
    mData_ary_max = 4;
    file_new_count = 0;
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "Roll on with only 1 cable is not possible");
        Click("BitBtn_RollOn");
    }
    // File/New was not called, so the number of used cables is checked before the list could be
    // cleared.
    EXPECT_EQ(file_new_count, 0);
    EXPECT_EQ(mData_ary_max, 4);
    EXPECT_FALSE(electrode_rollon);
}

TEST_F(CableRoll, MappingRollAlong) {
    Find<QRadioButton>("RadioButton_Mapping")->click();
    EXPECT_FALSE(Find<QPushButton>("BitBtn_RollBack")->isEnabled());
    {
        ScriptedBoxes boxes;  // asked for by code, e.g. from the profile window
        boxes.Expect(BoxKind::Problem, "Not possible in mapping mode");
        // The roll is called directly because its button is disabled in mapping mode; false
        // reports the refusal to the caller.
        EXPECT_FALSE(Setup_Electrodes_Cables_Roll(Cables_Roll_Sender::Roll_back));
    }
    // One electrode of the spread without a position is enough to refuse the roll.
    Electrode_Positions[60].x_m = MissingValue;
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "Please set mapping grid first");
        Click("BitBtn_RollOn_Mapping");
    }
    Electrodes_Calc_Positions();
    // 20 electrodes fill two rows of 7 and leave 6 over.
    mGrid.xsize = 7;
    mGrid.ysize = 3;
    {
        ScriptedBoxes boxes;  // 20 electrodes on the first cable are no whole rows of 7
        boxes.Expect(BoxKind::Problem, "Roll-on does not fit mapping grid");
        Click("BitBtn_RollOn_Mapping");
    }
    // With 10 in a row the first cable fills two whole rows, and 10 * 6 places hold all 60
    // electrodes.
    mGrid.xsize = 10;
    mGrid.ysize = 6;
    Electrode_Positions[22].x_m = 107.5;  // the next row's spacing
    Click("BitBtn_RollOn_Mapping");
    EXPECT_EQ(eCable_Table_to_String(), "21 40 1 41 60 1 1 20 1");
    EXPECT_EQ(Electrode_num_1st, 21);
    // Taken from the first two electrodes of the new spread: 107.5 for number 22 less 100 for
    // number 21.
    EXPECT_FLOAT_EQ(mGrid.xspacing_m, 7.5f);
    EXPECT_EQ(mGrid_Enum(1, 1), 21);
}

TEST_F(CableRoll, MappingRollOnKeepsTheSpacingOfOtherLayouts) {
    Find<QRadioButton>("RadioButton_Mapping")->click();
    mGrid.xsize = 20;
    mGrid.ysize = 3;
    mGrid.U = true;  // "U-shaped"
    // The same shifted electrode as in the test above, but with U set the spacing is not derived
    // from it and stays at 5.
    Electrode_Positions[22].x_m = 107.5;
    Click("BitBtn_RollOn_Mapping");
    EXPECT_EQ(Electrode_num_1st, 21);
    EXPECT_FLOAT_EQ(mGrid.xspacing_m, 5.0f);
}

TEST_F(CableWindow, CheckAndDiagnosisButtons) {
    Window();
    Click("Button_check");
    EXPECT_EQ(test_window_shown, 1);
    EXPECT_FALSE(Find<QPushButton>("Button1")->isVisibleTo(_Form_Setup_Electrodes_Cables));
    ProgrammZuHause = true;
    // Paint has to run for the button to follow the changed flag.
    Setup_Electrodes_Cables_Paint();
    EXPECT_TRUE(Find<QPushButton>("Button1")->isVisibleTo(_Form_Setup_Electrodes_Cables));
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Info, "eCable_AddressMax = 255");
    boxes.Expect(BoxKind::Info, "Cable(2) 21 .. 40 used=1");
    boxes.Expect(BoxKind::Info, "eCable_check_addresses_OK = OK");
    Click("Button1");
}

TEST_F(CableWindow, ShowingReportsAddressErrors) {
    // Addresses 10 to 20 are on both cables.
    Set_Table({{1, 20, true}, {10, 30, true}});
    Ini_read = 0;
    eCable_Readwrite_INI();
    // Because Set is skipped, the text in the label has to come from showing the window alone, and
    // no error box is expected.
    mData_ary_max = 1;  // no Set at the first show
    Window();
    EXPECT_TRUE(Find<QLabel>("Label_Address_Check")->text().contains("Zelkor addresses not unique"));
}

}  // namespace
