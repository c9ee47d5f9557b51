// File/New, File/Save and the exports: what a new survey clears, what the save dialog proposes and where
// its answers lead (Cancel ends the command, the program folder is refused, the part files of a mixed
// profile), the files of each export with a cancelled dialog and during monitoring, and the unsaved data
// that a refused File/New keeps.
#include <QDir>

#include "app/form_main_commands_export.h"
#include "app/form_main_commands_file.h"
#include "app/loaddata_tx0_dialog.h"
#include "core/ini.h"
#include "core/tools_errormessages.h"
#include "measure/adevice_link.h"
#include "measure/measure_views.h"
#include "model/gps_movingarray.h"
#include "survey/savedata.h"
#include "survey/setup_electrodes_profile.h"
#include "survey/setup_electrodes_profile_positions.h"
#include "tests/app/main_menu_fixture.h"

namespace {

class FileCommands : public MainMenuFixture {};

// Returns the lines below the "* Data *" header up to the next section header, without the headers
// themselves. Lines in the section that are not points are included, so callers compare the sizes
// of two files rather than take one as a number of points.
std::vector<std::string> Data_Lines(const std::string& path) {
    std::string bytes;
    platform::Read_File_Bytes(path, bytes);
    std::vector<std::string> lines = platform::Split_Lines(platform::Cp1252_to_Utf8(bytes));
    std::vector<std::string> data;
    bool in_data = false;
    for (const std::string& l : lines) {
        // Every header sets the flag anew, so a following section ends the collecting. The search
        // at position 0 tests for a prefix, which lets the header carry more text after its name.
        if (FileIO_Is_Section_Header(l)) in_data = l.rfind("* Data *", 0) == 0;
        else if (in_data) data.push_back(l);
    }
    return data;
}

TEST_F(FileCommands, NewClearsTheSurveyAndItsBookkeeping) {
    // Each value set from here on differs from what a new survey must have, so that a value
    // File/New forgets would show below.
    Profile_Survey();
    mDataR_ary[3].measured = true;
    ErrorMessages_Lines = {"12 : Receiver OVLD"};
    ErrorMessages_Counters.device_timeout = 4;
    Version_Info.present = true;
    Version_Info.lines[0] = "* Version = old";
    mParameter.count = 7;
    mParameter.time_set = mParameter.point_measured = true;
    mData_ary_JustNow = 3;
    AutoTomo_status = 0;
    Form_Main_Measure.CWSlide_num = Slide_View{0, 3, 2, "2 of 3", ""};
    Light_Measure.Label_Light_running = "running";
    // Puts a file name into the title and enables the save items, so that the checks of the title
    // and of the disabled File/Save have something to undo.
    _Form_main_Caption_and_Menus("old.tx0", true);

    EXPECT_TRUE(MainMenu_File_NewClick());
    EXPECT_EQ(mData_ary_max, 0);
    EXPECT_EQ(mData_ary_JustNow, 0);
    EXPECT_FALSE(mDataR_ary[3].measured);
    EXPECT_TRUE(Is_Missing(Electrode_Positions[3].x_m));
    EXPECT_TRUE(ErrorMessages_Lines.empty());
    EXPECT_EQ(ErrorMessages_Counters.device_timeout, 0);
    EXPECT_FALSE(Version_Info.present);
    EXPECT_EQ(mParameter.count, 0);
    EXPECT_FALSE(mParameter.time_set || mParameter.point_measured);
    EXPECT_EQ(AutoTomo_status, 2);
    const Slide_View& s = Form_Main_Measure.CWSlide_num;
    // The slider goes back to an empty range from 0 to 1 instead of keeping the 3 points of the
    // old survey.
    EXPECT_EQ((std::vector<double>{s.Min, s.Max, s.Value}), (std::vector<double>{0, 1, 0}));
    EXPECT_EQ(s.Caption, " ");
    EXPECT_EQ(Light_Measure.Label_Light_running, "");
    EXPECT_EQ(_Form_Main->windowTitle().toStdString(), "Velmora * Simulation modus CVA + Zelkor");
    EXPECT_FALSE(Item("MainMenu_File_Save")->isEnabled());
    EXPECT_TRUE(mData_saved && mDataR_saved);

    // Positions taken from the profile window's table survive it.
    Profile_Survey();
    // The same electrode 3 was missing after the first File/New. The flag is global and is taken
    // back before the check, so it cannot stay set for another test if that check fails.
    Profile_Keep_Positions = true;
    EXPECT_TRUE(MainMenu_File_NewClick());
    Profile_Keep_Positions = false;
    EXPECT_DOUBLE_EQ(Electrode_Positions[3].x_m, 10.0);
}

// Nothing measured is lost: a File/New (and the read that starts with it) stops when a save the user
// asked for did not happen, and while a measurement runs.
TEST_F(FileCommands, NewKeepsWhatASaveDidNotStore) {
    Profile_Survey();
    mData_saved = false;
    {
        ScriptedBoxes boxes;
        // The question is answered with Yes, but the save dialog is cancelled. The save therefore
        // did not happen, and File/New has to stop with the points still there and still unsaved.
        boxes.Expect(BoxKind::Confirm, "Measured data not yet saved. Save now")
            .Expect(BoxKind::Dialog, "Save Program data", {false, {}});
        EXPECT_FALSE(MainMenu_File_NewClick());
    }
    EXPECT_EQ(mData_ary_max, 3);
    EXPECT_FALSE(mData_saved);
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm, "Measured data not yet saved. Save now")
            .Expect(BoxKind::Dialog, "Save Program data", {false, {}});
        // The read goes through the same File/New, so its refusal must end the read before a file
        // is asked for.
        EXPECT_FALSE(LoadData_File_Read());  // no open dialog follows
    }
    EXPECT_EQ(mData_ary_max, 3);
    {
        ScriptedBoxes boxes;
        // No is a decision to drop the data, unlike a cancelled save: File/New goes on and the
        // three points are gone.
        boxes.Expect(BoxKind::Confirm, "Measured data not yet saved. Save now", {false, {}});
        EXPECT_TRUE(MainMenu_File_NewClick());
    }
    EXPECT_EQ(mData_ary_max, 0);

    Profile_Survey();
    // A running measurement refuses File/New with a message alone; the user gets no chance to
    // answer it away.
    mParameter.measuring = true;
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "Measurement is running");
        EXPECT_FALSE(MainMenu_File_NewClick());
    }
    EXPECT_EQ(mData_ary_max, 3);
}

