/*
 * Drives mParameter_default with the presets 0 to 8 and compares the settings it leaves with
 * expected ones. In the first two tests a record full of wrong values goes through the preset
 * call, then it and the expected record are turned into text and compared. Device limits come from
 * a fake table filler installed through a global hook, and the start time from a virtual clock.
 * The hooks, device limits and mode flags are globals shared by the tests, so each test sets what
 * it needs and clears its hook at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "model/adevice_tables.h"
#include "core/constvar.h"
#include "model/mparameter.h"
#include "platform/clock.h"

namespace {

// Every field as name=value, so a difference names the field.
std::string Fields(const mParameter_Type& p) {
    std::ostringstream o;
// The macro pastes the field's own name next to its value. A field that is not listed below is not
// compared, so a new member of the record needs an entry here.
#define F(x) o << #x "=" << p.x << "\n"
    F(Sender_on); F(measuring); F(changed); F(SenderOn_switchOnBeforeEachMeas); F(useBooster); F(useResetABMN);
    F(switchAB_during_measurement); F(allow_AB_on); F(time_start); F(time_stop); F(time_set); F(count);
    F(time_per_measurement); F(original_Filename); F(original_Date); F(point_measured); F(use_U_not_U90);
    F(U_mV_min); F(U_mV_MAX); F(U_mV_FehlerMaxProzent); F(f_num); F(f_num_default); F(f_sounding);
    F(f_num_sounding_min); F(f_num_sounding_max); F(i_num); F(i_num_default); F(i_num_Min); F(i_num_Max);
    F(I_num_useMaxPossible); F(U_Sender_V_measure); F(I_reduce_when_battery_low); F(U_SP_V); F(n_mean_min);
    F(n_mean_max); F(n_ABMN_MAX); F(n_mean_then_Current); F(Method);
#undef F
    return o.str();
}

// A fake instrument: frequencies 2..6 (default 3), currents 1..8 (default 4).
int refreshes = 0;
// Installed as the refresh hook. The three frequencies and three currents all lie inside their
// ranges and differ within each group, so a preset that takes the wrong limit shows up. The
// counter lets a test see how often the tables were refreshed.
void Fake_Instrument() {
    ++refreshes;
    aDevice_f_num_Min = 2, aDevice_f_num_Max = 6, aDevice_f_num_default = 3;
    aDevice_i_num_Min = 1, aDevice_i_num_Max = 8, aDevice_i_num_default = 4;
}

// Start values that a preset has to overwrite. Frequency and current 9 lie beyond the fake limits
// 6 and 8, so a number left over from here cannot pass for a table value.
mParameter_Type Dirty() {
    mParameter_Type p;
    p.Sender_on = p.measuring = p.changed = p.time_set = p.point_measured = p.U_SP_V = true;
    p.count = 77;
    p.original_Filename = "old.tx0";
    p.U_mV_min = 1;
    p.f_num = p.i_num = 9;
    p.Method = 2;
    return p;
}

// Fields not set here keep the values of a fresh record, so a preset must also clear leftovers
// such as count 77 and the old file name. The lowest current is 3 although the table starts at 1;
// the highest, 8, equals the table's end.
mParameter_Type Standard_Expected(double now) {
    mParameter_Type p;
    p.useBooster = p.useResetABMN = p.switchAB_during_measurement = true;
    p.time_start = p.time_stop = now;
    p.i_num = p.i_num_default = 4;
    p.i_num_Min = 3;
    p.i_num_Max = 8;
    p.f_num = p.f_num_default = 3;
    p.f_num_sounding_min = 2;
    p.f_num_sounding_max = 6;
    p.U_Sender_V_measure = p.I_reduce_when_battery_low = p.use_U_not_U90 = true;
    p.U_mV_min = 10, p.U_mV_MAX = 250, p.U_mV_FehlerMaxProzent = 2;
    p.n_mean_min = 2, p.n_mean_max = 5;
    p.n_ABMN_MAX = 9;
    p.Method = 0;
    return p;
}

TEST(mParameterPresets, EveryPresetFromTheInstrumentTables) {
    platform::ScopedVirtualClock clock;
    clock.clock.Set_DateTime(45500.25);
    mParameter_Device_Tables_Refresh_hook = &Fake_Instrument;
    const struct {
        int preset;
        const char* name;
        // Applied to the Standard record, so a row lists just what its preset does differently.
        std::function<void(mParameter_Type&)> change;
        bool phase_export;
    } cases[] = {
        {1, "Standard", [](mParameter_Type&) {}, false},
        {2, "High quality", [](mParameter_Type& p) {
             p.i_num = p.i_num_default = 8;
             p.U_mV_min = 100, p.U_mV_MAX = 300, p.U_mV_FehlerMaxProzent = 0.5f;
             p.n_mean_min = 3, p.n_mean_max = 20;
         }, false},
        {3, "Disturbed environment", [](mParameter_Type& p) {
             p.i_num = p.i_num_default = 8;
             p.U_mV_FehlerMaxProzent = 3;
             p.n_mean_min = 4, p.n_mean_max = 20;
             p.n_mean_then_Current = true;
         }, false},
        {4, "Fast", [](mParameter_Type& p) {
             // With the fake tables the highest current is one below the table's 8, and the
             // frequency goes to the top, 6, while its default is 5.
             p.i_num_Max = 7;
             p.f_num_default = 5, p.f_num = 6;
             p.U_mV_FehlerMaxProzent = 3;
             p.n_mean_min = 1, p.n_mean_max = 5;
             p.Method = 3;
         }, false},
        {5, "Frequency sounding", [](mParameter_Type& p) {
             p.i_num = p.i_num_default = 8;
             p.f_sounding = true;
             p.U_mV_FehlerMaxProzent = 1;
             p.n_mean_min = 3, p.n_mean_max = 20;
             p.n_mean_then_Current = true;
         }, false},
        {6, "Induced Polarization (IP)", [](mParameter_Type& p) {
             p.use_U_not_U90 = false;
             p.U_mV_min = 0.05f, p.U_mV_MAX = 5, p.U_mV_FehlerMaxProzent = 5;
             p.n_mean_min = 2, p.n_mean_max = 20;
         }, true},
        {7, "Self Potential (SP)", [](mParameter_Type& p) {
             p.U_Sender_V_measure = false;
             p.U_SP_V = true;
         }, false},
        {8, "Multichannel, fixed current", [](mParameter_Type&) {}, false},  // outside light mode: the Standard values
    };
    for (const auto& c : cases) {
        // Cleared before each preset, otherwise the true left by preset 6 would still be there for
        // 7 and 8.
        Options_ResXDInv_save_phase = false;
        refreshes = 0;
        mParameter_Type got = Dirty();
        mParameter_default(c.preset, got);
        mParameter_Type want = Standard_Expected(45500.25);
        c.change(want);
        EXPECT_EQ(Fields(got), Fields(want)) << "preset " << c.preset;
        EXPECT_STREQ(mParameter_Preset_Names[c.preset], c.name);  // the window's item of that preset
        if (c.preset == 4) {  // the fast preset takes the first reading
            EXPECT_STREQ(mParameter_Method_Names[got.Method], "No averaging - take 1st reading");
        }
        EXPECT_EQ(Options_ResXDInv_save_phase, c.phase_export) << "preset " << c.preset;
        EXPECT_EQ(refreshes, 1);
    }
    mParameter_Device_Tables_Refresh_hook = nullptr;
}

TEST(mParameterPresets, PresetZeroOnlyRefreshesTheABFlags) {
    mParameter_Device_Tables_Refresh_hook = &Fake_Instrument;
    const struct {
        int32_t type;
        // Switching A and B is expected to go off when AB on is allowed and the type is 9, 10 or
        // 30. Type 30 without the permission, or type 1 with it, keeps switching on.
        bool allow, switch_ab;
    } cases[] = {{30, true, false}, {9, true, false}, {10, true, false}, {30, false, true}, {1, true, true}};
    for (const auto& c : cases) {
        Electrode_MeasurementType = c.type;
        aDevice_allow_AB_on = c.allow;
        mParameter_Type p = Dirty();
        // Starts at the opposite of the expected value, so the check fails if preset 0 leaves the
        // flag alone. The copy below then demands that the other listed fields stay as they were.
        p.switchAB_during_measurement = !c.switch_ab;
        mParameter_Type want = p;
        mParameter_default(0, p);
        want.allow_AB_on = c.allow;
        want.switchAB_during_measurement = c.switch_ab;
        EXPECT_EQ(Fields(p), Fields(want)) << c.type << " " << c.allow;
        mParameter_default(1, p);
        EXPECT_TRUE(p.switchAB_during_measurement);  // the Standard values switch A and B again
        EXPECT_EQ(p.allow_AB_on, c.allow);
    }
    mParameter_Device_Tables_Refresh_hook = nullptr;
}

TEST(mParameterPresets, MultichannelInLightModeTakesTheLightDefaults) {
    // Static, so the lambda below can count without a capture; it therefore has to be set to 0 by
    // hand.
    static int light_calls;
    light_calls = 0;
    mParameter_Light_Defaults_hook = [](mParameter_Type& p) {
        ++light_calls;
        p.n_mean_max = 42;
    };
    ProgrammModus_Light = true;
    mParameter_default(8);
    EXPECT_EQ(light_calls, 1);
    EXPECT_EQ(mParameter.n_mean_max, 42);
    EXPECT_EQ(mParameter.U_mV_MAX, 250.0f);  // Standard first
    ProgrammModus_Light = false;
    mParameter_default(8);
    // Still 1: outside light mode the hook is not called, and the 42 it left gives way to the
    // Standard 5.
    EXPECT_EQ(light_calls, 1);
    EXPECT_EQ(mParameter.n_mean_max, 5);
    mParameter_Light_Defaults_hook = nullptr;
}

}  // namespace
