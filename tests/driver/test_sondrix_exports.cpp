// The library as the program sees it: only through its exports, against the emulator.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "driver/sondrix.h"
#include "platform/clock.h"
#include "tests/driver/driver_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

// Exercises the driver library through its exported functions, mostly against an emulated
// instrument, after two checks that read the binary itself with nm and readelf. A typical test
// starts the emulator on a port, opens the device, calls exports, and compares what they return
// with the bytes and state the emulator recorded. The library keeps its port, hardware version,
// time-out factor and address width between calls, so order matters: INI entries are set before
// Open(), and the byte record or time-out count is reset before the calls it has to judge. Message
// boxes go to a scripted responder, which lets a test demand a box by kind and text.
void Close_Port() { Device_Close(false); }

// Byte 0 holds the length and the text starts at byte 1, with no terminating zero needed. The
// length byte caps a text at 255 characters, which is why the callers pass buffers of 256 bytes.
std::string Short(const uint8_t* s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }

std::string Firmware() {
    uint8_t b[256];
    Device_Firmware_Version(b);
    return Short(b);
}

std::string Name() {
    uint8_t b[256];
    Device_Name(b);
    return Short(b);
}

// The flag starts as false, so an open that leaves it untouched counts as failed.
bool Open() {
    bool opened = false;
    Device_Open(true, false, &opened);
    return opened;
}

// Gives an empty string when the tool is missing, runs longer than 20 seconds or exits with an
// error. Callers that check for the absence of something must first assert that the listing holds
// a known entry, or an empty result would pass.
QString Tool_Output(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// Takes any number of boxes and keeps them.
class All_Boxes : public ScriptedBoxes {
public:
    // Records the request and gives a default answer, so a test can accept an unknown number of
    // boxes and judge them afterwards from the record.
    BoxAnswer Answer(const BoxRequest& request) override {
        shown.push_back(request);
        return {};
    }
};

}  // namespace

