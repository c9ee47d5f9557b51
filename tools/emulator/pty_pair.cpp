/*
 * Creates a pseudo-terminal pair and moves bytes over its master side with a time limit. Open must
 * succeed before Send or Receive; it sets the master non-blocking, so both loops try the transfer
 * first and poll for the remaining time only when it cannot proceed.
 */
#include "tools/emulator/pty_pair.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace emulator {

namespace {

// Milliseconds left of a wait that started at `start`, at least 0.
int Left_ms(std::chrono::steady_clock::time_point start, int timeout_ms) {
    using namespace std::chrono;
    const auto spent = duration_cast<milliseconds>(steady_clock::now() - start).count();
    return spent >= timeout_ms ? 0 : int(timeout_ms - spent);
}

}  // namespace

bool Make_Raw(int fd) {
    termios t{};
    if (tcgetattr(fd, &t) != 0) return false;
    cfmakeraw(&t);
    // With both at zero, a read returns immediately with whatever is there, even nothing.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    return tcsetattr(fd, TCSANOW, &t) == 0;
}

bool Pty_Pair::Open() {
    // Lets Open be called again without leaking the earlier descriptors.
    Close();
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
        // The text is built before Close, whose system calls may change errno.
        error_ = std::string("pseudo-terminal: ") + std::strerror(errno);
        Close();
        return false;
    }
    char name[128];
    if (ptsname_r(master_, name, sizeof name) != 0) {
        error_ = std::string("ptsname: ") + std::strerror(errno);
        Close();
        return false;
    }
    slave_path_ = name;
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (slave_ < 0 || !Make_Raw(slave_)) {
        error_ = "slave " + slave_path_ + ": " + std::strerror(errno);
        Close();
        return false;
    }
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    return true;
}

void Pty_Pair::Close() {
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
    // Resetting to -1 makes a repeated Close harmless, as when the destructor follows a failed
    // Open.
    slave_ = master_ = -1;
}

bool Pty_Pair::Send(const std::string& bytes, int timeout_ms) {
    const auto start = std::chrono::steady_clock::now();
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += std::size_t(n);
            continue;
        }
        // A full buffer or an interrupted call is retried; other errors end the transfer.
        if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
        const int left = Left_ms(start, timeout_ms);
        if (left == 0) return false;
        pollfd p{master_, POLLOUT, 0};
        ::poll(&p, 1, left);
    }
    return true;
}

std::string Pty_Pair::Receive(std::size_t n, int timeout_ms) {
    const auto start = std::chrono::steady_clock::now();
    std::string got;
    while (got.size() < n) {
        char buf[256];
        // Never asks for more than is still wanted, so surplus bytes stay in the terminal for the
        // next call.
        const ssize_t k = ::read(master_, buf, std::min(sizeof buf, n - got.size()));
        if (k > 0) {
            got.append(buf, std::size_t(k));
            continue;
        }
        const int left = Left_ms(start, timeout_ms);
        if (left == 0) break;
        pollfd p{master_, POLLIN, 0};
        ::poll(&p, 1, left);
    }
    return got;
}

}  // namespace emulator
