// The library's INI file: Velmora.INI in the application-data folder, one key at a time through the
// INI store (core/ini.h), whose reads the units call directly. Its writes go through one guard.
#pragma once
#include <exception>
#include <string>
#include <utility>

namespace sondrix {

// Points the library's INI store at Ini_Path() and makes its folder; never migrates older files.
void Sondrix_Ini_Init();
const std::string& Sondrix_Ini_Path();  // initialised on first use

void Sondrix_Ini_Write_Failed(const std::exception& e);

// One write of the INI store (Ini_Write_*, Ini_Delete_Key). No exception may cross the library's C
// boundary: a failed write is reported and the old file stays.
template <class... Params, class... Args>
void Sondrix_Ini_Write(void (*write)(Params...), Args&&... args) {
    try {
        Sondrix_Ini_Path();
        write(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        Sondrix_Ini_Write_Failed(e);
    }
}

}  // namespace sondrix
