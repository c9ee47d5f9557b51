// Stand-ins for system services: setting the clock, the time-zone bias, opening a file or address with
// the desktop, the operating-system version.
#pragma once
#include <string>

namespace platform {

// Sets the local clock; false when the system refuses (usually: not permitted).
bool Set_Local_Time(int year, int month, int day, int hour, int minute, int second, int ms);
// Minutes to add to local time to get UTC.
int TimeZone_Bias_minutes();
// Opens a file, program or address with the desktop's handler; false when nothing could open it.
bool Shell_Open(const std::string& target);

struct Os_Version {
    enum Platform { Win9x, WinNT, Other } platform = Other;
    int major = 0;
    int minor = 0;
    std::string service_pack;
};
Os_Version Os_Version_Get();

}  // namespace platform
