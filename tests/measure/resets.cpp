// The measurement's state starts from its start values before every test: the wrapper, the run, its
// displays, hooks and dialogs, the device tables and the error log (without asking the library).
#include "core/tools_errormessages.h"
#include "measure/adevice.h"
#include "measure/measure.h"
#include "measure/measure_hooks.h"
#include "measure/measure_start_stop.h"
#include "measure/measure_views.h"
#include "measure/measureu_simulation.h"
#include "measure/setup_mparameters.h"
#include "measure/setup_options_cva.h"
#include "model/adevice_tables.h"
#include "model/gps_movingarray.h"
#include "model/hydro.h"
#include "model/mparameter.h"
#include "model/sonar_settings.h"
#include "tests/support/test_resets.h"

static void Reset_Measure() {
    aDevice_Tables_Reset();
    aDevice_Reset();
    aDevice_Set_Library_Observer(nullptr);
    aDevice_Library_Calls = 0;
    Measure_Reset();
    Measure_Views_Reset();
    Measure_Hooks_Reset();
    Options_CVA_Reset();
    Setup_mParameters_Reset_State();
    mParameter_Light_Defaults_hook = nullptr;
    MeasureU_Simulation = MeasureU_Simulation_State{};
    Measure_Start_Stop = Measure_Start_Stop_State{};
    mParameter = mParameter_Type{};
    ErrorMessages_Timeout_Count_hook = nullptr;
    mParameter_Device_Tables_Refresh_hook = nullptr;
    ErrorMessages_Counters = ErrorMessages_Counters_Type{};
    ErrorMessages_Lines.clear();
    Test_Memo_test_Add_hook = Test_Memo_Log_Add_hook = nullptr;
    Measure_Views_Changed_hook = nullptr;
    GPS_MovingArray_Default(GPS_MovingArray);
    Sonar_Settings_Default(Sonar_Settings);
    Hydro_Record_Reset();
}

static Test_Reset reset_measure(Reset_Measure);
