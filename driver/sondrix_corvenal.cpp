#include "driver/sondrix_corvenal.h"

#include <QCoreApplication>
#include <cmath>
#include <cstring>
#include <iterator>

#include "core/message_service.h"
#include "core/tools.h"
#include "driver/sondrix_comx.h"
#include "driver/sondrix_settings.h"
#include "driver/sondrix_views.h"
#include "platform/clock.h"

namespace sondrix {

std::string CVA_Firmware = "0.00";
char CVA_Last_Command = 0;

std::array<double, 10> CVA_Frequency_Table = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int CVA_Frequency_Default = 6;
std::array<double, 10> CVA_Current_Table = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

int CVA_Timeout_Count = 0;
bool CVA_Timeout_Current = false;
bool CVA_Messages_Allowed = true;

bool CVA_Transmitter_Busy = false, CVA_Current_Busy = false, CVA_Transmitter_On = false, CVA_Initialised = false;

void (*CVA_Zelkor_Mode_hook)(bool on, bool booster) = nullptr;

namespace {

// The two window timers, as tick counters on the one monotonic clock.
struct Tick_Timer {
    bool enabled = false;
    double start_ms = 0;
    double period_ms = 100;
    int per_tick = 100;
    int frozen = 0;
    int Counter() const {
        if (!enabled) return frozen;
        return int(std::floor((platform::Monotonic_ms() - start_ms) / period_ms)) * per_tick;
    }
    void Reset(bool enable) {
        frozen = 0;
        enabled = enable;
        start_ms = platform::Monotonic_ms();
    }
    void Disable() {
        frozen = Counter();
        enabled = false;
    }
};
Tick_Timer g_ms_timer{false, 0, 100, 100, 0};
Tick_Timer g_s_timer{false, 0, 1000, 1, 0};

// Time-out messages off for 10 s (ten ticks of the one-second timer).
bool g_messages_off_active = false;
double g_messages_off_start_ms = 0;

bool g_sender_off_pending = false;

// The port sends "y" after opening and probes ports in its search through this unit.
[[maybe_unused]] const bool kPort_Hooked = [] {
    ComX_Send_Command_hook = CVA_Send_Command;
    ComX_Probe_hook = CVA_Probe_Port;
    return true;
}();

void Pump() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// The echo of `sent` in what has arrived so far; false while there is none. The byte sent itself is its
// echo whatever its value: an address byte may be a blank or a line end. Otherwise a blank alone is taken
// for nothing yet, and a blank before the echo is skipped.
bool Echo_of_Reply(char sent, char& echo) {
    echo = ' ';
    if (ComX_Reply.empty()) return false;
    echo = ComX_Reply[0];
    if (echo == sent) return true;
    if (echo == ' ' && ComX_Reply.size() >= 2) echo = ComX_Reply[1];
    return echo != ' ';
}

float Single_of(const std::string& bytes, size_t pos, bool bigEndian) {
    unsigned char b[4];
    for (int i = 0; i < 4; ++i) b[i] = (unsigned char)bytes[pos + (bigEndian ? 3 - i : i)];
    float f;
    std::memcpy(&f, b, 4);  // the host is little-endian
    return f;
}

std::string Number_Chars_Only(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (!(c == '+' || c == ',' || c == '-' || c == '.' || (c >= '0' && c <= '9'))) c = ' ';
    return out;
}

}  // namespace

double CVA_Byte_Time_ms(int code) {
    static constexpr double kByteTime_ms[] = {90.91, 33.33, 16.67, 8.33, 4.17,  2.08,  1.04, 0.69,
                                              0.52,  0.26,  0.18,  0.17, 0.087, 0.078, 0.039};
    constexpr int n = int(std::size(kByteTime_ms));
    return kByteTime_ms[(code >= 0 && code < n) ? code : n - 1];
}

int Zelkor_Byte_Pause_ms() { return int(std::nearbyint(1.2 * CVA_Byte_Time_ms(ComX().BaudRate()))); }

int g_messages_hold = 0;

bool CVA_Messages_Hold_Begin() {
    const bool allowed = CVA_Messages_Allowed_Now();
    ++g_messages_hold;
    CVA_Messages_Allowed = false;
    return allowed;
}

void CVA_Messages_Hold_End(bool allowed) {
    --g_messages_hold;
    CVA_Messages_Allowed = allowed;
    CVA_Messages_Allowed_Now();  // a 10 s window that ran out meanwhile ends now
}

bool CVA_Messages_Allowed_Now() {
    if (g_messages_off_active && g_messages_hold == 0 &&
        platform::Monotonic_ms() - g_messages_off_start_ms >= 10000) {
        g_messages_off_active = false;
        CVA_Messages_Allowed = true;
    }
    return CVA_Messages_Allowed;
}

void CVA_Timeout_Messages_Off_10s() {
    CVA_Messages_Allowed = false;
    g_messages_off_active = true;
    g_messages_off_start_ms = platform::Monotonic_ms();
}

bool CVA_Timeout(int mode, int timerClass) {
    if (mode == 0) {
        g_ms_timer.Reset(true);
        g_s_timer.Reset(true);
        return false;
    }
    if (mode == -1) {
        g_ms_timer.Reset(false);
        g_s_timer.Reset(false);
        return false;
    }
    bool out;
    if (timerClass == 1) {
        out = g_ms_timer.Counter() > CVA_Timeout_Limit_ms;
        if (out) g_ms_timer.Disable();
    } else {
        out = g_s_timer.Counter() > CVA_Timeout_s;
        if (out) g_s_timer.Disable();
    }
    if (!out) return false;
    CVA_Timeout_Count += 1;
    if (CVA_Messages_Allowed_Now() && !CVA_Firmware_Reading && !Zelkor_Switching) {
        const std::string text = timerClass == 1 ? "Timeout during read from COM-" : "Timeout during read from COM_";
        if (CVA_Last_Command != 'v') CVA_Status_Message(text);
        ComX_View.Memo_Send.push_back(text);
        ComX_View.Memo_Read.push_back(text);
        ComX_View_Changed();
    }
    return true;
}

char CVA_Send_Command(char code, bool waitEcho, int timerClass) {
    CVA_Last_Command = code;
    const int cls = timerClass == 1 ? 1 : 0;
    // An answer that came after its wait ran out would pass for this command's.
    ComX_Drop_Waiting();
    ComX_Send_Byte((unsigned char)code, false);
    Delay_ms(false, Zelkor_Byte_Pause_ms());
    if (!waitEcho) return ' ';
    CVA_Timeout(0, cls);
    char reply = ' ';
    bool echoed = false;
    for (;;) {
        ComX_Poll_Received();
        Pump();
        echoed = Echo_of_Reply(code, reply);
        if (echoed || CVA_Timeout(1, cls)) break;
    }
    CVA_Timeout_Current = !echoed;
    CVA_Timeout(-1, cls);
    ComX_View.Memo_Read.push_back(echoed ? std::string(1, reply) : std::string("?"));
    ComX_View_Changed();
    return reply;
}

char CVA_Send_Address_2Byte(uint16_t address, bool waitEcho) {
    CVA_Send_Command(char(address >> 8), false, 1);
    return CVA_Send_Command(char(address & 0xff), waitEcho, 1);
}

void CVA_Read_Reply_Line(bool& timedOut, int n) {
    if (!ComX_Line().Connected()) {
        ComX_Reply.clear();
        ComX_Reply_Complete = false;
        ComX().Open();
        return;
    }
    CVA_Timeout(0, 0);
    bool out = false;
    for (;;) {
        ComX_Poll_Received();
        Pump();
        if (CVA_Data_Format_Ascii) {
            if (ComX_Reply_Complete) break;
        } else {
            // A binary reply starts at the echo of its own command.
            const size_t pos = ComX_Reply.find(CVA_Last_Command);
            if (pos != std::string::npos && pos > 0) ComX_Reply.erase(0, pos);
            if (ComX_Reply.size() >= size_t(n) + 1) {
                ComX_View.Memo_Read.push_back(ComX_Reply);
                break;
            }
        }
        if (CVA_Timeout(1, 0)) {
            out = true;
            break;
        }
    }
    timedOut = out;
    if (out) {
        ComX_Reply_Complete = true;
        ComX_Reply.clear();
    }
    CVA_Timeout_Current = out;
    CVA_Timeout(-1, 0);
}

void CVA_Parse_Reply(const std::string& reply, double& U, double& U90, double* rawU) {
    if (CVA_Data_Format_Ascii) {
        std::string line = reply.empty() ? reply : reply.substr(0, reply.size() - 1);
        CVA_View.Edit_StriMeasure = line;
        line = Number_Chars_Only(line);
        int end = 0;
        U = String_Number_n(line, 1, end);
        U90 = String_Number_n(line, 2, end);
    } else {
        if (reply.size() != 9) {
            U = U90 = MissingValue;
        } else {
            const bool big = CVA_Hardware(CVA_Hardware_Version).big_endian;
            U = Single_of(reply, 1, big);
            U90 = Single_of(reply, 5, big);
        }
    }
    if (rawU) *rawU = U;
    for (double* v : {&U, &U90})
        if (!Is_Missing(*v) && (std::fabs(*v) > 10000 || std::isnan(*v))) *v = MissingValue;
    CVA_View.Edit_U = Real_to_String(U, 8, 6);
    CVA_View.Edit_U90 = Real_to_String(U90, 8, 6);
    CVA_View.Memo_U_U90.push_back(std::to_string(CVA_View.Memo_U_U90.size()) + " " + CVA_View.Edit_U + " " +
                                  CVA_View.Edit_U90);
    ComX_Reply_Complete = false;
    ComX_Reply.clear();
}

double CVA_Parse_One_Value(const std::string& reply) {
    if (CVA_Data_Format_Ascii) {
        int end = 0;
        return String_Number_n(reply, 1, end);
    }
    if (reply.size() < 5) return MissingValue;
    return Single_of(reply, 1, true);
}

double CVA_Offset_Subtract(double value, double offset) {
    return Is_Missing(value) ? value : value - offset;
}

double CVA_Sender_Calibrated(double raw) {
    if (Is_Missing(raw)) return raw;
    const CVA_Calibration_Type& c = CVA_Calibration;
    if (c.Reading1 == c.Reading0) return MissingValue;
    return (raw - c.Reading0) / (c.Reading1 - c.Reading0) * (c.Voltage1 - c.Voltage0);
}

void CVA_Measure_U_U90_Raw(double& U, double& U90) {
    CVA_Send_Command('M', true, 0);
    bool t = false;
    CVA_Read_Reply_Line(t, 8);
    CVA_Parse_Reply(ComX_Reply, U, U90);
}

void CVA_Measure_U_U90(double& U, double& U90) {
    CVA_Measure_U_U90_Raw(U, U90);
    U = CVA_Offset_Subtract(U, CVA_Calibration.Offset_U);
    U90 = CVA_Offset_Subtract(U90, CVA_Calibration.Offset_U90);
}

double CVA_Measure_One(char code, bool* timedOut) {
    const char reply = CVA_Send_Command(code, true, 0);
    if (reply == code) {
        bool t = false;
        CVA_Read_Reply_Line(t, 4);
        if (timedOut) *timedOut = t;
    } else {
        ComX_Reply.clear();
        ComX_Reply_Complete = false;
    }
    const double v = CVA_Parse_One_Value(ComX_Reply);
    ComX_Reply.clear();
    ComX_Reply_Complete = false;
    return v;
}

double CVA_Measure_U_Sender_Raw() { return CVA_Measure_One('N'); }

bool CVA_Probe_Port() {
    const int timeout_s = CVA_Timeout_s;
    const bool allowed = CVA_Messages_Hold_Begin();
    CVA_Timeout_s = 1;
    double v = CVA_Measure_One('O');
    if (!(v > 0)) v = CVA_Measure_One('O');
    CVA_Timeout_s = timeout_s;
    CVA_Messages_Hold_End(allowed);
    return v > 0;
}

bool CVA_Send_Indexed(int index, char first, char last, const std::string& name, bool& ok, bool& open,
                      bool& intLow, bool& extLow) {
    (void)name;
    const int code = first + index - 1;
    const bool inRange = index >= 1 && code >= first && code <= last;
    const int reply = inRange ? (unsigned char)CVA_Send_Command(char(code), true, 0) : -1;
    ok = inRange && reply == code;
    if (first == 'm' && last == 't') {
        open = reply == 'j';
        intLow = reply == 'k';
        extLow = reply == 'l';
    } else {
        open = intLow = extLow = false;
    }
    return inRange;
}

void CVA_Set_Data_Format(bool ascii) {
    CVA_Data_Format_Ascii = ascii;
    CVA_View.RadioGroup_Data_Format_ascii = ascii;
    CVA_Send_Command(ascii ? 'y' : 'z', ascii, 1);
}

void CVA_Continuous(bool start) {
    if (start) {
        CVA_Send_Command('Q', true, 1);
        ComX_Reply.clear();
        ComX_Reply_Complete = false;
    } else {
        CVA_Send_Command('R', true, 1);
    }
}

void CVA_On_Off(bool on) {
    CVA_View.RadioGroup_Device_on = on;
    if (on) {
        for (int i = 0; i < 10; ++i) CVA_Send_Command('U', false, 1);
        Delay_ms(false, 1000);
        CVA_Send_Command('U', false, 0);
        Delay_ms(false, 2500);
    } else {
        CVA_Send_Command('V', false, 0);
        Delay_ms(false, 1000);
    }
}

bool CVA_Transmitter_Off_Checked() {
    const char reply = CVA_Send_Command('T', true, 0);
    if (reply == 'T') CVA_Transmitter_On = false;
    return reply == 'T';
}

void CVA_Transmitter(bool on) {
    if (CVA_Transmitter_Busy) {
        // An off that arrives during a switch is not lost: it runs when that switch ends.
        if (!on) g_sender_off_pending = true;
        return;
    }
    CVA_Transmitter_Busy = true;
    if (on) {
        CVA_Transmitter_On = true;
        CVA_Send_Command('S', true, 0);
    } else {
        CVA_Transmitter_Off_Checked();
    }
    CVA_View.RadioGroup_Transmitter_on = CVA_Transmitter_On;
    Delay_ms(true, 500);
    CVA_Transmitter_Switch_Ended();
}

bool CVA_Transmitter_Off_Adjustable() {
    if (!Zelkor_View.CheckBox_Switch_off || CVA_Transmitter_Busy) return false;
    CVA_Transmitter_Busy = true;
    // Without the echo of "T" the transmitter may still be on; the caller must not take it as off.
    const bool off = CVA_Transmitter_Off_Checked();
    Delay_ms(true, Zelkor_View.SpinEdit_Switch_off_ms);
    CVA_Transmitter_Switch_Ended();
    return off;
}

void CVA_Transmitter_Switch_Ended() {
    CVA_Transmitter_Busy = false;
    if (!g_sender_off_pending) return;
    g_sender_off_pending = false;
    CVA_Transmitter(false);
}

void CVA_Firmware_Read() {
    if (Zelkor_View.RadioGroup_Firmware == Zelkor_View_Type::Always_Read) {
        CVA_Firmware_Reading = true;
        const char reply = CVA_Send_Command('v', true, 1);
        if (reply == '?') {
            CVA_Firmware = "3.30";
            CVA_Device_Name = "Orvane Corvena hp";
        } else if (reply == 'v') {
            bool timedOut = false;
            CVA_Read_Reply_Line(timedOut, 4);
            const size_t pos = ComX_Reply.find('v');
            if (timedOut || pos == std::string::npos) {
                CVA_Firmware = "0.00";
                CVA_Device_Name = "Orvane Corvena ?";
            } else {
                std::string fw = ComX_Reply.substr(pos + 1);
                if (!fw.empty()) fw.pop_back();
                CVA_Firmware = fw.substr(0, 255);
                CVA_Device_Name = "Orvane Corvena 10W";
            }
            ComX_Reply.clear();
            ComX_Reply_Complete = false;
        } else {
            CVA_Firmware = "0.00";
            CVA_Device_Name = "Orvane Corvena ?";
        }
        CVA_Firmware_Reading = false;
        // A first-generation instrument runs a 3.x firmware, a later one does not.
        const std::string& fw = CVA_Firmware;
        if (!fw.starts_with("0") && fw.starts_with("3") != CVA_Hardware(CVA_Hardware_Version).first_generation)
            Message_Problem_EN_DE("Device error: combination of hardware and firmware is not correct",
                                  "Problem mit dem Messgerät: Hardware passt nicht mit Firmware zusammen");
    } else {
        CVA_Firmware = Zelkor_View.Edit_Firmware.substr(0, 255);
        CVA_Device_Name = kCVA_Firmware_Name_Above;
        for (const CVA_Firmware_Name_Type& row : kCVA_Firmware_Names) {
            if (CVA_Firmware <= row.up_to) {
                CVA_Device_Name = row.name;
                break;
            }
        }
    }
    CVA_View.Edit_Firmware = CVA_Firmware;
}

void CVA_Frequency_Table_Fill(int hw, int& low, int& high, int& def) {
    const CVA_Steps_Type& t = CVA_Hardware(hw).frequency_Hz;
    CVA_Frequency_Table = t.values;
    low = 1;
    high = t.high;
    def = t.default_step;
    CVA_Frequency_Default = def;
}

void CVA_Current_Table_Fill(int hw, int& low, int& high, int& def) {
    const CVA_Steps_Type& t = CVA_Hardware(hw).current_uA;
    CVA_Current_Table = t.values;
    low = 1;
    high = t.high;
    def = t.default_step;
}

void CVA_Frequency_Items_Rebuild() {
    CVA_View.RadioGroup_Frequency_Items.clear();
    for (double f : CVA_Frequency_Table)
        if (f > 0) CVA_View.RadioGroup_Frequency_Items.push_back(Real_to_String(f, 5, 2));
    CVA_View.RadioGroup_Frequency_Index = -1;
}

void CVA_Current_Items_Rebuild() {
    CVA_View.RadioGroup_Current_Items.clear();
    for (double i : CVA_Current_Table)
        if (i > 0) CVA_View.RadioGroup_Current_Items.push_back(Real_to_String(i, 7, 1));
    CVA_View.RadioGroup_Current_Index = -1;
}

void CVA_Timeout_Recompute() {
    int s = 1;
    if (CVA_Initialised) {
        int step = CVA_View.RadioGroup_Frequency_Index + 1;
        if (step < 1 || step > 10) step = CVA_Frequency_Default;
        const double f = (step >= 1 && step <= 10) ? CVA_Frequency_Table[step - 1] : -1;
        if (f > 0) s = int(std::nearbyint(1.0 / f)) + 1;
    }
    if (CVA_Timeout_Double) s *= 2;
    if (CVA_Timeout_x10) s *= 10;
    CVA_Timeout_s = s;
    CVA_View.Edit_Timeout_s = s;
    CVA_Timeout_Limit_ms = CVA_Timeout_Double ? 1000 : CVA_Timeout_x10 ? 5000 : 500;
    CVA_View.CheckBox_Timeout_double = CVA_Timeout_Double;
    CVA_View.CheckBox_Timeout_x10 = CVA_Timeout_x10;
}

void CVA_Timeout_Factor_Set(int factor) {
    CVA_Timeout_Double = factor == 2;
    CVA_Timeout_x10 = factor == 10;
    CVA_Timeout_Recompute();
}

void CVA_Form_Clear() {
    CVA_View.Edit_StriMeasure.clear();
    CVA_View.Edit_U.clear();
    CVA_View.Edit_U90.clear();
    CVA_View.Edit_U_Sender.clear();
    CVA_View.Memo_U_U90.clear();
    CVA_View.Edit_Timeout_s = CVA_Timeout_s;
    CVA_View.Edit_Hardware_Version = std::to_string(CVA_Hardware_Version);
    CVA_View.Edit_Firmware = CVA_Firmware;
}

void CVA_Status_Message(const std::string& text) {
    Status_View.Label = text + " " + std::to_string(ComX().Port());
    Status_View.Visible = true;
    Status_View.Shown_at_ms = platform::Monotonic_ms();
    Status_View.Shown_Count += 1;
}

void CVA_Message_Box(const std::string& text) {
    BoxRequest r;
    r.kind = BoxKind::Info;
    r.title = CVA_Device_Name;
    r.text = text;
    Message_Service_Ask(r);
}

void CVA_Initialize(bool withMessage) {
    if (withMessage) CVA_Message_Box("Please connect \"" + CVA_Device_Name + "\"");
    CVA_View.Edit_Hardware_Version = std::to_string(CVA_Hardware_Version);
    int lo, hi, def;
    CVA_Frequency_Table_Fill(CVA_Hardware_Version, lo, hi, def);
    CVA_Current_Table_Fill(CVA_Hardware_Version, lo, hi, def);
    CVA_View.RadioGroup_Device_on = true;
    CVA_View.RadioGroup_Transmitter_on = false;
    CVA_View.RadioGroup_Zelkor_on = true;
    CVA_View.RadioGroup_Data_Format_ascii = CVA_Data_Format_Ascii;
    CVA_Current_Items_Rebuild();
    CVA_Frequency_Items_Rebuild();
    CVA_Firmware_Read();
    Zelkor_Firmware_Set_Defaults(CVA_Firmware);
    if (!CVA_Firmware.starts_with("0")) {
        CVA_View.RadioGroup_Current_Index = 3;
        CVA_View.RadioGroup_Frequency_Index = CVA_Frequency_Default - 1;
        CVA_Timeout_Recompute();
    }
    CVA_Form_Clear();
    CVA_View.Caption = CVA_Device_Name;
    if (CVA_Zelkor_Mode_hook) CVA_Zelkor_Mode_hook(true, true);
    CVA_Initialised = true;
}

}  // namespace sondrix
