// Where the system keeps the user's folders (the stand-in of the Windows "Shell Folders" registry values).
#pragma once
#include <string>

namespace platform {

// The folder separator of paths this system builds.
char Path_Separator();

// The folder of a special-folder kind 0..23 in the Windows numbering (5 = application data), without a
// trailing separator; empty when the system has no such folder. The application-data base folder is
// the user's generic data location, or the folder named by VELMORA_APPDATA.
std::string Special_Folder_Path(int kind);

}  // namespace platform
