#include "app/wiring.h"

#include "model/mdata.h"
#include "model/mdata_reciprocal.h"

void Velmora_Wiring() {
    // The list's reset also empties the reciprocal groups.
    mData_reciprocal_reset_hook = mData_reciprocal_reset;
}
