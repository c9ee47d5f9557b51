#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/constvar.h"
#include "core/devsettings.h"
#include "core/ini.h"
#include "core/tools_fileio.h"
#include "model/geofactor.h"
#include "model/mdata.h"
#include "platform/text_codec.h"
#include "survey/mdatashowreadwrite.h"
#include "survey/setup_options.h"
#include "tests/model/test_generators_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Calls;

struct Key_Case {
    std::string key;
    std::function<void()> set;
    std::function<bool()> is_set;
};

template <typename T>
Key_Case Case(std::string key, T& var, T value) {
    return {std::move(key), [&var, value] { var = value; }, [&var, value] { return var == value; }};
}

std::string File_Bytes(const std::string& path) {
    std::string b;
    platform::Read_File_Bytes(path, b);
    return b;
}

class OptionsTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        ProgrammPfadIniName = ini = dir.filePath("Velmora.INI").toStdString();
        Calls.clear();
    }

    void Start_Values() {
        ConstVar_Reset();
        Setup_Options_Reset_State();
        ProgrammPfadIniName = ini;
    }

    QTemporaryDir dir;
    std::string ini;
};

TEST_F(OptionsTest, EveryIniKeyComesBack) {
    const std::vector<Key_Case> cases = {
        Case("GeoFactor save exact", Options_GeoFactor_save_exact, true),
        Case("Pseudo depth calculation", Electrode_pZ_Type, 1),
        Case("Pseudo depth calculation FRG modified", Electrode_FRG_pZ_fac_MGA, true),
        Case("ResXDInv save topography", Options_ResXDInv_save_topography, false),
        Case("ResXDInv save phase", Options_ResXDInv_save_phase, true),
        Case("ResXDInv general array data format", Options_ResXDInv_general_array, true),
        Case("Res2DInv save remote electrode positions", Options_Res2DInv_save_remote, true),
        Case("CSV save header", Options_CSV_save_header, false),
        Case("CSV delimiter", Options_CSV_delimiter, '\t'),
        Case("Color scale", pSection_Farbskala, 6),
        Case("Color scale interpolated", FarbenStufenlos, false),
        Case("Show pseudo section labels", pSection_show_OnMouseMoveOK, false),
        Case("Show pseudo section", ProgrammShowpSection, false),
        Case("Show data grid", ProgrammShowDataTable, false),
        Case("Show data grid with XYZ", Programm_mData_ary_mitXYZ, false),
        Case("Show status area", ProgrammShowStatusRechts, false),
        Case("Show ABMN", ProgrammShowABMN, false),
        Case("Show frequency", ProgrammShowFrequency, true),
        Case("Show transmitter", ProgrammShowTransmitter, true),
        Case("Show receiver", ProgrammShowReceiver, true),
        Case("Show transmitter2", ProgrammShowTransmitter2, false),
        Case("Show receiver2", ProgrammShowReceiver2, false),
        Case("Show measurement", ProgrammShowMeasurement, false),
        Case("Show device", ProgrammShowDevice, true),
        Case("Show battery device", ProgrammShowBatteryDevice, false),
        Case("Show battery ext", ProgrammShowBatteryExt, false),
        Case("Show battery computer", ProgrammShowBatteryComputer, false),
        Case("Show Sonar", ProgrammShowSonar, true),
        Case("Show GPS", ProgrammShowGPS, true),
        Case("Show date and time", ProgrammShowDateTime, false),
        Case("Language", ProgrammSprache, uint8_t(1)),
        Case("Measurement sound", Programm_MeasurementSound, 3),
        Case("Automatic data backup", Programm_BackupData_do, false),
        Case("Automatic data backup min", Programm_BackupData_minute, 15),
    };
    ASSERT_EQ(cases.size(), 34u);
    for (const Key_Case& c : cases) {
        SCOPED_TRACE(c.key);
        fs::remove(ini);
        Start_Values();
        c.set();
        Ini_read = 0;
        Setup_Options_Readwrite_INI();
        EXPECT_NE(Ini_Read_String("Program options", c.key, "<absent>"), "<absent>");
        Start_Values();
        ASSERT_FALSE(c.is_set());
        Ini_read = 1;
        Setup_Options_Readwrite_INI();
        EXPECT_TRUE(c.is_set());
    }
}

