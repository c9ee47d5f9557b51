/*
 * Drives a serial port through QSerialPort and translates port numbers and baud codes into device
 * names and rates. Open looks up the device for the chosen number and then applies the line
 * settings, which a rate change on an open port applies again. Arriving bytes only raise
 * OnCharReceived; its receiver has to fetch them with Read.
 */
#include "driver/sondrix_port.h"

#include <QSerialPort>

#include "driver/sondrix_ini.h"

namespace sondrix {

namespace {

constexpr int kRates[kBaud_Count] = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                     19200, 38400, 56000, 57600, 115200, 128000, 256000};
// Rounded 10000 / rate, entry for entry with kRates: 9600 baud gives 1.04 ms. The two tables must
// keep the same order.
constexpr double kByteTime_ms[kBaud_Count] = {90.91, 33.33, 16.67, 8.33, 4.17, 2.08, 1.04, 0.69,
                                              0.52,  0.26,  0.18,  0.17, 0.087, 0.078, 0.039};

class Qt_Serial_Port : public Serial_Port {
public:
    Qt_Serial_Port() {
        QObject::connect(&port, &QSerialPort::readyRead, [this] {
            if (OnCharReceived) OnCharReceived();
        });
    }
    bool Open() override {
        if (port.isOpen()) return false;
        port.setPortName(QString::fromStdString(Serial_Device_Path(port_)));
        if (!port.open(QIODevice::ReadWrite)) return false;
        Apply();
        return true;
    }
    void Close() override {
        if (port.isOpen()) port.close();
    }
    bool Connected() const override { return port.isOpen(); }
    int Write(const char* data, int count) override {
        if (!port.isOpen()) return 0;
        const qint64 n = port.write(data, count);
        // Pushes the bytes out now instead of when the event loop next runs.
        port.flush();
        return n < 0 ? 0 : int(n);
    }
    int Read(char* data, int count) override {
        if (!port.isOpen()) return 0;
        // The zero time-out lets Qt collect bytes that have already arrived, even if no event loop
        // has run since, without blocking.
        if (port.bytesAvailable() == 0) port.waitForReadyRead(0);
        const qint64 n = port.read(data, count);
        return n < 0 ? 0 : int(n);
    }
    void Set_BaudRate(int code) override {
        // The code must be stored first, because Apply takes the rate from baud_code_. On a closed
        // port it waits there for Open.
        Serial_Port::Set_BaudRate(code);
        if (port.isOpen()) Apply();
    }

private:
    void Apply() {
        port.setBaudRate(Baud_Rate_of_Code(baud_code_));
        port.setDataBits(QSerialPort::Data8);
        port.setParity(QSerialPort::NoParity);
        port.setStopBits(QSerialPort::OneStop);
        port.setFlowControl(QSerialPort::NoFlowControl);
        // In Qt, 0 means an unlimited read buffer, so InBufSize does not limit it.
        port.setReadBufferSize(0);
    }
    QSerialPort port;
};

}  // namespace

int Baud_Rate_of_Code(int code) { return (code >= 0 && code < kBaud_Count) ? kRates[code] : 256000; }

int Baud_Code_of_Rate(int rate) {
    for (int i = 0; i < kBaud_Count; ++i)
        if (kRates[i] == rate) return i;
    return kBaud_Count - 1;
}

double Baud_Byte_Time_ms(int code) {
    return (code >= 0 && code < kBaud_Count) ? kByteTime_ms[code] : kByteTime_ms[kBaud_Count - 1];
}

std::string Serial_Device_Path(int port) {
    const std::string mapped = Sondrix_Ini_Read_String("Serial port devices", "COM" + std::to_string(port), "");
    if (!mapped.empty()) return mapped;
#ifdef _WIN32
    // Windows needs this device prefix for COM10 and above; it works for the lower numbers too.
    return "\\\\.\\COM" + std::to_string(port);
#else
    // Each range starts again at device 0: 1 is ttyS0, 17 is ttyUSB0, 49 is ttyACM0, 81 is
    // rfcomm0, and 128 ends at rfcomm47.
    if (port >= 1 && port <= 16) return "/dev/ttyS" + std::to_string(port - 1);
    if (port <= 48) return "/dev/ttyUSB" + std::to_string(port - 17);
    if (port <= 80) return "/dev/ttyACM" + std::to_string(port - 49);
    return "/dev/rfcomm" + std::to_string(port - 81);
#endif
}

std::unique_ptr<Serial_Port> Serial_Port_Create() { return std::make_unique<Qt_Serial_Port>(); }

}  // namespace sondrix
