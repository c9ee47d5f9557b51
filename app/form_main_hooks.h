// Where the main window's start-up, caption and close reach routines of units that are not built yet:
// the start message, the pseudo sections, the tabs and the grid, the status panel, the menu commands,
// the light mode, the autonomous files, the device options and the Hydro mode.
// Each is nullptr until its unit is there and the wiring sets it; a nullptr hook does nothing, a query
// answers "nothing" (0, false, not read). All run on the window thread.
#pragma once
#include <cstdint>

struct Form_Main_Hooks_Type {
    // Start message window: shown at start (it sets StartMessage_pending itself); its device line filled.
    void (*StartMessage_Show)() = nullptr;
    void (*StartMessage_Show_Device)() = nullptr;

    // Pseudo sections: pSection_Readwrite_INI (colour limits, direction by Ini_read), pSection_Reset,
    // pSection_Clear_All, and the number of entries of the depth-section list.
    void (*pSection_Readwrite_INI)() = nullptr;
    void (*pSection_Reset)() = nullptr;
    void (*pSection_Clear_All)() = nullptr;
    int32_t (*pSection_Depth_List_Count)() = nullptr;

    // Tabs and grid: the colour-limit edits show pSection_Limits (width 7, 2 decimals); _Form_main_Show_Tabs.
    void (*Form_main_pSection_Limits_to_Edits)() = nullptr;
    void (*Form_main_Show_Tabs)() = nullptr;

    // Status panel: the layout learns whether the hardware version is above 1 (and shows the external
    // battery box by it and ProgrammShowBatteryExt); then the controls get their starting values.
    void (*Status_Panel_Hardware)(bool above_1) = nullptr;
    void (*Status_Panel_Starting_Values)() = nullptr;
    // Battery supervision: the computer has a battery (its box is shown only then).
    bool (*Battery_Notebook_present)() = nullptr;

    // Menu commands: _Form_main_Enable_File_Menu (data present); File/Save, true only when the file was
    // written; Extra/Simulation mode.
    void (*Form_main_Enable_File_Menu)(bool data) = nullptr;
    bool (*MainMenu_File_SaveClick)() = nullptr;
    void (*MainMenu_SimulationClick)() = nullptr;

    // Light mode: ProgrammModus_Light_Settings_Read, ProgrammModus_Light_Apply_Layout.
    void (*ProgrammModus_Light_Settings_Read)() = nullptr;
    void (*ProgrammModus_Light_Apply_Layout)() = nullptr;

    // Autonomous measurement: AutoTomo_Monitoring_check after a file was read.
    void (*AutoTomo_Monitoring_check)() = nullptr;

    // Device options: Options_CVA_Readwrite_INI reading (Options_CVA from "Device Orvane CorvenaL").
    void (*Options_CVA_Read_INI)() = nullptr;

    // Hydro: Hydro_Reset, HydroSetup_Readwrite_INI (direction by Ini_read), Hydro_Show_Graph_Windows,
    // Hydro_Settings_to_Form (pages), Hydro_Set_State (1..5), the Hydro splitters' handler that arranges
    // the Hydro tab, and Hydro_Arrange_Panels (show flags of resistivity, sonar, GPS).
    void (*Hydro_Reset)() = nullptr;
    void (*HydroSetup_Readwrite_INI)() = nullptr;
    void (*Hydro_Show_Graph_Windows)() = nullptr;
    void (*Hydro_Settings_to_Form)(bool pages) = nullptr;
    void (*Hydro_Set_State)(int32_t state) = nullptr;
    void (*Hydro_Splitters_Moved)() = nullptr;
    void (*Hydro_Arrange_Panels)(bool rho, bool sonar, bool gps) = nullptr;
};
extern Form_Main_Hooks_Type Form_Main_Hooks;

void Form_Main_Hooks_Reset();
