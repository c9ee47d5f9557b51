// A pseudo-terminal in raw mode: the master side for the emulator (or a test playing the device), the slave
// path for a serial port.
#pragma once
#include <cstddef>
#include <string>

namespace emulator {

class Pty_Pair {
public:
    Pty_Pair() = default;
    ~Pty_Pair() { Close(); }
    Pty_Pair(const Pty_Pair&) = delete;
    Pty_Pair& operator=(const Pty_Pair&) = delete;

    // Opens the pair; false with Error() set on failure.
    bool Open();
    void Close();
    int Master_Fd() const { return master_; }
    int Slave_Fd() const { return slave_; }
    const std::string& Slave_Path() const { return slave_path_; }
    const std::string& Error() const { return error_; }

    // The device side without an emulator: writes all bytes to the master, waiting at most timeout_ms for
    // room; reads from the master until n bytes came or timeout_ms passed, and returns what came.
    bool Send(const std::string& bytes, int timeout_ms = 2000);
    std::string Receive(std::size_t n, int timeout_ms = 2000);

private:
    int master_ = -1;
    int slave_ = -1;  // held open so the master never sees a hang-up between clients
    std::string slave_path_;
    std::string error_;
};

// Puts a terminal into raw mode: no echo, no line editing, no character translation.
bool Make_Raw(int fd);

}  // namespace emulator
