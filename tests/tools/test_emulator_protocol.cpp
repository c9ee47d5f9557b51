// The emulator's protocol over its pseudo-terminal: echoes, reply forms per hardware version, steps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

#include "tools/emulator/instrument_emulator.h"
#include "tools/emulator/pty_client.h"

using namespace emulator;

namespace {

// Firmware without handshaking: electrode addresses are not echoed.
Emulator_Options Plain(int hardware = 2) {
    Emulator_Options o;
    o.hardware_version = hardware;
    o.firmware = hardware < 2 ? "?" : "4.50";
    return o;
}

class Emulator : public ::testing::Test {
protected:
    void Begin(Emulator_Options options = Plain()) {
        instrument = std::make_unique<Instrument_Emulator>(options);
        ASSERT_TRUE(instrument->Start()) << instrument->Error();
        port = std::make_unique<Pty_Client>(instrument->Slave_Path());
        ASSERT_TRUE(port->Is_Open());
    }
    // Switches A, B, M, N with 1-byte addresses (0 = leave the role unswitched).
    void Switch(int a, int b, int m, int n) {
        std::string cmd;
        const char letters[] = "ABCD";
        int addresses[] = {a, b, m, n};
        for (int i = 0; i < 4; ++i)
            if (addresses[i]) cmd += std::string(1, letters[i]) + static_cast<char>(addresses[i]);
        ASSERT_TRUE(port->Write(cmd));
        ASSERT_TRUE(instrument->Wait_Received(cmd.size(), 500));
    }
    std::unique_ptr<Instrument_Emulator> instrument;
    std::unique_ptr<Pty_Client> port;
};

float Float_At(const std::string& bytes, size_t at, bool little_endian) {
    unsigned char b[4];
    for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(bytes[at + (little_endian ? i : 3 - i)]);
    float f;
    std::memcpy(&f, b, 4);  // the test host is little-endian
    return f;
}

TEST_F(Emulator, CommandsWithEchoAnswerTheirCode) {
    Begin();
    for (std::string code : {"S", "T", "W", "X", "y", "Q", "R", "a", "h", "m", "t"}) {
        EXPECT_EQ(port->Ask(code, 1), code) << code;
    }
}

TEST_F(Emulator, CommandsWithoutEchoStaySilent) {
    Begin();
    // Electrode on/off with an address, address length, binary format, wake-up and re-addressing prefix.
    ASSERT_TRUE(port->Write(std::string("A\x05" "E\x05" "Y") + "U"));
    EXPECT_EQ(port->Read_For(60), "");
    ASSERT_TRUE(port->Write("z"));
    EXPECT_EQ(port->Read_For(60), "");
}

TEST_F(Emulator, TextReplyToMeasureIsEchoThenTwoNumbers) {
    Begin();
    Switch(1, 4, 2, 3);
    ASSERT_TRUE(port->Write("M"));
    std::string reply = port->Read_Line();
    ASSERT_EQ(reply.substr(0, 1), "M");
    ASSERT_EQ(reply.back(), '\r');
    double u = 0, u90 = 1;
    ASSERT_EQ(std::sscanf(reply.c_str() + 1, "%lf %lf", &u, &u90), 2) << reply;
    EXPECT_GT(u, 0.0);
    EXPECT_EQ(u90, 0.0);
}

TEST_F(Emulator, WennerOverHalfSpaceGivesTheModelResistivity) {
    Emulator_Options options = Plain();
    options.ground = Ground_Model::Half_Space(100.0);
    Begin(options);
    ASSERT_EQ(port->Ask("p", 1), "p");  // step 4: 1 mA
    Switch(1, 4, 2, 3);
    ASSERT_TRUE(port->Write("M"));
    std::string reply = port->Read_Line();
    double u_mV = std::atof(reply.c_str() + 1);
    const double K = 2 * std::numbers::pi * 5.0;
    EXPECT_NEAR(u_mV / 1.0 * K, 100.0, 0.1);
}

TEST_F(Emulator, OneValueRepliesAreEchoAndANumberLine) {
    Emulator_Options options = Plain();
    options.battery_V = 12.25;
    options.external_battery_V = 11.5;
    options.self_potential_V = -0.125;
    Begin(options);
    EXPECT_EQ(port->Ask("O", 9), "O12.2500\r");
    EXPECT_EQ(port->Ask("w", 9), "w11.5000\r");
    EXPECT_EQ(port->Ask("P", 9), "P-0.1250\r");
    // Transmitter voltage: 1 mA through two contacts of 1 kOhm.
    ASSERT_EQ(port->Ask("p", 1), "p");
    Switch(1, 4, 2, 3);
    EXPECT_EQ(port->Ask("N", 8), "N2.0000\r");
}

TEST_F(Emulator, OneValueBinaryRepliesAreBigEndianOnEveryVersion) {
    Emulator_Options options = Plain(3);
    options.battery_V = 12.25;
    Begin(options);
    std::string reply = port->Ask("zO", 5);
    ASSERT_EQ(reply.size(), 5u);
    EXPECT_EQ(reply[0], 'O');
    EXPECT_FLOAT_EQ(Float_At(reply, 1, false), 12.25f);
}

TEST_F(Emulator, OldVersionsGiveTheRawTransmitterReadingAndNoExternalBattery) {
    Begin(Plain(1));
    ASSERT_EQ(port->Ask("p", 1), "p");
    Switch(1, 4, 2, 3);
    // 2 V on the factory calibration line from 10716 (0 V) to 5142191 (180 V).
    std::string reply = port->Ask("N", 32, 100);
    EXPECT_NEAR(std::atof(reply.c_str() + 1), 10716.0 + 2.0 / 180.0 * (5142191.0 - 10716.0), 0.01) << reply;
    EXPECT_EQ(port->Ask("w", 1, 60), "");
}

TEST_F(Emulator, FirmwareReplyIsEchoAndVersionLineOrAQuestionMarkOnOldInstruments) {
    Emulator_Options options = Plain();
    options.firmware = "4.103XW";
    Begin(options);
    EXPECT_EQ(port->Ask("v", 9), "v4.103XW\r");
    port.reset();
    instrument.reset();
    Begin(Plain(0));
    EXPECT_EQ(port->Ask("v", 1), "?");
    EXPECT_EQ(port->Read_For(40), "");
}

TEST_F(Emulator, StepsSetCurrentAndFrequency) {
    Begin(Plain(3));
    EXPECT_EQ(port->Ask("t", 1), "t");
    EXPECT_EQ(instrument->State().current_step, 8);
    EXPECT_DOUBLE_EQ(instrument->Measure().I_mA, 100.0);
    EXPECT_EQ(port->Ask("m", 1), "m");
    EXPECT_DOUBLE_EQ(instrument->Measure().I_mA, 0.001);
    EXPECT_EQ(port->Ask("c", 1), "c");
    EXPECT_EQ(instrument->State().frequency_step, 3);
}

TEST_F(Emulator, VersionZeroStartsItsCurrentTableAtATenthMicroampere) {
    Begin(Plain(0));
    EXPECT_EQ(port->Ask("m", 1), "m");
    EXPECT_DOUBLE_EQ(instrument->Measure().I_mA, 0.0001);
    EXPECT_EQ(port->Ask("i", 1), "i");  // frequency step 9 exists on the old versions
    EXPECT_EQ(instrument->State().frequency_step, 9);
}

TEST_F(Emulator, MainsFrequencyNeedsFirmwareFrom4_102) {
    Emulator_Options options = Plain();
    options.firmware = "4.102";
    Begin(options);
    EXPECT_EQ(port->Ask("j", 1), "j");
    EXPECT_EQ(instrument->State().mains_Hz, 60);
    EXPECT_EQ(port->Ask("i", 1), "i");
    EXPECT_EQ(instrument->State().mains_Hz, 50);
    port.reset();
    instrument.reset();
    Begin(Plain());  // 4.50: "j" means nothing, "i" is an empty ninth frequency step
    EXPECT_EQ(port->Ask("j", 1, 60), "");
    EXPECT_EQ(port->Ask("i", 1), "i");
    EXPECT_EQ(instrument->State().frequency_step, 6);
}

TEST_F(Emulator, SwitchedOffInstrumentAnswersNothingUntilWokenUp) {
    Begin();
    ASSERT_TRUE(port->Write("V"));
    EXPECT_EQ(port->Ask("vOM", 1, 60), "");
    EXPECT_FALSE(instrument->State().on);
    ASSERT_TRUE(port->Write("UUU"));
    EXPECT_EQ(port->Ask("O", 1), "O");
}

TEST_F(Emulator, ContinuousModeSendsMeasureLinesUntilStopped) {
    Emulator_Options options = Plain();
    options.continuous_interval_ms = 10;
    Begin(options);
    Switch(1, 4, 2, 3);
    EXPECT_EQ(port->Ask("Q", 1), "Q");
    for (int i = 0; i < 3; ++i) {
        std::string line = port->Read_Line();
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line, "+3.183099 +0.000000\r");
    }
    ASSERT_TRUE(port->Write("R"));
    // Lines already on their way may still come; then the echo "R", then silence.
    std::string rest = port->Read_For(50);
    ASSERT_FALSE(rest.empty());
    EXPECT_EQ(rest.back(), 'R');
    EXPECT_EQ(port->Read_For(40), "");
}

