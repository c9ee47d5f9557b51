/*
 * Takes test readings on request and copies their results from mData into the test window's state.
 * Both measuring functions first claim the window with a Busy object, clear the old results,
 * measure and show the new ones; the claim ends when the object is destroyed.
 */
#include "measure/mparameter_test.h"

#include "core/tools_number.h"
#include "measure/adevice.h"
#include "measure/measureu.h"
#include "measure/setup_mparameters_controls.h"
#include "model/mdata.h"
#include "model/mparameter.h"

namespace {

mParameter_Test_Form_State& W() { return mParameter_Test_Form; }

// The buttons' waits let clicks through: a second reading must not start inside the first, nor inside
// a run's.
class Busy {
public:
    // free_ records whether this object made the claim, so that a refused one does not release the
    // claim of the reading still going.
    Busy() : free_(!W().busy && !mParameter.measuring) {
        if (free_) W().busy = true;
    }
    ~Busy() {
        if (!free_) return;
        W().busy = false;
        mParameter_Test_Form_Changed();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    bool Free() const { return free_; }

private:
    bool free_;
};

}  // namespace

void mParameter_Test_Clear() {
    // Clearing also happens inside a reading; without carrying busy over, the fresh state would
    // admit a second click.
    const bool busy = W().busy;
    W() = mParameter_Test_Form_State{};
    W().busy = busy;
    mParameter_Test_Form_Changed();
}

void mParameter_Test_Show_Results() {
    mParameter_Test_Form_State& w = W();
    const mData_type& d = mData;
    // A missing value leaves its edit empty.
    w.Edit_Um = Real_to_String_Blank(d.U_mV, 10, 6);
    w.Edit_U90m = Real_to_String_Blank(d.U90_mV, 10, 6);
    w.Edit_Up = Real_to_String_Blank(d.dU_proz, 5, 3);
    w.Edit_U90p = Real_to_String_Blank(d.dU90_proz, 5, 3);
    w.Edit_N_mean = Int_to_String(d.n_mean, 3);
    w.Edit_N_ABMN = Int_to_String(d.n_ABMN, 3);
    w.CheckBox_OK = d.measured_OK;
    w.CheckBox_N_mean_max = d.measured_N_meanMax;
    w.CheckBox_N_ABMN_max = d.measured_N_ABMNMax;
    w.CheckBox_ovld = d.measured_ovld;
    w.CheckBox_open = d.measured_open;
    mParameter_Test_Form_Changed();
}

void mParameter_Test_Measure_Switch_Sender() {
    const Busy busy;
    if (!busy.Free()) return;
    mParameter_Test_Clear();
    aDevice_Sender_onoff_wait(true);
    float I = 0, f = 0;
    bool ok = false, open = false, intLow = false, extLow = false;
    aDevice_set_current_mA(mParameter.i_num, I, ok, open, intLow, extLow);
    aDevice_set_Frequency_Hz(mParameter.f_num, f);
    // The open flag found while setting the current is handed on, so the control knows of an open
    // circuit from the start.
    MeasureU_mean_switch_Sender(open, 0);
    mParameter_Test_Show_Results();
}

void mParameter_Test_Measure() {
    const Busy busy;
    if (!busy.Free()) return;
    mParameter_Test_Clear();
    MeasureU_mean(0);
    mParameter_Test_Show_Results();
}
