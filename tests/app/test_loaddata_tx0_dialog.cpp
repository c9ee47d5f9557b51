// Reading through the open dialog: File/Read, the light picker, the template read, and File/Read backup
// file, which keeps the data folder where the user has it.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <string>
#include <vector>

#include "app/loaddata_tx0.h"
#include "app/loaddata_tx0_dialog.h"
#include "app/loaddata_tx0_filedialog.h"
#include "core/ini.h"
#include "survey/setup_electrodes_profile.h"
#include "tests/app/readback_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

// The hook lambdas capture nothing and report through these two globals, so both are set back each
// time the hooks are installed.
int g_news = 0;
std::vector<std::string> g_calls;

class ReadDialog : public ReadBackFixture {
protected:
    void SetUp() override {
        ReadBackFixture::SetUp();
        Hook_Commands();
    }
    // Called again after a survey has been saved, so that the counts a test checks cover the read
    // alone.
    void Hook_Commands() {
        g_news = 0;
        g_calls.clear();
        // Besides counting, the hook has to empty the survey, since tests check that the old
        // points are gone. Its true result lets the read go on.
        LoadData_Hook.File_New = [] {
            ++g_news;
            Test_File_New();
            return true;
        };
        LoadData_Hook.Show_Tabs = [] { g_calls.push_back("tabs"); };
        LoadData_Hook.AutoTomo_Monitoring_check = [] { g_calls.push_back("autotomo"); };
        LoadData_Hook.Rho_Log_Checked = [] {
            g_calls.push_back("log box");
            return false;
        };
    }
    // A saved survey and a fresh program that reads it.
    void Saved_Survey(int32_t points = 40) {
        Build_Survey(points);
        ASSERT_TRUE(SaveData_tx0(file, false, true));
        Fresh_Program();
        Hook_Commands();
    }
};

TEST_F(ReadDialog, FileReadProposesTheSurveyNameAndReadsTheChoiceWithDisplay) {
    Saved_Survey();
    ProgrammPfadDaten = Folder();
    // A slash cannot stand in a file name, so the proposal becomes Dyke_7.tx0. The filter index
    // left at 2 must be back at 1 when the dialog opens, which the [1] in the expected text
    // checks.
    Profile_Name = "Dyke/7";
    OpenDialog.FilterIndex = 2;
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Dialog, "Open Program data|*.tx0|all files|*.* [1] *.tx0", BoxAnswer{true, file});
    EXPECT_TRUE(LoadData_File_Read());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].default_text, Folder() + "Dyke_7.tx0");
    EXPECT_EQ(g_news, 1);
    EXPECT_EQ(OpenDialog.FileName, file);
    // Build_Survey adds two points to the number asked for: 40 give 42 here, as 3 give 5 and 400
    // give 402 in the other tests.
    EXPECT_EQ(mData_ary_max, 42);
    // The display ran, then the tabs, the monitoring check and the locks.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"tabs", "log box", "tabs", "autotomo"}));
    for (int64_t n = 1; n <= 60; ++n) EXPECT_EQ(Electrode_Locked[n], n == 7) << "electrode " << n;
}

TEST_F(ReadDialog, NothingChosenLeavesTheNewEmptySurvey) {
    Build_Survey(3);
    // Electrode 9 is locked as a marker. It has to stay locked, because the locks are replaced
    // only after a successful read, while the three points go with the new survey.
    Electrode_Locked[9] = true;
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Dialog, "Open", BoxAnswer{false, {}});
    // Starts as true, so that the false checked below can only come from the call.
    bool chosen = true;
    EXPECT_FALSE(_Form_main_Read_File_Dialog(true, chosen));
    EXPECT_FALSE(chosen);
    EXPECT_EQ(g_news, 1);
    EXPECT_EQ(mData_ary_max, 0);
    EXPECT_TRUE(OpenDialog.FileName.empty());
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(Electrode_Locked[9]);
}

