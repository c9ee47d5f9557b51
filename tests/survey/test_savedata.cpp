// The data file writer: header, version blocks, the sections in their order, part files, the backup file,
// and saves that fail without harming the file that was there.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/constvar.h"
#include "core/ini.h"
#include "core/tools_errormessages.h"
#include "core/tools_fileio.h"
#include "model/adevice_tables.h"
#include "model/gps_movingarray.h"
#include "model/mdata.h"
#include "model/mparameter.h"
#include "model/setup_electrodes_cables.h"
#include "model/sonar_settings.h"
#include "platform/text_codec.h"
#include "survey/mdatashowreadwrite.h"
#include "survey/savedata.h"
#include "tests/support/scripted_boxes.h"

namespace fs = std::filesystem;

namespace {

// The bytes are decoded from code page 1252 to UTF-8 before they are split, so expected lines can
// be written as ordinary literals. Tests that care about the exact bytes, line ends included, use
// File_Text instead.
std::vector<std::string> File_Lines(const std::string& path) {
    std::string bytes;
    platform::Read_File_Bytes(path, bytes);
    return platform::Split_Lines(platform::Cp1252_to_Utf8(bytes));
}

// No decoding and no splitting, so an old content such as "OLD\r\n" is compared byte for byte and
// even a changed line end would show.
std::string File_Text(const std::string& path) {
    std::string bytes;
    platform::Read_File_Bytes(path, bytes);
    return bytes;
}

// The names of the section header lines, in file order.
std::vector<std::string> Section_Names(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    for (const std::string& l : lines) {
        if (!FileIO_Is_Section_Header(l)) continue;
        // For "* Version info ****" the last character that is not an asterisk is the blank at
        // index 14, so substr(2, 12) gives "Version info". In both cases the character at `end`
        // itself is left out of the name.
        const size_t end = l.back() == '*' ? l.find_last_not_of('*') : l.size() - 1;
        names.push_back(l.substr(2, end - 2));
    }
    return names;
}

// The lines from the one starting with `first` up to the next section header.
std::vector<std::string> Block(const std::vector<std::string>& lines, const std::string& first) {
    std::vector<std::string> block;
    bool in = false;
    for (const std::string& l : lines) {
        // The end test counts only once the block has begun, and it comes before the start test.
        // The starting line may therefore be a section header itself without ending its own block.
        if (in && FileIO_Is_Section_Header(l)) break;
        // The first line that matches starts the block. "* Version info " also fits the header of
        // the original file's block, but the file's own version block stands earlier and is the
        // one found.
        if (!in && l.rfind(first, 0) == 0) in = true;
        if (in) block.push_back(l);
    }
    return block;
}

// The measurement type in force while the profile section was being written, noted by the writer
// in Fake_Missing_Sections. SetUp puts it to -1, so -1 means that this writer did not run.
int32_t type_seen_by_profile = -1;

// The writer takes its input from global variables, hooks and the section table, not from
// arguments. SetUp therefore brings the shared state to its defaults before a test, TearDown takes
// back what a test has hooked in, and the temporary folder belongs to one test alone.
class SaveDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        mData_ary_reset();
        mDataShow_Grids_Reset();
        mParameter = mParameter_Type{};
        GPS_MovingArray_Default(GPS_MovingArray);
        Sonar_Settings_Default(Sonar_Settings);
        // Takes out writers that a test has put into the section table, since the table outlives
        // the fixture.
        SaveData_Sections_Reset();
        FileIO_Clear_Version_Info();
        ErrorMessages_Lines.clear();
        type_seen_by_profile = -1;
    }
    void TearDown() override {
        // An ASSERT that fails between FileIO_open and FileIO_close leaves the test at once; the
        // file it had open is closed here.
        FileIO_close();
        SaveData_Sections_Reset();
        // The hooks are global as well: one left set would add lines to the files of later tests,
        // or call into variables that belong to another test.
        SaveData_Device_Info_hook = nullptr;
        SaveData_Monitoring_hook = nullptr;
        SaveData_Caption_and_Menus_hook = nullptr;
        eCable_Check_Report_Lines_hook = nullptr;
    }
    // Gives the full path, which is also what the writer puts between > and < in the first line,
    // so the expected header lines are built from the same string.
    std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
    // Fills slot i as a point with current, voltage and resistivity. mData_ary_max only grows, so
    // setting point 1 after point 3 leaves it at 3 and the order of the calls does not matter.
    static void Point(int32_t i, int32_t A, int32_t B, int32_t M, int32_t N, float rho = 100) {
        mData_type& d = mData_ary[i];
        d.A = A, d.B = B, d.M = M, d.N = N;
        d.I_mA = 10, d.U_mV = 50, d.rho_ohmm = rho, d.f_Hz = 4.16f, d.n_mean = 3;
        mData_ary_max = std::max(mData_ary_max, i);
    }
    // The sections whose units are not built yet write their headers, as their writers will.
    static void Fake_Missing_Sections() {
        // This runs in the middle of a save, so it sees the type that the save has set for its
        // sections, which for a part file differs from the type before and after. The lambda
        // captures nothing and hands its finding out through the global variable.
        SaveData_Sections[SaveData_Profile].write = [] {
            type_seen_by_profile = Electrode_MeasurementType;
            for (const char* s : {"Profile and data file settings", "Profiling settings", "Mapping settings",
                                  "Electrode positions", "Remote electrode positions"})
                FileIO_write_Section_Header(s);
        };
        SaveData_Sections[SaveData_Program_options].write = [] { FileIO_write_Section_Header("Program options"); };
        SaveData_Sections[SaveData_Measurement_settings].write = [] {
            FileIO_write_Section_Header("Measurement settings");
            // Writes a real line, "original Filename = ...", because
            // FirstNameOfTheDataIsNotTheBackup looks for it. The name has to be set before this
            // section is written, or the first file would not contain its own name.
            FileIO_Readwrite_String(0, "original Filename", mParameter.original_Filename, 0);
        };
        SaveData_Sections[SaveData_Measurements].write = [] { FileIO_write_Section_Header("Measurements"); };
        SaveData_Sections[SaveData_Contact_resistances].write = [] {
            FileIO_write_Section_Header("Contact resistances");
        };
    }
    QTemporaryDir dir;
};

