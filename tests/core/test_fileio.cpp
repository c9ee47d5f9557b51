/*
 * Exercises the text-file layer under the data files: key lines and their lookup, section headers,
 * opening, replacing and probing files, and the version block. Its functions share one open file
 * outside the fixture, opened with mode 0 for writing and 1 for reading, so a test closes what it
 * wrote before it reads it. Text in memory is UTF-8 while the file holds one byte per character,
 * and many cases turn on that difference. Lookups search the whole file, so a reader that walks
 * the lines afterwards needs FileIO_reset first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>

#include "core/tools_fileio.h"
#include "platform/decimal_separator.h"
#include "platform/text_codec.h"
#include "tests/support/scripted_boxes.h"

namespace {

class FileIOTest : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
    // Reads past the FileIO functions, so it shows the encoding and line ends as stored, even
    // while a new version is being written.
    std::string Bytes(const std::string& path) const {
        std::string b;
        platform::Read_File_Bytes(path, b);
        return b;
    }
    void Write_File(const std::string& path, const std::vector<std::string>& lines) {
        bool ok = false;
        FileIO_open(0, false, path, ok);
        ASSERT_TRUE(ok);
        for (const auto& l : lines) FileIO_writeln(l);
        FileIO_close();
    }
    void Open_Read(const std::string& path) {
        bool ok = false;
        FileIO_open(1, false, path, ok);
        ASSERT_TRUE(ok);
    }
    // Also runs when an assertion ends a test early, and before the member dir removes its folder.
    // Closing with nothing open is accepted.
    void TearDown() override { FileIO_close(); }
    QTemporaryDir dir;
};

TEST_F(FileIOTest, KeyLinesAreWrittenAsSpecifiedAndReadBack) {
    const std::string f = Path("a.tx0");
    bool ok = false;
    FileIO_open(0, false, f, ok);
    ASSERT_TRUE(ok);
    int32_t i = 7;
    float s = 2.5f;
    double r = -12.125;
    bool b = true;
    std::string t = "Ä text ";
    std::string empty;
    // The separator is a program-wide setting. The file is written with a comma and read with a
    // point set, so a number has to be understood whichever of the two is in use.
    platform::DecimalSeparator_Set(',');
    // The width pads on the left: 7 in three columns gives "  7", and 2.5 in six columns with two
    // decimals gives "  2,50". The last argument is the default, which matters for reading.
    FileIO_Readwrite_Integer(0, "K", i, 3, 0);
    FileIO_Readwrite_Single(0, "F", s, 6, 2, 0);
    FileIO_Readwrite_Real(0, "Cable 1 ", r, 10, 3, 0);  // keys may end in a blank
    FileIO_Readwrite_Boolean(0, "B", b, false);
    FileIO_Readwrite_String(0, "T", t, 0);
    // An empty text is written as "-", padded to the width. Reading does not turn it back: the
    // caller gets eleven blanks and the dash.
    FileIO_Readwrite_String(0, "E", empty, 12);
    std::string umlaut = "Gr\u00fc\u00dfe";
    // Five characters in a width of 8 get three blanks; counted as seven UTF-8 bytes they would
    // get one.
    FileIO_Readwrite_String(0, "U", umlaut, 8);  // padded to characters of the file, not UTF-8 bytes
    // A mode other than 0 and 1 writes nothing, so "never" is missing from the expected bytes.
    FileIO_Readwrite_Integer(7, "never", i, 3, 0);
    FileIO_close();
    EXPECT_EQ(Bytes(f), "* K =   7\r\n* F =   2,50\r\n* Cable 1  =    -12,125\r\n* B = 1\r\n* T = \xC4 text \r\n"
                        "* E =            -\r\n* U =    Gr\xFC\xDF" "e\r\n");

    platform::DecimalSeparator_Set('.');
    Open_Read(f);
    // The variables are spoiled first, so one that reading left untouched cannot pass.
    i = 0, s = 0, r = 0, b = false, t.clear(), empty = "x";
    FileIO_Readwrite_Integer(1, "K", i, 3, -1);
    FileIO_Readwrite_Single(1, "F", s, 6, 2, -1);
    FileIO_Readwrite_Real(1, "Cable 1 ", r, 10, 3, -1);
    FileIO_Readwrite_Boolean(1, "B", b, false);
    FileIO_Readwrite_String(1, "T", t, 0);
    FileIO_Readwrite_String(1, "E", empty, 12);
    EXPECT_EQ(i, 7);
    EXPECT_FLOAT_EQ(s, 2.5f);
    EXPECT_DOUBLE_EQ(r, -12.125);
    EXPECT_TRUE(b);
    EXPECT_EQ(t, "Ä text");  // one blank trimmed at each end
    EXPECT_EQ(empty, std::string(11, ' ') + "-");
}

TEST_F(FileIOTest, LookupScansTheWholeFileAndTheLastMatchWins) {
    const std::string f = Path("b.tx0");
    Write_File(f, {"* Cable settings ***", "* N = 1", "* Mapping Loops = 3", "* Mapping List = a b",
                   "* Mapping L = 9", "   1   2   3", "* N = 2", "* Empty =", "* Blank = "});
    Open_Read(f);
    int32_t n = 0;
    FileIO_Readwrite_Integer(1, "N", n, 0, -1);
    EXPECT_EQ(n, 2);
    std::string v;
    // The Loops and List lines begin with this key too; the answer is 9 because that line comes
    // last.
    FileIO_read_Value("Mapping L", v);
    EXPECT_EQ(v, "9");
    // The value is cut by position, not at the equals sign: ten key characters put it at column
    // 15, the "s" of "Loops".
    FileIO_read_Value("Mapping Lo", v);  // a key matches every line that begins with it
    EXPECT_EQ(v, "s = 3");
    int line = -1;
    FileIO_find_Key_Line(line, "Mapping List", v);
    // Lines count from 1, and 0 means the key was not found.
    EXPECT_EQ(line, 4);
    EXPECT_EQ(v, "a b");
    FileIO_find_Key_Line(line, "absent", v);
    EXPECT_EQ(line, 0);
    EXPECT_EQ(v, "");
    for (const char* key : {"Empty", "Blank"}) {
        n = 5;
        // A key line without a value gives the default, just as a missing key does.
        FileIO_Readwrite_Integer(1, key, n, 0, -3);
        EXPECT_EQ(n, -3) << key;
        FileIO_read_Value(key, v);
        EXPECT_EQ(v, "") << key;
    }
    double r = 4;
    FileIO_Readwrite_Real(1, "absent", r, 8, 2, 1.5);
    EXPECT_EQ(r, 1.5);

    // After lookups a reader walks the lines from the first again.
    FileIO_reset();
    std::string first;
    FileIO_readln(first);
    EXPECT_EQ(first, "* Cable settings ***");
    int count = 1;
    while (!FileIO_eof()) FileIO_readln(first), ++count;
    EXPECT_EQ(count, 9);
}

TEST_F(FileIOTest, ValuesThatAreNoNumbers) {
    const std::string f = Path("c.tx0");
    Write_File(f, {"* B1 = 1", "* B2 = 2", "* B3 = -1", "* B4 = yes", "* B5 = -2147483648", "* R = 1.2.3",
                   "* D = -"});
    Open_Read(f);
    const struct {
        // Among numbers 1 alone is true: 2, -1 and the lowest 32-bit integer are false even when
        // the default is true. The default applies to a missing key and to text that is no number.
        const char* key;
        bool def;
        bool expected;
    } cases[] = {{"B1", false, true}, {"B2", true, false}, {"B3", true, false},
                 {"B4", true, true},  {"B4", false, false}, {"absent", true, true}, {"B5", true, false}};
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so the call has to set it.
        bool b = !c.expected;
        FileIO_Readwrite_Boolean(1, c.key, b, c.def);
        EXPECT_EQ(b, c.expected) << c.key << " default " << c.def;
    }
    float d = 0;
    FileIO_Readwrite_Single(1, "D", d, 8, 2, 4.0f);  // "-" is the default, silently
    EXPECT_EQ(d, 4.0f);
    ScriptedBoxes boxes;
    // Unlike the dash, a malformed number is reported to the user before the default is taken.
    boxes.Expect(BoxKind::Problem, "< is not a number");
    FileIO_Readwrite_Single(1, "R", d, 8, 2, 3.0f);
    EXPECT_EQ(d, 3.0f);
}

TEST_F(FileIOTest, SectionHeadersFillTheirLine) {
    const std::string f = Path("h.tx0");
    bool ok = false;
    FileIO_open(0, false, f, ok);
    FileIO_write_Section_Header("Cable settings");
    FileIO_write_Section_Header("Data");
    // A header is "* ", the name, a blank and stars up to 124 characters. With 120 x that leaves
    // room for 2 + 120 + 1 + 1, a single star; with 121 y the blank is already the last character.
    FileIO_write_Section_Header(std::string(120, 'x'));
    FileIO_write_Section_Header(std::string(121, 'y'));
    FileIO_write_Section_Header("Kontaktwiderst\u00e4nde");  // the width counts characters, not UTF-8 bytes
    FileIO_close();
    Open_Read(f);
    std::string l;
    FileIO_readln(l);
    EXPECT_EQ(l.size(), 124u);
    EXPECT_EQ(l.substr(0, 18), "* Cable settings *");
    EXPECT_EQ(l.back(), '*');
    FileIO_readln(l);
    EXPECT_EQ(l.size(), 197u);
    EXPECT_EQ(l.substr(0, 8), "* Data *");
    FileIO_readln(l);
    EXPECT_EQ(l, "* " + std::string(120, 'x') + " *");
    FileIO_readln(l);
    EXPECT_EQ(l, "* " + std::string(121, 'y') + " ");
    const std::string bytes = Bytes(f);
    // Two characters in front, 18 of the name and a blank make 21, so 103 stars follow. Counting
    // the umlaut as two bytes would give one star fewer.
    EXPECT_EQ(bytes.substr(bytes.rfind("* Kontakt")), "* Kontaktwiderst\xE4nde " + std::string(103, '*') + "\r\n");

    // What the writer writes is recognised as a header, whatever the name; nothing else is.
    FileIO_reset();
    int headers = 0;
    while (!FileIO_eof()) {
        FileIO_readln(l);
        EXPECT_TRUE(FileIO_Is_Section_Header(l)) << l;
        ++headers;
    }
    EXPECT_EQ(headers, 5);
    EXPECT_TRUE(FileIO_Is_Section_Header("*  " + std::string(121, '*')));  // the empty name
    EXPECT_TRUE(FileIO_Is_Section_Header("* a * " + std::string(118, '*')));  // a name may hold stars
    // Most of these miss by one detail: several are exactly 124 characters long, so a check of the
    // length alone would accept them.
    const std::string not_headers[] = {
        "* Measurements ***",                       // too short
        "* Data " + std::string(117, '*'),          // "Data" fills 197 characters, not 124
        "* Averaged data " + std::string(181, '*'),  // and only "Data" does
        "* Cable settings" + std::string(108, '*'),  // no blank behind the name
        "x Cable settings " + std::string(107, '*'),
        "* " + std::string(122, '*'),
        "* " + std::string(120, 'x') + " ",         // a name this short gets its star
        "* a = 1",
        "",
    };
    for (const auto& line : not_headers) EXPECT_FALSE(FileIO_Is_Section_Header(line)) << line;
}

// The last case shows why the unit matters: the key has two characters, so its value starts at
// column 7 as two blanks, the letter and a blank, and keeps one blank after trimming. With the
// key's four bytes it would start at column 9 and lose that blank.
TEST_F(FileIOTest, LookupCountsTheFilesCharactersNotUtf8Bytes) {
    const struct {
        const char* line;
        const char* key;
        const char* value;
    } cases[] = {
        {"\u00b5 L\u00e4nge = 12", "L\u00e4nge", "12"},     // the first two columns are not compared
        {"\u00a7\u00a7\u00c4mter = 4", "\u00c4mter", "4"},  // nor are they blanks
        {"* K\u00e4\u00e4=x", "K", "=x"},                 // the value starts at column key length + 5
        {"* K =\u00e9", "K", ""},                        // a line no longer than that has none
        {"* K = \u00e9", "K", "\u00e9"},
        {"* \u00e9\u00e9 =  \u00e9 ", "\u00e9\u00e9", " \u00e9"},  // one blank off each end
    };
    for (const auto& c : cases) {
        const std::string f = Path("u.tx0");
        Write_File(f, {"* other = 0", c.line, "* other2 = 0"});
        Open_Read(f);
        // Cases with an empty value need this: the lookup has to overwrite the old text.
        std::string v = "stale";
        FileIO_read_Value(c.key, v);
        EXPECT_EQ(v, c.value) << c.line;
        int line = 0;
        FileIO_find_Key_Line(line, c.key, v);
        EXPECT_EQ(line, 2) << c.line;
        EXPECT_EQ(v, c.value) << c.line;
        FileIO_close();
    }

    // A key character that the file cannot hold was written as "?", and the key still finds its line.
    const std::string f = Path("q.tx0");
    bool ok = false;
    FileIO_open(0, false, f, ok);
    ASSERT_TRUE(ok);
    int32_t n = 5;
    // The lookup below has to convert the key just as writing does, or it would search for a
    // character the file does not contain.
    FileIO_Readwrite_Integer(0, "R \u03a9", n, 0, 0);
    FileIO_close();
    EXPECT_EQ(Bytes(f), "* R ? = 5\r\n");
    Open_Read(f);
    n = 0;
    FileIO_Readwrite_Integer(1, "R \u03a9", n, 0, -1);
    EXPECT_EQ(n, 5);
}

TEST_F(FileIOTest, OpenFailuresAreReportedNeverRaised) {
    const std::string ro = Path("ro.tx0");
    Write_File(ro, {"* keep = 1"});
    ::chmod(ro.c_str(), 0444);
    bool ok = true;
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "File >" + ro + "< can not be written");
        // The second argument asks for the message box; with false, as further down, the failure
        // comes back through ok alone.
        FileIO_open(0, true, ro, ok);
        EXPECT_FALSE(ok);
        boxes.Expect(BoxKind::Problem, "< does not exist");
        FileIO_open(1, true, Path("missing.tx0"), ok);
        EXPECT_FALSE(ok);
    }
    FileIO_open(0, false, Path("no/such/folder.tx0"), ok);
    EXPECT_FALSE(ok);
    // Set by hand, because an unknown mode leaves ok as it was and does not look at the missing
    // file.
    ok = true;
    FileIO_open(5, true, Path("missing.tx0"), ok);
    EXPECT_TRUE(ok);  // other modes do nothing
    EXPECT_EQ(Bytes(ro), "* keep = 1\r\n");
    // Opening answers through ok, but writing with no file open throws, so a caller has to check
    // ok before it writes.
    EXPECT_THROW(FileIO_writeln("x"), FileIO_Error);
    EXPECT_FALSE(FileIO_exists(Path("missing.tx0")));
    EXPECT_TRUE(FileIO_exists(ro));
    ::chmod(ro.c_str(), 0644);
}

TEST_F(FileIOTest, AFileIsReplacedOnlyWhenItsNewVersionIsComplete) {
    const std::string f = Path("d.tx0");
    Write_File(f, {"old"});
    bool ok = false;
    FileIO_open(0, false, f, ok);
    ASSERT_TRUE(ok);
    FileIO_writeln("new 1");
    EXPECT_EQ(Bytes(f), "old\r\n");  // still the old file while writing
    // The operation ends without closing; the next open drops the unfinished version.
    FileIO_open(1, false, f, ok);
    ASSERT_TRUE(ok);
    // This ends the reading; "new 1" must not turn up through it.
    FileIO_close();
    EXPECT_EQ(Bytes(f), "old\r\n");
    // One entry in the folder: the dropped version left no second file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path().toStdString()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(FileIOTest, ProbingWritabilityNeverEmptiesAFile) {
    const std::string f = Path("stream.tx3");
    Write_File(f, {"measured 1", "measured 2"});
    EXPECT_TRUE(FileIO_writable(f));
    EXPECT_EQ(Bytes(f), "measured 1\r\nmeasured 2\r\n");
    // Probing a name that does not exist creates the file, and it stays there afterwards.
    EXPECT_TRUE(FileIO_writable(Path("new.tx3")));
    EXPECT_TRUE(FileIO_exists(Path("new.tx3")));
    EXPECT_FALSE(FileIO_writable(Path("no/such/x.tx3")));
    // A folder is not a writable file, even though files can be created in it.
    EXPECT_FALSE(FileIO_writable(dir.path().toStdString()));
}

TEST_F(FileIOTest, VersionInfoNamesTheFirstFileThroughEverySave) {
    const std::string first = Path("first.tx0");
    Write_File(first, {"* Velmora data file", "* Data file = first.tx0 2024-05-01", "* Version info *****",
                       "* Program * Velmora 1.0", "* Operating system * Linux", "* Measuring device * X1",
                       "* Zelkor *", "* Communication * COM3", "* Battery voltages internal (V) * 12.1",
                       "* Data ****", "   1   2"});
    Open_Read(first);
    FileIO_Read_Version_Info();
    FileIO_close();
    EXPECT_TRUE(Version_Info.present);
    // The file's own "* Data file" line is kept under the name "Original data file", ready to be
    // written into the next file.
    EXPECT_EQ(Version_Info.lines[0], "* Original data file = first.tx0 2024-05-01");
    EXPECT_EQ(Version_Info.lines[1], "* Program * Velmora 1.0");
    EXPECT_EQ(Version_Info.lines[3], "* Measuring device * X1");
    EXPECT_EQ(Version_Info.lines[4], "");  // nothing behind the prefix
    EXPECT_EQ(Version_Info.lines[7], "");

    // The file saved from it carries the block; reading that one gives the first file again.
    std::vector<std::string> second = {"* Data file = second.tx0 2024-06-01",
                                       "* Version info of original tx0 file " + std::string(88, '*')};
    // Kinds without content are left out, so the second file holds just the lines that say
    // something.
    for (const auto& l : Version_Info.lines)
        if (!l.empty()) second.push_back(l);
    second.push_back("* Version info *****");
    second.push_back("* Program * Velmora 2.0");
    const std::string path2 = Path("second.tx0");
    Write_File(path2, second);
    Open_Read(path2);
    FileIO_Read_Version_Info();
    // The second file has its own "* Data file" line, but the original line carried along takes
    // precedence. The other kinds work the other way round: the newer program line, standing last,
    // replaces the copied one.
    EXPECT_EQ(Version_Info.lines[0], "* Original data file = first.tx0 2024-05-01");
    EXPECT_EQ(Version_Info.lines[1], "* Program * Velmora 2.0");  // the last line of the kind
    FileIO_Clear_Version_Info();
    EXPECT_FALSE(Version_Info.present);
    EXPECT_EQ(Version_Info.lines[0], "");
}

// Both lines begin with "* Data file", and the one about the part comes second. If it were taken
// for the file's name line, it would displace the name. The name line here has no equals sign; its
// text is carried over unchanged.
TEST_F(FileIOTest, PartLineOfAPartFileIsNotTheOriginalDataFileLine) {
    const std::string part = Path("survey_Wenner.tx0");
    Write_File(part, {"* Data file >survey_Wenner.tx0<  * 16.06.2025",
                      "* Data file is a part (meas. type = 0) of a data file measured as \"mixed array\" (meas. type = 101)",
                      "* Version info *****", "* Program * Velmora 1.0"});
    Open_Read(part);
    FileIO_Read_Version_Info();
    FileIO_close();
    EXPECT_TRUE(Version_Info.present);
    EXPECT_EQ(Version_Info.lines[0], "* Original data file >survey_Wenner.tx0<  * 16.06.2025");
}

}  // namespace
