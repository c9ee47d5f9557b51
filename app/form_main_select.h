// What a click on the main window's data grid or on a pseudo section does: the point's grid row is
// selected, the edit window shows it, and with the right button the point is measured again on its own.
// Plain rules over the grid state (survey/mdatashowreadwrite.h) and the drawn boxes; the window units
// (app/form_main_grid.h, app/form_main_tabs.h) turn their mouse presses into these calls.
#pragma once
#include <cstdint>
#include <string>

#include "survey/psection_draw.h"

// Routines of windows not built yet; set by the wiring, nullptr does nothing.
struct Form_Main_Select_Hooks_Type {
    // mDataEdit_Select_Point: the data edit window shows point i.
    void (*mDataEdit_Select_Point)(int32_t i) = nullptr;
    // The edit window's reciprocal fields: the group's number and its reciprocal error (width 7, 3 decimals).
    void (*mDataEdit_Reciprocal_Point)(int32_t i, const std::string& error) = nullptr;
    // The light tab's buttons go to a state (2 while a single point is measured, 4 after), and its running
    // label is emptied.
    void (*Light_Buttons_State)(int32_t state) = nullptr;
    void (*Light_Running_Label_Clear)() = nullptr;
    // The developer window's SpinEdit8 takes the point number of a press in the main grid.
    void (*Developer_Grid_Point)(int32_t i) = nullptr;
};
extern Form_Main_Select_Hooks_Type Form_Main_Select_Hooks;

// A grid row selected and scrolled into view (rows 0 and 1 are the header rows, row i + 1 shows point i).
// False for a row that shows no point.
bool Form_main_Grid_Show_Row(int32_t row);

// _Form_main_Grid_Select_Row: the edit window shows the point of the row, the point is drawn again in
// every section; with the right button it is measured again, and so is its coincident partner (num2)
// when that is another point and the grid is shown, whose row is then selected first. A row without a
// point does nothing.
void _Form_main_Grid_Select_Row(int32_t row, bool right_click);

// _Form_main_Measure_Single_Row: point n measured on its own after the user confirmed it; nothing while
// a run is going; without data a message says to set electrodes and profile first. Waits until the idle
// status poll has finished before it uses the instrument.
void _Form_main_Measure_Single_Row(int32_t n);

// Image_pSectionRho_usw_MouseDown: the point whose drawn box holds the pixel (searched backwards with
// Shift or on a double click); on the reciprocal image only the edit window's reciprocal fields; with
// "min" or "max" of several values at one position the group's point of the least or largest value;
// its grid row selected (right button: measured again, and its coincident partner without frequency
// sounding); the edit window shows it. Returns the point, 0 when none was hit.
int32_t Form_main_pSection_Click(pSection_Image_Id image, int32_t x, int32_t y, bool right_button, bool backwards);

// The main grid's mouse press on a row (StringGrid_mDataMouseDown) and the light grid's
// (StringGrid_mData_LightMouseDown): the other grid follows when it is shown, then the row selection.
void Form_main_Grid_MouseDown(int32_t row, bool right_button);
void Form_main_Grid_Light_MouseDown(int32_t row, bool right_button);
