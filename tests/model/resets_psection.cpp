// The pseudo sections' geometry, boxes and depth choice start from their program-start values before
// every test, with the Hydro record and the sonar (Hydro mode off) at theirs.
#include "model/hydro.h"
#include "model/psection_geometry.h"
#include "model/sonar_settings.h"
#include "tests/support/test_resets.h"

static Test_Reset reset_psection_geometry([] {
    pSection_Geometry_Start_Values();
    pSection_pZ_Choice_changed_hook = nullptr;
    Hydro_Record_Reset();
    Sonar_Settings_Default(Sonar_Settings);
});
