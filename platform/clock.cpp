#include "platform/clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QVariant>
#include <atomic>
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

// The driver library carries its own copy of this unit. Both copies share one slot, published on the
// application object; each copy looks it up once per application object, so a reading costs one load.
struct Clock_Slot {
    std::atomic<Clock*> clock{nullptr};
};
Clock_Slot g_own_slot;
Clock_Slot* g_slot = nullptr;
QCoreApplication* g_slot_app = nullptr;  // the application object g_slot was agreed on

Clock_Slot* Shared_Slot() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == g_slot_app || !app) return g_slot;
    g_slot_app = app;
    const QVariant v = app->property("velmora.clock");
    if (v.isValid()) {
        g_slot = static_cast<Clock_Slot*>(v.value<void*>());
    } else {
        // A slot known from an earlier application object stays the one both copies use.
        if (!g_slot) g_slot = &g_own_slot;
        app->setProperty("velmora.clock", QVariant::fromValue<void*>(g_slot));
    }
    // A later application object may sit at the same address.
    QObject::connect(app, &QObject::destroyed, [] { g_slot_app = nullptr; });
    return g_slot;
}

}  // namespace

VirtualClock::VirtualClock(double step_ms, double start_datetime)
    : step_ms_(step_ms), datetime_at_zero_(start_datetime) {}

double VirtualClock::Monotonic_ms() {
    ++readings_;
    now_ms_ += step_ms_;
    if (on_read_) on_read_(now_ms_);
    return now_ms_;
}

double VirtualClock::Now_DateTime() { return datetime_at_zero_ + now_ms_ / 86400000.0; }

void VirtualClock::Advance_ms(double ms) { now_ms_ += ms; }

void VirtualClock::Set_DateTime(double dt) { datetime_at_zero_ = dt - now_ms_ / 86400000.0; }

Clock& Clock_Current() {
    if (g_clock != &g_system_clock) return *g_clock;
    if (Clock_Slot* slot = Shared_Slot())
        if (Clock* c = slot->clock.load(std::memory_order_acquire)) return *c;
    return g_system_clock;
}

void Clock_Install(Clock* clock) {
    g_clock = clock ? clock : &g_system_clock;
    if (Clock_Slot* slot = Shared_Slot()) slot->clock.store(clock, std::memory_order_release);
}

}  // namespace platform
