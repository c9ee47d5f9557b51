// The measurement run in simulation: what it stores, when it stops, what it backs up and summarises.
#include <gtest/gtest.h>

#include "core/tools_errormessages.h"
#include "measure/measureu_simulation.h"
#include "model/geofactor.h"
#include "model/gps_movingarray.h"
#include "model/sonar_settings.h"
#include "tests/measure/measure_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

// Per-point seams the tests steer the run through.
struct Run_Probe {
    int backups = 0;
    std::function<void()> on_sound;  // after each measurement, before it is stored
    // Called from the section-text hook with its first and third arguments. Tests use it to
    // prepare the simulated receiver for the point about to be measured, or to look at the form at
    // that moment.
    std::function<void(int32_t A, int32_t M)> on_switch;
};
// The hooks below are lambdas without captures, so they reach the running test's counters and
// callbacks through this one shared object.
Run_Probe g_probe;

class SimulatedRun : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh probe drops the count and the callbacks of the test before, whose lambdas may
        // refer to locals that are gone. The hooks look g_probe up when they are called, so a test
        // can still set its callbacks after SetUp.
        g_probe = Run_Probe{};
        ProgrammSimulation = true;
        Tables_HW2();
        aDevice_Install_Model_Hooks();
        mParameter_default(1);
        // The simulated receiver sees 100 mV, inside the voltage window.
        MeasureU_Simulation.CWKnob_U_simulation.Value = 100.0;
        Measure_Hooks.SaveData_tx0_Backup = [] { ++g_probe.backups; };
        Measure_Hooks.Options_Play_Measurement_Sound = [] {
            // Calling an empty std::function throws, so tests that set no callback depend on this
            // check.
            if (g_probe.on_sound) g_probe.on_sound();
        };
        Measure_Hooks.pSection_Level_Text = [](int32_t A, int32_t, int32_t M, int32_t) {
            if (g_probe.on_switch) g_probe.on_switch(A, M);
            return std::string();
        };
    }
    // As a member the clock exists before SetUp runs and lasts until the test is over, so the
    // run's pauses pass in virtual time.
    platform::ScopedVirtualClock clock{10.0};
};

TEST_F(SimulatedRun, WennerListRunsWithoutAnyLibraryCall) {
    // A Wenner list of 19 levels on 60 electrodes has 57 + 54 + ... + 3 = 570 points, the number
    // the box and the counter must show.
    Wenner_Profile(19);
    // Zeroed after the preparation, so that the check below counts the calls of the run alone.
    aDevice_Library_Calls = 0;
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::InfoBox, "Ready with 570 measurements");
    Run_All();
    EXPECT_EQ(aDevice_Library_Calls, 0);
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        const mData_type& d = mData_ary[i];
        ASSERT_TRUE(d.measured_OK) << i;
        EXPECT_FLOAT_EQ(d.U_mV, 100.0f);
        // The tolerance is relative: a rho of 100 may differ by 0.1 from the value recomputed from
        // the stored fields.
        EXPECT_NEAR(d.rho_ohmm, d.U_mV / d.I_mA * d.K_m, 1e-3 * d.rho_ohmm) << i;
    }
    EXPECT_NE(boxes.shown[0].text.find("Error messages counter\n- none -"), std::string::npos);
    EXPECT_EQ(mParameter.count, 570);
    EXPECT_FALSE(mParameter.measuring);
}

TEST_F(SimulatedRun, OnePointRunStartsJustNowBeforeItAndShowsNoSummary) {
    Wenner_Profile(1);
    // 20 is planted so that the 4 and the 5 checked below must come from the run. The -1 below
    // likewise shows whether the callback ran at all.
    mData_ary_JustNow = 20;
    int32_t just_now_while_measuring = -1;
    g_probe.on_sound = [&] { just_now_while_measuring = mData_ary_JustNow; };
    mParameter.measuring = true;
    Measure_Go(5, 5, true);  // the strict responder fails the test on a summary box
    // The callback comes after the measurement and before the storing, so the index still stands
    // one before the point; it moves to 5 when the point is done.
    EXPECT_EQ(just_now_while_measuring, 4);
    EXPECT_EQ(mData_ary_JustNow, 5);
    EXPECT_TRUE(mData_ary[5].measured_OK);
    EXPECT_FALSE(mData_ary[6].measured_OK);
}

