// The INI settings store (Unit_Ini): Velmora.INI in the application-data folder, with Windows profile-file
// semantics (case-insensitive sections and keys, values as written, Windows-1252, CR LF). No file stays
// open: every call reads the file, and every write rewrites it at once, so the program and the driver
// library see each other's writes and the last writer of a key wins.
//
// The Ini_Readwrite_* primitives read when Ini_read = 1 and write when Ini_read = 0 (any other value:
// nothing), so each settings unit has one procedure that loads or stores all its keys.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

// A failed write (read-only file, missing folder, unreadable file that would be overwritten).
class Ini_Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One profile file, opened and closed for every call.
class IniFile {
public:
    explicit IniFile(std::string path) : path_(std::move(path)) {}
    const std::string& Path() const { return path_; }

    // false when the file, section or key is missing or the file cannot be read; the value has its
    // surrounding blanks dropped.
    bool Read(const std::string& section, const std::string& key, std::string& value) const;
    // Throw Ini_Error when the file cannot be written.
    void Write(const std::string& section, const std::string& key, const std::string& value) const;
    void Erase_Section(const std::string& section) const;
    void Delete_Key(const std::string& section, const std::string& key) const;

private:
    std::string path_;
};

// The root of the current drive, where the oldest versions kept their INI file (tests point it elsewhere).
extern std::string Ini_Old_Drive_Root;

// Velmora.INI in the application-data folder's Velmora folder: the one place that composes the path.
std::string Ini_Path();

// Sets ProgrammPfadIniName and, beside it, Programm_BackupData_Name ("Velmora_data_tx0.bak"), creates the
// Velmora folder (throws Ini_Error when it cannot) and moves older INI files (drive root, then program
// folder) over the new one.
void Ini_Init();

// One key of ProgrammPfadIniName (Ini_Path() when it is not set yet), whatever Ini_read says. A missing
// key, or a file that cannot be read (a folder of that name, say), gives the default; reads never throw.
// A real's default goes through its text form.
int32_t Ini_Read_Integer(const std::string& section, const std::string& key, int32_t def);
bool Ini_Read_Boolean(const std::string& section, const std::string& key, bool def);
double Ini_Read_Real(const std::string& section, const std::string& key, int width, int decimals, double def);
std::string Ini_Read_String(const std::string& section, const std::string& key, const std::string& def);
// Throw Ini_Error when the file cannot be written; the old file stays.
void Ini_Write_Integer(const std::string& section, const std::string& key, int32_t value);
void Ini_Write_Boolean(const std::string& section, const std::string& key, bool value);
void Ini_Write_Real(const std::string& section, const std::string& key, double value, int width, int decimals);
void Ini_Write_String(const std::string& section, const std::string& key, const std::string& value);
void Ini_Delete_Key(const std::string& section, const std::string& key);

// The same, steered by Ini_read.
void Ini_Readwrite_Integer(const std::string& section, const std::string& key, int32_t& value, int32_t def);
void Ini_Readwrite_Single(const std::string& section, const std::string& key, float& value, int width,
                          int decimals, float def);
void Ini_Readwrite_Extended(const std::string& section, const std::string& key, double& value, int width,
                            int decimals, double def);
void Ini_Readwrite_Boolean(const std::string& section, const std::string& key, bool& value, bool def);
void Ini_Readwrite_String(const std::string& section, const std::string& key, std::string& value,
                          const std::string& def);
// Only when writing (Ini_read = 0).
void Ini_EraseSection(const std::string& section);
void Ini_DeleteKey(const std::string& section, const std::string& key);

// First start: no cable setup stored yet. Leaves Ini_read at 1.
bool Ini_IsNew();
