// The app's tests run with the program's hooks connected, as main() connects them.
#include "app/wiring.h"
#include "model/adevice_tables.h"
#include "tests/support/test_resets.h"

static Test_Reset reset_device_tables(aDevice_Tables_Reset);
static Test_Reset wire_hooks(Velmora_Wiring);
