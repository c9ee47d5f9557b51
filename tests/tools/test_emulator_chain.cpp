// The electrode chains behind the emulated instrument: one- and two-byte addresses, handshake echoes,
// booster, reset, re-addressing and what an unknown address does to a measurement.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "tools/emulator/instrument_emulator.h"
#include "tools/emulator/pty_client.h"

using namespace emulator;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

std::string Bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s += static_cast<char>(b);
    return s;
}

class Chain : public ::testing::Test {
protected:
    void Begin(const std::string& firmware = "4.50", bool two_byte = false) {
        Emulator_Options o;
        o.firmware = firmware;
        o.two_byte_addresses = two_byte;
        o.electrodes = Line_Of_Electrodes(8, 5.0);
        o.electrodes[300] = Point3{100.0, 0.0, 0.0};
        instrument = std::make_unique<Instrument_Emulator>(o);
        ASSERT_TRUE(instrument->Start()) << instrument->Error();
        port = std::make_unique<Pty_Client>(instrument->Slave_Path());
        ASSERT_TRUE(port->Is_Open());
    }
    // Writes bytes that get no answer and waits until the emulator has them all.
    void Send(const std::string& bytes) {
        size_t before = instrument->Received().size();
        ASSERT_TRUE(port->Write(bytes));
        ASSERT_TRUE(instrument->Wait_Received(before + bytes.size(), 500));
    }
    Roles Roles_Now() { return instrument->State().roles; }
    std::unique_ptr<Instrument_Emulator> instrument;
    std::unique_ptr<Pty_Client> port;
};

TEST_F(Chain, OneByteAddressesSwitchRolesOnAndOff) {
    Begin();
    Send(Bytes({'A', 1, 'B', 4, 'C', 2, 'D', 3}));
    Roles r = Roles_Now();
    EXPECT_THAT(r.A, ElementsAre(1u));
    EXPECT_THAT(r.B, ElementsAre(4u));
    EXPECT_THAT(r.M, ElementsAre(2u));
    EXPECT_THAT(r.N, ElementsAre(3u));
    Send(Bytes({'E', 1, 'H', 3, 'G', 7}));  // off at an address that is not on changes nothing
    r = Roles_Now();
    EXPECT_THAT(r.A, IsEmpty());
    EXPECT_THAT(r.N, IsEmpty());
    EXPECT_THAT(r.M, ElementsAre(2u));
}

TEST_F(Chain, NewCurrentElectrodeIsOnBesideTheOldUntilTheOldGoesOff) {
    Begin();
    Send(Bytes({'A', 1, 'A', 2}));
    EXPECT_THAT(Roles_Now().A, ElementsAre(1u, 2u));
    Send(Bytes({'E', 1}));
    EXPECT_THAT(Roles_Now().A, ElementsAre(2u));
}

TEST_F(Chain, TwoByteAddressesAreHighByteFirstAfterZ) {
    Begin();
    Send(Bytes({'Z', 'A', 0x01, 0x2C, 'C', 0x00, 0x02}));
    EXPECT_TRUE(instrument->State().two_byte);
    EXPECT_THAT(Roles_Now().A, ElementsAre(300u));
    EXPECT_THAT(Roles_Now().M, ElementsAre(2u));
    Send(Bytes({'Y', 'B', 5}));
    EXPECT_THAT(Roles_Now().B, ElementsAre(5u));
}

TEST_F(Chain, ChainWithTwoByteAddressesNeedsNoZ) {
    Begin("4.50", true);
    Send(Bytes({'D', 0x01, 0x2C}));
    EXPECT_THAT(Roles_Now().N, ElementsAre(300u));
}

TEST_F(Chain, BoosterAnswersOnTheHighestAddress) {
    Begin();
    Send(Bytes({'A', 255}));
    EXPECT_TRUE(instrument->State().booster);
    EXPECT_THAT(Roles_Now().A, IsEmpty());
    Send(Bytes({'Z', 'A', 0, 255}));  // 255 is an ordinary address with two bytes
    EXPECT_THAT(Roles_Now().A, ElementsAre(255u));
    Send(Bytes({'E', 255, 255}));
    EXPECT_FALSE(instrument->State().booster);
}

TEST_F(Chain, ResetSwitchesEverythingOff) {
    Begin();
    Send(Bytes({'A', 255, 'A', 1, 'B', 2, 'C', 3, 'D', 4, 'I', 'I'}));
    Roles r = Roles_Now();
    EXPECT_TRUE(r.A.empty() && r.B.empty() && r.M.empty() && r.N.empty());
    EXPECT_FALSE(instrument->State().booster);
}

