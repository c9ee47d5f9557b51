// The seam between the driver wrapper and the library, as the rest of the program and the tests see it:
// every export call of the wrapper is counted and shown to an observer (tests count the calls and steer
// their clock by the waiting exports).
#pragma once
#include <cstdint>

class aDevice_Library_Observer {
public:
    virtual ~aDevice_Library_Observer() = default;
    virtual void Before(const char* export_name) = 0;
    virtual void After(const char* export_name) = 0;
};
void aDevice_Set_Library_Observer(aDevice_Library_Observer* observer);
aDevice_Library_Observer* aDevice_Library_Observer_Current();
// All export calls of the wrapper so far.
extern int64_t aDevice_Library_Calls;
