// The instrument's single-letter command protocol: state, send and echo wait, the two time-out clocks,
// reply lines, parsing, and the composite operations the exports wrap.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace sondrix {

extern std::string CVA_Firmware;
extern char CVA_Last_Command;

extern std::array<double, 10> CVA_Frequency_Table;  // Hz, entries beyond the table -1
extern int CVA_Frequency_Default;
extern std::array<double, 10> CVA_Current_Table;  // microampere, entries beyond the table -1

extern int CVA_Timeout_Count;
extern bool CVA_Timeout_Current;
extern bool CVA_Messages_Allowed;

extern bool CVA_Transmitter_Busy, CVA_Current_Busy, CVA_Transmitter_On, CVA_Initialised;

// The device name of a firmware typed in the electrode window, compared as text: the first row whose
// text the firmware does not exceed; a firmware above every row takes the last name.
struct CVA_Firmware_Name_Type {
    const char* up_to;
    const char* name;
};
inline constexpr CVA_Firmware_Name_Type kCVA_Firmware_Names[] = {{"0.00", "Orvane Corvena ?"},
                                                                 {"3.30", "Orvane Corvena hp"}};
inline constexpr const char* kCVA_Firmware_Name_Above = "Orvane Corvena 10W";

// The electrode chain sits above the protocol: the initialisation switches chain mode on through this
// hook, which the chain unit sets.
extern void (*CVA_Zelkor_Mode_hook)(bool on, bool booster);

// Milliseconds per byte (10 bits) for each TBaudRate code; codes outside the table read as the last.
double CVA_Byte_Time_ms(int code);
int Zelkor_Byte_Pause_ms();
char CVA_Send_Command(char code, bool waitEcho, int timerClass);
// A 16-bit electrode address: two command-less bytes, high byte first; the low byte waits for its echo
// when asked (both on the short clock). Returns the echo of the low byte.
char CVA_Send_Address_2Byte(uint16_t address, bool waitEcho);
// mode 0 starts, 1 checks (true: out of time, counted and reported), -1 stops.
bool CVA_Timeout(int mode, int timerClass);
void CVA_Read_Reply_Line(bool& timedOut, int n);
bool CVA_Messages_Allowed_Now();
// Messages off for a while (the port probe); the end of a 10 s window that falls inside is kept for after it.
bool CVA_Messages_Hold_Begin();
void CVA_Messages_Hold_End(bool allowed);

// "M" reply into U and U90 (mV); rawU receives U before the magnitude limit.
void CVA_Parse_Reply(const std::string& reply, double& U, double& U90, double* rawU = nullptr);
double CVA_Parse_One_Value(const std::string& reply);

void CVA_Measure_U_U90_Raw(double& U, double& U90);
void CVA_Measure_U_U90(double& U, double& U90);
// "N", "O", "P", "w": one value, missing when the echo is wrong; timedOut from the reply read.
double CVA_Measure_One(char code, bool* timedOut = nullptr);
// The transmitter voltage as the instrument reads it ("N"), before any calibration.
double CVA_Measure_U_Sender_Raw();
double CVA_Offset_Subtract(double value, double offset);
double CVA_Sender_Calibrated(double raw);

bool CVA_Send_Indexed(int index, char first, char last, const std::string& name, bool& ok, bool& open,
                      bool& intLow, bool& extLow);
void CVA_Set_Data_Format(bool ascii);
void CVA_Continuous(bool start);
void CVA_On_Off(bool on);
void CVA_Transmitter(bool on);
bool CVA_Transmitter_Off_Checked();  // sends "T"; the transmitter counts as off only on its echo
// Every transmitter switch ends here: busy is cleared and an off that came in meanwhile is carried out.
void CVA_Transmitter_Switch_Ended();
// The electrode window's "Switch off" after an open circuit; true when the off was echoed.
bool CVA_Transmitter_Off_Adjustable();
void CVA_Firmware_Read();
// The port search's probe: an instrument answers the battery reading on the open port.
bool CVA_Probe_Port();
void CVA_Initialize(bool withMessage);
void CVA_Form_Clear();
void CVA_Status_Message(const std::string& text);
void CVA_Message_Box(const std::string& text);

void CVA_Frequency_Table_Fill(int hw, int& low, int& high, int& def);
void CVA_Current_Table_Fill(int hw, int& low, int& high, int& def);
void CVA_Frequency_Items_Rebuild();
void CVA_Current_Items_Rebuild();
// The reply time-out follows the selected frequency and the factor; every frequency change calls it.
void CVA_Timeout_Recompute();
void CVA_Timeout_Factor_Set(int factor);
void CVA_Timeout_Messages_Off_10s();

}  // namespace sondrix