TEST_F(SaveDataTest, SectionsFollowTheHeaderInTheirOrder) {
    Fake_Missing_Sections();
    // Together with the sonar flag, the error message and the version info below, this gives the
    // optional sections something to write, so the complete order can be compared at once.
    eCable_Check_Report_Lines_hook = [] { return std::vector<std::string>{"Cable 1 OK"}; };
    Sonar_Settings.used = true;
    ErrorMessages_Lines = {"12 : Receiver OVLD"};
    Version_Info.present = true;
    Version_Info.lines[0] = "* Original data file >first.tx0<  * 1.1.2025";
    Point(1, 1, 4, 2, 3);
    const std::string path = Path("order.tx0");
    ASSERT_TRUE(SaveData_tx0(path, false, false));
    const std::vector<std::string> lines = File_Lines(path);
    EXPECT_EQ(Section_Names(lines),
              (std::vector<std::string>{"Version info", "Version info of original tx0 file", "Cable settings",
                                        "Cable check results", "Profile and data file settings", "Profiling settings",
                                        "Mapping settings", "Electrode positions", "Remote electrode positions",
                                        "Moving array settings", "Sonar settings", "Program options",
                                        "Measurement settings", "Measurements", "Error messages summary",
                                        "Error messages", "Contact resistances", "Averaged data", "Data"}));
    // "Data" is the last section and its points are the last lines of the file. The point number
    // is right-aligned in five columns, so point 1 begins with four blanks.
    EXPECT_EQ(lines.back().substr(0, 5), "    1");
}