// Compares the dynamic symbol table with a fixed list, so a lost export and an internal symbol
// that leaks out both fail. A new export has to be added to the list and to the count below.
TEST(SondrixExports, LibraryExportsExactlyItsEntryPoints) {
    QProcess nm;
    nm.start("nm", {"-D", "--defined-only", SONDRIX_LIBRARY_FILE});
    ASSERT_TRUE(nm.waitForFinished(10000));
    std::set<std::string> found;
    for (const QString& line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        found.insert(line.section(' ', -1).toStdString());
    const std::set<std::string> expected = {
        "Device_Search_COM_port_and_open", "Device_Close", "Device_Open", "Device_wait_ms_after_switching_current",
        "Device_wait_ms_before_measurement_Read", "Device_wait_ms_before_measurement_U_Sender_V_while_measuring_R",
        "Device_wait_ms_before_measurement_f", "Device_set_ABMN_on_ABMN_off", "Device_resetABMN_setBooster_setAB_setMN",
        "Device_resetABMN_setBooster_setMN_setAB", "Device_allow_AB_eingeschaltet_lassen", "Device_reset_set_Booster",
        "Device_set_ABMN", "Device_set_Booster", "Device_set_MN", "Device_set_AB", "Device_set_electrode",
        "Device_ShowForm_ABMN", "Device_addresses_min_max_aus_DLL", "Device_AutoTomo_ControlFile_Data_Save",
        "Device_AutoTomo_ControlFile_List_Read", "Device_AutoTomo_ControlFile_Data_Name",
        "Device_AutoTomo_ControlFile_List_Name", "Device_Timeout_factor_set", "Device_Timeout_factor_read",
        "Device_Timeout_Messages_zeitweise_ausschalten", "Device_Timeout_aktuell", "Device_Timeout_Count",
        "Sondrix_CorvenaL_Write_to_INI", "Device_read_firmware_set_default_parameters", "Device_Name",
        "Device_Firmware_Version_Name_read", "Device_Firmware_Version", "Device_DLL_Version",
        "Device_Measure1_UmV_U90mV_OK", "Device_measure1_UV_BatteryExt", "Device_measure1_UV_Battery",
        "Device_Sender_OPEN_from_U_mV", "Device_measure1_UV_Sender", "Device_measure1_UV_SP",
        "Device_Sender_off_einstellbar", "Device_Sender", "Device_set_current_mA", "Device_set_frequency_Hz",
        "Device_CVA_ein_ausschalten", "Device_Zelkor_Booster", "Device_initialisiere_Stroeme_uA",
        "Device_set_current_using_sender_open_flags", "Device_set_mains_frequency_allow_by_RMT",
        "Device_set_mains_frequency", "Device_initialisiere_Frequenzen_Hz", "Device_CloseForm_Zelkor",
        "Device_CloseForm_CVA", "Device_CloseForm_CVA_Zelkor", "Device_ShowForm_I_U",
        "Device_Zelkor_12byte_set_addresses_and_tellCVA", "Device_DLL_Formular_sichtbar", "Device_Options_CVA_fromDLL",
        "Device_Options_CVA_toDLL"};
    // Checks the list itself: a set swallows duplicates, so a name entered twice would leave fewer
    // than 59 entries.
    ASSERT_EQ(expected.size(), 59u);
    EXPECT_EQ(found, expected);
}

// The library carries only the core units it uses: it does not link the chart library, and defines no
// chart control, no measured-data list and no geometry (the core's settings variables may be there).
TEST(SondrixExports, LibraryCarriesNoChartListOrGeometryUnit) {
    // The NEEDED entries name the shared libraries the loader must bring in. The check for that
    // word comes first because an empty listing would also contain no chart library.
    const QString dynamic = Tool_Output("readelf", {"-d", SONDRIX_LIBRARY_FILE});
    ASSERT_TRUE(dynamic.contains("(NEEDED)")) << "readelf -d gave no listing";
    EXPECT_FALSE(dynamic.contains("qcustomplot", Qt::CaseInsensitive)) << dynamic.toStdString();

    const std::set<std::string> foreign = {
        // charts and gauges
        "TCWGraph", "TCWKnob", "TCWSlide", "TCWButton", "TCWControl", "TCWScale", "QCustomPlot", "QCPGraph",
        "QCPAxis",
        // the measured-data list
        "mData_ary", "mData_ary_set_ABMN", "mData_ary_reset", "mData_ary_reset_values", "mData_ary_delete_i",
        "mData_ary_recalculate_i", "mData_ary_calc_K_i", "mData_ary_f", "mData_List", "mDataR_ary", "mData_type",
        // electrode positions and geometry
        "Electrode_Positions", "Electrode_Position_Lookup", "Electrodes_Calc_Positions", "mData_calc_geometry",
        "mData_calc_geometry_3D", "Electrodes_K_1D", "Electrodes_K_3D", "Geometry_MeasurementType",
        "Depth_factor_Edwards", "Electrodes_Wenner", "mGrid", "mParameter"};
    // Without -D, nm reads the full symbol table, so internal functions are covered as well as
    // exports. -C turns the C++ names back into readable signatures.
    const QString symbols = Tool_Output("nm", {"-C", "--defined-only", SONDRIX_LIBRARY_FILE});
    const QRegularExpression name("[A-Za-z_][A-Za-z0-9_]*");
    std::set<std::string> names, found;
    for (const QString& line : symbols.split('\n', Qt::SkipEmptyParts)) {
        // Skips the address and the type letter, then takes every identifier in the signature.
        // From "0000 T Foo(Bar*)" it gets both Foo and Bar, so a foreign type used merely as a
        // parameter is found too. Whole identifiers are compared: "mData_ary" does not match
        // inside "mData_ary_f", hence the separate entries.
        for (auto it = name.globalMatch(line.section(' ', 2)); it.hasNext();) {
            const std::string n = it.next().captured().toStdString();
            names.insert(n);
            if (foreign.count(n)) found.insert(n + " in " + line.toStdString());
        }
    }
    // One export and one internal function must be present, which proves that the listing was read
    // and reaches beyond the exports.
    ASSERT_TRUE(names.count("Device_Open") && names.count("CVA_Send_Command")) << "nm -C gave no listing";
    // The message is built when the check fails, and then the set has a first element to show.
    EXPECT_TRUE(found.empty()) << *found.begin();
}

// No exception crosses the library's boundary: an INI file that cannot be written is reported, and the
// export returns.
TEST(SondrixExports, AFailedIniWriteIsReported) {
    const std::filesystem::path folder = std::filesystem::path(std::getenv("VELMORA_APPDATA")) / "Velmora";
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // export tries to write.
    std::ofstream(folder).put('x');  // a file where the INI's folder should be
    All_Boxes boxes;
    Sondrix_CorvenaL_Write_to_INI();
    ASSERT_FALSE(boxes.shown.empty());
    for (const BoxRequest& b : boxes.shown) {
        EXPECT_EQ(b.kind, BoxKind::Problem);
        EXPECT_NE(b.text.find("Velmora.INI"), std::string::npos) << b.text;
    }
    // The obstacle must still be a plain file: the failed write may not replace it with a folder.
    EXPECT_TRUE(std::filesystem::is_regular_file(folder));
}

// An instrument that answers "?" is given firmware 3.30 and the "hp" name. That is accepted on
// hardware 1, while on hardware 2 it raises a box about the combination.
TEST(SondrixExports, OpenReadsFirmwareAndNamesTheDevice) {
    struct Case {
        int hw;
        std::string answer, firmware, name;
        bool mismatch;
    } cases[] = {{2, "4.103", "4.103", "Orvane Corvena 10W", false},
                 {3, "4.39", "4.39", "Orvane Corvena 10W", false},
                 {1, "?", "3.30", "Orvane Corvena hp", false},
                 {2, "?", "3.30", "Orvane Corvena hp", true}};
    int com = 20;
    // The port number is raised before use, so the four cases run on COM 21 to 24 and none meets a
    // port used by the case before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer + " on hardware " + std::to_string(c.hw));
        Emulated_Instrument inst(Close_Port);
        emulator::Emulator_Options o;
        o.hardware_version = c.hw;
        o.firmware = c.answer;
        inst.Start(++com, o);
        Device_Close(false);
        // Sets the case's hardware version and port while the device is closed, so the open that
        // follows works with both.
        Device_Options_CVA_toDLL(c.hw, com, 9, nullptr, false, false, false);
        ScriptedBoxes boxes;
        if (c.mismatch) boxes.Expect(BoxKind::Problem, "combination of hardware and firmware");
        EXPECT_TRUE(Open());
        EXPECT_EQ(Firmware(), c.firmware);
        EXPECT_EQ(Name(), c.name);
        // Reading the firmware again reports the mismatch a second time, so a second box has to be
        // scripted before the call.
        if (c.mismatch) boxes.Expect(BoxKind::Problem, "combination of hardware and firmware");
        bool fresh = true;
        Device_read_firmware_set_default_parameters(&fresh);
        // True when the version came from the instrument, false when 3.30 was filled in for a "?".
        // The flag starts as true, so the last two cases show that the export clears it.
        EXPECT_EQ(fresh, c.firmware != "3.30");
    }
}

