/*
 * Sets the path of the INI store on first use and passes failed writes on as messages.
 */
#include "driver/sondrix_ini.h"

#include <filesystem>

#include "core/constvar.h"
#include "core/ini.h"
#include "core/tools_message.h"

namespace sondrix {

void Sondrix_Ini_Init() {
    ProgrammPfadIniName = Ini_Path();
    std::error_code ec;
    // With ec given, a folder that cannot be made raises no filesystem exception here.
    std::filesystem::create_directories(std::filesystem::path(ProgrammPfadIniName).parent_path(), ec);
}

const std::string& Sondrix_Ini_Path() {
    if (ProgrammPfadIniName.empty()) Sondrix_Ini_Init();
    return ProgrammPfadIniName;
}

void Sondrix_Ini_Write_Failed(const std::exception& e) { Message_Problem(e.what()); }

}  // namespace sondrix
