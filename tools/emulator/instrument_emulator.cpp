/*
 * Serves the protocol engine on a pseudo-terminal from one thread: Run() sleeps in poll(), feeds
 * each received byte to the engine, queues the answers with a due time and writes those that have
 * come due. One mutex guards the engine, the queue, the clock and the byte records, which other
 * threads reach through the public methods. A byte in the wake pipe cuts the sleep short when
 * another thread has queued output, changed the clock or asked for a stop.
 */
#include "tools/emulator/instrument_emulator.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace emulator {

namespace {

// The emulator keeps real time unless told otherwise, even when a test installs a virtual clock.
double Real_ms() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

constexpr int kIdle_Poll_ms = 200;

// Whether fd has `events` now. A look for input on a terminal also moves bytes still on their way
// through the kernel into its read buffer, where the reader finds them at once.
bool Ready_Now(int fd, short events) {
    if (fd < 0) return false;
    pollfd p{fd, events, 0};
    // The zero timeout makes this a look, not a wait; a look interrupted by a signal is repeated.
    while (::poll(&p, 1, 0) < 0 && errno == EINTR) {
    }
    return (p.revents & events) != 0;
}

}  // namespace

Instrument_Emulator::Instrument_Emulator(const Emulator_Options& options) : engine_(options) {}

Instrument_Emulator::~Instrument_Emulator() { Stop(); }

bool Instrument_Emulator::Start() {
    if (Running()) return true;
    if (!pty_.Open()) return false;
    // Neither pipe end may block: Run() drains the pipe until it is empty, and Wake() may find it
    // full.
    if (pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0) {
        pty_.Close();
        return false;
    }
    stop_ = false;
    thread_ = std::thread([this] { Run(); });
    return true;
}

