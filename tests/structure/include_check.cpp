/*
 * Checks the quoted includes of a source tree against the order of its level folders and looks for
 * include circles. Read_Includes turns the files into a list of includes and a graph of units,
 * where a unit is a path without its extension, so a header and its source count as one. Check
 * tests each include by the first folders of both paths, then has Circles find the groups of units
 * that include each other and Path_Round name the includes that close each one. The sets from
 * Read_Allowed_Circles turn a matching circle from a problem into a note.
 */
#include "tests/structure/include_check.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;

namespace structure {

namespace {

// Rank of each level folder; model and widgets share one, so neither is below the other.
const std::map<std::string, int>& Ranks() {
    static const std::map<std::string, int> ranks = {{"platform", 0}, {"core", 1},   {"model", 2},
                                                     {"widgets", 2},  {"driver", 3}, {"measure", 4},
                                                     {"survey", 5},   {"hydro", 6},  {"app", 7}};
    return ranks;
}

bool Is_Level(const std::string& folder) { return Ranks().count(folder) != 0; }

// A path without a slash comes back whole, because substr then runs to the end.
std::string First_Folder(const std::string& path) { return path.substr(0, path.find('/')); }

// core/ini.h and core/ini.cpp both give core/ini. A dot counts only behind the last slash, so a
// folder name with a dot is not cut.
std::string Unit_Of(const std::string& path) {
    const auto slash = path.rfind('/');
    const auto dot = path.rfind('.');
    return (dot == std::string::npos || (slash != std::string::npos && dot < slash)) ? path : path.substr(0, dot);
}

bool Is_Source(const fs::path& p) {
    static const std::set<std::string> exts = {".h", ".hpp", ".cpp", ".cc", ".cxx"};
    return exts.count(p.extension().string()) != 0;
}

// The quoted name of an `#include "..."` line, or empty.
std::string Quoted_Include(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return {};
    // Blanks may stand before and after the # and before the quote. An include in angle brackets
    // fails the quote test below and gives an empty name.
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || line[i] != '"') return {};
    const size_t end = line.find('"', i + 1);
    return end == std::string::npos ? std::string() : line.substr(i + 1, end - i - 1);
}

// A name with a folder is taken from the source root; a bare name beside the including file (a generated
// file such as a moc output does not exist there and is left out).
std::string Resolve(const fs::path& root, const std::string& from_file, const std::string& name) {
    const fs::path beside = (fs::path(from_file).parent_path() / name).lexically_normal();
    if (name.find('/') == std::string::npos) return fs::exists(root / beside) ? beside.generic_string() : std::string();
    const fs::path from_root = fs::path(name).lexically_normal();
    // A path found only beside the including file is taken from there. If it exists in neither
    // place, the form from the root is kept, so the folder rule can still judge its first folder.
    if (!fs::exists(root / from_root) && fs::exists(root / beside)) return beside.generic_string();
    return from_root.generic_string();
}

// Between two level folders: driver/ stands on core/ alone, every other level on all levels below it.
bool Level_May_Include(const std::string& from, const std::string& to) {
    if (from == to) return true;
    if (from == "driver") return to == "platform" || to == "core";
    // The strict comparison also refuses model and widgets to each other, as both have rank 2.
    // at() throws for a folder without a rank, so both names must be levels here.
    return Ranks().at(to) < Ranks().at(from);
}

std::string Allowed_Below(const std::string& from) {
    std::string list;
    for (const auto& f : Level_Folders())
        if (Level_May_Include(from, f)) list += (list.empty() ? "" : ", ") + f;
    return list;
}

std::string Describe(const Include& inc) {
    return inc.from_file + ":" + std::to_string(inc.line) + " includes \"" + inc.target + "\"";
}

std::string Join(const std::vector<std::string>& units, const char* sep) {
    std::string s;
    for (const auto& u : units) s += (s.empty() ? "" : sep) + u;
    return s;
}

}  // namespace

// Holds the same names as the keys of Ranks. A folder added to only one of the two would be looked
// up in vain or not be read at all.
const std::vector<std::string>& Level_Folders() {
    static const std::vector<std::string> folders = {"platform", "core",   "model",  "widgets", "driver",
                                                     "measure",  "survey", "hydro",  "app"};
    return folders;
}

