// The driver wrapper: simulated values, displays, lookups, and the calls that reach the library.
#include <gtest/gtest.h>

#include "core/tools_errormessages.h"
#include "measure/measureu_simulation.h"
#include "measure/setup_mparameters_controls.h"
#include "measure/setup_options_cva.h"
#include "tests/measure/measure_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

// Puts the wrapper into simulation mode with the tables of hardware version 2 and the default
// parameters. TearDown then holds every test on this fixture to one rule: no simulated call may
// reach the driver library. The virtual clock is a member, so it is in place before SetUp and
// lasts until after TearDown.
class Simulated : public ::testing::Test {
protected:
    void SetUp() override {
        ProgrammSimulation = true;
        Tables_HW2();
        mParameter_default(1);
        // Zeroed after the other set-up steps, so the count checked in TearDown starts with the
        // test body.
        aDevice_Library_Calls = 0;
    }
    void TearDown() override { EXPECT_EQ(aDevice_Library_Calls, 0) << "a simulated call reached the library"; }
    platform::ScopedVirtualClock clock;
};

TEST_F(Simulated, ReadingsFollowTheSimulationWindow) {
    bool timeout = true;
    MeasureU_Simulation_Set_U(42.0);
    EXPECT_TRUE(aDevice_Measure1_UmV_U90mV_OK(timeout));
    EXPECT_FALSE(timeout);
    EXPECT_FLOAT_EQ(mData.U_mV, 42.0f);
    // A simulated U90 varies from reading to reading, so the test checks a range, 0 to 0.099 mV,
    // with a small allowance for float rounding.
    EXPECT_GE(mData.U90_mV, 0.0f);
    EXPECT_LE(mData.U90_mV, 0.099f + 1e-6f);

    // The knob at its maximum: every reading is an overload.
    MeasureU_Simulation_Set_U(MeasureU_Simulation.CWKnob_U_simulation.Max);
    // Moving the voltage to the knob's maximum ticks the overload box by itself; the test never
    // sets it. Three readings in a row show that a reading does not clear the state.
    EXPECT_TRUE(MeasureU_Simulation.CheckBox_ovld);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(aDevice_Measure1_UmV_U90mV_OK(timeout));
        EXPECT_TRUE(mData.measured_ovld);
        EXPECT_TRUE(Form_Main_Measure.Label_ovld_Visible);
    }
    // The voltage leaves the maximum before the open circuit is simulated. The 10 mV also serve as
    // the value the SP reading has to return further down.
    MeasureU_Simulation_Set_U(10.0);
    MeasureU_Simulation.CheckBox_open = true;
    EXPECT_FALSE(aDevice_Measure1_UmV_U90mV_OK(timeout));
    EXPECT_TRUE(mData.measured_open);

    // The open box is still ticked here, yet the SP reading succeeds and returns the 10 mV. It has
    // no U90, which must become the missing value instead of keeping that of an earlier reading.
    EXPECT_TRUE(aDevice_measure1_SP_mV(timeout));
    EXPECT_FLOAT_EQ(mData.U_mV, 10.0f);
    EXPECT_TRUE(Is_Missing(mData.U90_mV));
    EXPECT_FALSE(aDevice_Sender_OPEN_from_U_mV(true));

    // The two battery voltages are fixed in the simulation, while the transmitter voltage scatters
    // around 80 V. Fifty draws check both ends of its range.
    float U = 0;
    aDevice_measure1_UV_Battery(U);
    EXPECT_FLOAT_EQ(U, 4.8f);
    aDevice_measure1_UV_BatteryExt(U);
    EXPECT_FLOAT_EQ(U, 12.0f);
    for (int i = 0; i < 50; ++i) {
        aDevice_measure1_UV_Sender(U);
        EXPECT_GE(U, 79.5f - 1e-4f);
        EXPECT_LE(U, 80.49f + 1e-4f);
    }
}

