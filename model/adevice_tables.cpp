/*
 * Stores the instrument's step tables and limits; after a reset each range is the single step 1,
 * whose table entry is -1, so no usable value exists yet.
 */
#include "model/adevice_tables.h"

RangeArray<float, 1, 10> aDevice_f_Hz(-1.0f);
RangeArray<float, 1, 10> aDevice_I_uA(-1.0f);
int32_t aDevice_f_num_Min = 1, aDevice_f_num_Max = 1, aDevice_f_num_default = 1;
int32_t aDevice_i_num_Min = 1, aDevice_i_num_Max = 1, aDevice_i_num_default = 1;
bool aDevice_allow_AB_on = false;

void aDevice_Tables_Reset() {
    aDevice_f_Hz.Fill(-1.0f);
    aDevice_I_uA.Fill(-1.0f);
    aDevice_f_num_Min = aDevice_f_num_Max = aDevice_f_num_default = 1;
    aDevice_i_num_Min = aDevice_i_num_Max = aDevice_i_num_default = 1;
    aDevice_allow_AB_on = false;
}
