// A clean profile for geometry and generator tests: electrodes on the +x line from the settings'
// start values (1..60, 5 m, electrode 1 at 0 m), no remote electrode, an empty list.
#pragma once
#include <gtest/gtest.h>

#include "model/adevice_tables.h"
#include "core/constvar.h"
#include "model/electrode_positions.h"
#include "model/generators_common.h"
#include "model/mdata.h"
#include "model/mgrid.h"
#include "model/mparameter.h"
#include "core/tools.h"

inline void Reset_Remote(Electrode_Position_Type& r) {
    r = Electrode_Position_Type{};
    r.x_m = r.y_m = r.z_m = r.p_m = r.d_m = MissingValue;
}

// Electrodes first..last on the x axis, regenerated from the settings.
inline void Profile_Line(int32_t first, int32_t last) {
    Electrode_num_1st = first;
    Electrode_num_last = last;
    Electrodes_Reset_Positions();
    Electrode_Position_Type& p = Electrode_Positions[first];
    p.x_m = p.y_m = p.z_m = 0;
    Electrodes_Calc_Positions();
}

class ProfileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        mParameter = mParameter_Type{};
        mGrid_Reset();
        for (Electrode_Role r : {Electrode_Role::A, Electrode_Role::B, Electrode_Role::M, Electrode_Role::N})
            Reset_Remote(Electrode_Remote_of(r));
        Electrodes_Clear_Locks();
        Profile_Line(1, 60);
        aDevice_I_uA[1] = 100.0f;
        mData_ary_reset();
        mData_ary_TooMany_shown = false;
        Form_Test_Memo3.clear();
    }
};

inline bool Missing_f(float x) { return Is_Missing(double(x)); }
