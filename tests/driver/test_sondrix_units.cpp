// The protocol units directly (the library's own copy is out of reach): reply parsing in both formats
// and every hardware version's byte order, the transmitter rule, the firmware defaults, and the port
// ComX with its window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <functional>

#include "core/missing_values.h"
#include "driver/form_sondrix_comx.h"
#include "driver/sondrix_comx.h"
#include "driver/sondrix_corvenal.h"
#include "driver/sondrix_settings.h"
#include "driver/sondrix_views.h"
#include "driver/sondrix_zelkor.h"
#include "platform/clock.h"
#include "tests/driver/driver_fixture.h"
#include "tests/support/scripted_boxes.h"

using namespace sondrix;

namespace {

void Close_Port() { ComX().Close(); }

// Copies the float's four bytes and lays them out in the order a reply carries them. On a
// little-endian host b[0] is the least significant byte, so big reads b from 3 down to 0. For
// 12.5f, which is 0x41480000, big gives 41 48 00 00 and little gives 00 00 48 41.
std::string Single_Bytes(float v, bool big) {
    unsigned char b[4];
    std::memcpy(b, &v, 4);
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = char(b[big ? 3 - i : i]);
    return s;
}

// The serial-port window's handler takes the replies in; without the window nothing is received.
void Open_On(Emulated_Instrument& inst, int hw, double battery_V = 12.6) {
    // The window has to exist before the first command goes out, because the echo of 'y' below is
    // received through its handler.
    Form_Sondrix_ComX_Create();
    emulator::Emulator_Options o;
    o.hardware_version = hw;
    o.battery_V = battery_V;
    // Port 6 here has to match the port opened below. The emulator and CVA_Hardware_Version get
    // the same hw, so both ends agree on line rate and byte order.
    inst.Start(6, o);
    CVA_Hardware_Version = hw;
    // A port that is already open keeps its rate, so one left open by earlier code would ignore
    // the rate that belongs to this hardware version.
    ComX().Close();
    // A failed ASSERT returns from this helper only: the 'y' is then not sent, but the calling
    // test goes on with its next statement.
    ASSERT_TRUE(ComX_Open_Instrument_Port(false, 6, cbr19200));
    CVA_Send_Command('y', true, 1);
}

}  // namespace

TEST(SondrixUnits, ParseTextAndBinaryReplies) {
    // One reply with the format and hardware version to read it under, and the two values expected
    // from it. MissingValue stands for a value that could not be read.
    struct Case {
        bool ascii;
        int hw;
        std::string reply;
        double U, U90;
    };
    // 12.5 and -0.25 are exact in single precision, so the tight 1e-6 tolerance below meets no
    // rounding error. Each reply is 1 + 4 + 4 = 9 bytes long.
    const std::string big = "M" + Single_Bytes(12.5f, true) + Single_Bytes(-0.25f, true);
    const std::string little = "M" + Single_Bytes(12.5f, false) + Single_Bytes(-0.25f, false);
    // The text values are judged one by one: "M12345 1" loses U but still yields U90 = 1. A binary
    // reply stands or falls as a whole: one extra byte makes it 10 bytes instead of 9, and both
    // values are missing. Versions 0 and 1 send the high byte first, 2 and 3 the low byte first.
    const Case cases[] = {{true, 2, "M+12.50 -0.31\r", 12.5, -0.31},
                          {true, 2, " M+12.50 -0.31\r", 12.5, -0.31},
                          {true, 2, "M\r", MissingValue, MissingValue},
                          {true, 2, "M12345 1\r", MissingValue, 1},
                          {false, 0, big, 12.5, -0.25},
                          {false, 1, big, 12.5, -0.25},
                          {false, 2, little, 12.5, -0.25},
                          {false, 3, little, 12.5, -0.25},
                          {false, 2, little + "x", MissingValue, MissingValue}};
    for (const Case& c : cases) {
        CVA_Data_Format_Ascii = c.ascii;
        CVA_Hardware_Version = c.hw;
        // Zero differs from each expected result, MissingValue included, so the parser has to
        // write both outputs itself, even for a reply it cannot read.
        double U = 0, U90 = 0;
        CVA_Parse_Reply(c.reply, U, U90);
        EXPECT_NEAR(U, c.U, 1e-6) << c.hw << " " << c.ascii;
        EXPECT_NEAR(U90, c.U90, 1e-6) << c.hw << " " << c.ascii;
    }
}

