#include "core/tcomm.h"

#include <termios.h>

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QSerialPort>
#include <QThread>
#include <QTimer>
#include <mutex>

#include "core/constvar.h"
#include "core/ini.h"
#include "core/message_service.h"
#include "core/tools_common_getfolderar.h"
#include "core/tools_message.h"

using namespace comm_bits;

namespace {

constexpr size_t kBaud_Count = std::size(ComX_Baud_Table);

constexpr bool Baud_Table_In_Order() {
    for (size_t i = 0; i < kBaud_Count; ++i)
        if (ComX_Baud_Table[i].code != TBaudRate(i)) return false;
    return kBaud_Count == size_t(cbr256000) + 1;
}
static_assert(Baud_Table_In_Order(), "the table holds every code at its ordinal");

constexpr uint32_t Rate_of_Text(const char* text) {
    uint32_t rate = 0;
    for (; *text; ++text) rate = rate * 10 + uint32_t(*text - '0');
    return rate;
}
enum Message_Kind { kCommEvent = 0, kCharReceived = 1, kCommError = 2 };
constexpr int kWriteTimeout_ms = 1000;

int Platform_Event_Bits(TEventMask m) {
    int bits = 0;
    if (m & Ev(cevBREAK)) bits |= EV_BREAK;
    if (m & Ev(cevCTS)) bits |= EV_CTS;
    if (m & Ev(cevDSR)) bits |= EV_DSR;
    if (m & Ev(cevERR)) bits |= EV_ERR;
    if (m & Ev(cevRING)) bits |= EV_RING;
    if (m & Ev(cevRLSD)) bits |= EV_RLSD;
    if (m & Ev(cevRXCHAR)) bits |= EV_RXCHAR;
    if (m & Ev(cevRXFLAG)) bits |= EV_RXFLAG;
    if (m & Ev(cevTXEMPTY)) bits |= EV_TXEMPTY;
    return bits;
}

template <typename F>
void Run_On(QObject* context, F f) {
    QMetaObject::invokeMethod(context, std::move(f), Qt::BlockingQueuedConnection);
}

}  // namespace

std::string TComm_Port_Device(int port) {
    const std::string ini = ProgrammPfadIniName.empty() ? Ini_Path() : ProgrammPfadIniName;
    std::string device;
    if (IniFile(ini).Read("Serial port devices", "COM" + std::to_string(port), device) && !device.empty())
        return device;
#ifdef _WIN32
    return "\\\\.\\COM" + std::to_string(port);
#else
    if (port >= 1 && port <= 16) return "/dev/ttyS" + std::to_string(port - 1);
    if (port >= 17 && port <= 48) return "/dev/ttyUSB" + std::to_string(port - 17);
    if (port >= 49 && port <= 80) return "/dev/ttyACM" + std::to_string(port - 49);
    if (port >= 81 && port <= 128) return "/dev/rfcomm" + std::to_string(port - 81);
    return {};
#endif
}

uint32_t TComm_Rate_of(TBaudRate b) {
    const unsigned i = unsigned(b) & 0x7F;
    return Rate_of_Text(ComX_Baud_Table[i < kBaud_Count ? i : kBaud_Count - 1].text);
}

TBaudRate TComm_BaudRate_of(uint32_t rate) {
    for (const ComX_Baud_Entry& e : ComX_Baud_Table)
        if (Rate_of_Text(e.text) == rate) return e.code;
    return cbr256000;
}

// What the port's thread and the window thread share; the mutex guards all of it.
struct TComm_Shared {
    std::mutex m;
    QByteArray queue;   // the input queue
    bool ready = true;  // no message in flight
    bool pending_rx = false;
    int pending_err = 0;
    int pending_other = 0;
    int event_bits = EV_RXCHAR;
    char evt_char = 0;
};

// Lives on the port's thread: owns the QSerialPort and posts one message at a time to the component.
class TComm_Server : public QObject {
public:
    TComm_Server(TComm* comm, TComm_Shared* shared, uint64_t generation)
        : comm_(comm), shared_(shared), generation_(generation) {}

