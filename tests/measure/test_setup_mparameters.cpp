// The measurement parameters' window rules, its Set command, the INI section and the data file's
// sections, without any window.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/tools_fileio.h"
#include "measure/adevice.h"
#include "measure/measureu.h"
#include "measure/measureu_simulation.h"
#include "measure/setup_mparameters.h"
#include "measure/setup_mparameters_controls.h"
#include "measure/setup_options_cva.h"
#include "model/mdata_summary.h"
#include "platform/text_codec.h"
#include "tests/measure/measure_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace fs = std::filesystem;

namespace {

// Takes the global record mParameter through the INI section, the data file and the window state,
// and checks what each way stores or restores. The fixture puts simulation mode, the instrument
// tables, the Standard preset and an absent INI file in place before each test. Window tests call
// Show first, then change the controls directly or through the click functions, and let Set carry
// them into the record. Calls to the main window, the light mode, the message boxes and the driver
// are watched through hooks, scripted boxes and an observer.
const std::string kSection = "Measurement parameters";

// One row of a round trip: set gives a single field a value, and is_set tells whether the field
// holds it. The value must differ from the Standard preset, or the field would look restored even
// if the reader ignored its key.
struct Key_Case {
    std::string key;
    std::function<void()> set;
    std::function<bool()> is_set;
};

template <typename T>
Key_Case Case(std::string key, T& var, T value) {
    // The field is captured by reference and the value by copy, so the row stays usable after this
    // call as long as the field lives. T is deduced from both arguments and must agree, hence
    // 12.5f for a float field and std::string(...) for a text field.
    return {std::move(key), [&var, value] { var = value; }, [&var, value] { return var == value; }};
}

// The tests need the bytes as they stand on disk, because they match the \r\n at the line ends.
// The result of the read is not passed on, so a failed read shows only through the text that a
// test then misses.
std::string File_Bytes(const std::string& path) {
    std::string b;
    platform::Read_File_Bytes(path, b);
    return b;
}

// Every export the wrapper calls, by name.
class Export_Log : public aDevice_Library_Observer {
public:
    // The observer is registered for the lifetime of the object, so the place where a test
    // declares the log decides which calls are counted. The destructor registers null, not an
    // earlier observer, so two logs must not overlap.
    Export_Log() { aDevice_Set_Library_Observer(this); }
    ~Export_Log() override { aDevice_Set_Library_Observer(nullptr); }
    // A copy would clear the registration in its own destructor while the first log was still
    // meant to count.
    Export_Log(const Export_Log&) = delete;
    Export_Log& operator=(const Export_Log&) = delete;
    void Before(const char* name) override { names.emplace_back(name); }
    void After(const char*) override {}
    int Count(const std::string& name) const { return int(std::count(names.begin(), names.end(), name)); }
    std::vector<std::string> names;
};

// A 10 W instrument in simulation with the Standard preset: current steps 1..8 (default 4), frequency
// steps 1..8 (default 6); Standard gives i_num 4 in 3..8, f_num 6, n 2..5, method 0.
class Parameters : public ::testing::Test {
protected:
    void SetUp() override {
        ProgrammSimulation = true;
        Tables_HW2();
        // An INI file left by an earlier test would supply values to a reader. Its absence also
        // lets the tests take the existence of the file as proof that something was written.
        fs::remove(Test_Ini_Path());
        // A fatal failure in SetUp keeps the test body from running, so no test writes to a path
        // in a folder that could not be made.
        ASSERT_TRUE(dir.isValid());
        data_file = dir.filePath("survey.tx0").toStdString();
        Standard();
    }
    // The live record at the Standard preset (the instrument's tables as above).
    static void Standard() { mParameter_default(1); }
    // The window shown with the record in it.
    static Setup_mParameters_Form_State& Shown() {
        // The reference is to the global form state, so a test that keeps it sees the effect of
        // each later click and Set without fetching it again.
        Setup_mParameters_Show();
        return Setup_mParameters_Form;
    }
    // The body's lines land between open and close, with 0 as the writing direction and 1 as the
    // reading one in Read_File. Each call must start an empty file: a test below writes a section
    // with step 3, then a file with one other line, and expects nothing of the first to be read.
    void Write_File(const std::function<void()>& body) {
        bool ok = false;
        FileIO_open(0, false, data_file, ok);
        // A failed open ends only this helper, not the test that called it. The body is skipped,
        // so nothing is written to a file that is not open.
        ASSERT_TRUE(ok);
        body();
        FileIO_close();
    }
    void Read_File() {
        bool ok = false;
        FileIO_open(1, false, data_file, ok);
        ASSERT_TRUE(ok);
        mParameter_Readwrite_To_File(1);
        FileIO_close();
    }

