// The device tables start from their defaults before every test.
#include "model/adevice_tables.h"
#include "tests/support/test_resets.h"

static Test_Reset reset_device_tables(aDevice_Tables_Reset);