    bool Open_Port(const std::string& device) {
        port_ = new QSerialPort(this);
        port_->setPortName(QString::fromStdString(device));
        if (!port_->open(QIODevice::ReadWrite)) {
            delete port_;
            port_ = nullptr;
            return false;
        }
        QObject::connect(port_, &QSerialPort::readyRead, this, [this] { On_Ready_Read(); });
        QObject::connect(port_, &QSerialPort::errorOccurred, this,
                         [this](QSerialPort::SerialPortError e) { On_Error(e); });
        QObject::connect(port_, &QSerialPort::bytesWritten, this, [this](qint64) { On_Bytes_Written(); });
        modem_timer_ = new QTimer(this);
        modem_timer_->setInterval(20);
        QObject::connect(modem_timer_, &QTimer::timeout, this, [this] { Poll_Modem(); });
        return true;
    }

    void Apply(const TComm_DCB& d, int in_buf) {
        if (!port_) return;
        port_->setBaudRate(qint32(d.BaudRate));
        if (d.ByteSize >= 5 && d.ByteSize <= 8) port_->setDataBits(QSerialPort::DataBits(d.ByteSize));
        static const QSerialPort::Parity parity[] = {QSerialPort::NoParity, QSerialPort::OddParity,
                                                     QSerialPort::EvenParity, QSerialPort::MarkParity,
                                                     QSerialPort::SpaceParity};
        port_->setParity(parity[d.Parity]);
        static const QSerialPort::StopBits stop[] = {QSerialPort::OneStop, QSerialPort::OneAndHalfStop,
                                                     QSerialPort::TwoStop};
        port_->setStopBits(stop[d.StopBits]);
        port_->setFlowControl(d.fRtsControl == 2 ? QSerialPort::HardwareControl
                              : (d.fOutX && d.fInX) ? QSerialPort::SoftwareControl
                                                    : QSerialPort::NoFlowControl);
        port_->setReadBufferSize(in_buf);
#ifndef _WIN32
        termios t{};
        if (::tcgetattr(int(port_->handle()), &t) == 0) {
            t.c_cc[VSTART] = cc_t(d.XonChar);
            t.c_cc[VSTOP] = cc_t(d.XoffChar);
            ::tcsetattr(int(port_->handle()), TCSANOW, &t);
        }
#endif
    }

    void Set_Mask(int event_bits) {
        if (!modem_timer_) return;
        last_modem_ = Modem_Status();
        if (event_bits & (EV_CTS | EV_DSR | EV_RING | EV_RLSD))
            modem_timer_->start();
        else
            modem_timer_->stop();
    }

    int Write(const QByteArray& bytes) {
        if (!port_ || !port_->isOpen()) return 0;
        if (port_->write(bytes) != bytes.size()) return 0;
        QElapsedTimer t;
        t.start();
        while (port_->bytesToWrite() > 0) {
            const qint64 left = kWriteTimeout_ms - t.elapsed();
            if (left <= 0 || !port_->waitForBytesWritten(int(left))) break;
        }
        if (port_->bytesToWrite() > 0) {
            port_->clear(QSerialPort::Output);
            return 0;
        }
        return int(bytes.size());
    }

    void Set_DTR(bool on) {
        if (port_ && port_->isOpen()) port_->setDataTerminalReady(on);
    }

    int Modem_Status() {
        if (!port_ || !port_->isOpen()) return 0;
        const QSerialPort::PinoutSignals s = port_->pinoutSignals();
        int st = 0;
        if (s & QSerialPort::ClearToSendSignal) st |= MS_CTS_ON;
        if (s & QSerialPort::DataSetReadySignal) st |= MS_DSR_ON;
        if (s & QSerialPort::RingIndicatorSignal) st |= MS_RING_ON;
        if (s & QSerialPort::DataCarrierDetectSignal) st |= MS_RLSD_ON;
        return st;
    }

    void Shutdown() {
        if (modem_timer_) modem_timer_->stop();
        if (!port_) return;
        if (port_->isOpen()) {
            port_->setDataTerminalReady(false);
            port_->clear(QSerialPort::AllDirections);
            port_->close();
        }
        delete port_;
        port_ = nullptr;
    }