TEST_F(SimulatedRun, OnlyUnmeasuredAndUsablePointsAreMeasuredUnlessAllAreAsked) {
    Wenner_Profile(1);
    mData_ary[2].measured_OK = true;
    // 7 mV is not what the simulated receiver gives (100 mV), so finding it again proves that the
    // point was skipped.
    mData_ary[2].U_mV = 7.0f;
    Electrode_Positions[8].used = false;  // point 5 (5, 8, 6, 7) cannot be switched
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::InfoBox, "Ready with 3 measurements");
    mParameter.measuring = true;
    // false asks for the unmeasured points only. Of the five, point 2 is already measured and
    // point 5 is unusable, which leaves the 3 in the box.
    Measure_Go(1, 5, false);
    EXPECT_FLOAT_EQ(mData_ary[2].U_mV, 7.0f);
    EXPECT_FALSE(mData_ary[5].measured_OK);
    EXPECT_TRUE(mData_ary[1].measured_OK && mData_ary[3].measured_OK && mData_ary[4].measured_OK);
}

TEST_F(SimulatedRun, ClearingTheRunFlagFinishesThePointAndSwitchesEverythingOff) {
    Wenner_Profile(1);
    g_probe.on_sound = [] {
        // Points 1 and 2 do not match, so the flag falls during point 3, after its measurement and
        // before it is stored. The run must still store that point and must not begin point 4.
        if (mData.A == mData_ary[3].A) mParameter.measuring = false;
    };
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::InfoBox, "Ready with 3 measurements");
    // Both readings come from the virtual clock, so the pause of a second costs no real waiting.
    const double before = platform::Monotonic_ms();
    Run_All();
    EXPECT_GE(platform::Monotonic_ms() - before, 1000.0);  // the pause after the stop
    EXPECT_TRUE(mData_ary[3].measured_OK);
    EXPECT_FALSE(mData_ary[4].measured_OK);
    EXPECT_EQ(mData_ary_JustNow, 3);
    EXPECT_FALSE(mParameter.Sender_on);
    EXPECT_FALSE(mParameter.measuring);
    EXPECT_EQ(Form_Main_Measure.MainMenu_measure_Go, "Start ...");
    EXPECT_EQ(g_probe.backups, 1);  // Programm_BackupData_minute 1: only the one at the end
    EXPECT_FALSE(Form_Main_Measure.Timer_Programm_Sicherungsdatei_Enabled);
}

TEST_F(SimulatedRun, BackupAfterEveryPointWithZeroMinutesOrByTimer) {
    Wenner_Profile(1);
    Programm_BackupData_do = true;
    Programm_BackupData_minute = 0;
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::InfoBox, "Ready with 10 measurements");
        mParameter.measuring = true;
        Measure_Go(1, 10, true);
    }
    // Ten points with one backup each, and one more at the end of the run.
    EXPECT_EQ(g_probe.backups, 11);
    EXPECT_FALSE(Form_Main_Measure.Timer_Programm_Sicherungsdatei_Enabled);

    g_probe.backups = 0;
    Programm_BackupData_minute = 2;
    bool timer = false;
    int32_t interval = 0;
    // The timer is off again once the run is over, so its state is sampled while points are being
    // measured.
    g_probe.on_sound = [&] {
        timer = Form_Main_Measure.Timer_Programm_Sicherungsdatei_Enabled;
        interval = Form_Main_Measure.Timer_Programm_Sicherungsdatei_Interval;
    };
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::InfoBox, "Ready with 10 measurements");
    mParameter.measuring = true;
    Measure_Go(1, 10, true);
    EXPECT_TRUE(timer);
    // 2 minutes in milliseconds: 2 * 60 * 1000.
    EXPECT_EQ(interval, 120000);
    // With an interval above zero the points themselves trigger no backup; what is left is the one
    // at the end.
    EXPECT_EQ(g_probe.backups, 1);
    EXPECT_FALSE(Form_Main_Measure.Timer_Programm_Sicherungsdatei_Enabled);
    EXPECT_TRUE(Form_Main_Measure.Timer_Device_COM_status_UV_Battery_idle_Enabled);
}