TEST_F(FileCommands, SaveProposesTheSurveysNameInTheDataFolderAndCancelEndsTheCommand) {
    Profile_Survey();
    Profile_Name = "Dyke/7";
    mData_saved = false;
    // Writes the current data folder into the INI file first, so that there is a known value to
    // compare with once the folder changes.
    Ini_read = 0;
    Setup_Electrodes_Profile_Readwrite_INI();
    const std::string ini_before = Ini_Value("Profile", "Data folder");
    {
        ScriptedBoxes boxes;
        // File/Save offers only the .tx0 filter. It changes the shared SaveDialog for this, so the
        // design filter must be back afterwards, on Cancel, after a save and after a refusal
        // alike.
        boxes.Expect(BoxKind::Dialog, "Save Program data|*.tx0 [1] *.tx0", {false, {}});
        EXPECT_FALSE(MainMenu_File_SaveClick());
        ASSERT_EQ(boxes.shown.size(), 1u);
        // The slash of the profile name is replaced by an underscore, as a file name cannot hold
        // it.
        EXPECT_EQ(boxes.shown[0].default_text, Data("Dyke_7.tx0"));
    }
    EXPECT_FALSE(Exists(Data("Dyke_7.tx0")));
    EXPECT_FALSE(mData_saved);
    EXPECT_EQ(SaveDialog.Filter, SaveDialog_Design_Filter);

    // A file in another folder: the data folder follows it, also in the INI file.
    const std::string other = Path("other/");
    QDir().mkpath(QString::fromStdString(other));
    {
        ScriptedBoxes boxes;
        boxes.Expect_Input(BoxKind::Dialog, "Save Program data", other + "d7.tx0");
        EXPECT_TRUE(MainMenu_File_SaveClick());
    }
    EXPECT_TRUE(Exists(other + "d7.tx0"));
    EXPECT_TRUE(mData_saved);
    EXPECT_EQ(ProgrammPfadDaten, other);
    EXPECT_EQ(Ini_Value("Profile", "Data folder"), other);
    // Makes sure that the entry really changed and did not hold the other folder from the start.
    EXPECT_NE(ini_before, other);
    EXPECT_EQ(_Form_Main->windowTitle().toStdString(), "Velmora * Simulation modus CVA + Zelkor [" + other + "d7.tx0]");
    EXPECT_EQ(SaveDialog.Filter, SaveDialog_Design_Filter);

    // Saving over it asks; No leaves the file and the data unsaved.
    mData_saved = false;
    const std::string before = Bytes(other + "d7.tx0");
    // A fourth point makes the survey differ from the file on disk. Had the file been written in
    // spite of the No, its bytes would no longer equal those kept in before.
    Point(4, 2, 8, 4, 6);
    {
        ScriptedBoxes boxes;
        boxes.Expect_Input(BoxKind::Dialog, "Save Program data", other + "d7.tx0")
            .Expect(BoxKind::Confirm, "already exists. Overwrite", {false, {}});
        EXPECT_FALSE(MainMenu_File_SaveClick());
    }
    EXPECT_EQ(Bytes(other + "d7.tx0"), before);
    EXPECT_FALSE(mData_saved);
}

