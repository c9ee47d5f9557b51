// The voltages the emulator computes: a survey measured on it comes out at the model's resistivity.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "tools/emulator/ground_model.h"
#include "tools/emulator/instrument_emulator.h"
#include "tools/emulator/pty_client.h"

using namespace emulator;

namespace {

constexpr double kPi = std::numbers::pi;

Point3 X(double x, double y = 0, double z = 0) { return {x, y, z}; }

double Apparent_Rho(const Ground_Model& g, const Quadrupole& q) {
    return *Voltage_V(g, q, 0.01) / 0.01 * Geometric_Factor(q);
}

struct Geometry_Case {
    const char* name;
    Quadrupole q;
    double K;
};

class Geometry : public ::testing::TestWithParam<Geometry_Case> {};

TEST_P(Geometry, FactorAndHalfSpaceResistivity) {
    const auto& c = GetParam();
    EXPECT_NEAR(Geometric_Factor(c.q), c.K, 1e-9 * c.K);
    EXPECT_NEAR(Apparent_Rho(Ground_Model::Half_Space(100.0), c.q), 100.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Arrays, Geometry,
    ::testing::Values(
        Geometry_Case{"Wenner", {{X(0)}, {X(15)}, {X(5)}, {X(10)}}, 2 * kPi * 5},
        Geometry_Case{"DipoleDipole", {{X(5)}, {X(0)}, {X(10)}, {X(15)}}, kPi * 5 * 1 * 2 * 3},
        Geometry_Case{"PolePole", {{X(0)}, {}, {X(5)}, {}}, 2 * kPi * 5},
        Geometry_Case{"PoleDipole", {{X(0)}, {}, {X(5)}, {X(10)}}, 2 * kPi * 10},
        // Off the line and below it: K from the 3-D distances AM = 5, AN = 12.
        Geometry_Case{"ThreeD", {{X(0, 0, 0)}, {}, {X(3, 4, 0)}, {X(0, 0, -12)}}, 2 * kPi / (1.0 / 5 - 1.0 / 12)}),
    [](const auto& info) { return info.param.name; });

TEST(Physics, SymmetricArrangementHasNoVoltageAndNoFactor) {
    Quadrupole q{{X(0)}, {X(10)}, {X(5, -5)}, {X(5, 5)}};  // M and N on the mid-perpendicular
    EXPECT_NEAR(*Voltage_V(Ground_Model::Half_Space(100), q, 0.01), 0.0, 1e-15);
    EXPECT_EQ(Geometric_Factor(q), HUGE_VAL);
}

TEST(Physics, TwoLayerWennerAgainstTheImageSeries) {
    // a = h = 5 m, rho1 = 100, rho2 = 300 (k = 0.5): rho_a = 100 (1 + 4 sum k^n (1/sqrt(1 + 4n^2)
    // - 1/sqrt(4 + 4n^2))) = 100 (1 + 4 (0.046824 + 0.004733 + 0.000786 + 0.000173 + ...)) = 121.03.
    const auto model = Ground_Model::Two_Layer(100.0, 5.0, 300.0);
    const Quadrupole q{{X(0)}, {X(15)}, {X(5)}, {X(10)}};
    EXPECT_NEAR(Apparent_Rho(model, q), 121.034, 0.01);
}

TEST(Physics, TwoLayerApproachesTheTopLayerForShortAndTheBottomForLongSpreads) {
    const auto model = Ground_Model::Two_Layer(100.0, 5.0, 10.0);
    auto wenner = [&](double a) { return Apparent_Rho(model, {{X(0)}, {X(3 * a)}, {X(a)}, {X(2 * a)}}); };
    EXPECT_NEAR(wenner(0.05), 100.0, 0.1);
    EXPECT_NEAR(wenner(5000.0), 10.0, 0.1);
    EXPECT_NEAR(wenner(5.0), 73.39, 0.01);
}

TEST(Physics, CoincidentElectrodesGiveNoValue) {
    EXPECT_FALSE(Voltage_V(Ground_Model::Half_Space(100), {{X(0)}, {X(15)}, {X(0)}, {X(10)}}, 0.01));
}

TEST(Physics, ParallelCurrentElectrodesShareTheCurrent) {
    // Two A electrodes at the same distance from M act like one at that distance.
    const auto g = Ground_Model::Half_Space(100);
    double one = *Voltage_V(g, {{X(0, 5)}, {}, {X(0)}, {}}, 0.01);
    double two = *Voltage_V(g, {{X(0, 5), X(0, -5)}, {}, {X(0)}, {}}, 0.01);
    EXPECT_NEAR(one, two, 1e-12);
}

// Through the terminal: a Wenner quadruple measured on a two-layer earth.
TEST(Physics, InstrumentMeasuresTheTwoLayerEarth) {
    Emulator_Options o;
    o.firmware = "4.50";
    o.ground = Ground_Model::Two_Layer(100.0, 5.0, 300.0);
    Instrument_Emulator instrument(o);
    ASSERT_TRUE(instrument.Start());
    Pty_Client port(instrument.Slave_Path());
    ASSERT_EQ(port.Ask("q", 1), "q");  // step 5: 5 mA
    ASSERT_TRUE(port.Write(std::string("A\x01" "B\x04" "C\x02" "D\x03")));
    ASSERT_TRUE(port.Write("M"));
    std::string reply = port.Read_Line();
    double u_mV = std::atof(reply.c_str() + 1);
    EXPECT_NEAR(u_mV / 5.0 * 2 * kPi * 5.0, 121.034, 0.01) << reply;
}

}  // namespace
