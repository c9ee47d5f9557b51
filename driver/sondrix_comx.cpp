#include "driver/sondrix_comx.h"

#include <QCoreApplication>
#include <QPointer>

#include "core/ini.h"
#include "core/message_service.h"
#include "driver/sondrix_ini.h"
#include "driver/sondrix_settings.h"
#include "driver/sondrix_views.h"

namespace sondrix {

std::string ComX_Reply;
bool ComX_Reply_Complete = false;
std::string ComX_Raw;
char ComX_Last_Byte = 0;
bool CVA_Firmware_Reading = false;
bool Zelkor_Switching = false;

char (*ComX_Send_Command_hook)(char code, bool waitEcho, int timerClass) = nullptr;
bool (*ComX_Probe_hook)() = nullptr;

namespace {

// The settings write the port's keys through this unit.
[[maybe_unused]] const bool kPort_Keys_Hooked = [] {
    CVA_INI_Write_Port_hook = ComX_INI_Write;
    return true;
}();

class Port_Line : public ComX_Line_Type {
public:
    bool Connected() override { return ComX().Connected(); }
    void Write(char byte) override { ComX().Write(&byte, 1); }
    bool Read(char& byte) override { return ComX().Read(&byte, 1) == 1; }
};

Port_Line g_port_line;
ComX_Line_Type* g_line = &g_port_line;

void Reply_Clear() {
    ComX_Raw.clear();
    ComX_Reply.clear();
    ComX_Reply_Complete = false;
    ComX_Last_Byte = 0;
}

}  // namespace

TComm& ComX() {
    static QPointer<TComm> port;
    if (!port) {
        port = new TComm;
        // Its thread must end while the application object still delivers events; one left running past
        // it crashed the exit.
        qAddPostRoutine([] { delete port.data(); });
        port->SetPort(1);
        port->SetBaudRate(cbr9600);
        port->SetByteSize(8);
        port->SetParity(cpNONE);
        port->SetStopBits(csbONE);
        port->SetEofChar(13);
        port->SetEventMask(Ev(cevRXCHAR));
    }
    return *port;
}

ComX_Line_Type& ComX_Line() { return *g_line; }

void ComX_Line_Install(ComX_Line_Type* line) { g_line = line ? line : &g_port_line; }

std::string ComX_Printable(const std::string& s) {
    std::string out;
    for (unsigned char c : s) out += (c < 32 || c == 255) ? '.' : char(c);
    return out;
}

int ComX_Baud_Index(int code) {
    for (size_t i = 0; i < std::size(ComX_Baud_Table); ++i)
        if (ComX_Baud_Table[i].code == code) return int(i) + 1;
    return 9;
}

TBaudRate ComX_Baud_Code(int index) {
    return (index >= 1 && index <= kBaud_Count) ? ComX_Baud_Table[index - 1].code : cbr19200;
}

std::string ComX_Baud_Text(int code) {
    const unsigned i = unsigned(code) & 0x7F;
    return ComX_Baud_Table[i < std::size(ComX_Baud_Table) ? i : std::size(ComX_Baud_Table) - 1].text;
}

void ComX_Send_Byte(unsigned char b, bool reportNotReady) {
    Reply_Clear();
    ComX_View.Edit_Read.clear();
    ComX_View.Edit_ReadSOrd.clear();
    ComX_View.Edit_ReadOrd.clear();
    ComX_View.Memo_Send.push_back((b < 32 || b == 255) ? "? " + std::to_string(int(b))
                                                       : std::string(1, char(b)) + " " + std::to_string(int(b)));
    ComX_Line_Type& line = ComX_Line();
    if (line.Connected()) {
        line.Write(char(b));
    } else if (reportNotReady && !CVA_Firmware_Reading && !Zelkor_Switching) {
        ComX_Message(ComX().Port(), "not ready");
    }
    Reply_Clear();
    ComX_View_Changed();
}

void ComX_Drop_Waiting() {
    ComX_Line_Type& line = ComX_Line();
    char c;
    while (line.Read(c)) {
    }
}

void ComX_Poll_Received() {
    TComm& port = ComX();
    if (port.OnCharReceived) port.OnCharReceived(&port, port.InQueueCount());
}

void ComX_Reply_Add(char c) {
    ComX_Last_Byte = c;
    ComX_Raw += c;
    ComX_View.Edit_Read = ComX_Raw;
    ComX_Reply = ComX_Raw.substr(0, 255);
    if (c != ComX().EofChar() || !CVA_Data_Format_Ascii) {
        ComX_Reply_Complete = false;
    } else {
        ComX_Reply_Complete = true;
        ComX_View.Memo_Read.push_back(ComX_Printable(ComX_Raw.substr(0, ComX_Raw.size() - 1)));
        ComX_Raw.clear();
    }
}

void ComX_Message(int port, const std::string& text) {
    BoxRequest r;
    r.kind = BoxKind::Problem;
    r.title = "Com " + std::to_string(port);
    r.text = text;
    Message_Service_Ask(r);
}

bool ComX_Open_Instrument_Port(bool withMessage, int port, TBaudRate baudCode) {
    TComm& p = ComX();
    const int forced = CVA_Hardware(CVA_Hardware_Version).port_baud;
    if (forced >= 0) baudCode = TBaudRate(forced);
    if (!p.Connected()) {
        p.SetPort(port);
        p.SetBaudRate(baudCode);
        p.SetByteSize(8);
        p.SetParity(cpNONE);
        p.SetStopBits(csbONE);
        p.SetEofChar(13);
        if (!p.Open()) {
            if (withMessage) ComX_Message(p.Port(), "cannot be opened");
            return false;
        }
    }
    p.SetInBufSize(ComX_View.Edit_InBufSize);
    p.SetOutBufSize(ComX_View.Edit_OutBufSize);
    // Waiting for the echo of "y" keeps it from arriving as the echo of the next command.
    if (ComX_Send_Command_hook) ComX_Send_Command_hook('y', true, 1);
    // The instrument now answers in text; the parser follows it.
    CVA_Data_Format_Ascii = true;
    CVA_View.RadioGroup_Data_Format_ascii = true;
    return true;
}

void ComX_Close(bool withMessage) {
    TComm& p = ComX();
    if (p.Connected())
        p.Close();
    else if (withMessage)
        ComX_Message(p.Port(), "not connected");
}

void ComX_INI_Write() {
    Sondrix_Ini_Write(Ini_Write_Integer, CVA_Ini_Section, "COM port", int32_t(ComX().Port()));
    Sondrix_Ini_Write(Ini_Write_Integer, CVA_Ini_Section, "COM baudrate", ComX_Baud_Index(ComX().BaudRate()));
}

int ComX_Search_Port_and_Open() {
    TComm& p = ComX();
    const int lo = ComX_View.Edit_Min, hi = ComX_View.Edit_Max;
    ComX_View.Memo_ComX.clear();
    if (p.Connected()) p.Close();
    int found = -1;
    for (int n = lo; n <= hi && found < 0; ++n) {
        p.SetPort(n);
        const bool opened = p.Open();
        std::string line = "Checking COM port " + std::to_string(n) + " ..";
        if (!opened) {
            ComX_View.Memo_ComX.push_back(line + " not available");
            ComX_View_Changed();
            continue;
        }
        line += " ok .. communication ..";
        ComX_View.Memo_ComX.push_back(line);
        ComX_View_Changed();
        if (ComX_Probe_hook && ComX_Probe_hook()) {
            ComX_View.Memo_ComX.back() += " ok";
            found = n;
        } else {
            ComX_View.Memo_ComX.back() += " failed";
            p.Close();
        }
        ComX_View_Changed();
    }
    ComX_View.Memo_ComX.push_back("");
    if (found < 0) {
        ComX_View.Memo_ComX.push_back("no COM port found");
        ComX_View.Memo_ComX.push_back("");
        ComX_View_Changed();
        return -1;
    }
    ComX_View.Memo_ComX.push_back("COM port " + std::to_string(found) + " is used now");
    ComX_View.Memo_ComX.push_back("");
    ComX_View_Changed();
    ComX_INI_Write();
    return found;
}

}  // namespace sondrix
