#include "driver/sondrix_settings.h"

#include <QCoreApplication>
#include <cctype>

#include "core/constvar.h"
#include "driver/sondrix_comx.h"
#include "driver/sondrix_corvenal.h"
#include "driver/sondrix_ini.h"
#include "driver/sondrix_views.h"
#include "driver/sondrix_zelkor.h"

namespace sondrix {

const char* const CVA_Ini_Section = "Device Orvane CorvenaL";
bool CVA_INI_Was_Read = false;

namespace {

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
    CVA_Hardware_Version = Sondrix_Ini_Read_Integer(S, "Hardware version", 2);
    ProgrammSprache = Sondrix_Ini_Read_Integer("Program options", "Language", 0);
    QCoreApplication::processEvents();
    CVA_Device_Name = "Orvane Corvena";
    Zelkor_Settings.Delay_ms = Sondrix_Ini_Read_Integer(S, "Delay time (ms)", CVA_Hardware_Version > 1 ? 200 : 500);
    Zelkor_Settings.Delay_UTx_ms = Sondrix_Ini_Read_Integer(S, "Delay time UTx (ms)", 200);
    Zelkor_Settings.Delay_use_T = Sondrix_Ini_Read_Boolean(S, "Delay time use T", true);
    CVA_Timeout_s = Sondrix_Ini_Read_Integer(S, "Timeout (s)", 1);
    CVA_Timeout_Double = Sondrix_Ini_Read_Boolean(S, "Timeout double", false);
    CVA_Timeout_x10 = Sondrix_Ini_Read_Boolean(S, "Timeout factor 10", false);
    if (CVA_Timeout_Double && CVA_Timeout_x10) CVA_Timeout_Double = false;  // the two exclude each other
    CVA_Timeout_Limit_ms = 500;
    if (CVA_Timeout_Double) CVA_Timeout_Limit_ms *= 2;
    if (CVA_Timeout_x10) CVA_Timeout_Limit_ms *= 10;
    CVA_View.CheckBox_Timeout_double = CVA_Timeout_Double;
    CVA_View.CheckBox_Timeout_x10 = CVA_Timeout_x10;
    CVA_Data_Format_Ascii = Sondrix_Ini_Read_Boolean(S, "Data format ascii", true);
    Zelkor_Multi_Channel = !Sondrix_Ini_Read_Boolean("Measurement parameters", "reset ABMN OK", true);
    Zelkor_TwoByte = Sondrix_Ini_Read_Boolean(S, "Data format zelkor 2byte", false);
    Zelkor_Settings.TwoByte_Allowed = Sondrix_Ini_Read_Boolean(S, "Data format zelkor 2byte allowed", false);
    if (!Zelkor_Multi_Channel) {
        Zelkor_TwoByte = false;
        Zelkor_Booster_Address = 255;
    }
    CVA_INI_Was_Read = true;
}

void CVA_Calibration_Read() {
    for (int i = 0; i < 6; ++i) {
        static const double defaults[6] = {0, 10716, 180, 5142191, 0, 0};
        *Cal_Value(i) = Sondrix_Ini_Read_Real(CVA_Ini_Section, kCalKeys[i], Cal_Width(i), Cal_Decimals(i), defaults[i]);
    }
}

void CVA_INI_Write() {
    const std::string S = CVA_Ini_Section;
    for (int i = 0; i < 6; ++i) {
        if (CVA_Hardware_Version < 2)
            Sondrix_Ini_Write_Real(S, kCalKeys[i], *Cal_Value(i), Cal_Width(i), Cal_Decimals(i));
        else
            Sondrix_Ini_Delete_Key(S, kCalKeys[i]);
    }
    Sondrix_Ini_Write_Integer(S, "Hardware version", CVA_Hardware_Version);
    Sondrix_Ini_Write_Integer(S, "Delay time (ms)", Zelkor_Settings.Delay_ms);
    Sondrix_Ini_Write_Integer(S, "Delay time UTx (ms)", Zelkor_Settings.Delay_UTx_ms);
    Sondrix_Ini_Write_Boolean(S, "Delay time use T", Zelkor_Settings.Delay_use_T);
    Sondrix_Ini_Write_Integer(S, "Timeout (s)", CVA_Timeout_s);
    Sondrix_Ini_Write_Boolean(S, "Timeout double", CVA_Timeout_Double);
    Sondrix_Ini_Write_Boolean(S, "Timeout factor 10", CVA_Timeout_x10);
    Sondrix_Ini_Write_Boolean(S, "Data format ascii", CVA_Data_Format_Ascii);
    Sondrix_Ini_Write_Boolean(S, "Data format zelkor 2byte", Zelkor_TwoByte);
    Sondrix_Ini_Write_Boolean(S, "Data format zelkor 2byte allowed", Zelkor_Settings.TwoByte_Allowed);
    ComX_INI_Write();
}

int CVA_INI_Read_COM_Port() { return Sondrix_Ini_Read_Integer(CVA_Ini_Section, "COM port", 1); }

int CVA_INI_Read_COM_Baud_Index() { return Sondrix_Ini_Read_Integer(CVA_Ini_Section, "COM baudrate", 9); }

bool CVA_INI_Read_TwoByte() { return Sondrix_Ini_Read_Boolean(CVA_Ini_Section, "Data format zelkor 2byte", false); }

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

void Zelkor_Settings_Controls_Refresh() { Zelkor_View.Settings_Controls = Zelkor_Settings; }

void Zelkor_Firmware_Set_Defaults(const std::string& firmware) {
    int major = 0, minor = 0;
    Zelkor_Firmware_Parse(firmware, major, minor);
    Zelkor_View.Edit_Major = major;
    Zelkor_View.Edit_Minor = minor;
    Zelkor_Settings_Type& z = Zelkor_Settings;
    if (major == 0) {
        z.TwoByte_Allowed = true;
        Zelkor_Settings_Controls_Refresh();
        return;
    }
    const Zelkor_Settings_Type base{true, 200, 200, 0, false, false, true, false, false};
    z = base;
    if (CVA_Hardware_Version < 2 || major < 4) {
        z.Delay_ms = 500;
        z.Delay_UTx_ms = 0;
        z.Sender_Open_Flag = false;
    } else {
        z = base;
        if (minor < 40) z.Sender_Open_Flag = false;
    }
    const bool from_4_93 = major > 4 || (major == 4 && minor > 92);
    const bool from_4_102 = major > 4 || (major == 4 && minor > 101);
    z.TwoByte_Allowed = from_4_93;
    z.Handshake = from_4_102;
    Zelkor_Mains_Frequency_Settable = from_4_102;
    if (Zelkor_View.RadioGroup_Firmware == Zelkor_View_Type::Individual) {
        z = Zelkor_View.Settings_Controls;
    }
    Zelkor_Settings_Controls_Refresh();
    CVA_View.Caption = CVA_Device_Name;
    CVA_INI_Write();
}

}  // namespace sondrix
