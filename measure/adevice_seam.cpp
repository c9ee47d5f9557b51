/*
 * Holds the library call counter and the single observer pointer, null until one is set.
 */
#include "measure/adevice_seam.h"

int64_t aDevice_Library_Calls = 0;

namespace {
aDevice_Library_Observer* g_observer = nullptr;
}

void aDevice_Set_Library_Observer(aDevice_Library_Observer* observer) { g_observer = observer; }

aDevice_Library_Observer* aDevice_Library_Observer_Current() { return g_observer; }
