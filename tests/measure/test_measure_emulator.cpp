// Whole runs through the real driver library against the instrument emulator on a pseudo-terminal.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/tools_errormessages.h"
#include "measure/measure_views.h"
#include "tests/measure/measure_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

// The run's hook after each stored point: what was stored, and what the test does then.
struct After_Point {
    int backups = 0;
    std::vector<int32_t> just_now;           // mData_ary_JustNow at each backup
    std::map<int32_t, mData_type> stored;    // each point as it was stored
    std::map<int32_t, std::function<void()>> actions;
    std::function<void()> every_point;
};
After_Point g_after;

void Backup_Hook() {
    ++g_after.backups;
    const int32_t num = mData_ary_JustNow;
    g_after.just_now.push_back(num);
    if (num >= 1) g_after.stored[num] = mData_ary[num];
    // The hook also runs once after the run, where the last point is already done.
    if (!mParameter.measuring) return;
    auto it = g_after.actions.find(num);
    if (it != g_after.actions.end()) it->second();
    if (g_after.every_point) g_after.every_point();
}

class EmulatorRun : public ::testing::Test {
protected:
    void SetUp() override {
        g_after = After_Point{};
        Measure_Hooks.SaveData_tx0_Backup = Backup_Hook;
        Programm_BackupData_do = true;
        Programm_BackupData_minute = 0;
    }
};

TEST_F(EmulatorRun, WennerOverAHalfSpaceComesOutAtItsResistivity) {
    Run_Clock clock;
    Wenner_Profile(19);
    ASSERT_EQ(mData_ary_max, 570);
    Emulated_Run run;
    run.Start(31, Emulator_Line(), &clock);
    mParameter_default(1);
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::InfoBox, "Ready with 570 measurements");
    Run_All();

    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        const mData_type& d = mData_ary[i];
        SCOPED_TRACE("point " + std::to_string(i));
        ASSERT_TRUE(d.measured_OK);
        EXPECT_NEAR(d.rho_ohmm, 100.0, 0.5);
        EXPECT_EQ(mData_ary_f[mParameter.f_num][i].rho_ohmm, d.rho_ohmm);
    }
    // After every point the backup holds that point; once more at the end.
    ASSERT_EQ(g_after.backups, mData_ary_max + 1);
    for (int32_t i = 1; i <= mData_ary_max; ++i) EXPECT_EQ(g_after.just_now[size_t(i - 1)], i);
    ASSERT_EQ(boxes.shown.size(), 1u);
    const std::string& summary = boxes.shown[0].text;
    EXPECT_NE(summary.find("\nError messages counter\n- none -"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\nrho =   100.000 Ohmm\n"), std::string::npos) << summary;
    EXPECT_TRUE(ErrorMessages_Lines.empty());
    EXPECT_EQ(ErrorMessages_Counters.device_timeout, 0);
    // Everything is off again.
    EXPECT_FALSE(mParameter.measuring);
    EXPECT_FALSE(mParameter.Sender_on);
    EXPECT_FALSE(run.emu->State().transmitter_on);
    EXPECT_FALSE(run.emu->State().booster);
    EXPECT_EQ(Form_Main_Measure.MainMenu_measure_Go, "Start ...");
}

TEST_F(EmulatorRun, FaultsAreCountedAndNoReadingLandsOnAnotherPoint) {
    Run_Clock clock;
    Wenner_Profile(19);
    const auto ground = emulator::Ground_Model::Vertical_Contact(100.0, 147.5, 400.0);
    Emulated_Run run;
    run.Start(32, Emulator_Line(ground), &clock);
    mParameter_default(1);
    emulator::Instrument_Emulator& emu = *run.emu;
    auto faults = [&emu](auto set) {
        return [&emu, set] {
            emulator::Faults f;
            set(f);
            emu.Set_Faults(f);
        };
    };
    const int late = 1000;  // past the echo's time-out of 500 ms
    g_after.actions = {
        {40, faults([](emulator::Faults& f) { f.no_echo = true, f.comm_count = 3; })},
        {100, faults([](emulator::Faults& f) { f.open_transmitter = true; })},
        {101, faults([](emulator::Faults&) {})},
        {160, faults([](emulator::Faults& f) { f.garbage = true, f.comm_count = 2; })},
        // Past the time-out: the driver gives up, the answers come late.
        {220, faults([late](emulator::Faults& f) { f.delay_ms = late, f.comm_count = 2; })},
        {300, [&] {
             faults([](emulator::Faults& f) { f.no_echo = f.dropped_line = true; })();
             clock.Silent(true);
         }},
        {310, [&] {
             clock.Silent(false);
             emu.Clear_Faults();
         }},
    };
    // The main window's while-measuring timer asks for a status poll every 30 s of the run.
    double last_poll = clock.Virtual().Now_DateTime();
    g_after.every_point = [&] {
        const double now = clock.Virtual().Now_DateTime();
        if ((now - last_poll) * 86400.0 < 30.0) return;
        Status_Check_due = true;
        last_poll = now;
    };
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::InfoBox, "Ready with 570 measurements");
    Run_All();

    EXPECT_FALSE(mParameter.measuring);
    std::set<int32_t> failed;
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        const mData_type& d = mData_ary[i];
        SCOPED_TRACE("point " + std::to_string(i));
        ASSERT_TRUE(g_after.stored.count(i));
        // Nothing later changed a stored point.
        EXPECT_EQ(d.measured_OK, g_after.stored[i].measured_OK);
        EXPECT_EQ(d.rho_ohmm, g_after.stored[i].rho_ohmm);
        if (!d.measured_OK) {
            failed.insert(i);
            EXPECT_TRUE(Is_Missing(d.rho_ohmm));
            continue;
        }
        // The model's own value of this point; its neighbours differ by more than this.
        const double rho = True_Rho(ground, d);
        EXPECT_NEAR(d.rho_ohmm, rho, 5e-5 * rho);
    }
    // The open point and the points while the cable was out have no values; a busy machine may add
    // a late answer or two, which must not cost more.
    for (int32_t i : {101, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310}) EXPECT_TRUE(failed.count(i)) << i;
    EXPECT_LE(failed.size(), 14u);
    EXPECT_TRUE(mData_ary[101].measured_open);
    EXPECT_GE(ErrorMessages_Counters.sender_open, 1);
    EXPECT_GE(ErrorMessages_Counters.sender_current_error, 1);  // an echo behind garbage
    EXPECT_GE(ErrorMessages_Counters.device_timeout, 3 + 2 + 10);
    EXPECT_GE(ErrorMessages_Counters.U_out_of_range, 11);
    ASSERT_EQ(boxes.shown.size(), 1u);
    const std::string& summary = boxes.shown[0].text;
    EXPECT_NE(summary.find("\nTransmitter output open = "), std::string::npos) << summary;
    EXPECT_NE(summary.find("\nCOM communication timeout = "), std::string::npos) << summary;
    EXPECT_NE(std::find(ErrorMessages_Lines.begin(), ErrorMessages_Lines.end(), "101 : Sender open I= 15.000 mA"),
              ErrorMessages_Lines.end());
    EXPECT_NE(std::find(ErrorMessages_Lines.begin(), ErrorMessages_Lines.end(), "41 : communication timeout"),
              ErrorMessages_Lines.end());
    EXPECT_FALSE(run.emu->State().transmitter_on);
    // A status poll while the cable was out tried to reconnect.
    EXPECT_GE(clock.Calls("Device_Close"), 1);
    EXPECT_GE(clock.Calls("Device_Open"), 2);
}

}  // namespace
