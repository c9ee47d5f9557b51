// The program's course around the windows: one instance only, and the command line's factory reset,
// which runs before any window exists.
#include <QFile>
#include <QThread>
#include <QTimer>
#include <QLockFile>
#include <limits>
#include <filesystem>

#include "app/velmora_main.h"
#include "measure/setup_options_cva.h"
#include "survey/setup_options.h"
#include "tests/app/app_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(SingleInstance, ASecondStartIsRefusedWithTheMessageAndTouchesNothing) {
    fs::create_directories(fs::path(ProgNicht2malStarten_Lock_Path()).parent_path());
    QLockFile first(QString::fromStdString(ProgNicht2malStarten_Lock_Path()));  // the running program
    ASSERT_TRUE(first.tryLock(0));
    std::remove(Test_Ini_Path().c_str());
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Info, "Program is already running !\r\rSTOP");
    EXPECT_EQ(Velmora_Main({"reset"}), 0);
    EXPECT_TRUE(Velmora_Windows().empty());
    EXPECT_EQ(_Form_Main, nullptr);
    EXPECT_FALSE(fs::exists(Test_Ini_Path()));
}

TEST(SingleInstance, TheGuardHoldsItsLockUntilItIsClosed) {
    ASSERT_TRUE(ProgNicht2malStarten_Mutex_Create());
    QLockFile second(QString::fromStdString(ProgNicht2malStarten_Lock_Path()));
    EXPECT_FALSE(second.tryLock(0));
    ProgNicht2malStarten_Mutex_Close();
    EXPECT_TRUE(second.tryLock(0));
    second.unlock();
}

TEST(SingleInstance, ALockLeftByAProgramThatIsGoneDoesNotBlock) {
    fs::create_directories(fs::path(ProgNicht2malStarten_Lock_Path()).parent_path());
    {
        // The lock file of a process that is gone: a real one with a process id no process has.
        QLockFile probe(QString::fromStdString(ProgNicht2malStarten_Lock_Path()));
        ASSERT_TRUE(probe.tryLock(0));
        QFile f(QString::fromStdString(ProgNicht2malStarten_Lock_Path()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray text = f.readAll();
        f.close();
        probe.unlock();
        text = QByteArray::number(std::numeric_limits<int32_t>::max()) + text.mid(text.indexOf('\n'));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    EXPECT_TRUE(ProgNicht2malStarten_Mutex_Create());
    ProgNicht2malStarten_Mutex_Close();
}

// The whole run on a fresh machine with the emulator on COM1, as the run script starts them: the first
// start, the instrument connected, the message loop, the close, and the windows and the guard let go.
TEST(WholeRun, AFreshStartMeetsTheLiveInstrumentAndEndsCleanly) {
    Library_Steps clock;
    auto emu = std::make_unique<emulator::Instrument_Emulator>(Emulator_Line());
    ASSERT_TRUE(emu->Start()) << emu->Error();
    clock.Watch(emu.get());
    ASSERT_TRUE(emulator::Ini_Set_Serial_Device(Test_Ini_Path(), 1, emu->Slave_Path()));
    // The library's start values, whatever an earlier test of this process told it.
    aDevice_Options_CVA_toDLL(2, 1, 9, "19200", false, false, false);
    // Closed as soon as the message loop runs (the first show lets messages run before it does).
    static bool connected = false;
    connected = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&closer] {
        if (QThread::currentThread()->loopLevel() < 1) return;
        closer.stop();
        connected = aDevice_was_connected;
        _Form_Main->close();
    });
    closer.start(0);
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Info, "It seems to me that you use the program the first time.");
    EXPECT_EQ(Velmora_Main({}), 0);
    EXPECT_TRUE(connected);
    EXPECT_EQ(Options_CVA.COM_port, 1);
    EXPECT_TRUE(aDevice_Exit);
    EXPECT_EQ(clock.Calls("Device_Close"), 1);
    EXPECT_TRUE(Velmora_Windows().empty());
    EXPECT_EQ(_Form_Main, nullptr);
    EXPECT_EQ(Ini_Value("Program options", "Main form maximized"), "1");
    QLockFile again(QString::fromStdString(ProgNicht2malStarten_Lock_Path()));
    EXPECT_TRUE(again.tryLock(0));
}

