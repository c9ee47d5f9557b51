// The developer window's hidden settings: values other units read, with the design-time defaults.
// They are never stored in the INI file; the developer window edits this one record.
#pragma once

struct DevSettings_Type {
};

extern DevSettings_Type DevSettings;
// Back to the design-time values (tests).
void DevSettings_Reset();