// Failing to open gives version "0.00" and a name ending in "?", which stays distinct from the
// 3.30 given to an instrument that did answer, but with "?".
TEST(SondrixExports, NoInstrumentLeavesFirmwareUnknown) {
    platform::ScopedVirtualClock vc;
    Test_Ini_Set("COM port", "9");
    // Maps COM9 to a device path that does not exist, so the open fails without depending on the
    // ports of the machine running the test.
    IniFile(Test_Ini_Path()).Write("Serial port devices", "COM9", "/nonexistent/tty");
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "cannot be opened");
    // Starts as true, so the export has to write false itself.
    bool opened = true;
    Device_Open(true, true, &opened);
    EXPECT_FALSE(opened);
    EXPECT_EQ(Firmware(), "0.00");
    EXPECT_EQ(Name(), "Orvane Corvena ?");
}

TEST(SondrixExports, FrequencyAndCurrentSteps) {
    Emulated_Instrument inst(Close_Port);
    inst.Start(5);
    ASSERT_TRUE(Open());
    // Entry i - 1 belongs to step i. The ninth entry is the -1 returned for a step past the
    // eighth, so the emulator's step is compared for 1 to 8.
    const float hw2[] = {0.26f, 0.52f, 1.04f, 2.08f, 4.16f, 8.33f, 12.5f, 25.0f, -1.0f};
    for (int i = 1; i <= 9; ++i) {
        float f = 0;
        Device_set_frequency_Hz(i, &f);
        EXPECT_FLOAT_EQ(f, hw2[i - 1]) << i;
        if (i <= 8) {
            EXPECT_EQ(inst.emu->State().frequency_step, i);
        }
    }
    // Emptying the record first lets the empty string below prove that step 0 sends nothing. It
    // yields the missing value -999.999, unlike step 9, which yields -1.
    inst.emu->Clear_Record();
    float f = 0;
    Device_set_frequency_Hz(0, &f);
    EXPECT_NEAR(f, -999.999, 1e-3);
    EXPECT_EQ(inst.emu->Received(), "");

    struct Case {
        int index;
        emulator::Faults faults;
        float I_mA;
        bool ok, open, intLow, extLow;
    };
    emulator::Faults none, open, low, extLow;
    open.open_transmitter = true;
    low.low_battery = true;
    extLow.low_external_battery = true;
    // Under a fault the nominal current is still returned: step 4 gives 1 mA with ok false and one
    // flag naming the cause. Steps 0 and 9 give -999.999 with all four flags false, so a caller
    // cannot tell a bad index from the flags alone.
    const Case cases[] = {{4, none, 1.0f, true, false, false, false},   {8, none, 100.0f, true, false, false, false},
                          {4, open, 1.0f, false, true, false, false},   {4, low, 1.0f, false, false, true, false},
                          {4, extLow, 1.0f, false, false, false, true}, {0, none, -999.999f, false, false, false, false},
                          {9, none, -999.999f, false, false, false, false}};
    for (const Case& c : cases) {
        inst.emu->Set_Faults(c.faults);
        inst.emu->Clear_Record();
        float I = 0;
        // All flags start as true, so each false expected below must have been written by the
        // export.
        bool ok = true, op = true, il = true, el = true;
        Device_set_current_mA(c.index, &I, &ok, &op, &il, &el);
        EXPECT_NEAR(I, c.I_mA, 1e-3) << c.index;
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(op, c.open);
        EXPECT_EQ(il, c.intLow);
        EXPECT_EQ(el, c.extLow);
        // A step outside 1 to 8 must be refused before anything goes to the instrument.
        if (c.index < 1 || c.index > 8) {
            EXPECT_EQ(inst.emu->Received(), "");
        }
    }
}