TEST_F(FileCommands, TheProgramFolderIsNoDataFolder) {
    Profile_Survey();
    mData_saved = false;
    const std::string data_folder = ProgrammPfadDaten;
    // The folder has to exist, so that the refusal comes from the rule and not from a path that
    // cannot be written.
    QDir().mkpath(QString::fromStdString(ProgrammPfad));
    {
        ScriptedBoxes boxes;
        // Two messages follow the choice: first the reason, then the word that nothing was saved.
        // The data folder must not have moved to the refused path by then.
        boxes.Expect_Input(BoxKind::Dialog, "Save Program data", ProgrammPfad + "x.tx0")
            .Expect(BoxKind::Problem, "Data folder must not be identical with the program folder")
            .Expect(BoxKind::Problem, "Data not saved");
        EXPECT_FALSE(MainMenu_File_SaveClick());
    }
    EXPECT_FALSE(Exists(ProgrammPfad + "x.tx0"));
    EXPECT_FALSE(mData_saved);
    EXPECT_EQ(ProgrammPfadDaten, data_folder);
    EXPECT_EQ(SaveDialog.Filter, SaveDialog_Design_Filter);
}

TEST_F(FileCommands, AMixedProfileOffersItsPartFiles) {
    // Wenner + Dipole-Dipole: two Wenner points and one dipole-dipole point.
    Profile_Survey(101);
    Point(3, 1, 2, 3, 4);
    // Point 3 was replaced by hand, so the survey is checked again before it is saved.
    mData_ary_check();
    Profile_Name = "mix";
    {
        ScriptedBoxes boxes;
        // The first dialog is for the whole survey, the next two for its parts. Cancelling the
        // parts still counts as success, because the whole survey is already in mix.tx0.
        boxes.Expect(BoxKind::Dialog, "Save Program data")
            .Expect(BoxKind::Dialog, "Save Program data", {false, {}})
            .Expect(BoxKind::Dialog, "Save Program data", {false, {}});
        EXPECT_TRUE(MainMenu_File_SaveClick());
        ASSERT_EQ(boxes.shown.size(), 3u);
        EXPECT_EQ(boxes.shown[1].default_text, Data("mix_Wenner.tx0"));
        EXPECT_EQ(boxes.shown[2].default_text, Data("mix_DipDip.tx0"));
    }
    EXPECT_TRUE(Exists(Data("mix.tx0")));
    EXPECT_FALSE(Exists(Data("mix_Wenner.tx0")));
    {
        ScriptedBoxes boxes;
        // The overwrite question comes once: mix.tx0 exists from the first save, while the
        // cancelled part files were never written.
        boxes.Expect(BoxKind::Dialog, "Save Program data")
            .Expect(BoxKind::Confirm, "already exists. Overwrite")
            .Expect(BoxKind::Dialog, "Save Program data")
            .Expect(BoxKind::Dialog, "Save Program data");
        EXPECT_TRUE(MainMenu_File_SaveClick());
    }
    // With h lines that are not points, the whole file has h + 3 lines, the Wenner part h + 2 and
    // the dipole-dipole part h + 1. The differences 1 and 2 hold whatever h is.
    EXPECT_EQ(Data_Lines(Data("mix.tx0")).size(), Data_Lines(Data("mix_Wenner.tx0")).size() + 1);
    EXPECT_EQ(Data_Lines(Data("mix.tx0")).size(), Data_Lines(Data("mix_DipDip.tx0")).size() + 2);
    // Writing the parts must leave the survey itself with its own name and its mixed type.
    EXPECT_EQ(Profile_Name, "mix");
    EXPECT_EQ(Electrode_MeasurementType, 101);
}