TEST_F(SaveDataTest, SectionsOfUnitsNotThereYetAreLeftOutAndSonarOnlyInHydroMode) {
    const std::string path = Path("plain.tx0");
    ASSERT_TRUE(SaveData_tx0(path, false, false));
    // With no messages the "Error messages" section is missing, but its summary is still written.
    // "Averaged data" and "Data" are there too, although the list holds no points.
    EXPECT_EQ(Section_Names(File_Lines(path)),
              (std::vector<std::string>{"Version info", "Cable settings", "Moving array settings",
                                        "Error messages summary", "Averaged data", "Data"}));
}

TEST_F(SaveDataTest, HeaderNamesFileDateSimulationAndMonitoring) {
    ProgrammSimulation = true;
    ProgrammSimulationGPS = true;  // GPS not used: no GPS line
    ProgrammSimulationSonar = true;
    Sonar_Settings.used = true;
    // The members are, in order, whether monitoring is on, whether a template is used, and the
    // name of the template.
    SaveData_Monitoring_hook = [] { return SaveData_Monitoring_State{true, true, "/data/template.tx0"}; };
    const std::string path = Path("head.tx0");
    ASSERT_TRUE(SaveData_tx0(path, false, false));
    const std::vector<std::string> lines = File_Lines(path);
    // Stops the test here if the file is too short, because lines up to index 6 are read below.
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[0].rfind("* Data file >" + path + "<  * ", 0), 0u) << lines[0];
    // The date and time differ from run to run, so the test only asks that something follows the
    // fixed beginning.
    EXPECT_GT(lines[0].size(), ("* Data file >" + path + "<  * ").size());  // the date
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 6),
              (std::vector<std::string>{"* Simulation mode", "* Data simulated: geoelectrical devices Corvena and Zelkor",
                                        "* Simulation mode", "* Data simulated: Sonar",
                                        "* Monitoring mode - using template = >/data/template.tx0<"}));
    // One line for the file, two for the devices, two for the sonar and one for monitoring make
    // six, so the version block must begin at index 6. A GPS pair written by mistake would move
    // it.
    EXPECT_EQ(Section_Names({lines[6]}), std::vector<std::string>{"Version info"});
    // Without a template the name "x" must not appear: the line ends after "Monitoring mode".
    SaveData_Monitoring_hook = [] { return SaveData_Monitoring_State{true, false, "x"}; };
    ProgrammSimulation = ProgrammSimulationSonar = false;
    ASSERT_TRUE(SaveData_tx0(path, false, false));
    EXPECT_EQ(File_Lines(path)[1], "* Monitoring mode");
}