TEST(SondrixUnits, MeasureTextAndBinaryForEveryHardwareVersion) {
    for (int hw = 0; hw <= 3; ++hw) {
        SCOPED_TRACE(hw);
        Emulated_Instrument inst(Close_Port);
        // 12.8125 V is 41 4D 00 00: its value holds an "M" byte.
        Open_On(inst, hw, 12.8125);
        CVA_Send_Command('W', true, 0);
        Zelkor_Set_AB(true, 1, 4);
        Zelkor_Set_MN(true, 2, 3);
        // Waits until the emulator has taken in everything sent so far: one byte for the 'y' from
        // Open_On, one for 'W', and eight for the two Set calls. Measuring earlier could find the
        // switches half set.
        ASSERT_TRUE(inst.emu->Wait_Received(1 + 1 + 8, 2000));
        for (bool ascii : {true, false}) {
            CVA_Set_Data_Format(ascii);
            double U = 0, U90 = 0;
            CVA_Measure_U_U90_Raw(U, U90);
            // Read the model only after a full exchange: by then every switch before it has been applied.
            const emulator::Reading expected = inst.emu->Measure();
            // U is compared with a relative tolerance of 0.1 percent, U90 with an absolute one of
            // 0.001. The binary pass runs on the same connection as the text pass, so the format
            // change itself is exercised too.
            EXPECT_NEAR(U, expected.U_mV, 1e-3 * std::abs(expected.U_mV)) << ascii;
            EXPECT_NEAR(U90, expected.U90_mV, 1e-3) << ascii;
            // One-value replies are cut at their own echo, whatever bytes the value holds.
            EXPECT_NEAR(CVA_Measure_One('O'), 12.8125, 1e-3) << ascii;
        }
        ComX().Close();
    }
}

TEST(SondrixUnits, TransmitterCountsAsOnUntilItsOffIsEchoed) {
    Emulated_Instrument inst(Close_Port);
    Open_On(inst, 2);
    CVA_Transmitter(true);
    EXPECT_TRUE(CVA_Transmitter_On);
    EXPECT_TRUE(inst.emu->State().transmitter_on);
    {
        // The instrument stops answering, so the echo of the off never arrives. The flag has to
        // stay true, since the transmitter may still be running, and the missing echo counts as
        // exactly one time-out.
        inst.Silent(true);
        const int before = CVA_Timeout_Count;
        CVA_Transmitter(false);
        EXPECT_TRUE(CVA_Transmitter_On);
        EXPECT_EQ(CVA_Timeout_Count, before + 1);
    }
    inst.Silent(false);
    // An off that arrives while a switch is running is carried out when that switch ends.
    CVA_Transmitter_Busy = true;
    // With the busy flag set by hand this call stands for an off that comes in the middle of
    // another switch: it is held back, and the flag still says on.
    CVA_Transmitter(false);
    EXPECT_TRUE(CVA_Transmitter_On);
    CVA_Transmitter_Busy = false;
    // This asks for on, yet the end state is off: the off held back above is carried out when this
    // switch ends, and both the flag and the emulator show it.
    CVA_Transmitter(true);
    EXPECT_FALSE(CVA_Transmitter_On);
    EXPECT_FALSE(inst.emu->State().transmitter_on);

    // The adjustable switch-off after an open circuit follows the same rules.
    Zelkor_View.CheckBox_Switch_off = true;
    Zelkor_View.SpinEdit_Switch_off_ms = 0;
    CVA_Transmitter(true);
    {
        inst.Silent(true);
        const int before = CVA_Timeout_Count;
        EXPECT_FALSE(CVA_Transmitter_Off_Adjustable());  // not echoed: not reported as off
        EXPECT_TRUE(CVA_Transmitter_On);
        EXPECT_EQ(CVA_Timeout_Count, before + 1);
    }
    inst.Silent(false);
    EXPECT_TRUE(CVA_Transmitter_Off_Adjustable());
    EXPECT_FALSE(CVA_Transmitter_On);
    // An off that came in before it is used up by its end, not left for the next switch-on.
    CVA_Transmitter_Busy = true;
    // Leaves a second off pending. The adjustable switch-off that follows has to consume it;
    // otherwise the switch-on after that would end switched off, as in the first half of this
    // test.
    CVA_Transmitter(false);
    CVA_Transmitter_Busy = false;
    EXPECT_TRUE(CVA_Transmitter_Off_Adjustable());
    CVA_Transmitter(true);
    EXPECT_TRUE(CVA_Transmitter_On);
    EXPECT_TRUE(inst.emu->State().transmitter_on);
    Zelkor_View.CheckBox_Switch_off = false;
    // With the check box cleared the function does nothing and returns false. False therefore
    // means "not switched off by this call", which covers both a missing echo and a disabled
    // option.
    EXPECT_FALSE(CVA_Transmitter_Off_Adjustable());
    EXPECT_TRUE(CVA_Transmitter_On);
}

