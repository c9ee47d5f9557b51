#include "platform/decimal_separator.h"

#include <QLocale>

namespace platform {

namespace {

char g_forced = 0;

// Asked once: every number text reads the separator, and asking the system each time costs more than
// writing the number.
char System_Separator() {
    static const char sep = QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
    return sep;
}

}  // namespace

char DecimalSeparator() { return g_forced ? g_forced : System_Separator(); }

void DecimalSeparator_Set(char c) { g_forced = c; }

}  // namespace platform
