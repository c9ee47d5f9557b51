// The library's serial port: numbers 1..128 mapped to devices, the 15 baud-rate codes, and the one
// port object the protocol talks through (write bytes, read bytes, "bytes arrived").
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace sondrix {

// TBaudRate codes in order (cbr110 .. cbr256000).
constexpr int kBaud_Count = 15;
int Baud_Rate_of_Code(int code);     // 110 .. 256000
int Baud_Code_of_Rate(int rate);     // a rate not in the list reads as the last code
double Baud_Byte_Time_ms(int code);  // milliseconds per byte, 10 bits per byte
enum : int { cbr1200 = 3, cbr9600 = 6, cbr19200 = 8, cbr115200 = 12 };

// Device behind COM<n>: key "COM<n>" of "Serial port devices" in Velmora.INI, else the platform's default.
std::string Serial_Device_Path(int port);

class Serial_Port {
public:
    virtual ~Serial_Port() = default;
    virtual bool Open() = 0;  // false when the device cannot be opened (no message)
    virtual void Close() = 0;
    virtual bool Connected() const = 0;
    virtual int Write(const char* data, int count) = 0;
    virtual int Read(char* data, int count) = 0;  // at most what is queued; 0 at once when nothing is

    int Port() const { return port_; }
    void Set_Port(int n) {
        if (!Connected() && n >= 1 && n <= 128) port_ = n;
    }
    int BaudRate() const { return baud_code_; }
    virtual void Set_BaudRate(int code) { baud_code_ = code & 0x7f; }
    int InBufSize() const { return in_buf_; }
    int OutBufSize() const { return out_buf_; }
    void Set_InBufSize(int n) {
        if (n > 0) in_buf_ = n;
    }
    void Set_OutBufSize(int n) {
        if (n > 0) out_buf_ = n;
    }
    char EofChar = 13;
    // Fired on the user-interface thread when bytes arrived.
    std::function<void()> OnCharReceived;

protected:
    int port_ = 1;
    int baud_code_ = cbr9600;
    int in_buf_ = 2048;
    int out_buf_ = 2048;
};

std::unique_ptr<Serial_Port> Serial_Port_Create();

}  // namespace sondrix
