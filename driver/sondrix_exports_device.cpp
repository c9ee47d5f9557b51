// Instrument exports: opening and closing, measurements, current, frequency, transmitter, firmware,
// time-outs, tables and the device options exchanged with the program.
#include <cmath>

#include "core/tools.h"
#include "driver/form_sondrix_comx.h"
#include "driver/sondrix.h"
#include "driver/sondrix_comx.h"
#include "driver/sondrix_corvenal.h"
#include "driver/sondrix_settings.h"
#include "driver/sondrix_shortstring.h"
#include "driver/sondrix_views.h"
#include "driver/sondrix_zelkor.h"

using namespace sondrix;

namespace sondrix {
bool Windows_Created = false;
}

namespace {

void Create_Windows() {
    if (Windows_Created) return;
    Windows_Created = true;
    Form_Sondrix_ComX_Create();
    // The instrument window's creation reads the section and sets the address limits.
    CVA_INI_Read();
    int32_t mn, mx;
    Zelkor_Address_Limits(Zelkor_TwoByte, mn, mx);
    Zelkor_View.Address_Max = mx;
    Zelkor_View.Edit_Booster = Zelkor_Booster_Address;
    CVA_Calibration_Read();
}

void Put_Float(float* p, double v) {
    if (p) *p = float(v);
}

}  // namespace

SONDRIX_API int32_t Device_Search_COM_port_and_open() {
    Form_Sondrix_ComX_Show_Search();
    const int n = ComX_Search_Port_and_Open();
    Form_Sondrix_ComX_Refresh();
    return n;
}

SONDRIX_API void Device_Close(bool showMessage) {
    ComX_Close(showMessage);
    Form_Sondrix_ComX_Refresh();
}

SONDRIX_API void Device_Open(bool createForms, bool showMessage, bool* opened) {
    if (createForms) Create_Windows();
    if (!CVA_INI_Was_Read) CVA_INI_Read();
    Form_Sondrix_ComX_Page_ComX();
    const int port = CVA_INI_Read_COM_Port();
    const TBaudRate baud = CVA_Hardware(CVA_Hardware_Version).first_generation
                               ? cbr1200
                               : ComX_Baud_Code(CVA_INI_Read_COM_Baud_Index());
    if (!ComX().Connected()) {
        ComX().SetPort(port);
        ComX().SetBaudRate(baud);
    }
    int32_t mn, mx;
    // Single-channel use keeps 1-byte addresses whatever the key says, as the section's reading does.
    Zelkor_Set_12byte(CVA_INI_Read_TwoByte() && Zelkor_Multi_Channel, false, mn, mx);
    const bool ok = ComX_Open_Instrument_Port(showMessage, port, baud);
    if (opened) *opened = ok;
    Form_Sondrix_ComX_Refresh();
    CVA_Initialize(false);
}

SONDRIX_API void Device_Timeout_factor_set(int32_t factor) { CVA_Timeout_Factor_Set(factor); }

SONDRIX_API void Device_Timeout_factor_read(int32_t* factor) {
    if (factor) *factor = CVA_Timeout_Double ? 2 : CVA_Timeout_x10 ? 10 : 1;
}

SONDRIX_API void Device_Timeout_Messages_zeitweise_ausschalten() { CVA_Timeout_Messages_Off_10s(); }

SONDRIX_API bool Device_Timeout_aktuell() { return CVA_Timeout_Current; }

SONDRIX_API int32_t Device_Timeout_Count(bool reset) {
    if (reset) CVA_Timeout_Count = 0;
    return CVA_Timeout_Count;
}

SONDRIX_API void Sondrix_CorvenaL_Write_to_INI() { CVA_INI_Write(); }

SONDRIX_API void Device_read_firmware_set_default_parameters(bool* newFirmware) {
    CVA_Firmware_Read();
    CVA_View.Edit_Firmware = CVA_Firmware;
    if (newFirmware) *newFirmware = CVA_Firmware != "0.00" && CVA_Firmware != "3.30";
    Zelkor_Firmware_Set_Defaults(CVA_Firmware);
}

SONDRIX_API void Device_Name(uint8_t* name) { ShortString_Put(name, CVA_Device_Name); }

SONDRIX_API void Device_Firmware_Version_Name_read() { CVA_Firmware_Read(); }

SONDRIX_API void Device_Firmware_Version(uint8_t* version) { ShortString_Put(version, CVA_Firmware); }

SONDRIX_API void Device_DLL_Version(uint8_t* version) { ShortString_Put(version, "1.72 ~ 16.6.2025"); }

