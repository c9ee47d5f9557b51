#include <gtest/gtest.h>

#include "model/mdata.h"
#include "model/mdata_reciprocal.h"

namespace {

TEST(Wiring, ResettingTheListEmptiesTheReciprocalGroups) {
    mData_reciprocal_ary_max = 3;
    mData_ary_reset();
    EXPECT_EQ(mData_reciprocal_ary_max, 0);
}

}  // namespace
