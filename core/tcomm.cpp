#include "core/tcomm.h"

#ifndef _WIN32
#include <poll.h>
#include <sys/epoll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#endif

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFormLayout>
#include <QPointer>
#include <QSerialPort>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cstring>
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
// While the window thread polls the port, the port's thread looks again this often whether it still does.
constexpr int kPolling_Check_ms = 5;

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

// What the port's thread and the window thread share; `m` guards all of it, `io` also `fd` and `direct`.
struct TComm_Shared {
    std::mutex m;
    QByteArray queue;   // bytes taken from the port that no one has read yet
    bool ready = true;  // no message in flight and no handler running
    bool pending_rx = false;
    int pending_err = 0;
    int pending_other = 0;
    int event_bits = EV_RXCHAR;
    char evt_char = 0;
    // The open port's descriptor, -1 where there is none. The port's thread sets and clears it (and
    // `direct`) under `io` and `m`; the window thread reads and writes the port under `io` alone and takes
    // `m` only to pass the bytes on, so that the port's thread never waits for a system call there.
    std::mutex io;
    int fd = -1;
    // With `direct`, the window thread reads the port itself; the port's thread only watches it and
    // posts a message when bytes wait that no one has taken.
    bool direct = false;
    bool port_readable = false;  // the port's thread saw bytes waiting in the port
    unsigned polls = 0;          // reads outside a message: the window thread is polling the port

    // Takes received bytes into the queue and notes what they make due.
    void Received(const char* bytes, qsizetype n) {
        queue.append(bytes, n);
        if (event_bits & EV_RXCHAR) pending_rx = true;
        if ((event_bits & EV_RXFLAG) && std::memchr(bytes, evt_char, size_t(n))) pending_other |= EV_RXFLAG;
    }
    bool Due() const {
        return pending_err || pending_other || (pending_rx && !queue.isEmpty()) || port_readable;
    }
    // Takes the one message slot when something is due.
    bool Claim() {
        if (!ready || !Due()) return false;
        ready = false;
        return true;
    }
    void Reset() {
        queue.clear();
        ready = true;
        pending_rx = false;
        pending_err = pending_other = 0;
        port_readable = false;
    }
};

namespace {

#ifndef _WIN32
// Bytes in the port's own input queue; 0 without a descriptor.
int Fd_In_Queue(int fd) {
    int n = 0;
    return (fd >= 0 && ::ioctl(fd, FIONREAD, &n) == 0 && n > 0) ? n : 0;
}

int Fd_Modem_Status(int fd) {
    int lines = 0;
    if (fd < 0 || ::ioctl(fd, TIOCMGET, &lines) != 0) return 0;
    int st = 0;
    if (lines & TIOCM_CTS) st |= MS_CTS_ON;
    if (lines & TIOCM_DSR) st |= MS_DSR_ON;
    if (lines & TIOCM_RNG) st |= MS_RING_ON;
    if (lines & TIOCM_CAR) st |= MS_RLSD_ON;
    return st;
}
#endif

// Holding neither lock: moves what waits in the port into the queue. The window thread calls it whenever
// it wants bytes; the port's thread only when the device has gone, for the bytes it left. It reads only
// what the port says it holds: a read that finds nothing waits for the terminal's pending input work
// and slows the next answer down.
void Take_From_Port(TComm_Shared& sh) {
#ifndef _WIN32
    std::lock_guard<std::mutex> io(sh.io);
    if (!sh.direct) return;
    int left = Fd_In_Queue(sh.fd);
    char buf[1024];
    while (left > 0) {
        const ssize_t k = ::read(sh.fd, buf, std::min(sizeof buf, size_t(left)));
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) break;  // a vanished device is the port's thread's to report
        left -= int(k);
        std::lock_guard<std::mutex> lock(sh.m);
        sh.Received(buf, k);
    }
    std::lock_guard<std::mutex> lock(sh.m);
    sh.port_readable = false;
#else
    (void)sh;
#endif
}

}  // namespace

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
#ifndef _WIN32
        const int fd = int(port_->handle());
        const bool direct = Watch_Port(fd);
        std::scoped_lock lock(shared_->io, shared_->m);
        shared_->fd = fd;
        shared_->direct = direct;
