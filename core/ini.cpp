#include "core/ini.h"

#include <unistd.h>

#include <QString>
#include <cctype>
#include <filesystem>
#include <vector>

#include "core/constvar.h"
#include "core/tools_common_getfolderar.h"
#include "core/tools_number.h"
#include "platform/special_folders.h"
#include "platform/text_codec.h"

namespace fs = std::filesystem;

std::string Ini_Old_Drive_Root = std::string(1, platform::Path_Separator());

namespace {

// The file as lines, edited in place: lines that are not touched stay byte for byte, as the platform's
// profile routines leave them (a parser that re-formats the file would drop the blanks that pad reals).
struct Profile {
    std::vector<std::string> lines;
};

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

bool Same_Name(const std::string& a, const std::string& b) {
    if (a.size() == b.size()) {
        bool ascii_equal = true;
        for (size_t i = 0; i < a.size() && ascii_equal; ++i) {
            const unsigned char x = a[i], y = b[i];
            if (x >= 0x80 || y >= 0x80) return QString::fromStdString(a).compare(QString::fromStdString(b),
                                                                                  Qt::CaseInsensitive) == 0;
            ascii_equal = std::tolower(x) == std::tolower(y);
        }
        return ascii_equal;
    }
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// A "[name]" line gives its name.
bool Section_Line(const std::string& line, std::string& name) {
    const std::string t = Trim(line);
    if (t.empty() || t[0] != '[') return false;
    const size_t close = t.find(']');
    name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    return true;
}

// A "key=value" line (not a comment) gives its key and value without surrounding blanks.
bool Key_Line(const std::string& line, std::string& key, std::string& value) {
    const std::string t = Trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '[') return false;
    const size_t eq = t.find('=');
    if (eq == std::string::npos) return false;
    key = Trim(t.substr(0, eq));
    value = Trim(t.substr(eq + 1));
    return true;
}

// The first section of that name: index of its header line, and one past its last line. false: none.
bool Find_Section(const Profile& p, const std::string& section, size_t& head, size_t& end) {
    std::string name;
    for (size_t i = 0; i < p.lines.size(); ++i) {
        if (!Section_Line(p.lines[i], name) || !Same_Name(name, section)) continue;
        head = i;
        end = i + 1;
        while (end < p.lines.size() && !Section_Line(p.lines[end], name)) ++end;
        return true;
    }
    return false;
}

// Index of the key's first line in the section; false: none.
bool Find_Key(const Profile& p, size_t head, size_t end, const std::string& key, size_t& at, std::string* value,
              std::string* spelling) {
    std::string k, v;
    for (size_t i = head + 1; i < end; ++i) {
        if (!Key_Line(p.lines[i], k, v) || !Same_Name(k, key)) continue;
        at = i;
        if (value) *value = v;
        if (spelling) *spelling = k;
        return true;
    }
    return false;
}

// false: the file exists but cannot be read (so it must not be overwritten).
bool Load(const std::string& path, Profile& p) {
    std::error_code ec;
    if (fs::status(path, ec).type() == fs::file_type::not_found) return true;
    std::string bytes;
    if (ec || !platform::Read_File_Bytes(path, bytes)) return false;
    p.lines = platform::Split_Lines(platform::Cp1252_to_Utf8(bytes));
    return true;
}

void Load_For_Write(const std::string& path, Profile& p) {
    if (!Load(path, p)) throw Ini_Error("INI file >" + path + "< can not be read");
    // Like the platform's read-only attribute, a file without write permission bits holds for everyone.
    std::error_code ec;
    const auto perms = fs::status(path, ec).permissions();
    const bool exists = !ec && fs::exists(fs::status(path, ec));
    const auto write_bits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (exists && ((perms & write_bits) == fs::perms::none || ::access(path.c_str(), W_OK) != 0))
        throw Ini_Error("INI file >" + path + "< is read-only");
}

void Save(const std::string& path, const Profile& p) {
    if (!platform::Write_File_Atomic(path, platform::Lines_to_File_Bytes(p.lines)))
        throw Ini_Error("INI file >" + path + "< can not be written");
}

bool Reading() { return Ini_read == 1; }
bool Writing() { return Ini_read == 0; }

const std::string& Current_Path() {
    if (ProgrammPfadIniName.empty()) ProgrammPfadIniName = Ini_Path();
    return ProgrammPfadIniName;
}

bool Read_Key(const std::string& section, const std::string& key, std::string& value) {
    return IniFile(Current_Path()).Read(section, key, value);
}

void Write_Key(const std::string& section, const std::string& key, const std::string& value) {
    IniFile(Current_Path()).Write(section, key, value);
}

// Copies an old INI file over the new one and removes it; on a failed copy the old file stays.
void Migrate(const std::string& old_path, const std::string& new_path) {
    std::error_code ec;
    if (!fs::is_regular_file(old_path, ec)) return;
    if (fs::exists(new_path, ec) && fs::equivalent(old_path, new_path, ec)) return;
    if (!fs::copy_file(old_path, new_path, fs::copy_options::overwrite_existing, ec) || ec) return;
    fs::remove(old_path, ec);
}

}  // namespace

