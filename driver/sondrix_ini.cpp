#include "driver/sondrix_ini.h"

#include <QDir>
#include <QStandardPaths>
#include <cstdlib>
#include <vector>

#include "core/tools.h"
#include "platform/text_codec.h"

namespace sondrix {

namespace {

std::string g_path;

std::string App_Data_Folder() {
    const char* env = std::getenv("VELMORA_APPDATA");
    QString base = env && *env ? QString::fromLocal8Bit(env)
                               : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QString folder = QDir(base).filePath("Velmora");
    QDir().mkpath(folder);
    return QDir(folder).filePath("Velmora.INI").toStdString();
}

bool Same(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

std::vector<std::string> Lines() {
    if (g_path.empty()) Sondrix_Ini_Init();
    std::string bytes;
    if (!platform::Read_File_Bytes(g_path, bytes)) return {};
    return platform::Split_Lines(bytes);
}

// Index of the key's line in its section, the end of the section, or -1 when the section is missing.
void Find(const std::vector<std::string>& lines, const std::string& section, const std::string& key, int& keyLine,
          int& sectionEnd) {
    keyLine = sectionEnd = -1;
    bool in = false;
    for (int i = 0; i < int(lines.size()); ++i) {
        const std::string t = Trim(lines[i]);
        if (!t.empty() && t.front() == '[') {
            if (in) return;
            in = t.back() == ']' && Same(t.substr(1, t.size() - 2), section);
            if (in) sectionEnd = i + 1;
            continue;
        }
        if (!in) continue;
        if (!t.empty()) sectionEnd = i + 1;
        const size_t eq = t.find('=');
        if (eq != std::string::npos && Same(Trim(t.substr(0, eq)), key)) keyLine = i;
    }
}

void Save(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    platform::Write_File_Atomic(g_path, out);
}

void Store(const std::string& section, const std::string& key, const std::string& value) {
    std::vector<std::string> lines = Lines();
    int k, end;
    Find(lines, section, key, k, end);
    if (k >= 0)
        lines[k] = key + "=" + platform::Utf8_to_Cp1252(value);
    else if (end >= 0)
        lines.insert(lines.begin() + end, key + "=" + platform::Utf8_to_Cp1252(value));
    else {
        if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back("");
        lines.push_back("[" + section + "]");
        lines.push_back(key + "=" + platform::Utf8_to_Cp1252(value));
    }
    Save(lines);
}

}  // namespace

void Sondrix_Ini_Init() { g_path = App_Data_Folder(); }

const std::string& Sondrix_Ini_Path() {
    if (g_path.empty()) Sondrix_Ini_Init();
    return g_path;
}

std::string Sondrix_Ini_Read_String(const std::string& section, const std::string& key, const std::string& def) {
    const std::vector<std::string> lines = Lines();
    int k, end;
    Find(lines, section, key, k, end);
    if (k < 0) return def;
    const std::string t = Trim(lines[k]);
    return platform::Cp1252_to_Utf8(Trim(t.substr(t.find('=') + 1)));
}

int Sondrix_Ini_Read_Integer(const std::string& section, const std::string& key, int def) {
    const std::string text = Sondrix_Ini_Read_String(section, key, "");
    if (text.empty()) return def;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    return (end && *end == '\0') ? int(v) : def;
}

bool Sondrix_Ini_Read_Boolean(const std::string& section, const std::string& key, bool def) {
    return Sondrix_Ini_Read_Integer(section, key, def ? 1 : 0) != 0;
}

double Sondrix_Ini_Read_Real(const std::string& section, const std::string& key, int width, int decimals,
                             double def) {
    const std::string text = Sondrix_Ini_Read_String(section, key, Real_to_String(def, width, decimals));
    return String_to_Real(text, true, MissingValue);
}

void Sondrix_Ini_Write_Integer(const std::string& section, const std::string& key, int value) {
    Store(section, key, std::to_string(value));
}

void Sondrix_Ini_Write_Boolean(const std::string& section, const std::string& key, bool value) {
    Store(section, key, value ? "1" : "0");
}

void Sondrix_Ini_Write_Real(const std::string& section, const std::string& key, double value, int width,
                            int decimals) {
    Store(section, key, Real_to_String(value, width, decimals));
}

void Sondrix_Ini_Delete_Key(const std::string& section, const std::string& key) {
    std::vector<std::string> lines = Lines();
    int k, end;
    Find(lines, section, key, k, end);
    if (k < 0) return;
    lines.erase(lines.begin() + k);
    Save(lines);
}

}  // namespace sondrix
