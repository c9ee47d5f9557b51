// The main window's close: refused while measuring, the unsaved-data questions (a save that did not
// happen keeps the window open and the data), the INI keys, the instrument off and every later device
// call blocked.
#include "app/form_main_startup.h"
#include "measure/measure_views.h"
#include "model/mdata.h"
#include "model/mparameter.h"
#include "platform/text_codec.h"
#include "survey/setup_options.h"
#include "tests/app/app_fixture.h"

namespace {

// Closes the main window of a fully started program and compares what is left behind: the INI
// bytes, the measured points, the device flags and the step log. The Close fixture starts in
// simulation on a virtual clock, and each test then sets the globals it cares about, scripts the
// message boxes and calls close(). The UnsavedData tests call the question routine directly and
// replace the File/Save hook, with no window involved. The last test closes against the emulated
// instrument, where the order of the library calls counts.
std::string Ini_Bytes() {
    std::string bytes;
    platform::Read_File_Bytes(Test_Ini_Path(), bytes);
    return bytes;
}

// The list is static and so outlives a single test; SetUp empties it once the program has started,
// which leaves only the lines of the close itself.
std::vector<std::string>& Log_Lines() {
    static std::vector<std::string> lines;
    return lines;
}

class Close : public ::testing::Test {
protected:
    void SetUp() override {
        Steps().clear();
        Test_Memo_Log_Add_hook = [](const std::string& t) { Log_Lines().push_back(t); };
        Ini_Not_New();
        Com1_Nowhere();
        Ini_Write("Program mode", "Simulation rho", "1");
        Start_Program();
        Log_Lines().clear();
        // Any count above zero serves as a marker: a close that goes through sets it to 0, a
        // refused one leaves 12.
        mData_ary_max = 12;
    }
    // As a member the clock exists before SetUp runs, so the program start already uses virtual
    // time.
    platform::ScopedVirtualClock clock;
};

TEST_F(Close, WhileMeasuringTheCloseIsRefusedAndNothingChanges) {
    mParameter.measuring = true;
    // The data are unsaved too, yet only the refusal is scripted: the measuring check has to come
    // before the questions about saving.
    mData_saved = false;
    const std::string ini = Ini_Bytes();
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "Please stop running measurement first");
    EXPECT_FALSE(_Form_Main->close());
    EXPECT_TRUE(_Form_Main->isVisible());
    EXPECT_EQ(Ini_Bytes(), ini);
    EXPECT_EQ(mData_ary_max, 12);
    EXPECT_FALSE(aDevice_Exit);
    // A finished close sets this flag, so false here shows that the refusal came earlier.
    EXPECT_FALSE(Timer_Device_COM_status_UV_Battery_ueberspringen);
    // Not even the opening line of stars is logged when the close is refused.
    EXPECT_TRUE(Log_Lines().empty());
}

TEST_F(Close, TheRefusalSpeaksGerman) {
    mParameter.measuring = true;
    ProgrammSprache = 1;
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "Bitte zunächst die aktuelle Messung beenden");
    EXPECT_FALSE(_Form_Main->close());
}

