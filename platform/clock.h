// The one monotonic clock every wait and time-out reads, and the local wall clock.
// Tests install a virtual clock so that a 5 s time-out passes in microseconds.
#pragma once
#include <atomic>
#include <functional>

namespace platform {

// Source of monotonic milliseconds and of the local date-time (days since 1899-12-30).
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Monotonic_ms() = 0;
    virtual double Now_DateTime() = 0;
};

// Clock for tests: time only moves when the test moves it, or by a fixed step per reading,
// so a busy wait ends after a known number of readings. A hook sees every reading, which
// lets a test make something happen "while" the code waits.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(double step_ms = 1.0, double start_datetime = 46000.5);
    double Monotonic_ms() override;
    double Now_DateTime() override;
    void Advance_ms(double ms);
    // The time now without taking a reading; safe from any thread (an emulator's thread reads it).
    double Now_ms() const { return now_ms_.load(); }
    void Set_Step_ms(double step) { step_ms_ = step; }
    void Set_DateTime(double dt);
    void Set_OnRead(std::function<void(double now_ms)> hook) { on_read_ = std::move(hook); }
    long Readings() const { return readings_; }

private:
    std::atomic<double> now_ms_{0.0};
    double step_ms_;
    double datetime_at_zero_;
    long readings_ = 0;
    std::function<void(double)> on_read_;
};

// The clock in force: the system clock unless a test installed another (nullptr restores it).
Clock& Clock_Current();
void Clock_Install(Clock* clock);

inline double Monotonic_ms() { return Clock_Current().Monotonic_ms(); }
inline double Now_DateTime() { return Clock_Current().Now_DateTime(); }

// Installs a virtual clock for the lifetime of the object.
class ScopedVirtualClock {
public:
    explicit ScopedVirtualClock(double step_ms = 1.0) : clock(step_ms) { Clock_Install(&clock); }
    ~ScopedVirtualClock() { Clock_Install(nullptr); }
    ScopedVirtualClock(const ScopedVirtualClock&) = delete;
    ScopedVirtualClock& operator=(const ScopedVirtualClock&) = delete;
    VirtualClock clock;
};

}  // namespace platform
