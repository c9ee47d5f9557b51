// Exports whose windows and transfers are not built yet: each says so plainly.
#include "core/tools.h"
#include "driver/sondrix.h"

namespace {
// The subject goes in front of both sentences unchanged, so callers pass a complete English
// phrase, article included where needed; the German message carries that English subject too.
void Not_Built(const char* what) {
    Message_Info_EN_DE(std::string(what) + " is not built yet in this driver library.",
                       std::string(what) + " ist in dieser Treiberbibliothek noch nicht gebaut.");
}
}  // namespace

SONDRIX_API void Device_AutoTomo_ControlFile_Data_Save(bool* received, bool* isTOM, bool* saveDirectly) {
    // Both flags are cleared before the message, so a caller that ignores it still reads "nothing
    // received"; null pointers are skipped.
    if (received) *received = false;
    if (isTOM) *isTOM = false;
    (void)saveDirectly;
    Not_Built("Autonomous-measurement transfer");
}

SONDRIX_API void Device_AutoTomo_ControlFile_List_Read() { Not_Built("Autonomous-measurement transfer"); }

SONDRIX_API void Device_AutoTomo_ControlFile_Data_Name(uint8_t* name) {
    // A zero length byte makes an empty short string; the bytes behind it stay as they were.
    if (name) name[0] = 0;
    Not_Built("Autonomous-measurement transfer");
}

SONDRIX_API void Device_AutoTomo_ControlFile_List_Name(uint8_t* name) {
    if (name) name[0] = 0;
    Not_Built("Autonomous-measurement transfer");
}

SONDRIX_API void Device_ShowForm_ABMN(bool) { Not_Built("The electrode window"); }

SONDRIX_API void Device_ShowForm_I_U(bool) { Not_Built("The instrument window"); }
