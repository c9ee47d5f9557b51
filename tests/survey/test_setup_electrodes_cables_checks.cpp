/*
 * Runs the electrode address checks against a fake instrument. The checks reach the instrument
 * through the hooks in eCable_Device; the fake answers them from its own mode and logs the calls,
 * so a test can compare both the outcome and the order of the calls. A case installs the fake,
 * sets its mode, then sets the cable table or the highest used address, and runs the function
 * under test. Results come back through the mode, the message texts and the global limits
 * eCable_AddressMin and eCable_AddressMax.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/constvar.h"
#include "model/setup_electrodes_cables.h"
#include "survey/setup_electrodes_cables_checks.h"

namespace {

// The instrument options and the driver wrapper as the checks see them.
struct Fake_Device {
    eCable_Address_Mode_Type mode;
    bool firmware = true;
    std::vector<std::string> calls;
};
// The hooks below are lambdas without captures, so they reach this object as a global.
Fake_Device device;

// Starts from a new Fake_Device, so calls logged by one case do not show up in the next.
void Install_Fake_Device() {
    device = Fake_Device{};
    // The log entry holds both arguments: two bytes with telling is logged as "limits 2 tell". The
    // range is 0 to 255 or 0 to 65535.
    eCable_Device.Zelkor_12byte_set_addresses_and_tellCVA = [](bool twoByte, bool tell, int32_t& min, int32_t& max) {
        device.calls.push_back(std::string("limits ") + (twoByte ? "2" : "1") + (tell ? " tell" : ""));
        min = 0;
        max = twoByte ? 65535 : 255;
    };
    eCable_Device.Options_CVA_fromDLL = [] { device.calls.push_back("fromDLL"); };
    eCable_Device.Options_CVA_toDLL = [] { device.calls.push_back("toDLL"); };
    eCable_Device.Options_CVA_Address_Mode = [] { return device.mode; };
    eCable_Device.Options_CVA_set_Address_Mode = [](const eCable_Address_Mode_Type& m) { device.mode = m; };
    eCable_Device.read_firmware_set_default_parameters = [] {
        device.calls.push_back("firmware");
        return device.firmware;
    };
}

struct Cable {
    // first may be larger than last, as in the case that runs from 60 down to 41.
    int32_t first, last;
    bool used;
};

// Fills the table from index 1, since i is raised before use. Starting from the default table
// removes cables set by an earlier case, and eCable_numMax ends as the number of cables given.
void Set_Table(const std::vector<Cable>& cables) {
    eCable = eCable_Default;
    int32_t i = 0;
    for (const Cable& c : cables) {
        ++i;
        eCable[i] = {c.first, c.last, c.used, std::to_string(i)};
    }
    eCable_numMax = i;
}

class CableChecks : public ::testing::Test {
protected:
    void SetUp() override { Install_Fake_Device(); }
    // The hooks are global; empty ones keep the fake from reaching later tests.
    void TearDown() override { eCable_Device = eCable_Device_Hooks{}; }
};

const std::string kOutOfRange = "Error in electrode addresses\rout of range\rCheck cables/electrode chains";
const std::string kNotUnique =
    "Error in electrode addresses\rZelkor addresses not unique\rCheck cables/electrode chains";
const std::string kTwoBytes =
    "Error in electrode addresses\rZelkor 2 byte addresses needed\rCheck measurement device - multi channel 2 byte";

// Two used cables clash as soon as they share one address, such as 41; unused cables do not count.
// Addresses up to 255 fit one byte and 281 needs two, which the check switches on by itself when
// that is allowed. 65540 and -1 are out of range, and a table without a used cable gets the same
// text.
TEST_F(CableChecks, AddressCheckByCase) {
    struct {
        const char* what;
        std::vector<Cable> table;
        bool twoByte, allowed;
        bool ok;
        std::string en;
        bool twoByte_after;
        int32_t max_after;
    } cases[] = {
        {"factory table", {{1, 20, true}, {21, 40, true}, {41, 60, true}}, false, false, true, "", false, 255},
        {"overlapping cables", {{1, 20, true}, {15, 34, true}}, false, false, false, kNotUnique, false, 255},
        {"sharing one end", {{60, 41, true}, {41, 30, true}}, false, false, false, kNotUnique, false, 255},
        {"overlap with an unused cable", {{1, 20, true}, {15, 34, false}}, false, false, true, "", false, 255},
        {"2 bytes needed and allowed", {{1, 20, true}, {281, 300, true}}, false, true, true, "", true, 65535},
        {"2 bytes needed, not allowed", {{1, 20, true}, {281, 300, true}}, false, false, false, kTwoBytes, false, 255},
        {"2 bytes in use", {{281, 300, true}}, true, false, true, "", true, 65535},
        {"beyond 2 bytes", {{65530, 65540, true}}, true, true, false, kOutOfRange, true, 65535},
        {"negative address", {{-1, 10, true}}, false, true, false, kOutOfRange, false, 255},
        {"no used cable", {{1, 20, false}}, false, false, false, kOutOfRange, false, 255},
        {"overlapping 2-byte cables", {{250, 270, true}, {260, 280, true}}, true, true, false,
         "Error in electrode addresses\rZelkor addresses not unique\rCheck cables/electrode chains", true, 65535},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Install_Fake_Device();
        device.mode = {c.twoByte, c.allowed, false};
        Set_Table(c.table);
        // Old texts must not survive: a check that passes has to leave both strings empty.
        std::string en = "old", de = "alt";
        EXPECT_EQ(eCable_check_addresses_OK(en, de), c.ok);
        EXPECT_EQ(en, c.en);
        // The German text is compared for presence here; its wording has a test of its own.
        EXPECT_EQ(de.empty(), c.en.empty());
        EXPECT_EQ(device.mode.twoByte, c.twoByte_after);
        EXPECT_EQ(eCable_AddressMin, 0);
        EXPECT_EQ(eCable_AddressMax, c.max_after);
        // Both limits asked without telling, the options refreshed and passed on, the limits of the
        // length in force last.
        const std::vector<std::string> calls = {"limits 1", "limits 2", "fromDLL", "toDLL",
                                                c.twoByte_after ? "limits 2" : "limits 1"};
        EXPECT_EQ(device.calls, calls);
    }
}

// Findings add up in one text: 15 to 20 are used twice and 300 needs two bytes, so both follow the
// headline. 70000 is above 65535 and gives the range text alone, without the hint at two bytes.
TEST_F(CableChecks, GermanTexts) {
    ProgrammSprache = 1;
    Set_Table({{1, 20, true}, {15, 300, true}});
    std::string en, de;
    EXPECT_FALSE(eCable_check_addresses_OK(en, de));
    EXPECT_EQ(de,
              "Fehler bei den Elektrodenadressen\rZelkor Adressen nicht eindeutig\rCheck Kabel/Elektrodenketten"
              "\rZelkor 2 byte Adressen notwendig\rCheck Messgerät - Mehr Kanal 2 byte");
    Set_Table({{1, 70000, true}});
    EXPECT_FALSE(eCable_check_addresses_OK(en, de));
    EXPECT_EQ(de, "Fehler bei den Elektrodenadressen\rBereich ungültig\rCheck Kabel/Elektrodenketten");
}

TEST_F(CableChecks, WithoutTheDeviceLayerAddressesAboveOneByteAreRefused) {
    eCable_Device = eCable_Device_Hooks{};
    Set_Table({{1, 60, true}});
    std::string en, de;
    EXPECT_TRUE(eCable_check_addresses_OK(en, de));
    EXPECT_EQ(eCable_AddressMax, 255);
    // The cable begins within one byte and ends beyond it, and without hooks nothing can permit
    // two bytes.
    Set_Table({{250, 260, true}});
    EXPECT_FALSE(eCable_check_addresses_OK(en, de));
    EXPECT_EQ(en, kTwoBytes);
}

// 256 is the first address that needs two bytes. The step then turns on twoByte and multiChannel
// together and passes the options on with toDLL. When the length stays as it was, because one byte
// is enough, two are not permitted or two are on already, nothing is passed on.
TEST_F(CableChecks, AfterReadingAFileTheAddressLengthFollowsTheAddresses) {
    struct {
        const char* what;
        int32_t max_used;
        eCable_Address_Mode_Type before;
        bool twoByte_after, multi_after;
        int32_t max_after;
        bool passed_on;
    } cases[] = {
        {"1 byte enough", 255, {false, true, false}, false, false, 255, false},
        {"2 bytes allowed", 256, {false, true, false}, true, true, 65535, true},
        {"2 bytes not allowed", 300, {false, false, false}, false, false, 255, false},
        {"2 bytes already on", 12, {true, true, true}, true, true, 65535, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Install_Fake_Device();
        device.mode = c.before;
        eCable_addressMax_used = c.max_used;
        eCable_Address_Mode_after_File_Read();
        EXPECT_EQ(device.mode.twoByte, c.twoByte_after);
        EXPECT_EQ(device.mode.multiChannel, c.multi_after);
        EXPECT_EQ(eCable_AddressMax, c.max_after);
        EXPECT_EQ(std::find(device.calls.begin(), device.calls.end(), "toDLL") != device.calls.end(), c.passed_on);
    }
}

TEST_F(CableChecks, ReadingTheCableSectionRunsTheAddressStep) {
    eCable_File_Read_Address_Mode_hook = eCable_Address_Mode_after_File_Read;
    device.mode = {false, true, false};
    eCable_addressMax_used = 300;
    eCable_File_Read_Address_Mode_hook();
    eCable_File_Read_Address_Mode_hook = nullptr;
    EXPECT_TRUE(device.mode.twoByte);
}

// The firmware must answer first; then the limits are asked with the tell flag set. In simulation,
// or when two bytes are not permitted, no hook that talks to the instrument is called.
TEST_F(CableChecks, TellingTheAddressLength) {
    struct {
        const char* what;
        bool simulation, allowed, firmware;
        std::vector<std::string> calls;
    } cases[] = {
        {"instrument answers", false, true, true, {"firmware", "limits 2 tell"}},
        {"no instrument", false, true, false, {"firmware"}},
        {"2 bytes not allowed", false, false, true, {}},
        {"simulation", true, true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Install_Fake_Device();
        ProgrammSimulation = c.simulation;
        device.mode = {true, c.allowed, true};
        device.firmware = c.firmware;
        eCable_Tell_Address_Length();
        EXPECT_EQ(device.calls, c.calls);
    }
}

}  // namespace
