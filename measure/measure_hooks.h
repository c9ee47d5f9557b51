// Where the measurement reaches routines of units above it or not built yet: the Hydro loop, GPS and
// sonar, monitoring, the data-file writer, the views of a measured point, the main window, sounds,
// the cable test and the battery supervision. Each hook is nullptr
// until its unit is built and the wiring sets it; a nullptr hook does nothing (and a query answers
// "not in use"). All of them run on the window thread.
#pragma once
#include <cstdint>
#include <string>

// What the run reads of the moving electrode array (GPS_MovingArray, and the Hydro loop's GPS stream).
struct Measure_GPS_State {
    bool used = false;
    bool do_single = false;     // one position per point ("continuously")
    bool do_continue = false;   // no stop-and-go: the run goes on by itself
    bool do_restart = false;
    bool stop = false;          // stop request of the GPS run
    bool timed_out = false;     // the GPS has timed out
    bool Timeout_and_continue = false;
    bool stream_recorded = false;  // the Hydro loop records the GPS stream
};

// What the run reads of the echo sounder (Sonar_Settings; `used` is the Hydro mode switch) and its stream.
struct Measure_Sonar_State {
    bool used = false;
    bool Timeout_and_continue = false;
    bool stream_recorded = false;
};

// What the run reads of the Hydro loop (Hydro).
struct Measure_Hydro_State {
    bool loop_running = false;
    bool rho_stream_recorded = false;
};

struct Measure_Hooks_Type {
    // Hydro loop: the time-out check before every device step (true: stop, the step is skipped), and
    // the rho stream after each point.
    bool (*Hydro_Rho_Timeout_Check)() = nullptr;
    void (*Hydro_Rho_Add)() = nullptr;

    // GPS with moving electrodes: the wait for a fresh position (returns timed out), the time-out check
    // (returns timed out) and the position of the point being measured.
    bool (*GPS_Wait_New_Position)() = nullptr;
    bool (*GPS_Timeout_Check)() = nullptr;
    void (*GPS_Position_to_mData)(bool missing) = nullptr;

    // Echo sounder: the depth of the point (timed out when no reading came).
    float (*Sonar_Depth_m)(bool& timedOut) = nullptr;

    // Monitoring: a cycle is running; its window is visible.
    bool (*Moni_Active)() = nullptr;
    bool (*Moni_Window_Visible)() = nullptr;

    // The data-file writer: SaveData_tx0 to Programm_BackupData_Name, without asking, not marking the
    // data saved, with the current measurement type.
    void (*SaveData_tx0_Backup)() = nullptr;

    // Views of one measured point.
    void (*mDataShowDetails_Show_Point)(int32_t num, int32_t f_index) = nullptr;
    void (*mDataShow_Refresh_Grids)(bool all, int32_t i) = nullptr;
    // pSection_Draw_mData_i(i, CheckBox_Ohmm_log, highlight on).
    void (*pSection_Draw_mData_i)(int32_t i) = nullptr;
    // The pseudo-section page under the mouse when it stands over point num with hover display on:
    // 1 the rho page, 2 the phase page, 0 none.
    int32_t (*pSection_Hover_Page)(int32_t num) = nullptr;
    // pSection_Level_Text of the electrodes (the ABMN slide's hint).
    std::string (*pSection_Level_Text)(int32_t A, int32_t B, int32_t M, int32_t N) = nullptr;

    // Main window: _Form_main_Clear_Device_Values (transmitter, receiver), _Form_main_Show_Status_Panel
    // (hide first), _Form_main_Caption_and_Menus for the current file.
    void (*Form_main_Clear_Device_Values)(bool transmitter, bool receiver) = nullptr;
    void (*Form_main_Show_Status_Panel)(bool hideFirst) = nullptr;
    void (*Form_main_Caption_and_Menus)() = nullptr;

    // Sounds: Options_Play_Measurement_Sound after each point, and the end-of-run signal.
    void (*Options_Play_Measurement_Sound)() = nullptr;
    void (*Sound_Run_End)() = nullptr;

    // The cable test's verdict after every survey run.
    void (*Test_Electrodes_Cables_DipDip_Reciprocal_Result)() = nullptr;

    // Battery supervision: Battery_Reset, Battery_Orvane_internal, Battery_Orvane_external,
    // Battery_Notebook, and the run's start values Battery_U_begin := Battery_U.
    void (*Battery_Reset)() = nullptr;
    void (*Battery_Orvane_internal)() = nullptr;
    void (*Battery_Orvane_external)() = nullptr;
    void (*Battery_Notebook)() = nullptr;
    void (*Battery_U_to_Begin)() = nullptr;
};
extern Measure_Hooks_Type Measure_Hooks;

void Measure_Hooks_Reset();

// Hydro_Rho_Timeout_Check says stop.
bool Hydro_Stop();
// The records as the run reads them now.
Measure_Hydro_State Hydro_State();
Measure_GPS_State GPS_State();
Measure_Sonar_State Sonar_State();
