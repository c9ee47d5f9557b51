/*
 * Turns a folder number into a native path through one switch. User folders mostly come from Qt's
 * standard locations, the others from the home folder, environment variables or fixed system
 * paths. Kinds without a counterpart and numbers outside the table give an empty string, so a
 * caller has to test for that before appending a file name. Nothing here creates a folder or
 * checks that it exists.
 */
#include "platform/special_folders.h"

#include <QDir>
#include <QStandardPaths>
#include <cstdlib>

namespace platform {

namespace {

std::string Location(QStandardPaths::StandardLocation loc) {
    // Qt gives an empty string when it cannot determine a location, and that passes through as the
    // "no such folder" answer.
    return QDir::toNativeSeparators(QStandardPaths::writableLocation(loc)).toStdString();
}

std::string Home_Sub(const char* sub) {
    const QString home = QDir::homePath();
    // Without this test an empty home would turn into "/.config/autostart", a path at the root.
    if (home.isEmpty()) return {};
    return QDir::toNativeSeparators(home + "/" + sub).toStdString();
}

}  // namespace

char Path_Separator() {
#ifdef _WIN32
    return '\\';
#else
    return '/';
#endif
}

std::string Special_Folder_Path(int kind) {
    switch (kind) {
        case 0: return Location(QStandardPaths::DesktopLocation);
        // Falls through on purpose: kinds 1 and 2 share one folder.
        case 1:  // Start Menu
        case 2: return Location(QStandardPaths::ApplicationsLocation);  // Programs
        case 3: return Home_Sub(".config/autostart");                   // Startup
        case 4: return Location(QStandardPaths::DocumentsLocation);     // Personal
        case 5: {
            const char* over = std::getenv("VELMORA_APPDATA");
            // An empty variable counts as unset. It is read on each call, and kind 16 ignores it,
            // so kinds 5 and 16 differ once it is set.
            if (over && *over) return QDir::toNativeSeparators(QString::fromLocal8Bit(over)).toStdString();
            return Location(QStandardPaths::GenericDataLocation);
        }
        case 6: return Location(QStandardPaths::FontsLocation);
        case 7: return {};  // SendTo
        case 8: return {};  // Recent
        case 9: return {};  // Favorites
        case 10: return Location(QStandardPaths::GenericCacheLocation);
        case 11: return {};  // Cookies
        case 12: return {};  // History
        case 13: return {};  // NetHood
        case 14: return {};  // PrintHood
        case 15: return Location(QStandardPaths::TemplatesLocation);
        case 16: return Location(QStandardPaths::GenericDataLocation);  // Local AppData
#ifdef _WIN32
        case 17: return QDir::toNativeSeparators(qEnvironmentVariable("WINDIR")).toStdString();
        case 18: return QDir::toNativeSeparators(qEnvironmentVariable("WINDIR") + "/System32").toStdString();
        // This is a bare drive such as "C:", with no separator after it.
        case 20: return qEnvironmentVariable("SystemDrive").toStdString();
#else
        case 17: return "/etc";      // the system's own configuration
        case 18: return "/usr/lib";  // system libraries
        case 20: return "/";         // no drives: the root
#endif
        case 19: return QDir::toNativeSeparators(QDir::tempPath()).toStdString();
#ifdef _WIN32
        case 21: return QDir::toNativeSeparators(qEnvironmentVariable("ProgramFiles")).toStdString();
        case 22: return QDir::toNativeSeparators(qEnvironmentVariable("CommonProgramFiles")).toStdString();
        case 23: return QDir::toNativeSeparators(qEnvironmentVariable("WINDIR") + "/Media").toStdString();
#else
        case 21: return "/usr/bin";
        case 22: return "/usr/share";
        case 23: return "/usr/share/sounds";
#endif
        default: return {};
    }
}

}  // namespace platform