// Measures one Wenner array over the emulator's ground model and turns the voltage back into a
// resistivity, which ties electrode order, current and voltage units together in one number.
TEST(SondrixExports, WennerOverHalfSpaceGivesItsResistivity) {
    Emulated_Instrument inst(Close_Port);
    inst.Start(5);
    ASSERT_TRUE(Open());
    float I = 0;
    bool ok, op, il, el;
    Device_set_current_mA(4, &I, &ok, &op, &il, &el);
    ASSERT_TRUE(ok);
    // The electrodes are passed as A, B, M, N. Here 11 and 14 carry the current while 12 and 13
    // between them measure, giving three equal gaps.
    Device_resetABMN_setBooster_setAB_setMN(true, false, true, 11, 14, 12, 13);
    float U = 0, U90 = 0;
    bool ovl = true, opn = true, to = false;
    ASSERT_TRUE(Device_Measure1_UmV_U90mV_OK(&U, &U90, &ovl, &opn, &to));
    // For a Wenner array over uniform ground K is 2 * pi * a, here with a = 5, so about 31.42. At
    // 1 mA a resistivity of 100 therefore needs U near 3.183 mV; mV over mA gives ohms directly.
    const double K = 2 * M_PI * 5.0;
    EXPECT_NEAR(U / I * K, 100.0, 0.1);
    EXPECT_FALSE(ovl || opn || to);

    emulator::Faults f;
    f.overload = true;
    inst.emu->Set_Faults(f);
    EXPECT_FALSE(Device_Measure1_UmV_U90mV_OK(&U, &U90, &ovl, &opn, &to));
    EXPECT_TRUE(ovl);
    // Clears the overload first, so the open transmitter is the one fault the next call can see.
    f = {};
    f.open_transmitter = true;
    inst.emu->Set_Faults(f);
    EXPECT_TRUE(Device_Sender_OPEN_from_U_mV());
}

