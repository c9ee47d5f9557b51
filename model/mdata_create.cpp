/*
 * Builds the shared measurement list from the current settings, once for a profile and once for a
 * mapping grid. Both builders first tell the user how the remote electrodes are wired, unless
 * monitoring runs, then call a generator or the custom-list hook, and finish with the
 * coincident-point check. The profile builder also cuts, mirrors, sorts and thins the list in
 * between. Each of these steps works on the list that the step before it left, so their order
 * decides the result.
 */
#include "model/mdata_create.h"

#include <string>

#include "core/constvar.h"
#include "core/devsettings.h"
#include "core/tools_message.h"
#include "model/generators.h"
#include "model/geofactor.h"
#include "model/mdata.h"
#include "model/mdata_coincident.h"
#include "model/mdata_reshape.h"
#include "model/mdata_sort.h"
#include "model/mgrid.h"
#include "model/mgrid_generators.h"

bool (*Moni_active_hook)() = nullptr;
void (*mData_ary_Custom_List_hook)() = nullptr;
void (*mData_ary_check_hook)() = mData_ary_check;

namespace {

bool Monitoring() { return Moni_active_hook && Moni_active_hook(); }

void Show_Sort() {
    if (Setup_Electrodes_Profile_Show_Sort_hook) Setup_Electrodes_Profile_Show_Sort_hook();
}

// How a remote role of a profile is wired: to its terminal, or to an electrode of the chain.
void Profile_Wiring_Box(char role, int32_t n) {
    const std::string r(1, role);
    if (n == MissingValue_int) {
        Message_Info_EN_DE("Electrode '" + r + "' = " + r + " terminal", "Elektrode '" + r + "' = Anschluss " + r);
    } else {
        const std::string num = std::to_string(n);
        Message_Info_EN_DE("Electrode '" + r + "' = electrode number " + num,
                           "Elektrode '" + r + "' = Elektroden Nummer " + num);
    }
}

// Type 3 has two remote roles, B and N; types 4 and 8 have only B, type 30 has A and B, and type
// 91 has only N. The other types show no box.
void Profile_Wiring_Boxes(int32_t type) {
    switch (type) {
        case 3:
            Profile_Wiring_Box('B', Electrode_Remote_B_num);
            Profile_Wiring_Box('N', Electrode_Remote_N_num);
            break;
        case 4:
        case 8: Profile_Wiring_Box('B', Electrode_Remote_B_num); break;
        case 30:
            Profile_Wiring_Box('A', Electrode_Remote_A_num);
            Profile_Wiring_Box('B', Electrode_Remote_B_num);
            break;
        case 91: Profile_Wiring_Box('N', Electrode_Remote_N_num); break;
        default: break;
    }
}

// A role without an electrode number gets no box here, as the general text shown before it already
// covers that case.
void Grid_Number_Box(const char* role, int32_t n) {
    if (n == MissingValue_int) return;
    const std::string num = std::to_string(n);
    Message_Info_EN_DE(std::string("Electrode ") + role + " = " + num, std::string("Elektrode ") + role + " = " + num);
}

// Unlike the profile, a grid shows nothing for types 4 and 8.
void Grid_Wiring_Boxes(int32_t type) {
    switch (type) {
        case 3:
            Message_Info_EN_DE("Electrodes 'B' and 'N' must be remote",
                               "Elektroden 'B' und 'N' müssen entfernt platziert sein");
            Grid_Number_Box("B", Electrode_Remote_B_num);
            Grid_Number_Box("N", Electrode_Remote_N_num);
            break;
        case 30:
            Message_Info_EN_DE("Electrodes 'A' and 'B' must be remote",
                               "Elektroden 'A' und 'B' müssen entfernt platziert sein");
            Grid_Number_Box("A", Electrode_Remote_A_num);
            Grid_Number_Box("B", Electrode_Remote_B_num);
            break;
        case 91:
            Message_Info_EN_DE("Electrode 'N' must be remote", "Elektrode 'N' muss entfernt platziert sein");
            Grid_Number_Box("N", Electrode_Remote_N_num);
            break;
        default: break;
    }
}

// The IP order where the type allows it; pole arrays take the order of A instead.
void IP_Order(int32_t type) {
    // Runs only when the sort setting is 7. The first group keeps that setting; the pole arrays
    // overwrite it with 1 and all remaining types with 0, which leaves the list in its present
    // order. The setting is changed before Show_Sort so that the display hook finds the new value.
    switch (type) {
        case 0:
        case 1:
        case 2:
        case 5:
        case 7:
        case 10:
        case 101:
        case 102:
            Electrode_mDataSortInc = true;
            Show_Sort();
            mData_ary_sort_IP_rounds(true);
            break;
        case 3:
        case 4:
        case 8:
            Electrode_mDataSortBy = 1;
            Electrode_mDataSortInc = true;
            Show_Sort();
            mData_ary_sort(1, true);
            break;
        default:
            Electrode_mDataSortBy = 0;
            Show_Sort();
            break;
    }
}

}  // namespace

void mData_ary_create() {
    mData_List_Build_Scope scope;
    const int32_t type = Electrode_MeasurementType;
    // With roll-back the generator makes the whole list, and the cut below keeps the roll-back part.
    const bool rollon = electrode_rollon, rollback = electrode_rollback;
    if (rollback) electrode_rollon = electrode_rollback = false;
    if (!Monitoring()) Profile_Wiring_Boxes(type);
    if (type == 6) {
        if (mData_ary_Custom_List_hook) mData_ary_Custom_List_hook();
    } else {
        Electrodes_Generate_Profile();
    }
    // The flags are settings: they come back even when nothing was generated.
    electrode_rollon = rollon;
    // Both flags must be back before the roll-back cut, which reads them again to choose its mode.
    // If they were still cleared, the cut would keep every point.
    electrode_rollback = rollback;
    // An empty list skips all later steps, the coincident-point check included.
    if (mData_ary_max <= 0) return;

    if (rollback) mData_ary_reduce_using_RollOn_RollBack();
    mData_ary_reduce_depth_settings();
    // Directions 1 and 3 replace the points in place; 2 and 4 append the partners and can double
    // the list. This comes before the sort, so that appended points are sorted in with the others.
    switch (Electrode_SpreadDirection) {
        case 1: mData_ary_reverse(false); break;
        case 2: mData_ary_reverse(true); break;
        case 3: mData_ary_reciprocal(false); break;
        case 4: mData_ary_reciprocal(true); break;
        default: break;
    }
    if (mData_ary_sort_allowed(type, Electrode_mDataSortBy)) mData_ary_sort(Electrode_mDataSortBy, Electrode_mDataSortInc);
    // Done after the general sort, which would otherwise reorder the interleaved list.
    if (type == 10) mData_ary_interleave_FRG();
    if (Electrode_mDataSortBy == 7) IP_Order(type);
    if (DevSettings.CheckBox_ohne_K_groesser) mData_ary_delete_K_above(DevSettings.SpinEdit_ohne_K_groesse);
    // Comes last because the check stores list indices, which any later deletion or sort would
    // make stale.
    if (mData_ary_check_hook) mData_ary_check_hook();
}

void mData_ary_create_XYZ() {
    if (!Monitoring()) Grid_Wiring_Boxes(mGrid.MeasurementType);
    mGrid_Electrodes_Configurations();
    // Type 6 takes its list from the hook, after the grid generator has run.
    if (mGrid.MeasurementType == 6 && mData_ary_Custom_List_hook) mData_ary_Custom_List_hook();
    if (mData_ary_max > 0 && mData_ary_check_hook) mData_ary_check_hook();
}