TEST(SondrixUnits, FirmwareDefaults) {
    // The minor number counts as an integer, not as a decimal fraction: 4.102 is newer than 4.93,
    // so it has handshake and settable mains frequency while 4.93 has not. The hardware version
    // matters as well: 4.103 on version 1 still gets the 500 and 0 ms delays and no sender-open
    // flag.
    struct Case {
        int hw;
        std::string fw;
        bool twoByte, handshake, mains, senderOpen;
        int delay, utx;
    } cases[] = {{2, "4.93", true, false, false, true, 200, 200},  {2, "4.102", true, true, true, true, 200, 200},
                 {2, "4.39", false, false, false, false, 200, 200}, {2, "3.30", false, false, false, false, 500, 0},
                 {1, "4.103", true, true, true, false, 500, 0}};
    for (const Case& c : cases) {
        CVA_Hardware_Version = c.hw;
        Zelkor_Firmware_Set_Defaults(c.fw);
        EXPECT_EQ(Zelkor_Settings.TwoByte_Allowed, c.twoByte) << c.fw;
        EXPECT_EQ(Zelkor_Handshake, c.handshake) << c.fw;
        EXPECT_EQ(Zelkor_Mains_Frequency_Settable, c.mains) << c.fw;
        EXPECT_EQ(Zelkor_Settings.Sender_Open_Flag, c.senderOpen) << c.fw;
        EXPECT_EQ(Zelkor_Settings.Delay_ms, c.delay) << c.fw;
        EXPECT_EQ(Zelkor_Settings.Delay_UTx_ms, c.utx) << c.fw;
    }
    // Both settings are moved off their defaults first, to show what the unknown firmware "0.00"
    // touches: two-byte commands are switched back on, while the delay of 123 ms is left as it
    // was.
    Zelkor_Settings.TwoByte_Allowed = false;
    Zelkor_Settings.Delay_ms = 123;
    Zelkor_Firmware_Set_Defaults("0.00");
    EXPECT_TRUE(Zelkor_Settings.TwoByte_Allowed);
    EXPECT_EQ(Zelkor_Settings.Delay_ms, 123);
    int major, minor;
    // Letters after the digits are ignored: "4.103XW" gives major 4 and minor 103, so 4 * 1000 +
    // 103 = 4103.
    Zelkor_Firmware_Parse("4.103XW", major, minor);
    EXPECT_EQ(major * 1000 + minor, 4103);
}

TEST(SondrixUnits, OpeningTheInstrumentPortSetsLineRateAndDevice) {
    // Versions 0 and 1 run at 1200 baud whatever is asked, 2 and 3 take the rate asked for, and a
    // version outside 0 to 3 falls back to 19200.
    struct Case {
        int hw;
        TBaudRate asked, expected;
    } cases[] = {{0, cbr115200, cbr1200}, {1, cbr9600, cbr1200},   {2, cbr115200, cbr115200},
                 {3, cbr9600, cbr9600},   {7, cbr9600, cbr19200}};
    Emulated_Instrument inst(Close_Port);
    inst.Start(6);
    Form_Sondrix_ComX_Create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hw);
        CVA_Hardware_Version = c.hw;
        ComX().Close();
        // Puts in wrong values on purpose, so the checks below pass only if opening the port sets
        // 8 data bits, no parity and the end character 13 itself.
        ComX().SetByteSize(7);
        ComX().SetParity(cpEVEN);
        ComX().SetEofChar(10);
        ASSERT_TRUE(ComX_Open_Instrument_Port(false, 6, c.asked));
        EXPECT_EQ(ComX().BaudRate(), c.expected);
        EXPECT_EQ(ComX().ByteSize(), 8);
        EXPECT_EQ(ComX().Parity(), cpNONE);
        EXPECT_EQ(ComX().StopBits(), csbONE);
        EXPECT_EQ(ComX().EofChar(), 13);
        EXPECT_EQ(ComX().Device(), inst.emu->Slave_Path());
    }
    // An open port keeps its rate.
    EXPECT_TRUE(ComX_Open_Instrument_Port(false, 6, cbr115200));
    EXPECT_EQ(ComX().BaudRate(), cbr19200);
}

TEST(SondrixUnits, PortEventsAssembleTheReplyWithoutPolling) {
    Emulated_Instrument inst(Close_Port);
    Open_On(inst, 2);
    ComX_Send_Byte('O', false);
    // qWaitFor runs the event loop, and that is where the port's events reach the window's
    // handler. Nothing here polls the port, so a complete reply proves that the events alone are
    // enough. The wait gives up after 5000 ms.
    ASSERT_TRUE(QTest::qWaitFor([] { return ComX_Reply_Complete; }, 5000));
    // front() and back() on an empty string are undefined behaviour, so the size has to be checked
    // with an ASSERT before them.
    ASSERT_GE(ComX_Reply.size(), 2u);
    EXPECT_EQ(ComX_Reply.front(), 'O');
    EXPECT_EQ(ComX_Reply.back(), '\r');
    EXPECT_NEAR(CVA_Parse_One_Value(ComX_Reply), 12.6, 1e-3);
}

TEST(SondrixUnits, WindowPortFieldOpensThePortAndShowsItsDevice) {
    Emulated_Instrument inst(Close_Port);
    inst.Start(7);
    // This section of the INI maps a COM name to a device path. The path does not exist, so
    // choosing port 9 has to fail to open while its path is still displayed.
    IniFile(Test_Ini_Path()).Write("Serial port devices", "COM9", "/nonexistent/tty9");
    ComX().Close();
    Form_Sondrix_ComX_Create();
    auto* spin = _Form_Sondrix_ComX->findChild<QSpinBox*>("SpinEdit_port");
    auto* device = _Form_Sondrix_ComX->findChild<QLabel*>("Label_Device");
    ASSERT_TRUE(spin && device);
    // The last case returns to port 7 after the failure on 9: a failed open must not keep the
    // field from opening a working port again.
    struct Case {
        int port;
        std::string device;
        bool connected;
    } cases[] = {{7, inst.emu->Slave_Path(), true}, {9, "/nonexistent/tty9", false}, {7, inst.emu->Slave_Path(), true}};
    for (const Case& c : cases) {
        spin->setValue(c.port);
        EXPECT_EQ(ComX().Port(), c.port);
        EXPECT_EQ(ComX().Connected(), c.connected) << c.port;
        EXPECT_EQ(device->text().toStdString(), c.device);
    }
    EXPECT_NEAR(CVA_Measure_One('O'), 12.6, 1e-3);  // the port reopened by the field carries traffic
    ComX().Close();
    ComX().SetPort(17);
    // SetPort goes past the window, so the field and the label keep their old contents until the
    // refresh reads the port state back. No device entry is written here for COM17, and the label
    // then shows a default path.
    Form_Sondrix_ComX_Refresh();
    EXPECT_EQ(spin->value(), 17);
    EXPECT_EQ(device->text(), "/dev/ttyUSB0");
}

