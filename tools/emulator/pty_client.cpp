/*
 * Talks to a terminal through a non-blocking descriptor and a shared buffer. Fill waits for input
 * and appends one chunk to buffer_; the reading methods call it until they have enough or time
 * runs out. Bytes beyond a request stay buffered for the next call, so replies may arrive split or
 * joined.
 */
#include "tools/emulator/pty_client.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>

#include "tools/emulator/pty_pair.h"

namespace emulator {

namespace {

double Now_ms() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Pty_Client::Pty_Client(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    // A terminal that cannot be made raw counts as not opened, so Is_Open covers both failures.
    if (fd_ >= 0 && !Make_Raw(fd_)) {
        ::close(fd_);
        fd_ = -1;
    }
}

Pty_Client::~Pty_Client() {
    if (fd_ >= 0) ::close(fd_);
}

// False can follow a partial write, since earlier chunks have already gone out.
bool Pty_Client::Write(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool Pty_Client::Fill(int timeout_ms) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, timeout_ms) <= 0) return false;
    char buf[256];
    ssize_t n = ::read(fd_, buf, sizeof buf);
    if (n <= 0) return false;
    buffer_.append(buf, static_cast<size_t>(n));
    return true;
}

std::string Pty_Client::Read(size_t n, int timeout_ms) {
    const double end = Now_ms() + timeout_ms;
    while (buffer_.size() < n) {
        // Recomputed on every pass, so a trickle of small chunks cannot stretch the total wait.
        int left = static_cast<int>(end - Now_ms());
        if (left <= 0 || !Fill(left)) break;
    }
    std::string out = buffer_.substr(0, n);
    buffer_.erase(0, out.size());
    return out;
}

std::string Pty_Client::Read_Line(int timeout_ms) {
    const double end = Now_ms() + timeout_ms;
    size_t cr;
    while ((cr = buffer_.find('\r')) == std::string::npos) {
        int left = static_cast<int>(end - Now_ms());
        if (left <= 0 || !Fill(left)) break;
    }
    // On a timeout the incomplete line is handed out and removed too.
    size_t n = cr == std::string::npos ? buffer_.size() : cr + 1;
    std::string out = buffer_.substr(0, n);
    buffer_.erase(0, n);
    return out;
}

std::string Pty_Client::Read_For(int timeout_ms) {
    const double end = Now_ms() + timeout_ms;
    for (int left; (left = static_cast<int>(end - Now_ms())) > 0;) Fill(left);
    std::string out;
    out.swap(buffer_);
    return out;
}

std::string Pty_Client::Arrived() {
    // A zero timeout makes poll return at once, so this drains only what is already there.
    while (Fill(0)) {
    }
    std::string out;
    out.swap(buffer_);
    return out;
}

std::string Pty_Client::Ask(const std::string& bytes, size_t n, int timeout_ms) {
    if (!Write(bytes)) return {};
    return Read(n, timeout_ms);
}

}  // namespace emulator