#endif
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
        port_->setReadBufferSize(in_buf);  // may switch its read notifier on again (see eventFilter)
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

    // Where the window thread cannot write to the descriptor itself.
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
        Stop_Watching();
        Release_Fd();
        if (!port_) return;
        if (port_->isOpen()) {
            port_->setDataTerminalReady(false);
            port_->clear(QSerialPort::AllDirections);
            port_->close();
        }
        delete port_;
        port_ = nullptr;
    }

    // Posts a message when something is due and none is in flight; what it reports is decided when it
    // is delivered.
    void Try_Post() {
        {
            std::lock_guard<std::mutex> lock(shared_->m);
            if (!shared_->Claim()) return;
        }
        TComm* comm = comm_;
        const uint64_t gen = generation_;
        QMetaObject::invokeMethod(comm, [comm, gen] { comm->Deliver(gen); }, Qt::QueuedConnection);
    }

protected:
    // The QSerialPort's own read notifier stays off: it would read the bytes into a buffer of its own.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != port_notifier_ || event->type() != QEvent::SockAct)
            return QObject::eventFilter(watched, event);
        if (port_notifier_) port_notifier_->setEnabled(false);
        return true;
    }

private:
    void On_Ready_Read() {
        const QByteArray bytes = port_->readAll();
        if (bytes.isEmpty()) return;
        {
            std::lock_guard<std::mutex> lock(shared_->m);
            shared_->Received(bytes.constData(), bytes.size());
        }
        Try_Post();
    }

#ifndef _WIN32
    // The window thread takes the bytes from the port when it asks for them, without waiting for this
    // thread to wake up and hand them over; this thread watches the port for bytes that no one takes.
    // It watches through an edge-triggered epoll set: one wake-up for each arrival, however long the
    // bytes then wait. While the window thread polls the port itself, this thread stops watching and
    // only checks now and then whether it still polls: a wake-up for each answer would slow the
    // exchange down. Where that cannot be set up, the QSerialPort reads and this thread hands over.
    bool Watch_Port(int fd) {
        for (QSocketNotifier* n : port_->findChildren<QSocketNotifier*>())
            if (n->type() == QSocketNotifier::Read && n->socket() == fd) port_notifier_ = n;
        if (!port_notifier_) return false;
        epoll_fd_ = ::epoll_create1(EPOLL_CLOEXEC);
        epoll_event ev{};
        ev.events = EPOLLIN | EPOLLET;
        ev.data.fd = fd;
        if (epoll_fd_ < 0 || ::epoll_ctl(epoll_fd_, EPOLL_CTL_ADD, fd, &ev) != 0) {
            if (epoll_fd_ >= 0) ::close(epoll_fd_);
            epoll_fd_ = -1;
            port_notifier_ = nullptr;
            return false;
        }
        port_notifier_->installEventFilter(this);
        port_notifier_->setEnabled(false);
        watch_ = new QSocketNotifier(epoll_fd_, QSocketNotifier::Read, this);
        QObject::connect(watch_, &QSocketNotifier::activated, this, [this] { Check_Port(); });
        polling_check_ = new QTimer(this);
        polling_check_->setSingleShot(true);
        polling_check_->setInterval(kPolling_Check_ms);
        QObject::connect(polling_check_, &QTimer::timeout, this, [this] { Check_Port(); });
        return true;
    }

    void Stop_Watching() {
        if (watch_) watch_->setEnabled(false);
        if (polling_check_) polling_check_->stop();
        if (epoll_fd_ >= 0) ::close(epoll_fd_);
        epoll_fd_ = -1;
    }

    // Bytes came, or the device went away (the port reports a hang-up then), or it is time to look whether
    // the window thread still polls. A hang-up is seen also while this thread does not watch. This thread
    // alone changes `fd`, so it reads it without the lock.
    void Check_Port() {
        if (epoll_fd_ < 0) return;
        bool gone = false;
        epoll_event ev[4];
        int n;
        while ((n = ::epoll_wait(epoll_fd_, ev, 4, 0)) > 0 || (n < 0 && errno == EINTR))
            for (int i = 0; i < n; ++i) gone = gone || (ev[i].events & (EPOLLHUP | EPOLLERR));
        if (shared_->fd < 0) return;
        if (gone) {
            Device_Gone();
            Try_Post();
        } else {
            Look_At_Port();
        }
    }

    // Reports bytes that no one has read, in the port or in the queue, unless the window thread is polling
    // the port: then it stops watching until the window thread no longer does. The window thread is at
    // the port when its lock is held; bytes it has read but not yet queued would be seen nowhere.
    void Look_At_Port() {
        const int fd = shared_->fd;
        if (fd < 0) return;
        std::unique_lock<std::mutex> io(shared_->io, std::try_to_lock);
        bool polling = !io.owns_lock();
        if (!polling) {
            const bool waiting = Fd_In_Queue(fd) > 0;
            std::lock_guard<std::mutex> lock(shared_->m);
            polling = shared_->polls != polls_seen_;
            polls_seen_ = shared_->polls;
            if (!polling && waiting) shared_->port_readable = true;
        }
        if (io.owns_lock()) io.unlock();
        if (polling) {
            watch_->setEnabled(false);
            polling_check_->start();
            return;
        }
        watch_->setEnabled(true);
        Try_Post();
    }
