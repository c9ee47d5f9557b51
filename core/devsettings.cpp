#include "core/devsettings.h"

DevSettings_Type DevSettings;

void DevSettings_Reset() { DevSettings = DevSettings_Type{}; }