TEST(SondrixExports, WrongOrGarbledEchoFailsTheReadingWithoutTimeout) {
    Emulated_Instrument inst(Close_Port);
    inst.Start(5);
    ASSERT_TRUE(Open());
    Device_Timeout_Count(true);
    for (int fault = 0; fault < 2; ++fault) {
        emulator::Faults f;
        (fault == 0 ? f.wrong_echo : f.garbage) = true;
        // Limits the fault to one exchange. The battery reading that follows then shows that the
        // bad answer left nothing behind to spoil the next one.
        f.comm_count = 1;
        inst.emu->Set_Faults(f);
        float U = 0, U90 = 0;
        bool ovl, opn, to = false;
        EXPECT_FALSE(Device_Measure1_UmV_U90mV_OK(&U, &U90, &ovl, &opn, &to));
        EXPECT_NEAR(U, -999.999, 1e-3);
        float bat = 0;
        Device_measure1_UV_Battery(&bat);  // the next exchange is clean again
        EXPECT_NEAR(bat, 12.6, 1e-3);
    }
    // A wrong answer is still an answer: the readings fail, but the count stays at 0 over both
    // rounds.
    EXPECT_EQ(Device_Timeout_Count(false), 0);
}

// Silences the instrument and measures on the virtual clock how long each kind of wait lasts. The
// expected times are 500 ms times the factor plus 100 for the short clock, and 1000 ms times the
// factor plus 1000 for the long one; factor 10 gives 5100 and 11000.
TEST(SondrixExports, TimeoutsOfBothClocksFollowTheFactor) {
    Emulated_Instrument inst(Close_Port);
    inst.Start(5);
    ASSERT_TRUE(Open());
    Device_Timeout_Count(true);
    Idle_Clock& vc = inst.clock;
    // Comes after Open(), which needs the instrument's answers to succeed.
    inst.Silent(true);
    // The memo may already hold lines from earlier work, so the messages are counted as the
    // difference between two snapshots.
    const QStringList before = Library_Memo("Memo_Read");
    struct Case {
        int factor;
        double short_ms, long_ms;
    } cases[] = {{1, 600, 2000}, {2, 1100, 3000}, {10, 5100, 11000}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        Device_Timeout_factor_set(c.factor);
        int32_t back = 0;
        Device_Timeout_factor_read(&back);
        EXPECT_EQ(back, c.factor);
        double t0 = vc.clock.Monotonic_ms();
        bool ok = true;
        Device_set_mains_frequency(60, &ok);  // short clock
        double dt = vc.clock.Monotonic_ms() - t0;
        EXPECT_FALSE(ok);
        EXPECT_GE(dt, c.short_ms);
        EXPECT_LT(dt, c.short_ms + 100);
        EXPECT_TRUE(Device_Timeout_aktuell());
        t0 = vc.clock.Monotonic_ms();
        float bat = 0;
        Device_measure1_UV_Battery(&bat);  // long clock
        dt = vc.clock.Monotonic_ms() - t0;
        EXPECT_NEAR(bat, -999.999, 1e-3);
        EXPECT_GE(dt, c.long_ms);
        EXPECT_LT(dt, c.long_ms + 100);
        // Each case adds one time-out per clock, so the count reaches 6 after the loop and 7 after
        // the failed "M" reading.
        n += 2;
        EXPECT_EQ(Device_Timeout_Count(false), n);
    }
    const QStringList after = Library_Memo("Memo_Read");
    // The two messages differ in a single character, "COM-" against "COM_". Each must appear once
    // per factor, so changing either text breaks this check.
    EXPECT_EQ(Count_Lines(after, "Timeout during read from COM-") - Count_Lines(before, "Timeout during read from COM-"), 3);
    EXPECT_EQ(Count_Lines(after, "Timeout during read from COM_") - Count_Lines(before, "Timeout during read from COM_"), 3);

    // A missing echo of "M" is a failed reading, counted once.
    float U, U90;
    bool ovl, opn, to = false;
    EXPECT_FALSE(Device_Measure1_UmV_U90mV_OK(&U, &U90, &ovl, &opn, &to));
    EXPECT_EQ(Device_Timeout_Count(false), n + 1);
    // Passing true resets the count and returns the value after the reset.
    EXPECT_EQ(Device_Timeout_Count(true), 0);
}

