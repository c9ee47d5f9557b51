// Every item of the main window's menu does something the user sees: a window, a box or a file; and the
// File items are enabled by the survey in memory.
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <functional>
#include <set>

#include "app/form_about.h"
#include "app/form_main_commands.h"
#include "core/form_tools_errormessages.h"
#include "measure/form_measurer.h"
#include "measure/form_setup_mparameters.h"
#include "survey/form_mdataedit.h"
#include "survey/form_mdatashowdetails.h"
#include "survey/form_mdatashowoverview.h"
#include "survey/form_setup_electrodes_cables.h"
#include "survey/form_setup_electrodes_profile.h"
#include "survey/form_setup_options.h"
#include "tests/app/main_menu_fixture.h"

namespace {

// The subclass adds no members; it only gives the tests below a suite name of their own.
// GoogleTest builds a new object for each TEST_F, but program globals such as ProgrammSprache and
// ProgrammSimulation are not part of that object.
class MenuItems : public MainMenuFixture {};

// The common tail of the "not yet" messages. The cases put a feature's name and one space before
// it, so "Monitoring" becomes "Monitoring is not available yet in this version of Velmora."
const char* const kNotYet = "is not available yet in this version of Velmora.";

// Every item of the menu bar by its name, separators left out.
std::vector<QAction*> All_Items() {
    std::vector<QAction*> items;
    // findChildren searches recursively, so submenus are visited as menus of their own. That is
    // why an action which merely opens a submenu can be skipped: the entries inside it are
    // collected when its own menu has its turn.
    for (QMenu* menu : _Form_Main->menuBar()->findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && !a->menu()) items.push_back(a);
    return items;
}

// One row of the table in EveryItemDoesWhatItSays. The loop calls arrange, then asserts that the
// item is enabled, clicks it and calls check, so arrange must also bring about whatever enables
// the item.
struct Item_Case {
    const char* item;
    std::function<void(ScriptedBoxes&)> arrange;  // the survey, and the boxes the click brings up
    std::function<void()> check;
};

// A save dialog accepted on its proposal.
void Save_As_Proposed(ScriptedBoxes& b, const std::string& text) { b.Expect(BoxKind::Dialog, "Save " + text); }

// The form pointers may be null as long as a window was not created; that counts as not visible,
// so a check fails cleanly instead of dereferencing null.
bool Visible(QWidget* w) { return w && w->isVisible(); }

TEST_F(MenuItems, EveryItemDoesWhatItSays) {
    const std::string dat = "Res1D/Res2DInv/Res3DInv data|*.dat [1] .dat";
    const std::string imager = "ResistivityImager2D data|*.dat [1] .dat";
    // Builds a check that each named file exists. The names are captured by value because the
    // returned function runs long after this call has ended, when its parameter is gone.
    auto files = [this](std::vector<std::string> names) {
        return [this, names] {
            for (const std::string& n : names) EXPECT_TRUE(Exists(Data(n))) << n;
        };
    };
    // Builds an arrange step that expects no box. TheFileItemsFollowTheSurvey names type 0, the
    // default here, a Wenner profile and type 5 a sounding.
    auto profile = [](int type = 0) { return [type](ScriptedBoxes&) { Profile_Survey(type); }; };
    // Copying only the pointer is enough, since the callers pass string literals, which live as
    // long as the program.
    auto not_yet = [](const char* what) {
        return [what](ScriptedBoxes& b) { b.Expect(BoxKind::Info, std::string(what) + " " + kNotYet); };
    };
    auto nothing = [] {};
    // The rows run from top to bottom against one main window, and what a row changes stays for
    // the next ones. Most rows therefore set up their own survey, and a row that is moved may meet
    // another language or another survey than it does now.
    const std::vector<Item_Case> cases = {
        {"MainMenu_File_New", profile(), [] {
             EXPECT_EQ(mData_ary_max, 0);
             EXPECT_FALSE(Item("MainMenu_File_Save")->isEnabled());
         }},
        {"MainMenu_File_Read", [](ScriptedBoxes& b) { b.Expect(BoxKind::Dialog, "Open Program data|*.tx0", {false, {}}); },
         [] { EXPECT_EQ(OpenDialog.FileName, ""); }},
        {"MainMenu_File_Save",
         [](ScriptedBoxes& b) {
             Profile_Survey();
             // Marked unsaved first, so that the check for true afterwards can only be met by the
             // save itself.
             mData_saved = false;
             Save_As_Proposed(b, "Program data|*.tx0 [1] *.tx0");
         },
         [this] {
             EXPECT_TRUE(Exists(Data("MainMenu_File_Save.tx0")));
             EXPECT_TRUE(mData_saved);
         }},
        {"MainMenu_File_Read_backup_file",
         [](ScriptedBoxes& b) {
             // The backup item is enabled only with the automatic backup on, and the menu takes
             // notice of the flag when it is refreshed. Without the second call the loop's check
             // for an enabled item could still see the old state.
             Programm_BackupData_do = true;
             _Form_main_Enable_File_Menu(false);
             b.Expect(BoxKind::Dialog, "Program data|*.tx0|Backup data|*.bak|all files|*.* [2] *.bak", {false, {}});
         },
         nothing},
        {"MainMenu_File_Read_and_combine",
         [](ScriptedBoxes& b) {
             b.Expect(BoxKind::Info, "Several data files will be combined to one data file.")
                 .Expect(BoxKind::Dialog, "multi-select", {false, {}});
         },
         nothing},
        {"File_Save_Res1D",
         [dat](ScriptedBoxes& b) {
             // A sounding is needed: the Res1D item is disabled for a Wenner profile and for a
             // mapping.
             Profile_Survey(5);
             Save_As_Proposed(b, dat);
         },
         files({"File_Save_Res1D.dat"})},
        {"File_Save_Res2Dinv",
         [dat](ScriptedBoxes& b) {
             Profile_Survey();
             Save_As_Proposed(b, dat);
         },
         files({"File_Save_Res2Dinv.dat"})},
        {"File_Save_Res3Dinv",
         [dat](ScriptedBoxes& b) {
             // A mapping is needed here, as the Res3Dinv item is disabled for both kinds of
             // profile survey.
             Mapping_Survey();
             Save_As_Proposed(b, dat);
         },
         files({"File_Save_Res3Dinv.dat"})},
        {"File_Save_SensInv2D",
         [](ScriptedBoxes& b) {
             Profile_Survey();
             // One click brings up five save dialogs, one for each file of the set. The order of
             // this list is the order in which they are expected.
             for (const char* f : {"geometry data|*.gem [1] .gem", "config data|*.sen [1] .sen", "U I data|*.ui [1] .ui",
                                   "rho data|*.ars [1] .ars", "R data|*.imp [1] .imp"})
                 Save_As_Proposed(b, std::string("SensInv2D ") + f);
         },
         files({"File_Save_SensInv2D.gem", "File_Save_SensInv2D.sen", "File_Save_SensInv2D.ui",
                "File_Save_SensInv2D.ars", "File_Save_SensInv2D.imp"})},
        {"File_Save_ResistivityImager2D",
         [imager](ScriptedBoxes& b) {
             // The same dialog text is expected twice because the item writes two files: the data
             // and a second file whose proposed name ends in _topo.
             Profile_Survey();
             Save_As_Proposed(b, imager);
             Save_As_Proposed(b, imager);
         },
         files({"File_Save_ResistivityImager2D.dat", "File_Save_ResistivityImager2D_topo.dat"})},
        {"File_Save_DC2dInvRes",
         [imager](ScriptedBoxes& b) {
             Profile_Survey();
             Save_As_Proposed(b, imager);
         },
         files({"File_Save_DC2dInvRes.dat"})},
        {"File_Save_DC2dTree",
         [imager](ScriptedBoxes& b) {
             Mapping_Survey();
             Save_As_Proposed(b, imager);
         },
         files({"File_Save_DC2dTree.dat"})},
        {"File_Save_DC3dInvRes",
         [imager](ScriptedBoxes& b) {
             Mapping_Survey();
             Save_As_Proposed(b, imager);
         },
         files({"File_Save_DC3dInvRes.dat"})},
        {"MainMenu_File_Save_AgiEarthImagerURF",
         [](ScriptedBoxes& b) {
             Profile_Survey();
             Save_As_Proposed(b, "EarthImager URF data|*.urf [1] .urf");
             Save_As_Proposed(b, "EarthImager TRN data|*.trn [1] .trn");
         },
         files({"MainMenu_File_Save_AgiEarthImagerURF.urf", "MainMenu_File_Save_AgiEarthImagerURF.trn"})},
        {"MainMenu_File_Save_ZOND",
         [](ScriptedBoxes& b) {
             Profile_Survey();
             Save_As_Proposed(b, "ZOND data|*.z2d;*.z3d [1] .z2d");
         },
         files({"MainMenu_File_Save_ZOND.z2d"})},
        {"MainMenu_File_Save_CSV",
         [](ScriptedBoxes& b) {
             Profile_Survey();
             // The number in brackets fits the position of a filter in the list: [2] goes with the
             // second one, "CSV data|*.csv", and so with the extension .csv.
             Save_As_Proposed(b, "CSV text data|*.txt;|CSV data|*.csv [2] .csv");
         },
         files({"MainMenu_File_Save_CSV.csv"})},
        {"MainMenu_File_Save_R_CSV_TXT",
         [](ScriptedBoxes& b) {
             Profile_Survey();
             Save_As_Proposed(b, "CSV text data|*.txt;|CSV data|*.csv [2] .csv");
         },
         files({"MainMenu_File_Save_R_CSV_TXT.csv"})},
        {"MainMenu_File_Batch", not_yet("Batch conversion"), nothing},
        {"MainMenu_File_AutoTomo_ControlFile_Data_read",
         not_yet("Reading the data of an autonomous measurement from the device"), nothing},
        {"MainMenu_File_AutoTomo_ControlFile_List_save",
         [](ScriptedBoxes& b) {
             // This item is disabled without data, so a survey is set up even though the click
             // only brings up a message.
             Profile_Survey();
             b.Expect(BoxKind::Info, std::string("Sending a parameter set for an autonomous measurement to the device ") +
                                         kNotYet);
         },
         nothing},
        {"MainMenu_File_ExitProgram", [](ScriptedBoxes& b) { b.Expect(BoxKind::Confirm, "Exit Program", {false, {}}); },
         [] { EXPECT_TRUE(_Form_Main->isVisible()); }},

        {"MainMenu_Setup_Cables", profile(), [] { EXPECT_TRUE(Visible(_Form_Setup_Electrodes_Cables)); }},
        {"MainMenu_Set_Profile", profile(), [] { EXPECT_TRUE(Visible(_Form_Setup_Electrodes_Profile)); }},
        {"MainMenu_Set_MeasurementParameters", profile(), [] { EXPECT_TRUE(Visible(_Form_Setup_mParameters)); }},
        {"MainMenu_Set_Options", profile(), [] { EXPECT_TRUE(Visible(_Form_Setup_Options)); }},

        {"MainMenu_Measure_ContactResistance", profile(), [] { EXPECT_TRUE(Visible(_Form_MeasureR)); }},
        {"MainMenu_measure_Go",
         [](ScriptedBoxes& b) {
             // The survey is emptied on purpose. The item has to stay enabled without data,
             // otherwise the user would never be told what to do first.
             mData_ary_reset();
             b.Expect(BoxKind::Problem, "Measure: First set electrodes and profile header");
         },
         nothing},

        {"MainMenu_Data_ShowDetails", profile(), [] { EXPECT_TRUE(Visible(_Form_mDataShowDetails)); }},
        {"MainMenu_Data_ShowOverview", profile(), [] { EXPECT_TRUE(Visible(_Form_mDataShowOverview)); }},
        {"MainMenu_Data_ShowErrorMessages", profile(),
         [] {
             EXPECT_TRUE(Visible(_Form_Tools_ErrorMessages));
             EXPECT_FALSE(_Form_Tools_ErrorMessages->Timer1->isActive());
         }},
        {"MainMenu_DataEdit", profile(), [] { EXPECT_TRUE(Visible(_Form_mDataEdit)); }},

        {"MainMenu_Device_UI", [](ScriptedBoxes& b) { b.Expect(BoxKind::Info, "Not possible in simulation modus"); },
         nothing},
        {"MainMenu_Device_ABMN", [](ScriptedBoxes& b) { b.Expect(BoxKind::Info, "Not possible in simulation modus"); },
         nothing},
        {"MainMenu_Device_GPS", not_yet("The GPS window"), nothing},
        {"MainMenu_Device_Sonar", not_yet("The sonar window"), nothing},

        {"MainMenu_Monitoring", not_yet("Monitoring"), nothing},
        {"MainMenu_Simulation",
         [](ScriptedBoxes& b) {
             // The question is answered with a refusal. A checkable QAction flips its mark when it
             // is triggered, so the command has to set the mark again for it to agree with
             // ProgrammSimulation, which stays true.
             b.Expect(BoxKind::Confirm, "Switch from simulation modus to the normal modus", {false, {}});
         },
         [] {
             EXPECT_TRUE(ProgrammSimulation);
             EXPECT_TRUE(Item("MainMenu_Simulation")->isChecked());
         }},
        {"MainMenu_ProgrammModus_Light", not_yet("The light mode"),
         [] { EXPECT_FALSE(Item("MainMenu_ProgrammModus_Light")->isChecked()); }},
        {"MainMenu_ProgrammTestModus",
         [](ScriptedBoxes& b) {
             // Offered in developer mode only.
             ProgrammZuHause = true;
             // The refresh has to follow the flag, so that the item is on offer by the time the
             // loop asserts that it is enabled.
             _Form_main_Caption_and_Menus_again();
             b.Expect(BoxKind::Info, std::string("The test mode with the developer window ") + kNotYet);
         },
         [] { EXPECT_FALSE(Item("MainMenu_ProgrammTestModus")->isChecked()); }},
        {"MainMenu_German", [](ScriptedBoxes&) {},
         [] {
             // The language stays German after this row. The next row switches back to English,
             // and the help rows further down rely on that: they expect Manual_Velmora.pdf and not
             // Handbuch_Velmora.pdf.
             EXPECT_EQ(ProgrammSprache, 1);
             EXPECT_TRUE(Item("MainMenu_German")->isChecked());
             EXPECT_FALSE(Item("MainMenu_English")->isChecked());
         }},
        {"MainMenu_English", [](ScriptedBoxes&) {},
         [] {
             EXPECT_EQ(ProgrammSprache, 0);
             EXPECT_TRUE(Item("MainMenu_English")->isChecked());
         }},

        {"MainMenu_Help_Velmora", [](ScriptedBoxes& b) { b.Expect(BoxKind::Problem, "Manual_Velmora.pdf< is not there."); },
         nothing},
        {"MainMenu_Help_Velmora_Hydro",
         [](ScriptedBoxes& b) { b.Expect(BoxKind::Problem, "Manual_Velmora_Hydro.pdf< is not there."); }, nothing},
        {"MainMenu_Help_Velmora_NORDAL",
         [](ScriptedBoxes& b) { b.Expect(BoxKind::Problem, "Anleitung_Corvena+128erMUX.pdf< is not there."); },
         nothing},
        {"MainMenu_Help_Velmora_Tutorial",
         [](ScriptedBoxes& b) { b.Expect(BoxKind::Problem, "Manual_Velmora_Tutorial.pdf< is not there."); }, nothing},
        {"MainMenu_Help_Manual_CorvenaHp",
         [](ScriptedBoxes& b) { b.Expect(BoxKind::Problem, "Corvena10W_en.pdf< is not there."); }, nothing},
        {"MainMenu_Help_URL", [](ScriptedBoxes&) {}, nothing},
        {"MainMenu_Help_URLlatestVersion", [](ScriptedBoxes&) {}, nothing},
        {"MainMenu_Help_eMail", [](ScriptedBoxes&) {}, nothing},
        {"MainMenu_Help_about", [](ScriptedBoxes& b) { b.Expect(BoxKind::Dialog, "About Velmora"); }, nothing},
    };

    // Declared outside the loop so that it gathers the addresses opened by all rows. The
    // comparison after the loop is exact in number and order, so a help row whose manual is absent
    // must open nothing.
    Opened_Urls opened;
    std::set<std::string> covered;
    for (const Item_Case& c : cases) {
        SCOPED_TRACE(c.item);
        covered.insert(c.item);
        // The proposed file names come from this, so each row writes files under its own item
        // name, for example File_Save_SensInv2D.gem. A file left by an earlier row can't satisfy a
        // later check.
        Profile_Name = c.item;
        {
            // The responder lives only for the arranging and the click; it is gone before check
            // runs, so check must not bring up a box.
            ScriptedBoxes boxes;
            c.arrange(boxes);
            // A failed ASSERT leaves the whole test, so the rows after a disabled item are not
            // run; the trace above names the item.
            ASSERT_TRUE(Item(c.item)->isEnabled());
            Click(c.item);
        }
        c.check();
    }
    EXPECT_EQ(opened.urls, (std::vector<std::string>{"https://velmora.example/", "https://velmora.example/download/",
                                                     "mailto:support@velmora.example?subject=Velmora&Body="}));
    // No item of the menu is left out, and each has its command.
    for (QAction* a : All_Items()) {
        // An item added to the menu without a row in the table fails here, and one without a
        // command fails on the next line.
        EXPECT_TRUE(covered.count(a->objectName().toStdString())) << a->objectName().toStdString();
        EXPECT_NE(Form_Main_Command_Of(a), nullptr) << a->objectName().toStdString();
    }
}

// An installed manual is handed to the desktop's handler: by the language, from the folder "Manual" of
// the program folder.
TEST_F(MenuItems, AnInstalledManualOpensInTheUsersLanguage) {
    QDir().mkpath(QString::fromStdString(ProgrammPfad + "Manual"));
    // Both languages of one manual are installed, but only the German one of the instrument's. A
    // few bytes will do as content, because the files are only handed over and not read here.
    for (const char* f : {"Manual_Velmora.pdf", "Handbuch_Velmora.pdf", "Corvena10W_de.pdf"})
        ASSERT_TRUE(platform::Write_File_Atomic(ProgrammPfad + "Manual/" + f, "%PDF"));
    Opened_Urls opened;
    Click("MainMenu_Help_Velmora");
    // The same item is clicked before and after the switch, which shows that the language is
    // looked up at the click.
    ProgrammSprache = 1;
    Click("MainMenu_Help_Velmora");
    Click("MainMenu_Help_Manual_CorvenaHp");
    const std::string folder = "file://" + ProgrammPfad + "Manual/";
    EXPECT_EQ(opened.urls, (std::vector<std::string>{folder + "Manual_Velmora.pdf", folder + "Handbuch_Velmora.pdf",
                                                     folder + "Corvena10W_de.pdf"}));
}

// The enabling of the File items by the survey in memory.
TEST_F(MenuItems, TheFileItemsFollowTheSurvey) {
    // The position in this list ties an item to its flag in each row below. A new item needs a
    // flag at the same place in all four rows, because operator[] on the vector does not check the
    // range.
    const std::vector<const char*> items = {
        "MainMenu_File_Save",        "File_Save_Res1D",          "File_Save_Res2Dinv",
        "File_Save_Res3Dinv",        "File_Save_SensInv2D",      "File_Save_ResistivityImager2D",
        "File_Save_DC2dInvRes",      "File_Save_DC2dTree",       "File_Save_DC3dInvRes",
        "MainMenu_File_Save_AgiEarthImagerURF", "MainMenu_File_Save_ZOND", "MainMenu_File_Save_CSV",
        "MainMenu_File_Save_R_CSV_TXT", "MainMenu_File_AutoTomo_ControlFile_List_save"};
    struct Case {
        const char* survey;
        std::function<void()> arrange;
        std::vector<bool> enabled;  // in the order of `items`
    } cases[] = {
        {"no data",
         [] {
             // Emptying the survey is followed by an explicit refresh of the menu. The other rows
             // need none of their own after their survey helper.
             mData_ary_reset();
             _Form_main_Enable_File_Menu(false);
         },
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"Wenner profile", [] { Profile_Survey(0); }, {1, 0, 1, 0, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1}},
        {"sounding", [] { Profile_Survey(5); }, {1, 1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1}},
        {"mapping", [] { Mapping_Survey(); }, {1, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.survey);
        c.arrange();
        // For the sounding, k = 1 is File_Save_Res1D and expected on, k = 2 is File_Save_Res2Dinv
        // and expected off. File_Save_DC2dTree, k = 7, is on for the mapping alone, despite the 2d
        // in its name.
        for (size_t k = 0; k < items.size(); ++k) EXPECT_EQ(Item(items[k])->isEnabled(), c.enabled[k]) << items[k];
        // Reading is always possible, and so are the combination and monitoring.
        EXPECT_TRUE(Item("MainMenu_File_Read")->isEnabled());
        EXPECT_TRUE(Item("MainMenu_File_Read_and_combine")->isEnabled());
        EXPECT_TRUE(Item("MainMenu_Monitoring")->isEnabled());
    }
    // The backup file is offered only with the automatic backup.
    Programm_BackupData_do = false;
    // The argument is the opposite of the backup flag in both calls, so the item can't pass by
    // merely following the argument.
    _Form_main_Enable_File_Menu(true);
    EXPECT_FALSE(Item("MainMenu_File_Read_backup_file")->isEnabled());
    Programm_BackupData_do = true;
    _Form_main_Enable_File_Menu(false);
    EXPECT_TRUE(Item("MainMenu_File_Read_backup_file")->isEnabled());
    EXPECT_TRUE(Item("MainMenu_Device_Sonar")->isVisible());
    EXPECT_TRUE(Item("MainMenu_Help_Velmora_Hydro")->isVisible());
}

// Outside simulation the Device items show the driver's windows; the first time the instrument window
// is closed once and shown anew, as the driver's window needs after its first open.
TEST_F(MenuItems, TheDeviceItemsShowTheDriversWindows) {
    // In simulation these items only answer "Not possible in simulation modus", as the table above
    // expects, and the driver's windows would not be reached.
    ProgrammSimulation = false;
    // Notes the name of each driver call as it begins, so that Step_Count can tell afterwards how
    // often it was made.
    struct Calls : aDevice_Library_Observer {
        void Before(const char* name) override { Step(name); }
        void After(const char*) override {}
    } calls;
    aDevice_Set_Library_Observer(&calls);
    {
        ScriptedBoxes boxes;
        // Two clicks on the instrument item give three of these boxes: the first click shows the
        // window twice, the second once.
        boxes.Expect(BoxKind::Info, "The instrument window is not built yet")
            .Expect(BoxKind::Info, "The instrument window is not built yet")
            .Expect(BoxKind::Info, "The instrument window is not built yet")
            .Expect(BoxKind::Info, "The electrode window is not built yet");
        Click("MainMenu_Device_UI");
        Click("MainMenu_Device_UI");
        Click("MainMenu_Device_ABMN");
    }
    // The observer is a local object registered by its address, so it has to be taken off before
    // it goes out of scope.
    aDevice_Set_Library_Observer(nullptr);
    // First click: show, close, show. Second click: show. That makes three shows and a single
    // close; a close count of 2 would mean that the repeat is done at every click.
    EXPECT_EQ(Step_Count("Device_ShowForm_I_U"), 3);
    EXPECT_EQ(Step_Count("Device_CloseForm_CVA"), 1);
    EXPECT_EQ(Step_Count("Device_ShowForm_ABMN"), 1);
}

// Opening the Measure menu keeps the driver's time-out messages away for a while.
TEST_F(MenuItems, OpeningTheMeasureMenuSilencesTheTimeOutMessages) {
    struct Calls : aDevice_Library_Observer {
        void Before(const char* name) override { Step(name); }
        void After(const char*) override {}
    } calls;
    aDevice_Set_Library_Observer(&calls);
    // Qt sends this signal just before a menu appears. Emitting it directly runs the handler
    // without a popup; the driver call must happen within the emit, since the observer is removed
    // right after it.
    emit _Form_Main->MainMenu_Measure->aboutToShow();
    aDevice_Set_Library_Observer(nullptr);
    EXPECT_EQ(Step_Count("Device_Timeout_Messages_zeitweise_ausschalten"), 1);
}

}  // namespace
