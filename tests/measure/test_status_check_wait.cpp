// A command that would talk to the instrument from inside a status check's own exchange (a click handled
// while the check waits for the instrument) is refused before it changes anything: its wait for the
// check could never end.
#include <gtest/gtest.h>

#include "core/ini.h"
#include "tests/measure/measurer_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

struct At_Firmware_Read : aDevice_Library_Observer {
    void (*action)() = nullptr;
    At_Firmware_Read() { aDevice_Set_Library_Observer(this); }
    ~At_Firmware_Read() override { aDevice_Set_Library_Observer(nullptr); }
    void Before(const char* name) override {
        if (action && std::string(name) == "Device_read_firmware_set_default_parameters") {
            auto a = action;
            action = nullptr;
            a();
        }
    }
    void After(const char*) override {}
};

}  // namespace

TEST(StatusCheckWait, AContactResistanceRunStartedInsideAStatusCheckIsRefusedAndKeepsTheMeasuredValues) {
    platform::ScopedVirtualClock clock{10.0};
    IniFile(Test_Ini_Path()).Write("Serial port devices", "COM1", "/nonexistent/velmora-test-port");
    ProgrammSimulation = false;
    Tables_HW2();
    aDevice_Install_Model_Hooks();
    MeasureR_Install_Model_Hooks();
    mParameter_default(1);
    Profile_And_Window_Shown();
    mDataR_ary[5].measured = true;
    mDataR_ary[5].R_kOhm = 1.5f;

    At_Firmware_Read inside;
    inside.action = [] { MeasureR_Button_GoClick(); };
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Info, "The instrument is being checked just now.\rPlease try again in a moment.");
    aDevice_check_and_show_device_status_and_batteries();

    EXPECT_EQ(boxes.shown.size(), 1u);  // no question to reset the measured values
    EXPECT_TRUE(mDataR_ary[5].measured);
    EXPECT_FLOAT_EQ(mDataR_ary[5].R_kOhm, 1.5f);
    EXPECT_FALSE(mParameter.measuring);
    EXPECT_FALSE(Timer_Device_COM_status_UV_Battery_active);
    EXPECT_EQ(aDevice_Status_Check_Depth, 0);

    // Outside a status check the same start waits for nothing and asks about the measured values.
    boxes.Expect(BoxKind::Confirm, "Reset all measured contact resistances", BoxAnswer{false, ""});
    MeasureR_Button_GoClick();
    EXPECT_TRUE(mDataR_ary[5].measured);
}
