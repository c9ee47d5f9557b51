// Contact resistances measured through the real driver library on the instrument emulator, whose
// electrodes and remote terminal have known contact resistances.
#include <gtest/gtest.h>

#include "core/ini.h"
#include "core/tools_errormessages.h"
#include "measure/measurer.h"
#include "measure/measurer_run.h"
#include "measure/measurer_window.h"
#include "tests/measure/measurer_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

class ContactRun : public ::testing::Test {
protected:
    void SetUp() override {
        Profile_And_Window_Shown();
        mParameter_default(1);
        // Every step of the instrument may be tried.
        mParameter.i_num_Min = 1;
        mParameter.i_num_Max = 8;
    }
    Run_Clock clock;
    Emulated_Run run;
};

TEST_F(ContactRun, EveryElectrodeComesOutAtItsContactResistanceAndIsStoredAndReadBack) {
    Electrode_Remote_B.used = true;
    run.Start(41, Emulator_With_Contacts(), &clock);
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Info, "please disconnect all remote electrode connections now")
        .Expect(BoxKind::Confirm, "Measure electrode resistance of remote electrode B ?")
        .Expect(BoxKind::Info, "Remote electrode B must be CONNECTED now")
        .Expect(BoxKind::Info, "Contact resistance measurements completed.")
        .Expect(BoxKind::Info, "Ready\n\nContact resistances of 60 electrodes measured:");
    MeasureR_Button_GoClick();

    // The calibration found the reference electrode's own share.
    EXPECT_NEAR(R_ref_Ohm, 2000.0, 1.0);
    for (int32_t n = 1; n <= 60; ++n) {
        SCOPED_TRACE("electrode " + std::to_string(n));
        const mDataR_Type& r = mDataR_ary[n];
        if (n == 9) {
            EXPECT_FALSE(r.measured);
            EXPECT_TRUE(r.no_contact);
            EXPECT_TRUE(Is_Missing(r.R_kOhm));
            continue;
        }
        ASSERT_TRUE(r.measured);
        EXPECT_FALSE(r.no_contact);
        EXPECT_NEAR(r.R_kOhm, Contact_Ohm(n) * 0.001, 0.002);
        EXPECT_EQ(r.OK, Contact_Ohm(n) <= 10000.0);
    }
    // The pairs that gave each record.
    EXPECT_EQ(mDataR_ary[2].electrode1, 2);
    EXPECT_EQ(mDataR_ary[2].electrode2, 3);
    EXPECT_EQ(mDataR_ary[20].electrode1, 1);
    EXPECT_EQ(mDataR_ary[20].electrode2, 20);
    EXPECT_NEAR(mDataR_ary[5].I_mA, 15.0, 1e-3);
    EXPECT_NEAR(mDataR_ary[5].U_V, 0.015 * (2000.0 + Contact_Ohm(5)), 0.01);
    // Electrode 9 took the current down to the lowest step; from there it climbed to 1 mA again.
    EXPECT_NEAR(mDataR_ary[20].I_mA, 1.0, 1e-3);
    EXPECT_NEAR(mDataR_ary[20].U_V, 0.001 * (2000.0 + Contact_Ohm(20)), 0.001);
    // Remote B, plugged into the instrument, is the record after the last electrode.
    EXPECT_TRUE(mDataR_Remote_B().measured);
    EXPECT_NEAR(mDataR_Remote_B().R_kOhm, kRemote_B_Ohm * 0.001, 0.002);
    EXPECT_EQ(MeasureR_Form.StringGrid_R[61][3], "B remote");
    // The summary counts electrode 7 above the limit and electrode 9 without contact.
    const std::string& summary = boxes.shown.back().text;
    EXPECT_NE(summary.find("\n1 electrode(s) show too high contact resistances R > 10.000 kOhm"), std::string::npos)
        << summary;
    EXPECT_NE(summary.find("\n1 electrode(s) have no contact"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("are OK"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Remote electrode B =  2.500 kOhm"), std::string::npos) << summary;
    // Everything is off again, and the settings went into the INI file.
    EXPECT_FALSE(mParameter.measuring);
    EXPECT_FALSE(run.emu->State().transmitter_on);
    EXPECT_EQ(MeasureR_Form.Button_Go, MeasureR_Go_Start);
    EXPECT_TRUE(mDataR_measured);
    EXPECT_FALSE(mDataR_saved);
    const std::string section = "Contact resistance measurements";
    EXPECT_EQ(Ini_Read_String(section, "R max (kOhm)", ""), "10.000");
    EXPECT_EQ(Ini_Read_Integer(section, "I (step)", 0), MeasureR_I_step);
    EXPECT_TRUE(Ini_Read_Boolean(section, "I auto", false));
    EXPECT_EQ(Ini_Read_Integer(section, "num", 0), 1);

    // The data file holds them with their pairs, and gives them back.
    std::array<mDataR_Type, 62> measured{};
    for (int32_t n = 1; n <= 61; ++n) measured[size_t(n)] = mDataR_ary[n];
    const std::vector<std::string> lines = Section_Round_Trip();
    EXPECT_TRUE(Has_Line(lines, "* calibration electrodes # = 1, 2, 3")) << lines.size();
    EXPECT_TRUE(Has_Line(lines, "* electrode[61] = no profile electrode = by direct plug connected electrode B(remote)"));
    EXPECT_TRUE(Has_Line(lines, "9         -> no contact, transmitter overload"));
    for (int32_t n = 1; n <= 61; ++n) {
        SCOPED_TRACE("electrode " + std::to_string(n));
        EXPECT_EQ(mDataR_ary[n].measured, measured[size_t(n)].measured);
        EXPECT_EQ(mDataR_ary[n].no_contact, measured[size_t(n)].no_contact);
        EXPECT_EQ(mDataR_ary[n].OK, measured[size_t(n)].OK);
        if (measured[size_t(n)].measured) {
            EXPECT_NEAR(mDataR_ary[n].R_kOhm, measured[size_t(n)].R_kOhm, 0.0005);
        }
    }
    EXPECT_EQ(MeasureR.Eref, 1);
    EXPECT_EQ(MeasureR.Ecal3, 3);
    EXPECT_FLOAT_EQ(MeasureR.R_ue_kOhmMax, 10.0f);
    EXPECT_NEAR(MeasureR.I_test_mA, 15.0, 1e-3);
    EXPECT_TRUE(MeasureR.I_auto);

    // The INI settings come back in a new session.
    MeasureR_Reset();
    MeasureR_FormCreate();
    EXPECT_FLOAT_EQ(MeasureR.R_ue_kOhmMax, 10.0f);
    EXPECT_EQ(MeasureR_I_step, Ini_Read_Integer(section, "I (step)", 0));
}

// The test current follows the transmitter voltage: too high a voltage repeats the pass one step lower,
// too low a voltage one step higher, until the voltage lies between 1 and 1000 V.
struct Step_Case {
    const char* name;
    double circuit_Ohm;   // both contacts of the pair
    int32_t step_after;   // the step the next electrode starts at
};

class Current_Control : public ::testing::TestWithParam<Step_Case> {};

TEST_P(Current_Control, RepeatsThePassAtTheNextStepAndMeasuresThere) {
    const Step_Case& c = GetParam();
    Run_Clock clock;
    Profile_And_Window_Shown();
    mParameter_default(1);
    mParameter.i_num_Min = 1, mParameter.i_num_Max = 8;
    emulator::Emulator_Options o = Emulator_Line();
    o.max_transmitter_V = 5000.0;
    o.contact_Ohm[kAddress_Offset + 1] = c.circuit_Ohm / 2;
    o.contact_Ohm[kAddress_Offset + 2] = c.circuit_Ohm / 2;
    Emulated_Run run;
    run.Start(42 + int(c.step_after), o, &clock);
    mParameter.measuring = true;
    MeasureR_Set_SpinEdit_I(4);  // 1 mA
    bool no_contact = true;
    float I = 0, U = 0;
    const float R = MeasureR_Measure_Pair(1, 2, 1, no_contact, I, U);
    mParameter.measuring = false;
    EXPECT_FALSE(no_contact);
    // At 1 mA the reading would have been rejected; the value comes from the next step.
    EXPECT_NEAR(R, c.circuit_Ohm, 1e-3 * c.circuit_Ohm);
    EXPECT_EQ(MeasureR_I_step, c.step_after);
    EXPECT_EQ(MeasureR_Form.SpinEdit_I.Value, c.step_after);
    EXPECT_NEAR(I, float(aDevice_I_uA[c.step_after]) * 0.001f, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(ContactRun, Current_Control,
                         ::testing::Values(Step_Case{"TooHighGoesDown", 1.5e6, 3},  // 1500 V at 1 mA
                                           Step_Case{"TooLowGoesUp", 500.0, 5}),    // 0.5 V at 1 mA
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactRun, RefusesWhileASurveyRunsAndLeavesItsInstrumentAlone) {
    run.Start(47, Emulator_With_Contacts(), &clock);
    // A survey point is being measured: electrodes switched, transmitter on.
    mParameter.measuring = true;
    mData = mData_ary[5];
    aDevice_set_ABMN(true, true, true, mData.A, mData.B, mData.M, mData.N);
    aDevice_Sender_onoff_wait(true);
    float I = 0;
    bool ok = false, open = false, low = false, extLow = false;
    aDevice_set_current_mA(5, I, ok, open, low, extLow);
    const mData_type point = mData;
    const int32_t i_num = mParameter.i_num;
    const emulator::Instrument_State before = run.emu->State();
    const int64_t calls = aDevice_Library_Calls;
    mDataR_measured = true;

    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "Please stop the running measurement first");
    MeasureR_Button_GoClick();

    EXPECT_EQ(aDevice_Library_Calls, calls);  // not one word to the instrument
    EXPECT_TRUE(mParameter.measuring);
    EXPECT_EQ(mParameter.i_num, i_num);
    EXPECT_TRUE(mParameter.Sender_on);
    const emulator::Instrument_State after = run.emu->State();
    EXPECT_TRUE(after.transmitter_on);
    EXPECT_EQ(after.current_step, before.current_step);
    EXPECT_EQ(after.roles.A, before.roles.A);
    EXPECT_EQ(after.roles.M, before.roles.M);
    EXPECT_EQ(mData.A, point.A);
    EXPECT_EQ(mData.N, point.N);
    EXPECT_EQ(mData.U_Sender_V, point.U_Sender_V);
    EXPECT_EQ(mData.I_mA, point.I_mA);
    EXPECT_TRUE(mDataR_measured);
    EXPECT_EQ(MeasureR_Form.Button_Go, MeasureR_Go_Start);
    mParameter.measuring = false;
}

// The instrument of the time-out test, which stops answering once electrode 11 is shown.
emulator::Instrument_Emulator* g_pulled_emu = nullptr;
Run_Clock* g_pulled_clock = nullptr;

TEST_F(ContactRun, ADriverTimeoutEndsTheRunWithTheResultsSoFar) {
    run.Start(48, Emulator_With_Contacts(), &clock);
    g_pulled_emu = run.emu.get(), g_pulled_clock = &clock;
    MeasureR_Form_Changed_hook = [] {
        if (MeasureR_Form.StringGrid_R_Row != 11 || MeasureR_Form.StringGrid_R[11][1].empty()) return;
        emulator::Faults f;
        f.no_echo = f.dropped_line = true;
        g_pulled_emu->Set_Faults(f);
        g_pulled_clock->Silent(true);
    };
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Info, "COM timeout: Measurement of contact resistance failed")
        .Expect(BoxKind::Info, "Ready\n\nContact resistances of 11 electrodes measured:");
    MeasureR_Button_GoClick();
    MeasureR_Form_Changed_hook = nullptr;
    clock.Silent(false);
    run.emu->Clear_Faults();

    for (int32_t n = 1; n <= 11; ++n) {
        if (n == 9) continue;
        EXPECT_TRUE(mDataR_ary[n].measured) << n;
    }
    EXPECT_FALSE(mDataR_ary[12].measured);
    EXPECT_FALSE(mParameter.measuring);
    EXPECT_NE(std::find(ErrorMessages_Lines.begin(), ErrorMessages_Lines.end(),
                        "COM timeout: Measurement of contact resistance failed"),
              ErrorMessages_Lines.end());
}

}  // namespace