// The questions and what File/Save reports, case by case.
TEST(UnsavedData, AnsweredQuestionsAndSavesDecideWhetherTheCallerGoesOn) {
    // Each row lists the answers and save results in the order they are used up. In "data Yes, not
    // saved" both kinds are unsaved, but the failed save ends the routine after one question, so
    // the contacts are not asked about. In "data No, contacts Yes, saved" the No leads on to the
    // second question, and its one successful save lets the caller go on.
    const struct {
        const char* name;
        bool data_saved, contacts_saved;
        std::vector<bool> answers;  // Yes / No, in the order the questions come
        std::vector<bool> saves;    // what File/Save reports, per call
        bool go_on;
        int questions, save_calls;
    } cases[] = {
        {"all saved", true, true, {}, {}, true, 0, 0},
        {"both No", false, false, {false, false}, {}, true, 2, 0},
        {"data Yes, saved", false, true, {true}, {true}, true, 1, 1},
        {"data Yes, not saved", false, false, {true}, {false}, false, 1, 1},
        {"contacts Yes, not saved", true, false, {true}, {false}, false, 1, 1},
        {"data No, contacts Yes, saved", false, false, {false, true}, {true}, true, 2, 1},
    };
    for (const auto& c : cases) {
        mData_saved = c.data_saved;
        mDataR_saved = c.contacts_saved;
        // The hook's lambda captures nothing and can reach these two only because they are static.
        // A static keeps its value from one pass of the loop to the next, hence the fresh
        // assignment for each case.
        static std::vector<bool> saves;
        static int save_calls;
        saves = c.saves;
        save_calls = 0;
        Form_Main_Hooks.MainMenu_File_SaveClick = [] {
            // A call beyond the listed results reports a failed save and is still counted, so a
            // surplus call shows up in save_calls.
            const bool ok = save_calls < int(saves.size()) && saves[size_t(save_calls)];
            ++save_calls;
            // A save that happened marks both kinds of data saved, as the writer does.
            if (ok) mData_saved = mDataR_saved = true;
            return ok;
        };
        {
            ScriptedBoxes boxes;
            const char* texts[] = {"Measured data not yet saved. Save now", "Contact resistances data not yet saved"};
            // The script starts at the first question that is due: with the data saved, q is 1 and
            // only the contact text is expected; otherwise q runs 0, 1. A row may therefore hold
            // two answers at most, or one when its data are saved.
            size_t q = c.data_saved ? 1 : 0;
            for (bool a : c.answers) boxes.Expect(BoxKind::Confirm, texts[q++], BoxAnswer{a, {}});
            EXPECT_EQ(_Form_main_Frage_ob_alle_Daten_gesichert_sind(), c.go_on) << c.name;
            EXPECT_EQ(int(boxes.shown.size()), c.questions) << c.name;
        }
        EXPECT_EQ(save_calls, c.save_calls) << c.name;
    }
}

TEST(UnsavedData, WithoutFileSaveAYesSavesNothingAndStops) {
    // With no hook set, the routine must not call it, and has to treat the Yes as a save that did
    // not happen.
    Form_Main_Hooks.MainMenu_File_SaveClick = nullptr;
    mData_saved = false;
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Confirm, "Measured data not yet saved");
    EXPECT_FALSE(_Form_main_Frage_ob_alle_Daten_gesichert_sind());
}

TEST_F(Close, UnsavedDataAnsweredNoTwiceStillCloses) {
    mData_saved = mDataR_saved = false;
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Confirm, "Measured data not yet saved. Save now", BoxAnswer{false, {}})
        .Expect(BoxKind::Confirm, "Contact resistances data not yet saved. Save now", BoxAnswer{false, {}});
    EXPECT_TRUE(_Form_Main->close());
    EXPECT_EQ(mData_ary_max, 0);
    EXPECT_TRUE(aDevice_Exit);
}

TEST_F(Close, ASaveThatDidNotHappenKeepsTheWindowAndTheData) {
    mData_saved = false;
    Form_Main_Hooks.MainMenu_File_SaveClick = [] { return false; };  // Cancel in the dialog, a refused folder
    // The INI is compared as well because a close writes it only after the questions; a stopped
    // close must not have got that far.
    const std::string ini = Ini_Bytes();
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Confirm, "Measured data not yet saved. Save now");
    EXPECT_FALSE(_Form_Main->close());
    EXPECT_TRUE(_Form_Main->isVisible());
    EXPECT_EQ(mData_ary_max, 12);
    EXPECT_FALSE(aDevice_Exit);
    EXPECT_EQ(Ini_Bytes(), ini);
}