    // Posts the next message when none is in flight: line errors first, then received bytes, then the rest.
    void Try_Post() {
        int kind = -1, a = 0, b = 0;
        {
            std::lock_guard<std::mutex> lock(shared_->m);
            if (!shared_->ready) return;
            if (shared_->pending_err) {
                kind = kCommError, a = shared_->pending_err;
                shared_->pending_err = 0;
            } else if (shared_->pending_rx && !shared_->queue.isEmpty()) {
                kind = kCharReceived, a = int(shared_->queue.size());
                shared_->pending_rx = false;
            } else {
                shared_->pending_rx = false;  // a handler took everything: nothing to report
                if (shared_->pending_other) {
                    kind = kCommEvent, a = shared_->pending_other;
                    shared_->pending_other = 0;
                }
            }
            if (kind < 0) return;
            shared_->ready = false;
        }
        if (kind == kCommEvent) b = Modem_Status();
        TComm* comm = comm_;
        const uint64_t gen = generation_;
        QMetaObject::invokeMethod(comm, [comm, gen, kind, a, b] { comm->Deliver(gen, kind, a, b); },
                                  Qt::QueuedConnection);
    }

private:
    void On_Ready_Read() {
        const QByteArray bytes = port_->readAll();
        if (bytes.isEmpty()) return;
        {
            std::lock_guard<std::mutex> lock(shared_->m);
            shared_->queue.append(bytes);
            if (shared_->event_bits & EV_RXCHAR) shared_->pending_rx = true;
            if ((shared_->event_bits & EV_RXFLAG) && bytes.contains(shared_->evt_char))
                shared_->pending_other |= EV_RXFLAG;
        }
        Try_Post();
    }

    void On_Bytes_Written() {
        if (port_->bytesToWrite() > 0) return;
        {
            std::lock_guard<std::mutex> lock(shared_->m);
            if (!(shared_->event_bits & EV_TXEMPTY)) return;
            shared_->pending_other |= EV_TXEMPTY;
        }
        Try_Post();
    }

    void On_Error(QSerialPort::SerialPortError e) {
        if (e != QSerialPort::ReadError && e != QSerialPort::WriteError && e != QSerialPort::ResourceError) return;
        // A vanished device (adapter pulled) would otherwise keep signalling.
        if (e == QSerialPort::ResourceError) {
            if (modem_timer_) modem_timer_->stop();
            port_->close();
        }
        {
            std::lock_guard<std::mutex> lock(shared_->m);
            if (!(shared_->event_bits & EV_ERR)) return;
            shared_->pending_err |= CE_IOE;
        }
        Try_Post();
    }

    void Poll_Modem() {
        const int now = Modem_Status();
        const int changed = now ^ last_modem_;
        int ev = 0;
        if (changed & MS_CTS_ON) ev |= EV_CTS;
        if (changed & MS_DSR_ON) ev |= EV_DSR;
        if (changed & MS_RLSD_ON) ev |= EV_RLSD;
        if ((changed & MS_RING_ON) && (now & MS_RING_ON)) ev |= EV_RING;
        last_modem_ = now;
        {
            std::lock_guard<std::mutex> lock(shared_->m);
            ev &= shared_->event_bits;
            if (!ev) return;
            shared_->pending_other |= ev;
        }
        Try_Post();
    }

    TComm* comm_;
    TComm_Shared* shared_;
    uint64_t generation_;
    QSerialPort* port_ = nullptr;
    QTimer* modem_timer_ = nullptr;
    int last_modem_ = 0;
};

TComm::TComm(QObject* owner) : QObject(owner), shared_(std::make_unique<TComm_Shared>()) {}

TComm::~TComm() { Close(); }

void TComm::SetPort(int port) {
    if (connected_ || port < 1 || port > 128 || port == port_) return;
    port_ = uint8_t(port);
}

void TComm::SetBaudRate(TBaudRate b) {
    dcb_.BaudRate = TComm_Rate_of(b);
    ApplySettings();
}

void TComm::SetByteSize(uint8_t n) {
    if (n < 3 || n > 8 || n == dcb_.ByteSize) return;
    dcb_.ByteSize = n;
    ApplySettings();
}

void TComm::SetParity(TParity p) {
    dcb_.Parity = p;
    dcb_.fParity = p != cpNONE;
    ApplySettings();
}

void TComm::SetStopBits(TStopBits s) {
    dcb_.StopBits = s;
    ApplySettings();
}

TFlowControl TComm::FlowControl() const {
    if (dcb_.fRtsControl == 2) return cfcHardware;
    if (dcb_.fOutX && dcb_.fInX) return cfcXonXoff;
    return cfcNone;
}

