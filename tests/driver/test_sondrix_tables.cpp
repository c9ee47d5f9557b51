// The driver's instrument tables against the emulator's. The emulator keeps its own tables on purpose
// (an oracle must not share the code it checks); here they must agree row by row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/sondrix_settings.h"
#include "tools/emulator/instrument_tables.h"

using namespace sondrix;

namespace {

void Expect_Steps(const CVA_Steps_Type& steps, const std::vector<double>& emulator) {
    ASSERT_EQ(size_t(steps.high), emulator.size());
    for (size_t i = 0; i < steps.values.size(); ++i) {
        if (i < emulator.size())
            EXPECT_DOUBLE_EQ(steps.values[i], emulator[i]) << "step " << i + 1;
        else
            EXPECT_EQ(steps.values[i], -1) << "step " << i + 1;
    }
    EXPECT_GE(steps.default_step, 1);
    EXPECT_LE(steps.default_step, steps.high);
}

}  // namespace

TEST(SondrixTables, HardwareVersionsAgreeWithTheEmulatorRowByRow) {
    std::vector<std::pair<int, const CVA_Hardware_Type*>> rows;
    for (const CVA_Hardware_Type& row : kCVA_Hardware) rows.push_back({row.version, &row});
    for (int version : {4, 9}) rows.push_back({version, &kCVA_Hardware_Above});  // any later version
    for (const auto& [version, row] : rows) {
        SCOPED_TRACE(version);
        EXPECT_EQ(&CVA_Hardware(version), row);
        Expect_Steps(row->frequency_Hz, emulator::Frequency_Steps_Hz(version));
        Expect_Steps(row->current_uA, emulator::Current_Steps_uA(version));
        EXPECT_EQ(row->big_endian, !emulator::Binary_Little_Endian(version));
        // A first-generation instrument is an old one: it answers the firmware read with "?".
        EXPECT_EQ(row->first_generation, emulator::Default_Firmware(version) == "?");
    }
    EXPECT_EQ(&CVA_Hardware(-1), &kCVA_Hardware_Below);
}

// The firmware features the emulator models, on each side of every threshold.
TEST(SondrixTables, FirmwareThresholdsAgreeWithTheEmulator) {
    std::vector<std::string> firmwares = {"3.30", "4.00", "4.39", "4.40"};
    for (const Zelkor_Firmware_Threshold_Type& t : kZelkor_Firmware_Thresholds) {
        firmwares.push_back(std::to_string(t.major) + "." + std::to_string(t.minor - 1));
        firmwares.push_back(std::to_string(t.major) + "." + std::to_string(t.minor));
    }
    for (int hw : {2, 3}) {
        for (const std::string& fw : firmwares) {
            SCOPED_TRACE(std::to_string(hw) + " " + fw);
            CVA_Hardware_Version = hw;
            Zelkor_Firmware_Set_Defaults(fw);
            const emulator::Firmware_Features f = emulator::Features_Of(hw, fw);
            EXPECT_EQ(Zelkor_Handshake, f.handshake);
            EXPECT_EQ(Zelkor_Mains_Frequency_Settable, f.mains_settable);
            EXPECT_EQ(Zelkor_Settings.Sender_Open_Flag, f.open_in_current_echo);
        }
    }
}