TEST_F(Close, TheCloseStoresTheWindowModeAndOptionKeysAndLogsItsSteps) {
    // The place is stored only for a window that is not maximised, so the state is set before the
    // geometry.
    _Form_Main->setWindowState(Qt::WindowNoState);
    _Form_Main->setGeometry(33, 44, 640, 410);
    _Form_Main->Set_Lower_Panel_Height(77);
    Programm_MeasurementSound = 3;
    ScriptedBoxes none;
    EXPECT_TRUE(_Form_Main->close());
    EXPECT_EQ(Ini_Value("Program options", "Light modus"), "0");
    EXPECT_EQ(Ini_Value("Program options", "Main form maximized"), "0");
    // Qt's setGeometry places the area inside the frame, while x() and y() include the frame. The
    // position is therefore read back from the window instead of being expected as 44 and 33;
    // width and height exclude the frame and can be given as numbers.
    EXPECT_EQ(Ini_Value("Program options", "Main form top"), std::to_string(_Form_Main->y()));
    EXPECT_EQ(Ini_Value("Program options", "Main form left"), std::to_string(_Form_Main->x()));
    EXPECT_EQ(Ini_Value("Program options", "Main form width"), "640");
    EXPECT_EQ(Ini_Value("Program options", "Main form height"), "410");
    EXPECT_EQ(Ini_Value("Program options", "Main form data list table size"), "77");
    EXPECT_EQ(Ini_Value("Program mode", "Simulation rho"), "1");
    EXPECT_EQ(Ini_Value("Program mode", "Simulation gps"), "<none>");  // developer mode only
    EXPECT_EQ(Ini_Value("Program options", "Measurement sound"), "3");  // the options' own keys

    const std::string stars(67, '*');
    // The order is part of the test: questions first, then the INI, then the data, and the device
    // last. A close stopped by a question has thus lost nothing.
    const std::vector<std::string> log = {"", stars, "_Form_Main.FormClose ... beginnt",
                                          "_Form_main_Frage_ob_alle_Daten_gesichert_sind;", "in INI schreiben",
                                          "mData_ary zurücksetzen", "Device ausschalten", "aDevice(false,false);",
                                          "_Form_Main.FormClose ...... fertig", stars, ""};
    std::vector<std::string> own;
    // Drops the lines that begin with "aDevice(", except the switch-off call itself:
    // "aDevice(true,false);" would go, "aDevice(false,false);" stays. rfind with position 0
    // matches only at the start of the line.
    for (const std::string& l : Log_Lines())
        if (l.rfind("aDevice(", 0) != 0 || l == "aDevice(false,false);") own.push_back(l);
    EXPECT_EQ(own, log);
    EXPECT_TRUE(Timer_Device_COM_status_UV_Battery_ueberspringen);
}

TEST_F(Close, AMaximisedWindowKeepsTheStoredPlaceAndDeveloperModeStoresTheGpsAndSonarSimulation) {
    Ini_Write("Program options", "Main form top", "21");
    Ini_Write("Program options", "Main form width", "777");
    // Keys and variables hold the same numbers, so the test passes whether the close leaves the
    // keys alone or writes the variables back; only the maximised window's own geometry would
    // break it.
    MainForm_top = 21;
    MainForm_width = 777;
    ProgrammZuHause = true;
    ProgrammSimulationGPS = true;
    _Form_Main->setWindowState(Qt::WindowMaximized);
    ScriptedBoxes none;
    EXPECT_TRUE(_Form_Main->close());
    EXPECT_EQ(Ini_Value("Program options", "Main form maximized"), "1");
    EXPECT_EQ(Ini_Value("Program options", "Main form top"), "21");
    EXPECT_EQ(Ini_Value("Program options", "Main form width"), "777");
    EXPECT_EQ(Ini_Value("Program mode", "Simulation gps"), "1");
    EXPECT_EQ(Ini_Value("Program mode", "Simulation sonar"), "1");
}