TEST(SondrixUnits, WindowButtonsOpenThePortDialogAndListTheSerialDevices) {
    Form_Sondrix_ComX_Create();
    ComX().Close();
    ComX().SetPort(3);
    ScriptedBoxes boxes;
    // The answers are queued in the order of the clicks below: each of the two setup buttons opens
    // a dialog, and the device button shows a message. They have to be queued before the first
    // click, because a modal box would otherwise hold up the test.
    boxes.Expect(BoxKind::Dialog, "", BoxAnswer{false, {}})
        .Expect(BoxKind::Dialog, "", BoxAnswer{false, {}})
        .Expect(BoxKind::Info, "Serial devices of this computer:");
    for (const char* name : {"Button_SetupComX", "Button_Setup", "Button_DeviceManager"}) {
        auto* b = _Form_Sondrix_ComX->findChild<QPushButton*>(name);
        ASSERT_TRUE(b) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[0].title, "COM3 Properties");
}

TEST(SondrixUnits, BaudListFollowsTheRateTableAndSetsThePause) {
    Form_Sondrix_ComX_Create();
    auto* baud = _Form_Sondrix_ComX->findChild<QComboBox*>("ComboBox_baud");
    ASSERT_TRUE(baud);
    ASSERT_EQ(baud->count(), 15);
    // The pauses equal 12000 divided by the baud rate, rounded to whole milliseconds: 110 gives
    // 109.09, so 109; 9600 gives 1.25, so 1; 19200 gives 0.625, so 1; 115200 gives about 0.1, so
    // 0.
    struct Case {
        int index;
        const char* text;
        TBaudRate code;
        int pause_ms;
    } cases[] = {{1, "110", cbr110, 109},       {4, "1200", cbr1200, 10},      {7, "9600", cbr9600, 1},
                 {9, "19200", cbr19200, 1},     {13, "115200", cbr115200, 0}, {15, "256000", cbr256000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The table counts its entries from 1 and the combo box from 0, hence the minus one.
        EXPECT_EQ(baud->itemText(c.index - 1).toStdString(), c.text);
        baud->setCurrentIndex(c.index - 1);
        EXPECT_EQ(ComX().BaudRate(), c.code);
        // BaudRate() returns a code from the table, while the DCB holds the plain number, so the
        // number is taken from the entry's text.
        EXPECT_EQ(ComX().DCB().BaudRate, uint32_t(std::stoul(c.text)));
        EXPECT_EQ(ComX_Baud_Index(ComX().BaudRate()), c.index);
        EXPECT_EQ(ComX_Baud_Code(c.index), c.code);
        EXPECT_EQ(Zelkor_Byte_Pause_ms(), c.pause_ms);
    }
    // Valid table positions are 1 to 15. A position outside them gives 19200, and a code missing
    // from the table gives position 9, which is that same rate.
    for (int bad : {0, 16, -1}) EXPECT_EQ(ComX_Baud_Code(bad), cbr19200) << bad;
    EXPECT_EQ(ComX_Baud_Index(99), 9);
}

TEST(SondrixUnits, SearchListsEachPortAndKeepsTheFirstThatAnswers) {
    Emulated_Instrument silent(Close_Port), live(Close_Port);
    silent.Start(3);
    live.Start(4);
    // Port 3 can be opened but never answers, so the search has to tell a port that exists from
    // one with an instrument behind it.
    silent.Silent(true);
    IniFile(Test_Ini_Path()).Write("Serial port devices", "COM2", "/nonexistent/tty2");
    // Starts from a saved port other than the one to be found, so reading "4" back at the end
    // proves that the search stored its result.
    Test_Ini_Set("COM port", "1");
    Form_Sondrix_ComX_Create();
    // The live port's waits end on its answers: its clock stands while it is busy.
    ComX_View.Edit_Min = 2;
    ComX_View.Edit_Max = 4;
    EXPECT_EQ(ComX_Search_Port_and_Open(), 4);
    EXPECT_TRUE(ComX().Connected());
    EXPECT_EQ(ComX().Device(), live.emu->Slave_Path());
    const std::vector<std::string> expected = {"Checking COM port 2 .. not available",
                                               "Checking COM port 3 .. ok .. communication .. failed",
                                               "Checking COM port 4 .. ok .. communication .. ok",
                                               "",
                                               "COM port 4 is used now",
                                               ""};
    EXPECT_EQ(ComX_View.Memo_ComX, expected);
    std::string saved;
    IniFile(Test_Ini_Path()).Read("Device Orvane CorvenaL", "COM port", saved);
    EXPECT_EQ(saved, "4");

    // A range whose one port cannot be opened: the search returns -1 with nothing connected, and
    // the port number stays at the last one tried.
    ComX_View.Edit_Min = ComX_View.Edit_Max = 2;
    EXPECT_EQ(ComX_Search_Port_and_Open(), -1);
    EXPECT_FALSE(ComX().Connected());
    EXPECT_EQ(ComX().Port(), 2);
}

TEST(SondrixUnits, WindowPagesAndTheirSizes) {
    Form_Sondrix_ComX_Create();
    T_Form_Sondrix_ComX& w = *_Form_Sondrix_ComX;
    w.show();  // the first show makes every page reachable
    for (int page : {0, 1, 2}) EXPECT_TRUE(w.PageControl->isTabVisible(page)) << page;
    w.Show_Page(1);
    EXPECT_EQ(w.size(), QSize(478, 772));
    EXPECT_NE(w.maximumSize(), w.minimumSize());  // sizeable
    w.Show_Page(0);
    // Qt keeps a window from being resized when its minimum and maximum size are equal, so
    // comparing the two tells a fixed page from a sizeable one.
    EXPECT_EQ(w.maximumSize(), w.minimumSize());  // fixed border
    w.hide();
    // A search on the hidden window shows it on the search page, without the "more" page.
    Form_Sondrix_ComX_Show_Search();
    EXPECT_TRUE(w.isVisible());
    // A hidden tab keeps its place in the tab widget, so the search page is still index 2 although
    // page 1 is no longer visible.
    EXPECT_EQ(w.PageControl->currentIndex(), 2);
    EXPECT_TRUE(w.PageControl->isTabVisible(0));
    EXPECT_FALSE(w.PageControl->isTabVisible(1));
    w.hide();
}

namespace {

// A port with an instrument's answer waiting on it.
class Waiting_Line : public ComX_Line_Type {
public:
    // Installs its own address as the line, and the destructor takes it out again, so the object
    // has to outlive the traffic sent through it. Copying is deleted because a copy's destructor
    // would remove the line while the original is still in use.
    explicit Waiting_Line(std::string bytes) : bytes_(std::move(bytes)) { ComX_Line_Install(this); }
    ~Waiting_Line() override { ComX_Line_Install(nullptr); }
    Waiting_Line(const Waiting_Line&) = delete;
    Waiting_Line& operator=(const Waiting_Line&) = delete;
    bool Connected() override { return true; }
    void Write(char) override {}
    // Hands out one byte per call and returns false once the bytes are used up, which tells a
    // polling reader that nothing more is waiting.
    bool Read(char& byte) override {
        if (bytes_.empty()) return false;
        byte = bytes_.front();
        bytes_.erase(0, 1);
        return true;
    }

private:
    std::string bytes_;
};

// The lines as the memo holds them (its plain text would turn a byte 160, a no-break space, into a blank).
QStringList Shown(const char* memo) {
    const QTextDocument* doc = _Form_Sondrix_ComX->findChild<QPlainTextEdit*>(memo)->document();
    // An empty document still has one empty block. Without this check an empty memo would come
    // back as one blank line instead of an empty list.
    if (doc->isEmpty()) return {};
    QStringList lines;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) lines << b.text();
    return lines;
}

QStringList Held(const Memo_Lines_Type& memo) {
    QStringList lines;
    // Latin-1 maps each byte to the character of the same number, so bytes from 128 up survive.
    // Read as UTF-8, lone bytes of that range would be invalid and turn into replacement
    // characters.
    for (const std::string& l : memo) lines << QString::fromLatin1(l.c_str());
    return lines;
}

}  // namespace