    platform::ScopedVirtualClock clock;
    QTemporaryDir dir;
    std::string data_file;
};

// --- INI and data file -----------------------------------------------------------------------------------

TEST_F(Parameters, EveryIniKeyComesBack) {
    mParameter_Type& p = mParameter;
    // Each value differs from the Standard preset, for example current step 6 against 4 and the
    // mean counts 4 and 30 against 2 and 5.
    const std::vector<Key_Case> cases = {
        Case("Use max I OK", p.I_num_useMaxPossible, true),
        Case("Sequence (Mean -> Current) OK", p.n_mean_then_Current, true),
        Case("Voltage U", p.use_U_not_U90, false),
        Case("U min (mV)", p.U_mV_min, 12.5f),
        Case("U max (mV)", p.U_mV_MAX, 480.25f),
        Case("N mean min", p.n_mean_min, 4),
        Case("N mean max", p.n_mean_max, 30),
        Case("N ABMN max", p.n_ABMN_MAX, 5),
        Case("d U (%)", p.U_mV_FehlerMaxProzent, 1.5f),
        Case("Mean method", p.Method, 2),
        Case("I num act", p.i_num, 6),
        Case("I num min", p.i_num_Min, 2),
        Case("I num max", p.i_num_Max, 7),
        Case("I voltage OK", p.U_Sender_V_measure, false),
        Case("Reduce current while battery low", p.I_reduce_when_battery_low, false),
        Case("Booster OK", p.useBooster, false),
        Case("reset ABMN OK", p.useResetABMN, false),
        Case("switch AB always OK", p.switchAB_during_measurement, false),
        Case("Sender switch on OK", p.SenderOn_switchOnBeforeEachMeas, true),
        Case("SP voltage OK", p.U_SP_V, true),
        Case("f num", p.f_num, 3),
        Case("f sounding OK", p.f_sounding, true),
        Case("f sounding num min", p.f_num_sounding_min, 2),
        Case("f sounding num max", p.f_num_sounding_max, 7),
    };
    // Guards against a row being lost. A new INI key needs its own row and a higher number here.
    ASSERT_EQ(cases.size(), 24u);
    for (const Key_Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Each key starts with no file and a fresh Standard record, so just one field differs when
        // the section is written. A failure then points at the key named in the trace.
        fs::remove(Test_Ini_Path());
        Standard();
        c.set();
        Ini_read = 0;
        mParameter_Readwrite_INI();
        // Looks the key up by its literal name. A writer and a reader that shared the same wrong
        // spelling would pass the round trip, but not this line.
        EXPECT_NE(Ini_Read_String(kSection, c.key, "<absent>"), "<absent>");
        Standard();
        // Makes sure the preset really took the value away again; otherwise the check after
        // reading would prove nothing.
        ASSERT_FALSE(c.is_set());
        Ini_read = 1;
        mParameter_Readwrite_INI();
        EXPECT_TRUE(c.is_set());
    }
}

TEST_F(Parameters, IniRealsKeepTheirWidthAndAMissingSectionReadsTheStandardPreset) {
    mParameter.U_mV_min = 12.5f;
    mParameter.U_mV_FehlerMaxProzent = 1.5f;
    Ini_read = 0;
    mParameter_Readwrite_INI();
    const std::string ini = File_Bytes(Test_Ini_Path());
    // 12.5 is padded to nine characters with three decimals, while 1.5 two lines on gets six
    // characters. The padding follows the equals sign directly.
    EXPECT_NE(ini.find("U min (mV)=   12.500\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("d U (%)= 1.500\r\n"), std::string::npos);

    // Without the section the Standard values come, and the live record is not reset on the way.
    fs::remove(Test_Ini_Path());
    // Starts from an empty record and not from the preset, so the Standard values checked below
    // have to come from the reader. The two run flags are set because a reader that replaced the
    // whole record would lose them.
    mParameter = mParameter_Type{};
    mParameter.measuring = true;
    mParameter.time_set = true;
    Ini_read = 1;
    mParameter_Readwrite_INI();
    EXPECT_EQ(mParameter.i_num, 4);
    EXPECT_EQ(mParameter.i_num_Min, 3);
    EXPECT_EQ(mParameter.n_ABMN_MAX, 9);
    EXPECT_EQ(mParameter.f_num, 6);
    EXPECT_EQ(mParameter.f_num_sounding_max, 8);
    EXPECT_FLOAT_EQ(mParameter.U_mV_MAX, 250.0f);
    EXPECT_TRUE(mParameter.measuring);
    EXPECT_TRUE(mParameter.time_set);

    // Any other direction touches nothing.
    Ini_read = 2;
    // Step 2 differs from the preset's 6, so a read would show. The file was removed above, so a
    // write would show as well.
    mParameter.f_num = 2;
    mParameter_Readwrite_INI();
    EXPECT_EQ(mParameter.f_num, 2);
    EXPECT_FALSE(fs::exists(Test_Ini_Path()));
}

TEST_F(Parameters, ReadersKeepTheMeanCountsWithinTheReadingArrays) {
    struct Counts {
        int32_t min, max, want_min, want_max;
    };
    // Both counts are first held within 1..10000, then the minimum is lowered to the maximum:
    // 15000..20000 gives 10000..10000, 0..-4 gives 1..1 and 40..12 gives 12..12. The window does
    // the opposite for the last kind and raises the maximum to the minimum.
    const Counts cases[] = {{15000, 20000, 10000, 10000}, {0, -4, 1, 1}, {40, 12, 12, 12}, {3, 9, 3, 9}};
    for (const Counts& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        // The keys are written directly, past the program's own section writer, so values it might
        // not produce still reach the reader.
        Ini_Write_Integer(kSection, "N mean min", c.min);
        Ini_Write_Integer(kSection, "N mean max", c.max);
        Ini_read = 1;
        mParameter_Readwrite_INI();
        EXPECT_EQ(mParameter.n_mean_min, c.want_min);
        EXPECT_EQ(mParameter.n_mean_max, c.want_max);

        Write_File([&] {
            FileIO_writeln("* n_mean min = " + std::to_string(c.min));
            FileIO_writeln("* n_mean max = " + std::to_string(c.max));
        });
        // The INI read has just left the wanted counts in the record. Going back to the preset's
        // 2..5 makes the data file reader produce them itself.
        Standard();
        Read_File();
        EXPECT_EQ(mParameter.n_mean_min, c.want_min);
        EXPECT_EQ(mParameter.n_mean_max, c.want_max);
    }
}

TEST_F(Parameters, EveryDataFileKeyComesBack) {
    mParameter_Type& p = mParameter;
    const std::vector<Key_Case> cases = {
        Case("Use max I OK", p.I_num_useMaxPossible, true),
        Case("I num min", p.i_num_Min, 2),
        Case("I num max", p.i_num_Max, 7),
        Case("Measure sender voltage", p.U_Sender_V_measure, false),
        Case("Reduce current while battery low", p.I_reduce_when_battery_low, false),
        Case("Switch on sender ABMN", p.SenderOn_switchOnBeforeEachMeas, true),
        Case("Switch AB always", p.switchAB_during_measurement, false),
        Case("Switch on booster ABMN", p.useBooster, false),
        Case("Reset electrodes ABMN", p.useResetABMN, false),
        Case("Measure SP", p.U_SP_V, true),
        Case("Sequence (Mean -> Current) OK", p.n_mean_then_Current, true),
        Case("Voltage U", p.use_U_not_U90, false),
        Case("U min (mV)", p.U_mV_min, 12.5f),
        Case("U Max (mV)", p.U_mV_MAX, 480.25f),
        Case("dU (%)", p.U_mV_FehlerMaxProzent, 1.5f),
        Case("f (num)", p.f_num, 3),
        Case("f sounding OK", p.f_sounding, true),
        Case("f sounding (num min)", p.f_num_sounding_min, 2),
        Case("f sounding (num max)", p.f_num_sounding_max, 7),
        Case("n_mean min", p.n_mean_min, 4),
        Case("n_mean max", p.n_mean_max, 30),
        Case("n_ABMN max", p.n_ABMN_MAX, 5),
        Case("mean method", p.Method, 2),
        Case("original Date", p.original_Date, std::string("2024.05.06 07:08:09.10")),
        Case("original Filename", p.original_Filename, std::string("/data/line 4.tx0")),
    };
    ASSERT_EQ(cases.size(), 25u);
    for (const Key_Case& c : cases) {
        SCOPED_TRACE(c.key);
        Standard();
        c.set();
        // Standard is called again between writing and reading, so the value can come back only by
        // way of the file.
        Write_File([] { mParameter_Readwrite_To_File(0); });
        Standard();
        ASSERT_FALSE(c.is_set());
        Read_File();
        EXPECT_TRUE(c.is_set());
    }
}

TEST_F(Parameters, DataFileSectionLinesInTheirOrderAndWidths) {
    mParameter.U_mV_min = 12.5f;
    mParameter.f_num = 3;  // 1.04 Hz
    Write_File([] { mParameter_Readwrite_To_File(0); });
    const std::string text = File_Bytes(data_file);
    const std::vector<std::string> lines = {
        "* Use max I OK = 0",          "* I num min =   3",
        "* I num max =   8",           "* Measure sender voltage = 1",
        "* Reset electrodes ABMN = 1", "* Voltage U = 1",
        "* U min (mV) =   12.50",      "* U Max (mV) =  250.00",
        "* dU (%) =   2.00",           "* f (num) =   3",
        "* f (Hz) =      1.04",        "* f sounding (num max) =   8",
        "* n_mean min =   2",          "* mean method =   0",
        "* original Date = ",          "* original Filename = ",
    };
    size_t at = text.find("Measurement settings");
    // The position is used as the start of the searches below, so a missing heading has to stop
    // the test here.
    ASSERT_NE(at, std::string::npos);
    for (const std::string& line : lines) {
        // Each search starts at the previous hit, which fixes the order of the listed lines but
        // lets others stand between them. The line end belongs to the pattern, so a longer value
        // that merely begins the same does not match.
        const size_t found = text.find(line + "\r\n", at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << text;
        at = found;
    }
    // The frequency in Hz is written for the reader's eye only.
    Write_File([] { FileIO_writeln("* f (Hz) =      8.33"); });
    Read_File();
    // The record held step 3 until the read. The file has no "* f (num)" line, so the step becomes
    // the preset's 6.
    EXPECT_EQ(mParameter.f_num, 6);
}

TEST_F(Parameters, DataFileWithoutTheSectionGivesTheStandardPreset) {
    mParameter_Type expected = mParameter;
    // This form fills the given record, so the live one can be spoiled below and then compared
    // with the untouched preset.
    mParameter_default(1, expected);
    // From here the live record gets values unlike the preset's, such as a lowest step of 1
    // against 3 and a limit of 99 against 250. A field that the reader left alone would keep the
    // odd value and fail its check.
    mParameter.I_num_useMaxPossible = true;
    mParameter.i_num_Min = 1;
    mParameter.U_SP_V = true;
    mParameter.U_mV_MAX = 99;
    mParameter.Method = 3;
    mParameter.f_sounding = true;
    mParameter.original_Filename = "old.tx0";
    mParameter.Sender_on = true;
    Write_File([] { FileIO_writeln("* Data comment = none"); });
    Read_File();
    const mParameter_Type& p = mParameter;
    EXPECT_EQ(p.I_num_useMaxPossible, expected.I_num_useMaxPossible);
    EXPECT_EQ(p.i_num_Min, expected.i_num_Min);
    EXPECT_EQ(p.i_num_Max, expected.i_num_Max);
    EXPECT_EQ(p.U_SP_V, expected.U_SP_V);
    EXPECT_FLOAT_EQ(p.U_mV_MAX, expected.U_mV_MAX);
    EXPECT_EQ(p.Method, expected.Method);
    EXPECT_EQ(p.f_sounding, expected.f_sounding);
    EXPECT_EQ(p.f_num_sounding_max, expected.f_num_sounding_max);
    EXPECT_EQ(p.n_ABMN_MAX, expected.n_ABMN_MAX);
    EXPECT_TRUE(p.original_Filename.empty());
    // The transmitter is still on: that is the instrument's state, not a setting of the file.
    EXPECT_TRUE(p.Sender_on);
}

TEST_F(Parameters, ResetElectrodesKeySteersTheMultiChannelFlagsAndTellsTheDriver) {
    struct Reset_Case {
        const char* value;
        bool multi, twoByte, allowed;
    };
    // The key works in reverse on these flags: resetting the electrodes ("1") turns the
    // multi-channel flag and both two-byte flags off, and "0" leaves all three on.
    const Reset_Case cases[] = {{"1", false, false, false}, {"0", true, true, true}};
    for (const Reset_Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The flag starts at the opposite of the wanted value, so both rows must change it. The
        // two-byte flags start true: the first row must clear them, and the second must end with
        // them still true.
        Options_CVA.multi_channel = !c.multi;
        Options_CVA.Orvane_ENum_address_2byte = Options_CVA.Device_allow_Zelkor2byte = true;
        Options_CVA.COM_port = 5;
        Write_File([&] { FileIO_writeln(std::string("* Reset electrodes ABMN = ") + c.value); });
        // Declared after the file is written, because writing sends the options to the driver too.
        // A log started earlier would count two calls instead of one.
        Export_Log log;
        Read_File();
        EXPECT_EQ(log.Count("Device_Options_CVA_toDLL"), 1);
        EXPECT_EQ(Options_CVA.multi_channel, c.multi);
        EXPECT_EQ(Options_CVA.Orvane_ENum_address_2byte, c.twoByte);
        EXPECT_EQ(Options_CVA.Device_allow_Zelkor2byte, c.allowed);
        // What the driver now holds.
        Options_CVA_Type d;
        // Reads the options back through the wrapper into a separate record, so the checks below
        // see the driver's copy and not the global one. The port 5 shows that settings the key
        // does not touch are handed over as well.
        aDevice_Options_CVA_fromDLL(d.Orvane_HardwareVersion, d.Orvane_Firmware, d.COM_port, d.COM_baud,
                                    d.COM_baud_text, d.Orvane_ENum_address_2byte, d.Device_allow_Zelkor2byte,
                                    d.multi_channel);
        EXPECT_EQ(d.multi_channel, c.multi);
        EXPECT_EQ(d.Orvane_ENum_address_2byte, c.twoByte);
        EXPECT_EQ(d.COM_port, 5);
    }
    // Writing tells the driver too, and leaves the flags alone.
    Export_Log log;
    Write_File([] { mParameter_Readwrite_To_File(0); });
    EXPECT_EQ(log.Count("Device_Options_CVA_toDLL"), 1);
    // The last row of the loop left the flag true, and writing must not change it.
    EXPECT_TRUE(Options_CVA.multi_channel);
}

TEST_F(Parameters, MeasurementsSectionSummarisesTheRun) {
    mData_ary_reset();
    mData_ary_max = 4;
    const TDateTime t0 = 46000.5;  // 12:00:00
    for (int32_t i = 1; i <= 4; ++i) {
        mData_type& d = mData_ary[i];
        // A date is a number of days, so ten seconds are 10/86400. The rows are used from index 1,
        // which puts them at 0, 10, 20 and 30 seconds after noon.
        d.DateTime = t0 + (i - 1) * 10.0 / 86400.0;
        d.U_mV = 50.0f;
        d.n_mean = i + 1;
        d.n_ABMN = 1;
    }
    mData_ary[4].U_mV = MissingValue_single;  // not measured: outside the span and the counts
    // Supplies the overview's cell text: column 6 is the voltage, 13 the mean count and 14 the
    // count per position. A row without a voltage gives empty text in these columns.
    mData_Overview_Cell_hook = [](int32_t column, int32_t i) -> std::string {
        const mData_type& d = mData_ary[i];
        if (column == 6) return Is_Missing(d.U_mV) ? std::string() : std::to_string(d.U_mV);
        if (column == 13) return Is_Missing(d.U_mV) ? std::string() : std::to_string(d.n_mean);
        if (column == 14) return Is_Missing(d.U_mV) ? std::string() : std::to_string(d.n_ABMN);
        return {};
    };
    Write_File([] {
        // If reading did write, the section would appear twice and the exact comparison below
        // would fail.
        Measurements_Readwrite_To_File(1);  // reading writes nothing
        Measurements_Readwrite_To_File(0);
    });
    // The hook is global and would otherwise serve the empty run below and any later test in the
    // same process.
    mData_Overview_Cell_hook = nullptr;
    const std::string text = File_Bytes(data_file);
    const std::string section = text.substr(text.find("Measurements"));
    // Rows 1 to 3 count. They span 20 seconds, so the time per measurement is 20 / 3 = 6.667, and
    // their mean counts 2, 3 and 4 average 3.000. The fourth row at 30 seconds would have changed
    // the stop time, the count and the averages.
    const std::string expected = "* Start time = " + mData_DateTime_Text(t0) + "\r\n" +
                                 "* Stop time = " + mData_DateTime_Text(t0 + 20.0 / 86400.0) + "\r\n" +
                                 "* Total time = 00:00:20 = 20.000 s\r\n"
                                 "* Count = 3\r\n"
                                 "* Time/measurement (s) =  6.667\r\n"
                                 "* n = measurements per voltage average: min =    2, mean = 3.000, max =    4\r\n"
                                 "* nAB = measurements per ABMN position including current switching: min =    1, "
                                 "mean = 1.000, max =    1\r\n";
    EXPECT_EQ(section.substr(section.find("\r\n") + 2), expected);

    // Nothing measured: no time per measurement and question marks.
    mData_ary_reset();
    Write_File([] { Measurements_Readwrite_To_File(0); });
    const std::string empty = File_Bytes(data_file);
    // With a count of zero there is nothing to divide by, so the key is written with no value
    // after it.
    EXPECT_NE(empty.find("* Count = 0\r\n* Time/measurement (s) = \r\n"), std::string::npos) << empty;
    EXPECT_NE(empty.find("min = ?, mean = ?, max = ?\r\n"), std::string::npos);
}

// --- Into the window -------------------------------------------------------------------------------------

TEST_F(Parameters, ShowFillsTheStepsAndSelectsTheRecord) {
    const Setup_mParameters_Form_State& w = Shown();
    ASSERT_EQ(w.RadioGroup_I_now.Items.size(), 8u);
    EXPECT_EQ(w.RadioGroup_I_now.Items[0], "  0.001");
    EXPECT_EQ(w.RadioGroup_I_max.Items[7], "100.000");
    ASSERT_EQ(w.RadioGroup_f_Hz_stop.Items.size(), 8u);
    EXPECT_EQ(w.RadioGroup_f_Hz.Items[4], " 4.16");
    // Steps count from 1 and items from 0, so each index is one below its step: the preset's steps
    // 3, 4 and 8 for the current select items 2, 3 and 7, and frequency step 6 selects item 5.
    EXPECT_EQ(w.RadioGroup_I_min.ItemIndex, 2);
    EXPECT_EQ(w.RadioGroup_I_now.ItemIndex, 3);
    EXPECT_EQ(w.RadioGroup_I_max.ItemIndex, 7);
    EXPECT_EQ(w.RadioGroup_f_Hz.ItemIndex, 5);
    EXPECT_EQ(w.RadioGroup_f_Hz_start.ItemIndex, 0);
    EXPECT_EQ(w.RadioGroup_f_Hz_stop.ItemIndex, 7);
    EXPECT_EQ(w.Edit_U_mV_min.Text, "   10.000");
    EXPECT_EQ(w.Edit_U_mV_FehlerMaxProzent.Text, " 2.000");
    EXPECT_EQ(w.SpinEdit_n_ABMN_Max.Value, 9);
    EXPECT_EQ(w.RadioGroup_Method.Items[3], "No averaging - take 1st reading");
    EXPECT_EQ(w.ComboBox_Presettings.Items[6], "Induced Polarization (IP)");
    EXPECT_EQ(w.ComboBox_Presettings.Items[8], "");  // light mode only
    EXPECT_TRUE(w.CheckBox_notSounding.Checked && !w.CheckBox_Sounding.Checked);
    EXPECT_TRUE(w.RadioGroup_f_Hz.Enabled);
    EXPECT_FALSE(w.RadioGroup_f_Hz_start.Enabled || w.RadioGroup_f_Hz_stop.Enabled);
    // The box shows the record's value but cannot be changed here.
    EXPECT_FALSE(w.CheckBox_useResetABMN.Enabled);
    EXPECT_TRUE(w.CheckBox_useResetABMN.Checked);

    ProgrammSprache = 1;
    ProgrammModus_Light = true;
    // Filling the captions again is enough to change the language and to add the ninth preset
    // item. The window need not be shown anew, and w refers to the same state.
    Setup_mParameters_Captions();
    EXPECT_EQ(w.Caption, "Messparameter einstellen");
    EXPECT_EQ(w.RadioGroup_Method.Items[0], "Messfehler < Fehlergrenze");
    EXPECT_EQ(w.ComboBox_Presettings.Items[8], "Multichannel, fixierter Strom");
}

TEST_F(Parameters, SelfPotentialRunDisablesWhatNeedsACurrent) {
    Electrode_MeasurementType = 91;
    // The preset has this off. Turning it on first shows that Show itself clears it, since Show
    // changes the record and not just the controls for a run of this type.
    mParameter.SenderOn_switchOnBeforeEachMeas = true;
    const Setup_mParameters_Form_State& w = Shown();
    EXPECT_TRUE(mParameter.U_SP_V);
    EXPECT_TRUE(w.CheckBox_U_SP_V.Checked);
    EXPECT_FALSE(mParameter.SenderOn_switchOnBeforeEachMeas || mParameter.U_Sender_V_measure);
    for (const Radio_Group_State* g : {&w.RadioGroup_f_Hz, &w.RadioGroup_f_Hz_start, &w.RadioGroup_f_Hz_stop,
                                        &w.RadioGroup_I_num_useMaxPossible, &w.RadioGroup_n_mean_then_Current,
                                        &w.RadioGroup_mParameter_use_U_not_U90, &w.RadioGroup_I_min,
                                        &w.RadioGroup_I_now, &w.RadioGroup_I_max})
        EXPECT_FALSE(g->Enabled);
    EXPECT_FALSE(w.SpinEdit_n_ABMN_Max.Enabled || w.GroupBox_U_Enabled || w.Edit_U_mV_min.Enabled);
    EXPECT_FALSE(w.CheckBox_U_Sender_V.Enabled || w.CheckBox_SenderOn_switchOnBeforeEachMeas.Enabled ||
                 w.CheckBox_switchAB_during_measurement.Enabled);
    EXPECT_FALSE(w.CheckBox_Sounding.Enabled || w.CheckBox_notSounding.Enabled);
    EXPECT_TRUE(w.CheckBox_useBooster.Enabled && w.RadioGroup_Method.Enabled);

    // Switched off again, everything comes back; the measurement type never switches it off here.
    Setup_mParameters_Check_Click(mParameters_Check::U_SP_V, false);
    EXPECT_TRUE(w.RadioGroup_I_now.Enabled && w.RadioGroup_f_Hz.Enabled && w.CheckBox_U_Sender_V.Enabled);
    Electrode_MeasurementType = 0;
    mParameter.U_SP_V = true;
    Setup_mParameters_Captions();
    EXPECT_TRUE(mParameter.U_SP_V);
}

TEST_F(Parameters, LargestCurrentNeedsEveryContactResistance) {
    mParameter.I_num_useMaxPossible = true;
    const Setup_mParameters_Form_State& w = Shown();
    // No hook reports the contact resistances as measured yet, so Show takes the setting back in
    // the record as well as disabling the choice.
    EXPECT_FALSE(mParameter.I_num_useMaxPossible);
    EXPECT_FALSE(w.RadioGroup_I_num_useMaxPossible.Enabled);
    EXPECT_EQ(w.RadioGroup_I_num_useMaxPossible.ItemIndex, 0);

    Setup_mParameters_Hooks.MeasureR_all_Electrodes_measured = [] { return true; };
    // The condition is looked at when the captions are filled, so a changed hook takes effect only
    // after this call.
    Setup_mParameters_Captions();
    EXPECT_TRUE(w.RadioGroup_I_num_useMaxPossible.Enabled);
    Setup_mParameters_I_num_useMaxPossible_Click(1);
    // With the largest current chosen, the voltage limits and the present current step cannot be
    // edited. The voltage group itself and the lowest step stay open.
    EXPECT_FALSE(w.Edit_U_mV_min.Enabled || w.Edit_U_mV_MAX.Enabled || w.RadioGroup_I_now.Enabled);
    EXPECT_TRUE(w.GroupBox_U_Enabled && w.RadioGroup_I_min.Enabled);
    Setup_mParameters_I_num_useMaxPossible_Click(0);
    EXPECT_TRUE(w.Edit_U_mV_min.Enabled && w.RadioGroup_I_now.Enabled);
}

TEST_F(Parameters, SwitchingABAlwaysWithoutTheInstrumentsAllowance) {
    aDevice_allow_AB_on = false;
    mParameter.switchAB_during_measurement = false;
    const Setup_mParameters_Form_State& w = Shown();
    // Without the allowance the record is forced to switching always, whatever it held before, and
    // the box is locked at that.
    EXPECT_TRUE(mParameter.switchAB_during_measurement);
    EXPECT_FALSE(w.CheckBox_switchAB_during_measurement.Enabled);
    aDevice_allow_AB_on = true;
    Setup_mParameters_Captions();
    EXPECT_TRUE(mParameter.allow_AB_on);
    EXPECT_TRUE(w.CheckBox_switchAB_during_measurement.Enabled);
    // The switching boxes store at once, without Set.
    Setup_mParameters_Check_Click(mParameters_Check::switchAB_during_measurement, false);
    Setup_mParameters_Check_Click(mParameters_Check::useBooster, false);
    Setup_mParameters_Check_Click(mParameters_Check::SenderOn_switchOnBeforeEachMeas, true);
    EXPECT_FALSE(mParameter.switchAB_during_measurement || mParameter.useBooster);
    EXPECT_TRUE(mParameter.SenderOn_switchOnBeforeEachMeas);
    // The self-potential box waits for Set.
    Setup_mParameters_Check_Click(mParameters_Check::U_SP_V, true);
    EXPECT_FALSE(mParameter.U_SP_V);
}

TEST_F(Parameters, AveragingMethodBoundsTheCounts) {
    struct Method_Case {
        int32_t method, nMin, nMax, want_min, want_max;
    };
    // Method 0 raises the maximum to the minimum (6..4 gives 6..6). Method 1 needs one more than
    // the minimum (5..5 gives 5..6). The rows for method 2 ask for twice the minimum with a
    // ceiling of 1000 (4..5 gives 4..8, 600..700 gives 600..1000). Method 3 takes one reading, so
    // both become 1.
    const Method_Case cases[] = {
        {0, 6, 4, 6, 6},   {0, 3, 9, 3, 9},     {1, 5, 5, 5, 6},     {1, 5, 3, 5, 6},
        {1, 2, 9, 2, 9},   {2, 4, 5, 4, 8},     {2, 600, 700, 600, 1000}, {3, 7, 9, 1, 1},
    };
    const Setup_mParameters_Form_State& w = Shown();
    for (const Method_Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.method) + ": " + std::to_string(c.nMin) + ".." + std::to_string(c.nMax));
        // Leaves the previous row's method before the counts are entered. They are then put
        // straight into the controls, so the method click below is what applies the rule.
        Setup_mParameters_Method_Click(0);
        Setup_mParameters_Form.SpinEdit_n_mean_Max.Value = c.nMax;
        Setup_mParameters_Form.SpinEdit_n_mean_Min.Value = c.nMin;
        Setup_mParameters_Method_Click(c.method);
        EXPECT_EQ(w.SpinEdit_n_mean_Min.Value, c.want_min);
        EXPECT_EQ(w.SpinEdit_n_mean_Max.Value, c.want_max);
    }
    // One reading: no error limit and no second count; more readings leave "No averaging".
    EXPECT_FALSE(w.Edit_U_mV_FehlerMaxProzent.Enabled || w.SpinEdit_n_mean_Max.Enabled);
    // The last row left method 3 with the counts at 1..1. A minimum of 3 switches to method 0 and
    // pulls the maximum up to 3; method 1 then needs 4.
    Setup_mParameters_n_mean_Min_Change(3);
    EXPECT_EQ(w.RadioGroup_Method.ItemIndex, 0);
    EXPECT_EQ(w.SpinEdit_n_mean_Max.Value, 3);
    EXPECT_TRUE(w.Edit_U_mV_FehlerMaxProzent.Enabled && w.SpinEdit_n_mean_Max.Enabled);
    Setup_mParameters_Method_Click(1);
    EXPECT_EQ(w.SpinEdit_n_mean_Max.Value, 4);
    Setup_mParameters_n_mean_Max_Change(2);  // step=1 needs one more than n min
    EXPECT_EQ(w.SpinEdit_n_mean_Max.Value, 4);
}

TEST_F(Parameters, FrequencyRestrictionOfTheOlderInstruments) {
    struct Restriction_Case {
        int32_t hw, mains, item, want;
    };
    // Items count from 0. Hardware 0 and 1 are restricted: with mains setting 0, items 0, 2 and 3
    // become 6 while 4 stays, and with setting 1, item 5 becomes 2 while 3 stays. Hardware 2 and 3
    // keep the chosen item.
    const Restriction_Case cases[] = {{1, 0, 2, 6}, {1, 0, 3, 6}, {1, 0, 4, 4}, {0, 0, 0, 6},
                                      {1, 1, 5, 2}, {1, 1, 3, 3}, {2, 0, 2, 2}, {3, 1, 5, 5}};
    for (const Restriction_Case& c : cases) {
        Programm_Orvane_HardwareVersion = c.hw;
        Programm_mains_frequency = c.mains;
        EXPECT_EQ(Setup_mParameters_Frequency_Restriction(c.item), c.want)
            << "hw " << c.hw << " mains " << c.mains << " item " << c.item;
    }

    // Hardware version 1 at 50 Hz: item 2 chosen, item 6 selected; without sounding start and stop follow.
    Programm_Orvane_HardwareVersion = 1;
    Programm_mains_frequency = 0;
    const Setup_mParameters_Form_State& w = Shown();
    EXPECT_EQ(w.RadioGroup_f_Hz_start.ItemIndex, 6);  // stored step 1 is restricted on show
    Setup_mParameters_Step_Click(mParameters_Step_Group::f_Hz, 2);
    EXPECT_EQ(w.RadioGroup_f_Hz.ItemIndex, 6);
    EXPECT_EQ(w.RadioGroup_f_Hz_start.ItemIndex, 6);
    EXPECT_EQ(w.RadioGroup_f_Hz_stop.ItemIndex, 6);
    // Sounding swaps the groups in use: start and stop open, and the single frequency closes. From
    // here a click on the single frequency no longer moves start and stop.
    Setup_mParameters_Check_Click(mParameters_Check::Sounding, true);
    EXPECT_FALSE(w.CheckBox_notSounding.Checked);
    EXPECT_TRUE(w.RadioGroup_f_Hz_start.Enabled && !w.RadioGroup_f_Hz.Enabled);
    Setup_mParameters_Step_Click(mParameters_Step_Group::f_Hz_stop, 7);
    Setup_mParameters_Step_Click(mParameters_Step_Group::f_Hz, 4);
    EXPECT_EQ(w.RadioGroup_f_Hz.ItemIndex, 4);
    EXPECT_EQ(w.RadioGroup_f_Hz_stop.ItemIndex, 7);  // with sounding the range stays
    Setup_mParameters_Step_Click(mParameters_Step_Group::f_Hz_start, 1);
    // The restriction also holds for the start of a sounding: item 1 becomes 6, as it would for a
    // single frequency.
    EXPECT_EQ(w.RadioGroup_f_Hz_start.ItemIndex, 6);
}

// --- Set -------------------------------------------------------------------------------------------------

TEST_F(Parameters, SetStoresTheControlsAndFixesTheirOrder) {
    Setup_mParameters_Form_State& w = Shown();
    // The limits are entered the wrong way round and one uses a decimal comma. Set reads "20,5" as
    // 20.5 and exchanges the two, so 20.5 and 300 are stored.
    w.Edit_U_mV_min.Text = "300";
    w.Edit_U_mV_MAX.Text = "20,5";
    w.Edit_U_mV_FehlerMaxProzent.Text = "1.25";
    w.SpinEdit_n_mean_Min.Value = 1;
    w.RadioGroup_Method.ItemIndex = 0;
    w.SpinEdit_n_ABMN_Max.Value = 4;
    // Item 6 is step 7. The preset's top step 8 would bring up the message about the external
    // supply, which this test does not script.
    Setup_mParameters_Step_Click(mParameters_Step_Group::max, 6);
    Setup_mParameters_n_mean_then_Current_Click(1);
    Setup_mParameters_use_U_not_U90_Click(1);
    Setup_mParameters_Check_Click(mParameters_Check::U_Sender_V, false);
    Setup_mParameters_Check_Click(mParameters_Check::I_reduce_when_battery_low, false);
    EXPECT_TRUE(Setup_mParameters_Set());
    const mParameter_Type& p = mParameter;
    EXPECT_FLOAT_EQ(p.U_mV_min, 20.5f);
    EXPECT_FLOAT_EQ(p.U_mV_MAX, 300.0f);
    EXPECT_FLOAT_EQ(p.U_mV_FehlerMaxProzent, 1.25f);
    EXPECT_EQ(p.Method, 3);  // one reading: no averaging
    EXPECT_EQ(p.n_mean_min, 1);
    EXPECT_EQ(p.n_mean_max, 5);
    EXPECT_EQ(p.n_ABMN_MAX, 4);
    EXPECT_EQ(p.i_num_Max, 7);
    EXPECT_TRUE(p.n_mean_then_Current);
    EXPECT_FALSE(p.use_U_not_U90 || p.U_Sender_V_measure || p.I_reduce_when_battery_low);
    EXPECT_FALSE(p.changed);
    // The window shows the record as stored, and the INI section holds it.
    EXPECT_EQ(w.Edit_U_mV_min.Text, "   20.500");
    EXPECT_EQ(Ini_Read_String(kSection, "U max (mV)", ""), "300.000");
    EXPECT_EQ(Ini_Read_Integer(kSection, "Mean method", -1), 3);

    // More than one reading with "No averaging" becomes "Error < limit"; n max is raised to n min.
    w.SpinEdit_n_mean_Min.Value = 6;
    w.SpinEdit_n_mean_Max.Value = 2;
    w.RadioGroup_Method.ItemIndex = 3;
    EXPECT_TRUE(Setup_mParameters_Set());
    EXPECT_EQ(p.Method, 0);
    EXPECT_EQ(p.n_mean_max, 6);
}

TEST_F(Parameters, SetRefusesCurrentStepsOutOfOrderAndBringsNowIntoTheRange) {
    Setup_mParameters_Form_State& w = Shown();
    // Item 5 is step 6 and item 4 is step 5, so the lowest step lies above the highest.
    Setup_mParameters_Step_Click(mParameters_Step_Group::min, 5);
    Setup_mParameters_Step_Click(mParameters_Step_Group::max, 4);
    w.Edit_U_mV_min.Text = "77";
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "Current setting: max must be > min");
        EXPECT_FALSE(Setup_mParameters_Set());
    }
    // A refused Set stores nothing: the 77 typed above stays in the control, the record keeps 10,
    // and no INI file appears.
    EXPECT_FLOAT_EQ(mParameter.U_mV_min, 10.0f);
    EXPECT_FALSE(fs::exists(Test_Ini_Path()));