void Instrument_Emulator::Stop() {
    if (!Running()) return;
    {
        // The lock is released before the join, since Run() needs it to see stop_.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    Wake();
    thread_.join();
    ::close(wake_[0]);
    ::close(wake_[1]);
    wake_[0] = wake_[1] = -1;
    pty_.Close();
    out_.clear();
}

void Instrument_Emulator::Wake() {
    if (wake_[1] < 0) return;
    const char c = 1;
    // The result may be ignored: when the pipe is full, the bytes already in it wake the thread.
    [[maybe_unused]] ssize_t n = ::write(wake_[1], &c, 1);
}

double Instrument_Emulator::Now_ms() { return time_source_ ? time_source_() : Real_ms(); }

void Instrument_Emulator::Set_Time_Source(Time_Source now_ms) {
    {
        std::lock_guard lock(mutex_);
        time_source_ = std::move(now_ms);
        // The old deadline was counted on the previous clock; 0 makes Run() set a new one.
        next_continuous_ms_ = 0;
    }
    Wake();
}

bool Instrument_Emulator::Idle() {
    std::lock_guard lock(mutex_);
    if (!Running()) return true;
    // Written answers still in the kernel are pushed on to the program's side first; then the terminal
    // has room again if the program has read.
    Ready_Now(pty_.Slave_Fd(), POLLIN);
    const double now = Now_ms();
    bool due = !out_.empty() && out_.front().due_ms <= now;
    // An answer that is due but stuck on a full terminal is not the emulator's work until the
    // program reads; otherwise Idle() would stay false.
    if (due && write_blocked_ && !Ready_Now(pty_.Master_Fd(), POLLOUT)) due = false;  // the program has to read
    // A deadline of 0 means the thread has not yet seen continuous mode and still has to set one.
    if (engine_.State().continuous && (next_continuous_ms_ == 0 || now >= next_continuous_ms_)) due = true;
    if (due) {
        Wake();
        return false;
    }
    // Nothing is due, so only unread input from the program can still keep the thread busy.
    return !Ready_Now(pty_.Master_Fd(), POLLIN);
}

void Instrument_Emulator::Run() {
    for (;;) {
        int timeout;
        pollfd fds[2] = {{pty_.Master_Fd(), POLLIN, 0}, {wake_[0], POLLIN, 0}};
        {
            std::lock_guard lock(mutex_);
            if (stop_) return;
            timeout = Poll_Timeout_ms(Now_ms());
            // Room to write is awaited only after a write was refused; a terminal with room would
            // end every poll at once.
            if (write_blocked_) fds[0].events |= POLLOUT;
        }
        ::poll(fds, 2, timeout);
        if (fds[1].revents & POLLIN) {
            char drain[64];
            while (::read(wake_[0], drain, sizeof drain) > 0) {
            }
        }
        // Bytes are read and answered under the lock: Idle() never sees them neither on the terminal nor
        // answered.
        std::lock_guard lock(mutex_);
        unsigned char buf[256];
        ssize_t n = (fds[0].revents & POLLIN) ? ::read(pty_.Master_Fd(), buf, sizeof buf) : 0;
        for (ssize_t i = 0; i < n; ++i) {
            received_ += static_cast<char>(buf[i]);
            Answer a = engine_.Receive(buf[i]);
            if (!a.bytes.empty()) Queue(std::move(a.bytes), a.delay_ms);
        }
        const double now = Now_ms();
        if (engine_.State().continuous) {
            // The first line comes one interval after the mode is seen. At 100 ms, a mode seen at
            // 1000 gives a line at 1100; if the thread gets there only at 1130, the next is due at
            // 1230, so late lines are not made up for.
            if (next_continuous_ms_ == 0) next_continuous_ms_ = now + engine_.Options().continuous_interval_ms;
            if (now >= next_continuous_ms_) {
                Queue(engine_.Continuous_Line(), 0);
                next_continuous_ms_ = now + engine_.Options().continuous_interval_ms;
            }
        } else {
            next_continuous_ms_ = 0;
        }
        // Flushing after the reading lets an answer without delay leave in the same pass.
        Flush(now);
        if (n > 0) changed_.notify_all();
    }
}

void Instrument_Emulator::Queue(std::string bytes, int delay_ms) {
    double due = Now_ms() + delay_ms;
    // An answer delayed by 500 ms at time 0 is due at 500; one queued at 100 without delay is then
    // due at 500 too, not at 100.
    if (!out_.empty()) due = std::max(due, out_.back().due_ms);  // answers keep their order
    out_.push_back({due, std::move(bytes)});
}

void Instrument_Emulator::Flush(double now) {
    bool wrote = false;
    write_blocked_ = false;
    while (!out_.empty() && out_.front().due_ms <= now) {
        std::string& bytes = out_.front().bytes;
        ssize_t n = ::write(pty_.Master_Fd(), bytes.data(), bytes.size());
        if (n <= 0) {  // terminal full: retry when it drains
            write_blocked_ = true;
            break;
        }
        sent_.append(bytes, 0, static_cast<size_t>(n));
        wrote = true;
        // After a partial write the rest stays at the front, so no later answer can slip in
        // between.
        if (static_cast<size_t>(n) < bytes.size()) {
            bytes.erase(0, static_cast<size_t>(n));
            break;
        }
        out_.pop_front();
    }
    if (wrote) changed_.notify_all();
}

int Instrument_Emulator::Poll_Timeout_ms(double now) {
    // On a test's clock a wait has no length in real time: Idle() wakes the thread when something is due.
    double until = now + kIdle_Poll_ms;
    if (!out_.empty()) until = std::min(until, out_.front().due_ms);
    if (engine_.State().continuous) {
        until = std::min(until, next_continuous_ms_ == 0 ? now : next_continuous_ms_);
    }
    // Adding 0.999 rounds a part of a millisecond up: 0.3 ms left gives 1, where cutting to 0
    // would spin until the answer is due.
    return std::max(0, static_cast<int>(until - now + 0.999));
}

void Instrument_Emulator::Set_Faults(const Faults& faults) {
    std::lock_guard lock(mutex_);
    engine_.Set_Faults(faults);
}

Faults Instrument_Emulator::Current_Faults() {
    std::lock_guard lock(mutex_);
    return engine_.Current_Faults();
}

Instrument_State Instrument_Emulator::State() {
    std::lock_guard lock(mutex_);
    return engine_.State();
}

Reading Instrument_Emulator::Measure() {
    std::lock_guard lock(mutex_);
    return engine_.Measure();
}

std::string Instrument_Emulator::Firmware() {
    std::lock_guard lock(mutex_);
    return engine_.Firmware();
}

void Instrument_Emulator::Ready_For_Parameter_File() {
    std::lock_guard lock(mutex_);
    engine_.Ready_For_Parameter_File();
}

std::vector<std::string> Instrument_Emulator::Parameter_File() {
    std::lock_guard lock(mutex_);
    return engine_.Parameter_File();
}

void Instrument_Emulator::Output_Autonomous_Data(Autonomous_Kind kind) {
    Autonomous_Context context;
    {
        std::lock_guard lock(mutex_);
        context.hardware_version = engine_.Options().hardware_version;
        context.firmware = engine_.Firmware();
    }
    context.start = std::time(nullptr);
    Output_Autonomous_Data(kind, context);
}

void Instrument_Emulator::Output_Autonomous_Data(Autonomous_Kind kind, const Autonomous_Context& context) {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(mutex_);
        auto file = engine_.Parameter_File();
        if (file.empty()) {
            double spacing = 5.0;
            const auto& e = engine_.State().electrodes;
            // The profile takes its spacing from the x distance of the first two electrodes; with
            // fewer than two it stays at 5 m.
            if (e.size() >= 2) spacing = e[1].position.x - e[0].position.x;
            file = Default_Parameter_File(static_cast<int>(e.size()), spacing);
        }
        // The callback goes straight to the engine because the mutex is already held here; the
        // public Measure() would lock it a second time.
        lines = Autonomous_Output(file, context, kind,
                                  [this](const Roles& roles) { return engine_.Measure_Roles(roles); });
    }
    Send_Lines(lines);
}

void Instrument_Emulator::Send_Lines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r";
    {
        // All lines form one queue entry, so no other answer can come between them.
        std::lock_guard lock(mutex_);
        Queue(std::move(bytes), 0);
    }
    Wake();
}

std::string Instrument_Emulator::Received() {
    std::lock_guard lock(mutex_);
    return received_;
}

std::string Instrument_Emulator::Sent() {
    std::lock_guard lock(mutex_);
    return sent_;
}

void Instrument_Emulator::Clear_Record() {
    std::lock_guard lock(mutex_);
    received_.clear();
    sent_.clear();
}

bool Instrument_Emulator::Wait_Received(size_t n, int timeout_ms) {
    std::unique_lock lock(mutex_);
    // Waiting releases the mutex so that Run() can go on. The timeout is real time, even when a
    // test clock is set.
    return changed_.wait_for(lock, std::chrono::milliseconds(timeout_ms), [&] { return received_.size() >= n; });
}

bool Instrument_Emulator::Wait_Sent(size_t n, int timeout_ms) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeout_ms), [&] { return sent_.size() >= n; });
}

}  // namespace emulator
