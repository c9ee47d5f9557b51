/*
 * Exercises the INI settings primitives against a real file in a temporary folder, comparing both
 * the values handed back and the exact bytes on disk. Two globals steer the code under test:
 * ProgrammPfadIniName names the file, and Ini_read sets the direction, 1 to read and 0 to write,
 * so a test changes them before the calls they govern. The same Ini_Readwrite call therefore
 * stores its variable in one phase and fills it in the next. Later tests cover failing writes, a
 * second store on the same file, and how Ini_Init picks the folder and brings old files into it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>

#include "core/constvar.h"
#include "core/ini.h"
#include "core/tools_common_getfolderar.h"
#include "platform/decimal_separator.h"
#include "platform/text_codec.h"
#include "tests/support/scripted_boxes.h"

namespace fs = std::filesystem;

namespace {

// Returns the contents undecoded, so an expectation can pin CR LF line ends and single-byte
// characters such as \xFC exactly.
std::string File_Bytes(const std::string& path) {
    std::string b;
    platform::Read_File_Bytes(path, b);
    return b;
}

// The assertion sits in a helper function, so a failed write marks the test as failed and leaves
// this helper, but the calling test still runs on.
void Put_File(const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(platform::Write_File_Atomic(path, bytes));
}

class IniTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The folder starts out empty, so no settings file exists until a test puts one there or a
        // write creates it.
        ProgrammPfadIniName = dir.filePath("Velmora.INI").toStdString();
    }
    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
    QTemporaryDir dir;
};

// Writes one value of each kind, compares the whole file, then reads everything back under
// differently cased names and with the other decimal separator.
TEST_F(IniTest, WrittenFileLooksLikeAProfileFileAndReadsBackCaseInsensitive) {
    platform::DecimalSeparator_Set(',');
    Ini_read = 0;
    int32_t n = 42;
    float f = 2.5f;
    double e = -0.125;
    bool b = true;
    // The value holds an equals sign and quotes to show that the line is split at its first "="
    // and that quotes are kept as ordinary text.
    std::string s = "Grüße, a=b \"q\"";
    Ini_Readwrite_Integer("Program options", "number", n, 0);
    // The two numbers after the variable are field width and decimals: 2.5 with 8 and 3 becomes
    // "2,500", padded on the left with three blanks to eight characters.
    Ini_Readwrite_Single("Program options", "spacing", f, 8, 3, 0);
    Ini_Readwrite_Extended("Program options", "offset", e, 10, 4, 0);
    Ini_Readwrite_Boolean("Program options", "flag", b, false);
    Ini_Readwrite_String("Program options", "comment", s, "");
    // Keys appear in the order they were first written. The literal is broken after \xDF because a
    // hex escape would otherwise swallow the following "e" as another digit.
    EXPECT_EQ(File_Bytes(ProgrammPfadIniName),
              "[Program options]\r\nnumber=42\r\nspacing=   2,500\r\noffset=   -0,1250\r\nflag=1\r\n"
              "comment=Gr\xFC\xDF" "e, a=b \"q\"\r\n");

    platform::DecimalSeparator_Set('.');  // a file written with commas reads on a point system
    Ini_read = 1;
    // Clears the variables so that the checks below can pass only with values that came from the
    // file.
    n = 0, f = 0, e = 0, b = false, s.clear();
    Ini_Readwrite_Integer("PROGRAM OPTIONS", "Number", n, 0);
    Ini_Readwrite_Single("program options", "SPACING", f, 8, 3, 0);
    Ini_Readwrite_Extended("Program Options", "offset", e, 10, 4, 0);
    Ini_Readwrite_Boolean("program OPTIONS", "FLAG", b, false);
    Ini_Readwrite_String("Program options", "Comment", s, "");
    EXPECT_EQ(n, 42);
    EXPECT_FLOAT_EQ(f, 2.5f);
    EXPECT_DOUBLE_EQ(e, -0.125);
    EXPECT_TRUE(b);
    EXPECT_EQ(s, "Grüße, a=b \"q\"");

    // Writing a key in another case replaces it and keeps the spelling already in the file.
    Ini_read = 0;
    n = 7;
    Ini_Readwrite_Integer("PROGRAM OPTIONS", "NUMBER", n, 0);
    EXPECT_NE(File_Bytes(ProgrammPfadIniName).find("[Program options]\r\nnumber=7\r\n"), std::string::npos);
}

TEST_F(IniTest, BlanksAroundTheNamesACallerPassesAreDropped) {
    Ini_read = 0;
    // Two writes with the same padded names: 5 creates the line, and 6 has to find it again
    // although the stored names carry no blanks.
    for (int32_t v : {5, 6}) Ini_Readwrite_Integer(" Cable(1) ", "used ", v, 0);
    EXPECT_EQ(File_Bytes(ProgrammPfadIniName), "[Cable(1)]\r\nused=6\r\n");  // replaced, not added again
    Ini_read = 1;
    int32_t n = 0;
    // The default is -1, so a 6 proves that the lookup matched although the blanks now sit
    // elsewhere.
    Ini_Readwrite_Integer("Cable(1)", " used", n, -1);
    EXPECT_EQ(n, 6);
    Ini_read = 0;
    Ini_DeleteKey("Cable(1) ", " USED ");
    // Deleting the last key leaves the section header behind; erasing the section is what empties
    // the file.
    EXPECT_EQ(File_Bytes(ProgrammPfadIniName), "[Cable(1)]\r\n");
    Ini_EraseSection("cable(1)  ");
    EXPECT_EQ(File_Bytes(ProgrammPfadIniName), "");
}

TEST_F(IniTest, BooleansAreAnyIntegerOtherThanZero) {
    // Covers both signs and the smallest 32-bit integer. Text that is no integer, such as "x1", is
    // tried with both defaults to show that the result follows the default.
    const struct {
        const char* text;
        bool def;
        bool expected;
    } cases[] = {{"1", false, true},          {"0", true, false},     {"-1", false, true},
                 {"2", false, true},          {"-2147483648", false, true}, {"x1", true, true},
                 {"x1", false, false},        {"", true, true}};
    for (const auto& c : cases) {
        Put_File(ProgrammPfadIniName, std::string("[S]\r\nb=") + c.text + "\r\n");
        Ini_read = 1;
        // Starts from the opposite of the expected result, so a call that leaves the variable
        // alone fails.
        bool b = !c.expected;
        Ini_Readwrite_Boolean("S", "b", b, c.def);
        EXPECT_EQ(b, c.expected) << '"' << c.text << "\" default " << c.def;
    }
}

TEST_F(IniTest, ReadsFilesOfThePlatformWithLfBlanksAndForeignLines) {
    Put_File(ProgrammPfadIniName, "; written elsewhere\n[Measurement parameters]\nU min =   10.000  \n"
                                  "flag=\ncount=x12\n[Other]\nkey=value\n");
    float f = 0;
    bool b = true;
    int32_t n = 0;
    std::string s;
    // The key name contains a blank and the value is padded on both sides; 10 instead of the
    // default 1 shows that both were handled.
    Ini_Readwrite_Single("Measurement parameters", "U min", f, 8, 3, 1);
    Ini_Readwrite_Boolean("Measurement parameters", "flag", b, true);
    Ini_Readwrite_Integer("Measurement parameters", "flag", n, -5);
    EXPECT_FLOAT_EQ(f, 10.0f);
    EXPECT_TRUE(b);   // empty text: the default
    EXPECT_EQ(n, -5);
    // n still holds -5 from the call before, so the different default -6 shows that this call
    // really assigned it.
    Ini_Readwrite_Integer("Measurement parameters", "count", n, -6);
    EXPECT_EQ(n, -6);  // not an integer: the default
    Ini_Readwrite_String("other", "KEY", s, "");
    EXPECT_EQ(s, "value");

    Ini_read = 0;  // a rewrite keeps the other sections and keys
    n = 3;
    Ini_Readwrite_Integer("Measurement parameters", "count", n, 0);
    // The file was put down with bare LF ends. After the rewrite its lines end in CR LF, while the
    // padding around the untouched value survives.
    const std::string after = File_Bytes(ProgrammPfadIniName);
    EXPECT_NE(after.find("[Other]\r\nkey=value\r\n"), std::string::npos);
    EXPECT_NE(after.find("\r\nU min =   10.000  \r\n"), std::string::npos);  // untouched lines stay
    EXPECT_NE(after.find("count=3\r\n"), std::string::npos);
}

TEST_F(IniTest, MissingKeysGiveDefaultsAndRealDefaultsAreRounded) {
    // Every variable starts at something other than its default, so an untouched one would show
    // up.
    int32_t n = 1;
    float f = 1;
    double e = 1;
    bool b = false;
    std::string s = "x";
    Ini_Readwrite_Integer("S", "n", n, 17);
    // A real default passes through the same decimals as a stored value: 0.0001 with three
    // decimals becomes 0, and 2.46 with one decimal becomes 2.5.
    Ini_Readwrite_Single("S", "f", f, 8, 3, 0.0001f);
    Ini_Readwrite_Extended("S", "e", e, 8, 1, 2.46);
    Ini_Readwrite_Boolean("S", "b", b, true);
    Ini_Readwrite_String("S", "s", s, "def");
    EXPECT_EQ(n, 17);
    EXPECT_EQ(f, 0.0f);
    EXPECT_DOUBLE_EQ(e, 2.5);
    EXPECT_TRUE(b);
    EXPECT_EQ(s, "def");
    EXPECT_FALSE(fs::exists(ProgrammPfadIniName));  // reading never creates the file
}

TEST_F(IniTest, ARealThatIsNoNumberSaysSoAndGivesTheMissingValue) {
    Put_File(ProgrammPfadIniName, "[S]\r\nf=abc\r\n");
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "< is not a number");
    float f = 3;
    // The default 1.0 is not used here, because the key exists. Unreadable real text raises a
    // problem box and yields -999.999, whereas an unreadable integer falls back to its default.
    Ini_Readwrite_Single("S", "f", f, 8, 3, 1.0f);
    EXPECT_FLOAT_EQ(f, -999.999f);
}

TEST_F(IniTest, AnyOtherDirectionTouchesNothing) {
    Put_File(ProgrammPfadIniName, "[S]\r\nn=5\r\nf=5\r\nb=1\r\ns=five\r\n");
    const std::string before = File_Bytes(ProgrammPfadIniName);
    // Directions other than 0 and 1 must do nothing. The variables start at 9, which is neither
    // the stored 5 nor the default 0, so a read and a fallback to the default would both be
    // noticed.
    for (int32_t dir_flag : {2, -1}) {
        Ini_read = dir_flag;
        int32_t n = 9;
        float f = 9;
        double e = 9;
        bool b = false;
        std::string s = "nine";
        Ini_Readwrite_Integer("S", "n", n, 0);
        Ini_Readwrite_Single("S", "f", f, 8, 3, 0);
        Ini_Readwrite_Extended("S", "f", e, 8, 3, 0);
        Ini_Readwrite_Boolean("S", "b", b, false);
        Ini_Readwrite_String("S", "s", s, "");
        // Erasing and deleting obey the direction as well, so they must leave the file as it was.
        Ini_EraseSection("S");
        Ini_DeleteKey("S", "n");
        EXPECT_EQ(n, 9);
        EXPECT_EQ(f, 9);
        EXPECT_EQ(e, 9);
        EXPECT_FALSE(b);
        EXPECT_EQ(s, "nine");
        EXPECT_EQ(File_Bytes(ProgrammPfadIniName), before);
    }
}

TEST_F(IniTest, EraseSectionAndDeleteKeyOnlyWhenWriting) {
    Put_File(ProgrammPfadIniName, "[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
    Ini_read = 1;
    Ini_EraseSection("a");
    Ini_DeleteKey("A", "X");
    // With Ini_read at 1 both calls return without effect, even though the section and the key
    // exist.
    EXPECT_EQ(File_Bytes(ProgrammPfadIniName), "[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
    Ini_read = 0;
    Ini_DeleteKey("A", "X");
    Ini_EraseSection("b");
    // Removing a key from a section that does not exist is no error and changes nothing.
    Ini_DeleteKey("nothing", "here");
    EXPECT_EQ(File_Bytes(ProgrammPfadIniName), "[A]\r\ny=2\r\n");
}

TEST_F(IniTest, TwoStoresWritingOneFileKeyByKeyLoseNoKey) {
    // The program (through the primitives) and the driver library (its own store) share the file.
    const IniFile driver(ProgrammPfadIniName);
    // The two writers alternate on purpose: a store that wrote back a copy loaded earlier would
    // drop the keys the other one had added since.
    for (int i = 0; i < 40; ++i) {
        Ini_read = 0;
        int32_t v = i;
        Ini_Readwrite_Integer("Program options", "key " + std::to_string(i), v, 0);
        driver.Write("Device Orvane CorvenaL", "Key " + std::to_string(i), std::to_string(100 + i));
        // Both write the shared section; the later write wins.
        Ini_Readwrite_Integer("Device Orvane CorvenaL", "shared", v, 0);
        // Uses another case than the line above, so it has to land on the same section and key. In
        // the last round, i = 39, the primitives store 39 and this call then replaces it with -39.
        driver.Write("DEVICE ORVANE CORVENAL", "SHARED", std::to_string(-i));
    }
    Ini_read = 1;
    for (int i = 0; i < 40; ++i) {
        int32_t a = -1;
        int32_t b = -1;
        Ini_Readwrite_Integer("Program options", "KEY " + std::to_string(i), a, -1);
        Ini_Readwrite_Integer("device orvane corvenal", "key " + std::to_string(i), b, -1);
        // The default -1 would appear here for a key that one writer had lost.
        EXPECT_EQ(a, i);
        EXPECT_EQ(b, 100 + i);
    }
    std::string shared;
    ASSERT_TRUE(driver.Read("Device Orvane CorvenaL", "shared", shared));
    EXPECT_EQ(shared, "-39");
    const std::string bytes = File_Bytes(ProgrammPfadIniName);
    EXPECT_EQ(bytes.find("[DEVICE"), std::string::npos);  // one section, not two spellings
}

TEST_F(IniTest, AFailedWriteRaisesAndKeepsTheFile) {
    int32_t n = 2;
    Ini_read = 0;
    const std::string good = ProgrammPfadIniName;
    // The parent folder "missing" does not exist and the write is not expected to create it, so
    // the call must raise.
    ProgrammPfadIniName = Path("missing/Velmora.INI");
    EXPECT_THROW(Ini_Readwrite_Integer("S", "n", n, 0), Ini_Error);
    ProgrammPfadIniName = good;
    Put_File(ProgrammPfadIniName, "[S]\r\nn=1\r\n");
    ::chmod(ProgrammPfadIniName.c_str(), 0444);
    // Mode 0444 protects the file but leaves its folder writable, where a plain rename over the
    // file would still succeed; the write must be refused all the same.
    EXPECT_THROW(Ini_Readwrite_Integer("S", "n", n, 0), Ini_Error);
    EXPECT_THROW(Ini_EraseSection("S"), Ini_Error);
    EXPECT_EQ(File_Bytes(ProgrammPfadIniName), "[S]\r\nn=1\r\n");
    ::chmod(ProgrammPfadIniName.c_str(), 0644);
    // A folder where the temporary file must go: the rewrite fails whoever runs it, root included.
    const std::string temp = platform::Temp_File_Path(ProgrammPfadIniName);
    ASSERT_TRUE(fs::create_directory(temp));
    // Key "m" is new, so this call cannot pass as an unchanged value and has to attempt the
    // rewrite.
    EXPECT_THROW(Ini_Readwrite_Integer("S", "m", n, 0), Ini_Error);
    EXPECT_THROW(Ini_EraseSection("S"), Ini_Error);
    EXPECT_THROW(Ini_DeleteKey("S", "n"), Ini_Error);
    EXPECT_EQ(File_Bytes(ProgrammPfadIniName), "[S]\r\nn=1\r\n");
    // The failed attempts must not clear away what occupies the temporary path.
    EXPECT_TRUE(fs::is_directory(temp));
}

TEST_F(IniTest, StoringAnUnchangedKeyLeavesTheFileAlone) {
    Put_File(ProgrammPfadIniName, "[S]\r\nn=2\r\nm=1\r\n");
    // With the temporary file's place blocked a rewrite would raise, so no raise means no rewrite.
    const std::string temp = platform::Temp_File_Path(ProgrammPfadIniName);
    ASSERT_TRUE(fs::create_directory(temp));
    int32_t n = 2;
    Ini_read = 0;
    // Names in another case with an equal value still count as unchanged.
    EXPECT_NO_THROW(Ini_Readwrite_Integer("s", "N", n, 0));
    n = 3;
    // A different value needs the rewrite and runs into the blocked path; once the folder is
    // removed, the same call succeeds.
    EXPECT_THROW(Ini_Readwrite_Integer("S", "n", n, 0), Ini_Error);
    fs::remove(temp);
    Ini_Readwrite_Integer("S", "n", n, 0);
    EXPECT_EQ(File_Bytes(ProgrammPfadIniName), "[S]\r\nn=3\r\nm=1\r\n");
}

TEST_F(IniTest, AFileThatCannotBeReadReadsAsDefaultsAndIsNotOverwritten) {
    ASSERT_TRUE(fs::create_directory(ProgrammPfadIniName));  // a folder stands where the file should be
    Ini_read = 1;
    int32_t n = 0;
    float f = 0;
    double e = 0;
    bool b = false;
    std::string s;
    // Each kind of read has to fall back to its default quietly, while IniFile::Read reports the
    // failure by returning false.
    EXPECT_NO_THROW({
        Ini_Readwrite_Integer("S", "n", n, 17);
        Ini_Readwrite_Single("S", "f", f, 8, 2, 1.5f);
        Ini_Readwrite_Extended("S", "e", e, 8, 2, 2.5);
        Ini_Readwrite_Boolean("S", "b", b, true);
        Ini_Readwrite_String("S", "s", s, "def");
        EXPECT_EQ(Ini_Read_Integer("S", "n", 4), 4);
        EXPECT_TRUE(Ini_IsNew());
        std::string v;
        EXPECT_FALSE(IniFile(ProgrammPfadIniName).Read("S", "s", v));
    });
    EXPECT_EQ(n, 17);
    EXPECT_FLOAT_EQ(f, 1.5f);
    EXPECT_DOUBLE_EQ(e, 2.5);
    EXPECT_TRUE(b);
    EXPECT_EQ(s, "def");
    Ini_read = 0;
    // Writing raises instead of treating the unreadable path as an empty file, which would replace
    // what stands there.
    EXPECT_THROW(Ini_Readwrite_Integer("S", "n", n, 0), Ini_Error);
    EXPECT_TRUE(fs::is_directory(ProgrammPfadIniName));
}

TEST_F(IniTest, AKeyWriteKeepsEveryOtherLineByteForByte) {
    // Bytes the code page leaves unassigned, padding and foreign lines in lines the write does not touch.
    const std::string other = "[S]\r\nraw=\x81\x8D\x8F\x90\x9D \xE4\x80\r\n  odd line \t\r\n; \x9D comment\r\n";
    // The key to be changed comes last, so the expected file is the unchanged prefix followed by
    // the new line.
    Put_File(ProgrammPfadIniName, other + "n=1\r\n");
    Ini_read = 0;
    int32_t n = 2;
    Ini_Readwrite_Integer("S", "n", n, 0);
    EXPECT_EQ(File_Bytes(ProgrammPfadIniName), other + "n=2\r\n");
    Ini_read = 1;
    std::string raw;
    Ini_Readwrite_String("S", "raw", raw, "");
    // Unassigned bytes map to the code points of the same number, \x81 to U+0081 for instance,
    // which lets the write below turn them back into the same bytes.
    EXPECT_EQ(raw, "\u0081\u008D\u008F\u0090\u009D ä€");
    Ini_read = 0;
    Ini_Readwrite_String("S", "copy", raw, "");  // and a value holding them is written back as those bytes
    EXPECT_NE(File_Bytes(ProgrammPfadIniName).find("copy=\x81\x8D\x8F\x90\x9D \xE4\x80\r\n"), std::string::npos);
}

TEST_F(IniTest, IsNewUntilACableSetupIsStored) {
    Put_File(ProgrammPfadIniName, "");
    Ini_read = 0;
    EXPECT_TRUE(Ini_IsNew());
    // Ini_IsNew leaves the direction at reading, even when it was 0 before, so a caller that wants
    // to write afterwards has to set it again.
    EXPECT_EQ(Ini_read, 1);
    Put_File(ProgrammPfadIniName, "[cable SETUP]\r\nNumber of cables=2\r\n");
    EXPECT_FALSE(Ini_IsNew());
}

TEST(IniFolders, SpecialFoldersEndInASeparatorAndAppDataFollowsTheOverride) {
    // The variable has to be set before this test runs, since a std::string cannot be built from a
    // null pointer.
    const std::string base = std::getenv("VELMORA_APPDATA");
    EXPECT_EQ(GetSpecialFolder(SpecialFolder_AppData), base + "/");
    EXPECT_EQ(GetFolderAR("Velmora"), base + "/Velmora/");
    EXPECT_EQ(GetSpecialFolder(19).back(), '/');
    // Folder numbers without a mapping give an empty string rather than a lone separator.
    EXPECT_EQ(GetSpecialFolder(24), "");
    EXPECT_EQ(GetSpecialFolder(-1), "");
}

// Test programs run in parallel: one that followed an exported VELMORA_APPDATA would share its settings
// file with every other. This test runs itself again as a child program with that variable set.
TEST(IniFolders, ATestProgramKeepsItsOwnSettingsFolderWhateverTheEnvironmentSays) {
    // The same test body serves two processes, and this variable tells the child that it must
    // store a key and return instead of starting another child.
    if (std::getenv("VELMORA_TEST_CHILD_WRITES_INI")) {  // the child: store a key where the program would
        Ini_Init();
        Ini_Write_Integer("Program options", "child", 1);
        // The path must lie below the variable's present value in the child. Together with the
        // parent's check that the shared folder stays empty, this shows that the child no longer
        // uses the value it was given.
        EXPECT_NE(ProgrammPfadIniName.find(std::getenv("VELMORA_APPDATA")), std::string::npos);
        return;
    }
    QTemporaryDir shared;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELMORA_APPDATA", shared.path());
    env.insert("VELMORA_TEST_CHILD_WRITES_INI", "1");
    child.setProcessEnvironment(env);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The filter is built from the running test's own names, so the child executes this one test
    // and nothing else.
    child.start(QCoreApplication::applicationFilePath(),
                {QString("--gtest_filter=%1.%2").arg(info->test_suite_name(), info->name())});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    EXPECT_TRUE(QDir(shared.path()).isEmpty());  // the child wrote into a folder of its own
}

TEST(IniInit, CreatesTheFolderAndMovesOldFilesProgramFolderLast) {
    QTemporaryDir appdata, root, prog;
    setenv("VELMORA_APPDATA", appdata.path().toLocal8Bit().constData(), 1);
    Ini_Old_Drive_Root = root.path().toStdString();
    ProgrammPfad = prog.path().toStdString();  // without a trailing separator
    // Both old locations hold a file with different contents. The program folder is handled last,
    // so its "from=program" ends up in the new place.
    Put_File(root.filePath("Velmora.INI").toStdString(), "[S]\r\nfrom=root\r\n");
    Put_File(prog.filePath("Velmora.INI").toStdString(), "[S]\r\nfrom=program\r\n");
    Ini_Init();
    EXPECT_EQ(ProgrammPfadIniName, appdata.path().toStdString() + "/Velmora/Velmora.INI");
    EXPECT_EQ(Programm_BackupData_Name, appdata.path().toStdString() + "/Velmora/Velmora_data_tx0.bak");
    EXPECT_EQ(File_Bytes(ProgrammPfadIniName), "[S]\r\nfrom=program\r\n");
    // Neither old file may remain, which distinguishes a move from a copy.
    EXPECT_FALSE(fs::exists(root.filePath("Velmora.INI").toStdString()));
    EXPECT_FALSE(fs::exists(prog.filePath("Velmora.INI").toStdString()));

    // A program folder that is the INI folder itself keeps its file.
    ProgrammPfad = appdata.path().toStdString() + "/Velmora/";
    // Source and target are now the same file, so moving it must not end in deleting it.
    Ini_Init();
    EXPECT_EQ(File_Bytes(ProgrammPfadIniName), "[S]\r\nfrom=program\r\n");
}

}  // namespace
