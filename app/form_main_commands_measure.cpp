#include "app/form_main_commands_measure.h"

#include <QAction>
#include <cstdint>

#include "app/form_main.h"
#include "app/form_main_notyet.h"
#include "app/form_main_startup.h"
#include "core/constvar.h"
#include "core/tools_message.h"
#include "hydro/form_gps_run.h"
#include "measure/adevice.h"
#include "measure/form_measurer.h"
#include "measure/measure.h"
#include "measure/measure_hooks.h"
#include "measure/measure_views.h"
#include "measure/setup_options_cva.h"
#include "model/gps_movingarray.h"
#include "model/mdata.h"
#include "model/mdata_summary.h"
#include "model/mparameter.h"
#include "model/sonar_settings.h"
#include "survey/setup_electrodes_cables_checks.h"

namespace {

const char* const kStart = "Start ...";
const char* const kStop = "... Stop";

bool Monitoring() { return Measure_Hooks.Moni_Active && Measure_Hooks.Moni_Active(); }

// The cable addresses fit the instrument; otherwise the check's own texts.
bool Addresses_OK() {
    std::string en, de;
    if (eCable_check_addresses_OK(en, de)) return true;
    Message_Problem_EN_DE(en, de);
    return false;
}

// The status poll of the status panel finishes first: it talks to the instrument too. False (the user
// was told) when the click came inside the poll's own exchange, which could then never finish.
bool Wait_For_Status_Poll() { return aDevice_Wait_Status_Check_Finished(); }

void Tell_Address_Length(bool tell) {
    int32_t min = 0, max = 0;
    aDevice_Zelkor_12byte_set_addresses_and_tellCVA(Options_CVA.Orvane_ENum_address_2byte, tell, min, max);
}

// The moving-electrode GPS run with its stop-and-go window.
bool GPS_Stop_and_Go() { return GPS_MovingArray.used && !GPS_MovingArray.do_continue; }

void Start() {
    if (!Addresses_OK()) return;
    if (!Wait_For_Status_Poll()) return;
    if (!ProgrammSimulation) aDevice(true, false);
    mParameter.allow_AB_on = aDevice_allow_AB_eingeschaltet_lassen();
    if (!mParameter.allow_AB_on) mParameter.switchAB_during_measurement = true;
    mParameter.measuring = true;

    const bool light_auto = ProgrammModus_Light && Light_Measure.CheckBox_Light_autoMeasurement;
    int32_t first = light_auto ? 1 : mData_ary_first_unmeasured();
    int32_t last = mData_ary_max;
    bool ok = true;
    if (!(Monitoring() || light_auto)) Measure_read_Num_Start_Stop(first, last, ok);
    // Points about to be measured again: what they hold may be saved first; a save asked for that did
    // not happen keeps them as they are.
    if (ok && !Monitoring() && mData_ary_JustNow >= first) ok = _Form_main_Frage_ob_alle_Daten_gesichert_sind();
    if (!ok) {
        mParameter.measuring = false;
        Form_Main_Go_Caption(kStart);
        _Form_main_Clear_Device_Values(true, true);
        return;
    }
    Form_Main_Go_Caption(kStop);
    if (aDevice_was_connected) Tell_Address_Length(!ProgrammSimulation);
    Test_Memo_Log_Add("jetzt Measure_Go_mData_ary_i_from_to...");
    Measure_Go(first, last, true);
    // The run has set its state back itself.
    Form_Main_Go_Caption(Form_Main_Measure.MainMenu_measure_Go);
}

}  // namespace

void Form_Main_Go_Caption(const std::string& caption) {
    Form_Main_Measure.MainMenu_measure_Go = caption;
    if (_Form_Main) _Form_Main->MainMenu_measure_Go->setText(QString::fromStdString(caption));
    Measure_Views_Changed();
}

void _Form_main_Clear_Device_Values(bool transmitter, bool receiver) {
    Form_Main_Measure_View& v = Form_Main_Measure;
    v.Label_Receiver2_U_or_U90_mV = mParameter.use_U_not_U90 ? "U (mV)" : "U90 (mV)";
    if (transmitter) {
        v.Edit_Sender2_I_mA.clear();
        v.Edit_Sender2_U_V.clear();
    }
    if (receiver) v.Edit_Receiver2_U_or_U90_mV.clear();
    Measure_Views_Changed();
}

void MainMenu_MeasureClick() { aDevice_Timeout_Messages_zeitweise_ausschalten(); }

void MainMenu_Measure_ContactResistanceClick() {
    if (!Addresses_OK()) return;
    if (mParameter.measuring) {
        Message_Problem_EN_DE("Measurement is running", "Messung läuft gerade");
        return;
    }
    if (!Wait_For_Status_Poll()) return;
    if (aDevice_was_connected && !ProgrammSimulation && Options_CVA.Device_allow_Zelkor2byte) Tell_Address_Length(true);
    T_Form_MeasureR* w = Form_MeasureR_Create();
    w->show();
    w->raise();
}

void MainMenu_measure_GoClick() {
    const bool idle = Form_Main_Measure.MainMenu_measure_Go == kStart;
    if (mParameter.measuring && idle) {
        Message_Problem_EN_DE("Contact resistances measurement is running", "Übergangswiderstands Messung läuft gerade");
        return;
    }
    _Form_main_Clear_Device_Values(true, true);
    if (Hydro_Mode()) {
        Form_Main_Not_Available_Yet("The Hydro measurement", "Die Hydro-Messung");
        return;
    }
    if (mData_ary_max == 0) {
        Message_Problem_EN_DE("Measure: First set electrodes and profile header",
                              "Messen: Zuerst die Elektroden- und Profildaten einstellen");
        return;
    }
    if (idle && GPS_Stop_and_Go() && !(_Form_GPS_run && _Form_GPS_run->isVisible())) {
        Form_Main_Not_Available_Yet("The stop-and-go measurement with GPS", "Die Stop-and-Go-Messung mit GPS");
        return;
    }
    if (!idle) {
        // The run started by the earlier click ends after its current frequency.
        mParameter.measuring = false;
        Form_Main_Go_Caption(kStart);
        _Form_main_Clear_Device_Values(true, true);
    } else {
        Start();
    }
    if (_Form_GPS_run && _Form_GPS_run->isVisible()) _Form_GPS_run->hide();
    Light_Measure.Label_Light_running.clear();
}