#endif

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
        if (e == QSerialPort::ResourceError)
            Device_Gone();
        else
            Line_Error();
        Try_Post();
    }

    // A vanished device (adapter pulled) would otherwise keep signalling. What it sent last is kept.
    void Device_Gone() {
        if (modem_timer_) modem_timer_->stop();
#ifndef _WIN32
        Stop_Watching();
        Take_From_Port(*shared_);
#endif
        Release_Fd();
        if (port_ && port_->isOpen()) port_->close();
        Line_Error();
    }

    void Line_Error() {
        std::lock_guard<std::mutex> lock(shared_->m);
        if (shared_->event_bits & EV_ERR) shared_->pending_err |= CE_IOE;
    }

    // Readers and writers on the window thread are done with the descriptor before it is closed.
    void Release_Fd() {
        std::scoped_lock lock(shared_->io, shared_->m);
        shared_->fd = -1;
        shared_->direct = shared_->port_readable = false;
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
    QPointer<QSocketNotifier> port_notifier_;  // the QSerialPort's
    QSocketNotifier* watch_ = nullptr;
    QTimer* polling_check_ = nullptr;
    unsigned polls_seen_ = 0;
    int epoll_fd_ = -1;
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
        shared_->Reset();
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
    if (deliver_timer_) deliver_timer_->stop();
    std::lock_guard<std::mutex> lock(shared_->m);
    shared_->Reset();
}

int TComm::Read(char* buffer, int count) {
    if (!connected_ || count <= 0) return 0;
    bool short_of = false;
    {
        std::lock_guard<std::mutex> lock(shared_->m);
        short_of = shared_->queue.size() < count;
    }
    if (short_of) Take_From_Port(*shared_);
    bool post;
    int n;
    {
        std::lock_guard<std::mutex> lock(shared_->m);
        n = std::min<int>(count, int(shared_->queue.size()));
        std::memcpy(buffer, shared_->queue.constData(), size_t(n));
        shared_->queue.remove(0, n);
        if (shared_->queue.isEmpty()) shared_->pending_rx = false;
        if (shared_->ready) ++shared_->polls;
        // Bytes taken from the port here and left for later: the port's thread may never see them.
        post = shared_->Claim();
    }
    if (post) Post_Message();
    return n;
}

#ifndef _WIN32
namespace {

// Writes all bytes to the port's descriptor from the calling thread, waiting at most the write time-out for
// room; -1 when the port has no descriptor. On a time-out or failure what is still queued is dropped, so
// a later write does not send the remains of this one.
int Write_Direct(TComm_Shared& sh, const char* buffer, int count, bool& failed) {
    using clock = std::chrono::steady_clock;
    std::lock_guard<std::mutex> lock(sh.io);
    const int fd = sh.fd;
    if (fd < 0) return -1;
    const clock::time_point deadline = clock::now() + std::chrono::milliseconds(kWriteTimeout_ms);
    int done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd, buffer + done, size_t(count - done));
        if (n > 0) {
            done += int(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            failed = true;
            break;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - clock::now()).count();
        if (left <= 0) break;
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, int(left)) < 0 && errno != EINTR) {
            failed = true;
            break;
        }
        if (p.revents & (POLLERR | POLLNVAL)) {
            failed = true;
            break;
        }
    }
    if (done == count) return count;
    ::tcflush(fd, TCOFLUSH);
    return 0;
}

}  // namespace
#endif

