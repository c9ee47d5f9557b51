#include "core/tools_common.h"

#include "core/tools_datetime.h"
#include "core/tools_text.h"
#include "platform/clock.h"

void Tools_SetLocalTime(int year, int month, int day, int hour, int minute, int second, int ms, bool& ok) {
    if (year == 0 || month == 0 || day == 0) {
        const DateTime_Parts today = DateTime_Decode(platform::Now_DateTime());
        year = today.year;
        month = today.month;
        day = today.day;
    }
    ok = platform::Set_Local_Time(year, month, day, hour, minute, second, ms);
}

void Tools_TimeZoneBias(int& hours, int& minutes) {
    const int bias = platform::TimeZone_Bias_minutes();
    hours = bias / -60;  // C++ division truncates toward zero
    minutes = bias % 60;  // and the remainder keeps the sign of the bias
}

void Tools_ShellOpen(const std::string& target) { platform::Shell_Open(target); }

void Tools_SendMail(const std::string& address, const std::string& subject, const std::string& body) {
    Tools_ShellOpen("mailto:" + address + "?subject=" + subject + "&Body=" + body);
}

std::string Tools_WindowsVersionName_Of(const platform::Os_Version& v, bool withNumbers) {
    const char* name = nullptr;
    if (v.platform == platform::Os_Version::Win9x && v.major == 4) {
        if (v.minor == 0) name = "Win95";
        else if (v.minor == 10) name = (v.service_pack.size() >= 2 && v.service_pack[1] == 'A') ? "Win98SE" : "Win98";
        else if (v.minor == 90) name = "WinME";
    } else if (v.platform == platform::Os_Version::WinNT) {
        if (v.major <= 4) name = "WinNT";
        else if (v.major == 5 && v.minor == 0) name = "Win2000";
        else if (v.major == 5 && v.minor == 1) name = "WinXP";
        else if (v.major == 6 && v.minor == 0) name = "WinVista";
        else if (v.major == 6 && v.minor == 1) name = "Win7";
        else if (v.major == 6 && v.minor == 2) name = "Win10";
    }
    std::string text = name ? name : "?";
    if (withNumbers || !name) text += " (" + std::to_string(v.major) + "." + std::to_string(v.minor) + ")";
    return text;
}

std::string Tools_WindowsVersionName(bool withNumbers) {
    return Tools_WindowsVersionName_Of(platform::Os_Version_Get(), withNumbers);
}

std::string Tools_GetField(const std::string& line, int n, char sep) { return String_Word_n(line, n, sep); }