    Setup_mParameters_Step_Click(mParameters_Step_Group::max, 6);
    // Item 0 is step 1, below the range 6..7 that now stands. This is corrected without a message,
    // unlike a wrong order of the limits.
    Setup_mParameters_Step_Click(mParameters_Step_Group::now, 0);
    EXPECT_TRUE(Setup_mParameters_Set());
    EXPECT_EQ(mParameter.i_num, 6);  // "now" moved up to "min"
    EXPECT_EQ(w.RadioGroup_I_now.ItemIndex, 5);

    // A voltage that is no number is missing after the message.
    w.Edit_U_mV_MAX.Text = "abc";
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, ">abc< is not a number");
    // A text that cannot be read as a number brings a message but does not stop Set, which still
    // stores the record and returns true.
    EXPECT_TRUE(Setup_mParameters_Set());
    EXPECT_FLOAT_EQ(mParameter.U_mV_MAX, 77.0f);  // swapped with the missing value
    EXPECT_FLOAT_EQ(mParameter.U_mV_min, MissingValue_single);
}

TEST_F(Parameters, SetSwitchesANewCurrentAndFrequencyThroughTheWrapper) {
    Setup_mParameters_Form_State& w = Shown();
    std::vector<std::string> calls;
    // The hook lambdas capture nothing, and without a capture they can use only static variables.
    // The static pointer leads them to this test's own list.
    static std::vector<std::string>* log;
    log = &calls;
    Setup_mParameters_Hooks.Form_main_Slide_n_Mean_Scale = [](int32_t max) { log->push_back("slide " + std::to_string(max)); };
    Setup_mParameters_Hooks.Form_main_Show_Tabs = [] { log->push_back("tabs"); };
    Setup_mParameters_Hooks.Light_defmParameter_Set = [](bool on) { log->push_back(on ? "light on" : "light off"); };
    Setup_mParameters_Hooks.Light_is_default_mParameter = [] { return true; };
    // Cleared so that the 15 mA below must come from Set: item 5 is step 6, which is 15 mA. Item 4
    // in the same way is frequency step 5, 4.16 Hz.
    mData.I_mA = 0;
    Setup_mParameters_Step_Click(mParameters_Step_Group::now, 5);
    Setup_mParameters_Step_Click(mParameters_Step_Group::f_Hz, 4);
    w.Edit_U_mV_min.Text = "5";
    w.Edit_U_mV_MAX.Text = "400";
    {
        ScriptedBoxes boxes;  // Standard's "max" is the instrument's top step
        boxes.Expect(BoxKind::Info, "For maximum current setting: please use external 12 V voltage supply");
        EXPECT_TRUE(Setup_mParameters_Set());
    }
    EXPECT_EQ(mParameter.i_num, 6);
    EXPECT_FLOAT_EQ(mData.I_mA, 15.0f);
    EXPECT_EQ(mParameter.f_num, 5);
    EXPECT_FLOAT_EQ(mData.f_Hz, 4.16f);
    EXPECT_EQ(Form_Main_Measure.ComboBox_f_ItemIndex, 4);
    EXPECT_EQ(Simulation_wait_ms, 110);  // 4.16 Hz
    EXPECT_EQ(w.RadioGroup_I_now.ItemIndex, 5);
    // The knob's range reaches a factor of ten beyond the limits on both sides: 5 / 10 = 0.5 and
    // 400 * 10 = 4000. Its value ends at the lower end.
    EXPECT_DOUBLE_EQ(Form_Main_Measure.CWKnob_mV.Min, 0.5);
    EXPECT_DOUBLE_EQ(Form_Main_Measure.CWKnob_mV.Max, 4000.0);
    EXPECT_DOUBLE_EQ(Form_Main_Measure.CWKnob_mV.Value, 0.5);
    EXPECT_FALSE(Form_Main_Measure.ComboBox_f_Enabled);
    // Outside light mode the light setting is only cleared.
    EXPECT_EQ(calls, (std::vector<std::string>{"light off", "slide 5", "tabs"}));

    // In light mode it follows the light defaults; a sounding shows its frequency.
    calls.clear();
    ProgrammModus_Light = true;
    Setup_mParameters_Step_Click(mParameters_Step_Group::max, 6);
    Setup_mParameters_Check_Click(mParameters_Check::Sounding, true);
    ProgrammShowFrequency = false;
    // Taken after the clicks and just before Set, so the comparison below covers Set alone.
    // Current and frequency are the same as at the last Set.
    const int64_t library = aDevice_Library_Calls;
    EXPECT_TRUE(Setup_mParameters_Set());
    // The light setting is cleared first in either mode. It is turned on again as the last step,
    // here with light mode on and the hook reporting the default parameters.
    EXPECT_EQ(calls, (std::vector<std::string>{"light off", "slide 5", "tabs", "light on"}));
    EXPECT_TRUE(mParameter.f_sounding);
    EXPECT_TRUE(ProgrammShowFrequency);
    EXPECT_TRUE(Form_Main_Measure.ComboBox_f_Enabled);
    EXPECT_EQ(aDevice_Library_Calls, library);  // nothing changed on the instrument: nothing sent
}