TEST_F(OptionsTest, TheTabDelimiterIsStoredAsItsCode) {
    Options_CSV_delimiter = '\t';
    Ini_read = 0;
    Setup_Options_Readwrite_INI();
    EXPECT_EQ(Ini_Read_String("Program options", "CSV delimiter", ""), "9");
    // Codes that are no character give the semicolon back.
    for (int32_t code : {0, 256, -3}) {
        Ini_Write_Integer("Program options", "CSV delimiter", code);
        Options_CSV_delimiter = ',';
        Ini_read = 1;
        Setup_Options_Readwrite_INI();
        EXPECT_EQ(Options_CSV_delimiter, ';') << code;
    }
}

TEST_F(OptionsTest, IniValuesOutsideTheirRangeGiveTheDefaults) {
    Ini_Write_Integer("Program options", "Color scale", 9);
    Ini_Write_Integer("Program options", "Measurement sound", 7);
    Ini_Write_Integer("Program options", "Automatic data backup min", 500);
    Ini_read = 1;
    Setup_Options_Readwrite_INI();
    EXPECT_EQ(pSection_Farbskala, 1);
    EXPECT_EQ(Programm_MeasurementSound, 0);
    EXPECT_EQ(Programm_BackupData_minute, 60);
}

TEST_F(OptionsTest, EveryDataFileKeyComesBack) {
    const std::string file = dir.filePath("options.tx0").toStdString();
    const std::vector<Key_Case> cases = {
        Case("GeoFactor save exact", Options_GeoFactor_save_exact, true),
        Case("ResXDInv save topography", Options_ResXDInv_save_topography, false),
        Case("ResXDInv save phase", Options_ResXDInv_save_phase, true),
        Case("ResXDInv general array data format", Options_ResXDInv_general_array, true),
        Case("Res2DInv save remote electrode positions", Options_Res2DInv_save_remote, true),
    };
    for (const Key_Case& c : cases) {
        SCOPED_TRACE(c.key);
        Start_Values();
        c.set();
        bool ok = false;
        FileIO_open(0, true, file, ok);
        ASSERT_TRUE(ok);
        Setup_Options_Readwrite_To_File(0);
        FileIO_close();
        const std::string text = platform::Cp1252_to_Utf8(File_Bytes(file));
        EXPECT_EQ(text.rfind("* Program options *", 0), 0u);
        EXPECT_NE(text.find("\r\n* " + c.key + " = "), std::string::npos);
        Start_Values();
        ASSERT_FALSE(c.is_set());
        FileIO_open(1, true, file, ok);
        Setup_Options_Readwrite_To_File(1);
        FileIO_close();
        EXPECT_TRUE(c.is_set());
    }
}

TEST_F(OptionsTest, ADataFileWithoutTheOptionsReadsTheirDefaults) {
    const std::string file = dir.filePath("old.tx0").toStdString();
    ASSERT_TRUE(platform::Write_File_Atomic(file, "* Program options *****\r\n* GeoFactor save exact = 1\r\n"));
    Options_ResXDInv_save_topography = false;
    Options_ResXDInv_save_phase = true;
    bool ok = false;
    FileIO_open(1, true, file, ok);
    Setup_Options_Readwrite_To_File(1);
    FileIO_close();
    EXPECT_TRUE(Options_GeoFactor_save_exact);
    EXPECT_TRUE(Options_ResXDInv_save_topography);
    EXPECT_FALSE(Options_ResXDInv_save_phase);
}

