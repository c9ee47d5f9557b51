// The main window's pseudo-section tabs as plain state and rules: one description per section tab (the
// names of its controls, its quantity and image, how its Update works, its typed-limit defaults and edit
// format, its hover mode), the state of each tab's limit edits and boxes, and the Update handlers that
// compute or read a tab's colour limits and redraw. The tabs' controls (app/form_main_tabs.h) show and
// edit this state.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "model/psection_geometry.h"
#include "survey/psection_draw.h"

// How an Update works: scan the drawn boxes first and draw once (rho, reciprocal error), or draw, take
// the limits and draw again (phi, rho(f), phi(f), U).
enum class Form_main_Tab_Work { Scan_First, Draw_First };

struct Form_main_Tab_Desc {
    pSection_Quantity q;
    const char* tab;    // the page: TabSheet_1_rho, ...
    pSection_Image_Id image;
    const char* group;  // the group box under the section
    const char* edit_min;
    const char* edit_max;
    const char* auto_box;
    const char* log_box;  // only the rho tab has one
    const char* button;   // Update
    Form_main_Tab_Work work;
    bool draws_linear;    // U draws without log; the others with the rho tab's log state
    bool hydro_range;     // in Hydro mode the range comes from the Hydro cycle buffer
    float typed_min, typed_max;  // an empty edit counts as this
    int32_t width;               // edit format: this width, 2 decimals
    const int32_t* hover_mode;   // the hover-text mode of the image
    bool frequency_image;        // rho(f) and phi(f) pass the frequency flag to the hover text
};

constexpr int32_t Form_main_Tab_count = 6;
// In the order of the pages: rho, phi, reciprocal, rho(f), phi(f), U.
const std::array<Form_main_Tab_Desc, Form_main_Tab_count>& Form_main_Tab_Descs();
const Form_main_Tab_Desc& Form_main_Tab_Desc_of(pSection_Quantity q);
// The order in which the layout runs the Updates: rho, phi, rho(f), phi(f), U, reciprocal.
const std::array<pSection_Quantity, Form_main_Tab_count>& Form_main_Tab_Layout_Order();

// The limit edits and boxes of one tab.
struct Form_main_Tab_Controls {
    std::string Edit_Min, Edit_Max;
    bool Auto = true;  // "&auto"
    bool Log = false;  // "&log", rho tab only
};
Form_main_Tab_Controls& Form_main_Tab(pSection_Quantity q);

// The controls show the state again; set by the tabs' window unit (nullptr = nothing shown).
extern void (*Form_main_Tabs_Changed_hook)();
// Hydro_pSection_Min_Max of the Hydro loop: the range over its cycle buffer, false when it holds no
// value (nullptr: the range of the drawn boxes stays).
extern bool (*Form_main_Hydro_pSection_Min_Max_hook)(float& min, float& max);

// CheckBox_Ohmm_log: the pseudo sections are drawn with it.
bool Form_main_Rho_Log();

// The Update handlers Button_rhoClick, Button_phiClick, Button_drhoClick, Button_dPhiClick, Button_UClick
// and Button_rhoRClick: nothing without data points; else the tab's limits from the drawn boxes ("auto")
// or from its edits, and the sections drawn again. A section without any value keeps its limits.
void Form_main_Tab_Update(pSection_Quantity q);
// A key press in a limit edit unchecks the tab's "auto"; Enter then runs its Update.
void Form_main_Tab_Key(pSection_Quantity q, bool enter);

// Every limit edit shows its limit from pSection_Geometry (width 7, 2 decimals).
void Form_main_pSection_Limits_to_Edits();

// The sections drawn (pSection_Draw_All). Inside Form_main_Draw_Batched only the first draw and the
// last are made: after the first the drawn boxes do not change, so the scans between see what they
// would see, and only the last draw's colours remain.
void Form_main_Draw_All(bool logarithmic);
void Form_main_Draw_Batched(void (*steps)());

// Design states of the controls (tests).
void Form_main_Tabs_Start_Values();