TEST_F(Chain, HandshakeFirmwareEchoesTheLastAddressByteAndTheReset) {
    Begin("4.102");
    EXPECT_EQ(port->Ask(Bytes({'A', 7}), 1), Bytes({7}));
    EXPECT_EQ(port->Ask(Bytes({'Z', 'B', 0x01, 0x2C}), 1), Bytes({0x2C}));
    EXPECT_EQ(port->Read_For(40), "");
    EXPECT_EQ(port->Ask("I", 1), "I");
}

TEST_F(Chain, WithoutHandshakeNothingIsEchoed) {
    Begin("4.101");
    ASSERT_TRUE(port->Write(Bytes({'A', 7, 'I', 'J', 'U', 1, 9, 9, 9})));
    EXPECT_EQ(port->Read_For(60), "");
}

TEST_F(Chain, ChainModeCommandsEchoAndAreKept) {
    Begin();
    EXPECT_EQ(port->Ask("W", 1), "W");
    EXPECT_TRUE(instrument->State().chain_mode);
    EXPECT_EQ(port->Ask("X", 1), "X");
    EXPECT_FALSE(instrument->State().chain_mode);
}

TEST_F(Chain, ReaddressingMovesOneElectrodeToItsNewAddress) {
    Begin("4.102");
    // "J", "U", old 3, new 20 three times; only the third is echoed.
    EXPECT_EQ(port->Ask(Bytes({'J', 'U', 3, 20, 20, 20}), 1), Bytes({20}));
    EXPECT_EQ(port->Read_For(30), "");
    // The electrode at x = 10 m now answers on 20: a Wenner on 1, 20, 4... is the same as on 1, 3, 4.
    Send(Bytes({'A', 1, 'B', 4, 'C', 2, 'D', 20}));
    Reading moved = instrument->Measure();
    Send(Bytes({'H', 20, 'D', 3}));
    EXPECT_FALSE(instrument->Measure().open);
    EXPECT_EQ(Roles_Now().N.front(), 3u);
    // Nothing answers on 3 any more, so N counts as remote and the voltage differs.
    EXPECT_NE(instrument->Measure().U_mV, moved.U_mV);
}

TEST_F(Chain, ReaddressingWithTwoByteAddresses) {
    Begin("4.50", true);
    Send(Bytes({'J', 'U', 0x01, 0x2C, 0x03, 0xE8, 0x03, 0xE8, 0x03, 0xE8}));
    Send(Bytes({'A', 0x03, 0xE8}));
    EXPECT_FALSE(instrument->Measure().open);  // 1000 answers now
    Send(Bytes({'A', 0x01, 0x2C, 'E', 0x03, 0xE8}));
    EXPECT_TRUE(instrument->Measure().open);  // 300 is gone
}

TEST_F(Chain, ReaddressingAllGivesEveryElectrodeTheNewAddress) {
    Begin("4.50", true);
    Send(Bytes({'K', 'L', 0x00, 0x09, 0x00, 0x09, 0x00, 0x09}));
    for (const auto& e : instrument->State().electrodes) EXPECT_EQ(e.address, 9u);
}

TEST_F(Chain, ThreeDifferingNewAddressesChangeNothing) {
    Begin();
    Send(Bytes({'J', 'U', 3, 20, 21, 20}));
    bool still_three = false;
    for (const auto& e : instrument->State().electrodes) still_three |= e.address == 3;
    EXPECT_TRUE(still_three);
}

TEST_F(Chain, AJWithoutUIsAnOrdinaryCommandStream) {
    Begin();
    EXPECT_EQ(port->Ask("JS", 1), "S");
}

TEST_F(Chain, CurrentElectrodeOnAnAddressNobodyAnswersLeavesTheCircuitOpen) {
    Begin();
    Send(Bytes({'A', 1, 'B', 99, 'C', 2, 'D', 3}));
    EXPECT_EQ(port->Ask("M", 6), "Mopen\r");
}

TEST_F(Chain, UnswitchedRolesAreRemoteElectrodes) {
    Begin();
    // Pole-pole: A on 1, M on 3, B and N remote: U = I rho / (2 pi AM).
    Send(Bytes({'A', 1, 'C', 3}));
    Reading r = instrument->Measure();
    EXPECT_FALSE(r.open || r.overload);
    EXPECT_NEAR(r.U_mV, 1e-3 * 100.0 / (2 * 3.14159265358979 * 10.0) * 1e3, 1e-9);
}

}  // namespace
