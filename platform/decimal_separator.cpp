#include "platform/decimal_separator.h"

#include <QLocale>

namespace platform {

namespace {
char g_forced = 0;
}

char DecimalSeparator() {
    if (g_forced) return g_forced;
    const QString dp = QLocale::system().decimalPoint();
    return (dp == QStringLiteral(",")) ? ',' : '.';
}

void DecimalSeparator_Set(char c) { g_forced = c; }

}  // namespace platform