// The reply time-out follows the selected frequency, Round(1 / f) + 1 seconds, times the factor; a new
// hardware version drops the selection and the default step counts again.
TEST(SondrixExports, ReplyTimeoutFollowsTheFrequency) {
    Emulated_Instrument inst(Close_Port);
    inst.Start(5);
    ASSERT_TRUE(Open());
    struct Case {
        int hw, step, factor;  // step 0: the version's table is set anew, nothing selected
        double long_ms;
    } cases[] = {{2, 5, 1, 2000}, {2, 1, 1, 6000}, {2, 1, 2, 11000}, {2, 8, 10, 11000}, {2, 1, 1, 6000}, {3, 0, 1, 2000}};
    // One more second comes on top of the product. Step 1 is 0.26 Hz: Round(3.85) + 1 = 5 seconds,
    // so 6000 ms at factor 1 and 11000 at factor 2. Step 8 is 25 Hz: Round(0.04) + 1 = 1 second,
    // so 11000 ms at factor 10. The slow step is selected again just before the last case, so its
    // 2000 ms can come only from a dropped selection.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hw) + " " + std::to_string(c.step) + " x" + std::to_string(c.factor));
        // The instrument must answer while the step is set; it goes silent again before the wait
        // is timed.
        inst.Silent(false);
        Device_Timeout_factor_set(c.factor);
        if (c.step == 0) {
            Device_Options_CVA_toDLL(c.hw, 5, 9, nullptr, false, false, false);
        } else {
            float f = 0;
            Device_set_frequency_Hz(c.step, &f);
        }
        inst.Silent(true);
        const double t0 = inst.clock.Now_ms();
        float bat = 0;
        Device_measure1_UV_Battery(&bat);
        EXPECT_NEAR(inst.clock.Now_ms() - t0, c.long_ms, 60);
    }
}

// The library's copies of the clock and the message service look the installed one up once; every later
// install and removal must still reach them.
TEST(SondrixExports, LibraryFollowsEveryClockAndResponderInstall) {
    Emulated_Instrument inst(Close_Port);
    inst.Start(5);
    ASSERT_TRUE(Open());
    inst.Silent(true);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Covers the fixture's clock for one round and is removed at its end. A library that held
        // on to the clock of the first round would leave the second one unread.
        platform::ScopedVirtualClock vc;
        bool ok = true;
        Device_set_mains_frequency(60, &ok);  // a short-clock time-out on this clock
        EXPECT_FALSE(ok);
        // Many readings show that the wait polled this clock, and the elapsed time shows that it
        // ran to its end here.
        EXPECT_GT(vc.clock.Readings(), 100);
        EXPECT_GE(vc.clock.Monotonic_ms(), 600);
    }
    inst.Silent(false);
    platform::VirtualClock removed;
    // This clock is installed and taken out again before the library is called. It must end with
    // no readings, while the fixture's clock, put back next, is the one being read.
    platform::Clock_Install(&removed);
    platform::Clock_Install(nullptr);
    inst.clock.Install();
    float bat = 0;
    Device_measure1_UV_Battery(&bat);
    EXPECT_NEAR(bat, 12.6, 1e-3);
    EXPECT_EQ(removed.Readings(), 0);
    EXPECT_GT(inst.clock.clock.Readings(), 0);

    Device_Close(false);
    // The same two-round idea for message boxes: each round installs a new responder, and closing
    // a device that is already closed must reach it with exactly one box.
    for (int round = 0; round < 2; ++round) {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "not connected");
        Device_Close(true);
        EXPECT_EQ(boxes.shown.size(), 1u);
    }
}