TEST_F(SaveDataTest, VersionBlockHasDeviceLinesOnlyAfterAMeasuredPoint) {
    const std::string path = Path("v.tx0");
    ASSERT_TRUE(SaveData_tx0(path, false, false));
    // No point has been measured yet, so the block is just its header, the program line and the
    // operating system line. The version of the DLL is empty because no device hook is set.
    const std::vector<std::string> fresh = Block(File_Lines(path), "* Version info ");
    ASSERT_EQ(fresh.size(), 3u);
    EXPECT_EQ(fresh[0], "* Version info " + std::string(109, '*'));
    EXPECT_EQ(fresh[1], "* Program * >Velmora.EXE< version >3.42 ~ 16.6.2025< * >Sondrix.DLL< version >< max data = 45000");
    // The rest of this line depends on the machine, so only its beginning is checked here. The
    // whole line is used again as an expected value in the second comparison below.
    EXPECT_EQ(fresh[2].rfind("* Operating system * version >", 0), 0u);

    // This flag brings in the device lines; the settings below only give them their contents.
    mParameter.point_measured = true;
    Programm_Orvane_HardwareVersion = 2;
    ProgrammSimulationGPS = true;  // the device lines say so; the sonar lines go by the sonar's flag
    GPS_MovingArray.used = true;
    // The sentence and the baud rate are kept as numbers of a choice and written as text: 2
    // becomes RMC and 9 becomes 115200. The COM port is written as it stands.
    GPS_MovingArray.NMEA_set = 2, GPS_MovingArray.COM_port = 5, GPS_MovingArray.COM_baudrate = 9;
    Sonar_Settings.used = true;
    // With RS232 off the device type is written as NMEA and the sonar line has no baud rate. The
    // COM port 7 in the expected line comes from the defaults, as the test does not set it.
    Sonar_Settings.RS232_used = false;
    Sonar_Settings.NMEA_sentence = "DBT";
    SaveData_Device_Info_hook = [](SaveData_Device_Info& d) {
        d.dll_version = "1.72 ~ 16.6.2025";
        d.name = "Corvena L", d.firmware = "3.30", d.settling_ms = 120;
        // Long addresses are allowed but not in use, so the file must say "2 byte allowed = 1" and
        // "address length = 1 byte" side by side.
        d.multi_channel = true, d.address_2byte_allowed = true, d.address_2byte = false;
        d.COM_port = 4, d.baud_text = "19200";
        d.battery_internal_begin = 12.5f, d.battery_internal_end = 12.25f;
        d.battery_external_begin = 24, d.battery_external_end = 23.5f;
    };
    ASSERT_TRUE(SaveData_tx0(path, false, false));
    // Ends the device, switch box, communication, battery and GPS lines but not the sonar lines,
    // since ProgrammSimulationSonar is not set in this test.
    const std::string S = " * Simulation mode";
    EXPECT_EQ(Block(File_Lines(path), "* Version info "),
              (std::vector<std::string>{
                  "* Version info " + std::string(109, '*'),
                  "* Program * >Velmora.EXE< version >3.42 ~ 16.6.2025< * >Sondrix.DLL< version >1.72 ~ 16.6.2025< max "
                  "data = 45000",
                  fresh[2],
                  "* Measuring device * type = Corvena L * hardware version = 2 * firmware version = 3.30 * settling "
                  "time = 120 ms" + S,
                  "* Zelkor * Multi channel switch box = 1 * address length 2 byte allowed = 1 * address length = 1 "
                  "byte" + S,
                  "* Communication * COM port = 4 * baudrate = 19200" + S,
                  "* Battery voltages internal (V) * begin = 12.50 * end = 12.25" + S,
                  "* Battery voltages external (V) * begin = 24.00 * end = 23.50" + S,
                  "* GPS device * type = 1 * NMEA sentence = RMC" + S,
                  "* GPS Communication * COM port = 5 * baudrate = 115200 * end char = 13" + S,
                  "* Sonar device * type = NMEA * NMEA sentence = DBT",
                  "* Sonar Communication * COM port = 7 * end char = 13",
              }));
}

// Three files in a row are needed. The second one carries its own version block and that of the
// first; reading it must keep the first one's lines, or the third file would name the second as
// its original.
TEST_F(SaveDataTest, VersionLinesOfTheFirstFileSurviveEveryLaterSave) {
    const std::string first = Path("first.tx0"), second = Path("second.tx0"), third = Path("third.tx0");
    // ASSERT only leaves the lambda, not the test, so a file that does not open is reported and
    // the test goes on.
    auto read_version_info = [](const std::string& path) {
        bool ok = false;
        FileIO_open(1, false, path, ok);
        ASSERT_TRUE(ok);
        FileIO_Read_Version_Info();
        FileIO_close();
    };
    ASSERT_TRUE(SaveData_tx0(first, false, false));
    read_version_info(first);
    ASSERT_TRUE(Version_Info.present);
    ASSERT_TRUE(SaveData_tx0(second, false, false));
    read_version_info(second);
    ASSERT_TRUE(SaveData_tx0(third, false, false));
    const std::vector<std::string> original = Block(File_Lines(third), "* Version info of original tx0 file");
    ASSERT_GE(original.size(), 3u);
    EXPECT_EQ(original[1].rfind("* Original data file >" + first + "<", 0), 0u) << original[1];
    EXPECT_EQ(original[2].rfind("* Program *", 0), 0u);
}

