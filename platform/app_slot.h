// One pointer that both copies of the shared units see: the program's and the driver library's own.
// It is published on the application object under a name and looked up once per application object,
// so reading it costs one atomic load. Tests use it to reach the library's clock and message boxes.
#pragma once
#include <atomic>

class QCoreApplication;

namespace platform {

class App_Slot {
public:
    explicit App_Slot(const char* name) : name_(name) {}
    void* Get();
    void Set(void* p);

private:
    std::atomic<void*>* Shared();
    const char* name_;
    std::atomic<void*> own_{nullptr};
    std::atomic<void*>* slot_ = nullptr;
    QCoreApplication* app_ = nullptr;  // the application object slot_ was agreed on
};

}  // namespace platform
