/*
 * Reads the INI file into lines, replaces or inserts one entry in memory, writes everything to a
 * temporary file and renames that over the original. Section and key are matched without regard to
 * case or outer blanks. A missing section is added at the end.
 */
#include "tools/emulator/ini_port_entry.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace emulator {

namespace {

std::string Lower_Trimmed(std::string s) {
    auto blank = [](unsigned char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(static_cast<unsigned char>(s.back()))) s.pop_back();
    size_t i = 0;
    while (i < s.size() && blank(static_cast<unsigned char>(s[i]))) ++i;
    s.erase(0, i);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool Is_Section(const std::string& line) {
    std::string t = Lower_Trimmed(line);
    return t.size() >= 2 && t.front() == '[' && t.back() == ']';
}

}  // namespace

bool Ini_Set_Serial_Device(const std::string& path, int com, const std::string& device) {
    std::vector<std::string> lines;
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        std::string text = all.str(), line;
        std::istringstream split(text);
        while (std::getline(split, line)) {
            // The CR is dropped because every line gets CR LF again on writing; kept, it would
            // double.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
    }
    const std::string key = "COM" + std::to_string(com);
    const std::string entry = key + "=" + device;
    const std::string section = "[serial port devices]";
    auto start = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return Lower_Trimmed(l) == section; });
    if (start == lines.end()) {
        lines.push_back("[Serial port devices]");
        lines.push_back(entry);
    } else {
        // The search ends at the next section header, so a "COM3=" in another section stays
        // untouched.
        auto end = std::find_if(start + 1, lines.end(), Is_Section);
        auto it = std::find_if(start + 1, end, [&](const std::string& l) {
            auto eq = l.find('=');
            return eq != std::string::npos && Lower_Trimmed(l.substr(0, eq)) == Lower_Trimmed(key);
        });
        if (it != end) {
            *it = entry;
        } else {
            while (end - 1 != start && Lower_Trimmed(*(end - 1)).empty()) --end;  // before trailing blank lines
            // The new entry follows the section's last line that is not blank, so the gap before
            // the next header stays.
            lines.insert(end, entry);
        }
    }
    const std::string temp = path + ".emulator.tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        for (const auto& l : lines) out << l << "\r\n";
        // Buffered output can fail as late as the flush, so the stream is tested after it and
        // before the old file is replaced.
        if (!out.flush()) {
            std::remove(temp.c_str());
            return false;
        }
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

}  // namespace emulator