TEST_F(Emulator, DataFormatCommandsSwitchBetweenTextAndBinary) {
    Begin();
    EXPECT_EQ(port->Ask("z", 1, 40), "");
    EXPECT_FALSE(instrument->State().ascii);
    EXPECT_EQ(port->Ask("y", 1), "y");
    EXPECT_TRUE(instrument->State().ascii);
}

struct Binary_Case {
    int hardware;
    bool little_endian;
};

class Binary_Reply : public Emulator, public ::testing::WithParamInterface<Binary_Case> {};

TEST_P(Binary_Reply, MeasureGivesEchoAndTwoSinglesInTheVersionsByteOrder) {
    Emulator_Options options = Plain(GetParam().hardware);
    options.phase_mrad = 10.0;
    Begin(options);
    Switch(1, 4, 2, 3);
    ASSERT_TRUE(port->Write("zM"));
    std::string reply = port->Read(9);
    ASSERT_EQ(reply.size(), 9u);
    EXPECT_EQ(reply[0], 'M');
    const Reading expected = instrument->Measure();
    EXPECT_FLOAT_EQ(Float_At(reply, 1, GetParam().little_endian), static_cast<float>(expected.U_mV));
    EXPECT_FLOAT_EQ(Float_At(reply, 5, GetParam().little_endian), static_cast<float>(expected.U90_mV));
    EXPECT_EQ(port->Read_For(30), "");  // nothing after the nine bytes
}

INSTANTIATE_TEST_SUITE_P(Versions, Binary_Reply,
                         ::testing::Values(Binary_Case{0, false}, Binary_Case{1, false}, Binary_Case{2, true},
                                           Binary_Case{3, true}));

}  // namespace
