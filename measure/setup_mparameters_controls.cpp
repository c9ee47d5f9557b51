/*
 * Holds the state of two windows and passes change notices to whichever repaint hook is installed;
 * without a hook a notice does nothing.
 */
#include "measure/setup_mparameters_controls.h"

Setup_mParameters_Form_State Setup_mParameters_Form;
mParameter_Test_Form_State mParameter_Test_Form;

void (*Setup_mParameters_Form_Changed_hook)() = nullptr;
void (*mParameter_Test_Form_Changed_hook)() = nullptr;

void Setup_mParameters_Form_Changed() {
    if (Setup_mParameters_Form_Changed_hook) Setup_mParameters_Form_Changed_hook();
}

void mParameter_Test_Form_Changed() {
    if (mParameter_Test_Form_Changed_hook) mParameter_Test_Form_Changed_hook();
}

// Sends no change notice, so a visible window keeps its old contents until
// Setup_mParameters_Form_Changed or mParameter_Test_Form_Changed is called.
void Setup_mParameters_Controls_Reset() {
    Setup_mParameters_Form = Setup_mParameters_Form_State{};
    mParameter_Test_Form = mParameter_Test_Form_State{};
}
