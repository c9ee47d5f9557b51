/*
 * Opens the windows behind the Set, Data and Device items. A typical item calls the window's
 * create function, which leaves the window in a global pointer, and then passes that pointer to
 * Show. The instrument and electrode items go to the driver instead and first ask
 * Refused_In_Simulation, which tells the user itself, so the caller just returns.
 */
#include "app/form_main_commands_windows.h"

#include <QTimer>
#include <QWidget>

#include "app/form_main_notyet.h"
#include "core/constvar.h"
#include "core/form_tools_errormessages.h"
#include "core/tools_message.h"
#include "measure/adevice.h"
#include "measure/form_setup_mparameters.h"
#include "survey/form_mdataedit.h"
#include "survey/form_mdatashowdetails.h"
#include "survey/form_mdatashowoverview.h"
#include "survey/form_setup_electrodes_cables.h"
#include "survey/form_setup_electrodes_profile.h"
#include "survey/form_setup_options.h"

bool Device_Form_reopen = true;

namespace {

// A null pointer is ignored. The raise brings a window that is already open, but covered, to the
// front.
void Show(QWidget* w) {
    if (!w) return;
    w->show();
    w->raise();
}

bool Refused_In_Simulation() {
    if (!ProgrammSimulation) return false;
    Message_Info_EN_DE("Not possible in simulation modus", "Im Simulationsmodus nicht möglich");
    return true;
}

}  // namespace

void MainMenu_Setup_CablesClick() {
    Form_Setup_Electrodes_Cables_Create();
    Show(_Form_Setup_Electrodes_Cables);
}

void MainMenu_Set_ProfileClick() { Form_Setup_Electrodes_Profile_Show(); }

void MainMenu_Set_MeasurementParametersClick() { Form_Setup_mParameters_Show(); }

void MainMenu_Set_OptionsClick() { Show(&T_Form_Setup_Options::Instance()); }

void MainMenu_Data_ShowDetailsClick() {
    Form_mDataShowDetails_Create();
    Show(_Form_mDataShowDetails);
}

void MainMenu_Data_ShowOverviewClick() {
    Form_mDataShowOverview_Create();
    Show(_Form_mDataShowOverview);
}

void MainMenu_Data_ShowErrorMessagesClick() {
    Form_Tools_ErrorMessages_Create();
    T_Form_Tools_ErrorMessages* w = _Form_Tools_ErrorMessages;
    // A window already on the screen is not raised, yet its timer is stopped in both cases.
    if (!w->isVisible()) w->show();
    w->Timer1->stop();
}

void MainMenu_DataEditClick() {
    Form_mDataEdit_Create();
    Show(_Form_mDataEdit);
}

void MainMenu_Device_UIClick() {
    if (Refused_In_Simulation()) return;
    aDevice_ShowForm_I_U(true);
    // With the flag set, one click shows, closes and shows again; with it clear, it shows once.
    // The flag is cleared before the second show, so setting it during that call leads to another
    // round.
    while (Device_Form_reopen) {
        aDevice_CloseForm_CVA();
        Device_Form_reopen = false;
        aDevice_ShowForm_I_U(true);
    }
}

void MainMenu_Device_ABMNClick() {
    if (Refused_In_Simulation()) return;
    aDevice_ShowForm_ABMN(true);
}

void MainMenu_Device_GPSClick() { Form_Main_Not_Available_Yet("The GPS window", "Das GPS-Fenster"); }

void MainMenu_Device_SonarClick() { Form_Main_Not_Available_Yet("The sonar window", "Das Sonar-Fenster"); }
