// Special folders (Unit_Tools_Common_GetFolderAR): the lookup behind the INI file's path.
#pragma once
#include <string>

// Kinds of GetSpecialFolder in the Windows numbering; the program uses the application-data folder only.
constexpr int SpecialFolder_AppData = 5;

// The folder of `kind` (0..23), always ending in the folder separator; empty when it cannot be found.
std::string GetSpecialFolder(int kind);

// GetSpecialFolder(application data) + name + separator.
std::string GetFolderAR(const std::string& name);
