// The pseudo sections' geometry, boxes and depth choice start from their program-start values before
// every test, without Hydro hooks.
#include "model/psection_geometry.h"
#include "tests/support/test_resets.h"

static Test_Reset reset_psection_geometry([] {
    pSection_Geometry_Start_Values();
    pSection_Hydro = pSection_Hydro_Hooks{};
    pSection_pZ_Choice_changed_hook = nullptr;
});