TEST_F(SimulatedRun, RemainingTimeStartsFromTwoSecondsPerMeasurement) {
    Wenner_Profile(3);
    std::string label;
    g_probe.on_switch = [&](int32_t, int32_t) {
        // Only the first label is kept, because later ones can rest on the time that the measured
        // points really took.
        if (label.empty()) label = Form_Main_Measure.Label_Measurement;
    };
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::InfoBox, "Ready with 100 measurements");
    mParameter.measuring = true;
    Measure_Go(1, 100, true);
    // 100 points at 2 s are 200 s, or 3 min 20 s. The 12 characters up to the bracket and the 6 of
    // "hh:mm]" make the 18 checked next.
    EXPECT_EQ(label.substr(0, 12), "3 min 20 s [") << label;
    EXPECT_EQ(label.size(), 18u) << label;  // "[hh:mm]"
}

TEST_F(SimulatedRun, SoundingStoresEveryStepAndAStopKeepsTheStepsNotMeasured) {
    Wenner_Profile(1);
    mParameter.f_sounding = true;
    mParameter.f_num_sounding_min = 2;
    mParameter.f_num_sounding_max = 4;
    // Runs after the sounding range is set, so that the per-step records are prepared with steps 2
    // to 4 in place.
    mData_ary_f_init();
    g_probe.on_sound = [] {
        // Both conditions are needed: the stop has to come in the second of the three steps of
        // point 3. That gives 3 + 3 + 2 = 8 measurements.
        if (mData.A == mData_ary[3].A && mParameter.f_num == 3) mParameter.measuring = false;
    };
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::InfoBox, "Ready with 8 measurements");
    Run_All();
    for (int32_t i = 1; i <= 2; ++i)
        for (int32_t k = 2; k <= 4; ++k) {
            // The first index is the frequency step, the second the point.
            EXPECT_TRUE(mData_ary_f[k][i].measured_OK) << i << " " << k;
            EXPECT_FLOAT_EQ(mData_ary_f[k][i].f_Hz, aDevice_f_Hz[k]);
        }
    // The main list holds the last step measured for a point: step 4 for a complete one, step 3
    // for the point that was stopped.
    EXPECT_FLOAT_EQ(mData_ary[2].f_Hz, aDevice_f_Hz[4]);
    // Point 3 stopped after its second step: the third step keeps what it had.
    EXPECT_TRUE(mData_ary_f[2][3].measured_OK && mData_ary_f[3][3].measured_OK);
    EXPECT_FALSE(mData_ary_f[4][3].measured_OK);
    EXPECT_TRUE(Is_Missing(mData_ary_f[4][3].U_mV));
    EXPECT_FLOAT_EQ(mData_ary[3].f_Hz, aDevice_f_Hz[3]);
    EXPECT_EQ(mParameter.count, 8);
}