// The traffic changes the window's state on every byte; the window draws it only while shown, once the
// event-loop turn is over, and a window shown later shows the same lines.
TEST(SondrixUnits, WindowDrawsTheTrafficOnlyWhileShown) {
    Form_Sondrix_ComX_Create();
    T_Form_Sondrix_ComX& w = *_Form_Sondrix_ComX;
    auto* edit = w.findChild<QLineEdit*>("Edit_Read");
    w.show();
    w.hide();
    ComX_View.Memo_Send.clear();
    ComX_View.Memo_Read.clear();
    {
        // The line has to be installed before the send, and the poll has to come before the block
        // ends, when the line is taken out. The closing '\r' ends the memo line and is not part of
        // it.
        Waiting_Line line("O12.60\r");
        ComX_Send_Byte('O', false);
        ComX_Poll_Received();
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(Held(ComX_View.Memo_Send), QStringList{"O 79"});
    ASSERT_EQ(Held(ComX_View.Memo_Read), QStringList{"O12.60"});
    // The event loop has already run, so a pending redraw would have been carried out by now: the
    // empty widgets show that a hidden window is not drawn at all.
    EXPECT_TRUE(Shown("Memo_Send").isEmpty());
    EXPECT_TRUE(Shown("Memo_Read").isEmpty());
    EXPECT_TRUE(edit->text().isEmpty());

    w.show();
    // No events are processed between show() and this check, so showing the window has to fill in
    // the missed lines at once.
    EXPECT_EQ(Shown("Memo_Send"), Held(ComX_View.Memo_Send));
    EXPECT_EQ(Shown("Memo_Read"), Held(ComX_View.Memo_Read));
    EXPECT_EQ(edit->text(), QString::fromLatin1(ComX_View.Edit_Read.c_str()));

    for (char c : std::string("MNO")) ComX_Send_Byte(c, false);
    EXPECT_EQ(Shown("Memo_Send").size(), 1);  // not before this turn is over
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown("Memo_Send"), (QStringList{"O 79", "M 77", "N 78", "O 79"}));
    EXPECT_TRUE(edit->text().isEmpty());  // the send emptied the receive fields
    w.hide();
}

