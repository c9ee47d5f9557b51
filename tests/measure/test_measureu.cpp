// The current control and the readings of one configuration, on the simulated receiver.
#include <gtest/gtest.h>

#include <cmath>

#include "core/devsettings.h"
#include "core/tools_errormessages.h"
#include "measure/measureu.h"
#include "measure/measureu_simulation.h"
#include "model/gps_movingarray.h"
#include "tests/measure/measure_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

// The simulated receiver's voltage for the current step now set, and how many readings were taken.
std::function<double(int32_t step, int reading)> g_voltage;
// Raised after the voltage has been computed, so the first call of the hook passes 0 to g_voltage.
int g_readings = 0;

// The Hydro check runs before every device step; here it plays the ground: the voltage follows the
// current step, as a real one does.
bool Voltage_Follows_Current() {
    // With g_voltage null the simulated voltage stays as the test set it, which the self-potential
    // test relies on. Otherwise it is recomputed from the step in force at this moment, so a step
    // changed by the current control shows in the next reading.
    if (g_voltage) mData.U_mV_simulation = float(g_voltage(mParameter.i_num, g_readings));
    ++g_readings;
    // False lets the measurement go on; a hook that returns true makes MeasureU_mean_switch_Sender
    // return false.
    return false;
}

class OnePoint : public ::testing::Test {
protected:
    // g_voltage, g_readings and the hook are globals that outlive a test, so they are set anew
    // here. mData is a working copy of the first profile point. Tests that need other limits
    // change mParameter afterwards, because mParameter_default would overwrite them.
    void SetUp() override {
        ProgrammSimulation = true;
        Simulation_wait_ms = 0;
        Tables_HW2();
        mParameter_default(1);  // steps 3..8, window 10..250 mV, 2..5 readings, 9 rounds
        mParameter.Sender_on = true;
        Wenner_Profile(1);
        mData = mData_ary[1];
        g_voltage = nullptr;
        g_readings = 0;
        Measure_Hooks.Hydro_Rho_Timeout_Check = Voltage_Follows_Current;
    }
    // U = 3.18 mV per mA, as a Wenner point of 5 m over 100 Ohm m.
    static double Proportional(int32_t step, int) { return 3.18 * aDevice_I_uA[step] * 0.001; }
    platform::ScopedVirtualClock clock;
};

TEST_F(OnePoint, CurrentRisesIntoTheWindowAndTheReadingIsAveraged) {
    g_voltage = Proportional;
    mParameter.i_num = mParameter.i_num_Min;  // 0.1 mA: 0.3 mV
    EXPECT_TRUE(MeasureU_mean_switch_Sender(false, 1));
    EXPECT_EQ(mParameter.i_num, 5);  // 5 mA: 15.9 mV
    EXPECT_EQ(mData.n_ABMN, 3);
    EXPECT_EQ(mData.n_mean, 2);
    EXPECT_TRUE(mData.measured_OK);
    EXPECT_TRUE(mData.measured_quality);
    EXPECT_NEAR(mData.U_mV, 15.9, 1e-3);
    EXPECT_FLOAT_EQ(mData.I_mA, 5.0f);
    EXPECT_NEAR(mData.rho_ohmm, 15.9 / 5.0 * mData.K_m, 1e-3);
    // With a single value taken so far (rho_n is 1), the mean must equal that value.
    EXPECT_FLOAT_EQ(mData.rho_mean_ohmm, mData.rho_ohmm);
    EXPECT_EQ(mData.rho_n, 1);
    EXPECT_TRUE(ErrorMessages_Lines.empty());
    EXPECT_TRUE(Form_Main_Measure.CWButton_mV_OK);
}