SONDRIX_API bool Device_Measure1_UmV_U90mV_OK(float* U_mV, float* U90_mV, bool* overload, bool* open,
                                              bool* timeout) {
    const bool echoOk = CVA_Send_Command('M', true, 0) == 'M';
    bool t = timeout ? *timeout : false;
    if (echoOk) {
        CVA_Read_Reply_Line(t, 8);
    } else {
        ComX_Reply.clear();
        ComX_Reply_Complete = false;
    }
    bool ovl = false, opn = false;
    if (CVA_Data_Format_Ascii) {
        ovl = String_Contains(ComX_Reply, "ovld");
        opn = String_Contains(ComX_Reply, "open");
    }
    double U, U90, raw;
    CVA_Parse_Reply(ComX_Reply, U, U90, &raw);
    if (!CVA_Data_Format_Ascii) {
        ovl = !Is_Missing(raw) && raw > 1e7;
        opn = !Is_Missing(raw) && raw < -1e7;
    }
    U = CVA_Offset_Subtract(U, CVA_Calibration.Offset_U);
    U90 = CVA_Offset_Subtract(U90, CVA_Calibration.Offset_U90);
    Put_Float(U_mV, U);
    Put_Float(U90_mV, U90);
    if (overload) *overload = ovl;
    if (open) *open = opn;
    if (timeout) *timeout = t;
    // Without the echo the values are missing, so the reading cannot be OK.
    return echoOk && !(t || ovl || opn);
}

SONDRIX_API void Device_measure1_UV_BatteryExt(float* U_V) {
    Put_Float(U_V, CVA_Hardware(CVA_Hardware_Version).first_generation ? MissingValue : CVA_Measure_One('w'));
}

SONDRIX_API void Device_measure1_UV_Battery(float* U_V) { Put_Float(U_V, CVA_Measure_One('O')); }

SONDRIX_API bool Device_Sender_OPEN_from_U_mV() {
    float U, U90;
    bool ovl = false, opn = false, t = false;
    Device_Measure1_UmV_U90mV_OK(&U, &U90, &ovl, &opn, &t);
    return opn;
}

SONDRIX_API void Device_measure1_UV_Sender(float* U_V) {
    double U = CVA_Measure_U_Sender_Raw();
    if (CVA_Hardware(CVA_Hardware_Version).first_generation) U = CVA_Sender_Calibrated(U);
    CVA_View.Edit_U_Sender = Real_to_String(U, 8, 4);
    Put_Float(U_V, U);
}

SONDRIX_API void Device_measure1_UV_SP(float* U_V, bool* timeout) {
    bool t = timeout ? *timeout : false;
    Put_Float(U_V, CVA_Measure_One('P', &t));
    if (timeout) *timeout = t;
}

SONDRIX_API void Device_Sender_off_einstellbar(bool* switchedOff) {
    const bool off = CVA_Transmitter_Off_Adjustable();
    if (switchedOff) *switchedOff = off;
}

SONDRIX_API void Device_Sender(bool on) { CVA_Transmitter(on); }

SONDRIX_API void Device_set_current_mA(int32_t index, float* I_mA, bool* ok, bool* open, bool* intBatteryLow,
                                       bool* extBatteryLow) {
    if (CVA_Current_Busy) return;
    CVA_Current_Busy = true;
    bool o = false, op = false, il = false, el = false;
    if (CVA_Send_Indexed(index, 'm', 't', "current", o, op, il, el)) {
        Put_Float(I_mA, CVA_Current_Table[index - 1] * 0.001);
        CVA_View.RadioGroup_Current_Index = index - 1;
    } else {
        Put_Float(I_mA, MissingValue);
        CVA_View.RadioGroup_Current_Index = -1;
    }
    if (ok) *ok = o;
    if (open) *open = op;
    if (intBatteryLow) *intBatteryLow = il;
    if (extBatteryLow) *extBatteryLow = el;
    CVA_Current_Busy = false;
}

SONDRIX_API void Device_set_frequency_Hz(int32_t index, float* f_Hz) {
    bool o, op, il, el;
    if (CVA_Send_Indexed(index, 'a', 'i', "frequency", o, op, il, el)) {
        Put_Float(f_Hz, CVA_Frequency_Table[index - 1]);
        CVA_View.RadioGroup_Frequency_Index = index - 1;
    } else {
        Put_Float(f_Hz, MissingValue);
        CVA_View.RadioGroup_Frequency_Index = -1;
    }
    CVA_Timeout_Recompute();
}

SONDRIX_API void Device_CVA_ein_ausschalten(bool on) { CVA_On_Off(on); }

SONDRIX_API void Device_Zelkor_Booster(bool on, bool booster) { Zelkor_Mode(on, booster); }

namespace {
void Table_Out(const std::array<double, 10>& t, float* const* out) {
    for (int i = 0; i < 10; ++i)
        if (out[i]) *out[i] = float(t[i]);
}
}  // namespace