TEST_F(SimulatedRun, SummaryAveragesOnlyValidValuesEachOverItsOwnCount) {
    Wenner_Profile(1);
    // Point 2's transmitter circuit is open: it has no voltage, no rho, no errors.
    g_probe.on_switch = [](int32_t A, int32_t M) {
        // Assigned at every switch, so the circuit closes again for the next point. Two electrodes
        // are compared so that a point sharing just one of them is not opened as well.
        MeasureU_Simulation.CheckBox_open = A == mData_ary[2].A && M == mData_ary[2].M;
    };
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::InfoBox, "Ready with 4 measurements");
    mParameter.measuring = true;
    Measure_Go(1, 4, true);
    ASSERT_FALSE(mData_ary[2].measured_OK);
    ASSERT_TRUE(Is_Missing(mData_ary[2].rho_ohmm));
    double rho = 0, dU = 0, UTx = 0;
    int n_UTx = 0;
    // The comma keeps both sums inside the loop. Point 2 is left out, so each mean is over 3
    // values.
    for (int32_t i : {1, 3, 4}) rho += mData_ary[i].rho_ohmm / 3.0, dU += mData_ary[i].dU_proz / 3.0;
    // The transmitter voltage gets a count of its own: a point without rho may still have one, and
    // dividing by 3 or 4 regardless could give a wrong mean.
    for (int32_t i = 1; i <= 4; ++i)
        if (!Is_Missing(mData_ary[i].U_Sender_V)) UTx += mData_ary[i].U_Sender_V, ++n_UTx;
    const std::string& text = boxes.shown[0].text;
    EXPECT_NE(text.find("\nrho = " + Real_to_String_Question(rho, 9, 3) + " Ohmm\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nd U = " + Real_to_String_Question(dU, 6, 3) + " %\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nU = " + Real_to_String_Question(UTx / n_UTx, 6, 2) + " V\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nTransmitter output open = "), std::string::npos) << text;
}

TEST_F(SimulatedRun, SameCurrentElectrodesStaySwitchedWithTheirCurrent) {
    Wenner_Profile(1);
    mData_ary_reset();
    // The first two points share 1 and 10, the third changes to 11 and 20, so one change of the
    // current electrodes falls within the run.
    mData_ary_set_ABMN(1, 10, 2, 3, 1);
    mData_ary_set_ABMN(1, 10, 4, 5, 2);
    mData_ary_set_ABMN(11, 20, 12, 13, 3);
    // A gradient list on an instrument that lets A and B stay on: the run's preset keeps them on.
    Electrode_MeasurementType = 30;
    aDevice_allow_AB_on = true;
    mParameter.SenderOn_switchOnBeforeEachMeas = false;
    // Starts before the run, since the checks below count lines of the trace.
    Collect_Trace();
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::InfoBox, "Ready with 3 measurements");
    Run_All();
    // Point 1 starts the run, point 3 has new current electrodes; point 2 keeps A and B.
    EXPECT_EQ(Trace_Count("AB_schalten = true"), 2);
    EXPECT_EQ(Trace_Count("AB_schalten = false"), 1);
    EXPECT_EQ(Trace_Count("set I to min (1)"), 1);
    for (int32_t i = 1; i <= 3; ++i) EXPECT_TRUE(mData_ary[i].measured_OK) << i;
}

TEST_F(SimulatedRun, SelfPotentialRunHasNoCurrentAndAShortSummary) {
    Wenner_Profile(1);
    mParameter_default(7);
    ScriptedBoxes boxes;
    // This kind of run ends with an Info box holding the mean voltage, not with the "Ready with"
    // box of the others.
    boxes.Expect(BoxKind::Info, "Average voltage\nU = ");
    mParameter.measuring = true;
    Measure_Go(1, 3, true);
    for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_TRUE(mData_ary[i].measured_OK);
        EXPECT_FLOAT_EQ(mData_ary[i].U_mV, 100.0f);
    }
    EXPECT_EQ(boxes.shown[0].text.find("rho"), std::string::npos);
    EXPECT_FALSE(mParameter.Sender_on);
}

TEST_F(SimulatedRun, MovingElectrodesGetTheirPositionAndTheWaterDepth) {
    Wenner_Profile(1);
    GPS_MovingArray.used = GPS_MovingArray.do_single = GPS_MovingArray.do_continue = true;
    GPS_MovingArray.stop = false;
    Sonar_Settings.used = true;
    // A static can be used in a lambda without a capture. It is set to zero on the next line so
    // that a repeated test starts from nothing.
    static int waits = 0;
    waits = 0;
    Measure_Hooks.GPS_Wait_New_Position = [] {
        ++waits;
        return false;
    };
    Measure_Hooks.GPS_Position_to_mData = [](bool missing) { mData.TimeGPS = missing ? "missing" : "12:00:01.00"; };
    Measure_Hooks.Sonar_Depth_m = [](bool& timedOut) {
        timedOut = false;
        return 4.5f;
    };
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::InfoBox, "Ready with 3 measurements");
    mParameter.measuring = true;
    Measure_Go(1, 3, true);
    EXPECT_EQ(waits, 3);  // one fresh position before each point
    for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(mData_ary[i].TimeGPS, "12:00:01.00");
        EXPECT_FLOAT_EQ(mData_ary[i].depth_m, 4.5f);
    }
}

