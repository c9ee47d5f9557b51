// Contact resistances in the whole program: measured on the instrument emulator, whose electrodes and
// remote terminal have known contact resistances, saved by the data-file writer with the survey, and read
// back by the data-file reader into a program that starts afresh; and the record reset as the program
// wires it.
#include <gtest/gtest.h>

#include <array>

#include "core/ini.h"
#include "measure/measurer.h"
#include "measure/measurer_run.h"
#include "measure/measurer_window.h"
#include "model/mparameter.h"
#include "tests/app/readback_fixture.h"
#include "tests/measure/measurer_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

class ContactResistanceFile : public ReadBackFixture {
protected:
    void SetUp() override {
        ReadBackFixture::SetUp();
        Tables_HW2();
        Profile_And_Window_Shown();
        mParameter_default(1);
        mParameter.i_num_Min = 1;  // every step of the instrument may be tried
        mParameter.i_num_Max = 8;
    }

    // A whole run on the emulator with remote electrode B plugged in afterwards.
    void Measure_On_The_Emulator() {
        Electrode_Remote_B.used = true;
        run.Start(43, Emulator_With_Contacts(), &clock);
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Info, "please disconnect all remote electrode connections now")
            .Expect(BoxKind::Confirm, "Measure electrode resistance of remote electrode B ?")
            .Expect(BoxKind::Info, "Remote electrode B must be CONNECTED now")
            .Expect(BoxKind::Info, "Contact resistance measurements completed.")
            .Expect(BoxKind::Info, "Ready\n\nContact resistances of 60 electrodes measured:");
        MeasureR_Button_GoClick();
    }

    Run_Clock clock;
    Emulated_Run run;
};

