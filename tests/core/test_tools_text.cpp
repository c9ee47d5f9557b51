/*
 * Checks text helpers, path splitting and Windows version names by comparing their results with
 * literal strings.
 */
#include <gtest/gtest.h>

#include "core/tools.h"
#include "core/tools_common.h"

namespace {

TEST(TextTools, Fields) {
    // Fields count from 1, and a run of separators acts as one, also at the start; a field number
    // of 0 or past the end gives an empty text.
    EXPECT_EQ(String_Word_n("  a  b", 2, ' '), "b");
    EXPECT_EQ(String_Word_n("  a  b", 3, ' '), "");
    EXPECT_EQ(String_Word_n("  a  b", 0, ' '), "");
    EXPECT_EQ(String_Word_n("x;;y;z", 2, ';'), "y");
    // Counting the empty field between the two semicolons would make y the third.
    EXPECT_EQ(Tools_GetField("x;;y;z", 3, ';'), "z");
}

TEST(TextTools, ContainsTrimAndClean) {
    EXPECT_FALSE(String_Contains("", "a"));
    // An empty search text counts as not contained, unlike std::string::find, which finds it at
    // position 0.
    EXPECT_FALSE(String_Contains("abc", ""));
    EXPECT_TRUE(String_Contains("abc", "bc"));
    EXPECT_FALSE(String_Contains("abc", "BC"));
    EXPECT_EQ(String_TrimLeft("  a b "), "a b ");
    EXPECT_EQ(String_TrimRight("  a b "), "  a b");
    EXPECT_EQ(String_TrimLeft("\ta"), "\ta");  // only blanks
    EXPECT_EQ(String_Trim("  ab ", true), "AB");
    EXPECT_EQ(String_to_FileName("a/b:c*d?e\"f<g>h|i\\j"), "a_b_c_d_e_f_g_h_i_j");
    std::string s = "1 INF 2 NAN NANINF";
    String_Clean_INF_NAN(s);
    // Each word is replaced by a dash between two blanks, three characters for three, so the
    // columns of the line keep their places.
    EXPECT_EQ(s, "1  -  2  -   -  - ");
    EXPECT_EQ(String_Comma_to_Point("1,5;2,5"), "1.5;2.5");
}

TEST(TextTools, Paths) {
    // The folder keeps its closing separator, so folder and file joined give the path again; the
    // extension comes without its point.
    struct {
        const char* path;
        const char* file;
        const char* folder;
        const char* without_ext;
        const char* ext;
    } cases[] = {
        {"/data/line1.tx0", "line1.tx0", "/data/", "/data/line1", "tx0"},
        {"C:\\data\\line1.tx0", "line1.tx0", "C:\\data\\", "C:\\data\\line1", "tx0"},
        {"name", "name", "", "name", ""},
        {"/data.v2/line", "line", "/data.v2/", "/data.v2/line", ""},  // the point of a folder is no extension
        {"a.b.c", "a.b.c", "", "a.b", "c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Path_FileName(c.path), c.file) << c.path;
        EXPECT_EQ(Path_Folder(c.path), c.folder) << c.path;
        EXPECT_EQ(Path_Without_Ext(c.path), c.without_ext) << c.path;
        EXPECT_EQ(Path_Ext(c.path), c.ext) << c.path;
    }
}

TEST(SystemTools, WindowsVersionNames) {
    using V = platform::Os_Version;
    // Only the suffix tells the two 4.10 entries apart; the flag adds the numbers in brackets.
    const struct {
        V version;
        bool numbers;
        const char* name;
    } cases[] = {
        {{V::Win9x, 4, 0, ""}, false, "Win95"},
        {{V::Win9x, 4, 10, " A"}, false, "Win98SE"},
        {{V::Win9x, 4, 10, ""}, true, "Win98 (4.10)"},
        {{V::Win9x, 4, 90, ""}, false, "WinME"},
        {{V::WinNT, 3, 51, ""}, false, "WinNT"},
        {{V::WinNT, 5, 1, ""}, false, "WinXP"},
        {{V::WinNT, 6, 2, ""}, true, "Win10 (6.2)"},
        {{V::WinNT, 10, 0, ""}, false, "? (10.0)"},  // a version without a name always shows its numbers
        {{V::Other, 6, 1, ""}, false, "? (6.1)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tools_WindowsVersionName_Of(c.version, c.numbers), c.name)
            << c.version.major << "." << c.version.minor;
}

}  // namespace
