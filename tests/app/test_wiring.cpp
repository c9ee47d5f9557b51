#include <gtest/gtest.h>

#include "model/mdata.h"
#include "model/mdata_reciprocal.h"
#include "survey/savedata.h"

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

}  // namespace
