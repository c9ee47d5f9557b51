// The serial-port side of the emulator for tests: opens the slave in raw mode, writes command bytes
// and reads replies with bounded waits.
#pragma once
#include <string>

namespace emulator {

class Pty_Client {
public:
    explicit Pty_Client(const std::string& slave_path);
    ~Pty_Client();
    Pty_Client(const Pty_Client&) = delete;
    Pty_Client& operator=(const Pty_Client&) = delete;

    bool Is_Open() const { return fd_ >= 0; }
    bool Write(const std::string& bytes);
    // Reads until n bytes came or timeout_ms passed; returns what came.
    std::string Read(size_t n, int timeout_ms = 500);
    // Reads up to and including the first carriage return, or until timeout_ms passed.
    std::string Read_Line(int timeout_ms = 500);
    // Everything that arrives within timeout_ms (used to show that nothing comes).
    std::string Read_For(int timeout_ms);
    // What has arrived, without waiting.
    std::string Arrived();
    // Writes bytes and reads n answer bytes.
    std::string Ask(const std::string& bytes, size_t n, int timeout_ms = 500);

private:
    int fd_ = -1;
    std::string buffer_;
    bool Fill(int timeout_ms);
};

}  // namespace emulator