// The factory reset from the command line, with the device options' INI round trip watched.
class CommandLineReset : public ::testing::Test {
protected:
    void SetUp() override {
        Steps().clear();
        Ini_Write("Device Orvane CorvenaL", "COM port", "5");
        Ini_Write("Program options", "Language", "0");
        Ini_Not_New();
        Form_Main_Hooks.Options_CVA_Read_INI = [] {
            Step(std::string("device options read, INI ") + (fs::exists(Test_Ini_Path()) ? "there" : "gone"));
            Options_CVA.COM_port = std::stoi(Ini_Value("Device Orvane CorvenaL", "COM port"));
        };
        Setup_Options_Device_Options_Write_INI_hook = [] {
            Step(std::string("device options written, INI ") + (fs::exists(Test_Ini_Path()) ? "there" : "gone"));
            Ini_Write("Device Orvane CorvenaL", "COM port", std::to_string(Options_CVA.COM_port));
        };
        Setup_Options_File_Exit_hook = [] { Step("file exit"); };
        CommandLine_Args = {"reset"};
    }
};

TEST_F(CommandLineReset, KeepingTheComSettingsKeepsTheStoredOnesAndTheProgramEndsBeforeAnyWindow) {
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Confirm, "Reset Velmora?")
        .Expect(BoxKind::Confirm, "Factory reset = Reset all settings to factory defaults")
        .Expect(BoxKind::Confirm, "Delete serial interface (COM) parameters too", BoxAnswer{false, {}})
        .Expect(BoxKind::Confirm, "You have to quit the program now and subsequently restart it");
    EXPECT_EQ(Velmora_Main({"reset"}), 0);
    const std::vector<std::string> steps = {"device options read, INI there", "device options written, INI gone"};
    EXPECT_EQ(Steps(), steps);
    EXPECT_TRUE(Options_Restart_pending);
    EXPECT_TRUE(Velmora_Windows().empty());
    EXPECT_EQ(Ini_Value("Device Orvane CorvenaL", "COM port"), "5");
    EXPECT_EQ(Ini_Value("Cable setup", "number of cables"), "<none>");
    // The guard let go on the way out.
    QLockFile again(QString::fromStdString(ProgNicht2malStarten_Lock_Path()));
    EXPECT_TRUE(again.tryLock(0));
}

TEST_F(CommandLineReset, TheQuestionsComeInTheStoredLanguage) {
    Ini_Write("Program options", "Language", "1");
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Confirm, "Velmora zurücksetzen?", BoxAnswer{false, {}});
    EXPECT_TRUE(Velmora_CommandLine_Factory_Reset());
}

TEST_F(CommandLineReset, NoToTheFirstQuestionLeavesEverything) {
    const std::string before = Ini_Value("Cable setup", "number of cables");
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Confirm, "Reset Velmora?", BoxAnswer{false, {}});
    EXPECT_TRUE(Velmora_CommandLine_Factory_Reset());
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(Ini_Value("Cable setup", "number of cables"), before);
}

TEST_F(CommandLineReset, NoRestartGoesOnWithTheFreshSettings) {
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Confirm, "Reset Velmora?")
        .Expect(BoxKind::Confirm, "Factory reset")
        .Expect(BoxKind::Confirm, "Delete serial interface (COM) parameters too")
        .Expect(BoxKind::Confirm, "You have to quit the program now", BoxAnswer{false, {}});
    EXPECT_TRUE(Velmora_CommandLine_Factory_Reset());
    EXPECT_FALSE(Options_Restart_pending);
    EXPECT_EQ(Steps(), std::vector<std::string>{"device options read, INI there"});  // COM settings deleted too
    EXPECT_FALSE(fs::exists(Test_Ini_Path()));
    // File/Exit is left for the window that will exist later.
    Setup_Options_File_Exit_hook();
    EXPECT_EQ(Step_At("file exit"), 1);
}

TEST_F(CommandLineReset, OnlyTheExactArgumentResets) {
    for (const char* a : {"Reset", "reset ", "-reset"}) {
        CommandLine_Args = {a};
        EXPECT_TRUE(Velmora_CommandLine_Factory_Reset()) << a;
    }
    EXPECT_TRUE(Steps().empty());
}

}  // namespace
