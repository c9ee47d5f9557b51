/*
 * Answers each request directly from POSIX or Qt and keeps no state between calls.
 */
#include "platform/system.h"

#include <sys/utsname.h>

#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTimeZone>
#include <QUrl>
#include <cstdio>
#include <ctime>

namespace platform {

bool Set_Local_Time(int year, int month, int day, int hour, int minute, int second, int ms) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // -1 lets mktime work out whether summer time applies on that date; a fixed 0 would put summer
    // times an hour off.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    if (t == std::time_t(-1)) return false;
    timespec ts{t, long(ms) * 1000000L};
    return clock_settime(CLOCK_REALTIME, &ts) == 0;
}

// At UTC+2 the offset is 7200 s, which gives -120.
int TimeZone_Bias_minutes() { return -QDateTime::currentDateTime().offsetFromUtc() / 60; }

bool Shell_Open(const std::string& target) {
    const QString t = QString::fromStdString(target);
    // An existing path wins over reading the text as a URL.
    const QUrl url = QFileInfo::exists(t) ? QUrl::fromLocalFile(t) : QUrl(t);
    return QDesktopServices::openUrl(url);
}

Os_Version Os_Version_Get() {
    Os_Version v;
    utsname u{};
    // A release "6.8.0-45" gives 6 and 8; if uname fails, both stay 0.
    if (uname(&u) == 0) std::sscanf(u.release, "%d.%d", &v.major, &v.minor);
    return v;
}

}  // namespace platform
