// The status panel against the instrument emulator: a pulled instrument shows within one idle poll, and
// the panel recovers with the poll after it comes back.
#include <QCheckBox>
#include <QLineEdit>

#include "measure/setup_options_cva.h"
#include "tests/app/status_fixture.h"

namespace {

std::string Shown(QLabel* l) { return l->text().toStdString(); }

}  // namespace

TEST(Status_Instrument, APulledInstrumentShowsWithinOnePollAndTheLinkComesBackWithIt) {
    Library_Steps clock;
    Emulated_Instrument instrument;
    instrument.Start(clock);
    Ini_Not_New();
    Ini_Write("Program options", "Show device", "1");
    Start_Program();
    ASSERT_TRUE(aDevice_was_connected);
    Options_CVA_COMcheck_while_idle = true;
    Window_Timers timers(clock.Virtual());
    T_Form_Main& w = *_Form_Main;
    ASSERT_FALSE(w.GroupBox_DeviceRMT_Com->isHidden());

    // A poll with the instrument there keeps the link.
    timers.Pass_ms(10000);
    ASSERT_EQ(timers.Ticks(w.Timer_Device_COM_status_UV_Battery_idle), 1);
    EXPECT_EQ(Shown(w.Label_Device_fw), "connected");
    EXPECT_TRUE(w.CheckBox_Device_Comx->isChecked());
    EXPECT_EQ(w.CheckBox_Device_Comx->text().toStdString(), "COM 3");
    EXPECT_TRUE(w.Label_Device_Problem->isHidden());

    // Pulled: the next poll says so, in red and in plain words.
    instrument.emu->Stop();
    clock.Silent(true);
    timers.Pass_ms(10000);
    ASSERT_EQ(timers.Ticks(w.Timer_Device_COM_status_UV_Battery_idle), 2);
    EXPECT_FALSE(aDevice_was_connected);
    EXPECT_EQ(Shown(w.Label_Device_fw), "not connected");
    EXPECT_FALSE(w.CheckBox_Device_Comx->isChecked());
    EXPECT_EQ(w.CheckBox_Device_Comx->text().toStdString(), "- - -");
    EXPECT_TRUE(w.Label_Device_fw->styleSheet().contains("#c62828"));
    EXPECT_FALSE(w.Label_Device_Problem->isHidden());
    EXPECT_NE(Shown(w.Label_Device_Problem).find("No answer from the instrument on COM 3"), std::string::npos);
    EXPECT_EQ(w.Edit_UV_Battery->text().toStdString(), "- - -");
    // A run would look again after 10 s instead of 30 s.
    EXPECT_EQ(w.Timer_Device_COM_status_UV_Battery_while_measuring->interval(), 10000);
    EXPECT_FALSE(Timer_Device_COM_status_UV_Battery_active);

    // Plugged in again (on a new terminal): the next poll finds it.
    instrument.emu = std::make_unique<emulator::Instrument_Emulator>(Emulator_Line());
    ASSERT_TRUE(instrument.emu->Start()) << instrument.emu->Error();
    clock.Watch(instrument.emu.get());
    ASSERT_TRUE(emulator::Ini_Set_Serial_Device(Test_Ini_Path(), Emulated_Instrument::kCom, instrument.emu->Slave_Path()));
    clock.Silent(false);
    timers.Pass_ms(10000);
    ASSERT_EQ(timers.Ticks(w.Timer_Device_COM_status_UV_Battery_idle), 3);
    EXPECT_TRUE(aDevice_was_connected);
    EXPECT_EQ(Shown(w.Label_Device_fw), "connected");
    EXPECT_TRUE(w.Label_Device_fw->styleSheet().contains("#1b7f2a"));
    EXPECT_TRUE(w.CheckBox_Device_Comx->isChecked());
    EXPECT_TRUE(w.Label_Device_Problem->isHidden());
    EXPECT_EQ(w.Timer_Device_COM_status_UV_Battery_while_measuring->interval(), 30000);
}
