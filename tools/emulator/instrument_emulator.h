// The emulated instrument with its electrode chains on a pseudo-terminal, served in its own thread.
// A serial port opens Slave_Path(); every byte in and out is recorded for tests.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/emulator/autonomous_output.h"
#include "tools/emulator/emulator_options.h"
#include "tools/emulator/protocol_engine.h"
#include "tools/emulator/pty_pair.h"

namespace emulator {

class Instrument_Emulator {
public:
    explicit Instrument_Emulator(const Emulator_Options& options = {});
    ~Instrument_Emulator();
    Instrument_Emulator(const Instrument_Emulator&) = delete;
    Instrument_Emulator& operator=(const Instrument_Emulator&) = delete;

    // Opens the pseudo-terminal and starts serving; false with Error() when it cannot.
    bool Start();
    // Ends the thread and closes the terminal; safe to call twice.
    void Stop();
    bool Running() const { return thread_.joinable(); }
    const std::string& Slave_Path() const { return pty_.Slave_Path(); }
    const std::string& Error() const { return pty_.Error(); }

    // The clock the emulator's own delays (late answers, the continuous lines) are counted on: real time
    // unless a test gives it the program's virtual clock. It is read on the emulator's thread.
    using Time_Source = std::function<double()>;
    void Set_Time_Source(Time_Source now_ms);
    // True when the emulator waits for nothing but the program or its own clock: every byte the program
    // sent is taken and answered, every answer due is written and has reached the program's side of the
    // terminal. A test clock moves on only then, so a starved emulator thread never looks like silence.
    bool Idle();

    void Set_Faults(const Faults& faults);
    Faults Current_Faults();
    void Clear_Faults() { Set_Faults(Faults{}); }

    Instrument_State State();
    Reading Measure();
    std::string Firmware();

    // Autonomous measurement: wait for a parameter file (the keypad's "Load"), the file last loaded,
    // and sending the stored output (the keypad's "Output"); without a loaded file a Wenner profile.
    void Ready_For_Parameter_File();
    std::vector<std::string> Parameter_File();
    void Output_Autonomous_Data(Autonomous_Kind kind, const Autonomous_Context& context);
    void Output_Autonomous_Data(Autonomous_Kind kind = Autonomous_Kind::Data_Set);
    // Sends text lines, each ended by a carriage return.
    void Send_Lines(const std::vector<std::string>& lines);

    // Record of the bytes received and sent since start or the last clear.
    std::string Received();
    std::string Sent();
    void Clear_Record();
    // Waits at most timeout_ms until at least n bytes were received (sent); true when they were.
    bool Wait_Received(size_t n, int timeout_ms);
    bool Wait_Sent(size_t n, int timeout_ms);

private:
    struct Pending {
        double due_ms;
        std::string bytes;
    };
    void Run();
    void Queue(std::string bytes, int delay_ms);  // with mutex_ held
    void Flush(double now_ms);                    // with mutex_ held
    int Poll_Timeout_ms(double now_ms);           // with mutex_ held
    void Wake();
    double Now_ms();  // with mutex_ held

    Protocol_Engine engine_;
    Pty_Pair pty_;
    std::thread thread_;
    int wake_[2] = {-1, -1};
    bool stop_ = false;

    std::mutex mutex_;
    std::condition_variable changed_;
    Time_Source time_source_;
    std::deque<Pending> out_;
    double next_continuous_ms_ = 0;
    bool write_blocked_ = false;
    std::string received_;
    std::string sent_;
};

}  // namespace emulator