int TComm::Write(const char* buffer, int count) {
    if (!connected_ || !server_ || count <= 0) return 0;
#ifndef _WIN32
    // Straight to the port: a hand-over to the port's thread would cost two thread switches a byte.
    bool failed = false;
    const int direct = Write_Direct(*shared_, buffer, count, failed);
    if (direct >= 0) {
        Wrote(direct > 0, failed);
        return direct;
    }
#endif
    const QByteArray bytes(buffer, count);
    int written = 0;
    TComm_Server* s = server_;
    Run_On(s, [s, &bytes, &written] { written = s->Write(bytes); });
    return written;
}

// What the port's thread would have reported for a write it did not see: the output queue emptied, or a
// line error.
void TComm::Wrote(bool ok, bool failed) {
    bool post;
    {
        std::lock_guard<std::mutex> lock(shared_->m);
        if (ok && (shared_->event_bits & EV_TXEMPTY)) shared_->pending_other |= EV_TXEMPTY;
        if (failed && (shared_->event_bits & EV_ERR)) shared_->pending_err |= CE_IOE;
        post = shared_->Claim();
    }
    if (post) Post_Message();
}

int TComm::InQueueCount() const {
    TComm_Shared& sh = *shared_;
#ifndef _WIN32
    std::lock_guard<std::mutex> io(sh.io);  // no bytes move from the port to the queue meanwhile
    const int in_port = sh.direct ? Fd_In_Queue(sh.fd) : 0;
#else
    const int in_port = 0;
#endif
    std::lock_guard<std::mutex> lock(sh.m);
    return int(sh.queue.size()) + in_port;
}

// Delivers the message in flight: the first of a line error, received bytes (with the then current count)
// and other events.
void TComm::Deliver(uint64_t generation) {
    if (generation != generation_ || !connected_) return;
    int kind = -1, a = 0;
    bool in_port;  // bytes the port's thread saw waiting; others are in the queue already
    {
        std::lock_guard<std::mutex> lock(shared_->m);
        in_port = shared_->port_readable;
    }
    if (in_port) Take_From_Port(*shared_);
    {
        std::lock_guard<std::mutex> lock(shared_->m);
        TComm_Shared& sh = *shared_;
        if (sh.pending_err) {
            kind = kCommError, a = sh.pending_err;
            sh.pending_err = 0;
        } else if (sh.pending_rx && !sh.queue.isEmpty()) {
            kind = kCharReceived, a = int(sh.queue.size());
            sh.pending_rx = false;
        } else {
            sh.pending_rx = false;  // a reader took everything: nothing to report
            if (sh.pending_other) {
                kind = kCommEvent, a = sh.pending_other;
                sh.pending_other = 0;
            }
        }
    }
    switch (kind) {
        case kCommEvent: DoCommEvent(a, Modem_State()); break;
        case kCharReceived: DoCharReceived(a); break;
        case kCommError: DoCommError(a); break;
        default: Set_Ready(false); break;
    }
}

int TComm::Modem_State() {
#ifndef _WIN32
    std::lock_guard<std::mutex> io(shared_->io);
    return Fd_Modem_Status(shared_->fd);
#else
    int status = 0;
    TComm_Server* s = server_;
    if (s) Run_On(s, [s, &status] { status = s->Modem_Status(); });
    return status;
#endif
}

// The handler of the message in flight has returned: the next message may go. Bytes that came meanwhile
// are reported now.
void TComm::Set_Ready(bool take) {
    if (take) Take_From_Port(*shared_);
    bool post;
    {
        std::lock_guard<std::mutex> lock(shared_->m);
        TComm_Shared& sh = *shared_;
        sh.ready = true;
        if (sh.pending_rx && sh.queue.isEmpty()) sh.pending_rx = false;
        post = connected_ && sh.Claim();
    }
    if (post) Post_Message();
}

// Posts the message whose slot the window thread has claimed: by a timer of this thread, which costs no
// system call, unlike a posted event.
void TComm::Post_Message() {
    if (!deliver_timer_) {
        deliver_timer_ = new QTimer(this);
        deliver_timer_->setSingleShot(true);
        deliver_timer_->setInterval(0);
        QObject::connect(deliver_timer_, &QTimer::timeout, this, [this] { Deliver(generation_); });
    }
    deliver_timer_->start();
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
