/*
 * Tests the basic helpers: the array with its own index range, the replaceable clock, and the text
 * and file functions. The clock tests put a virtual clock in place for the length of a scope, and
 * the platform time functions then read from it. The codec tests cover Windows-1252 conversion,
 * line ends and whole-file access, where a failed read or write has to leave the old content as it
 * was.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>

#include "core/range_array.h"
#include "platform/clock.h"
#include "platform/text_codec.h"

namespace {

TEST(RangeArray, KeepsItsBounds) {
    RangeArray<int, -1000, 1000> a(0);
    a[-1000] = 1;
    a[1000] = 2;
    EXPECT_EQ(a[-1000], 1);
    EXPECT_EQ(a[1000], 2);
    EXPECT_THROW(a[1001], std::out_of_range);
    EXPECT_THROW(a[-1001], std::out_of_range);
    // The extra parentheses keep the macro from splitting its argument at the commas of the
    // template list.
    EXPECT_TRUE((RangeArray<int, 1, 10>::Contains(10)));
    EXPECT_FALSE((RangeArray<int, 1, 10>::Contains(0)));
}

// Each read moves the clock on by the step of 2 ms. The last difference is therefore 2 + 1000 + 2
// = 1004, from one read, the advance and a second read.
TEST(VirtualClock, MovesOnlyWhenReadOrAdvanced) {
    platform::ScopedVirtualClock vc(2.0);
    const double t0 = platform::Monotonic_ms();
    EXPECT_DOUBLE_EQ(platform::Monotonic_ms() - t0, 2.0);
    vc.clock.Advance_ms(1000.0);
    EXPECT_DOUBLE_EQ(platform::Monotonic_ms() - t0, 1004.0);
    vc.clock.Set_DateTime(45000.0);
    EXPECT_DOUBLE_EQ(platform::Now_DateTime(), 45000.0);
    int hooked = 0;
    vc.clock.Set_OnRead([&](double) { ++hooked; });
    platform::Monotonic_ms();
    EXPECT_EQ(hooked, 1);
}

TEST(VirtualClock, RemovingItRestoresTheSystemClock) {
    { platform::ScopedVirtualClock vc(0.0); }
    const double a = platform::Monotonic_ms();
    EXPECT_GT(a, 0.0);
    EXPECT_GT(platform::Now_DateTime(), 40000.0);
}

// The text before ä has 10 characters of one byte each, so its single byte E4 is at index 10.
TEST(Codec, Windows1252RoundTrip) {
    const std::string utf8 = "Bitte bestätigen – 5 €, Ohm·m, µV";
    const std::string cp = platform::Utf8_to_Cp1252(utf8);
    EXPECT_EQ(cp.find("\xE4"), 10u);  // ä as one byte
    EXPECT_NE(cp.find("\x80"), std::string::npos);  // euro sign
    EXPECT_EQ(platform::Cp1252_to_Utf8(cp), utf8);
    EXPECT_EQ(platform::Utf8_to_Cp1252("Ω"), "?");  // not in the code page
}

TEST(Codec, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += char(b);
    EXPECT_EQ(platform::Utf8_to_Cp1252(platform::Cp1252_to_Utf8(all)), all);
    // The bytes the code page leaves unassigned read as the control codes of the same number.
    EXPECT_EQ(platform::Cp1252_to_Utf8("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
    // In Windows-1252 the bytes 80 and 9F belong to other characters, the euro sign and Ÿ.
    EXPECT_EQ(platform::Utf8_to_Cp1252("\u0080\u009F"), "??");  // other control codes have no byte
}

// CR LF, LF and CR alone each end a line. A break at the very end adds no empty line, but an empty
// line in between counts: a, empty, b makes 3.
TEST(Codec, LinesAreWrittenWithCrLfAndReadWithEither) {
    EXPECT_EQ(platform::Lines_to_File_Bytes({"a", "ä"}), "a\r\n\xE4\r\n");
    const auto lines = platform::Split_Lines("a\r\nb\nc\rd");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "b");
    EXPECT_EQ(lines[3], "d");
    EXPECT_EQ(platform::Split_Lines("a\r\n\r\nb\r\n").size(), 3u);
}

TEST(Codec, AtomicWriteReplacesOrKeepsTheOldFile) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("data.tx0").toStdString();
    ASSERT_TRUE(platform::Write_File_Atomic(path, "old"));
    ASSERT_TRUE(platform::Write_File_Atomic(path, "new"));
    std::string bytes;
    ASSERT_TRUE(platform::Read_File_Bytes(path, bytes));
    EXPECT_EQ(bytes, "new");
    // The folder does not exist, so the write has to fail, and the count below shows that it left
    // nothing behind either.
    EXPECT_FALSE(platform::Write_File_Atomic(dir.filePath("missing/x.tx0").toStdString(), "x"));
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path().toStdString())) (void)e, ++files;
    EXPECT_EQ(files, 1);  // no temporary left behind
}

TEST(Codec, AWriteWhoseTemporaryCannotBeMadeKeepsTheOldFile) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("data.tx0").toStdString();
    ASSERT_TRUE(platform::Write_File_Atomic(path, "old"));
    // A folder where the temporary file must go: no permission bit helps, so this fails for root too.
    ASSERT_TRUE(std::filesystem::create_directory(platform::Temp_File_Path(path)));
    EXPECT_FALSE(platform::Write_File_Atomic(path, "new"));
    std::string bytes;
    ASSERT_TRUE(platform::Read_File_Bytes(path, bytes));
    EXPECT_EQ(bytes, "old");
    EXPECT_TRUE(std::filesystem::is_directory(platform::Temp_File_Path(path)));
}

// The two paths fail differently: one does not exist, the other exists but is a folder. ok starts
// as true and bytes with content, so the checks show that the call reports the failure and leaves
// the buffer alone.
TEST(Codec, AFileThatCannotBeReadIsReportedNotThrown) {
    QTemporaryDir dir;
    const std::string missing = dir.filePath("missing.INI").toStdString();
    const std::string folder = dir.filePath("Velmora.INI").toStdString();
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    for (const std::string& path : {missing, folder}) {
        std::string bytes = "kept";
        bool ok = true;
        EXPECT_NO_THROW(ok = platform::Read_File_Bytes(path, bytes)) << path;
        EXPECT_FALSE(ok) << path;
        EXPECT_EQ(bytes, "kept") << path;
    }
}

}  // namespace