TEST_F(Parameters, SetClickedAgainWhileTheCurrentIsSetDoesNothing) {
    Shown();
    // A new current step is needed here: with an unchanged one Set sends nothing to the
    // instrument, so there would be no wait in which to click again.
    Setup_mParameters_Step_Click(mParameters_Step_Group::now, 5);
    Setup_mParameters_Step_Click(mParameters_Step_Group::max, 6);
    static int inner;
    // -1 means that the second click has not happened. If the clock were never read during Set,
    // the value would stay -1 and the test would fail instead of passing unnoticed.
    inner = -1;
    // The simulated instrument waits with the clicks let through.
    clock.clock.Set_OnRead([](double) {
        if (inner == -1) inner = Setup_mParameters_Set() ? 1 : 0;
    });
    EXPECT_TRUE(Setup_mParameters_Set());
    // Removed before the checks, so that later clock reads do not run the callback again.
    clock.clock.Set_OnRead(nullptr);
    // The inner Set was turned away with false, while the outer one finished and stored step 6.
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(mParameter.i_num, 6);
}

TEST_F(Parameters, SetDuringARunNotesTheChange) {
    Shown();
    Setup_mParameters_Step_Click(mParameters_Step_Group::max, 6);
    // Set marks the record as changed during a run only; the earlier test without a run expects
    // the mark to stay off.
    mParameter.measuring = true;
    EXPECT_TRUE(Setup_mParameters_Set());
    EXPECT_TRUE(mParameter.changed);
}

