// The export read-back tests measure on the instrument emulator: the measurement's state starts from its
// start values before every test, and a port an earlier test left open is let go without asking.
#include "core/constvar.h"
#include "core/tools_errormessages.h"
#include "measure/adevice.h"
#include "measure/measure.h"
#include "measure/measure_hooks.h"
#include "measure/measure_views.h"
#include "measure/setup_options_cva.h"
#include "model/mparameter.h"
#include "tests/support/test_resets.h"

static void Reset_Measure() {
    if (aDevice_COM_port_is_open && !aDevice_Exit) {
        ProgrammSimulation = true;
        aDevice(false, false);
        ProgrammSimulation = false;
    }
    aDevice_Reset();
    aDevice_Set_Library_Observer(nullptr);
    Measure_Reset();
    Measure_Views_Reset();
    Measure_Hooks_Reset();
    Options_CVA_Reset();
    mParameter = mParameter_Type{};
    ErrorMessages_Counters = ErrorMessages_Counters_Type{};
    ErrorMessages_Lines.clear();
    Test_Memo_test_Add_hook = Test_Memo_Log_Add_hook = nullptr;
}

static Test_Reset reset_measure(Reset_Measure);