TEST_F(ReadDialog, ARefusedChoiceIsChosenButNotRead) {
    // The name has the right extension, so the refusal must come from the content of the file.
    Put_Lines(Path("notes.tx0"), {"field notes", "nothing else"});
    Electrode_Locked[9] = true;
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Dialog, "Open", BoxAnswer{true, Path("notes.tx0")})
        .Expect(BoxKind::Problem, "is not a data file of Velmora");
    bool chosen = false;
    EXPECT_FALSE(_Form_main_Read_File_Dialog(true, chosen));
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(Electrode_Locked[9]);
}

std::string g_picked;

TEST_F(ReadDialog, TheLightModeUsesItsPicker) {
    Saved_Survey(3);
    ProgrammModus_Light = true;
    // The picker returns nothing; it hands over its choice by writing OpenDialog.FileName, where
    // an empty string stands for Cancel.
    LoadData_Hook.Light_ReadFile_Show = [] { OpenDialog.FileName = g_picked; };
    g_picked = file;
    EXPECT_TRUE(LoadData_File_Read());
    EXPECT_EQ(mData_ary_max, 5);

    // An empty name from the picker is nothing chosen.
    g_picked.clear();
    bool chosen = true;
    EXPECT_FALSE(_Form_main_Read_File_Dialog(true, chosen));
    EXPECT_FALSE(chosen);
    // The five points read before are gone: the new survey is made even when the picker gives no
    // name.
    EXPECT_EQ(mData_ary_max, 0);

    // Without the picker the light mode gets the open dialog.
    LoadData_Hook.Light_ReadFile_Show = nullptr;
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Dialog, "Open", BoxAnswer{true, file});
    EXPECT_TRUE(LoadData_File_Read());
}

TEST_F(ReadDialog, ATemplateGivesItsSettingsWithoutDisplay) {
    Saved_Survey(3);
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Dialog, "Open", BoxAnswer{true, file});
    EXPECT_TRUE(LoadData_File_Read_Template());
    EXPECT_EQ(Profile_Name, "Dyke 7");
    EXPECT_EQ(Electrode_MeasurementType, 1);
    EXPECT_EQ(mData_ary_max, 5);
    // Compared with the full read, the leading "tabs" and "log box" are missing. Those two come
    // from the display, which a template read leaves out.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"tabs", "autotomo"}));
}

// ---- the backup file -----------------------------------------------------------------------------------

class ReadBackup : public ReadDialog {
protected:
    void SetUp() override {
        ReadDialog::SetUp();
        // The folder must exist before the backup is written into it. A fatal failure in SetUp
        // also keeps the test body from running.
        ASSERT_TRUE(QDir(dir.path()).mkdir("settings"));
        backup = dir.filePath("settings/Velmora_data_tx0.bak").toStdString();
    }
    // The run wrote its backup; then the program starts afresh with the user's data folder in the INI.
    void Backup_Written(int32_t points) {
        Build_Survey(points);
        // Needed for the save here and set once more after Fresh_Program, so that the read looks
        // for the same file.
        Programm_BackupData_Name = backup;
        SaveData_tx0_Backup();
        Fresh_Program();
        Hook_Commands();
        Programm_BackupData_Name = backup;
        ProgrammPfadDaten = Other_Folder();
        // With 0 the following call writes the settings instead of reading them, which puts the
        // other folder into the INI file.
        Ini_read = 0;
        Setup_Electrodes_Profile_Readwrite_INI();
    }
    // The backup lies in the settings folder, and reading it must not turn that into the data
    // folder, neither in memory nor in the INI file. Both dialogs must also be back at the
    // survey's name, and the open dialog at its usual filter, index and extension, after the
    // backup read used its own.
    void Expect_Data_Folder_Kept() {
        EXPECT_EQ(ProgrammPfadDaten, Other_Folder());
        EXPECT_EQ(Ini_Read_String("Profile", "Data folder", "?"), Other_Folder());
        EXPECT_EQ(OpenDialog.FileName, Other_Folder() + "Dyke 7.tx0");
        EXPECT_EQ(SaveDialog.FileName, Other_Folder() + "Dyke 7.tx0");
        EXPECT_EQ(OpenDialog.Filter, OpenDialog_Design_Filter);
        EXPECT_EQ(OpenDialog.FilterIndex, 1);
        EXPECT_EQ(OpenDialog.DefaultExt, "*.tx0");
    }
    std::string backup;
};

