/*
 * Holds one fixed table of the program's windows and drives their life from it: making them in
 * table order, finding them by class name and deleting them in reverse. Each row pairs a class
 * name with functions that create the window, read its global instance pointer and delete it.
 * Creating appends to a separate list of made windows, which the lookup searches; destroying walks
 * the table instead and then empties that list.
 */
#include "app/velmora_windows.h"

#include <QWidget>
#include <algorithm>

#include "app/form_about.h"
#include "app/form_main.h"
#include "app/form_main_startmessage.h"
#include "app/form_programmmodus_light.h"
#include "app/form_programmmodus_light_readfile.h"
#include "app/form_test.h"
#include "app/form_testbrevant.h"
#include "core/form_tools_errormessages.h"
#include "core/form_tools_inputbox.h"
#include "core/form_tools_warnung_auffaellig_close.h"
#include "hydro/form_gps.h"
#include "hydro/form_gps_message.h"
#include "hydro/form_gps_run.h"
#include "hydro/form_graphrescale.h"
#include "hydro/form_hydrogpsgraph.h"
#include "hydro/form_hydrorhograph.h"
#include "hydro/form_hydrosetup.h"
#include "hydro/form_hydrosonargraph.h"
#include "hydro/form_hydrostartstop.h"
#include "hydro/form_sonar.h"
#include "measure/form_measure.h"
#include "measure/form_measurer.h"
#include "measure/form_mparameter_test.h"
#include "measure/form_measureu_simulation.h"
#include "measure/form_monitoring.h"
#include "measure/form_setup_mparameters.h"
#include "measure/form_setup_options_cva.h"
#include "measure/form_test_electrodes_cables.h"
#include "model/form_electrodes_borehole.h"
#include "model/form_setup_electrodes_profile_electrodepositions.h"
#include "survey/form_batchconversion.h"
#include "survey/form_display_bmp.h"
#include "survey/form_mdataedit.h"
#include "survey/form_mdatashowdetails.h"
#include "survey/form_mdatashowoverview.h"
#include "survey/form_setup_electrodes_cables.h"
#include "survey/form_setup_electrodes_profile.h"
#include "survey/form_setup_electrodes_profilecustom.h"
#include "survey/form_setup_options.h"
#include "survey/form_setup_options_mga_frg.h"

