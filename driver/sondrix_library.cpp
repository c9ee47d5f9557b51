// Library-wide state of the driver; its exports are declared in sondrix.h.
#include "driver/sondrix.h"

namespace sondrix {
// Set when the library's windows exist (on the first Device_Open).
bool Windows_Created = false;
}  // namespace sondrix