TEST_F(SimulatedRun, StartAfterStopMeasuresNothing) {
    Wenner_Profile(1);
    mParameter.measuring = true;
    // The start lies behind the stop, so there is no point to measure. The run still has to clear
    // its flag and put the menu text back, and no box is scripted for it.
    Measure_Go(9, 3, true);
    EXPECT_FALSE(mParameter.measuring);
    EXPECT_EQ(Form_Main_Measure.MainMenu_measure_Go, "Start ...");
    EXPECT_FALSE(mData_ary[3].measured_OK);
}

// Uses none of the fixture's setup, so the simulation is not switched on here and a real port is
// tried.
TEST(Run, NoDeviceConnectedEndsTheRunBeforeAnyPoint) {
    platform::ScopedVirtualClock clock;
    Wenner_Profile(1);
    IniFile ini(Test_Ini_Path());
    ini.Write("Device Orvane CorvenaL", "COM port", "9");
    // Port 9 is mapped to a path that does not exist, so opening it fails on any machine. The two
    // problem boxes must then come in the scripted order.
    ini.Write("Serial port devices", "COM9", "/nonexistent/tty");
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "cannot be opened").Expect(BoxKind::Problem, "No device connected");
    aDevice(true, true);
    EXPECT_FALSE(aDevice_COM_port_is_open);
    Run_All();
    EXPECT_FALSE(mParameter.measuring);
    EXPECT_EQ(Form_Main_Measure.MainMenu_measure_Go, "Start ...");
    EXPECT_FALSE(mData_ary[1].measured_OK);
}

TEST(Run, SummaryTextInBothLanguages) {
    Measure_Run_Summary s;
    s.measured = 12;
    // 3600 + 120 + 5.5 seconds, printed as 1 h 2 min 5.50 s.
    s.elapsed_s = 3725.5;
    // Printed as 310.460: the average is rounded to two decimals and then shown with three.
    s.average_s = 310.458;
    // A missing value is printed as "?". The errors of rho and phi are not set here and print the
    // same, so a new summary starts with them missing.
    s.dU = 0.25, s.dU90 = 1.5, s.rho = 123.4567, s.phi = MissingValue, s.U_Sender_V = 81.234;
    // Just the counters above zero get a line in the text; with all of them at zero it says that
    // there are none.
    ErrorMessages_Counters.U_out_of_range = 2;
    ErrorMessages_Counters.device_timeout = 5;
    ProgrammSprache = 0;
    EXPECT_EQ(Measure_Summary_Text(s, false),
              "Ready with 12 measurements\n\nMeasurement time = 1 h 2 min  5.50 s \n"
              "Average time per measurement = 310.460 s\n\nAverage voltage error\nd U =  0.250 %\n"
              "d U90 =  1.500 %\n\nAverage measurements\nrho =   123.457 Ohmm\nphi = ? mrad\n\n"
              "Average transmitter voltage\nU =  81.23 V\n\nAverage measurement error\nd rho = ? %\n"
              "d phi = ? mrad\n\nError messages counter\nU out of range = 2\nCOM communication timeout = 5");
    ProgrammSprache = 1;
    // Without a transmitter voltage the section keeps its heading and says "- keine -" in place of
    // a number.
    s.U_Sender_V = MissingValue;
    ErrorMessages_Counters = ErrorMessages_Counters_Type{};
    const std::string de = Measure_Summary_Text(s, false);
    EXPECT_EQ(de.substr(0, 28), "Fertig mit 12 Messungen\n\nMes");
    EXPECT_NE(de.find("Durchschnittliche Senderspannung\n- keine -\n"), std::string::npos) << de;
    EXPECT_NE(de.find("Anzahl der Fehlermeldungen\n- keine -"), std::string::npos) << de;
}

}  // namespace
