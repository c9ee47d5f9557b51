// The program and the driver library: the executable needs the library, and only the wrapper talks
// to it.
#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// One test reads the dynamic section of the built executable with readelf and looks for the
// library among the needed entries. The other reads the source folders as plain text and collects
// the files that name the driver header. Neither test calls into the program itself.
TEST(Program, ExecutableNeedsTheDriverLibrary) {
    QProcess readelf;
    readelf.start("readelf", {"-d", VELMORA_EXE});
    ASSERT_TRUE(readelf.waitForFinished(20000));
    const QString out = QString::fromLocal8Bit(readelf.readAllStandardOutput());
    EXPECT_TRUE(out.contains("(NEEDED)") && out.contains("Shared library: [libsondrix.so]")) << out.toStdString();
}

TEST(Program, OnlyTheWrapperIncludesTheDriverInterface) {
    namespace fs = std::filesystem;
    // Three steps up from tests/measure/test_program.cpp: the file name, then measure, then tests,
    // which leaves the source root.
    const fs::path root = fs::path(__FILE__).parent_path().parent_path().parent_path();
    std::vector<std::string> users;
    for (const char* folder : {"measure", "survey", "hydro", "app", "model", "core", "widgets"}) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root / folder)) {
            if (!e.is_regular_file()) continue;
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            // A plain text match, so a mention in a comment counts too.
            if (text.str().find("driver/sondrix.h") != std::string::npos)
                users.push_back(fs::relative(e.path(), root).string());
        }
    }
    EXPECT_EQ(users, std::vector<std::string>{"measure/adevice_library.h"});
}

}  // namespace
