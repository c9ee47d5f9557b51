// Reads the quoted includes of the source folders and finds what breaks the folder levels: an include
// circle between units (a header with its source) and an include of a folder that is not below.
#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace structure {

// One include: `from_file` at `line` includes `target` (a path from the source root).
struct Include {
    std::string from_file;
    int line = 0;
    std::string target;
};

// Units ("core/ini" for core/ini.h and core/ini.cpp) and, for each unit, the units it includes with the
// first include that does so.
struct Include_Graph {
    std::map<std::string, std::map<std::string, Include>> edges;
    std::vector<Include> includes;  // every quoted include of the checked folders and of tools/
};

// The level folders, lowest first, and the folders that stand outside the check.
const std::vector<std::string>& Level_Folders();

Include_Graph Read_Includes(const std::filesystem::path& root);

// Why `from_folder` may not include `to_folder`, or empty when it may. Folders are first path components.
std::string Include_Rule_Broken(const std::string& from_folder, const std::string& to_folder);

// Groups of units that include each other round, each sorted, smallest unit first.
std::vector<std::vector<std::string>> Circles(const Include_Graph& graph);

// One way round a circle, starting and ending at its first unit, as the includes that make it.
std::vector<Include> Path_Round(const Include_Graph& graph, const std::vector<std::string>& circle);

// The circles allowed for now: one a line, its units separated by blanks; '#' starts a comment.
std::vector<std::set<std::string>> Read_Allowed_Circles(const std::filesystem::path& file);

struct Report {
    std::vector<std::string> problems;  // each names the units and the include lines
    std::vector<std::string> notes;     // circles let through by the allow-list, and stale entries
};

Report Check(const std::filesystem::path& root, const std::vector<std::set<std::string>>& allowed);

}  // namespace structure
