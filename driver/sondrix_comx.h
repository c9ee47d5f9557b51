// The instrument's serial port ComX: sending bytes, assembling received bytes into replies, opening,
// closing, the port's INI keys and the search over port numbers.
#pragma once
#include <string>

#include "core/tcomm.h"

namespace sondrix {

// The window's port; created on first use on the user-interface thread, so its events arrive there.
TComm& ComX();

extern std::string ComX_Reply;  // at most 255 characters
extern bool ComX_Reply_Complete;
extern std::string ComX_Raw;  // bytes since the last completed line
extern char ComX_Last_Byte;

// The baud table: TComm's 15 codes in order. 1-based index of a code, 9 when not in the table; the code
// of an index, 19200 outside 1..15.
constexpr int kBaud_Count = cbr256000 + 1;
int ComX_Baud_Index(int code);
TBaudRate ComX_Baud_Code(int index);
std::string ComX_Baud_Text(int code);

void ComX_Send_Byte(unsigned char b, bool reportNotReady);
void ComX_Char_Received();  // the receive handler: on each port event and each poll
void ComX_Message(int port, const std::string& text);
bool ComX_Open_Instrument_Port(bool withMessage, int port, TBaudRate baudCode);
void ComX_Close(bool withMessage);
void ComX_INI_Write();
int ComX_Search_Port_and_Open();

}  // namespace sondrix
