// The transmitter voltage the emulator gives: the current through the contact resistances of the
// electrodes switched as A and B, or of the instrument's terminals for an unswitched role.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/emulator/protocol_engine.h"

using namespace emulator;

namespace {

Emulator_Options Contacts() {
    Emulator_Options o;
    o.firmware = "4.50";
    o.electrodes = Line_Of_Electrodes(8, 5.0);
    o.contact_resistance_Ohm = 1000.0;
    o.contact_Ohm = {{2, 2500.0}, {3, 4000.0}, {5, 12000.0}, {6, 20000.0}};
    o.remote_B_contact_Ohm = 700.0;
    return o;
}

struct Contact_Case {
    const char* name;
    std::vector<uint32_t> A, B;
    double circuit_Ohm;  // at the 15 mA step
    bool open;
};

class Transmitter_Voltage : public ::testing::TestWithParam<Contact_Case> {};

TEST_P(Transmitter_Voltage, IsTheCurrentThroughBothContacts) {
    const Contact_Case& c = GetParam();
    Protocol_Engine engine(Contacts());
    engine.Receive('r');  // step 6 of version 2: 15 mA
    Roles roles;
    roles.A = c.A, roles.B = c.B;
    const Reading r = engine.Measure_Roles(roles);
    EXPECT_EQ(r.open, c.open);
    if (!c.open) {
        EXPECT_NEAR(r.transmitter_V, 0.015 * c.circuit_Ohm, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Emulator, Transmitter_Voltage,
    ::testing::Values(Contact_Case{"SetElectrodes", {2}, {3}, 6500.0, false},
                      Contact_Case{"DefaultElectrode", {1}, {3}, 5000.0, false},
                      Contact_Case{"RemoteBTerminal", {2}, {}, 3200.0, false},
                      Contact_Case{"RemoteATerminalHasTheDefault", {}, {3}, 5000.0, false},
                      Contact_Case{"ParallelElectrodesShareTheCurrent", {2, 3}, {1}, 1000.0 + 2500.0 * 4000.0 / 6500.0,
                                   false},
                      // 15 mA through 32 kOhm would need 480 V, above the transmitter's 400 V.
                      Contact_Case{"AboveTheTransmitterLimitIsOpen", {5}, {6}, 0.0, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
