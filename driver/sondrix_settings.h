// The library's settings: the INI section "Device Orvane CorvenaL" and the values it holds, the
// instrument's hardware versions, and the defaults that follow the firmware. The lowest of the driver's
// units: the port, the protocol and the chains read and set these values.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/tcomm.h"
#include "driver/sondrix_views.h"

namespace sondrix {

// Current or frequency steps 1..10 of one hardware version.
struct CVA_Steps_Type {
    std::array<double, 10> values;  // entries beyond the table -1
    int high;                       // the last step
    int default_step;
};

// One hardware version: everything the library does differently for it.
struct CVA_Hardware_Type {
    int version;
    CVA_Steps_Type frequency_Hz;
    CVA_Steps_Type current_uA;
    bool big_endian;  // binary "M" values: the first of the four bytes is the most significant
    int port_baud;    // the TBaudRate an opening sets; -1 keeps the chosen rate ("COM baudrate")
    // Before version 2: transmitter voltage by software calibration (its keys kept in the INI), no
    // external battery, the rate fixed at 1200 baud, firmware of the 3.x line.
    bool first_generation;
    int delay_default_ms;  // "Delay time (ms)" when the INI has none
};

inline constexpr CVA_Steps_Type kCVA_Frequency_Hz_01{{1.25, 2.5, 5, 10, 1.04, 2.08, 4.16, 8.33, 8.34, -1}, 9, 7};
inline constexpr CVA_Steps_Type kCVA_Frequency_Hz_2{{0.26, 0.52, 1.04, 2.08, 4.16, 8.33, 12.5, 25, -1, -1}, 8, 6};
inline constexpr CVA_Steps_Type kCVA_Frequency_Hz_3{{0.315, 0.625, 1.25, 2.5, 5, 10, 15, 30, -1, -1}, 8, 6};
inline constexpr CVA_Steps_Type kCVA_Current_uA_0{{0.1, 1, 10, 100, 1000, 5000, 15000, 50000, -1, -1}, 8, 4};
inline constexpr CVA_Steps_Type kCVA_Current_uA_1{{1, 10, 100, 1000, 5000, 15000, 50000, 100000, -1, -1}, 8, 4};

inline constexpr CVA_Hardware_Type kCVA_Hardware[] = {
    {0, kCVA_Frequency_Hz_01, kCVA_Current_uA_0, true, cbr1200, true, 500},
    {1, kCVA_Frequency_Hz_01, kCVA_Current_uA_1, true, cbr1200, true, 500},
    {2, kCVA_Frequency_Hz_2, kCVA_Current_uA_1, false, -1, false, 200},
    {3, kCVA_Frequency_Hz_3, kCVA_Current_uA_1, false, -1, false, 200},
};
// A version outside 0..3 (an INI may hold any number) has the steps of version 2 and its port at 19200
// baud; below 0 it counts with the first generation, as every rule "below 2" takes it.
inline constexpr CVA_Hardware_Type kCVA_Hardware_Below{-1, kCVA_Frequency_Hz_2, kCVA_Current_uA_1, false,
                                                       cbr19200, true, 500};
inline constexpr CVA_Hardware_Type kCVA_Hardware_Above{4, kCVA_Frequency_Hz_2, kCVA_Current_uA_1, false,
                                                       cbr19200, false, 200};

constexpr const CVA_Hardware_Type& CVA_Hardware(int version) {
    if (version < 0) return kCVA_Hardware_Below;
    if (version >= int(std::size(kCVA_Hardware))) return kCVA_Hardware_Above;
    return kCVA_Hardware[version];
}

// Firmware features, one row per threshold: a firmware from major.minor on has them, and so does every
// later major.
struct Zelkor_Firmware_Threshold_Type {
    int major, minor;
    bool two_byte_allowed;
    bool handshake;
    bool mains_settable;
};

inline constexpr Zelkor_Firmware_Threshold_Type kZelkor_Firmware_Thresholds[] = {
    {4, 93, true, false, false},
    {4, 102, false, true, true},
};

constexpr bool Zelkor_Firmware_From(int major, int minor, const Zelkor_Firmware_Threshold_Type& t) {
    return major > t.major || (major == t.major && minor >= t.minor);
}

extern const char* const CVA_Ini_Section;
extern bool CVA_INI_Was_Read;

extern int CVA_Hardware_Version;  // "Hardware version"
extern std::string CVA_Device_Name;
extern bool CVA_Data_Format_Ascii;  // "Data format ascii"
extern int CVA_Timeout_Limit_ms;    // the short clock's limit: 500, doubled or times 10 by the factor
extern int CVA_Timeout_s;           // "Timeout (s)", the long clock's limit
extern bool CVA_Timeout_Double, CVA_Timeout_x10;  // never both set

// Receiver offsets and the software calibration of the transmitter voltage (first generation).
struct CVA_Calibration_Type {
    double Voltage0 = 0, Reading0 = 10716, Voltage1 = 180, Reading1 = 5142191;
    double Offset_U = 0, Offset_U90 = 0;
};
extern CVA_Calibration_Type CVA_Calibration;

// Firmware-dependent settings, and the electrode chain's address settings.
extern Zelkor_Settings_Type Zelkor_Settings;
extern bool Zelkor_Handshake;  // the instrument confirms each electrode address
extern bool Zelkor_Mains_Frequency_Settable;
extern bool Zelkor_TwoByte;  // "Data format zelkor 2byte"
extern bool Zelkor_Multi_Channel;
extern uint16_t Zelkor_Max_Address;  // 255 or 65535
extern uint16_t Zelkor_Booster_Address;

// The port sits above the settings: its keys "COM port" and "COM baudrate" are written through this
// hook, which the port unit sets.
extern void (*CVA_INI_Write_Port_hook)();

void CVA_INI_Read();
void CVA_INI_Write();
void CVA_Calibration_Read();
// Keys that Device_Open reads afresh every time.
int CVA_INI_Read_COM_Port();
int CVA_INI_Read_COM_Baud_Index();
bool CVA_INI_Read_TwoByte();
void Zelkor_Firmware_Parse(const std::string& firmware, int& major, int& minor);
void Zelkor_Firmware_Set_Defaults(const std::string& firmware);
void Zelkor_Settings_Controls_Refresh();

}  // namespace sondrix
