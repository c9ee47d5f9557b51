// The one place where the program's upward calls are connected: hooks that lower units declare (a view
// a log tells, a reset of a later unit, a window a routine refreshes) are set here to the routines of the
// units above. main() calls it before any window is made; the app tests call it too.
#pragma once

void Velmora_Wiring();