namespace {

struct Entry {
    const char* class_name;
    void (*create)();
    // A function rather than a stored pointer, because the global instance changes when the window
    // is made and again when it is deleted, so it must be read at the time of the call.
    QWidget* (*window)();
    // Deletes through the window's own class, whose full definition must therefore be included
    // above. The global is null afterwards, so a second call deletes a null pointer, which does
    // nothing.
    void (*destroy)();
};

// One window: its class, the routine that makes it once, and its global instance.
#define VELMORA_WINDOW(cls, instance, create_call)                    \
    Entry {                                                           \
        #cls, [] { create_call; }, []() -> QWidget* { return instance; }, \
            [] {                                                      \
                delete instance;                                      \
                instance = nullptr;                                   \
            }                                                         \
    }

// Row order is behaviour: a window whose create routine relies on another belongs below it, and is
// then also deleted before it. T_Form_Main in the first row is made first and deleted last;
// T_Form_Main_StartMessage in the last row is made last and deleted first.
const Entry kTable[] = {
    VELMORA_WINDOW(T_Form_Main, _Form_Main, Form_Main_Create()),
    VELMORA_WINDOW(T_Form_Setup_Electrodes_Profile, _Form_Setup_Electrodes_Profile,
                   Form_Setup_Electrodes_Profile_Create()),
    VELMORA_WINDOW(T_Form_Setup_mParameters, _Form_Setup_mParameters, Form_Setup_mParameters_Create()),
    VELMORA_WINDOW(T_Form_mDataShowDetails, _Form_mDataShowDetails, Form_mDataShowDetails_Create()),
    VELMORA_WINDOW(T_Form_mDataShowOverview, _Form_mDataShowOverview, Form_mDataShowOverview_Create()),
    VELMORA_WINDOW(T_Form_mParameter_Test, _Form_mParameter_Test, Form_mParameter_Test_Create()),
    VELMORA_WINDOW(T_Form_MeasureR, _Form_MeasureR, Form_MeasureR_Create()),
    VELMORA_WINDOW(T_Form_Setup_Electrodes_Cables, _Form_Setup_Electrodes_Cables,
                   Form_Setup_Electrodes_Cables_Create()),
    VELMORA_WINDOW(T_Form_Setup_Electrodes_ProfileCustom, _Form_Setup_Electrodes_ProfileCustom,
                   Form_Setup_Electrodes_ProfileCustom_Create()),
    VELMORA_WINDOW(T_Form_MeasureU_simulation, _Form_MeasureU_simulation, Form_MeasureU_simulation_Create()),
    VELMORA_WINDOW(T_Form_mDataEdit, _Form_mDataEdit, Form_mDataEdit_Create()),
    VELMORA_WINDOW(T_Form_Tools_ErrorMessages, _Form_Tools_ErrorMessages, Form_Tools_ErrorMessages_Create()),
    VELMORA_WINDOW(T_Form_Monitoring, _Form_Monitoring, Form_Monitoring_Create()),
    VELMORA_WINDOW(T_Form_Test, _Form_Test, Form_Test_Create()),
    VELMORA_WINDOW(T_Form_Measure, _Form_Measure, Form_Measure_Create()),
    VELMORA_WINDOW(T_Form_Setup_Options, _Form_Setup_Options, T_Form_Setup_Options::Instance()),
    VELMORA_WINDOW(T_Form_GPS, _Form_GPS, Form_GPS_Create()),
    VELMORA_WINDOW(T_Form_GPS_Message, _Form_GPS_Message, Form_GPS_Message_Create()),
    VELMORA_WINDOW(T_Form_GPS_run, _Form_GPS_run, Form_GPS_run_Create()),
    VELMORA_WINDOW(T_Form_Setup_Electrodes_Profile_ElectrodePositions,
                   _Form_Setup_Electrodes_Profile_ElectrodePositions,
                   Form_Setup_Electrodes_Profile_ElectrodePositions_Create()),
    VELMORA_WINDOW(T_Form_Electrodes_Borehole, _Form_Electrodes_Borehole, Form_Electrodes_Borehole_Create()),
    VELMORA_WINDOW(T_Form_About, _Form_About, Form_About_Create()),
    VELMORA_WINDOW(T_Form_Setup_Options_CVA, _Form_Setup_Options_CVA, Form_Setup_Options_CVA_Create()),
    VELMORA_WINDOW(T_Form_Test_Electrodes_Cables, _Form_Test_Electrodes_Cables, Form_Test_Electrodes_Cables_Create()),
    VELMORA_WINDOW(T_Form_display_bmp, _Form_display_bmp, Form_display_bmp_Create()),
    VELMORA_WINDOW(T_Form_Tools_InputBox, _Form_Tools_InputBox, T_Form_Tools_InputBox::Instance()),
    VELMORA_WINDOW(T_Form_Sonar, _Form_Sonar, Form_Sonar_Create()),
    VELMORA_WINDOW(T_Form_HydroSetup, _Form_HydroSetup, Form_HydroSetup_Create()),
    VELMORA_WINDOW(T_Form_GraphRescale, _Form_GraphRescale, Form_GraphRescale_Create()),
    VELMORA_WINDOW(T_Form_HydroRhoGraph, _Form_HydroRhoGraph, Form_HydroRhoGraph_Create()),
    VELMORA_WINDOW(T_Form_HydroSonarGraph, _Form_HydroSonarGraph, Form_HydroSonarGraph_Create()),
    VELMORA_WINDOW(T_Form_HydroGpsGraph, _Form_HydroGpsGraph, Form_HydroGpsGraph_Create()),
    VELMORA_WINDOW(T_Form_TestBrevant, _Form_TestBrevant, Form_TestBrevant_Create()),
    VELMORA_WINDOW(T_Form_HydroStartStop, _Form_HydroStartStop, Form_HydroStartStop_Create()),
    VELMORA_WINDOW(T_Form_Tools_Warnung_auffaellig_close, _Form_Tools_Warnung_auffaellig_close,
                   T_Form_Tools_Warnung_auffaellig_close::Instance()),
    VELMORA_WINDOW(T_Form_BatchConversion, _Form_BatchConversion, Form_BatchConversion_Create()),
    VELMORA_WINDOW(T_Form_ProgrammModus_Light, _Form_ProgrammModus_Light, Form_ProgrammModus_Light_Create()),
    VELMORA_WINDOW(T_Form_ProgrammModus_Light_ReadFile, _Form_ProgrammModus_Light_ReadFile,
                   Form_ProgrammModus_Light_ReadFile_Create()),
    VELMORA_WINDOW(T_Form_Setup_Options_MGA_FRG, _Form_Setup_Options_MGA_FRG, T_Form_Setup_Options_MGA_FRG::Instance()),
    VELMORA_WINDOW(T_Form_Main_StartMessage, _Form_Main_StartMessage, Form_Main_StartMessage_Create()),
};

#undef VELMORA_WINDOW

// Filled by Velmora_Create_Windows alone. The pointers are borrowed: deletion goes through the
// global instances, not through this list.
std::vector<Velmora_Window> g_windows;

}  // namespace

std::vector<std::string> Velmora_Window_Table() {
    std::vector<std::string> names;
    for (const Entry& e : kTable) names.emplace_back(e.class_name);
    return names;
}

void Velmora_Create_Windows() {
    for (const Entry& e : kTable) {
        // A class already listed is skipped, so a repeated call fills only the gaps.
        if (Velmora_Window_Of(e.class_name)) continue;
        e.create();
        // The window is listed only after its create routine has returned, so a lookup made from
        // inside that routine does not find it yet; at that moment only rows above can be found.
        g_windows.push_back({e.class_name, e.window()});
    }
}

// This is the live list, not a copy: it grows while windows are made and is emptied by
// Velmora_Destroy_Windows, so iterators into it must not be kept across either call.
const std::vector<Velmora_Window>& Velmora_Windows() { return g_windows; }

// Searches by exact, case-sensitive name. An unknown class and a window not yet made give the same
// nullptr.
QWidget* Velmora_Window_Of(const std::string& class_name) {
    auto it = std::find_if(g_windows.begin(), g_windows.end(),
                           [&](const Velmora_Window& w) { return w.class_name == class_name; });
    return it == g_windows.end() ? nullptr : it->window;
}

void Velmora_Destroy_Windows() {
    // Goes by the table rather than the list, so an instance made without Velmora_Create_Windows
    // is deleted too, and a row without a window costs only a delete of null.
    for (auto it = std::rbegin(kTable); it != std::rend(kTable); ++it) it->destroy();
    // The listed pointers refer to deleted widgets by now. Emptying the list also lets a later
    // Velmora_Create_Windows make the windows again instead of skipping them.
    g_windows.clear();
}
