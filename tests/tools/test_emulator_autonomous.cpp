// Autonomous measurement: the emulator takes a parameter file line by line and sends its stored
// output in the layout the program reads back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "tools/emulator/instrument_emulator.h"
#include "tools/emulator/pty_client.h"

using namespace emulator;
using ::testing::ElementsAre;

namespace {

// As the driver sends it: every line ended by a carriage return, no pauses, no echo wait.
const std::vector<std::string> kParameterFile = {
    "S", "Line 7", "2", "0.100", "5", "1.0", "3", "5.000", "0.000", "1 4", "1 8 1", "1 4 2 3", "X 3 1 2", "E"};

std::string As_Sent(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r";
    return s;
}

class Autonomous : public ::testing::Test {
protected:
    void SetUp() override {
        Emulator_Options o;
        o.firmware = "4.50";
        instrument = std::make_unique<Instrument_Emulator>(o);
        ASSERT_TRUE(instrument->Start());
        port = std::make_unique<Pty_Client>(instrument->Slave_Path());
    }
    void Load() {
        const std::string bytes = As_Sent(kParameterFile);
        ASSERT_TRUE(port->Write(bytes));
        ASSERT_TRUE(instrument->Wait_Received(bytes.size(), 500));
    }
    std::vector<std::string> Output_Lines() {
        std::vector<std::string> lines;
        for (std::string l; !(l = port->Read_Line()).empty();) {
            EXPECT_EQ(l.back(), '\r');
            lines.push_back(l.substr(0, l.size() - 1));
            if (lines.back() == "E") break;
        }
        return lines;
    }
    std::unique_ptr<Instrument_Emulator> instrument;
    std::unique_ptr<Pty_Client> port;
};

TEST_F(Autonomous, ParameterFileStartingWithSIsTakenWithoutTouchingTheTransmitter) {
    Load();
    EXPECT_EQ(instrument->Parameter_File(), kParameterFile);
    EXPECT_FALSE(instrument->State().transmitter_on);
    // Back to commands after the "E" line.
    EXPECT_EQ(port->Read_For(30), "S");  // the echo of "S" before the file was recognised
    EXPECT_EQ(port->Ask("T", 1), "T");
}

TEST_F(Autonomous, KeypadLoadTakesAFileThatHoldsCommandLetters) {
    instrument->Ready_For_Parameter_File();
    const std::vector<std::string> file = {"S", "MNOP", "E"};
    ASSERT_TRUE(port->Write(As_Sent(file)));
    ASSERT_TRUE(instrument->Wait_Received(As_Sent(file).size(), 500));
    EXPECT_EQ(instrument->Parameter_File(), file);
    EXPECT_EQ(port->Read_For(30), "");
}

TEST_F(Autonomous, DataSetHasTheHeaderThenOneMeasuredLinePerConfigurationThenE) {
    Load();
    port->Read_For(20);
    Autonomous_Context c;
    c.firmware = "4.50";
    c.start = 1700000000;
    instrument->Output_Autonomous_Data(Autonomous_Kind::Data_Set, c);
    auto lines = Output_Lines();
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "S");
    EXPECT_EQ(lines[1].substr(0, 7), "v 4.50 ");
    EXPECT_EQ(lines[3], "Line 7");
    EXPECT_EQ(lines[5], "1.040");  // frequency code 2 on version 2 is step 3
    EXPECT_THAT(std::vector<std::string>(lines.begin() + 6, lines.begin() + 14),
                ElementsAre("0.100", "5", "1.0", "3", "5.000", "0.000", "1 4", "1 8 1"));
    // Wenner 1 4 2 3 at 1 mA over 100 Ohm m: U = 1000 / (2 pi 5) mV.
    EXPECT_EQ(lines[14], "1 4 2 3 3.18310 0.00000 1.0000 0.1 0.1");
    EXPECT_EQ(lines[15].substr(0, 8), "X 3 1 2 ");
    EXPECT_EQ(lines[16], "E");
    for (const auto& l : lines) EXPECT_LE(l.size(), 55u) << l;  // the driver keeps 55 characters
}

TEST_F(Autonomous, MonitoringSeriesListsTheConfigurationsOnceAndValuesPerSeries) {
    Load();
    port->Read_For(20);
    Autonomous_Context c;
    c.start = 1700000000;
    c.series = 2;
    c.interval_s = 5400;
    instrument->Output_Autonomous_Data(Autonomous_Kind::Monitoring, c);
    auto lines = Output_Lines();
    // Header 14, interval, count, 2 configurations, 2 x (date, 2 lines, 2 values), E.
    ASSERT_EQ(lines.size(), 14u + 2 + 2 + 2 * 5 + 1);
    EXPECT_EQ(lines[14], "01:30:00");
    EXPECT_EQ(lines[15], "2");
    EXPECT_EQ(lines[16], "1 4 2 3");
    EXPECT_EQ(lines[18], lines[4]);  // first series at the start date
    EXPECT_EQ(lines[21].substr(0, 34), "3.18310 0.00000 1.0000 0.1 0.1 2.0");
    EXPECT_NE(lines[23], lines[18]);
    EXPECT_EQ(lines.back(), "E");
}

TEST_F(Autonomous, WithoutALoadedFileTheOutputIsAWennerProfileOverTheChain) {
    instrument->Output_Autonomous_Data();
    auto lines = Output_Lines();
    ASSERT_GT(lines.size(), 15u);
    EXPECT_EQ(lines[14].substr(0, 8), "1 4 2 3 ");
    EXPECT_EQ(lines.back(), "E");
}

}  // namespace
