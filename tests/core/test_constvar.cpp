/*
 * Pins the start values of the program's global settings and checks that ConstVar_Reset brings
 * changed ones back. The tests share these globals: the first two read them without a reset of
 * their own, so a test that changes a setting has to end with ConstVar_Reset.
 */
#include <gtest/gtest.h>

#include "core/constvar.h"

namespace {

TEST(ConstVar, StartValuesDescribeTheDefaultProfile) {
    EXPECT_EQ(Electrode_num_1st, 1);
    EXPECT_EQ(Electrode_num_last, 60);
    EXPECT_FLOAT_EQ(Electrode_m, 5.0f);
    EXPECT_EQ(Electrode_MeasurementType, 0);
    EXPECT_EQ(Electrode_MeasurementType_Name(Electrode_MeasurementType), "Wenner");
    EXPECT_EQ(Profile_Name, "test");
    EXPECT_EQ(Electrode_Remote_A_num, MissingValue_int);
    EXPECT_EQ(Electrode_Remote_N_num, MissingValue_int);
    EXPECT_EQ(eCable_numMax, 6);
    EXPECT_EQ(Options_CSV_delimiter, ';');
    EXPECT_EQ(MainForm_DataTable_height, 106);
    EXPECT_FLOAT_EQ(Electrode_FRG_KMax, 15000.0f);
    // Exactly one of the FRG and one of the MGA depth rules.
    EXPECT_EQ(int(Electrode_FRG_pZ_fac_original) + Electrode_FRG_pZ_fac_MGA + Electrode_FRG_pZ_fac_DipDip, 1);
    EXPECT_EQ(int(Electrode_MGA_pZ_fac_original) + Electrode_MGA_pZ_fac_WennerSchlumberger, 1);
}

TEST(ConstVar, CableTablesStartAsTheFactoryTable) {
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        // Entries count from 1 and cover 20 electrodes each: cable 3 runs from 20 * 2 + 1 = 41 to
        // 60, so the three cables in use end at the default last electrode.
        EXPECT_EQ(eCable_Default[i].eNum_1st, 20 * (i - 1) + 1);
        EXPECT_EQ(eCable_Default[i].eNum_last, 20 * i);
        EXPECT_EQ(eCable_Default[i].used, i <= 3);
        EXPECT_EQ(eCable_Default[i].name, std::to_string(i));
        EXPECT_EQ(eCable[i].eNum_1st, eCable_Default[i].eNum_1st);
        EXPECT_EQ(eCable[i].used, eCable_Default[i].used);
    }
}

TEST(ConstVar, ResetRestoresEveryGroup) {
    // Each setting is moved off its start value first; otherwise a reset that skipped it would
    // still pass.
    Electrode_num_last = 200;
    Profile_Name = "line 7";
    eCable[2].used = false;
    ProgrammSimulation = true;
    Options_CSV_delimiter = '\t';
    mData_ary_resort_reduce_percent = 50;
    ConstVar_Reset();
    EXPECT_EQ(Electrode_num_last, 60);
    EXPECT_EQ(Profile_Name, "test");
    EXPECT_TRUE(eCable[2].used);
    EXPECT_FALSE(ProgrammSimulation);
    EXPECT_EQ(Options_CSV_delimiter, ';');
    EXPECT_EQ(mData_ary_resort_reduce_percent, 100);
}

TEST(ConstVar, TypeNames) {
    // 55 is a code without a name here: the answer is an empty text.
    const std::pair<int, const char*> names[] = {{1, "Dipole-Dipole"}, {9, "Multiple gradient array"},
                                                 {91, "Self potential (SP,M)"}, {102, "Wenner + Schlumberger"},
                                                 {55, ""}};
    for (const auto& [code, name] : names) EXPECT_EQ(Electrode_MeasurementType_Name(code), name) << code;
}

TEST(ConstVar, DeveloperModeComesFromTheEnvironment) {
    setenv("VELMORA_DEVELOPER", "1", 1);
    // The variable is picked up by the reset, so it has to be set before the call. Its value
    // counts, not its presence: "0" switches the mode off.
    ConstVar_Reset();
    EXPECT_TRUE(ProgrammZuHause);
    setenv("VELMORA_DEVELOPER", "0", 1);
    ConstVar_Reset();
    EXPECT_FALSE(ProgrammZuHause);
    unsetenv("VELMORA_DEVELOPER");
}

}  // namespace