// The platform drops the blanks around the names a caller passes, as it does around those in the file;
// without that a key with a trailing blank would never be found again and every write would add a line.
bool IniFile::Read(const std::string& section_name, const std::string& key_name, std::string& value) const {
    const std::string section = Trim(section_name), key = Trim(key_name);
    Profile p;
    size_t head = 0, end = 0, at = 0;
    return Load(path_, p) && Find_Section(p, section, head, end) && Find_Key(p, head, end, key, at, &value, nullptr);
}

void IniFile::Write(const std::string& section_name, const std::string& key_name, const std::string& value) const {
    const std::string section = Trim(section_name), key = Trim(key_name);
    Profile p;
    Load_For_Write(path_, p);
    size_t head = 0, end = 0, at = 0;
    std::string spelling;
    if (!Find_Section(p, section, head, end)) {
        p.lines.push_back("[" + section + "]");
        p.lines.push_back(key + "=" + value);
    } else if (Find_Key(p, head, end, key, at, nullptr, &spelling)) {
        std::string line = spelling + "=" + value;
        // A settings window stores all its keys at once, most of them unchanged: the file stays as it is.
        if (p.lines[at] == line) return;
        p.lines[at] = std::move(line);
    } else {
        size_t last = end;  // behind the section's last non-blank line
        while (last > head + 1 && Trim(p.lines[last - 1]).empty()) --last;
        p.lines.insert(p.lines.begin() + std::ptrdiff_t(last), key + "=" + value);
    }
    Save(path_, p);
}

void IniFile::Erase_Section(const std::string& section_name) const {
    const std::string section = Trim(section_name);
    Profile p;
    Load_For_Write(path_, p);
    size_t head = 0, end = 0;
    if (!Find_Section(p, section, head, end)) return;
    p.lines.erase(p.lines.begin() + std::ptrdiff_t(head), p.lines.begin() + std::ptrdiff_t(end));
    Save(path_, p);
}

void IniFile::Delete_Key(const std::string& section_name, const std::string& key_name) const {
    const std::string section = Trim(section_name), key = Trim(key_name);
    Profile p;
    Load_For_Write(path_, p);
    size_t head = 0, end = 0, at = 0;
    if (!Find_Section(p, section, head, end) || !Find_Key(p, head, end, key, at, nullptr, nullptr)) return;
    p.lines.erase(p.lines.begin() + std::ptrdiff_t(at));
    Save(path_, p);
}

std::string Ini_Path() { return GetFolderAR("Velmora") + "Velmora.INI"; }