TEST_F(Simulated, CurrentAndFrequencyStepsComeFromTheTables) {
    // The flags start with the opposite of the expected result, so the checks below fail if the
    // call leaves one of them unwritten.
    float I = 0, f = 0;
    bool ok = false, open = true, low = true, extLow = true;
    mParameter.Sender_on = true;
    // Steps count from 1 and the table holds microamperes: step 6 is 15000 uA, reported as 15 mA.
    // The radio group and the combo box count from 0 and so show index 5.
    aDevice_set_current_mA(6, I, ok, open, low, extLow);
    EXPECT_FLOAT_EQ(I, 15.0f);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(open || low || extLow);
    EXPECT_EQ(mParameter.i_num, 6);
    EXPECT_EQ(Form_Main_Measure.Edit_mA, "15.0000");
    EXPECT_EQ(Form_Main_Measure.Edit_Sender2_I_mA, "   15.000");
    EXPECT_EQ(Setup_mParameters_Form.RadioGroup_I_now.ItemIndex, 5);
    EXPECT_EQ(Light_Measure.ComboBox_Sender_I_ItemIndex, 5);
    // An open circuit turns the same step into a failure: ok becomes false, the error counter goes
    // up by one and the edit shows "open" in place of the current.
    MeasureU_Simulation.CheckBox_open = true;
    aDevice_set_current_mA(6, I, ok, open, low, extLow);
    EXPECT_TRUE(open);
    EXPECT_FALSE(ok);
    EXPECT_EQ(ErrorMessages_Counters.sender_current_error, 1);
    EXPECT_EQ(Form_Main_Measure.Edit_mA, "open");
    EXPECT_TRUE(Form_Main_Measure.Label_open_Visible);

    // Step 5 is 4.16 Hz in the table, index 4 in the controls.
    aDevice_set_Frequency_Hz(5, f);
    EXPECT_FLOAT_EQ(f, 4.16f);
    EXPECT_FLOAT_EQ(mData.f_Hz, 4.16f);
    EXPECT_EQ(mParameter.f_num, 5);
    EXPECT_EQ(Form_Main_Measure.ComboBox_f_ItemIndex, 4);
    EXPECT_EQ(Setup_mParameters_Form.RadioGroup_f_Hz.ItemIndex, 4);
}

TEST_F(Simulated, TransmitterOnAndOffAndTheCircuitResistance) {
    // The step is chosen before switching on, because the current comes from it: step 5 is 5000
    // uA, so 5 mA.
    mParameter.i_num = 5;
    aDevice_Sender_onoff_wait(true);
    EXPECT_TRUE(mParameter.Sender_on);
    EXPECT_TRUE(Form_Main_Measure.CWButton_mA);
    EXPECT_FLOAT_EQ(mData.I_mA, 5.0f);
    EXPECT_EQ(Form_Main_Measure.Edit_mA, " 5.0000");
    EXPECT_TRUE(Light_Measure.CheckBox_Sender_on);
    float U = 0;
    aDevice_measure1_UV_Sender(U);
    // Reading the transmitter voltage also updates the circuit resistance, U divided by I. With U
    // = 80 V and 5 mA that is 80 / 0.005 = 16000 ohm.
    EXPECT_NEAR(mData.R_contact_Ohm, U / 0.005, 1e-2);
    EXPECT_TRUE(Form_Main_Measure.Label_V_Visible);
    EXPECT_EQ(Light_Measure.CheckBox_Sender_on_Caption, Real_to_String(U, 5, 1) + " V");

    // Switching off sets the current to 0 and empties its display but keeps the chosen step.
    aDevice_Sender_onoff_wait(false);
    EXPECT_FALSE(mParameter.Sender_on);
    EXPECT_FLOAT_EQ(mData.I_mA, 0.0f);
    EXPECT_EQ(Form_Main_Measure.Edit_mA, "");
    EXPECT_EQ(mParameter.i_num, 5);
    aDevice_measure1_UV_Sender(U);
    EXPECT_TRUE(Is_Missing(mData.R_contact_Ohm));  // no current, no resistance

    bool off = false;
    // Set directly, so the call below finds a transmitter that is on; its argument reports back
    // that it was switched off.
    mParameter.Sender_on = true;
    aDevice_Sender_off_einstellbar(off);
    EXPECT_TRUE(off);
    EXPECT_FALSE(mParameter.Sender_on);
}

