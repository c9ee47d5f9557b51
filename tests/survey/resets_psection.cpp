// The pseudo sections start from their program-start values before every test: geometry, boxes and
// depth choice, canvases and labels, legends, hover settings, no hooks; the data tables, the Hydro
// record and the sonar (Hydro mode off) at theirs.
#include "model/hydro.h"
#include "model/psection_geometry.h"
#include "model/sonar_settings.h"
#include "survey/mdatashowreadwrite.h"
#include "survey/psection_draw.h"
#include "survey/psection_hittest.h"
#include "survey/psection_legend.h"
#include "tests/support/test_resets.h"

static Test_Reset reset_psection([] {
    pSection_Geometry_Start_Values();
    pSection_Draw_Start_Values();
    pSection_Legend_Start_Values();
    pSection_Hittest_Start_Values();
    pSection_pZ_Choice_changed_hook = nullptr;
    mDataShow_Grids_Reset();
    Hydro_Record_Reset();
    Sonar_Settings_Default(Sonar_Settings);
});