// A backup may be the very first save, and it must not give the data its name. The first ordinary
// save sets the name and the date, and later saves under other names leave the name alone.
TEST_F(SaveDataTest, FirstNameOfTheDataIsNotTheBackup) {
    Fake_Missing_Sections();
    ASSERT_TRUE(SaveData_tx0(Path("Velmora_data_tx0.bak"), false, false));
    EXPECT_EQ(mParameter.original_Filename, "");
    const std::string survey = Path("survey.tx0");
    ASSERT_TRUE(SaveData_tx0(survey, false, false));
    EXPECT_EQ(mParameter.original_Filename, survey);
    EXPECT_FALSE(mParameter.original_Date.empty());
    EXPECT_EQ(Block(File_Lines(survey), "* original Filename").at(0), "* original Filename = " + survey);
    ASSERT_TRUE(SaveData_tx0(Path("later.tx0"), false, false));
    EXPECT_EQ(mParameter.original_Filename, survey);
}

TEST_F(SaveDataTest, MarkSavedSetsTheFlagsAndCaptionOnlyAfterACompleteWrite) {
    // Static, so that the lambda can reach it without a capture. It keeps its value when the test
    // is repeated in one run, hence the clear.
    static std::string caption;
    caption.clear();
    SaveData_Caption_and_Menus_hook = [](const std::string& name) { caption = name; };
    const std::string path = Path("saved.tx0");
    ASSERT_TRUE(SaveData_tx0(path, false, true));
    EXPECT_TRUE(mData_saved);
    EXPECT_TRUE(mDataR_saved);
    EXPECT_EQ(caption, path);
    // Asked and refused: nothing written, flags cleared.
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Confirm, "File > " + path + "< already exists. Overwrite", BoxAnswer{false, ""});
    // The stream is a temporary that closes at the end of the statement, so "OLD" is on the disk
    // before the next save looks for the file.
    std::ofstream(path, std::ios::binary) << "OLD";
    caption.clear();
    // The save above has set both flags, so finding them false afterwards shows that a refusal
    // clears them and does not just leave them as they were.
    EXPECT_FALSE(SaveData_tx0(path, true, true));
    EXPECT_EQ(File_Text(path), "OLD");
    EXPECT_FALSE(mData_saved);
    EXPECT_FALSE(mDataR_saved);
    EXPECT_EQ(caption, "");
    boxes.Expect(BoxKind::Confirm, "Overwrite", BoxAnswer{true, ""});
    EXPECT_TRUE(SaveData_tx0(path, true, true));
    EXPECT_EQ(File_Lines(path).at(0).rfind("* Data file >", 0), 0u);
    // A new name is not asked about.
    EXPECT_TRUE(SaveData_tx0(Path("new.tx0"), true, false));
}

TEST_F(SaveDataTest, BackupGoesToTheBackupNameBesideTheIniFileWithoutMarkingSaved) {
    // Sets the backup name and the path of the ini file, which the two lines below compare.
    Ini_Init();
    ASSERT_EQ(fs::path(Programm_BackupData_Name).filename(), "Velmora_data_tx0.bak");
    ASSERT_EQ(fs::path(Programm_BackupData_Name).parent_path(), fs::path(ProgrammPfadIniName).parent_path());
    Point(1, 1, 4, 2, 3);
    // The two flags start with opposite values. A backup that set them would turn the first to
    // true, and one that cleared them would turn the second to false, so either mistake is seen.
    mData_saved = false;
    mDataR_saved = true;
    SaveData_tx0_Backup();
    const std::vector<std::string> lines = File_Lines(Programm_BackupData_Name);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind("* Data file >" + Programm_BackupData_Name + "<", 0), 0u);
    EXPECT_EQ(lines.back().substr(0, 5), "    1");
    EXPECT_FALSE(mData_saved);
    EXPECT_TRUE(mDataR_saved);
    EXPECT_EQ(mParameter.original_Filename, "");
    Programm_BackupData_Name.clear();
    SaveData_tx0_Backup();  // no name, no file, no box
}

TEST_F(SaveDataTest, FileThatCannotBeWrittenKeepsTheOldFileAndSaysSo) {
    const std::string path = Path("keep.tx0");
    std::ofstream(path, std::ios::binary) << "OLD\r\n";
    // A folder where the temporary file must go: the write fails whoever runs it, root included.
    ASSERT_TRUE(fs::create_directory(platform::Temp_File_Path(path)));
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "File >" + path + "< can not be written");
    // The call asks for the data to be marked as saved; the flag and the original name must stay
    // unset because the write failed.
    EXPECT_FALSE(SaveData_tx0(path, false, true));
    EXPECT_EQ(File_Text(path), "OLD\r\n");
    EXPECT_FALSE(mData_saved);
    EXPECT_EQ(mParameter.original_Filename, "");
}