TEST_F(FileCommands, AutomaticGpsSavingAsksFirst) {
    Profile_Survey();
    GPS_MovingArray.used = true;
    GPS_MovingArray.do_save_FileAll = true;
    ScriptedBoxes boxes;
    // No ends the command before a save dialog opens, so the script holds the question alone.
    boxes.Expect(BoxKind::Confirm, "'GPS - Automatic saving of data files' is active. Nevertheless save now", {false, {}});
    EXPECT_FALSE(MainMenu_File_SaveClick());
    GPS_MovingArray.used = false;
}

TEST_F(FileCommands, ACancelledExportFileSkipsOnlyItself) {
    Profile_Survey();
    {
        // Each of the five files has its own dialog. Cancelling the second leaves out the .sen
        // file and makes the result false, yet the three dialogs after it still come and their
        // files are written.
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Dialog, "SensInv2D geometry data")
            .Expect(BoxKind::Dialog, "SensInv2D config data", {false, {}})
            .Expect(BoxKind::Dialog, "SensInv2D U I data")
            .Expect(BoxKind::Dialog, "SensInv2D rho data")
            .Expect(BoxKind::Dialog, "SensInv2D R data");
        EXPECT_FALSE(_Form_main_Save_SensInv2D(true));
        // Here the proposal is the bare file name, while File/Save proposes a full path.
        EXPECT_EQ(boxes.shown[0].default_text, "Line 1.gem");
    }
    for (const char* ext : {".gem", ".ui", ".ars", ".imp"}) EXPECT_TRUE(Exists(Data(std::string("Line 1") + ext))) << ext;
    EXPECT_FALSE(Exists(Data("Line 1.sen")));
    EXPECT_EQ(SaveDialog.Filter, SaveDialog_Design_Filter);
}

TEST_F(FileCommands, WhileMonitoringTheExportsGoIntoTheDataFolderWithoutDialog) {
    Profile_Survey();
    // The hook alone tells the exports that monitoring is on. It is cleared at the end, since it
    // would otherwise stay set for later tests.
    Measure_Hooks.Moni_Active = [] { return true; };
    EXPECT_TRUE(_Form_main_Save_ResXDInv(true));
    EXPECT_TRUE(Form_Main_Export("EarthImager"));
    EXPECT_TRUE(MainMenu_File_Save_CSVClick());
    EXPECT_FALSE(MainMenu_File_Save_R_CSV_TXTClick());  // not at all while monitoring
    for (const char* f : {"Line 1.dat", "Line 1.urf", "Line 1.trn", "Line 1.csv"}) EXPECT_TRUE(Exists(Data(f))) << f;
    Measure_Hooks.Moni_Active = nullptr;
}

// The monitoring cycle's exports name the survey they cannot write.
TEST_F(FileCommands, TheInversionExportsRefuseTheOtherKindOfSurvey) {
    // A mapping survey has nothing for the profiling export; below, the sounding has nothing for
    // the mapping export. Each call must fail with its message instead of writing a file.
    Mapping_Survey();
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "There is no profiling data to save");
        EXPECT_FALSE(_Form_main_Save_ResXDInv(false));
    }
    Profile_Survey(5);
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "No mapping data to save");
        EXPECT_FALSE(_Form_main_Save_Res3DInv(false));
    }
    // A sounding goes to Res1D from either item.
    EXPECT_TRUE(_Form_main_Save_ResXDInv(false));
    // Keeps the sounding's file for comparison. Type 0 then writes under the same name, so only
    // different bytes show that the two surveys went out in different formats.
    std::string bytes = Bytes(Data("Line 1.dat"));
    Profile_Survey(0);
    EXPECT_TRUE(_Form_main_Save_ResXDInv(false));
    EXPECT_NE(Bytes(Data("Line 1.dat")), bytes);
}

TEST_F(FileCommands, ExitAsksFirst) {
    {
        ScriptedBoxes boxes;
        // After No the main window must stay open.
        boxes.Expect(BoxKind::Confirm, "Exit Program", {false, {}});
        MainMenu_File_ExitProgramClick();
    }
    EXPECT_TRUE(_Form_Main->isVisible());
    // Language 1 is German, so the same question is expected in German.
    ProgrammSprache = 1;
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Confirm, "Programm beenden");
    MainMenu_File_ExitProgramClick();
    EXPECT_FALSE(_Form_Main->isVisible());
    // Leaving also sets the exit flag of the device side, besides closing the window.
    EXPECT_TRUE(aDevice_Exit);
}

}  // namespace