// Returns the reason why an include is refused, or an empty string when it is allowed. Both
// folders are confirmed as levels before their ranks are compared.
std::string Include_Rule_Broken(const std::string& from, const std::string& to) {
    if (from == to) return {};
    if (Is_Level(from)) {
        if (!Is_Level(to)) return from + "/ is a level and includes nothing from " + to + "/";
        if (Level_May_Include(from, to)) return {};
        // Comes before the general text, which speaks of all folders below. By rank model and
        // widgets are below driver too, but driver may not include them.
        if (from == "driver") return "driver/ includes only platform/ and core/";
        if (Ranks().at(from) == Ranks().at(to))
            return from + "/ and " + to + "/ stand side by side and do not include each other";
        return from + "/ includes only the folders below it: " + Allowed_Below(from);
    }
    // Folders that are no level are free apart from this one rule, so tools may include from every
    // level.
    if (from == "tools" && (to == "tests" || to == "bench")) return "tools/ do not include from " + to + "/";
    return {};
}

Include_Graph Read_Includes(const fs::path& root) {
    Include_Graph g;
    std::vector<std::string> folders = Level_Folders();
    folders.push_back("tools");
    for (const auto& folder : folders) {
        // A folder that does not exist is skipped, so a tree with only some of the levels can be
        // read as well.
        if (!fs::is_directory(root / folder)) continue;
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(root / folder))
            if (e.is_regular_file() && Is_Source(e.path())) files.push_back(e.path());
        // Directory iteration has no fixed order. Sorting keeps the report the same from run to
        // run.
        std::sort(files.begin(), files.end());
        for (const auto& p : files) {
            const std::string rel = p.lexically_relative(root).generic_string();
            if (Is_Level(folder)) g.edges[Unit_Of(rel)];  // a unit that includes nothing is a unit too
            std::ifstream in(p);
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                const std::string name = Quoted_Include(line);
                if (name.empty()) continue;
                const std::string target = Resolve(root, rel, name);
                if (target.empty()) continue;
                g.includes.push_back({rel, n, target});
                const std::string from_unit = Unit_Of(rel), to_unit = Unit_Of(target);
                // Includes from tools are listed for the folder rule but add no edge, so they
                // cannot be part of a circle. An include within one unit, such as a source
                // including its own header, adds none either.
                if (Is_Level(folder) && Is_Level(First_Folder(target)) && from_unit != to_unit)
                    g.edges[from_unit].emplace(to_unit, g.includes.back());
            }
        }
    }
    return g;
}

std::vector<std::vector<std::string>> Circles(const Include_Graph& g) {
    // Tarjan's strongly connected components; a component of more than one unit is a circle.
    std::map<std::string, int> index, low;
    std::set<std::string> on_stack;
    std::vector<std::string> stack;
    std::vector<std::vector<std::string>> circles;
    int next = 0;
    // index is the order of the first visit, low the smallest index found to be reachable through
    // units still on the stack. With a including b and c, and b including a, b gets low 0 from a
    // and stays on the stack. c closes alone as a component of one, and a then takes b and itself
    // off as a circle.
    std::function<void(const std::string&)> visit = [&](const std::string& u) {
        index[u] = low[u] = next++;
        stack.push_back(u);
        on_stack.insert(u);
        const auto it = g.edges.find(u);
        if (it != g.edges.end()) {
            for (const auto& [v, inc] : it->second) {
                if (!index.count(v)) {
                    visit(v);
                    low[u] = std::min(low[u], low[v]);
                } else if (on_stack.count(v)) {
                    // Only units still on the stack count. One already taken off belongs to a
                    // finished component and must not lower the value.
                    low[u] = std::min(low[u], index[v]);
                }
            }
        }
        // Only the unit visited first in a component keeps low equal to index. The others return
        // here and wait on the stack until that unit collects them.
        if (low[u] != index[u]) return;
        std::vector<std::string> component;
        std::string v;
        do {
            v = stack.back();
            stack.pop_back();
            on_stack.erase(v);
            component.push_back(v);
        } while (v != u);
        if (component.size() > 1) {
            // The sorted order is relied on later: Check compares the circle with std::includes,
            // and Path_Round starts at its first unit.
            std::sort(component.begin(), component.end());
            circles.push_back(component);
        }
    };
    // Starts from each unit not yet visited, because the graph may consist of separate parts.
    for (const auto& [u, out] : g.edges)
        if (!index.count(u)) visit(u);
    std::sort(circles.begin(), circles.end());
    return circles;
}