// The memos hold their newest lines only, and the window the same ones, whether it was shown all along,
// shown in between, or hidden while they ran over.
TEST(SondrixUnits, TrafficMemosKeepTheirNewestLines) {
    constexpr int kMax = int(Memo_Lines_Type::kMax_Lines);
    Form_Sondrix_ComX_Create();
    T_Form_Sondrix_ComX& w = *_Form_Sondrix_ComX;
    w.show();
    ComX_View.Memo_Send.clear();
    int sent = 0;  // the n-th byte sent is n % 256
    // Builds the line the send memo should hold for the n-th byte: the character, a blank and its
    // number. Bytes below 32 and byte 255 appear as a question mark. So n = 10 gives "? 10", n =
    // 65 gives "A 65", and n = 300 wraps to 44 and gives ", 44".
    auto Send_Line = [](int n) {
        const int b = n % 256;
        return (b < 32 || b == 255) ? "? " + std::to_string(b) : std::string(1, char(b)) + " " + std::to_string(b);
    };
    auto send = [&](int n) {
        for (int i = 0; i < n; ++i, ++sent) ComX_Send_Byte((unsigned char)(sent % 256), false);
    };
    for (int turn = 0; turn < 12; ++turn) {
        // Twelve turns of a tenth of the limit plus 7 lines go past the limit, so the oldest lines
        // start to drop out during the last turns, while the window is drawing.
        send(kMax / 10 + 7);
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(int(ComX_View.Memo_Send.size()), kMax);
    // Added() counts the dropped lines too, so it equals the number of bytes sent although the
    // memo holds just kMax lines. The oldest line kept is then number sent - kMax.
    EXPECT_EQ(int(ComX_View.Memo_Send.Added()), sent);
    EXPECT_EQ(ComX_View.Memo_Send[0], Send_Line(sent - kMax));
    EXPECT_EQ(ComX_View.Memo_Send.back(), Send_Line(sent - 1));
    EXPECT_EQ(Shown("Memo_Send"), Held(ComX_View.Memo_Send));

    w.hide();
    // More than three times the limit arrives while hidden, so none of the lines the widget last
    // drew is still in the memo. Appending the new ones to the old text would not do; the widget
    // has to end up with the memo's present lines.
    send(3 * kMax + 11);
    w.show();
    EXPECT_EQ(int(ComX_View.Memo_Send.size()), kMax);
    EXPECT_EQ(Shown("Memo_Send"), Held(ComX_View.Memo_Send));

    QTest::mouseClick(w.findChild<QPushButton*>("Button_ClearSend"), Qt::LeftButton);
    EXPECT_TRUE(ComX_View.Memo_Send.empty());
    EXPECT_TRUE(Shown("Memo_Send").isEmpty());
    // Lines sent after a clear have to begin at the top again, in the memo and in the widget,
    // although many lines passed through both before.
    send(3);
    QCoreApplication::processEvents();
    ASSERT_EQ(ComX_View.Memo_Send.size(), 3u);
    EXPECT_EQ(ComX_View.Memo_Send[0], Send_Line(sent - 3));
    EXPECT_EQ(Shown("Memo_Send"), Held(ComX_View.Memo_Send));
    w.hide();
}

TEST(SondrixUnits, SettlingAndCommandWaits) {
    platform::ScopedVirtualClock vc;
    // Measures on the virtual clock how long a call waits, so the delays below are checked without
    // depending on the speed of the machine.
    auto elapsed = [&](const std::function<void()>& f) {
        const double t0 = vc.clock.Monotonic_ms();
        f();
        return vc.clock.Monotonic_ms() - t0;
    };
    // Timing 0 never waits, and 1 waits 50 ms for "down" and 100 ms for "up". Timing 2 waits the
    // same, but only if the firmware text sorts below "4.40": "4.5" does not, as '5' is above '4',
    // while "10.0" does, as '1' is below '4'. With -1, no button chosen, "up" waits as under 1.
    struct Current {
        int timing;
        const char *direction, *firmware;
        double ms;
    } currents[] = {{0, "up", "3.30", 0},    {1, "down", "4.103", 50}, {1, "up", "4.103", 100},
                    {2, "down", "4.40", 0},  {2, "up", "4.5", 0},      {2, "down", "4.39", 50},
                    {2, "down", "4.103", 50},  // as text "4.103" is below "4.40"
                    {2, "up", "10.0", 100},  {-1, "up", "4.50", 100}};
    for (const Current& c : currents) {
        SCOPED_TRACE(std::string(c.firmware) + " " + c.direction + " " + std::to_string(c.timing));
        CVA_View.RadioGroup_Current_timing = c.timing;
        EXPECT_NEAR(elapsed([&] { Zelkor_Wait_after_Switching_Current(c.direction, c.firmware); }), c.ms, 3);
    }
    // Firmware texts compare as text: "10.0" is below "3.31".
    for (auto [fw, ms] : {std::pair<const char*, double>{"3.30", 500}, {"3.31", 0}, {"4.103", 0}, {"10.0", 500}}) {
        SCOPED_TRACE(fw);
        EXPECT_NEAR(elapsed([&] { Zelkor_Wait_before_U_Sender(fw); }), ms, 3);
    }
    Zelkor_Settings.Delay_ms = 200;
    Zelkor_Settings.Delay_UTx_ms = 50;
    // With the period in use and f = 2, one period of 1000 / 2 = 500 ms is added to the normal 200
    // ms, giving 700 even for UTx. At f = 0 there is no period to add, and the plain delay
    // applies: 200 ms, or 50 for UTx.
    struct Settle {
        bool useT, UTx;
        double f, ms;
    } settles[] = {{true, false, 2.0, 700}, {true, true, 2.0, 700},   {true, false, 0.0, 200},
                   {true, true, 0.0, 50},   {false, false, 2.0, 200}, {false, true, 2.0, 50}};
    for (const Settle& c : settles) {
        Zelkor_Settings.Delay_use_T = c.useT;
        EXPECT_EQ(Zelkor_Wait_before_Measurement_f_ms(c.UTx, c.f), c.ms) << c.useT << c.UTx << c.f;
    }
    // At 19200 baud eight one-byte commands take 125 ms, which is 15.625 each, so two take 31.25,
    // cut to 31. Two-byte commands are quicker, with 22 ms for two. Handshake drops the time per
    // command and leaves the offset alone, here 7. At 1200 and 110 baud no time is added.
    struct Command {
        TBaudRate baud;
        bool twoByte, handshake;
        int offset, n, ms;
    } commands[] = {{cbr1200, false, false, 0, 2, 0},     {cbr19200, false, false, 0, 2, 31},
                    {cbr19200, true, false, 0, 2, 22},    {cbr19200, false, false, 10, 8, 10 + 125},
                    {cbr19200, false, true, 7, 8, 7},     {cbr110, false, false, 0, 4, 0}};
    for (const Command& c : commands) {
        SCOPED_TRACE(std::to_string(c.n) + (c.twoByte ? " two bytes" : " one byte"));
        ComX().SetBaudRate(c.baud);
        Zelkor_TwoByte = c.twoByte;
        Zelkor_Handshake = c.handshake;
        Zelkor_Settings.Command_Offset_ms = c.offset;
        EXPECT_EQ(Zelkor_Command_Time_ms(c.n), c.ms);
        EXPECT_NEAR(elapsed([&] { Zelkor_Wait_Commands(c.n); }), c.ms, 3);
    }
}

TEST(SondrixUnits, FirmwareNamesAndTheSilentTimeoutOfItsRead) {
    // In this mode the typed text is taken as the firmware, so the loop below needs no instrument.
    // The name follows text order: "10.5" sorts below "3.31" and so gets the same name as "3.30".
    Zelkor_View.RadioGroup_Firmware = Zelkor_View_Type::Use_This;
    const std::pair<const char*, const char*> typed[] = {
        {"0.00", "Orvane Corvena ?"},  {"", "Orvane Corvena ?"},    {"3.30", "Orvane Corvena hp"},
        {"10.5", "Orvane Corvena hp"}, {"3.31", "Orvane Corvena 10W"}, {"4.103", "Orvane Corvena 10W"}};
    for (auto [fw, name] : typed) {
        Zelkor_View.Edit_Firmware = fw;
        CVA_Firmware_Read();
        EXPECT_EQ(CVA_Firmware, fw);
        EXPECT_EQ(CVA_Device_Name, name) << fw;
    }

    Zelkor_View.RadioGroup_Firmware = Zelkor_View_Type::Always_Read;
    Emulated_Instrument inst(Close_Port);
    Open_On(inst, 2);
    inst.Silent(true);
    const int count = CVA_Timeout_Count, shown = Status_View.Shown_Count;
    // Without an answer the read falls back to firmware "0.00" and the unknown device name. The
    // time-out is counted, but the status window stays closed.
    CVA_Firmware_Read();
    EXPECT_EQ(CVA_Firmware, "0.00");
    EXPECT_EQ(CVA_Device_Name, "Orvane Corvena ?");
    EXPECT_EQ(CVA_Timeout_Count, count + 1);
    EXPECT_EQ(Status_View.Shown_Count, shown);
    CVA_Continuous(false);  // any other command's time-out shows the status window
    EXPECT_EQ(CVA_Timeout_Count, count + 2);
    EXPECT_EQ(Status_View.Shown_Count, shown + 1);
    EXPECT_EQ(Status_View.Label, "Timeout during read from COM- 6");
}

TEST(SondrixUnits, SectionDefaultsAndKeys) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> keys;  // "Section/key" or a key of the section
        int hw, delay, utx, limit;
        bool twoByte, multi;
    } cases[] = {
        {{}, 2, 200, 200, 500, false, false},
        {{{"Hardware version", "1"}}, 1, 500, 200, 500, false, false},
        {{{"Timeout double", "1"}}, 2, 200, 200, 1000, false, false},
        {{{"Timeout factor 10", "1"}}, 2, 200, 200, 5000, false, false},
        {{{"Data format zelkor 2byte", "1"}}, 2, 200, 200, 500, false, false},
        {{{"Data format zelkor 2byte", "1"}, {"Measurement parameters/reset ABMN OK", "0"}}, 2, 200, 200, 500, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.empty() ? std::string("no INI") : c.keys.back().first);
        // Each case starts without an INI, so a value not named in its keys has to come from the
        // defaults and not from the case before.
        std::filesystem::remove(Test_Ini_Path());
        for (const auto& [k, v] : c.keys) {
            // A name with a slash is split into section and key: "Measurement parameters/reset
            // ABMN OK" is the key "reset ABMN OK" in the section "Measurement parameters". A name
            // without one goes to the device's own section.
            const size_t slash = k.find('/');
            if (slash == std::string::npos)
                Test_Ini_Set(k, v);
            else
                IniFile(Test_Ini_Path()).Write(k.substr(0, slash), k.substr(slash + 1), v);
        }
        CVA_INI_Read();
        EXPECT_EQ(CVA_Hardware_Version, c.hw);
        EXPECT_EQ(Zelkor_Settings.Delay_ms, c.delay);
        EXPECT_EQ(Zelkor_Settings.Delay_UTx_ms, c.utx);
        EXPECT_TRUE(Zelkor_Settings.Delay_use_T);
        EXPECT_EQ(CVA_Timeout_s, 1);
        EXPECT_EQ(CVA_Timeout_Limit_ms, c.limit);
        EXPECT_TRUE(CVA_Data_Format_Ascii);
        // The two-byte key alone is not enough: the last two cases differ only in "reset ABMN OK"
        // being 0, and just the last one turns on two-byte commands and multi-channel.
        EXPECT_EQ(Zelkor_TwoByte, c.twoByte);
        EXPECT_EQ(Zelkor_Multi_Channel, c.multi);
    }
    // Calibration keys are kept for versions 0 and 1 only.
    for (int hw : {1, 3}) {
        // The key is put in before the write, so for version 3 its absence afterwards shows that
        // the write removed it. Read returns whether the key exists.
        Test_Ini_Set("Calibration Offset U (mV)", "1.5");
        CVA_Hardware_Version = hw;
        CVA_INI_Write();
        std::string v;
        EXPECT_EQ(IniFile(Test_Ini_Path()).Read("Device Orvane CorvenaL", "Calibration Offset U (mV)", v), hw < 2) << hw;
        EXPECT_TRUE(IniFile(Test_Ini_Path()).Read("Device Orvane CorvenaL", "Hardware version", v));
        EXPECT_EQ(v, std::to_string(hw));
    }
}