void TComm::SetFlowControl(TFlowControl f) {
    // Keeps binary, parity check, continue-on-Xoff, error character, null stripping and abort-on-error.
    TComm_DCB d = dcb_;
    d.fOutxCtsFlow = d.fOutxDsrFlow = d.fDsrSensitivity = d.fOutX = d.fInX = false;
    d.fDtrControl = 1;
    d.fRtsControl = 0;
    if (f == cfcHardware) {
        d.fOutxCtsFlow = true;
        d.fRtsControl = 2;
    } else if (f == cfcXonXoff) {
        d.fOutX = d.fInX = true;
    }
    d.fBinary = true;
    dcb_ = d;
    ApplySettings();
}

void TComm::SetInBufSize(int n) {
    if (n <= 0) return;
    in_buf_ = n;
    ApplySettings();
}

void TComm::SetOutBufSize(int n) {
    if (n <= 0) return;
    out_buf_ = n;
    ApplySettings();
}

void TComm::SetEventMask(TEventMask m) {
    event_mask_ = m;
    {
        std::lock_guard<std::mutex> lock(shared_->m);
        shared_->event_bits = Platform_Event_Bits(m);
        shared_->evt_char = dcb_.EvtChar;
    }
    if (connected_ && server_) {
        TComm_Server* s = server_;
        const int bits = Platform_Event_Bits(m);
        Run_On(s, [s, bits] { s->Set_Mask(bits); });
    }
}

void TComm::ApplySettings() {
    if (!connected_ || !server_) return;
    TComm_Server* s = server_;
    const TComm_DCB d = dcb_;
    const int in_buf = in_buf_;
    Run_On(s, [s, d, in_buf] { s->Apply(d, in_buf); });
    std::lock_guard<std::mutex> lock(shared_->m);
    shared_->evt_char = dcb_.EvtChar;
}

bool TComm::Open() {
    if (connected_) return false;
    const std::string device = TComm_Port_Device(port_);
    if (device.empty()) return false;
    {
        std::lock_guard<std::mutex> lock(shared_->m);
        shared_->queue.clear();
        shared_->ready = true;
        shared_->pending_rx = false;
        shared_->pending_err = shared_->pending_other = 0;
        shared_->event_bits = Platform_Event_Bits(event_mask_);
        shared_->evt_char = dcb_.EvtChar;
    }
    ++generation_;
    thread_ = new QThread;
    server_ = new TComm_Server(this, shared_.get(), generation_);
    server_->moveToThread(thread_);
    thread_->start(QThread::LowPriority);
    bool ok = false;
    TComm_Server* s = server_;
    Run_On(s, [s, &device, &ok] { ok = s->Open_Port(device); });
    if (!ok) {
        thread_->quit();
        thread_->wait();
        delete server_;
        delete thread_;
        server_ = nullptr;
        thread_ = nullptr;
        return false;
    }
    device_ = device;
    connected_ = true;
    ApplySettings();
    const int bits = Platform_Event_Bits(event_mask_);
    int status = 0;
    Run_On(s, [s, bits, &status] {
        s->Set_Mask(bits);
        s->Set_DTR(true);
        status = s->Modem_Status();
    });
    DoCommEvent(-1, status);
    return connected_;
}

void TComm::Close() {
    if (!connected_) return;
    connected_ = false;
    TComm_Server* s = server_;
    Run_On(s, [s] { s->Shutdown(); });
    thread_->quit();
    thread_->wait();  // nothing of the port is freed while its thread still runs
    delete server_;
    delete thread_;
    server_ = nullptr;
    thread_ = nullptr;
    ++generation_;  // messages still queued for the closed port are dropped
    std::lock_guard<std::mutex> lock(shared_->m);
    shared_->queue.clear();
    shared_->ready = true;
    shared_->pending_rx = false;
    shared_->pending_err = shared_->pending_other = 0;
}

int TComm::Read(char* buffer, int count) {
    if (!connected_ || count <= 0) return 0;
    std::lock_guard<std::mutex> lock(shared_->m);
    const int n = std::min<int>(count, int(shared_->queue.size()));
    std::memcpy(buffer, shared_->queue.constData(), size_t(n));
    shared_->queue.remove(0, n);
    return n;
}

int TComm::Write(const char* buffer, int count) {
    if (!connected_ || !server_ || count <= 0) return 0;
    const QByteArray bytes(buffer, count);
    int written = 0;
    TComm_Server* s = server_;
    Run_On(s, [s, &bytes, &written] { written = s->Write(bytes); });
    return written;
}

int TComm::InQueueCount() const {
    std::lock_guard<std::mutex> lock(shared_->m);
    return int(shared_->queue.size());
}

