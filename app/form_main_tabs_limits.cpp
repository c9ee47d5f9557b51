/*
 * Holds the state of the section tabs and turns it into colour limits and draws.
 * Form_main_Tab_Update is the centre: the tab's row in kTabs decides whether it scans the boxes
 * and draws once, or draws, takes the limits and draws again. Limits come from the data or from
 * the edit texts, and the hook lets the controls show the result. The draws go through
 * Form_main_Draw_All, which holds back the middle ones while a batch is open.
 */
#include "app/form_main_tabs_limits.h"

#include "core/tools_number.h"
#include "core/tools_text.h"
#include "model/mdata.h"
#include "model/psection_values.h"
#include "survey/psection_hittest.h"

void (*Form_main_Tabs_Changed_hook)() = nullptr;
bool (*Form_main_Hydro_pSection_Min_Max_hook)(float& min, float& max) = nullptr;

namespace {

using Q = pSection_Quantity;
using W = Form_main_Tab_Work;
using I = pSection_Image_Id;

const std::array<Form_main_Tab_Desc, Form_main_Tab_count> kTabs = {{
    {Q::rho, "TabSheet_1_rho", I::Rho, "GroupBox_rho", "Edit_RhoMin", "Edit_RhoMax", "CheckBox_Ohmm_auto",
     "CheckBox_Ohmm_log", "Button_rho", W::Scan_First, false, true, 1, 1000, 7, &pSection_MouseMove_rho, false},
    {Q::phi, "TabSheet_2_phi", I::Phi, "GroupBox_phi", "Edit_PhiMin", "Edit_phiMax", "CheckBox_mrad_auto", nullptr,
     "Button_phi", W::Draw_First, false, false, 0, 10, 6, &pSection_MouseMove_phi, false},
    {Q::rhoR, "TabSheet_3_RhoR", I::RhoR, "GroupBox_rhoR", "Edit_RhoRMin", "Edit_RhoRMax", "CheckBox_RhoR_auto",
     nullptr, "Button_rhoR", W::Scan_First, false, false, 1, 1000, 7, &pSection_MouseMove_rhoR, false},
    {Q::drho, "TabSheet_4_DeltaRho", I::DRho, "GroupBox_drho", "Edit_drhomin", "Edit_drhoMax", "CheckBox_drho",
     nullptr, "Button_drho", W::Draw_First, false, false, 0.1f, 1, 7, &pSection_MouseMove_rho, true},
    {Q::dphi, "TabSheet_5_DeltaPhi", I::DPhi, "GroupBox_dphi", "Edit_dphiMin", "Edit_dPhiMax", "CheckBox_dphi",
     nullptr, "Button_dPhi", W::Draw_First, false, false, -1, 1, 6, &pSection_MouseMove_phi, true},
    {Q::U, "TabSheet_6_U", I::U, "GroupBox_U", "Edit_UMin", "Edit_UMax", "CheckBox_U_auto", nullptr, "Button_U",
     W::Draw_First, true, false, 0, 10, 6, &pSection_MouseMove_U, false},
}};

constexpr std::array<Q, Form_main_Tab_count> kLayout_Order = {Q::rho, Q::phi, Q::drho, Q::dphi, Q::U, Q::rhoR};

std::array<Form_main_Tab_Controls, Form_main_Tab_count> g_controls{};

// The lookup goes by quantity, so rows of kTabs and entries of g_controls share one index. A
// quantity without a row falls back to index 0, the rho tab.
size_t Index_of(Q q) {
    for (size_t k = 0; k < kTabs.size(); ++k)
        if (kTabs[k].q == q) return k;
    return 0;
}

void Changed() {
    if (Form_main_Tabs_Changed_hook) Form_main_Tabs_Changed_hook();
}

std::string Edit_Text(float v, int32_t width) { return Real_to_String(double(v), width, 2); }

// A typed limit; an empty edit counts as the tab's default, a text that is no number says so and counts
// as the default too.
float Typed(const std::string& text, float empty) {
    const std::string s = String_Trim(text, false);
    if (s.empty()) return empty;
    return float(String_to_Real(s, true, double(empty)));
}

struct Batch {
    bool active = false;
    bool drawn = false;    // the first draw of the batch was made
    bool pending = false;  // a later draw is still to be made
    bool pending_log = false;
};
Batch g_batch;

}  // namespace

const std::array<Form_main_Tab_Desc, Form_main_Tab_count>& Form_main_Tab_Descs() { return kTabs; }
const Form_main_Tab_Desc& Form_main_Tab_Desc_of(pSection_Quantity q) { return kTabs[Index_of(q)]; }
const std::array<pSection_Quantity, Form_main_Tab_count>& Form_main_Tab_Layout_Order() { return kLayout_Order; }
Form_main_Tab_Controls& Form_main_Tab(pSection_Quantity q) { return g_controls[Index_of(q)]; }