// Messages off for 10 s that run out before or during a search: the probe stays silent, and afterwards
// messages are allowed again instead of staying off for good.
TEST(SondrixUnits, SearchKeepsTheEndOfTheTenSecondMessagePause) {
    Emulated_Instrument silent(Close_Port);
    silent.Start(3);
    silent.Silent(true);
    Idle_Clock& vc = silent.clock;
    CVA_Timeout_s = 4;
    // After 11000 ms the pause is over before the search starts. After 8000 ms there are 2000
    // left, which have to run out while the search waits on the silent port, or messages would not
    // be allowed at the end.
    for (double before_ms : {11000.0, 8000.0}) {
        SCOPED_TRACE(before_ms);
        CVA_Timeout_Messages_Off_10s();
        vc.clock.Advance_ms(before_ms);
        const int shown = Status_View.Shown_Count;
        ComX_View.Edit_Min = ComX_View.Edit_Max = 3;
        EXPECT_EQ(ComX_Search_Port_and_Open(), -1);
        EXPECT_EQ(Status_View.Shown_Count, shown);
        // The search must hand back the time-out it found. 4 differs from the 1 s that reading the
        // INI gives by default, so a reset to the default would be noticed.
        EXPECT_EQ(CVA_Timeout_s, 4);
        EXPECT_TRUE(CVA_Messages_Allowed_Now());
    }
}

// The library's INI is the application-data folder's; a file in the current directory is neither read nor
// moved.
TEST(SondrixUnits, SectionReadLeavesTheCurrentDirectoryAlone) {
    QTemporaryDir cwd;
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(cwd.path().toStdString());
    const std::string local = cwd.path().toStdString() + "/Velmora.INI";
    // Version 1 differs from the default of 2, so a read that picked up this local file would show
    // in CVA_Hardware_Version.
    IniFile(local).Write("Device Orvane CorvenaL", "Hardware version", "1");
    std::filesystem::remove(Test_Ini_Path());
    CVA_INI_Read();
    // The old directory is restored before the checks and before the temporary one is deleted, so
    // later tests do not run in a directory that is gone.
    std::filesystem::current_path(old);
    EXPECT_EQ(CVA_Hardware_Version, 2);
    EXPECT_TRUE(std::filesystem::exists(local));
    // Reading the settings must not create the INI as a side effect.
    EXPECT_FALSE(std::filesystem::exists(Test_Ini_Path()));
}