std::vector<Include> Path_Round(const Include_Graph& g, const std::vector<std::string>& circle) {
    // Shortest way from the first unit back to it, inside the circle.
    const std::set<std::string> in_circle(circle.begin(), circle.end());
    // The circle must hold at least one unit, since front() of an empty vector is undefined.
    const std::string& start = circle.front();
    std::map<std::string, const Include*> came_by;  // unit -> include that reached it
    std::map<std::string, std::string> came_from;
    std::deque<std::string> queue = {start};
    std::set<std::string> seen = {start};
    while (!queue.empty()) {
        const std::string u = queue.front();
        queue.pop_front();
        const auto it = g.edges.find(u);
        if (it == g.edges.end()) continue;
        for (const auto& [v, inc] : it->second) {
            if (!in_circle.count(v)) continue;
            // The queue hands out units by their distance from the start, so the first include
            // leading back closes a shortest way.
            if (v == start) {
                std::vector<Include> path = {inc};
                // The way is collected from its end. For a, b, c and back to a, it gathers c to a,
                // b to c and a to b, and the reversal puts a to b first.
                for (std::string w = u; w != start; w = came_from[w]) path.push_back(*came_by[w]);
                std::reverse(path.begin(), path.end());
                return path;
            }
            if (seen.insert(v).second) {
                came_by[v] = &inc;
                came_from[v] = u;
                queue.push_back(v);
            }
        }
    }
    return {};
}

// Each line is one entry of unit names separated by blanks, and anything after a # is ignored.
// Lines left empty add nothing, since an empty set matches no circle. A file that cannot be opened
// gives an empty list, so no circle is let through.
std::vector<std::set<std::string>> Read_Allowed_Circles(const fs::path& file) {
    std::vector<std::set<std::string>> allowed;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::set<std::string> units;
        for (std::string w; words >> w;) units.insert(w);
        if (!units.empty()) allowed.push_back(units);
    }
    return allowed;
}

// Broken folder rules are problems in every case, as the allow-list covers circles only. Notes
// hold the circles let through and the entries that matched none.
Report Check(const fs::path& root, const std::vector<std::set<std::string>>& allowed) {
    Report r;
    const Include_Graph g = Read_Includes(root);
    for (const auto& inc : g.includes) {
        const std::string why = Include_Rule_Broken(First_Folder(inc.from_file), First_Folder(inc.target));
        if (!why.empty())
            r.problems.push_back("upward include: unit " + Unit_Of(inc.from_file) + " includes unit " +
                                 Unit_Of(inc.target) + " (" + Describe(inc) + "): " + why);
    }
    std::vector<bool> used(allowed.size(), false);
    for (const auto& circle : Circles(g)) {
        std::string text = "include circle of units " + Join(circle, ", ") + ":";
        for (const auto& inc : Path_Round(g, circle)) text += "\n    " + Describe(inc);
        bool let_through = false;
        for (size_t i = 0; i < allowed.size(); ++i) {
            // A circle passes when one entry names all of its units; the entry may name more. If
            // the circle grows by a unit the entry does not name, it becomes a problem again. The
            // loop runs on after a match so that every matching entry is marked as used.
            if (std::includes(allowed[i].begin(), allowed[i].end(), circle.begin(), circle.end())) {
                used[i] = let_through = true;
            }
        }
        if (let_through)
            r.notes.push_back("allowed for now by the allow-list: " + text);
        else
            r.problems.push_back(text);
    }
    for (size_t i = 0; i < allowed.size(); ++i) {
        if (!used[i])
            r.notes.push_back("allow-list entry without a circle, remove it: " +
                              Join(std::vector<std::string>(allowed[i].begin(), allowed[i].end()), " "));
    }
    return r;
}

}  // namespace structure