bool Form_main_Rho_Log() { return Form_main_Tab(Q::rho).Log; }

// Within a batch of five draws the first is made at once, the second to fourth are dropped and the
// fifth is made at the end, with the log state of the last request.
void Form_main_Draw_All(bool logarithmic) {
    if (!g_batch.active) {
        pSection_Draw_All(logarithmic);
        return;
    }
    if (!g_batch.drawn) {
        g_batch.drawn = true;
        pSection_Draw_All(logarithmic);
        return;
    }
    g_batch.pending = true;
    g_batch.pending_log = logarithmic;
}

void Form_main_Draw_Batched(void (*steps)()) {
    // A nested batch joins the outer one, so its draws count towards the outer first and last.
    if (g_batch.active) {
        steps();
        return;
    }
    g_batch = Batch{true};
    try {
        steps();
    } catch (...) {
        // Without this reset the batch would stay open after an exception and later draws would
        // only be noted, not made.
        g_batch = Batch{};
        throw;
    }
    // The batch is closed before the final draw, so a draw requested from then on goes straight
    // through.
    const Batch done = g_batch;
    g_batch = Batch{};
    if (done.pending) pSection_Draw_All(done.pending_log);
}

void Form_main_Tab_Update(pSection_Quantity q) {
    if (mData_ary_max == 0) return;
    const Form_main_Tab_Desc& d = Form_main_Tab_Desc_of(q);
    Form_main_Tab_Controls& c = Form_main_Tab(q);
    // These are references to the limits themselves: assigning them changes the colours of the
    // next draw, and in the draw-first path they show what pSection_Auto_Limits has stored.
    float& min = pSection_Limit_Min(q);
    float& max = pSection_Limit_Max(q);
    if (d.work == W::Scan_First) {
        float lo, hi;
        bool found = pSection_Value_Range(q, lo, hi);
        // In Hydro mode the hook's answer replaces both the range and found, even if the drawn
        // boxes held values.
        if (d.hydro_range && pSection_Hydro_Mode() && Form_main_Hydro_pSection_Min_Max_hook)
            found = Form_main_Hydro_pSection_Min_Max_hook(lo, hi);
        if (c.Auto && found) {
            c.Edit_Min = Edit_Text(lo, d.width);
            c.Edit_Max = Edit_Text(hi, d.width);
        } else {
            // Also reached with auto on when no value was found, so lo and hi are set after either
            // branch and the log test can use them.
            lo = Typed(c.Edit_Min, d.typed_min);
            hi = Typed(c.Edit_Max, d.typed_max);
        }
        // A logarithmic scale needs limits above 0.
        if (d.log_box && c.Log && (lo <= 0 || hi <= 0)) c.Log = false;
        // Without any value even typed limits are not taken over; the old ones stay.
        if (found) {
            min = lo;
            max = hi;
        }
        // Comes after the log box may have been cleared: with typed limits 0 and 100 and log on,
        // the controls show log off and the draw below is linear.
        Changed();
        Form_main_Draw_All(Form_main_Rho_Log());
        return;
    }
    const bool log = !d.draws_linear && Form_main_Rho_Log();
    // Brings the drawn boxes up to date before limits are taken from them; the draw at the end
    // then shows the new colours. Both use the same log state.
    Form_main_Draw_All(log);
    if (c.Auto) {
        pSection_Auto_Limits(q);  // without any value the limits stay
        c.Edit_Min = Edit_Text(min, d.width);
        c.Edit_Max = Edit_Text(max, d.width);
    } else {
        min = Typed(c.Edit_Min, d.typed_min);
        max = Typed(c.Edit_Max, d.typed_max);
    }
    Changed();
    Form_main_Draw_All(log);
}

void Form_main_Tab_Key(pSection_Quantity q, bool enter) {
    // Auto goes off before the Update, otherwise Enter would overwrite the typed limits with the
    // scanned range.
    Form_main_Tab(q).Auto = false;
    Changed();
    if (enter) Form_main_Tab_Update(q);
}

void Form_main_pSection_Limits_to_Edits() {
    for (const Form_main_Tab_Desc& d : kTabs) {
        Form_main_Tab_Controls& c = Form_main_Tab(d.q);
        c.Edit_Min = Edit_Text(pSection_Limit_Min(d.q), 7);
        c.Edit_Max = Edit_Text(pSection_Limit_Max(d.q), 7);
    }
    Changed();
}

// The hooks and the limits kept outside this state are left as they are.
void Form_main_Tabs_Start_Values() {
    g_controls = {};
    g_batch = Batch{};
}