SONDRIX_API void Device_initialisiere_Stroeme_uA(int32_t hw, int32_t* low, int32_t* high, int32_t* def, float* I1,
                                                 float* I2, float* I3, float* I4, float* I5, float* I6, float* I7,
                                                 float* I8, float* I9, float* I10) {
    int lo, hi, de;
    CVA_Current_Table_Fill(hw, lo, hi, de);
    if (low) *low = lo;
    if (high) *high = hi;
    if (def) *def = de;
    float* const out[10] = {I1, I2, I3, I4, I5, I6, I7, I8, I9, I10};
    Table_Out(CVA_Current_Table, out);
}

SONDRIX_API void Device_initialisiere_Frequenzen_Hz(int32_t, int32_t* low, int32_t* high, int32_t* def, float* f1,
                                                    float* f2, float* f3, float* f4, float* f5, float* f6, float* f7,
                                                    float* f8, float* f9, float* f10) {
    int lo, hi, de;
    CVA_Frequency_Table_Fill(CVA_Hardware_Version, lo, hi, de);
    if (low) *low = lo;
    if (high) *high = hi;
    if (def) *def = de;
    float* const out[10] = {f1, f2, f3, f4, f5, f6, f7, f8, f9, f10};
    Table_Out(CVA_Frequency_Table, out);
}

SONDRIX_API bool Device_set_current_using_sender_open_flags() { return Zelkor_Settings.Sender_Open_Flag; }

SONDRIX_API bool Device_set_mains_frequency_allow_by_RMT() { return Zelkor_Mains_Frequency_Settable; }

SONDRIX_API void Device_set_mains_frequency(int32_t f, bool* ok) {
    if (!Zelkor_Mains_Frequency_Settable) return;
    const char code = f == 60 ? 'j' : 'i';
    const bool r = CVA_Send_Command(code, true, 1) == code;
    if (ok) *ok = r;
}

// The instrument and electrode windows do not exist yet; there is nothing to close.
SONDRIX_API void Device_CloseForm_Zelkor() {}
SONDRIX_API void Device_CloseForm_CVA() {}
SONDRIX_API void Device_CloseForm_CVA_Zelkor() {}

SONDRIX_API bool Device_DLL_Formular_sichtbar() { return Form_Sondrix_ComX_Visible(); }

SONDRIX_API bool Device_Options_CVA_fromDLL(int32_t* hw, uint8_t* firmware, int32_t firmwareMax, int32_t* port,
                                            int32_t* baudIndex, uint8_t* baudText, int32_t baudTextMax, bool* twoByte,
                                            bool* twoByteAllowed, bool* multiChannel) {
    if (!CVA_INI_Was_Read) CVA_INI_Read();
    if (hw) *hw = CVA_Hardware_Version;
    ShortString_Put(firmware, CVA_Firmware, firmwareMax);
    if (port) *port = ComX().Port();
    if (baudIndex) *baudIndex = ComX_Baud_Index(ComX().BaudRate());
    ShortString_Put(baudText, ComX_Baud_Text(ComX().BaudRate()), baudTextMax);
    if (twoByte) *twoByte = Zelkor_TwoByte;
    if (twoByteAllowed) *twoByteAllowed = Zelkor_Settings.TwoByte_Allowed;
    if (multiChannel) *multiChannel = Zelkor_Multi_Channel;
    return Zelkor_Multi_Channel;
}

SONDRIX_API void Device_Options_CVA_toDLL(int32_t hw, int32_t port, int32_t baudIndex, const uint8_t*, bool twoByte,
                                          bool twoByteAllowed, bool multiChannel) {
    CVA_Hardware_Version = hw;
    ComX().SetPort(port);
    ComX().SetBaudRate(ComX_Baud_Code(baudIndex));
    Zelkor_TwoByte = twoByte;
    Zelkor_Settings.TwoByte_Allowed = twoByteAllowed;
    Zelkor_Multi_Channel = multiChannel;
    Zelkor_Max_Address = twoByte ? 65535 : 255;
    Zelkor_Booster_Address = Zelkor_Max_Address;
    CVA_View.Edit_Hardware_Version = std::to_string(hw);
    int lo, hi, de;
    CVA_Frequency_Table_Fill(hw, lo, hi, de);
    CVA_Frequency_Items_Rebuild();
    CVA_Timeout_Recompute();  // the selected frequency is gone; the reply time-out follows the default step
    Zelkor_View.Address_Max = Zelkor_Max_Address;
    Zelkor_View.Edit_Booster = Zelkor_Booster_Address;
    Zelkor_Address_Length_Message();
    Zelkor_Settings_Controls_Refresh();
    Form_Sondrix_ComX_Refresh();
}