struct Control_Case {
    const char* name;
    int32_t start_step, i_min, i_max;
    // Receives the current step and the running reading index, and returns mV.
    std::function<double(int32_t, int)> voltage;
    bool ovld;
    const char* line;  // the point's error line; empty: none
    // Compared with mData.n_ABMN, the number of passes including the first.
    int32_t rounds;
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one from OnePoint.
class Control : public OnePoint, public ::testing::WithParamInterface<Control_Case> {};

TEST_P(Control, EndsWithItsErrorLine) {
    const Control_Case& c = GetParam();
    g_voltage = c.voltage;
    mParameter.i_num_Min = c.i_min;
    mParameter.i_num_Max = c.i_max;
    mParameter.i_num = c.start_step;
    // The overload is set through the simulation's knob, apart from g_voltage. That row's 100 mV
    // lies inside the window, so its error line comes from the overload and not from the voltage.
    if (c.ovld) MeasureU_Simulation_Set_U(MeasureU_Simulation.CWKnob_U_simulation.Max);
    // The result is true even for rows that end in an error line: it tells that the measurement
    // was carried through, not that the value is good. The 7 returns as the prefix of the line.
    EXPECT_TRUE(MeasureU_mean_switch_Sender(false, 7));
    EXPECT_EQ(mData.n_ABMN, c.rounds);
    if (*c.line) {
        // ASSERT rather than EXPECT, because the next line indexes the first element and must not
        // run on an empty list.
        ASSERT_EQ(ErrorMessages_Lines.size(), 1u);
        EXPECT_EQ(ErrorMessages_Lines[0], c.line);
    } else {
        // The streamed element is evaluated only when the check fails, that is when the list has
        // at least one line.
        EXPECT_TRUE(ErrorMessages_Lines.empty()) << ErrorMessages_Lines[0];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Control,
    ::testing::Values(
        // A single current step: one round, nothing further to try, and no range to complain about.
        Control_Case{"SingleStep", 5, 5, 5, [](int32_t, int) { return 1.0; }, false, "", 1},
        Control_Case{"TooHighAtTheLowestStep", 3, 3, 8, [](int32_t, int) { return 400.0; }, false,
                     "7 : U out of range", 1},
        Control_Case{"OverloadAtTheLowestStep", 3, 3, 8, [](int32_t, int) { return 100.0; }, true,
                     "7 : Receiver OVLD / U out of range", 1},
        // Too high at step 5, too low one step down: nowhere to go.
        Control_Case{"LowAfterHigh", 5, 3, 8, [](int32_t s, int) { return s >= 5 ? 400.0 : 5.0; }, false,
                     "7 : U low / U out of range", 2},
        Control_Case{"TooLowAtTheHighestStep", 7, 3, 8, [](int32_t, int) { return 1.0; }, false,
                     "7 : U out of range", 2}),
    [](const auto& info) { return info.param.name; });

// The start step already gives 15.9 mV, so no current change adds readings. A single reading has
// no scatter, hence a deviation of 0 percent.
TEST_F(OnePoint, OneReadingWhenOnlyOneIsAsked) {
    g_voltage = Proportional;
    mParameter.i_num = 5;
    mParameter.n_mean_min = 1;
    EXPECT_TRUE(MeasureU_mean_switch_Sender(false, 1));
    EXPECT_EQ(mData.n_mean, 1);
    EXPECT_FLOAT_EQ(mData.dU_proz, 0.0f);
    EXPECT_EQ(Form_Main_Measure.ListBox_mV.Items.size(), 1u);
}

// Calls the averaging directly, without the current control around it, so the step has to be set
// beforehand.
TEST_F(OnePoint, FirstReadingTakesItWhenTheMethodSaysSo) {
    g_voltage = Proportional;
    mParameter.i_num = 5;
    mParameter.n_mean_then_Current = true;
    mParameter.n_mean_min = 1;
    mParameter.Method = 3;
    EXPECT_TRUE(MeasureU_mean(0));
    EXPECT_EQ(mData.n_mean, 1);
    EXPECT_TRUE(mData.measured_quality);
}

// The voltage alternates between 200 and 20 mV. Both lie inside the window, so the scatter and not
// the range is at fault. Averaging gives up at the maximum of five readings; the mean is kept with
// measured_OK true, and measured_quality false marks it as doubtful.
TEST_F(OnePoint, UnstableAverageUpToTheMaximumIsKeptButMarked) {
    g_voltage = [](int32_t, int k) { return k % 2 ? 20.0 : 200.0; };
    mParameter.i_num = 5;
    EXPECT_TRUE(MeasureU_mean_switch_Sender(false, 3));
    EXPECT_TRUE(mData.measured_OK);
    EXPECT_FALSE(mData.measured_quality);
    EXPECT_TRUE(mData.measured_N_meanMax);
    EXPECT_EQ(mData.n_mean, 5);
    EXPECT_FALSE(Is_Missing(mData.U_mV));
    ASSERT_EQ(ErrorMessages_Lines.size(), 1u);
    EXPECT_EQ(ErrorMessages_Lines[0], "3 : U% not stable");
    EXPECT_EQ(ErrorMessages_Counters.U_not_stable, 1);
}

// Both limits are clamped to 1..10000: 50000 and 20000 become 10000, while 0 and -3 become 1. The
// alternating voltage never settles, so the averaging runs up to the clamp.
TEST_F(OnePoint, AveragingNeverPassesItsTenThousandReadings) {
    g_voltage = [](int32_t, int k) { return k % 2 ? 20.0 : 200.0; };
    mParameter.i_num = 5;
    mParameter.n_mean_min = 50000;  // as a data file or INI may hold them
    mParameter.n_mean_max = 20000;
    EXPECT_EQ(MeasureU_n_mean_max(), 10000);
    EXPECT_EQ(MeasureU_n_mean_min(), 10000);
    mParameter.n_mean_then_Current = true;
    MeasureU_mean(0);
    EXPECT_EQ(mData.n_mean, 10000);
    EXPECT_TRUE(mData.measured_N_meanMax);
    mParameter.n_mean_max = 0;
    mParameter.n_mean_min = -3;
    EXPECT_EQ(MeasureU_n_mean_max(), 1);
    EXPECT_EQ(MeasureU_n_mean_min(), 1);
}

// The voltage function would give a good 15.9 mV at step 5, so the missing results come from the
// open circuit alone.
TEST_F(OnePoint, OpenTransmitterMeasuresNothing) {
    g_voltage = Proportional;
    mParameter.i_num = 5;
    MeasureU_Simulation.CheckBox_open = true;
    EXPECT_TRUE(MeasureU_mean_switch_Sender(true, 9));
    EXPECT_TRUE(mData.measured_open);
    EXPECT_FALSE(mData.measured_OK);
    EXPECT_TRUE(Is_Missing(mData.U_mV));
    EXPECT_TRUE(Is_Missing(mData.rho_ohmm));
    EXPECT_EQ(mParameter.i_num, mParameter.i_num_Min);  // stepped down to the end
}

// SetUp left g_voltage null, so the hook does not overwrite the -42.5 mV set here. The negative
// value is accepted in the first round, with its sign kept.
TEST_F(OnePoint, SelfPotentialNeedsNoCurrent) {
    mParameter_default(7);
    MeasureU_Simulation_Set_U(-42.5);
    EXPECT_TRUE(MeasureU_mean_switch_Sender(false, 2));
    EXPECT_EQ(mData.n_ABMN, 1);
    EXPECT_TRUE(mData.measured_OK);
    EXPECT_FLOAT_EQ(mData.U_mV, -42.5f);
    EXPECT_TRUE(Is_Missing(mData.U90_mV));
    EXPECT_TRUE(ErrorMessages_Lines.empty());
}

TEST_F(OnePoint, StopOfTheHydroLoopMeasuresNothing) {
    Measure_Hooks.Hydro_Rho_Timeout_Check = [] { return true; };
    EXPECT_FALSE(MeasureU_mean_switch_Sender(false, 1));
    // Without a hook, the second refusal can come only from the GPS flags.
    Measure_Hooks.Hydro_Rho_Timeout_Check = nullptr;
    GPS_MovingArray.used = GPS_MovingArray.timed_out = true;
    EXPECT_FALSE(MeasureU_mean_switch_Sender(false, 1));
}

// The expected currents follow from 180 V over the sum of both resistances, rounded down to a
// step: 5 + 5 kOhm allow 18 mA, hence 15 mA at step 6. The 10 W cap gives 10 W / 180 V = 55.6 mA.
// An unmeasured contact leads to the highest step.
TEST_F(OnePoint, MaximumCurrentFromTheContactResistances) {
    mParameter.I_num_useMaxPossible = true;
    struct Case {
        double RA, RB;
        int32_t step;
    } cases[] = {{5.0, 5.0, 6},      // 18 mA: 15 mA
                 {0.5, 0.5, 7},      // 180 mA, capped at 10 W: 55.6 mA, so 50 mA
                 {0.0, 5.0, 8},      // A not measured
                 {500.0, 500.0, 3},  // 0.18 mA: 0.1 mA
                 {1e6, 1e6, 1}};     // below every step: the lowest all the same
    for (const Case& c : cases) {
        mDataR_ary[1].R_kOhm = float(c.RA);
        mDataR_ary[4].R_kOhm = float(c.RB);
        EXPECT_EQ(Measure_max_possible_current_index(1, 4), c.step) << c.RA << " " << c.RB;
    }
    // Remote electrodes at the terminals have their own records behind the line's electrodes.
    mDataR_Remote_A().R_kOhm = 5.0f;
    mDataR_Remote_B().R_kOhm = 5.0f;
    // Missing electrode numbers select the remote records: 5 + 5 kOhm give step 6, as in the first
    // case.
    EXPECT_EQ(Measure_max_possible_current_index(MissingValue_int, MissingValue_int), 6);
    mDataR_Remote_B().R_kOhm = MissingValue_single;
    // A missing resistance is treated like the 0.0 above and gives the highest step.
    EXPECT_EQ(Measure_max_possible_current_index(MissingValue_int, MissingValue_int), 8);
    // Records 1 and 4 still hold the 1e6 kOhm of the last case, which would give step 1; with the
    // option off they are ignored.
    mParameter.I_num_useMaxPossible = false;
    EXPECT_EQ(Measure_max_possible_current_index(1, 4), mParameter.i_num_Max);
}

// The returned text is padded to seven characters and the form's field to nine, both with three
// decimals.
TEST_F(OnePoint, ReadingTexts) {
    std::string text;
    mData.U_mV = 12.3456f;
    MeasureU_Text(text);
    EXPECT_EQ(text, " 12.346");
    EXPECT_EQ(Form_Main_Measure.Edit_Receiver2_U_or_U90_mV, "   12.346");
    EXPECT_EQ(Form_Main_Measure.Label_Receiver2_U_or_U90_mV, "U (mV)");
    mData.U_mV = MissingValue_single;
    MeasureU_Text(text);
    EXPECT_EQ(text, "");
    mData.measured_open = true;
    MeasureU_Text(text);
    EXPECT_EQ(text, "open");
    // measured_open is still set, so this also checks that the overload takes precedence over the
    // open circuit.
    mData.measured_ovld = true;
    MeasureU_Text(text);
    EXPECT_EQ(text, "ovld");
    mParameter.use_U_not_U90 = false;
    mData.measured_ovld = mData.measured_open = false;
    // U_mV is still missing, so the 0.500 can come only from U90_mV.
    mData.U90_mV = 0.5f;
    MeasureU_Text(text);
    EXPECT_EQ(text, "  0.500");
    EXPECT_EQ(Form_Main_Measure.Label_Receiver2_U_or_U90_mV, "U90 (mV)");
}

TEST_F(OnePoint, StepwiseModeStopsAtEveryPassAndRound) {
    DevSettings.CheckBox1 = true;
    // Equal limits leave the control no other step and 15.9 mV is inside the window, so one round
    // is enough and the boxes come once, in the order given below.
    mParameter.i_num_Min = mParameter.i_num_Max = mParameter.i_num = 5;
    g_voltage = Proportional;
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Info, "nach hier_weiter_wenn_Waehrend_der_Mittelwertbildung_uebersteuert_war:")
        .Expect(BoxKind::Info, "repeat ... jetzt mit nCurrentSetting = 1\nkeine_weitere_Stromregelung = false");
    MeasureU_mean_switch_Sender(false, 1);
}

}  // namespace