TEST(SondrixExports, OneAndTwoByteAddressesAndBooster) {
    Emulated_Instrument inst(Close_Port);
    inst.Start(5);
    ASSERT_TRUE(Open());
    inst.emu->Clear_Record();
    Device_set_AB(true, 300, 5);  // 300 does not fit one byte: only B goes out
    ASSERT_TRUE(inst.emu->Wait_Received(2, 2000));
    // The length is given because such byte strings can hold zeros, at which a plain literal would
    // end.
    EXPECT_EQ(inst.emu->Received(), std::string("B\x05", 2));

    // Turns on two-byte addressing in the library's own settings. The next call then widens the
    // limits to 0 to 65535 and informs the instrument.
    Device_Options_CVA_toDLL(2, 5, 9, nullptr, true, true, true);
    int32_t mn = -1, mx = -1;
    Device_Zelkor_12byte_set_addresses_and_tellCVA(true, true, &mn, &mx);
    EXPECT_EQ(mn, 0);
    EXPECT_EQ(mx, 65535);
    // "Z" tells the instrument; it must be in before the record is cleared, or it lands in the next one.
    ASSERT_TRUE(inst.emu->Wait_Received(3, 2000));
    // The record still starts with the two bytes for B, so "Z" is looked for as the third and last
    // one.
    EXPECT_EQ(inst.emu->Received().back(), 'Z');
    inst.emu->Clear_Record();
    Device_set_AB(true, 300, 5);
    ASSERT_TRUE(inst.emu->Wait_Received(6, 2000));
    // In two-byte form the high byte goes first: 300 is 1 * 256 + 44, sent as 01 2C, and 5 is sent
    // as 00 05. The literal is split because "\x2CB" would be read as one longer hexadecimal
    // number.
    EXPECT_EQ(inst.emu->Received(), std::string("A\x01\x2C" "B\x00\x05", 6));
    const auto roles = inst.emu->State().roles;
    EXPECT_NE(std::find(roles.A.begin(), roles.A.end(), 300u), roles.A.end());

    inst.emu->Clear_Record();
    Device_set_Booster(true);
    ASSERT_TRUE(inst.emu->Wait_Received(3, 2000));
    // Switching the booster on is an "A" command to 65535, the top two-byte address, and the
    // emulator shows it as booster state.
    EXPECT_EQ(inst.emu->Received(), std::string("A\xFF\xFF", 3));
    EXPECT_TRUE(inst.emu->State().booster);
}

// The firmware's handshaking has every address confirmed by its echo. Address bytes that are a blank (32)
// or a line end (10, 13), and 0 and 255, are confirmed like any other: a survey on these electrodes runs
// without a time-out and measures the model.
TEST(SondrixExports, EveryAddressByteIsConfirmedWithHandshaking) {
    Emulated_Instrument inst(Close_Port);
    inst.Start(5);  // firmware 4.103: handshaking
    ASSERT_TRUE(Open());
    ASSERT_EQ(Firmware(), "4.103");
    Device_Timeout_Count(true);
    inst.emu->Clear_Record();
    // All five electrodes take the role M without a reset between them, so the emulator's list
    // keeps them in the order they were sent.
    for (int32_t address : {32, 10, 13, 0, 255}) Device_set_electrode(address, 'M', true);
    EXPECT_EQ(inst.emu->Sent(), std::string("\x20\x0A\x0D\x00\xFF", 5));  // each address echoed
    const auto roles = inst.emu->State().roles;
    EXPECT_EQ(roles.M, (std::vector<uint32_t>{32, 10, 13, 0, 255}));
    EXPECT_EQ(Device_Timeout_Count(false), 0);

    float I = 0;
    bool ok, op, il, el;
    Device_set_current_mA(4, &I, &ok, &op, &il, &el);
    ASSERT_TRUE(ok);
    struct Wenner {
        int32_t A, M, N, B;
    } points[] = {{29, 30, 31, 32}, {10, 11, 12, 13}, {32, 33, 34, 35}};
    for (const Wenner& p : points) {
        SCOPED_TRACE(p.A);
        Device_resetABMN_setBooster_setAB_setMN(true, false, true, p.A, p.B, p.M, p.N);
        float U = 0, U90 = 0;
        bool ovl = true, opn = true, to = true;
        EXPECT_TRUE(Device_Measure1_UmV_U90mV_OK(&U, &U90, &ovl, &opn, &to));
        EXPECT_NEAR(U / I * 2 * M_PI * 5.0, 100.0, 0.1);
        EXPECT_FALSE(to);
    }
    EXPECT_EQ(Device_Timeout_Count(false), 0);
}

