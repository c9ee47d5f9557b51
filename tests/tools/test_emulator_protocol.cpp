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
        // M and N are switched by the letters C and D.
        int addresses[] = {a, b, m, n};
        for (int i = 0; i < 4; ++i)
            if (addresses[i]) cmd += std::string(1, letters[i]) + static_cast<char>(addresses[i]);
        ASSERT_TRUE(port->Write(cmd));
        // These commands are not echoed, so the wait is on the instrument's side, for the bytes it
        // has received; four roles make 8.
        ASSERT_TRUE(instrument->Wait_Received(cmd.size(), 500));
    }
    // Members are destroyed in reverse order, so the port goes before the instrument.
    std::unique_ptr<Instrument_Emulator> instrument;
    std::unique_ptr<Pty_Client> port;
};

// Puts the bytes in the host's order. Needs four bytes from at on: for at = 1 in big-endian, b[0]
// comes from byte 4 and b[3] from byte 1.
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
    // z alone is a prefix and stays silent; the echo comes with the command that follows it, as in
    // zM.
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
    // Start values that would fail the checks below, so the results must come from the reply.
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
    // At 1 mA the mV are Ohm: 100 / (2 pi 5) = 3.183, and times K = 31.42 that gives 100 again.
    EXPECT_NEAR(u_mV / 1.0 * K, 100.0, 0.1);
}

struct Binary_Case {
    int hardware;
    bool little_endian;
};

// Combines the fixture's Begin and Switch with one case per hardware version.
class Binary_Reply : public Emulator, public ::testing::WithParamInterface<Binary_Case> {};

TEST_P(Binary_Reply, MeasureGivesEchoAndTwoSinglesInTheVersionsByteOrder) {
    Emulator_Options options = Plain(GetParam().hardware);
    // A phase shift makes the second value nonzero; a zero would read the same in either byte
    // order.
    options.phase_mrad = 10.0;
    Begin(options);
    Switch(1, 4, 2, 3);
    ASSERT_TRUE(port->Write("zM"));
    std::string reply = port->Read(9);
    ASSERT_EQ(reply.size(), 9u);
    EXPECT_EQ(reply[0], 'M');
    // The same reading taken without the port, with the same electrodes switched. It is rounded to
    // float below because the reply carries singles.
    const Reading expected = instrument->Measure();
    EXPECT_FLOAT_EQ(Float_At(reply, 1, GetParam().little_endian), static_cast<float>(expected.U_mV));
    EXPECT_FLOAT_EQ(Float_At(reply, 5, GetParam().little_endian), static_cast<float>(expected.U90_mV));
    EXPECT_EQ(port->Read_For(30), "");  // nothing after the nine bytes
}

// Versions 0 and 1 send the high byte first, 2 and 3 the low byte first.
INSTANTIATE_TEST_SUITE_P(Versions, Binary_Reply,
                         ::testing::Values(Binary_Case{0, false}, Binary_Case{1, false}, Binary_Case{2, true},
                                           Binary_Case{3, true}));

}  // namespace