TEST_F(Parameters, PresetsAreRefusedDuringARun) {
    const Setup_mParameters_Form_State& w = Shown();
    EXPECT_TRUE(Setup_mParameters_Preset_Change(2));
    EXPECT_EQ(mParameter.n_mean_max, 20);
    EXPECT_EQ(w.SpinEdit_n_mean_Max.Value, 20);
    EXPECT_EQ(w.RadioGroup_I_now.ItemIndex, 7);

    mParameter.measuring = true;
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "Please stop measurement");
        EXPECT_FALSE(Setup_mParameters_Preset_Change(7));
    }
    // The refused preset left the record alone, and the list goes back to item 2, the last preset
    // that was taken.
    EXPECT_FALSE(mParameter.U_SP_V);
    EXPECT_EQ(w.ComboBox_Presettings.ItemIndex, 2);
    mParameter.measuring = false;

    // The ninth item is the fixed-current preset in light mode only.
    EXPECT_TRUE(Setup_mParameters_Preset_Change(8));
    EXPECT_EQ(w.ComboBox_Presettings.ItemIndex, 1);
    EXPECT_EQ(mParameter.n_mean_max, 5);
    static bool light_defaults;
    light_defaults = false;
    // Stands in for the light mode's own defaults. The flag proves that the ninth item asked for
    // them, and it is static because the lambda captures nothing.
    mParameter_Light_Defaults_hook = [](mParameter_Type& p) {
        light_defaults = true;
        p.n_mean_max = 20;
    };
    ProgrammModus_Light = true;
    EXPECT_TRUE(Setup_mParameters_Preset_Change(8));
    mParameter_Light_Defaults_hook = nullptr;
    EXPECT_TRUE(light_defaults);
    EXPECT_EQ(w.ComboBox_Presettings.ItemIndex, 8);
    // With the light setting for default parameters on, the window shows the fixed-current preset.
    Setup_mParameters_Hooks.Light_defmParameter = [] { return true; };
    // Preset 1 is asked for, but the selection follows the light setting and shows item 8.
    Setup_mParameters_Preset_Change(1);
    EXPECT_EQ(w.ComboBox_Presettings.ItemIndex, 8);
}

