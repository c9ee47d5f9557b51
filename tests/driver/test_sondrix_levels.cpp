// The driver's units stand in levels: each includes headers of the levels below it only, so no include
// circle can form. A unit is a header with its source; a new unit must be given its level here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace {

int Level_Of(const std::string& unit) {
    static const std::map<std::string, int> levels = {
        {"sondrix_views", 0},     {"sondrix_ini", 0},       {"sondrix_shortstring", 0},
        {"sondrix_settings", 1},  {"sondrix_comx", 2},      {"sondrix_corvenal", 3},
        {"sondrix_zelkor", 4},    {"form_sondrix_comx", 5}, {"sondrix", 6},
    };
    if (unit.starts_with("sondrix_exports_")) return 7;
    const auto it = levels.find(unit);
    return it == levels.end() ? -1 : it->second;
}

}  // namespace

TEST(SondrixLevels, EveryUnitIncludesOnlyTheLevelsBelowIt) {
    const std::regex include(R"re(^\s*#\s*include\s*"driver/([A-Za-z0-9_]+)\.h")re");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SONDRIX_SOURCE_DIR)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".h" && path.extension() != ".cpp") continue;
        ++files;
        const std::string unit = path.stem().string();
        SCOPED_TRACE(path.filename().string());
        const int level = Level_Of(unit);
        ASSERT_GE(level, 0) << "the unit " << unit << " has no level";
        std::ifstream in(path);
        std::string line;
        std::smatch m;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, m, include) || m[1] == unit) continue;
            const int below = Level_Of(m[1]);
            ASSERT_GE(below, 0) << "the unit " << m[1] << " has no level";
            EXPECT_LT(below, level) << unit << " includes " << m[1];
        }
    }
    EXPECT_GE(files, 20);
}
