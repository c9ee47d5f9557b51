#include "core/tools_common_getfolderar.h"

#include "platform/special_folders.h"

std::string GetSpecialFolder(int kind) {
    std::string path = platform::Special_Folder_Path(kind);
    if (!path.empty() && path.back() != platform::Path_Separator()) path += platform::Path_Separator();
    return path;
}

std::string GetFolderAR(const std::string& name) {
    return GetSpecialFolder(SpecialFolder_AppData) + name + platform::Path_Separator();
}
