// The mapping grid, the cable window's state and the cable unit's own values start from their start
// values before every test.
#include "model/mgrid.h"
#include "model/setup_electrodes_cables.h"
#include "survey/form_setup_electrodes_cables.h"
#include "tests/support/test_resets.h"

static Test_Reset reset_cables(eCable_Reset);
static Test_Reset reset_grid(mGrid_Reset);
static Test_Reset reset_cable_window(Setup_Electrodes_Cables_State_Reset);