// The failing writer stands in a late section, so the header and earlier sections have already
// gone out when it throws. The old file survives only because the new text goes to a temporary
// file, which must be gone afterwards.
TEST_F(SaveDataTest, WriteThatFailsHalfwayKeepsTheOldFileAndLeavesNoTemporaryFile) {
    struct Case {
        const char* what;
        void (*writer)();
    };
    const Case cases[] = {
        {"I/O error", [] {
             FileIO_writeln("* half");
             throw FileIO_Error("disk full");
         }},
        {"fault in a writer", [] {
             FileIO_writeln("* half");
             // Not an error of the file routines but an ordinary exception from a section writer.
             // The save has to catch it too and end in the same way, with the same box.
             throw std::out_of_range("index 1001 outside -1000..1000");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = Path("half.tx0");
        std::ofstream(path, std::ios::binary) << "OLD\r\n";
        SaveData_Sections[SaveData_Measurements].write = c.writer;
        // Made anew for each case, so `shown` holds only the boxes of this save.
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "File >" + path + "< could not be written completely");
        EXPECT_FALSE(SaveData_tx0(path, false, true));
        EXPECT_EQ(File_Text(path), "OLD\r\n");
        EXPECT_FALSE(mData_saved);
        EXPECT_EQ(mParameter.original_Filename, "");
        // The box must also tell the user that the file already there is unchanged.
        EXPECT_NE(boxes.shown.back().text.find("unchanged"), std::string::npos);
        std::vector<std::string> names;
        // Lists whatever is in the folder, so a leftover temporary file would appear as a second
        // name whatever it is called.
        for (const auto& e : fs::directory_iterator(dir.path().toStdString())) names.push_back(e.path().filename());
        EXPECT_EQ(names, std::vector<std::string>{"half.tx0"});
    }
}

// The disk refuses to take more (a full card, a file size limit): the data file and the backup file stay
// as they were, the saved flags stay off, and no half file is left beside them.
TEST_F(SaveDataTest, ADiskThatRefusesAWriteKeepsTheOldFileAndTheOldBackup) {
    // The file must outgrow the 64 KiB limit below. A data line is at least 94 characters long, so
    // 2000 points need more than 188000 bytes against 65536 allowed.
    for (int32_t i = 1; i <= 2000; ++i) Point(i, 1, 4, 2, 3, float(i));
    const std::string data = Path("survey.tx0"), backup = Path("Velmora_data_tx0.bak");
    // Each file holds its own path, so one written in place of the other would be noticed.
    for (const std::string& p : {data, backup}) std::ofstream(p, std::ios::binary) << "OLD " << p << "\r\n";
    Programm_BackupData_Name = backup;
    // Holds the limit for one block. The limit and the signal setting count for the whole process,
    // so the destructor puts both back, or later tests could not write larger files either.
    struct Limit {
        rlimit before{};
        void (*handler)(int) = SIG_DFL;
        Limit() {
            getrlimit(RLIMIT_FSIZE, &before);
            handler = std::signal(SIGXFSZ, SIG_IGN);  // a write beyond the limit fails instead of ending us
            rlimit small = before;
            // Only the soft limit is lowered. The hard limit stays, which lets the destructor
            // raise the soft one again without special rights.
            small.rlim_cur = 64 * 1024;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        ~Limit() {
            setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, handler);
        }
    };
    {
        Limit limit;
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "File >" + data + "< could not be written completely")
            .Expect(BoxKind::Problem, "File >" + backup + "< could not be written completely");
        EXPECT_FALSE(SaveData_tx0(data, false, true));
        // The backup returns nothing, so its failure is seen from the second expected box and from
        // the old content checked below.
        SaveData_tx0_Backup();
    }
    EXPECT_EQ(File_Text(data), "OLD " + data + "\r\n");
    EXPECT_EQ(File_Text(backup), "OLD " + backup + "\r\n");
    EXPECT_FALSE(mData_saved);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path().toStdString())) names.push_back(e.path().filename());
    // A directory is listed in no fixed order. After sorting, the capital V comes before the small
    // s.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Velmora_data_tx0.bak", "survey.tx0"}));
    // With room again the same save goes through.
    EXPECT_TRUE(SaveData_tx0(data, false, true));
    EXPECT_EQ(File_Lines(data).back().substr(0, 5), " 2000");
}