TEST_F(OptionsTest, ExactlyOneFrgDepthFactorHolds) {
    struct Case {
        bool original, mga, dipdip;  // before
        bool modified;
        bool original_after, mga_after, dipdip_after;
    } cases[] = {
        {true, false, false, true, false, true, false},
        {false, false, true, true, false, true, false},
        {false, true, false, false, true, false, false},
        {false, false, true, false, false, false, true},  // like DipDip stays chosen
        {true, false, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        Electrode_FRG_pZ_fac_original = c.original;
        Electrode_FRG_pZ_fac_MGA = c.mga;
        Electrode_FRG_pZ_fac_DipDip = c.dipdip;
        Options_FRG_pZ_modified_Set(c.modified);
        EXPECT_EQ(Electrode_FRG_pZ_fac_original, c.original_after);
        EXPECT_EQ(Electrode_FRG_pZ_fac_MGA, c.mga_after);
        EXPECT_EQ(Electrode_FRG_pZ_fac_DipDip, c.dipdip_after);
    }
}

TEST_F(OptionsTest, TheMeasurementSoundPlaysTheChosenOne) {
    static std::vector<std::string> played;
    Options_Sound_Output = [](const std::string& alias, bool async) {
        played.push_back(alias + (async ? " async" : ""));
    };
    const std::pair<int32_t, const char*> cases[] = {
        {0, nullptr}, {1, "SystemAsterisk"}, {2, "SystemExclamation"}, {3, "SystemNotification async"}, {4, ""}};
    for (const auto& [sound, expected] : cases) {
        played.clear();
        Programm_MeasurementSound = sound;
        Options_Play_Measurement_Sound();
        if (expected) {
            EXPECT_EQ(played, std::vector<std::string>{expected}) << sound;
        } else {
            EXPECT_TRUE(played.empty()) << sound;
        }
    }
}

TEST_F(OptionsTest, FactoryReset) {
    struct Case {
        const char* what;
        bool confirm, delete_com, quit;
        bool ini_left, device_written, pending;
    } cases[] = {
        {"declined", false, false, false, true, false, false},
        {"COM settings kept, quit", true, false, true, true, true, true},
        {"COM settings gone, not quit", true, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start_Values();
        Calls.clear();
        Ini_Write_Integer("Program options", "Color scale", 4);
        Setup_Options_Device_Options_Write_INI_hook = [] {
            Calls.push_back("device INI " + std::to_string(Ini_read));
            Ini_Write_Integer("Device Orvane CorvenaL", "COM port", 3);
        };
        Setup_Options_File_Exit_hook = [] { Calls.push_back("exit"); };
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm, "Factory reset = Reset all settings to factory defaults", {c.confirm, {}});
        if (c.confirm) {
            boxes.Expect(BoxKind::Confirm, "Delete serial interface (COM) parameters too", {c.delete_com, {}});
            boxes.Expect(BoxKind::Confirm, "You have to quit the program now and subsequently restart it", {c.quit, {}});
        }
        Setup_Options_Factory_Reset();
        EXPECT_EQ(fs::exists(ini), c.ini_left);
        EXPECT_EQ(Options_Restart_pending, c.pending);
        std::vector<std::string> expected;
        if (c.device_written) expected.push_back("device INI 0");
        if (c.pending) expected.push_back("exit");
        EXPECT_EQ(Calls, expected);
        if (c.device_written) {
            EXPECT_EQ(File_Bytes(ini), "[Device Orvane CorvenaL]\r\nCOM port=3\r\n");
        }
        if (!c.confirm) {
            EXPECT_EQ(Ini_Read_Integer("Program options", "Color scale", 0), 4);
        }
    }
}

TEST_F(OptionsTest, FactoryResetOfAnIniFileThatCannotBeDeleted) {
    // A folder in the INI file's place cannot be deleted as a file.
    fs::create_directories(ini + "/inside");
    Setup_Options_File_Exit_hook = [] { Calls.push_back("exit"); };
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Confirm, "Factory reset", {true, {}});
    boxes.Expect(BoxKind::Problem, "File >" + ini + "< cannot be deleted");
    Setup_Options_Factory_Reset();
    EXPECT_TRUE(fs::is_directory(ini + "/inside"));
    EXPECT_FALSE(Options_Restart_pending);
    EXPECT_TRUE(Calls.empty());
}

TEST_F(OptionsTest, FactoryResetWithoutAnyIniFileGoesOn) {
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Confirm, "Factory reset", {true, {}});
    boxes.Expect(BoxKind::Confirm, "Delete serial interface (COM)", {true, {}});
    boxes.Expect(BoxKind::Confirm, "You have to quit", {false, {}});
    Setup_Options_Factory_Reset();
    EXPECT_FALSE(fs::exists(ini));
}

