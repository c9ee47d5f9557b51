// A pseudo-terminal pair for serial tests: the component opens the slave side as its port, the test
// plays the device on the master side. Waits are bounded loops that pump window events.
#pragma once
#include <functional>
#include <string>

class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool Ok() const { return master_ >= 0; }
    const std::string& Slave_Path() const { return slave_; }
    int Master_Fd() const { return master_; }

    // What the device sends (arrives at the port).
    bool Send(const std::string& bytes);
    // What the port wrote, until `n` bytes have come or `timeout_ms` passed (events are pumped meanwhile).
    std::string Receive(size_t n, int timeout_ms = 2000);

    // Makes COM<port> open this pair's slave through "Serial port devices" of the INI file.
    void Map_To_Port(int port) const;

private:
    int master_ = -1;
    std::string slave_;
};

// Pumps window events until `done` holds or `timeout_ms` of real time passed; returns `done`.
bool Pump_Until(const std::function<bool()>& done, int timeout_ms = 2000);
