// The serial-port component TComm (unit comm_async_maxx) on QSerialPort. A thread of its own serves the
// open port: it watches for received bytes and line events and reports them to the window thread one at a
// time. The next event is not posted before the handler of the previous one has returned; bytes that
// arrive meanwhile wait in the input queue and are reported with the then current count. Reads and writes
// go straight to the port from the calling thread, so an answer is there as soon as it has arrived.
#pragma once
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

enum TBaudRate {
    cbr110, cbr300, cbr600, cbr1200, cbr2400, cbr4800, cbr9600, cbr14400, cbr19200, cbr38400, cbr56000,
    cbr57600, cbr115200, cbr128000, cbr256000
};
enum TParity { cpNONE, cpODD, cpEVEN, cpMARK, cpSPACE };
enum TStopBits { csbONE, csbONE5, csbTWO };
enum TFlowControl { cfcNone, cfcHardware, cfcXonXoff };
enum TCommEvent { cevBREAK, cevCTS, cevDSR, cevERR, cevRING, cevRLSD, cevRXCHAR, cevRXFLAG, cevTXEMPTY };
using TEventMask = uint32_t;  // bit (1 << event) per TCommEvent
constexpr TEventMask Ev(TCommEvent e) { return TEventMask(1) << e; }

// The platform's event bits (the Events of OnCommEvent), modem-status bits (State) and line-error bits.
namespace comm_bits {
constexpr int EV_RXCHAR = 0x0001, EV_RXFLAG = 0x0002, EV_TXEMPTY = 0x0004, EV_CTS = 0x0008, EV_DSR = 0x0010,
              EV_RLSD = 0x0020, EV_BREAK = 0x0040, EV_ERR = 0x0080, EV_RING = 0x0100;
constexpr int MS_CTS_ON = 0x0010, MS_DSR_ON = 0x0020, MS_RING_ON = 0x0040, MS_RLSD_ON = 0x0080;
constexpr int CE_RXOVER = 0x0001, CE_OVERRUN = 0x0002, CE_RXPARITY = 0x0004, CE_FRAME = 0x0008,
              CE_BREAK = 0x0010, CE_IOE = 0x0400;
}  // namespace comm_bits

// The device-control block: what the port is set to.
struct TComm_DCB {
    uint32_t BaudRate = 9600;
    uint8_t ByteSize = 8;
    TParity Parity = cpNONE;
    TStopBits StopBits = csbONE;
    bool fBinary = true, fParity = false, fOutxCtsFlow = false, fOutxDsrFlow = false;
    uint8_t fDtrControl = 1;  // 0 disable, 1 enable, 2 handshake
    bool fDsrSensitivity = false, fTXContinueOnXoff = false, fOutX = false, fInX = false;
    bool fErrorChar = false, fNull = false;
    uint8_t fRtsControl = 1;  // 0 disable, 1 enable, 2 handshake, 3 toggle
    bool fAbortOnError = false;
    char XonChar = 0x11, XoffChar = 0x13, ErrorChar = 0, EofChar = 0, EvtChar = 0;
    uint16_t XonLim = 2048, XoffLim = 512;
};

// The 15 TBaudRate codes in order with their texts: the rates TComm sets, the setup window's list and the
// 1-based baud index that the INI stores.
struct ComX_Baud_Entry {
    TBaudRate code;
    const char* text;
};
inline constexpr ComX_Baud_Entry ComX_Baud_Table[] = {
    {cbr110, "110"},     {cbr300, "300"},       {cbr600, "600"},       {cbr1200, "1200"},   {cbr2400, "2400"},
    {cbr4800, "4800"},   {cbr9600, "9600"},     {cbr14400, "14400"},   {cbr19200, "19200"}, {cbr38400, "38400"},
    {cbr56000, "56000"}, {cbr57600, "57600"},   {cbr115200, "115200"}, {cbr128000, "128000"},
    {cbr256000, "256000"}};

// Device of COM port n: key "COM<n>" of "Serial port devices" in Velmora.INI, else the system's default.
std::string TComm_Port_Device(int port);
uint32_t TComm_Rate_of(TBaudRate b);  // the ordinal's low 7 bits; past the table: the last rate
TBaudRate TComm_BaudRate_of(uint32_t rate);  // rates not in the list give cbr256000