TEST_F(Parameters, ResetAsksThenSetsTheStandardPreset) {
    // Preset 3 measures the mean before the current is changed, and Standard does not. That one
    // flag tells below whether the reset took place.
    mParameter_default(3);
    Shown();
    {
        ScriptedBoxes boxes;
        // The false answer declines the question. The record and the INI file must then stay as
        // they were.
        boxes.Expect(BoxKind::Confirm, "Overwrite actual values with defaults", BoxAnswer{false, {}});
        Setup_mParameters_Reset_Click();
    }
    EXPECT_TRUE(mParameter.n_mean_then_Current);
    EXPECT_FALSE(fs::exists(Test_Ini_Path()));
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm, "Overwrite actual values with defaults");
        // An accepted reset also goes through the storing step: the preset's top current step
        // brings up the supply message, and the INI section is written with the preset's minimum
        // of 2.
        boxes.Expect(BoxKind::Info, "For maximum current setting");
        Setup_mParameters_Reset_Click();
    }
    EXPECT_FALSE(mParameter.n_mean_then_Current);
    EXPECT_EQ(Setup_mParameters_Form.ComboBox_Presettings.ItemIndex, 1);
    EXPECT_EQ(Ini_Read_Integer(kSection, "N mean min", -1), 2);
}

TEST_F(Parameters, VoltageChoiceRenamesTheMainLabelAndClosingRepaintsTheLightWindow) {
    static std::vector<std::string> seen;
    seen.clear();
    Setup_mParameters_Hooks.Form_main_Label_mV = [](const std::string& t) { seen.push_back(t); };
    Setup_mParameters_Hooks.Light_Repaint = [] { seen.emplace_back("repaint"); };
    Shown();
    // The items run against the flag's name: item 1 is U90, for which Set stores false, and item 0
    // is U.
    Setup_mParameters_use_U_not_U90_Click(1);
    Setup_mParameters_use_U_not_U90_Click(0);
    Setup_mParameters_Close();
    // The label changes at each click, before any Set. The light window is repainted once, on
    // closing.
    EXPECT_EQ(seen, (std::vector<std::string>{"U90 (mV)", "U (mV)", "repaint"}));
    EXPECT_TRUE(mParameter.use_U_not_U90);  // stored by Set only
}

}  // namespace
