/*
 * Keeps the instrument and electrode-chain settings in shared globals and moves them between the
 * INI file, the firmware rules and the window state. CVA_INI_Read loads the main values in one
 * pass; the calibration and the keys needed at each opening have readers of their own.
 * Zelkor_Firmware_Set_Defaults replaces the chain settings by what a firmware string implies, or
 * by the window's individual choice, then refreshes the controls and saves. Since saving writes
 * the globals as they stand, they must be loaded before anything calls CVA_INI_Write.
 */
#include "driver/sondrix_settings.h"

#include <QCoreApplication>
#include <cctype>

#include "core/constvar.h"
#include "core/ini.h"
#include "driver/sondrix_ini.h"
#include "driver/sondrix_views.h"

namespace sondrix {

const char* const CVA_Ini_Section = "Device Orvane CorvenaL";
bool CVA_INI_Was_Read = false;

int CVA_Hardware_Version = 2;
std::string CVA_Device_Name = "Orvane Corvena";
bool CVA_Data_Format_Ascii = true;
int CVA_Timeout_Limit_ms = 500;
int CVA_Timeout_s = 1;
bool CVA_Timeout_Double = false, CVA_Timeout_x10 = false;
CVA_Calibration_Type CVA_Calibration;

Zelkor_Settings_Type Zelkor_Settings;
bool Zelkor_Handshake = false;
bool Zelkor_Mains_Frequency_Settable = false;
bool Zelkor_TwoByte = false;
bool Zelkor_Multi_Channel = false;
uint16_t Zelkor_Max_Address = 255;
uint16_t Zelkor_Booster_Address = 255;

void (*CVA_INI_Write_Port_hook)() = nullptr;

namespace {

// The index ties these keys to Cal_Value, Cal_Width, Cal_Decimals and the defaults in
// CVA_Calibration_Read: 0 to 3 are the sender values, 4 and 5 the offsets. A change of order has
// to be made in all of them.
const char* const kCalKeys[6] = {"Calibration Sender Voltage0 (V)", "Calibration Sender Reading0",
                                 "Calibration Sender Voltage1 (V)", "Calibration Sender Reading1",
                                 "Calibration Offset U (mV)",       "Calibration Offset U90 (mV)"};

double* Cal_Value(int i) {
    CVA_Calibration_Type& c = CVA_Calibration;
    double* v[6] = {&c.Voltage0, &c.Reading0, &c.Voltage1, &c.Reading1, &c.Offset_U, &c.Offset_U90};
    return v[i];
}

int Cal_Width(int i) { return i < 4 ? 7 : 9; }
int Cal_Decimals(int i) { return i < 4 ? 2 : 6; }

}  // namespace

void CVA_INI_Read() {
    Sondrix_Ini_Init();
    const std::string S = CVA_Ini_Section;
    // Read before the delay, whose default depends on it: 200 ms for version 2, 500 ms for version
    // 1.
    CVA_Hardware_Version = Ini_Read_Integer(S, "Hardware version", 2);
    ProgrammSprache = uint8_t(Ini_Read_Integer("Program options", "Language", 0));
    QCoreApplication::processEvents();
    CVA_Device_Name = "Orvane Corvena";
    Zelkor_Settings.Delay_ms =
        Ini_Read_Integer(S, "Delay time (ms)", CVA_Hardware(CVA_Hardware_Version).delay_default_ms);
    Zelkor_Settings.Delay_UTx_ms = Ini_Read_Integer(S, "Delay time UTx (ms)", 200);
    Zelkor_Settings.Delay_use_T = Ini_Read_Boolean(S, "Delay time use T", true);
    CVA_Timeout_s = Ini_Read_Integer(S, "Timeout (s)", 1);
    CVA_Timeout_Double = Ini_Read_Boolean(S, "Timeout double", false);
    CVA_Timeout_x10 = Ini_Read_Boolean(S, "Timeout factor 10", false);
    if (CVA_Timeout_Double && CVA_Timeout_x10) CVA_Timeout_Double = false;  // the two exclude each other
    // The limit has no key of its own. Starting from 500 each time gives 1000 or 5000 and keeps a
    // repeated read from multiplying the earlier result.
    CVA_Timeout_Limit_ms = 500;
    if (CVA_Timeout_Double) CVA_Timeout_Limit_ms *= 2;
    if (CVA_Timeout_x10) CVA_Timeout_Limit_ms *= 10;
    CVA_View.CheckBox_Timeout_double = CVA_Timeout_Double;
    CVA_View.CheckBox_Timeout_x10 = CVA_Timeout_x10;
    CVA_Data_Format_Ascii = Ini_Read_Boolean(S, "Data format ascii", true);
    // The key has the opposite sense and sits in another section: "reset ABMN OK" false means
    // multi-channel.
    Zelkor_Multi_Channel = !Ini_Read_Boolean("Measurement parameters", "reset ABMN OK", true);
    Zelkor_TwoByte = Ini_Read_Boolean(S, "Data format zelkor 2byte", false);
    Zelkor_Settings.TwoByte_Allowed = Ini_Read_Boolean(S, "Data format zelkor 2byte allowed", false);
    // Without multi-channel, one-byte addresses and booster address 255 apply whatever the INI
    // says, so this must follow the reads above.
    if (!Zelkor_Multi_Channel) {
        Zelkor_TwoByte = false;
        Zelkor_Booster_Address = 255;
    }
    CVA_INI_Was_Read = true;
}

// For first-generation hardware this has to run before CVA_INI_Write, or the starting values would
// replace the stored calibration.
void CVA_Calibration_Read() {
    for (int i = 0; i < 6; ++i) {
        static const double defaults[6] = {0, 10716, 180, 5142191, 0, 0};
        *Cal_Value(i) = Ini_Read_Real(CVA_Ini_Section, kCalKeys[i], Cal_Width(i), Cal_Decimals(i), defaults[i]);
    }
}

void CVA_INI_Write() {
    const std::string S = CVA_Ini_Section;
    for (int i = 0; i < 6; ++i) {
        // From version 2 on all six keys are removed, the two offsets included.
        if (CVA_Hardware(CVA_Hardware_Version).first_generation)
            Sondrix_Ini_Write(Ini_Write_Real, S, kCalKeys[i], *Cal_Value(i), Cal_Width(i), Cal_Decimals(i));
        else
            Sondrix_Ini_Write(Ini_Delete_Key, S, kCalKeys[i]);
    }
    Sondrix_Ini_Write(Ini_Write_Integer, S, "Hardware version", CVA_Hardware_Version);
    Sondrix_Ini_Write(Ini_Write_Integer, S, "Delay time (ms)", Zelkor_Settings.Delay_ms);
    Sondrix_Ini_Write(Ini_Write_Integer, S, "Delay time UTx (ms)", Zelkor_Settings.Delay_UTx_ms);
    Sondrix_Ini_Write(Ini_Write_Boolean, S, "Delay time use T", Zelkor_Settings.Delay_use_T);
    Sondrix_Ini_Write(Ini_Write_Integer, S, "Timeout (s)", CVA_Timeout_s);
    Sondrix_Ini_Write(Ini_Write_Boolean, S, "Timeout double", CVA_Timeout_Double);
    Sondrix_Ini_Write(Ini_Write_Boolean, S, "Timeout factor 10", CVA_Timeout_x10);
    Sondrix_Ini_Write(Ini_Write_Boolean, S, "Data format ascii", CVA_Data_Format_Ascii);
    Sondrix_Ini_Write(Ini_Write_Boolean, S, "Data format zelkor 2byte", Zelkor_TwoByte);
    Sondrix_Ini_Write(Ini_Write_Boolean, S, "Data format zelkor 2byte allowed", Zelkor_Settings.TwoByte_Allowed);
    if (CVA_INI_Write_Port_hook) CVA_INI_Write_Port_hook();
}

int CVA_INI_Read_COM_Port() { return Ini_Read_Integer(CVA_Ini_Section, "COM port", 1); }

int CVA_INI_Read_COM_Baud_Index() { return Ini_Read_Integer(CVA_Ini_Section, "COM baudrate", 9); }

bool CVA_INI_Read_TwoByte() { return Ini_Read_Boolean(CVA_Ini_Section, "Data format zelkor 2byte", false); }

// Only digits count on either side of the first dot: "4.103XW" gives 4 and 103. Text of up to two
// characters gives 0 and 0, which the defaults take as no instrument. Without a dot, minor stays
// 0.
void Zelkor_Firmware_Parse(const std::string& firmware, int& major, int& minor) {
    major = minor = 0;
    if (firmware.size() <= 2) return;
    const size_t dot = firmware.find('.');
    auto digits = [](const std::string& s) {
        long v = 0;
        for (char c : s)
            if (std::isdigit((unsigned char)c) && v < 100000000) v = v * 10 + (c - '0');
        return int(v);
    };
    major = digits(firmware.substr(0, dot));
    if (dot != std::string::npos) minor = digits(firmware.substr(dot + 1));
}

void Zelkor_Settings_Controls_Refresh() {
    Zelkor_View.Settings_Controls = Zelkor_Settings;
    Zelkor_View.CheckBox_handshaking = Zelkor_Handshake;
}

void Zelkor_Firmware_Set_Defaults(const std::string& firmware) {
    int major = 0, minor = 0;
    Zelkor_Firmware_Parse(firmware, major, minor);
    Zelkor_View.Edit_Major = major;
    Zelkor_View.Edit_Minor = minor;
    Zelkor_Settings_Type& z = Zelkor_Settings;
    // Returns before the INI write, so a missing instrument leaves the saved settings alone; the
    // delays in memory stay too.
    if (major == 0) {  // no instrument
        z.TwoByte_Allowed = true;
        Zelkor_Settings_Controls_Refresh();
        return;
    }
    // Values in the field order of Zelkor_Settings_Type; a field inserted there would shift them.
    z = Zelkor_Settings_Type{true, 200, 200, 0, false, false, true, false};
    if (CVA_Hardware(CVA_Hardware_Version).first_generation || major < 4) {
        // An old instrument, taken as firmware 3.30.
        z.Delay_ms = 500;
        z.Delay_UTx_ms = 0;
        z.Sender_Open_Flag = false;
    } else if (minor < 40) {
        z.Sender_Open_Flag = false;
    }
    // Cleared first because the loop only ever switches features on. Firmware 4.95 passes just the
    // first row and gets two-byte addresses; 4.103 passes both and also gets handshake and mains
    // setting.
    Zelkor_Handshake = Zelkor_Mains_Frequency_Settable = false;
    for (const Zelkor_Firmware_Threshold_Type& t : kZelkor_Firmware_Thresholds) {
        if (!Zelkor_Firmware_From(major, minor, t)) continue;
        z.TwoByte_Allowed = z.TwoByte_Allowed || t.two_byte_allowed;
        Zelkor_Handshake = Zelkor_Handshake || t.handshake;
        Zelkor_Mains_Frequency_Settable = Zelkor_Mains_Frequency_Settable || t.mains_settable;
    }
    // The user's own choice overrides the firmware's. It must be taken before the refresh below,
    // which overwrites the controls with the current settings.
    if (Zelkor_View.RadioGroup_Firmware == Zelkor_View_Type::Individual) {
        z = Zelkor_View.Settings_Controls;
        Zelkor_Handshake = Zelkor_View.CheckBox_handshaking;
    }
    Zelkor_Settings_Controls_Refresh();
    CVA_View.Caption = CVA_Device_Name;
    CVA_INI_Write();
}

}  // namespace sondrix
