// The monitoring time-lapse buffer starts empty before every test.
#include "model/moni_timelapse.h"
#include "tests/support/test_resets.h"

static Test_Reset reset_timelapse(Moni_TimeLapse_Reset);