TEST_F(Close, AfterAFactoryResetWithRestartOnlyTheLightModeIsWritten) {
    // With the file gone, whatever it holds afterwards was written by the close, which allows the
    // whole content to be compared.
    std::remove(Test_Ini_Path().c_str());
    Options_Restart_pending = true;
    ProgrammModus_Light = true;
    Form_Main_Hooks.HydroSetup_Readwrite_INI = [] { Step("hydro ini"); };
    ScriptedBoxes none;
    EXPECT_TRUE(_Form_Main->close());
    EXPECT_EQ(platform::Cp1252_to_Utf8(Ini_Bytes()), "[Program options]\r\nLight modus=1\r\n");
    EXPECT_EQ(Step_At("hydro ini"), -1);
}

TEST_F(Close, AnIniThatCannotBeWrittenIsReportedAndTheCloseGoesOn) {
    std::remove(Test_Ini_Path().c_str());
    // A folder of that name makes the write fail whatever rights the test runs with.
    std::filesystem::create_directory(Test_Ini_Path());  // a folder where the file should be
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "");
    EXPECT_TRUE(_Form_Main->close());
    // The failed write must not keep the close from reaching the device step.
    EXPECT_TRUE(aDevice_Exit);
    std::filesystem::remove(Test_Ini_Path());
}

TEST_F(Close, TheSimulationTimeOutFactorIsSetBackAndLaterDeviceCallsDoNothing) {
    aDevice_Timeout_factor_set(2);
    ScriptedBoxes none;
    EXPECT_TRUE(_Form_Main->close());
    int32_t factor = 0;
    aDevice_Timeout_factor_read(factor);
    EXPECT_EQ(factor, 1);
    // The start and the close may have called the library themselves, so the counter is compared
    // with its value at this point and not with 0.
    const int64_t calls = aDevice_Library_Calls;
    aDevice(true, false);
    aDevice(false, false);
    EXPECT_EQ(aDevice_Library_Calls, calls);
    // A second close event finds everything done.
    EXPECT_TRUE(_Form_Main->FormClose());
}

// Against the instrument: the transmitter goes off, the port closes, the time-out factor is 1 again.
TEST(CloseInstrument, TheTransmitterGoesOffAndThePortCloses) {
    Steps().clear();
    Library_Steps clock;
    Emulated_Instrument instrument;
    instrument.Start(clock);
    Ini_Not_New();
    {
        ScriptedBoxes none;
        Start_Program();
    }
    ASSERT_TRUE(aDevice_was_connected);
    // Transmitter on and factor 10 are the state the close has to undo; without them the checks
    // below would pass on a close that did nothing.
    aDevice_Sender_onoff_wait(true);
    ASSERT_TRUE(mParameter.Sender_on);
    aDevice_Timeout_factor_set(10);
    // Switching the transmitter on has left its own traces, so the emulator's record and the steps
    // are emptied; what is found later comes from the close.
    instrument.emu->Clear_Record();
    Steps().clear();

    ScriptedBoxes none;
    EXPECT_TRUE(_Form_Main->close());
    EXPECT_FALSE(mParameter.Sender_on);
    EXPECT_NE(instrument.emu->Received().find('T'), std::string::npos) << instrument.emu->Received();
    const int sender = Step_At("Device_Sender"), closed = Step_At("Device_Close");
    const int factor = Step_At("Device_Timeout_factor_set");
    // A step that was not noted has index -1. Requiring sender >= 0 and each later index to be
    // greater proves both that all three calls happened and that they came in this order.
    EXPECT_GE(sender, 0);
    EXPECT_GT(closed, sender);
    EXPECT_GT(factor, closed);
    int32_t f = 0;
    aDevice_Timeout_factor_read(f);
    EXPECT_EQ(f, 1);
    EXPECT_TRUE(aDevice_Exit);

    // A status poll or a timer that still runs reaches no instrument.
    Steps().clear();
    aDevice(true, false);
    EXPECT_EQ(Step_At("Device_Open"), -1);
}

}  // namespace
