#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/loaddata_tx0.h"
#include "core/constvar.h"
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

// Set of the profile window reaches the main window's commands as the main window hands them to the
// reader: File/New first, then its tabs and its File menu with the new list.
TEST(Wiring, TheProfileWindowsSetRunsTheMainWindowsCommands) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProgrammPfadIniName = dir.filePath("Velmora.INI").toStdString();
    Electrode_num_1st = 1, Electrode_num_last = 60;
    for (int64_t i = 1; i <= 3; ++i) eCable[i] = eCable_Type{int32_t(20 * i - 19), int32_t(20 * i), true, std::to_string(i)};
    eCable_numMax = 3;
    g_calls.clear();
    LoadData_Hook.File_New = [] {
        g_calls.push_back("new");
        mData_ary_reset();
    };
    LoadData_Hook.Show_Tabs = [] { g_calls.push_back("tabs"); };
    LoadData_Hook.Enable_File_Menu = [](bool data) { g_calls.push_back(data ? "menu with data" : "menu"); };
    Profile_Settings_to_Form(true, false);
    ASSERT_TRUE(Profile_Set());
    EXPECT_GT(mData_ary_max, 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"new", "tabs", "menu with data"}));
    LoadData_Hook = LoadData_Hooks{};
}

}  // namespace
