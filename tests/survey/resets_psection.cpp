// The pseudo sections start from their program-start values before every test: geometry, boxes and
// depth choice, canvases and labels, legends, hover settings, and no hooks.
#include "model/psection_geometry.h"
#include "survey/psection_draw.h"
#include "survey/psection_hittest.h"
#include "survey/psection_legend.h"
#include "tests/support/test_resets.h"

static Test_Reset reset_psection([] {
    pSection_Geometry_Start_Values();
    pSection_Draw_Start_Values();
    pSection_Legend_Start_Values();
    pSection_Hittest_Start_Values();
    pSection_Hydro = pSection_Hydro_Hooks{};
    pSection_pZ_Choice_changed_hook = nullptr;
    pSection_Grid_Cell_hook = nullptr;
});
