// The profile and option sections inside a whole data file as the writer makes it: every key lookup
// searches the whole file, so a key of these sections must not be found in another section's lines.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "core/constvar.h"
#include "core/tools_errormessages.h"
#include "core/tools_fileio.h"
#include "model/gps_movingarray.h"
#include "model/mdata.h"
#include "model/mgrid.h"
#include "model/sonar_settings.h"
#include "survey/mdatashowreadwrite.h"
#include "survey/savedata.h"
#include "survey/setup_electrodes_profile.h"
#include "survey/setup_options.h"
#include "tests/model/test_generators_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

class SectionsInDataFile : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        mDataShow_Grids_Reset();
        GPS_MovingArray_Default(GPS_MovingArray);
        Sonar_Settings_Default(Sonar_Settings);
        FileIO_Clear_Version_Info();
        ErrorMessages_Lines.clear();
        SaveData_Sections_Reset();
        SaveData_Sections[SaveData_Profile].write = [] { Setup_Electrodes_Profile_Readwrite_To_File(0); };
        SaveData_Sections[SaveData_Program_options].write = [] { Setup_Options_Readwrite_To_File(0); };
    }
    void TearDown() override {
        FileIO_close();
        SaveData_Sections_Reset();
    }
    QTemporaryDir dir;
    const std::string file = dir.filePath("survey.tx0").toStdString();
};

TEST_F(SectionsInDataFile, EveryValueComesBackFromAWholeFile) {
    Profile_Name = "Levee 3";
    Profile_User = "Crew C";
    Profile_Comment = "after flood";
    Electrode_Level_1st = 2;
    Electrode_Level_last = 7;
    Electrode_MeasurementType = 1;
    Electrode_DipoleFactor_last = 5;
    Electrode_SP_type = 4;
    mGrid.L = true;
    mGrid.Level_1st = 3;
    Electrode_Positions[12].z_m = -4.5;
    Electrode_Remote_B.used = true;
    Electrode_Remote_B.x_m = 600;
    Options_ResXDInv_save_topography = false;
    Options_Res2DInv_save_remote = true;
    for (int32_t i = 1; i <= 3; ++i) {
        mData_type& d = mData_ary[i];
        d.A = i, d.B = i + 3, d.M = i + 1, d.N = i + 2;
        d.I_mA = 10, d.U_mV = 50, d.rho_ohmm = 100, d.f_Hz = 4.16f, d.n_mean = 3;
        mData_ary_max = i;
    }
    ASSERT_TRUE(SaveData_tx0(file, false, false));

    ConstVar_Reset();
    ProfileFixture::SetUp();
    mGrid.L = false;
    bool ok = false;
    FileIO_open(1, true, file, ok);
    ASSERT_TRUE(ok);
    Setup_Electrodes_Profile_Readwrite_To_File(1);
    Setup_Options_Readwrite_To_File(1);
    EXPECT_TRUE(mData_Read_File_To_mData());
    FileIO_close();

    EXPECT_EQ(Profile_Name, "Levee 3");
    EXPECT_EQ(Profile_User, "Crew C");
    EXPECT_EQ(Profile_Comment, "after flood");
    EXPECT_EQ(Electrode_Level_1st, 2);
    EXPECT_EQ(Electrode_Level_last, 7);
    EXPECT_EQ(Electrode_MeasurementType, 1);
    EXPECT_EQ(Electrode_DipoleFactor_last, 5);
    EXPECT_EQ(Electrode_SP_type, 4);
    EXPECT_TRUE(mGrid.L);
    EXPECT_EQ(mGrid.Level_1st, 3);
    EXPECT_DOUBLE_EQ(Electrode_Positions[12].z_m, -4.5);
    EXPECT_TRUE(Electrode_Remote_B.used);
    EXPECT_DOUBLE_EQ(Electrode_Remote_B.x_m, 600);
    EXPECT_FALSE(Options_ResXDInv_save_topography);
    EXPECT_TRUE(Options_Res2DInv_save_remote);
    EXPECT_EQ(mData_ary_max, 3);
}

}  // namespace
