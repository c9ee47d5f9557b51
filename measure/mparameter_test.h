// The voltage-measurement test (T_Form_mParameter_Test): the current point measured with the present
// parameters, and the results of every reading shown in the test window's state
// (mParameter_Test_Form, measure/setup_mparameters_controls.h).
#pragma once

// "Measure voltage and switch transmitter": the transmitter on, the current step i_num and the
// frequency f_num set, then the point measured with current control. Nothing while a run or another
// test reading is going.
void mParameter_Test_Measure_Switch_Sender();
// "Measure voltage": one averaged reading on whatever is switched now.
void mParameter_Test_Measure();
// "Clear" (also when the window is shown): empty edits, unchecked boxes.
void mParameter_Test_Clear();
// The results of the reading in mData (after every measurement of a run too).
void mParameter_Test_Show_Results();
