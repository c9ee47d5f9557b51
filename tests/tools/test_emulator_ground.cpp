// The vertical contact: a ground whose resistivity changes along the survey line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "tools/emulator/ground_model.h"
#include "tools/emulator/instrument_emulator.h"
#include "tools/emulator/pty_client.h"

using namespace emulator;

namespace {

Point3 X(double x, double y = 0) { return {x, y, 0}; }

// Listed as A, B, M, N with the current electrodes outside: Wenner(5, 5) puts A at 5, M at 10, N
// at 15 and B at 20 m.
Quadrupole Wenner(double left, double a) { return {{X(left)}, {X(left + 3 * a)}, {X(left + a)}, {X(left + 2 * a)}}; }

// The 0.01 A cancels out, leaving resistance times geometric factor. Voltage_V must have a value
// for q, so no current electrode may coincide with a potential electrode.
double Apparent_Rho(const Ground_Model& g, const Quadrupole& q) {
    return *Voltage_V(g, q, 0.01) / 0.01 * Geometric_Factor(q);
}

const Ground_Model kContact = Ground_Model::Vertical_Contact(100.0, 150.0, 400.0);

// In the last check the plane at 0 runs through the middle of the spread, from -7.5 to 7.5 m, so
// equal sides must cancel its effect.
TEST(VerticalContact, FarFromTheContactEachSideShowsItsOwnResistivity) {
    EXPECT_NEAR(Apparent_Rho(kContact, Wenner(-5000.0, 5.0)), 100.0, 0.01);
    EXPECT_NEAR(Apparent_Rho(kContact, Wenner(5000.0, 5.0)), 400.0, 0.01);
    // Equal sides are a half-space.
    EXPECT_NEAR(Apparent_Rho(Ground_Model::Vertical_Contact(70.0, 0.0, 70.0), Wenner(-7.5, 5.0)), 70.0, 1e-9);
}

TEST(VerticalContact, PotentialIsContinuousAcrossThePlaneAndReciprocal) {
    // The source lies 10 m left of the plane, and the two points are 1 nm on either side of it.
    const Point3 source = X(140.0, 3.0);
    const double left = Potential_At(kContact, source, X(150.0 - 1e-9, -4.0));
    const double right = Potential_At(kContact, source, X(150.0 + 1e-9, -4.0));
    EXPECT_NEAR(left, right, 1e-6 * left);
    // One pair lies across the plane, one on its left and one on its right.
    for (const auto& [a, b] : {std::pair{X(120.0), X(175.0, 2.0)}, std::pair{X(149.0), X(130.0)},
                               std::pair{X(160.0), X(152.0, 1.0)}}) {
        EXPECT_NEAR(Potential_At(kContact, a, b), Potential_At(kContact, b, a), 1e-9) << a.x << " " << b.x;
    }
}

TEST(VerticalContact, WennerPointsChangeAlongTheLineNearTheContact) {
    // A profile across the contact goes from the left value to the right value, and every step of 5 m
    // changes it by more than a reading's precision: a reading stored on a neighbour's point shows.
    double previous = 0.0;
    // Spreads are 15 m long: the first ends at 115 m, left of the plane, and the last starts at
    // 190 m, right of it. With previous at 0 the first difference passes by itself.
    for (double left = 100.0; left <= 190.0; left += 5.0) {
        const double rho = Apparent_Rho(kContact, Wenner(left, 5.0));
        EXPECT_GT(rho, 95.0);
        EXPECT_LT(rho, 420.0);
        EXPECT_GT(std::fabs(rho - previous), 1e-4 * rho) << left;
        previous = rho;
    }
    EXPECT_LT(Apparent_Rho(kContact, Wenner(100.0, 5.0)), 110.0);
    EXPECT_GT(Apparent_Rho(kContact, Wenner(190.0, 5.0)), 380.0);
}

TEST(VerticalContact, InstrumentMeasuresEachSide) {
    Emulator_Options o;
    o.firmware = "4.50";
    o.ground = Ground_Model::Vertical_Contact(100.0, 150.0, 400.0);  // electrodes 1..64 at 0..315 m
    Instrument_Emulator instrument(o);
    ASSERT_TRUE(instrument.Start());
    Pty_Client port(instrument.Slave_Path());
    ASSERT_EQ(port.Ask("q", 1), "q");  // 5 mA
    // Electrode a stands at (a - 1) * 5 m, so measure(2) is Wenner(5, 5) and measure(58) is
    // Wenner(285, 5).
    auto measure = [&](int a) {
        std::string bytes = "I";
        for (const auto& [code, address] : {std::pair{'A', a}, std::pair{'B', a + 3}, std::pair{'C', a + 1},
                                            std::pair{'D', a + 2}})
            bytes += std::string(1, code) + std::string(1, char(address));
        EXPECT_TRUE(port.Write(bytes + "M"));
        const std::string reply = port.Read_Line();
        // Skips the echo; mV over mA gives Ohm, and 2 pi a with a = 5 m is the factor.
        return std::atof(reply.c_str() + 1) / 5.0 * 2 * std::numbers::pi * 5.0;
    };
    EXPECT_NEAR(measure(2), Apparent_Rho(o.ground, Wenner(5.0, 5.0)), 0.01);
    EXPECT_NEAR(measure(58), Apparent_Rho(o.ground, Wenner(285.0, 5.0)), 0.01);
    EXPECT_LT(measure(2), 110.0);
    EXPECT_GT(measure(58), 380.0);
}

}  // namespace