TEST_F(Simulated, ElectrodesShowNumbersAndAddresses) {
    Cables_From_101();
    aDevice_set_ABMN(true, true, true, MissingValue_int, 12, 5, 6);
    EXPECT_EQ(mData.A, MissingValue_int);
    EXPECT_EQ(mData.B, 12);
    // A reference, so the checks after each later call see the current state of the view.
    const Form_Main_Measure_View& v = Form_Main_Measure;
    EXPECT_EQ(v.EditA, "");
    EXPECT_EQ(v.Edit_add_A, "");
    EXPECT_FALSE(v.CWSlide_ABMN.Pointers[0].Visible);
    EXPECT_EQ(v.EditB, "12");
    EXPECT_EQ(v.Edit_add_B, "112");
    EXPECT_TRUE(v.CWSlide_ABMN.Pointers[1].Visible);
    EXPECT_EQ(v.CWSlide_ABMN.Pointers[1].Value, 12);
    EXPECT_TRUE(v.CWButtonABMN);

    aDevice_set_MN(false, 5, 6);
    EXPECT_EQ(mData.M, 5);  // switching off keeps the numbers
    EXPECT_EQ(v.EditM, "");
    // The electrode letter is accepted in lower case. A letter that names no electrode, as 'x'
    // below, changes nothing: M stays 33, not 34.
    aDevice_set_electrode(33, 'm', true);
    EXPECT_EQ(mData.M, 33);
    EXPECT_EQ(v.Edit_add_M, "133");
    aDevice_set_electrode(34, 'x', true);
    EXPECT_EQ(mData.M, 33);

    // After a reset the displays show "-", unlike the empty text of an electrode that is missing
    // or switched off.
    aDevice_reset_set_Booster(true, false);
    EXPECT_EQ(mData.A, MissingValue_int);
    EXPECT_EQ(mData.N, MissingValue_int);
    EXPECT_EQ(v.EditN, "-");
    EXPECT_EQ(v.Edit_add_A, "-");
    EXPECT_FALSE(v.CWButtonABMN);

    aDevice_Zelkor_Booster(true, false);
    EXPECT_FALSE(mParameter.useBooster);
    EXPECT_FALSE(Setup_mParameters_Form.CheckBox_useBooster.Checked);
}

TEST_F(Simulated, DelayFollowsTheFrequencyAndTheEdit) {
    mParameter.f_num = 5;  // 4.16 Hz
    MeasureU_Simulation_Update_Delay();
    EXPECT_EQ(Simulation_wait_ms, 110);
    EXPECT_EQ(MeasureU_Simulation.Edit_Simulation_DelayTime_ms, "110");
    mParameter.f_num = 6;  // 8.33 Hz: 54.9 ms
    MeasureU_Simulation_Update_Delay();
    EXPECT_EQ(Simulation_wait_ms, 55);
    // A typed number replaces the delay derived from the frequency. Text that is no number falls
    // back to a fixed 110 ms, not to the 55 ms of step 6, which is still selected.
    MeasureU_Simulation_Delay_Edit_Changed("250");
    EXPECT_EQ(Simulation_wait_ms, 250);
    MeasureU_Simulation_Delay_Edit_Changed("25x");
    EXPECT_EQ(Simulation_wait_ms, 110);
    EXPECT_EQ(MeasureU_Simulation.Edit_Simulation_DelayTime_ms, "110");

    // A decimal comma is accepted, and the edit is rewritten with a point and three decimals.
    // Unreadable text gives 1 mV.
    MeasureU_Simulation_Edit_Changed("12,5");
    EXPECT_FLOAT_EQ(mData.U_mV_simulation, 12.5f);
    EXPECT_EQ(MeasureU_Simulation.Edit_U_simulation, " 12.500");
    MeasureU_Simulation_Edit_Changed("abc");
    EXPECT_FLOAT_EQ(mData.U_mV_simulation, 1.0f);
    // The drift: within 3 % per tick, accumulating.
    MeasureU_Simulation_Set_U(100.0);
    // Starting from 100 mV, 3 % is 3 mV, the bound for the single tick made here. The knob must
    // follow the drifted value.
    MeasureU_Simulation.CheckBox_random = true;
    MeasureU_Simulation_Timer();
    EXPECT_NEAR(mData.U_mV_simulation, 100.0, 3.0 + 1e-3);
    EXPECT_FLOAT_EQ(float(MeasureU_Simulation.CWKnob_U_simulation.Value), mData.U_mV_simulation);
}

TEST_F(Simulated, NoInstrumentToSearchOrConnect) {
    EXPECT_FALSE(aDevice_check_if_connected());
    EXPECT_FALSE(aDevice_was_connected);
    std::string text;
    aDevice_Firmware_Version(text);
    EXPECT_EQ(text, "?");
    aDevice_Name(text);
    EXPECT_EQ(text, "?");
    ScriptedBoxes boxes;
    // The box is announced before the search that raises it; the search then returns -1 for no
    // port.
    boxes.Expect(BoxKind::Info, "Not possible in simulation modus");
    EXPECT_EQ(aDevice_Search_COM_port(), -1);

    aDevice_check_and_show_device_status_and_batteries();
    EXPECT_EQ(Form_Main_Measure.Label_Device_fw, "Simulation");
    EXPECT_EQ(Form_Main_Measure.CheckBox_Device_Comx_Caption, "- - -");
    EXPECT_EQ(Form_Main_Measure.Edit_UV_Battery, "- - -");
    EXPECT_EQ(Setup_Options_CVA.CheckBox_Device_Comx_Caption, "Simulation");
    EXPECT_FALSE(Setup_Options_CVA.Button_AutoSearch_Enabled);
    EXPECT_FALSE(Timer_Device_COM_status_UV_Battery_active);
    EXPECT_EQ(Form_Main_Measure.GroupBox_DeviceRMT_Com_Height, 87);
    EXPECT_FALSE(Form_Main_Measure.Panel_DeviceRMT_3_Visible);
}

