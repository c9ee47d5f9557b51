/*
 * Turns a press on a grid row or on a drawn section box into a point, shows it in the grid and the
 * edit window and, with the right button, measures it again. The mouse routines first check that
 * the row or pixel stands for a point, then move the selection and call the hooks. Each new
 * measurement goes through _Form_main_Measure_Single_Row, which asks the user first. Points count
 * from 1 and sit one row further down, so point 5 is in row 6.
 */
#include "app/form_main_select.h"

#include <QCoreApplication>

#include "app/form_main_tabs_limits.h"
#include "core/constvar.h"
#include "core/devsettings.h"
#include "core/tools_message.h"
#include "core/tools_number.h"
#include "measure/adevice_link.h"
#include "measure/measure.h"
#include "measure/measure_views.h"
#include "measure/setup_options_cva.h"
#include "model/mdata.h"
#include "model/mdata_reciprocal.h"
#include "model/mparameter.h"
#include "survey/mdatashowreadwrite.h"
#include "survey/psection_hittest.h"
#include "survey/setup_electrodes_cables_checks.h"

Form_Main_Select_Hooks_Type Form_Main_Select_Hooks;

namespace {

template <typename F, typename... A>
void Call(F* hook, A... args) {
    if (hook) hook(args...);
}

// Index 0 is no point, and with an empty table (mData_ary_max 0) nothing passes.
bool Is_Point(int32_t i) { return i >= 1 && i <= mData_ary_max; }

bool Shows_Point(const mDataShow_Grid_State& g, int32_t row) {
    return row >= mDataShow_Grid_State::FixedRows && row < g.RowCount && Is_Point(row - 1);
}

// Row is stored before the view is told, because the view works on this same grid state.
bool Show_Row(mDataShow_Grid_State& g, int32_t row) {
    if (!Shows_Point(g, row)) return false;
    g.Row = row;
    if (g.View) g.View->Grid_Row_Changed(row);
    return true;
}

bool Main_Grid_Shown() { return ProgrammShowDataTable && mDataShow_Main_Grid.Visible; }

// The coincident partner of point i that is another point, else 0.
int32_t Partner(int32_t i) {
    const int32_t j = mData_ary[i].num2;
    return j != i && Is_Point(j) ? j : 0;
}

// The caption is kept in the view state; the notification makes the change known.
void Set_Go_Caption(const char* caption) {
    Form_Main_Measure.MainMenu_measure_Go = caption;
    Measure_Views_Changed();
}

// The point of a coincident group with the least or largest value, when the options draw that one.
int32_t Coincident_Choice(pSection_Image_Id image, int32_t i) {
    const mData_type& d = mData_ary[i];
    if (Partner(i) == 0) return i;
    const bool phase = image == pSection_Image_Id::Phi;
    int32_t j = i;
    // Settings 0 and 2 pick the group's minimum or maximum, by phase on the Phi image and by
    // resistivity otherwise; with another setting the clicked point stays.
    switch (DevSettings.RadioGroup_pSection_InCaseOf) {
        case 0: j = phase ? d.phi_min_num : d.rho_min_num; break;
        case 2: j = phase ? d.phi_max_num : d.rho_max_num; break;
        default: break;
    }
    // A group number that is no valid point falls back to the clicked one.
    return Is_Point(j) ? j : i;
}

}  // namespace

bool Form_main_Grid_Show_Row(int32_t row) { return Show_Row(mDataShow_Main_Grid, row); }

// A row counts when either grid shows a point there, as both mouse routines end here. Declining
// the first point's confirmation does not skip the partner's.
void _Form_main_Grid_Select_Row(int32_t row, bool right_click) {
    if (!Shows_Point(mDataShow_Main_Grid, row) && !Shows_Point(mDataShow_Light_Grid, row)) return;
    const Form_Main_Select_Hooks_Type& h = Form_Main_Select_Hooks;
    const int32_t i = row - 1;
    Call(h.mDataEdit_Select_Point, i);
    pSection_Draw_mData_i(i, Form_main_Rho_Log(), false);
    if (!right_click) return;
    Call(h.Light_Buttons_State, 2);
    _Form_main_Measure_Single_Row(i);
    const int32_t j = Partner(i);
    if (j != 0 && Main_Grid_Shown()) {
        Form_main_Grid_Show_Row(j + 1);
        _Form_main_Measure_Single_Row(j);
    }
    Call(h.Light_Running_Label_Clear);
    Call(h.Light_Buttons_State, 4);
}

