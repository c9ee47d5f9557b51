#include "driver/sondrix_comx.h"

#include <QCoreApplication>
#include <QPointer>

#include "core/message_service.h"
#include "driver/sondrix_corvenal.h"
#include "driver/sondrix_ini.h"
#include "driver/sondrix_settings.h"
#include "driver/sondrix_views.h"

namespace sondrix {

std::string ComX_Reply;
bool ComX_Reply_Complete = false;
std::string ComX_Raw;
char ComX_Last_Byte = 0;

namespace {

std::string Codes_of(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (!out.empty()) out += ' ';
        out += std::to_string(int(c));
    }
    return out;
}

std::string Printable(const std::string& s) {
    std::string out;
    for (unsigned char c : s) out += (c < 32 || c == 255) ? '.' : char(c);
    return out;
}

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
        port->OnCharReceived = [](TComm*, int) { ComX_Char_Received(); };
    }
    return *port;
}

int ComX_Baud_Index(int code) { return (code >= 0 && code < kBaud_Count) ? code + 1 : 9; }

TBaudRate ComX_Baud_Code(int index) { return (index >= 1 && index <= kBaud_Count) ? TBaudRate(index - 1) : cbr19200; }

std::string ComX_Baud_Text(int code) { return std::to_string(TComm_Rate_of(TBaudRate(code))); }


void ComX_Send_Byte(unsigned char b, bool reportNotReady) {
    Reply_Clear();
    ComX_View.Edit_Read.clear();
    ComX_View.Edit_ReadSOrd.clear();
    ComX_View.Edit_ReadOrd.clear();
    ComX_View.Memo_Send.push_back((b < 32 || b == 255) ? "? " + std::to_string(int(b))
                                                       : std::string(1, char(b)) + " " + std::to_string(int(b)));
    TComm& port = ComX();
    if (port.Connected()) {
        const char c = char(b);
        port.Write(&c, 1);
    } else if (reportNotReady && !CVA_Firmware_Reading && !Zelkor_Switching) {
        ComX_Message(port.Port(), "not ready");
    }
    Reply_Clear();
    ComX_View_Changed();
}

void ComX_Char_Received() {
    TComm& port = ComX();
    bool any = false;
    char c;
    while (port.Read(&c, 1) == 1) {
        any = true;
        ComX_Last_Byte = c;
        ComX_Raw += c;
        ComX_View.Edit_Read = ComX_Raw;
        if (c != port.EofChar() || !CVA_Data_Format_Ascii) {
            ComX_Reply_Complete = false;
            ComX_Reply = ComX_Raw.substr(0, 255);
        } else {
            ComX_Reply_Complete = true;
            ComX_Reply = ComX_Raw.substr(0, 255);
            ComX_View.Memo_Read.push_back(Printable(ComX_Raw.substr(0, ComX_Raw.size() - 1)));
            ComX_Raw.clear();
        }
    }
    if (!any) return;
    ComX_View.Edit_ReadSOrd = Printable(ComX_Reply);
    ComX_View.Edit_ReadOrd = Codes_of(ComX_Reply);
    ComX_View.CheckBox_read = ComX_Reply_Complete;
    ComX_View_Changed();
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
    if (CVA_Hardware_Version == 0 || CVA_Hardware_Version == 1)
        baudCode = cbr1200;
    else if (CVA_Hardware_Version != 2 && CVA_Hardware_Version != 3)
        baudCode = cbr19200;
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
    CVA_Send_Command('y', true, 1);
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
    Sondrix_Ini_Write_Integer(CVA_Ini_Section, "COM port", ComX().Port());
    Sondrix_Ini_Write_Integer(CVA_Ini_Section, "COM baudrate", ComX_Baud_Index(ComX().BaudRate()));
}

namespace {

bool Probe() {
    const int timeout_s = CVA_Timeout_s;
    const bool allowed = CVA_Messages_Hold_Begin();
    CVA_Timeout_s = 1;
    double v = CVA_Measure_One('O');
    if (!(v > 0)) v = CVA_Measure_One('O');
    CVA_Timeout_s = timeout_s;
    CVA_Messages_Hold_End(allowed);
    return v > 0;
}

}  // namespace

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
        if (Probe()) {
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