class TComm;
class TComm_Server;
struct TComm_Shared;
class QThread;
class QTimer;

// The types of the three event properties: the port that reports, then what it reports.
using TOnCommEvent = std::function<void(TComm* Sender, int Events, int State)>;
using TOnCharReceived = std::function<void(TComm* Sender, int cbInQue)>;
using TOnCommError = std::function<void(TComm* Sender, int ErrorCode)>;

class TComm : public QObject {
public:
    explicit TComm(QObject* owner = nullptr);
    ~TComm() override;
    TComm(const TComm&) = delete;
    TComm& operator=(const TComm&) = delete;

    uint8_t Port() const { return port_; }
    void SetPort(int port);  // 1..128, only while closed
    TBaudRate BaudRate() const { return TComm_BaudRate_of(dcb_.BaudRate); }
    void SetBaudRate(TBaudRate b);
    uint8_t ByteSize() const { return dcb_.ByteSize; }
    void SetByteSize(uint8_t n);  // 3..8
    TParity Parity() const { return dcb_.Parity; }
    void SetParity(TParity p);
    TStopBits StopBits() const { return dcb_.StopBits; }
    void SetStopBits(TStopBits s);
    TFlowControl FlowControl() const;
    void SetFlowControl(TFlowControl f);
    char XonChar() const { return dcb_.XonChar; }
    void SetXonChar(char c) { dcb_.XonChar = c; }
    char XoffChar() const { return dcb_.XoffChar; }
    void SetXoffChar(char c) { dcb_.XoffChar = c; }
    char ErrorChar() const { return dcb_.ErrorChar; }
    void SetErrorChar(char c) { dcb_.ErrorChar = c; }
    char EofChar() const { return dcb_.EofChar; }
    void SetEofChar(char c) { dcb_.EofChar = c; }
    char EvtChar() const { return dcb_.EvtChar; }
    void SetEvtChar(char c) { dcb_.EvtChar = c; }
    uint16_t XOnLimit() const { return dcb_.XonLim; }
    void SetXOnLimit(uint16_t n) { dcb_.XonLim = n; }
    uint16_t XOffLimit() const { return dcb_.XoffLim; }
    void SetXOffLimit(uint16_t n) { dcb_.XoffLim = n; }
    bool Connected() const { return connected_; }
    int InBufSize() const { return in_buf_; }
    void SetInBufSize(int n);
    int OutBufSize() const { return out_buf_; }
    void SetOutBufSize(int n);
    TEventMask EventMask() const { return event_mask_; }
    void SetEventMask(TEventMask m);
    const TComm_DCB& DCB() const { return dcb_; }
    const std::string& Device() const { return device_; }  // device of the open port

    TOnCommEvent OnCommEvent;
    TOnCharReceived OnCharReceived;
    TOnCommError OnCommError;

    bool Open();   // false when the port is missing or held, or already connected
    void Close();  // stops and joins the port's thread before anything it uses is freed
    int Read(char* buffer, int count);         // at most what is queued; 0 when closed
    int Write(const char* buffer, int count);  // all or 0 (time-out 1000 ms, or closed)
    int InQueueCount() const;                  // bytes waiting in the input queue
    void ShowConfigDialog();
    void ApplySettings();

    virtual void DoCommEvent(int events, int state);
    virtual void DoCharReceived(int cbInQue);
    virtual void DoCommError(int errorCode);

private:
    friend class TComm_Server;
    void Deliver(uint64_t generation);
    void Set_Ready(bool take = true);  // take: bytes may have come since the port was last read
    void Wrote(bool ok, bool failed);
    void Post_Message();
    int Modem_State();

    uint8_t port_ = 1;
    TComm_DCB dcb_;
    bool connected_ = false;
    int in_buf_ = 2048, out_buf_ = 2048;
    TEventMask event_mask_ = Ev(cevRXCHAR);
    std::string device_;
    std::unique_ptr<TComm_Shared> shared_;
    QThread* thread_ = nullptr;
    TComm_Server* server_ = nullptr;
    QTimer* deliver_timer_ = nullptr;
    uint64_t generation_ = 0;
};
