// The mapping grid and the cable unit's own user-default electrode values start from their start values
// before every test.
#include "model/mgrid.h"
#include "model/setup_electrodes_cables.h"
#include "tests/support/test_resets.h"

static Test_Reset reset_cables(eCable_Reset);
static Test_Reset reset_grid(mGrid_Reset);