TEST(Wrapper, StepLookupsTakeTheLastEqualEntry) {
    Tables_HW2();
    EXPECT_EQ(aDevice_f_num_of_Hz(4.16f), 5);
    // A frequency that is not in the table gives the default step, here 6.
    EXPECT_EQ(aDevice_f_num_of_Hz(3.0f), aDevice_f_num_default);
    // Entry 7 now repeats the 4.16 Hz of entry 5, and the lookup must return the later one.
    aDevice_f_Hz[7] = 4.16f;
    EXPECT_EQ(aDevice_f_num_of_Hz(4.16f), 7);
    EXPECT_EQ(aDevice_i_num_of_mA(15.0f), 6);
    // 2 mA is not in the table either, but the current lookup falls back to the lowest step, 1,
    // not to the default step 4.
    EXPECT_EQ(aDevice_i_num_of_mA(2.0f), aDevice_i_num_Min);
}

TEST(Wrapper, ComStatusShowsTheLinkAndTheIdleWatch) {
    Options_CVA.COM_port = 7;
    aDevice_show_COM_status(true);
    const Setup_Options_CVA_Controls& o = Setup_Options_CVA;
    EXPECT_EQ(Form_Main_Measure.CheckBox_Device_Comx_Caption, "COM 7");
    EXPECT_EQ(Form_Main_Measure.Label_Device_fw, "connected");
    EXPECT_EQ(Form_Main_Measure.Label_Device_fw_Color, Label_Colour::Green);
    // The button names what a click will do, not the present state. While connected, the port
    // number and the search are locked.
    EXPECT_EQ(o.Button_Com_on_off, "disconnect");
    EXPECT_FALSE(o.SpinEdit_port_Enabled || o.Button_AutoSearch_Enabled);
    EXPECT_TRUE(o.BitBtn_Check_Enabled && o.Button_Com_on_off_Enabled);
    EXPECT_TRUE(Form_Main_Measure.BitBtn_Device_RMT_check_Enabled);

    ProgrammSprache = 1;
    aDevice_show_COM_status(false);
    EXPECT_EQ(Form_Main_Measure.Label_Device_fw, "nicht verbunden");
    EXPECT_EQ(o.Button_Com_on_off, "verbinden");
    EXPECT_TRUE(o.SpinEdit_port_Enabled && o.Button_AutoSearch_Enabled);

    mParameter.measuring = true;
    aDevice_show_COM_status(false);
    EXPECT_FALSE(Form_Main_Measure.BitBtn_Device_RMT_check_Enabled);
    // Cleared, so the locked button below is due to the idle watch and not to a running
    // measurement.
    mParameter.measuring = false;
    Options_CVA_COMcheck_while_idle = true;
    aDevice_show_COM_status(false);
    EXPECT_FALSE(Form_Main_Measure.BitBtn_Device_RMT_check_Enabled);
    EXPECT_FALSE(o.SpinEdit_port_Enabled || o.Button_Com_on_off_Enabled || o.BitBtn_Check_Enabled ||
                 o.Button_AutoSearch_Enabled || o.Button_WinDeviceManager_Enabled);
    EXPECT_TRUE(o.CheckBox_Options_CVA_COMcheck_while_idle);
}

TEST(Wrapper, NothingAfterTheProgramCloses) {
    // With this flag set, neither opening nor closing may call the library. The test has no
    // fixture, so the zero it starts from comes from the reset before each test.
    aDevice_Exit = true;
    aDevice(true, true);
    aDevice(false, true);
    EXPECT_EQ(aDevice_Library_Calls, 0);
}

