#include "platform/app_slot.h"

#include <QCoreApplication>
#include <QVariant>

namespace platform {

std::atomic<void*>* App_Slot::Shared() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == app_ || !app) return slot_;
    app_ = app;
    const QVariant v = app->property(name_);
    if (v.isValid()) {
        slot_ = static_cast<std::atomic<void*>*>(v.value<void*>());
    } else {
        // A slot known from an earlier application object stays the one both copies use.
        if (!slot_) slot_ = &own_;
        app->setProperty(name_, QVariant::fromValue<void*>(slot_));
    }
    // A later application object may sit at the same address.
    QObject::connect(app, &QObject::destroyed, [this] { app_ = nullptr; });
    return slot_;
}

void* App_Slot::Get() {
    std::atomic<void*>* s = Shared();
    return s ? s->load(std::memory_order_acquire) : nullptr;
}

void App_Slot::Set(void* p) {
    if (std::atomic<void*>* s = Shared()) s->store(p, std::memory_order_release);
}

}  // namespace platform
