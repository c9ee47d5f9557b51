// The profile window's tests start from a clean profile (electrodes 1..60 on the x axis, the factory
// cables), a private INI file, a File/New that empties the list as the main window's does, and the
// window's state filled from the settings.
#pragma once
#include <QTemporaryDir>
#include <ostream>
#include <string>
#include <vector>

#include "core/constvar.h"
#include "core/tools.h"
#include "model/electrode_positions.h"
#include "model/mdata.h"
#include "survey/electrode_positions_window.h"
#include "survey/setup_electrodes_profile_form.h"
#include "survey/setup_electrodes_profile_levels.h"
#include "survey/setup_electrodes_profile_positions.h"
#include "survey/setup_electrodes_profile_set.h"
#include "tests/model/test_generators_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace profile_test {

constexpr int32_t R = MissingValue_int;  // a remote role

struct Quad {
    int32_t A, B, M, N;
    bool operator==(const Quad&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Quad& q) {
    auto e = [](int32_t n) { return n == R ? std::string("R") : std::to_string(n); };
    return os << "(A" << e(q.A) << " B" << e(q.B) << " M" << e(q.M) << " N" << e(q.N) << ")";
}

inline std::vector<Quad> List() {
    std::vector<Quad> q;
    for (int32_t i = 1; i <= mData_ary_max; ++i) q.push_back({mData_ary[i].A, mData_ary[i].B, mData_ary[i].M, mData_ary[i].N});
    return q;
}

inline int File_New_Count = 0;

inline Setup_Electrodes_Profile_Form_State& Form() { return Setup_Electrodes_Profile_Form; }
inline Setup_Electrodes_Profile_State& Positions() { return Setup_Electrodes_Profile; }

// The window's type choice as a user makes it.
inline void Choose_Type(int32_t code) {
    Form().ComboBox_Electrode_MeasurementType = Profile_Type_Index(code);
    Profile_Type_Controls(true);
}

class ProfileWindowTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        ProgrammPfadIniName = dir.filePath("Velmora.INI").toStdString();
        File_New_Count = 0;
        Profile_File_New_hook = [] {
            ++File_New_Count;
            mData_ary_reset();
            if (!Profile_Keep_Positions) Electrodes_Reset_Positions();
            return true;
        };
        Profile_Settings_to_Form(false, false);
    }
    QTemporaryDir dir;
};

}  // namespace profile_test