TEST_F(SaveDataTest, PartFilesOfAMixedProfileDescribeTheirPartAndKeepItsPoints) {
    Fake_Missing_Sections();
    // 101 is the mixed type whose parts are 0, Wenner, and 1, dipole-dipole. Points 1 and 3 have M
    // and N between A and B at equal distances, while point 2 has the pairs A B and M N one after
    // the other.
    Electrode_MeasurementType = 101;
    Point(1, 1, 4, 2, 3);  // Wenner
    Point(2, 1, 2, 3, 4);  // dipole-dipole
    Point(3, 2, 5, 3, 4);  // Wenner
    struct Case {
        int32_t type;
        std::vector<std::string> nums;
    };
    for (const Case& c : {Case{0, {"1", "3"}}, Case{1, {"2"}}}) {
        SCOPED_TRACE(c.type);
        const std::string path = Path("part" + std::to_string(c.type) + ".tx0");
        ASSERT_TRUE(SaveData_tx0(path, false, true, true, c.type));
        const std::vector<std::string> lines = File_Lines(path);
        EXPECT_EQ(lines[1], "* Data file is a part (meas. type = " + std::to_string(c.type) +
                                ") of a data file measured as \"mixed array\" (meas. type = 101)");
        // The profile section must describe the part, so the type is changed while the sections
        // are written. The next line checks that it is 101 again after the save, as the list in
        // memory is still the mixed one.
        EXPECT_EQ(type_seen_by_profile, c.type);
        EXPECT_EQ(Electrode_MeasurementType, 101);
        const std::vector<std::string> data = Block(lines, "* Data *");
        // Three lines, the section header among them, stand before the points. The points keep the
        // numbers they have in the full list: part 0 has 1 and 3, not 1 and 2.
        ASSERT_EQ(data.size(), 3 + c.nums.size());
        for (size_t k = 0; k < c.nums.size(); ++k) EXPECT_EQ(data[3 + k].substr(0, 5), "    " + c.nums[k]);
    }
    // A part of the profile's own type says nothing about parts.
    Electrode_MeasurementType = 1;
    ASSERT_TRUE(SaveData_tx0(Path("same.tx0"), false, false, true, 1));
    EXPECT_EQ(File_Lines(Path("same.tx0"))[1].rfind("* Data file is a part", 0), std::string::npos);
}

TEST_F(SaveDataTest, FileSavedFromAPartFileNamesThePartFileAsItsOriginal) {
    Fake_Missing_Sections();
    Electrode_MeasurementType = 101;
    Point(1, 1, 4, 2, 3);
    const std::string part = Path("survey_Wenner.tx0"), again = Path("again.tx0");
    // The part's second line tells of the mixed file. It begins much like the line with the name,
    // so the reader must not take it for that line.
    ASSERT_TRUE(SaveData_tx0(part, false, false, true, 0));
    const std::string data_line = File_Lines(part).at(0);
    ASSERT_EQ(data_line.rfind("* Data file >" + part + "<  * ", 0), 0u);
    bool ok = false;
    FileIO_open(1, false, part, ok);
    ASSERT_TRUE(ok);
    FileIO_Read_Version_Info();
    FileIO_close();
    ASSERT_TRUE(SaveData_tx0(again, false, false));
    const std::vector<std::string> original = Block(File_Lines(again), "* Version info of original tx0 file");
    ASSERT_GE(original.size(), 2u);
    // The part file's name and date, not its part line.
    EXPECT_EQ(original[1], "* Original d" + data_line.substr(3));
}