TEST_F(ReadBackup, GivesEveryPointWrittenAndKeepsTheDataFolder) {
    Backup_Written(400);
    ScriptedBoxes boxes;
    // Index 2 selects the second filter pair, the backup data.
    boxes.Expect(BoxKind::Dialog, "Open Program data|*.tx0|Backup data|*.bak|all files|*.* [2] *.bak",
                 BoxAnswer{true, backup});
    EXPECT_TRUE(LoadData_File_Read_backup_file());
    EXPECT_EQ(boxes.shown[0].default_text, backup);
    EXPECT_EQ(g_news, 1);
    ASSERT_EQ(mData_ary_max, 402);
    // The voltage rises by 0.5 mV a point, so a lost or shifted point shows: point 1 has 100.5,
    // point 400 has 300. The two extra points do not follow this rule and are left out.
    for (int32_t i = 1; i <= 400; ++i) ASSERT_FLOAT_EQ(mData_ary[i].U_mV, 100.0f + float(i) * 0.5f) << i;
    EXPECT_EQ(mData_ary[401].B, MissingValue_int);
    EXPECT_EQ(Profile_Name, "Dyke 7");
    // The backup sets no "original" name for the data; its data are counted as saved like any read.
    EXPECT_TRUE(mData_saved);
    Expect_Data_Folder_Kept();
}

TEST_F(ReadBackup, ABackupCutOffMidLineGivesEveryCompletePoint) {
    Backup_Written(400);
    std::string bytes = File_Bytes(backup);
    // The search finds the last line break at least 300 bytes before the end; 2 steps over that
    // break to the start of the next line, and 37 leaves a piece of it.
    bytes.resize(bytes.rfind("\r\n", bytes.size() - 300) + 2 + 37);  // 37 characters into a data line
    ASSERT_TRUE(platform::Write_File_Atomic(backup, bytes));
    const size_t complete = size_t(std::count(bytes.begin(), bytes.end(), '\n'));
    const std::vector<std::string> lines = File_Lines(backup);
    // Each complete line ends in a line feed, so the cut one is not counted. The lines up to the
    // section header and those below it that hold no point are taken off: 450 complete lines and
    // an index of 50 would give 397.
    const int32_t expected = int32_t(complete) - int32_t(Line_Index(lines, "* Data *")) - 3;
    // Guards the calculation itself: the cut must have cost at least one of the 402 points, but
    // only a few near the end.
    ASSERT_GT(expected, 390);
    ASSERT_LT(expected, 402);

    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Dialog, "Open", BoxAnswer{true, backup})
        .Expect(BoxKind::Info, "< ends in the middle of a line: it was cut off while it was being written.\rAll " +
                                   std::to_string(expected) +
                                   " complete data points were read; the incomplete last line was left out.");
    EXPECT_TRUE(LoadData_File_Read_backup_file());
    ASSERT_EQ(mData_ary_max, expected);
    for (int32_t i = 1; i <= expected; ++i) ASSERT_EQ(mData_ary[i].measured_OK, i <= 401) << i;
    Expect_Data_Folder_Kept();
}

TEST_F(ReadBackup, CancelReadsNothingAndProposesTheSurveyName) {
    Backup_Written(3);
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Dialog, "Backup data", BoxAnswer{false, {}});
    EXPECT_FALSE(LoadData_File_Read_backup_file());
    EXPECT_EQ(mData_ary_max, 0);
    EXPECT_EQ(ProgrammPfadDaten, Other_Folder());
    // After Cancel the name no longer points at the backup, so the next dialog starts in the
    // user's folder.
    EXPECT_EQ(OpenDialog.FileName, Other_Folder() + "test.tx0");
}

}  // namespace