TEST_F(OptionsTest, ThePassPhraseIsASettingComparedExactly) {
    EXPECT_TRUE(Options_Test_PassPhrase_Matches(Options_Test_PassPhrase_Default));
    for (const char* wrong : {"", "x", "VELMORA-SERVICE", " velmora-service", "velmora-service "})
        EXPECT_FALSE(Options_Test_PassPhrase_Matches(wrong)) << wrong;
    Options_Test_PassPhrase = "field 7";
    EXPECT_TRUE(Options_Test_PassPhrase_Matches("field 7"));
    EXPECT_FALSE(Options_Test_PassPhrase_Matches(Options_Test_PassPhrase_Default));
    Options_Test_PassPhrase.clear();  // no pass phrase set: nothing opens the entry
    EXPECT_FALSE(Options_Test_PassPhrase_Matches(""));
}

TEST_F(OptionsTest, MgaAndFrgRulesAndTheRecalculation) {
    Electrode_MeasurementType = 9;  // MGA
    mData_ary_set_ABMN(1, 30, 10, 11, 1);
    mData_ary_set_ABMN(1, 30, 20, 21, 2);
    const float z_original = mData_ary[1].pZ_m;
    const double x_original = mData_ary[1].mData_Position.x_m;
    ASSERT_GT(z_original, 0);

    Setup_Options_MGA_FRG_Set(1, 1, 1, 2);
    EXPECT_FALSE(Electrode_MGA_x_is_midpoint_MN);
    EXPECT_FALSE(Electrode_MGA_pZ_fac_original);
    EXPECT_TRUE(Electrode_MGA_pZ_fac_WennerSchlumberger);
    EXPECT_FALSE(Electrode_FRG_x_is_midpoint_MN);
    EXPECT_FALSE(Electrode_FRG_pZ_fac_original);
    EXPECT_FALSE(Electrode_FRG_pZ_fac_MGA);
    EXPECT_TRUE(Electrode_FRG_pZ_fac_DipDip);
    EXPECT_EQ(mData_ary[1].pZ_m, z_original);  // only "recalculate" changes the list

    Setup_Options_Main_Redraw_hook = [] { Calls.push_back("redraw"); };
    mDataShow_Grids_Reset();
    Setup_Options_MGA_FRG_Recalculate();
    EXPECT_NEAR(mData_ary[1].pZ_m, z_original * 0.235 / 0.333, 0.01);
    // The data point moves from the MN midpoint halfway towards the AB midpoint.
    const double x_AB = (Electrode_Positions[1].x_m + Electrode_Positions[30].x_m) / 2;
    EXPECT_NEAR(mData_ary[1].mData_Position.x_m, (x_original + x_AB) / 2, 0.001);
    EXPECT_EQ(mData_ary[2].A, 1);
    EXPECT_EQ(mData_ary[2].M, 20);
    EXPECT_EQ(mDataShow_Main_Grid.Rows_Written, 2);  // the tables show the new values
    EXPECT_EQ(Calls, std::vector<std::string>{"redraw"});

    Setup_Options_MGA_FRG_Set(0, 0, 0, 1);
    EXPECT_TRUE(Electrode_MGA_x_is_midpoint_MN && Electrode_MGA_pZ_fac_original && Electrode_FRG_pZ_fac_MGA);
    EXPECT_FALSE(Electrode_MGA_pZ_fac_WennerSchlumberger || Electrode_FRG_pZ_fac_original || Electrode_FRG_pZ_fac_DipDip);
}

TEST_F(OptionsTest, DisplaySwitchesActAtOnce) {
    Setup_Options_pSection_Draw_All_hook = [] { Calls.push_back("sections"); };
    mDataShow_Grids_Reset();
    Setup_Options_Show_XYZ(false);
    EXPECT_FALSE(Programm_mData_ary_mitXYZ);
    EXPECT_EQ(mDataShow_Main_Grid.ColWidths.at(18), 0);  // the table is rebuilt without X, Y, Z
    Setup_Options_Show_XYZ(true);
    EXPECT_GT(mDataShow_Main_Grid.ColWidths.at(18), 0);
    Setup_Options_InCaseOf(0);
    EXPECT_EQ(DevSettings.RadioGroup_pSection_InCaseOf, 0);
    Setup_Options_pZ_Type(1);
    EXPECT_EQ(Electrode_pZ_Type, 1);
    EXPECT_EQ(Calls, std::vector<std::string>{"sections"});
}

}  // namespace