void Ini_Init() {
    const std::string folder = GetFolderAR("Velmora");
    ProgrammPfadIniName = Ini_Path();
    Programm_BackupData_Name = folder + "Velmora_data_tx0.bak";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) throw Ini_Error("Folder >" + folder + "< can not be created: " + ec.message());
    }
    const char sep = platform::Path_Separator();
    std::string root = Ini_Old_Drive_Root;
    if (root.empty() || root.back() != sep) root += sep;
    Migrate(root + "Velmora.INI", ProgrammPfadIniName);
    if (!ProgrammPfad.empty()) {
        std::string prog = ProgrammPfad;
        if (prog.back() != sep) prog += sep;
        Migrate(prog + "Velmora.INI", ProgrammPfadIniName);
    }
}

int32_t Ini_Read_Integer(const std::string& section, const std::string& key, int32_t def) {
    std::string text;
    return Read_Key(section, key, text) ? String_to_Int(text, def) : def;
}

bool Ini_Read_Boolean(const std::string& section, const std::string& key, bool def) {
    std::string text;
    if (!Read_Key(section, key, text)) return def;
    // Two different defaults tell an unparsable text from any integer, INT32_MIN included.
    const int32_t n = String_to_Int(text, 0);
    return (n != String_to_Int(text, 1)) ? def : n != 0;
}

double Ini_Read_Real(const std::string& section, const std::string& key, int width, int decimals, double def) {
    // The default goes through its text form, so a missing key gives it rounded to `decimals`.
    std::string text;
    if (!Read_Key(section, key, text)) text = Real_to_String(def, width, decimals);
    return String_to_Real(text, true, MissingValue);
}

std::string Ini_Read_String(const std::string& section, const std::string& key, const std::string& def) {
    std::string text;
    return Read_Key(section, key, text) ? text : def;
}

void Ini_Write_Integer(const std::string& section, const std::string& key, int32_t value) {
    Write_Key(section, key, std::to_string(value));
}

void Ini_Write_Boolean(const std::string& section, const std::string& key, bool value) {
    Write_Key(section, key, value ? "1" : "0");
}

void Ini_Write_Real(const std::string& section, const std::string& key, double value, int width, int decimals) {
    Write_Key(section, key, Real_to_String(value, width, decimals));
}

void Ini_Write_String(const std::string& section, const std::string& key, const std::string& value) {
    Write_Key(section, key, value);
}

void Ini_Delete_Key(const std::string& section, const std::string& key) {
    IniFile(Current_Path()).Delete_Key(section, key);
}

void Ini_Readwrite_Integer(const std::string& section, const std::string& key, int32_t& value, int32_t def) {
    if (Reading()) value = Ini_Read_Integer(section, key, def);
    else if (Writing()) Ini_Write_Integer(section, key, value);
}

void Ini_Readwrite_Single(const std::string& section, const std::string& key, float& value, int width,
                          int decimals, float def) {
    if (Reading()) value = float(Ini_Read_Real(section, key, width, decimals, def));
    else if (Writing()) Ini_Write_Real(section, key, value, width, decimals);
}

void Ini_Readwrite_Extended(const std::string& section, const std::string& key, double& value, int width,
                            int decimals, double def) {
    if (Reading()) value = Ini_Read_Real(section, key, width, decimals, def);
    else if (Writing()) Ini_Write_Real(section, key, value, width, decimals);
}

void Ini_Readwrite_Boolean(const std::string& section, const std::string& key, bool& value, bool def) {
    if (Reading()) value = Ini_Read_Boolean(section, key, def);
    else if (Writing()) Ini_Write_Boolean(section, key, value);
}

void Ini_Readwrite_String(const std::string& section, const std::string& key, std::string& value,
                          const std::string& def) {
    if (Reading()) value = Ini_Read_String(section, key, def);
    else if (Writing()) Ini_Write_String(section, key, value);
}

void Ini_EraseSection(const std::string& section) {
    if (Writing()) IniFile(Current_Path()).Erase_Section(section);
}

void Ini_DeleteKey(const std::string& section, const std::string& key) {
    if (Writing()) Ini_Delete_Key(section, key);
}

bool Ini_IsNew() {
    Ini_read = 1;
    int32_t n = 0;
    Ini_Readwrite_Integer("Cable setup", "number of cables", n, -1);
    return n == -1;
}
