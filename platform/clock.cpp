#include "platform/clock.h"

#include "platform/app_slot.h"

#include <QDateTime>
#include <chrono>

namespace platform {

namespace {

// Days from 1899-12-30 to 1970-01-01.
constexpr double kUnixEpochDays = 25569.0;

class SystemClock : public Clock {
public:
    double Monotonic_ms() override {
        using namespace std::chrono;
        return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
    }
    double Now_DateTime() override {
        // Local wall time as a day count, as the date texts and file stamps expect.
        const QDateTime now = QDateTime::currentDateTime();
        const qint64 local_ms = now.toMSecsSinceEpoch() + qint64(now.offsetFromUtc()) * 1000;
        return kUnixEpochDays + double(local_ms) / 86400000.0;
    }
};

SystemClock g_system_clock;
Clock* g_clock = &g_system_clock;

// The driver library carries its own copy of this unit; a clock a test installs reaches it through this.
App_Slot g_shared("velmora.clock");

}  // namespace

VirtualClock::VirtualClock(double step_ms, double start_datetime)
    : step_ms_(step_ms), datetime_at_zero_(start_datetime) {}

double VirtualClock::Monotonic_ms() {
    ++readings_;
    const double now = now_ms_.fetch_add(step_ms_) + step_ms_;
    if (on_read_) on_read_(now);
    return now_ms_.load();
}

double VirtualClock::Now_DateTime() { return datetime_at_zero_ + now_ms_ / 86400000.0; }

void VirtualClock::Advance_ms(double ms) { now_ms_.fetch_add(ms); }

void VirtualClock::Set_DateTime(double dt) { datetime_at_zero_ = dt - now_ms_ / 86400000.0; }

Clock& Clock_Current() {
    if (g_clock != &g_system_clock) return *g_clock;
    if (Clock* c = static_cast<Clock*>(g_shared.Get())) return *c;
    return g_system_clock;
}

void Clock_Install(Clock* clock) {
    g_clock = clock ? clock : &g_system_clock;
    g_shared.Set(clock);
}

}  // namespace platform
