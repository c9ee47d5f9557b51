/*
 * Runs the options window and its MGA FRG companion against an INI file in a temporary folder, and
 * checks what reaches the global options, the file and the rest of the program. Constructing the
 * window reads the options from the INI, showing it or calling Settings_to_Form fills the
 * controls, and Set takes the controls back and writes the file. The display switches and the
 * getting started steps act at once, without Set. Effects on other parts go through hooks, which
 * the fixture replaces with recorders that append to Calls, so tests can compare content and
 * order. The options are globals shared by the tests, so a test sets up the ones it depends on.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "core/constvar.h"
#include "core/devsettings.h"
#include "core/ini.h"
#include "core/sprache_velmora.h"
#include "model/electrode_positions.h"
#include "model/mparameter.h"
#include "platform/text_codec.h"
#include "survey/form_setup_options.h"
#include "survey/form_setup_options_mga_frg.h"
#include "survey/mdatashowreadwrite.h"
#include "survey/setup_options.h"
#include "tests/support/scripted_boxes.h"

namespace {

// Log of the hook calls in the order they came. Tests that look at one step only clear it just
// before that step.
std::vector<std::string> Calls;

// Returns the raw bytes, so a comparison also notices a file that was rewritten with the same
// values in another form.
std::string File_Bytes(const std::string& path) {
    std::string b;
    platform::Read_File_Bytes(path, b);
    return b;
}

// The caption a tagged control shows, whatever its kind.
QString Caption_Of(QObject* o) {
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* w = qobject_cast<QWidget*>(o)) {
        // The page's parent is the tab widget's inner stack, and that stack's parent is the tab
        // widget, which holds the caption.
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) return tabs->tabText(tabs->indexOf(w));
    }
    return "<no caption>";
}

// The map is keyed by object pointer and holds only descendants with a nonzero tag. Taken twice
// from one window, it shows whether a language change was fully undone.
std::map<QObject*, QString> Tagged_Captions(QWidget* window) {
    std::map<QObject*, QString> captions;
    for (QObject* o : window->findChildren<QObject*>())
        if (o->property("tag").toInt() != 0) captions[o] = Caption_Of(o);
    return captions;
}

class OptionsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test goes on without a
        // usable folder.
        ASSERT_TRUE(dir.isValid());
        // The path is kept in ini as well, because the tests that imitate a restart set the global
        // again after ConstVar_Reset. The file itself does not exist yet.
        ProgrammPfadIniName = ini = dir.filePath("Velmora.INI").toStdString();
        Sprache_Init();
        Calls.clear();
        // Remote electrodes are globals, and some tests below switch one on. Left on, it would
        // unlock the exact geometric factor in a test that expects it locked.
        for (Electrode_Role r : {Electrode_Role::A, Electrode_Role::B, Electrode_Role::M, Electrode_Role::N})
            Electrode_Remote_of(r).used = false;
        // Recorders for hooks with an argument put its value into the text, so a call with the
        // wrong value fails like a missing call.
        Setup_Options_Backup_Menu_Enable_hook = [](bool on) { Calls.push_back(on ? "backup menu on" : "backup menu off"); };
        Setup_Options_Main_Layout_hook = [] { Calls.push_back("layout"); };
        Setup_Options_Show_Status_Panel_hook = [](bool hide) { Calls.push_back(hide ? "status hidden first" : "status"); };
        Setup_Options_pSection_Draw_All_hook = [] { Calls.push_back("sections"); };
        Setup_Options_Main_Redraw_hook = [] { Calls.push_back("redraw"); };
        Setup_Options_File_Exit_hook = [] { Calls.push_back("exit"); };
        Setup_Options_Device_Options_Write_INI_hook = [] { Calls.push_back("device INI"); };
        Setup_Options_Device_Window_Modal_hook = [] { Calls.push_back("device window"); };
        // The name is read at the moment of the call, which lets a test prove that it was set
        // before the window opened.
        Setup_Options_Profile_Window_Modal_hook = [] { Calls.push_back("profile window " + Profile_Name); };
        Setup_Options_mParameters_Window_Modal_hook = [](int32_t p) {
            Calls.push_back("parameter window " + std::to_string(p));
        };
        Setup_Options_Test_Window_Show_hook = [] { Calls.push_back("test window"); };
    }

    // Removes the folder with the INI when the fixture is destroyed, which is after the windows
    // local to the test body are gone.
    QTemporaryDir dir;
    std::string ini;
};

TEST_F(OptionsWindowTest, ExportRulesFollowTheSurvey) {
    // One row per survey situation. Type 5 counts as a sounding only in mode 0: it locks all four
    // controls there, while in mode 1 the same type leaves topography, general array and format
    // open.
    struct Case {
        const char* what;
        uint8_t mode;
        int32_t type;
        bool general;
        bool topo_enabled, general_enabled, remote_enabled, format_enabled;
        // Stands for three results at once: topography and remote unchecked, and data format back
        // at item 0. Locked is not the same as cleared: in the row with mapping and general array,
        // topography is locked but stays checked.
        bool cleared;
    } cases[] = {
        {"profile", 0, 0, true, true, true, true, true, false},
        {"sounding", 0, 5, true, false, false, false, false, true},
        {"mapping, general array", 1, 0, true, false, true, false, true, false},
        {"mapping", 1, 5, false, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        T_Form_Setup_Options w;  // reads the options from the INI file
        // Set after construction, because the constructor reads the options from the INI and could
        // overwrite them. The show call below then brings them into the controls.
        Profiling_or_Mapping = c.mode;
        Electrode_MeasurementType = c.type;
        // All three start switched on, so that clearing becomes visible; with phase saving on, the
        // format shows item 1 unless it is cleared.
        Options_ResXDInv_save_topography = Options_Res2DInv_save_remote = Options_ResXDInv_save_phase = true;
        Options_ResXDInv_general_array = c.general;
        w.show();
        EXPECT_EQ(w.CheckBox_ResXDInv_save_topography->isEnabled(), c.topo_enabled);
        EXPECT_EQ(w.CheckBox_ResXDInv_general_array->isEnabled(), c.general_enabled);
        EXPECT_EQ(w.CheckBox_Res2DInv_save_remote->isEnabled(), c.remote_enabled);
        EXPECT_EQ(w.RadioGroup_ResXDInv_Data_format.box->isEnabled(), c.format_enabled);
        EXPECT_EQ(!w.CheckBox_ResXDInv_save_topography->isChecked(), c.cleared);
        EXPECT_EQ(!w.CheckBox_Res2DInv_save_remote->isChecked(), c.cleared);
        EXPECT_EQ(w.RadioGroup_ResXDInv_Data_format.ItemIndex(), c.cleared ? 0 : 1);
    }
}

TEST_F(OptionsWindowTest, InMappingModeTopographyFollowsTheGeneralArraySwitch) {
    Profiling_or_Mapping = 1;
    T_Form_Setup_Options w;
    w.show();
    ASSERT_TRUE(w.CheckBox_ResXDInv_save_topography->isEnabled());
    // The general array starts switched off, so the first click turns it on and locks topography,
    // and the second turns it off and unlocks it.
    w.CheckBox_ResXDInv_general_array->click();
    EXPECT_FALSE(w.CheckBox_ResXDInv_save_topography->isEnabled());
    w.CheckBox_ResXDInv_general_array->click();
    EXPECT_TRUE(w.CheckBox_ResXDInv_save_topography->isEnabled());
}

TEST_F(OptionsWindowTest, ExactGeometricFactorsOnlyWithAnActiveRemoteElectrode) {
    {
        // The inner block destroys this window before an electrode is switched on, so the second
        // window starts from the new state.
        T_Form_Setup_Options w;
        w.show();
        EXPECT_FALSE(w.RadioButton_Electrode_GeoExact->isEnabled());
        EXPECT_TRUE(w.RadioButton_Electrode_GeoApproximate->isChecked());
    }
    // One remote electrode is enough: N here, B in the test of Set.
    Electrode_Remote_N.used = true;
    T_Form_Setup_Options w;
    w.show();
    EXPECT_TRUE(w.RadioButton_Electrode_GeoExact->isEnabled());
}

TEST_F(OptionsWindowTest, SetTakesTheControlsAndWritesTheIni) {
    // Needed for the exact factor below: click does nothing on a disabled button, and without an
    // active remote electrode that button is disabled.
    Electrode_Remote_B.used = true;
    T_Form_Setup_Options w;
    w.show();
    w.RadioButton_Electrode_GeoExact->click();
    w.RadioButton_FRG_pZ_MGA->click();
    w.CheckBox_ResXDInv_general_array->click();
    w.RadioGroup_ResXDInv_Data_format.items[1]->click();
    // A click toggles a check box. This one starts checked, so the test expects the header option
    // to be off after Set; the same goes for the backup switch.
    w.CheckBox_CSV_save_header->click();
    w.RadioGroup_CSV_delimiter.items[3]->click();
    w.RadioGroup_Language.items[1]->click();
    w.ComboBox_MeasurementSound->setCurrentIndex(3);
    w.CheckBox_BackupData_do->click();
    w.SpinEdit_BackupData_minute->setValue(15);
    // Nothing is taken before Set.
    EXPECT_EQ(Options_CSV_delimiter, ';');
    EXPECT_EQ(ProgrammSprache, 0);
    // The file is still missing, so neither opening the window nor changing controls has written
    // it.
    EXPECT_FALSE(std::filesystem::exists(ini));

    w.BitBtn_OK->click();
    EXPECT_TRUE(Options_GeoFactor_save_exact);
    // The two FRG flags exclude each other, so choosing MGA also has to clear the original one.
    EXPECT_TRUE(Electrode_FRG_pZ_fac_MGA);
    EXPECT_FALSE(Electrode_FRG_pZ_fac_original);
    EXPECT_TRUE(Options_ResXDInv_general_array);
    EXPECT_TRUE(Options_ResXDInv_save_phase);
    EXPECT_FALSE(Options_CSV_save_header);
    EXPECT_EQ(Options_CSV_delimiter, '\t');
    EXPECT_EQ(Programm_MeasurementSound, 3);
    EXPECT_FALSE(Programm_BackupData_do);
    EXPECT_EQ(Programm_BackupData_minute, 15);
    EXPECT_EQ(ProgrammSprache, 1);
    EXPECT_EQ(w.BitBtn_OK->text().toStdString(), "&Setzen");  // the language is applied
    // The delimiter is stored as the number of its character: item 3 is the tab, code 9.
    EXPECT_EQ(Ini_Read_String("Program options", "CSV delimiter", ""), "9");
    EXPECT_EQ(Ini_Read_Integer("Program options", "Language", -1), 1);
    // There is no layout entry, because Set was pressed on the page the window opens with and not
    // on the display page.
    EXPECT_EQ(Calls, (std::vector<std::string>{"backup menu off", "status hidden first"}));

    // The next start reads the tab back.
    ConstVar_Reset();
    ProgrammPfadIniName = ini;
    Ini_read = 1;
    Setup_Options_Readwrite_INI();
    EXPECT_EQ(Options_CSV_delimiter, '\t');
    EXPECT_EQ(Programm_BackupData_minute, 15);
}

TEST_F(OptionsWindowTest, SetOnTheDisplayPageLaysTheMainWindowOut) {
    T_Form_Setup_Options w;
    w.Show_Page(T_Form_Setup_Options::Page_Display);
    w.BitBtn_OK->click();
    // Compared with Set on another page, a layout call is added, and it comes before the status
    // panel call.
    EXPECT_EQ(Calls, (std::vector<std::string>{"backup menu on", "layout", "status hidden first"}));
}

TEST_F(OptionsWindowTest, ResetThenCloseLeavesTheIniAsItWas) {
    Options_CSV_delimiter = ',';
    Programm_BackupData_minute = 30;
    ProgrammShowGPS = true;
    pSection_Farbskala = 5;
    MainForm_DataTable_height = 300;
    // With 0 the routine writes. The values have to be in the file before the window is
    // constructed, since its constructor reads them back.
    Ini_read = 0;
    Setup_Options_Readwrite_INI();
    T_Form_Setup_Options w;
    w.show();
    w.RadioGroup_Language.items[1]->click();
    w.BitBtn_OK->click();  // German, stored
    // A snapshot taken after Set and before the reset. At the end the file has to match it byte
    // for byte.
    const std::string stored = File_Bytes(ini);
    ASSERT_EQ(ProgrammSprache, 1);
    Calls.clear();
    {
        ScriptedBoxes boxes;
        // The question is in German because the language was just switched by Set. The answer is
        // no, and the delimiter has to keep its value.
        boxes.Expect(BoxKind::Confirm, "Aktuelle Einstellungen überschreiben", {false, {}});
        w.Button_ResetClick();
    }
    EXPECT_EQ(Options_CSV_delimiter, ',');
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm, "Aktuelle Einstellungen überschreiben", {true, {}});
        w.Button_Reset->click();
    }
    // From here on the defaults are expected, each different from the value set at the start, so
    // an option the reset left out would be noticed.
    EXPECT_EQ(Options_CSV_delimiter, ';');
    EXPECT_EQ(Programm_BackupData_minute, 1);
    EXPECT_FALSE(ProgrammShowGPS);
    EXPECT_EQ(pSection_Farbskala, 1);
    EXPECT_EQ(MainForm_DataTable_height, 106);
    EXPECT_EQ(ProgrammSprache, 0);
    EXPECT_EQ(w.BitBtn_OK->text().toStdString(), "&Set");  // English at once
    EXPECT_FALSE(w.CheckBox_ProgrammShowGPS->isChecked());
    EXPECT_EQ(w.RadioGroup_CSV_delimiter.ItemIndex(), 0);
    // The reset changes the options in memory and lays out the main window.
    EXPECT_EQ(Calls, std::vector<std::string>{"layout"});
    w.BitBtn_Close->click();
    EXPECT_FALSE(w.isVisible());
    // Closing without Set must not store the reset.
    EXPECT_EQ(File_Bytes(ini), stored);

    // The next start has the options of before the reset.
    ConstVar_Reset();
    ProgrammPfadIniName = ini;
    Ini_read = 1;
    Setup_Options_Readwrite_INI();
    EXPECT_EQ(Options_CSV_delimiter, ',');
    EXPECT_EQ(Programm_BackupData_minute, 30);
    EXPECT_EQ(ProgrammSprache, 1);
}

TEST_F(OptionsWindowTest, FactoryResetButton) {
    // Creates the INI file, so that its absence at the end proves it was deleted.
    Ini_Write_Integer("Program options", "Color scale", 4);
    T_Form_Setup_Options w;
    ScriptedBoxes boxes;
    // Three questions in this order, answered yes, no, yes: reset everything, keep the serial
    // parameters, quit now.
    boxes.Expect(BoxKind::Confirm, "Factory reset = Reset all settings to factory defaults", {true, {}});
    boxes.Expect(BoxKind::Confirm, "Delete serial interface (COM) parameters too", {false, {}});
    boxes.Expect(BoxKind::Confirm, "You have to quit the program now and subsequently restart it", {true, {}});
    w.BitBtn_Werkseinstellungen->click();
    EXPECT_FALSE(std::filesystem::exists(ini));
    EXPECT_TRUE(Options_Restart_pending);
    // The device options are handed over for writing before the program exits. The hook only
    // records this, which is why the deleted file stays absent.
    EXPECT_EQ(Calls, (std::vector<std::string>{"device INI", "exit"}));
}

TEST_F(OptionsWindowTest, TheHiddenTestEntryAsksForThePassPhrase) {
    T_Form_Setup_Options w;
    w.show();
    EXPECT_FALSE(w.ButtonTest->isVisible());
    // Each row gives the typed text, whether OK or Cancel ends the query, and whether the test
    // window may open. Only the right phrase confirmed with OK opens it; the same phrase with
    // Cancel does not.
    struct Case {
        const char* typed;
        bool ok;
        bool opens;
    } cases[] = {{"velmora-service", true, true}, {"x", true, false}, {"velmora-service", false, false}, {"", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.ok ? " OK" : " Cancel"));
        Calls.clear();
        ScriptedBoxes boxes;
        boxes.Expect_Input(BoxKind::Dialog, "Test mode only for manufacturer. Password required", c.typed, c.ok);
        // Works although the button is invisible: click asks only whether a button is enabled.
        w.ButtonTest->click();
        EXPECT_EQ(Calls, c.opens ? std::vector<std::string>{"test window"} : std::vector<std::string>{});
        // The query proposes "x" and never carries what was typed.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].default_text, "x");
        if (*c.typed) {
            EXPECT_EQ(boxes.shown[0].text.find(c.typed), std::string::npos);
            EXPECT_EQ(boxes.shown[0].title.find(c.typed), std::string::npos);
        }
    }
    // In developer mode the window opens without a question.
    Calls.clear();
    ProgrammZuHause = true;
    // No script is set up for this call, since no query is expected.
    w.ButtonTestClick();
    EXPECT_EQ(Calls, std::vector<std::string>{"test window"});
}

TEST_F(OptionsWindowTest, ThePassPhraseFieldHidesWhatIsTyped) {
    // What the user sees: the dialog the query shows, with the proposal "x" in a field that hides it.
    struct Spy : MessageResponder {
        BoxAnswer Answer(const BoxRequest& r) override {
            // The cast gives null for any other dialog, so shown also proves that the right kind
            // came up.
            auto* d = qobject_cast<T_Form_Setup_Options_Password*>(r.dialog);
            shown = d != nullptr;
            if (d) {
                // The field is examined here, while the query still has its dialog at hand; the
                // results are kept for the checks after the call.
                hidden = d->Edit_Password->echoMode() == QLineEdit::Password;
                proposal = d->Edit_Password->text().toStdString();
            }
            return {true, "velmora-service"};
        }
        bool shown = false, hidden = false;
        std::string proposal;
    } spy;
    Message_Service_Install(&spy);
    std::string typed;
    const bool ok = Setup_Options_Ask_PassPhrase(typed);
    // The spy is a local object, so another responder has to take its place before the test ends
    // and the installed pointer dangles.
    Install_Strict_Responder();
    EXPECT_TRUE(ok);
    EXPECT_TRUE(spy.shown);
    EXPECT_TRUE(spy.hidden);
    EXPECT_EQ(spy.proposal, "x");
    EXPECT_EQ(typed, "velmora-service");
}

TEST_F(OptionsWindowTest, GettingStarted) {
    T_Form_Setup_Options w;
    w.show();
    EXPECT_EQ(w.PageControl->currentIndex(), T_Form_Setup_Options::Page_GettingStarted);

    // The language step works without Set: it switches the captions, writes the INI and moves the
    // focus to the next step. The later steps pass the focus on in the same way.
    w.RadioGroup_GettingStarted0.items[1]->click();
    EXPECT_EQ(ProgrammSprache, 1);
    EXPECT_EQ(w.Button_GettingStarted2->text().toStdString(), "(2) Messgerät einstellen");
    EXPECT_EQ(Ini_Read_Integer("Program options", "Language", -1), 1);
    EXPECT_EQ(w.focusWidget(), w.Button_GettingStarted2);

    w.Button_GettingStarted2->click();
    EXPECT_EQ(Calls, std::vector<std::string>{"device window"});
    EXPECT_EQ(w.focusWidget(), w.Button_GettingStarted3);
    {
        // The cable window's new cable setup: declined here, so no table changes.
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm, "Neues Kabel-Setup: User-Voreinstellungen neu setzen", {false, {}});
        w.Button_GettingStarted3->click();
    }
    EXPECT_EQ(w.focusWidget(), w.Button_GettingStarted4);

    Calls.clear();
    // All values differ from the defaults expected after step 4, so a value the step forgot would
    // stay visible.
    Profile_Name = "old";
    Electrode_MeasurementType = 4;
    Electrode_DipoleFactor_last = 9;
    Electrode_mDataSortBy = 2;
    Electrode_SpreadDirection = 3;
    Electrodes_Equidistant = false;
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Info, "Im nächsten Formular: Standard-Werte werden voreingestellt. Bitte 'Setzen' drücken.");
        w.Button_GettingStarted4->click();
    }
    // The recorded name shows that the defaults were in place before the profile window opened.
    EXPECT_EQ(Calls, std::vector<std::string>{"profile window test"});
    EXPECT_EQ(w.focusWidget(), w.Button_GettingStarted5);
    EXPECT_EQ(Electrode_MeasurementType, 0);
    EXPECT_EQ(Electrode_Level_1st, 1);
    EXPECT_EQ(Electrode_Level_last, 16);
    EXPECT_EQ(Electrode_DipoleFactor_1st, 1);
    EXPECT_EQ(Electrode_DipoleFactor_last, 1);
    EXPECT_EQ(Electrode_mDataSortBy, 7);
    EXPECT_EQ(Electrode_DipDip_SpreadType, 1);
    EXPECT_EQ(Electrode_SpreadDirection, 0);
    EXPECT_TRUE(Electrodes_Equidistant);

    Calls.clear();
    // Two values away from the standard. Step 5 has to bring them back to what mParameter_default
    // gives for parameter set 1, the set the window is then opened for.
    mParameter.n_mean_max = 99;
    mParameter.U_mV_min = 1234;
    mParameter_Type standard;
    mParameter_default(1, standard);
    // Only the variable changes, without Sprache_Set; the next message still comes in English, so
    // message texts follow the variable directly.
    ProgrammSprache = 0;
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Info, "In the next form: Standard pre-settings will be done. Please click 'Set'.");
        w.Button_GettingStarted5->click();
    }
    EXPECT_EQ(Calls, std::vector<std::string>{"parameter window 1"});
    EXPECT_EQ(mParameter.n_mean_max, standard.n_mean_max);
    EXPECT_EQ(mParameter.U_mV_min, standard.U_mV_min);
    // The last step also closes the options window.
    EXPECT_FALSE(w.isVisible());
}

TEST_F(OptionsWindowTest, DisplaySwitchesActAtOnce) {
    T_Form_Setup_Options w;
    w.Show_Page(T_Form_Setup_Options::Page_Display);
    // Gives the grid known column widths, so that the 0 below comes from the switch.
    mDataShow_Grids_Reset();
    w.CheckBox_Programm_mData_ary_mitXYZ->click();
    EXPECT_FALSE(Programm_mData_ary_mitXYZ);
    // The coordinates are taken out of view by giving the column zero width.
    EXPECT_EQ(mDataShow_Main_Grid.ColWidths.at(18), 0);
    w.CheckBox_ProgrammShowGPS->click();
    EXPECT_TRUE(ProgrammShowGPS);
    w.CheckBox_ProgrammShowStatusRechts->click();
    EXPECT_FALSE(ProgrammShowStatusRechts);
    EXPECT_FALSE(w.GroupBox_Status->isEnabled());
    w.RadioGroup_pSection_InCaseOf.items[2]->click();
    EXPECT_EQ(DevSettings.RadioGroup_pSection_InCaseOf, 2);
    // The stored scale number is the row plus one: row 7 is scale 8, whose text also begins with
    // 8.
    w.ComboBox_pSection_Farbskala->setCurrentIndex(7);
    EXPECT_EQ(pSection_Farbskala, 8);
    w.CheckBox_FarbenStufenlos->click();
    EXPECT_FALSE(FarbenStufenlos);
    w.RadioGroup_Electrode_pZ_Type.items[1]->click();
    EXPECT_EQ(Electrode_pZ_Type, 1);
    // All the switches above together lead to a single redraw of the sections, and none asks for a
    // new layout.
    EXPECT_EQ(Calls, std::vector<std::string>{"sections"});
    // The window shows the options' start: the choice among values mirrors the developer window's twin.
    DevSettings.RadioGroup_pSection_InCaseOf = 3;
    w.Settings_to_Form();
    EXPECT_EQ(w.RadioGroup_pSection_InCaseOf.ItemIndex(), 3);
    EXPECT_EQ(w.ComboBox_pSection_Farbskala->currentText().toStdString(), "8 = white - black");
}

TEST_F(OptionsWindowTest, ThePlayButtonPlaysTheSoundOfTheList) {
    // Static, so that the lambda without a capture can append to it. The lambda keeps the alias
    // and ignores the second argument.
    static std::vector<std::string> played;
    Options_Sound_Output = [](const std::string& alias, bool) { played.push_back(alias); };
    T_Form_Setup_Options w;
    w.ComboBox_MeasurementSound->setCurrentIndex(2);
    w.Button_PlaySound->click();
    EXPECT_EQ(played, std::vector<std::string>{"SystemExclamation"});
    EXPECT_EQ(Programm_MeasurementSound, 0);  // Set takes it, not the play button
}

TEST_F(OptionsWindowTest, GermanAndBackGivesEveryTaggedCaptionBack) {
    T_Form_Setup_Options w;
    T_Form_Setup_Options_MGA_FRG m;
    w.show();
    // Both windows are open, so each can be checked for captions that do not match their labels.
    m.show();
    EXPECT_EQ(Sprache_Check_Window(&w), std::vector<std::string>{});
    EXPECT_EQ(Sprache_Check_Window(&m), std::vector<std::string>{});
    const auto design = Tagged_Captions(&w);
    // Guards against loops that compare nothing because no tagged control was found.
    ASSERT_GT(design.size(), 50u);
    for (const auto& [o, caption] : design) {
        const int tag = o->property("tag").toInt();
        EXPECT_EQ(caption.toStdString(), Sprache_Labels[tag].English) << o->objectName().toStdString();
    }
    Sprache_Set(1);
    for (const auto& [o, caption] : Tagged_Captions(&w))
        EXPECT_EQ(caption.toStdString(), Sprache_Labels[o->property("tag").toInt()].German)
            << o->objectName().toStdString();
    // The list entries of the combo box are not among the tagged captions; the refill has to bring
    // them in the current language.
    w.Settings_to_Form();
    EXPECT_EQ(w.ComboBox_pSection_Farbskala->itemText(0).toStdString(), "1 = rot - gelb - weiß - blau (Standard)");
    Sprache_Set(0);
    EXPECT_EQ(Tagged_Captions(&w), design);
}

TEST_F(OptionsWindowTest, MgaFrgWindow) {
    T_Form_Setup_Options w;
    w.Button_MGA_FRG_more->click();
    // The button creates the second window and the global points to it. The check has to be fatal,
    // because the next line dereferences the pointer.
    ASSERT_NE(_Form_Setup_Options_MGA_FRG, nullptr);
    T_Form_Setup_Options_MGA_FRG& m = *_Form_Setup_Options_MGA_FRG;
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(m.windowTitle().toStdString(), "Options MGA FRG");
    EXPECT_TRUE(m.windowFlags() & Qt::WindowStaysOnTopHint);
    // All four groups start at item 0, so the clicks on item 1 below are real changes. MGA_x is
    // left alone and its flag must stay true.
    for (const Setup_Options_Radio_Group* g : {&m.RadioGroup_MGA_x, &m.RadioGroup_MGA_pZ, &m.RadioGroup_FRG_x,
                                               &m.RadioGroup_FRG_pZ})
        EXPECT_EQ(g->ItemIndex(), 0) << g->box->objectName().toStdString();
    m.RadioGroup_MGA_pZ.items[1]->click();
    m.RadioGroup_FRG_x.items[1]->click();
    m.RadioGroup_FRG_pZ.items[1]->click();
    EXPECT_TRUE(Electrode_MGA_pZ_fac_original);  // nothing before "set options"
    m.Button_set_options->click();
    EXPECT_TRUE(Electrode_MGA_x_is_midpoint_MN);
    // Each choice is held in a pair of flags, so setting the new one has to clear the original
    // one.
    EXPECT_TRUE(Electrode_MGA_pZ_fac_WennerSchlumberger);
    EXPECT_FALSE(Electrode_MGA_pZ_fac_original);
    EXPECT_FALSE(Electrode_FRG_x_is_midpoint_MN);
    EXPECT_TRUE(Electrode_FRG_pZ_fac_MGA);
    EXPECT_FALSE(Electrode_FRG_pZ_fac_original);
    m.Button_recalculate->click();
    // Setting the options has not redrawn anything; the one redraw comes from the recalculate
    // button.
    EXPECT_EQ(Calls, std::vector<std::string>{"redraw"});
    m.Button_close->click();
    EXPECT_FALSE(m.isVisible());
    // The options window shows the FRG factor chosen there.
    w.show();
    // The options window was constructed before the factor changed, so this holds only if showing
    // it fills the controls from the current options.
    EXPECT_TRUE(w.RadioButton_FRG_pZ_MGA->isChecked());
}

}  // namespace
