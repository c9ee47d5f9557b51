/*
 * Opens the master side of a pseudo-terminal and moves bytes over it without blocking: Send and
 * Receive try the descriptor, wait a few milliseconds and try again until their time is up. A
 * failed opening leaves master_ at -1, which Ok reports.
 */
#include "tests/support/pty_pair.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "core/constvar.h"
#include "core/ini.h"

PtyPair::PtyPair() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) return;
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        ::close(master_);
        master_ = -1;
        return;
    }
    const char* name = ::ptsname(master_);
    slave_ = name ? name : "";
    termios t{};
    // Raw mode keeps the terminal from echoing bytes or changing line ends, so binary data passes
    // unaltered.
    if (::tcgetattr(master_, &t) == 0) {
        ::cfmakeraw(&t);
        ::tcsetattr(master_, TCSANOW, &t);
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtyPair::~PtyPair() {
    if (master_ >= 0) ::close(master_);
}

bool PtyPair::Send(const std::string& bytes) {
    size_t done = 0;
    QElapsedTimer t;
    t.start();
    while (done < bytes.size() && t.elapsed() < 2000) {
        // The descriptor does not block, so a write may take only part; `done` marks where the
        // next one goes on.
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += size_t(n);
        } else {
            pollfd p{master_, POLLOUT, 0};
            ::poll(&p, 1, 5);
        }
    }
    return done == bytes.size();
}

std::string PtyPair::Receive(size_t n, int timeout_ms) {
    std::string got;
    QElapsedTimer t;
    t.start();
    while (got.size() < n && t.elapsed() < timeout_ms) {
        char buf[256];
        const ssize_t k = ::read(master_, buf, sizeof buf);
        if (k > 0) {
            // A read takes what is waiting, up to 256 bytes, so the result can be longer than `n`:
            // asked for 4 with 10 waiting, it returns 10.
            got.append(buf, size_t(k));
            continue;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        pollfd p{master_, POLLIN, 0};
        ::poll(&p, 1, 5);
    }
    return got;
}

void PtyPair::Map_To_Port(int port) const {
    if (ProgrammPfadIniName.empty()) Ini_Init();
    IniFile(ProgrammPfadIniName).Write("Serial port devices", "COM" + std::to_string(port), slave_);
}

bool Pump_Until(const std::function<bool()>& done, int timeout_ms) {
    QElapsedTimer t;
    t.start();
    // `done` is asked before the clock, so it is tried at least once even with a timeout of 0.
    while (!done()) {
        if (t.elapsed() > timeout_ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents();
        ::usleep(200);
    }
    return true;
}
