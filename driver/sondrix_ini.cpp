#include "driver/sondrix_ini.h"

#include <filesystem>

#include "core/constvar.h"
#include "core/ini.h"
#include "core/tools.h"
#include "core/tools_common_getfolderar.h"

namespace sondrix {

namespace {

// No exception may cross the library's C boundary: a failed write is reported and the old file stays.
template <class F>
void Guarded_Write(F&& write) {
    Ini_read = 0;
    try {
        write();
    } catch (const std::exception& e) {
        Message_Problem(e.what());
    }
}

}  // namespace

void Sondrix_Ini_Init() {
    const std::string folder = GetFolderAR("Velmora");
    ProgrammPfadIniName = folder + "Velmora.INI";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
}

const std::string& Sondrix_Ini_Path() {
    if (ProgrammPfadIniName.empty()) Sondrix_Ini_Init();
    return ProgrammPfadIniName;
}

std::string Sondrix_Ini_Read_String(const std::string& section, const std::string& key, const std::string& def) {
    Sondrix_Ini_Path();
    Ini_read = 1;
    std::string v;
    Ini_Readwrite_String(section, key, v, def);
    return v;
}

int Sondrix_Ini_Read_Integer(const std::string& section, const std::string& key, int def) {
    Sondrix_Ini_Path();
    Ini_read = 1;
    int32_t v = def;
    Ini_Readwrite_Integer(section, key, v, def);
    return v;
}

bool Sondrix_Ini_Read_Boolean(const std::string& section, const std::string& key, bool def) {
    Sondrix_Ini_Path();
    Ini_read = 1;
    bool v = def;
    Ini_Readwrite_Boolean(section, key, v, def);
    return v;
}

double Sondrix_Ini_Read_Real(const std::string& section, const std::string& key, int width, int decimals,
                             double def) {
    Sondrix_Ini_Path();
    Ini_read = 1;
    double v = def;
    Ini_Readwrite_Extended(section, key, v, width, decimals, def);
    return v;
}

void Sondrix_Ini_Write_Integer(const std::string& section, const std::string& key, int value) {
    Sondrix_Ini_Path();
    int32_t v = value;
    Guarded_Write([&] { Ini_Readwrite_Integer(section, key, v, 0); });
}

void Sondrix_Ini_Write_Boolean(const std::string& section, const std::string& key, bool value) {
    Sondrix_Ini_Path();
    Guarded_Write([&] { Ini_Readwrite_Boolean(section, key, value, false); });
}

void Sondrix_Ini_Write_Real(const std::string& section, const std::string& key, double value, int width,
                            int decimals) {
    Sondrix_Ini_Path();
    Guarded_Write([&] { Ini_Readwrite_Extended(section, key, value, width, decimals, 0); });
}

void Sondrix_Ini_Delete_Key(const std::string& section, const std::string& key) {
    Sondrix_Ini_Path();
    Guarded_Write([&] { Ini_DeleteKey(section, key); });
}

}  // namespace sondrix