// Single-channel use ("reset ABMN OK", the default) keeps 1-byte addresses even when the key asks for two
// bytes; no address is ever sent cut to its low byte.
TEST(SondrixExports, OneByteChainNeverGetsACutAddress) {
    Emulated_Instrument inst(Close_Port);
    inst.Start(5);
    // Written before Open(), so the setting is already in place when the device is opened.
    Test_Ini_Set("Data format zelkor 2byte", "1");
    ASSERT_TRUE(Open());
    int32_t mn = -1, mx = -1;
    Device_addresses_min_max_aus_DLL(&mn, &mx);
    EXPECT_EQ(mx, 255);
    struct Case {
        bool widen;  // the limits widened to 2 bytes without the library's 2-byte setting
        int32_t maxAddr;
    } cases[] = {{false, 255}, {true, 65535}};
    // The narrow case runs first because the widened limits stay in force. In the second case 300
    // lies within the limit of 65535, yet A must still be left out; cut to its low byte it would
    // go out as 44 and address another electrode.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widen);
        if (c.widen) Device_Zelkor_12byte_set_addresses_and_tellCVA(true, false, &mn, &mx);
        EXPECT_EQ(mx, c.maxAddr);
        inst.emu->Clear_Record();
        Device_set_AB(true, 300, 5);
        ASSERT_TRUE(inst.emu->Wait_Received(2, 2000));
        EXPECT_EQ(inst.emu->Received(), std::string("B\x05", 2));
    }
}

// Calls six exports that must answer with one "not built yet" box and still leave defined results:
// flags set to false and an empty name. The starting values are the opposite, so untouched outputs
// would be noticed.
TEST(SondrixExports, LaterExportsSayTheyAreNotBuilt) {
    uint8_t name[256] = {7};
    bool received = true, isTOM = true, direct = false;
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"Device_AutoTomo_ControlFile_Data_Save", [&] { Device_AutoTomo_ControlFile_Data_Save(&received, &isTOM, &direct); }},
        {"Device_AutoTomo_ControlFile_List_Read", [] { Device_AutoTomo_ControlFile_List_Read(); }},
        {"Device_AutoTomo_ControlFile_Data_Name", [&] { Device_AutoTomo_ControlFile_Data_Name(name); }},
        {"Device_AutoTomo_ControlFile_List_Name", [&] { Device_AutoTomo_ControlFile_List_Name(name); }},
        {"Device_ShowForm_ABMN", [] { Device_ShowForm_ABMN(true); }},
        {"Device_ShowForm_I_U", [] { Device_ShowForm_I_U(true); }}};
    for (const auto& [export_name, call] : calls) {
        SCOPED_TRACE(export_name);
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Info, "not built yet");
        // The responder is new for each call, so a box from one export cannot satisfy the
        // expectation for the next.
        call();
        EXPECT_EQ(boxes.shown.size(), 1u);
    }
    EXPECT_FALSE(received);
    EXPECT_FALSE(isTOM);
    // A length byte of 0 is an empty short string; the buffer started with 7 there.
    EXPECT_EQ(name[0], 0);
}

// "Data format ascii" off in the INI: the open sends "y", so its replies are read as text.
TEST(SondrixExports, OpenSwitchesToTextReplies) {
    Emulated_Instrument inst(Close_Port);
    inst.Start(5);
    // Has to precede the open, which is when the format is agreed with the instrument. A
    // single-value reading and a U/U90 pair are then both taken, since the two replies have
    // different forms.
    Test_Ini_Set("Data format ascii", "0");
    ASSERT_TRUE(Open());
    float bat = 0;
    Device_measure1_UV_Battery(&bat);
    EXPECT_NEAR(bat, 12.6, 1e-3);
    float U = 0, U90 = 0;
    bool ovl, opn, to = false;
    EXPECT_TRUE(Device_Measure1_UmV_U90mV_OK(&U, &U90, &ovl, &opn, &to));
}
