#include "app/wiring.h"

#include "model/mdata.h"
#include "model/setup_electrodes_cables.h"
#include "model/mdata_reciprocal.h"
#include "model/mdata_summary.h"
#include "survey/form_mdatashowoverview.h"
#include "survey/savedata.h"
#include "survey/setup_electrodes_profile.h"
#include "survey/setup_options.h"
#include "survey/setup_electrodes_cables_checks.h"

namespace {

// The data file's sections whose units lie above the writer.
void Wire_Data_File_Sections() {
    SaveData_Sections[SaveData_Profile].write = [] { Setup_Electrodes_Profile_Readwrite_To_File(0); };
    SaveData_Sections[SaveData_Program_options].write = [] { Setup_Options_Readwrite_To_File(0); };
}

}  // namespace

void Velmora_Wiring() {
    // The list's reset also empties the reciprocal groups.
    mData_reciprocal_reset_hook = mData_reciprocal_reset;
    // Reading a file's cable section sets the address length the cables need.
    eCable_File_Read_Address_Mode_hook = eCable_Address_Mode_after_File_Read;
    // The coincident-point statistics read their columns from the overview table.
    mData_Overview_Cell_hook = mDataShowOverview_Cell;
    Wire_Data_File_Sections();
    // Storing the cable setup stores the profile's INI keys with it.
    eCable_Profile_Readwrite_INI_hook = Setup_Electrodes_Profile_Readwrite_INI;
}