void TComm::Deliver(uint64_t generation, int kind, int a, int b) {
    if (generation != generation_ || !connected_) return;
    switch (kind) {
        case kCommEvent: DoCommEvent(a, b); break;
        case kCharReceived: DoCharReceived(a); break;
        case kCommError: DoCommError(a); break;
        default: break;
    }
}

void TComm::Set_Ready() {
    {
        std::lock_guard<std::mutex> lock(shared_->m);
        shared_->ready = true;
    }
    if (connected_ && server_) {
        TComm_Server* s = server_;
        QMetaObject::invokeMethod(s, [s] { s->Try_Post(); }, Qt::QueuedConnection);
    }
}

namespace {

// A handler's exception must not leave the event loop, and the port must go on reporting.
template <typename F>
void Guarded(F f) {
    try {
        f();
    } catch (const std::exception& e) {
        Message_Problem(std::string("Serial port: ") + e.what());
    } catch (...) {
        Message_Problem("Serial port: unknown error in a handler");
    }
}

}  // namespace

void TComm::DoCommEvent(int events, int state) {
    const uint64_t generation = generation_;
    if (OnCommEvent) Guarded([&] { OnCommEvent(this, events, state); });
    // A handler that closed and reopened the port must not free a message of the new connection.
    if (generation == generation_) Set_Ready();
}

void TComm::DoCharReceived(int cbInQue) {
    const uint64_t generation = generation_;
    if (OnCharReceived) Guarded([&] { OnCharReceived(this, cbInQue); });
    // A handler that closed and reopened the port must not free a message of the new connection.
    if (generation == generation_) Set_Ready();
}

void TComm::DoCommError(int errorCode) {
    const uint64_t generation = generation_;
    if (OnCommError) Guarded([&] { OnCommError(this, errorCode); });
    // A handler that closed and reopened the port must not free a message of the new connection.
    if (generation == generation_) Set_Ready();
}

void TComm::ShowConfigDialog() {
    QDialog dlg;
    dlg.setWindowTitle(QString("COM%1 Properties").arg(port_));
    auto* form = new QFormLayout(&dlg);
    auto* baud = new QComboBox(&dlg);
    baud->setObjectName("ComboBox_BaudRate");
    for (uint32_t r : {110u, 300u, 600u, 1200u, 2400u, 4800u, 9600u, 14400u, 19200u, 38400u, 56000u, 57600u,
                       115200u, 128000u, 230400u, 256000u, 460800u, 921600u})
        baud->addItem(QString::number(r), r);
    baud->setCurrentIndex(std::max(0, baud->findData(dcb_.BaudRate)));
    auto* bits = new QComboBox(&dlg);
    bits->setObjectName("ComboBox_ByteSize");
    for (int n = 5; n <= 8; ++n) bits->addItem(QString::number(n), n);
    bits->setCurrentIndex(std::max(0, bits->findData(int(dcb_.ByteSize))));
    auto* parity = new QComboBox(&dlg);
    parity->setObjectName("ComboBox_Parity");
    parity->addItems({"None", "Odd", "Even", "Mark", "Space"});
    parity->setCurrentIndex(dcb_.Parity);
    auto* stop = new QComboBox(&dlg);
    stop->setObjectName("ComboBox_StopBits");
    stop->addItems({"1", "1.5", "2"});
    stop->setCurrentIndex(dcb_.StopBits);
    auto* flow = new QComboBox(&dlg);
    flow->setObjectName("ComboBox_FlowControl");
    flow->addItems({"None", "Hardware", "Xon / Xoff"});
    flow->setCurrentIndex(FlowControl());
    form->addRow("Bits per second:", baud);
    form->addRow("Data bits:", bits);
    form->addRow("Parity:", parity);
    form->addRow("Stop bits:", stop);
    form->addRow("Flow control:", flow);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    form->addRow(buttons);

    BoxRequest r;
    r.kind = BoxKind::Dialog;
    r.title = dlg.windowTitle().toStdString();
    r.dialog = &dlg;
    if (!Message_Service_Ask(r).ok) return;
    TComm_DCB d = dcb_;
    d.BaudRate = baud->currentData().toUInt();
    d.ByteSize = uint8_t(bits->currentData().toInt());
    d.Parity = TParity(parity->currentIndex());
    d.fParity = d.Parity != cpNONE;
    d.StopBits = TStopBits(stop->currentIndex());
    dcb_ = d;
    SetFlowControl(TFlowControl(flow->currentIndex()));  // applies the whole block
}