TEST_F(ContactResistanceFile, MeasuredOnTheInstrumentSavedWithTheSurveyAndReadBack) {
    Measure_On_The_Emulator();
    // What the instrument gave: every electrode at its contact resistance, 9 without contact, B remote.
    for (int32_t n = 1; n <= 60; ++n) {
        if (n == 9) continue;
        ASSERT_TRUE(mDataR_ary[n].measured) << n;
        ASSERT_NEAR(mDataR_ary[n].R_kOhm, Contact_Ohm(n) * 0.001, 0.002) << n;
    }
    ASSERT_TRUE(mDataR_ary[9].no_contact);
    ASSERT_NEAR(mDataR_Remote_B().R_kOhm, kRemote_B_Ohm * 0.001, 0.002);
    EXPECT_FALSE(mDataR_saved);

    ASSERT_TRUE(SaveData_tx0(file, false, true));
    EXPECT_TRUE(mDataR_saved);
    const std::vector<std::string> lines = File_Lines(file);
    // The section stands after the error messages and before the averaged data.
    const long errors = Line_Index(lines, "* Error messages"), section = Line_Index(lines, "* Contact resistances"),
               averaged = Line_Index(lines, "* Averaged data");
    ASSERT_GT(section, 0);
    EXPECT_LT(errors, section);
    EXPECT_LT(section, averaged);
    EXPECT_GE(Line_Index(lines, "* electrode[61] = no profile electrode = by direct plug connected electrode B(remote)"),
              section);
    EXPECT_GE(Line_Index(lines, "* calibration electrodes 1 and 2 : I = "), section);  // details are saved

    std::array<mDataR_Type, 62> measured{};
    for (int32_t n = 1; n <= 61; ++n) measured[size_t(n)] = mDataR_ary[n];
    const MeasureR_Type settings = MeasureR;
    const int32_t step = MeasureR_I_step;

    // A program that starts afresh, with other settings, reads the file.
    Fresh_Program();
    MeasureR_Reset();
    MeasureR_Form_Reset();
    mDataR_ary_reset();
    MeasureR.R_ue_kOhmMax = 3.0f;
    MeasureR.num = 7;
    MeasureR.I_auto = false;
    mParameter.I_num_useMaxPossible = true;
    ASSERT_TRUE(_Form_main_Read_File(file, true));

    for (int32_t n = 1; n <= 61; ++n) {
        SCOPED_TRACE("electrode " + std::to_string(n));
        const mDataR_Type &r = mDataR_ary[n], &was = measured[size_t(n)];
        EXPECT_EQ(r.measured, was.measured);
        EXPECT_EQ(r.no_contact, was.no_contact);
        EXPECT_EQ(r.OK, was.OK);
        if (was.measured) {
            EXPECT_NEAR(r.R_kOhm, was.R_kOhm, 0.0005);
        } else {
            EXPECT_TRUE(Is_Missing(r.R_kOhm));
        }
    }
    EXPECT_FLOAT_EQ(MeasureR.R_ue_kOhmMax, settings.R_ue_kOhmMax);
    EXPECT_NEAR(MeasureR.I_test_mA, settings.I_test_mA, 0.0005);
    // The test current starts again at the step of the run's initial current (the run itself ended at a
    // lower one, which the INI keeps).
    EXPECT_EQ(MeasureR_I_step, 6);
    EXPECT_NE(step, 6);
    EXPECT_EQ(MeasureR.num, settings.num);
    EXPECT_TRUE(MeasureR.I_auto);
    EXPECT_EQ(MeasureR.Eref, 1);
    EXPECT_EQ(MeasureR.Ecal2, 2);
    EXPECT_EQ(MeasureR.Ecal3, 3);
    // The window shows what was read, remote B in the row after the last electrode.
    const MeasureR_Form_State& f = MeasureR_Form;
    ASSERT_EQ(f.StringGrid_R.size(), 62u);
    EXPECT_EQ(f.StringGrid_R[61][3], "B remote");
    EXPECT_EQ(f.StringGrid_R[9][2], "Open");
    EXPECT_EQ(f.StringGrid_R[7][2], "R > max");
    EXPECT_EQ(f.StringGrid_R[20][2], "OK");
    // Electrode 9 has no value: the largest current cannot be used.
    EXPECT_FALSE(mParameter.I_num_useMaxPossible);
    EXPECT_TRUE(mDataR_saved);

    // The run's settings went into the INI file too, and a new session starts with them.
    EXPECT_EQ(Ini_Read_String("Contact resistance measurements", "R max (kOhm)", ""), "10.000");
    MeasureR_Reset();
    MeasureR_FormCreate();
    EXPECT_FLOAT_EQ(MeasureR.R_ue_kOhmMax, 10.0f);
    EXPECT_EQ(MeasureR_I_step, step);
    EXPECT_TRUE(MeasureR.I_auto);
    EXPECT_EQ(MeasureR.num, 1);
}

// The program's record reset (a new list, a file read, File/New) also runs the window's Reset: the old
// calibration no longer holds, and every setting of the window is back at its default.
TEST(ContactResistanceWiring, TheRecordResetRunsTheWindowsReset) {
    Electrode_num_1st = 1, Electrode_num_last = 60;
    R_ref_Ohm = 2000.0f;
    MeasureR.R_ue_kOhmMax = 4.5f;
    MeasureR_I_step = 3;
    MeasureR_Set_SpinEdit_num(5);
    mDataR_ary[4].measured = true;
    mData_ary_reset();
    EXPECT_TRUE(Is_Missing(R_ref_Ohm));
    EXPECT_FLOAT_EQ(MeasureR.R_ue_kOhmMax, 10.0f);
    EXPECT_EQ(MeasureR_I_step, 6);
    EXPECT_EQ(MeasureR_Form.SpinEdit_num.Value, 1);
    EXPECT_EQ(MeasureR.Eref, 1);
    EXPECT_EQ(MeasureR.Ecal3, 3);
    EXPECT_FALSE(mDataR_ary[4].measured);
}

}  // namespace