void _Form_main_Measure_Single_Row(int32_t n) {
    if (mParameter.measuring) return;
    if (mData_ary_max == 0) {
        Message_Problem_EN_DE("Measure 1: First set electrodes and profile header",
                              "Einzelmessung: Zuerst die Elektroden- und Profildaten einstellen");
        return;
    }
    if (!Is_Point(n)) return;
    const std::string num = std::to_string(n);
    // The flag is set before events are processed below, so a click handled during the wait
    // returns at the first check. Both ways out after this must clear it and restore the caption.
    mParameter.measuring = Message_Confirm_EN_DE("Measure Data [ " + num + " ] ", "Data [ " + num + " ] messen ");
    if (!mParameter.measuring) return;
    // The idle status poll may be in the middle of an exchange with the instrument.
    while (Timer_Device_COM_status_UV_Battery_active) QCoreApplication::processEvents();
    Set_Go_Caption("... Stop");
    // Copying the point's record would overwrite the current DateTime, so it is carried across.
    const TDateTime measured_at = mData.DateTime;
    mData = mData_ary[n];
    mData.DateTime = measured_at;
    std::string en, de;
    if (!eCable_check_addresses_OK(en, de)) {
        Message_Problem_EN_DE(en, de);
        mParameter.measuring = false;
        Set_Go_Caption("Start ...");
        return;
    }
    if (!ProgrammSimulation && Options_CVA.Device_allow_Zelkor2byte) {
        int32_t lo = 0, hi = 0;
        aDevice_Zelkor_12byte_set_addresses_and_tellCVA(Options_CVA.Orvane_ENum_address_2byte, true, lo, hi);
    }
    Measure_Go(n, n, true);
    mParameter.measuring = false;
    Set_Go_Caption("Start ...");
}

int32_t Form_main_pSection_Click(pSection_Image_Id image, int32_t x, int32_t y, bool right_button, bool backwards) {
    bool found = false;
    // On the reciprocal image the number found is a group's, not a point's, and is returned as
    // such.
    int32_t i = pSection_Find_mData_at(x, y, found, !backwards);
    if (!found) return 0;
    const Form_Main_Select_Hooks_Type& h = Form_Main_Select_Hooks;
    if (image == pSection_Image_Id::RhoR) {
        const float error = i <= mData_reciprocal_ary_max ? mData_reciprocal_ary[i].rho_error_proz : MissingValue_single;
        Call(h.mDataEdit_Reciprocal_Point, i, Real_to_String(error, 7, 3));
        return i;
    }
    i = Coincident_Choice(image, i);
    Form_main_Grid_Show_Row(i + 1);
    // A point is measured only if its box is drawn; the partner is left out with frequency
    // sounding.
    if (right_button) {
        if (pSection_Boxes[i].drawn) _Form_main_Measure_Single_Row(i);
        const int32_t j = Partner(i);
        if (!mParameter.f_sounding && j != 0 && pSection_Boxes[j].drawn) _Form_main_Measure_Single_Row(j);
    }
    Call(h.mDataEdit_Select_Point, i);
    return i;
}

void Form_main_Grid_MouseDown(int32_t row, bool right_button) {
    if (!Shows_Point(mDataShow_Main_Grid, row)) return;
    Show_Row(mDataShow_Main_Grid, row);
    // Both grids use the same row numbers, so the row is passed on unchanged.
    if (mDataShow_Light_Grid.Visible) Show_Row(mDataShow_Light_Grid, row);
    _Form_main_Grid_Select_Row(row, right_button);
    Call(Form_Main_Select_Hooks.Developer_Grid_Point, row - 1);
}

void Form_main_Grid_Light_MouseDown(int32_t row, bool right_button) {
    if (!Shows_Point(mDataShow_Light_Grid, row)) return;
    Show_Row(mDataShow_Light_Grid, row);
    if (Main_Grid_Shown()) Show_Row(mDataShow_Main_Grid, row);
    _Form_main_Grid_Select_Row(row, right_button);
}