// Through the library to the emulator.
TEST(WrapperOnInstrument, OpeningLoadsTheTablesAndSwitchingSendsAddresses) {
    // Declared before the run and therefore destroyed after it. The emulator reads its time from
    // this clock, and the run's destructor still closes the device.
    Run_Clock clock;
    Wenner_Profile(1);
    Emulated_Run run;
    run.Start(33, Emulator_Line(), &clock);
    // Tables_HW2 is not called here, so these values come from the library when the port is
    // opened.
    EXPECT_FLOAT_EQ(aDevice_f_Hz[6], 8.33f);
    EXPECT_FLOAT_EQ(aDevice_I_uA[8], 100000.0f);
    EXPECT_EQ(aDevice_f_num_Max, 8);
    EXPECT_EQ(aDevice_i_num_default, 4);
    EXPECT_GE(clock.Calls("Device_Open"), 1);
    // The frequency table is fetched once, while the open call may be made more than once.
    EXPECT_EQ(clock.Calls("Device_initialisiere_Frequenzen_Hz"), 1);

    // A remote A at the instrument's terminal is not switched; the others are, by their addresses.
    aDevice_set_ABMN(true, false, true, MissingValue_int, 12, 5, 6);
    // A copy of the emulator's state at this moment, so it is fetched again after each switching
    // command. Electrode 12 appears as 112 because the cables start at address 101.
    emulator::Instrument_State s = run.emu->State();
    EXPECT_TRUE(s.roles.A.empty());
    EXPECT_EQ(s.roles.B, std::vector<uint32_t>{112});
    EXPECT_EQ(s.roles.M, std::vector<uint32_t>{105});
    EXPECT_EQ(s.roles.N, std::vector<uint32_t>{106});
    aDevice_set_AB(true, 20, 21);
    s = run.emu->State();
    EXPECT_EQ(s.roles.A, std::vector<uint32_t>{120});
    aDevice_set_MN(false, 5, 6);
    EXPECT_TRUE(run.emu->State().roles.M.empty());
    float f = 0;
    aDevice_set_Frequency_Hz(3, f);
    EXPECT_FLOAT_EQ(f, 1.04f);
    EXPECT_EQ(run.emu->State().frequency_step, 3);
}

TEST(WrapperOnInstrument, AnOldInstrumentCountsAsConnected) {
    Run_Clock clock;
    emulator::Emulator_Options o = Emulator_Line();
    // Start copies this version into the settings as well. The instrument's firmware text is "?",
    // yet the wrapper has to count it as connected and show 3.30.
    o.hardware_version = 1;
    o.firmware = "?";
    Emulated_Run run;
    run.Start(34, o, &clock);
    EXPECT_TRUE(aDevice_check_if_connected());
    aDevice_check_and_show_device_status();
    EXPECT_EQ(Options_CVA.Orvane_Firmware, "3.30");
    EXPECT_TRUE(aDevice_was_connected);
    EXPECT_EQ(Form_Main_Measure.Label_Device_fw, "connected");
}

TEST(WrapperOnInstrument, EachNewTimeoutIsLoggedOnce) {
    Run_Clock clock;
    Emulated_Run run;
    run.Start(35, Emulator_Line(), &clock);
    // A result without any error must not write a line to the log.
    aDevice_current_mA_was_set_timeout_write_error(3, false, false, 1.0f, false);
    EXPECT_TRUE(ErrorMessages_Lines.empty());
    emulator::Faults silent;
    // The emulator now neither echoes nor answers. The clock is set to silent too, so time moves
    // on at every reading without waiting for an idle emulator, and the time-out can expire.
    silent.no_echo = silent.dropped_line = true;
    run.emu->Set_Faults(silent);
    clock.Silent(true);
    float I = 0;
    bool ok = true, open, low, extLow;
    aDevice_set_current_mA(5, I, ok, open, low, extLow);
    EXPECT_FALSE(ok);
    // Logs the three conditions passed in and, as the fourth line, the time-out left by the failed
    // current setting.
    aDevice_current_mA_was_set_timeout_write_error(3, true, true, 5.0f, true);
    // No new time-out has happened since, so point 4 adds no line and the counter stays at 1.
    aDevice_current_mA_was_set_timeout_write_error(4, false, false, 5.0f, false);
    const std::vector<std::string> expected = {"3 : Sender open I=  5.000 mA", "3 : Internal battery power low",
                                               "3 : External battery power low", "3 : communication timeout"};
    EXPECT_EQ(ErrorMessages_Lines, expected);
    EXPECT_EQ(ErrorMessages_Counters.device_timeout, 1);
    EXPECT_EQ(ErrorMessages_Counters.sender_open, 1);
    EXPECT_EQ(ErrorMessages_Counters.device_power_low, 1);
    EXPECT_EQ(ErrorMessages_Counters.device_ext_power_low, 1);
    // Undone before the test ends, so the run's destructor closes the device with an instrument
    // that answers again.
    clock.Silent(false);
    run.emu->Clear_Faults();
}

}  // namespace
