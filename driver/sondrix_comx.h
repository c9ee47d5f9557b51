// The instrument's serial port ComX: sending bytes, assembling received bytes into replies, opening,
// closing, the port's INI keys and the search over port numbers.
#pragma once
#include <string>

#include "core/tcomm.h"

namespace sondrix {

// The window's port; created on first use on the user-interface thread, so its events arrive there.
// Its receive handler is the serial-port window's (T_Form_Sondrix_ComX::ComXCharReceived), which the
// window's creation sets as the port's OnCharReceived.
TComm& ComX();

// The bytes of the instrument's line: the port ComX, or a test that stands in for it.
class ComX_Line_Type {
public:
    virtual ~ComX_Line_Type() = default;
    virtual bool Connected() = 0;
    virtual void Write(char byte) = 0;
    virtual bool Read(char& byte) = 0;  // false when no byte is waiting
};
ComX_Line_Type& ComX_Line();
void ComX_Line_Install(ComX_Line_Type* line);  // nullptr: the port ComX again

extern std::string ComX_Reply;  // at most 255 characters
extern bool ComX_Reply_Complete;
extern std::string ComX_Raw;  // bytes since the last completed line
extern char ComX_Last_Byte;

// Set while the firmware is read and while chain mode switches: the port's "not ready" box and the
// protocol's time-out messages stay quiet.
extern bool CVA_Firmware_Reading;
extern bool Zelkor_Switching;

// The protocol sits above the port: the port sends "y" after opening and the search probes a port
// through these hooks, which the protocol unit sets.
extern char (*ComX_Send_Command_hook)(char code, bool waitEcho, int timerClass);
extern bool (*ComX_Probe_hook)();

// The baud table: TComm's 15 codes in order. 1-based index of a code, 9 when not in the table; the code
// of an index, 19200 outside 1..15.
constexpr int kBaud_Count = int(std::size(ComX_Baud_Table));
int ComX_Baud_Index(int code);
TBaudRate ComX_Baud_Code(int index);
std::string ComX_Baud_Text(int code);

void ComX_Send_Byte(unsigned char b, bool reportNotReady);
// Reads and drops the bytes waiting on the port.
void ComX_Drop_Waiting();
// Runs the port's receive handler directly, as if characters had arrived.
void ComX_Poll_Received();
// One received byte into the raw text and the reply; a carriage return in text format completes the line.
void ComX_Reply_Add(char c);
std::string ComX_Printable(const std::string& s);  // control characters as "."
void ComX_Message(int port, const std::string& text);
bool ComX_Open_Instrument_Port(bool withMessage, int port, TBaudRate baudCode);
void ComX_Close(bool withMessage);
void ComX_INI_Write();
int ComX_Search_Port_and_Open();

}  // namespace sondrix