TEST_F(SaveDataTest, MultiFrequencyWritesOneBlockPerSoundingFrequencyAndOneHeader) {
    mParameter.f_sounding = true;
    // Both ends belong to the range, so the frequencies 2, 3 and 4 are written.
    mParameter.f_num_sounding_min = 2, mParameter.f_num_sounding_max = 4;
    for (int32_t f = 2; f <= 4; ++f) {
        for (int32_t i = 1; i <= 2; ++i) {
            mData_type& d = mData_ary_f[f][i];
            d.A = 1, d.B = 4, d.M = 2, d.N = 3;
            d.f_Hz = float(f);
            // Every value is different and tells where it came from: frequency 4, point 2 gives
            // 42.
            d.rho_ohmm = float(10 * f + i);
        }
    }
    // Point() is not used here, so the number of points, which holds for every frequency, is set
    // by hand.
    mData_ary_max = 2;
    const std::string path = Path("multi.tx0");
    ASSERT_TRUE(SaveData_tx0(path, false, false));
    const std::vector<std::string> lines = File_Lines(path);
    const std::vector<std::string> data = Block(lines, "* Data *");
    ASSERT_EQ(data.size(), 3u + 6u);
    std::vector<std::string> firsts;
    // The first five characters hold the point number and the six from column 88 the frequency,
    // enough to show that the points run through completely before the next frequency begins.
    for (size_t k = 3; k < data.size(); ++k) firsts.push_back(data[k].substr(0, 5) + "|" + data[k].substr(88, 6));
    EXPECT_EQ(firsts, (std::vector<std::string>{"    1|  2.00", "    2|  2.00", "    1|  3.00", "    2|  3.00",
                                                "    1|  4.00", "    2|  4.00"}));
    // The save goes through mData_ary for each frequency in turn and leaves the last list there.
    EXPECT_FLOAT_EQ(mData_ary[2].rho_ohmm, 42.0f);  // the list of the last frequency
    EXPECT_EQ(Section_Names(lines).back(), "Data");
}

TEST_F(SaveDataTest, MixedProfilesNameTheirPartFiles) {
    struct Case {
        uint8_t mode;
        int32_t type;
        std::vector<std::string> parts;
    };
    const Case cases[] = {{0, 101, {"_Wenner:0", "_DipDip:1"}},
                          {0, 102, {"_Wenner:0", "_Schlumberger:2"}},
                          {0, 0, {}},
                          {1, 101, {}}};
    for (const Case& c : cases) {
        Profiling_or_Mapping = c.mode;
        Electrode_MeasurementType = c.type;
        std::vector<std::string> parts;
        for (const SaveData_Part& p : SaveData_Mixed_Parts()) parts.push_back(p.suffix + ":" + std::to_string(p.type));
        // The mode is a uint8_t, which a stream would print as a character, so it is turned into
        // an int for the message.
        EXPECT_EQ(parts, c.parts) << int(c.mode) << " " << c.type;
    }
}

TEST_F(SaveDataTest, SavedFileReadsBackIntoTheSameList) {
    Point(1, 1, 4, 2, 3, 123.5f);
    // A is missing here, as with a remote pole that is not used, and has to come back as missing
    // and not as electrode 0.
    Point(2, MissingValue_int, 5, 2, 3, 99.25f);
    mData_ary[2].A = MissingValue_int;
    const std::string path = Path("back.tx0");
    ASSERT_TRUE(SaveData_tx0(path, false, false));
    // Empties the list, so the values checked below can only come from the file.
    mData_ary_reset();
    bool ok = false;
    FileIO_open(1, false, path, ok);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(mData_Read_File_To_mData());
    FileIO_close();
    ASSERT_EQ(mData_ary_max, 2);
    EXPECT_EQ(mData_ary[2].A, MissingValue_int);
    EXPECT_FLOAT_EQ(mData_ary[2].rho_ohmm, 99.25f);
    EXPECT_FLOAT_EQ(mData_ary[1].rho_ohmm, 123.5f);
}

}  // namespace
