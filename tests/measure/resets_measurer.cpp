// The contact-resistance measurement starts from its start values before every test: settings,
// records, the window's state and the window itself, and the hooks it serves or sets.
#include "measure/form_measurer.h"
#include "measure/measurer.h"
#include "measure/measurer_window.h"
#include "model/electrode_positions.h"
#include "model/mdata.h"
#include "model/setup_electrodes_cables.h"
#include "tests/support/test_resets.h"

static void Reset_MeasureR() {
    delete _Form_MeasureR;  // a window made by an earlier test of the same process
    MeasureR_Reset();
    MeasureR_Form_Reset();
    MeasureR_Form_Changed_hook = nullptr;
    MeasureR_Form_Close_hook = nullptr;
    mDataR_window_reset_hook = nullptr;
    eCable_MeasureR_all_Electrodes_measured_hook = nullptr;
    mDataR_ary_reset();
    Electrode_Remote_A.used = Electrode_Remote_B.used = false;
}

static Test_Reset reset_measurer(Reset_MeasureR);
