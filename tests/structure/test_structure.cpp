#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>

#include "tests/structure/include_check.h"

namespace fs = std::filesystem;
using structure::Check;
using structure::Report;

namespace {

std::string All(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

// The real sources: no circle and no include against the levels, except the circles the allow-list
// still lets through (printed, so that they stay in sight).
TEST(Structure, SourcesHaveNoIncludeCircleAndNoIncludeAgainstTheLevels) {
    const fs::path root = VELMORA_SOURCE_DIR;
    // A wrong root would give an empty report, just as a small tree lacking most folders does, and
    // the test would pass without having read a source.
    ASSERT_TRUE(fs::is_directory(root / "core"));
    const Report r = Check(root, structure::Read_Allowed_Circles(root / "tests/structure/allowed_circles.txt"));
    for (const auto& note : r.notes) std::cout << note << "\n";
    EXPECT_TRUE(r.problems.empty()) << All(r.problems);
}

// A small source tree in a folder of its own.
class Tree : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        root = fs::temp_directory_path() / ("velmora-structure-" + std::to_string(rd()));
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    // Writes `file` with one include line for each of `includes`.
    void Write(const std::string& file, std::vector<std::string> includes) {
        fs::create_directories((root / file).parent_path());
        std::ofstream out(root / file);
        out << "#pragma once\n";
        for (const auto& inc : includes) out << "#include \"" << inc << "\"\n";
    }
    fs::path root;
};

// Each row is one file with one include. The included file is never written, so the verdict cannot
// depend on its being there.
TEST_F(Tree, IncludesAgainstTheLevelsAreNamedWithTheirUnitsAndLine) {
    const struct {
        const char* file;
        const char* include;
        const char* expected;  // empty: allowed
    } cases[] = {
        {"core/a.cpp", "model/b.h", "unit core/a includes unit model/b (core/a.cpp:2 includes \"model/b.h\")"},
        {"platform/a.h", "core/b.h", "platform/ includes only the folders below it: platform"},
        {"model/a.cpp", "widgets/b.h", "model/ and widgets/ stand side by side"},
        {"widgets/a.cpp", "model/b.h", "widgets/ and model/ stand side by side"},
        {"driver/a.cpp", "model/b.h", "driver/ includes only platform/ and core/"},
        {"driver/a.cpp", "measure/b.h", "driver/ includes only platform/ and core/"},
        {"core/a.cpp", "tests/support/b.h", "core/ is a level and includes nothing from tests/"},
        {"app/a.cpp", "tools/emulator/b.h", "app/ is a level and includes nothing from tools/"},
        {"tools/emulator/a.cpp", "tests/support/b.h", "tools/ do not include from tests/"},
        {"survey/a.cpp", "hydro/b.h", "survey/ includes only the folders below it: platform, core, model, widgets, "
                                      "driver, measure, survey"},
        {"driver/a.cpp", "core/b.h", ""},
        {"driver/a.cpp", "platform/b.h", ""},
        {"measure/a.cpp", "driver/b.h", ""},
        {"model/a.cpp", "core/b.h", ""},
        {"app/a.cpp", "hydro/b.h", ""},
        {"tools/gallery/main.cpp", "widgets/b.h", ""},
        {"tests/core/a.cpp", "app/b.h", ""},
    };
    for (const auto& c : cases) {
        // A file left from the row before could add its own problem and upset the count of one.
        // The root goes too; Write makes it again.
        fs::remove_all(root);
        Write(c.file, {c.include});
        const Report r = Check(root, {});
        if (*c.expected == 0) {
            EXPECT_TRUE(r.problems.empty()) << c.file << " -> " << c.include << "\n" << All(r.problems);
        } else {
            // ASSERT leaves the whole test on a wrong count, because problems[0] may not exist
            // then; the remaining rows are not run.
            ASSERT_EQ(r.problems.size(), 1u) << c.file << " -> " << c.include;
            EXPECT_NE(r.problems[0].find(c.expected), std::string::npos) << r.problems[0];
        }
    }
}

TEST_F(Tree, ACircleIsNamedByItsUnitsAndTheIncludesRoundIt) {
    Write("core/a.h", {});
    Write("core/a.cpp", {"core/a.h", "core/b.h"});
    Write("core/b.h", {"core/c.h"});
    Write("core/b.cpp", {"core/b.h"});
    Write("core/c.h", {});
    Write("core/c.cpp", {"core/c.h", "core/a.h", "core/b.h"});
    Write("core/d.cpp", {"core/a.h"});  // outside the circle
    const Report r = Check(root, {});
    ASSERT_EQ(r.problems.size(), 1u) << All(r.problems);
    EXPECT_EQ(r.problems[0],
              "include circle of units core/a, core/b, core/c:\n"
              "    core/a.cpp:3 includes \"core/b.h\"\n"
              "    core/b.h:2 includes \"core/c.h\"\n"
              "    core/c.cpp:3 includes \"core/a.h\"");
}

TEST_F(Tree, CirclesOfHeadersAndOfBareNamesCountAndGeneratedFilesDoNot) {
    Write("model/x.h", {"model/y.h"});
    Write("model/y.h", {"model/x.h"});
    // p.cpp reaches q.h and q.h reaches p.h. Header and source count as one unit, so this is a
    // circle although no include leads back to p.cpp. moc_p.cpp is not in the tree and must raise
    // nothing.
    Write("widgets/p.cpp", {"q.h", "moc_p.cpp"});  // bare names are looked for beside the file
    Write("widgets/q.h", {"p.h"});
    Write("widgets/p.h", {});
    const Report r = Check(root, {});
    ASSERT_EQ(r.problems.size(), 2u) << All(r.problems);
    EXPECT_NE(r.problems[0].find("units model/x, model/y:"), std::string::npos) << r.problems[0];
    EXPECT_NE(r.problems[1].find("units widgets/p, widgets/q:"), std::string::npos) << r.problems[1];
}

TEST_F(Tree, OutsideFoldersHaveNoCirclesToCheck) {
    // a.cpp and a.h are one unit, so a and b would be a circle in a level folder.
    Write("tools/emulator/a.cpp", {"tools/emulator/b.h"});
    Write("tools/emulator/b.h", {"tools/emulator/a.h"});
    Write("tests/core/a.cpp", {"tests/core/b.h"});
    Write("tests/core/b.h", {"tests/core/a.h"});
    EXPECT_TRUE(Check(root, {}).problems.empty());
}

TEST_F(Tree, TheAllowListLetsThroughOnlyCirclesInsideOneOfItsLines) {
    Write("driver/a.cpp", {"driver/b.h"});
    Write("driver/b.cpp", {"driver/a.h"});
    Write("driver/c.cpp", {"driver/d.h"});
    Write("driver/d.cpp", {"driver/c.h"});
    // The unnamed stream is destroyed at the end of the statement, which closes the file before it
    // is read below.
    std::ofstream(root / "allowed.txt") << "# being taken apart\n"
                                           "driver/a driver/b driver/x   # a third unit left the circle\n"
                                           "\n"
                                           "driver/c\n"
                                           "core/p core/q\n";
    // The first entry covers the circle a, b although driver/x is in none. driver/c alone does not
    // cover c, d, so that circle stays a problem and the entry is reported as stale too.
    const Report r = Check(root, structure::Read_Allowed_Circles(root / "allowed.txt"));
    ASSERT_EQ(r.problems.size(), 1u) << All(r.problems);
    EXPECT_NE(r.problems[0].find("units driver/c, driver/d:"), std::string::npos) << r.problems[0];
    ASSERT_EQ(r.notes.size(), 3u) << All(r.notes);
    EXPECT_NE(r.notes[0].find("allowed for now by the allow-list: include circle of units driver/a, driver/b:"),
              std::string::npos);
    EXPECT_EQ(r.notes[1], "allow-list entry without a circle, remove it: driver/c");
    EXPECT_EQ(r.notes[2], "allow-list entry without a circle, remove it: core/p core/q");
}

}  // namespace
