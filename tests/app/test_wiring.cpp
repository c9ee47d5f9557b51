#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/loaddata_tx0.h"
#include "core/constvar.h"
#include "core/tools_errormessages.h"
#include "model/electrode_positions.h"
#include "model/mdata.h"
#include "model/mdata_reciprocal.h"
#include "model/setup_electrodes_cables.h"
#include "survey/savedata.h"
#include "survey/setup_electrodes_profile_form.h"
#include "survey/setup_electrodes_profile_levels.h"
#include "survey/setup_electrodes_profile_set.h"

namespace {

TEST(Wiring, ResettingTheListEmptiesTheReciprocalGroups) {
    mData_reciprocal_ary_max = 3;
    mData_ary_reset();
    EXPECT_EQ(mData_reciprocal_ary_max, 0);
}

TEST(Wiring, TheDataFileWritesTheProfileAndOptionsSections) {
    EXPECT_NE(SaveData_Sections[SaveData_Profile].write, nullptr);
    EXPECT_NE(SaveData_Sections[SaveData_Program_options].write, nullptr);
}

std::vector<std::string> g_calls;

// Set of the profile window starts over with the main window's File/New and ends with its tabs: the
// list of the new survey is built, and what an earlier survey left behind is gone.
TEST(Wiring, TheProfileWindowsSetStartsWithFileNewAndShowsTheTabs) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProgrammPfadIniName = dir.filePath("Velmora.INI").toStdString();
    Electrode_num_1st = 1, Electrode_num_last = 60;
    for (int64_t i = 1; i <= 3; ++i) eCable[i] = eCable_Type{int32_t(20 * i - 19), int32_t(20 * i), true, std::to_string(i)};
    eCable_numMax = 3;
    ErrorMessages_Lines = {"12 : Receiver OVLD"};
    mData_saved = mDataR_saved = true;
    g_calls.clear();
    // Set shows the tabs through the main window's routine, the one the reader uses.
    ASSERT_NE(Profile_Main_Show_Tabs_hook, nullptr);
    EXPECT_EQ(Profile_Main_Show_Tabs_hook, LoadData_Hook.Show_Tabs);
    void (*const wired)() = Profile_Main_Show_Tabs_hook;
    Profile_Main_Show_Tabs_hook = [] { g_calls.push_back("tabs"); };
    Profile_Settings_to_Form(true, false);
    ASSERT_TRUE(Profile_Set());
    EXPECT_GT(mData_ary_max, 0);
    EXPECT_TRUE(ErrorMessages_Lines.empty());  // File/New emptied the error log
    EXPECT_EQ(g_calls, (std::vector<std::string>{"tabs"}));
    Profile_Main_Show_Tabs_hook = wired;
}

}  // namespace
