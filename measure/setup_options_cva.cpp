/*
 * Holds the shared device options and port control state, and puts all three back together.
 */
#include "measure/setup_options_cva.h"

Options_CVA_Type Options_CVA;
bool Options_CVA_COMcheck_while_idle = false;
Setup_Options_CVA_Controls Setup_Options_CVA;

void Options_CVA_Reset() {
    Options_CVA = Options_CVA_Type{};
    Options_CVA_COMcheck_while_idle = false;
    Setup_Options_CVA = Setup_Options_CVA_Controls{};
}
