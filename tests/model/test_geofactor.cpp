#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "model/geofactor.h"
#include "model/mdata_configuration.h"
#include "tests/model/test_generators_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr int32_t R = MissingValue_int;

class Geometry : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        for (int k = 1; k <= 10; ++k) aDevice_f_Hz[k] = 1.0f * float(k);
    }
    static const mData_type& Point(int32_t A, int32_t B, int32_t M, int32_t N) {
        mData_ary_set_ABMN(A, B, M, N, 1);
        return mData_ary[1];
    }
};

Electrode_Position_Type At(double x, double y, double z) { return {x, y, z, 0, 0, true, 0}; }

// One point per array type on the default line (5 m), with K, spread, depth and position from the
// closed forms: Wenner 2*pi*a, dipole-dipole pi*n(n+1)(n+2)*a, Schlumberger pi*n(n+1)*a,
// pole-dipole 2*pi*n(n+1)*a, pole-pole 2*pi*a.
TEST_F(Geometry, FixedRulesOfAnEquidistantProfile) {
    struct Case {
        const char* name;
        int32_t type, A, B, M, N;
        double K, S, Z, p, x;
        int32_t pZ_Type = 0;
    } cases[] = {
        {"Wenner", 0, 1, 4, 2, 3, 2 * pi * 5, 15, 1.65, 7.5, 7.5},
        {"Schlumberger n=2", 2, 1, 6, 3, 4, pi * 2 * 3 * 5, 25, 0.1175 * 25, 12.5, 12.5},
        {"pole-dipole n=1", 4, 1, R, 2, 3, 2 * pi * 2 * 5, 10, 2.35, 5, 5},
        {"Wenner half", 8, 1, R, 2, 3, 2 * pi * 2 * 5, 10, 2.35, 5, 5},
        {"pole-pole", 3, 1, R, 2, R, 2 * pi * 5, 5, 1.75, 2.5, 2.5},
        {"dipole-dipole n=3 (general rule)", 1, 1, 2, 6, 5, pi * 3 * 4 * 5 * 5, 25, 0.195 * 25, 12.5, 12.5},
        {"dipole-dipole n=3, median depth", 1, 1, 2, 6, 5, pi * 3 * 4 * 5 * 5, 25, 0.192 * 25, 12.5, 12.5, 1},
        {"Wenner, median depth", 0, 1, 4, 2, 3, 2 * pi * 5, 15, 0.173 * 15, 7.5, 7.5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Electrode_MeasurementType = c.type;
        Electrode_pZ_Type = c.pZ_Type;
        const mData_type& d = Point(c.A, c.B, c.M, c.N);
        EXPECT_NEAR(d.K_m, c.K, 1e-3 * c.K);
        EXPECT_NEAR(d.Auslage_m, c.S, 1e-4);
        EXPECT_NEAR(d.pZ_m, c.Z, 1e-4);
        EXPECT_NEAR(d.p_m, c.p, 1e-4);
        EXPECT_NEAR(d.mData_Position.x_m, c.x, 1e-6);
        EXPECT_NEAR(d.mData_Position.z_m, -c.Z, 1e-4);
        EXPECT_FLOAT_EQ(d.f_Hz, 1.0f);
    }
}

// The fixed rules where the orientation matters and for the types without a factor. Line: electrode n at
// 5 (n - 1) m, except the last case (electrode 3 at 100 m, line running towards -x).
TEST_F(Geometry, FixedRulesOrientationAndRemoteTypes) {
    struct Case {
        const char* name;
        int32_t type, A, B, M, N;
        double K, S, Z, p, x;  // K < 0: missing
        int32_t direction = 0;
    } cases[] = {
        // F = N, the farther of M and N from A: P = 10 - 1.5, S = 3 steps; K = 2 pi n(n+1) a with n = 2.
        {"pole-dipole to the left", 4, 10, R, 8, 7, 2 * pi * 2 * 3 * 5, 15, 0.235 * 15, 37.5, 37.5},
        // M and N equally far: F = M, P = 5 - 1, S = 2 steps; the two terms cancel.
        {"pole-dipole tie takes M", 4, 5, R, 3, 7, -1, 10, 0.235 * 10, 15, 25},
        {"gradient", 30, R, R, 10, 12, -1, 10, 0.1175 * 10, 50, 50},
        {"self potential, M only", 91, R, R, 7, R, -1, 0, 0, 30, 30},
        {"self potential, M..N", 92, R, R, 7, 9, -1, 10, 0, 35, 35},
        // P = 2.5 electrodes: 100 - 5 (2.5 - 3) = 102.5; A at 110, B at 95.
        {"Wenner on a line towards -x", 0, 1, 4, 2, 3, 2 * pi * 5, 15, 1.65, 102.5, 102.5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profiling_Direction = c.direction;
        Electrode_num_start = c.direction == 0 ? 1 : 3;
        Electrode_start_m = c.direction == 0 ? 0.0f : 100.0f;
        Profile_Line(1, 60);
        Electrode_MeasurementType = c.type;
        const mData_type& d = Point(c.A, c.B, c.M, c.N);
        if (c.K < 0)
            EXPECT_TRUE(Missing_f(d.K_m));
        else
            EXPECT_NEAR(d.K_m, c.K, 1e-4 * c.K);
        EXPECT_NEAR(d.Auslage_m, c.S, 1e-4);
        EXPECT_NEAR(d.pZ_m, c.Z, 1e-4);
        EXPECT_NEAR(d.p_m, c.p, 1e-4);
        EXPECT_NEAR(d.mData_Position.x_m, c.x, 1e-4);
        EXPECT_NEAR(d.mData_Position.z_m, -c.Z, 1e-4);
    }
}

TEST_F(Geometry, OneDimensionalFactorFromElectrodeNumbers) {
    Electrode_MeasurementType = 1;
    EXPECT_NEAR(Electrodes_K_1D(1, 4, 3, 2, 5), 6 * pi * 5, 1e-4);  // dipole-dipole A B N M, n = 1
    EXPECT_NEAR(Electrodes_K_1D(1, 3, 4, 2, 5), 6 * pi * 5, 1e-4);  // M and N swapped: still positive
    EXPECT_TRUE(Missing_f(Electrodes_K_1D(1, 1, 3, 2, 5)));         // A = M
    Electrode_MeasurementType = 3;
    EXPECT_NEAR(Electrodes_K_1D(1, 2, R, R, 5), 2 * pi * 5, 1e-4);
    Electrode_MeasurementType = 92;
    EXPECT_TRUE(Missing_f(Electrodes_K_1D(R, 1, 2, R, 5)));  // both current poles at infinity: no K
}

TEST_F(Geometry, PolePoleFrom3DPositionsEqualsTheLineFormula) {
    Electrode_MeasurementType = 3;
    const Electrode_Position_Type& A = Electrode_Positions[1];
    const Electrode_Position_Type& M = Electrode_Positions[2];
    for (bool exact : {false, true}) {
        Options_GeoFactor_save_exact = exact;
        EXPECT_NEAR(Electrodes_K_3D(A, Electrode_Remote_B, M, Electrode_Remote_N), 2 * pi * 5, 1e-3);
    }
}

TEST_F(Geometry, ThreeDFactorFlipsSignWithMAndN) {
    const Electrode_Position_Type& A = Electrode_Positions[1];
    const Electrode_Position_Type& B = Electrode_Positions[4];
    const Electrode_Position_Type& M = Electrode_Positions[2];
    const Electrode_Position_Type& N = Electrode_Positions[3];
    EXPECT_NEAR(Electrodes_K_3D(A, B, M, N), 2 * pi * 5, 1e-3);
    EXPECT_NEAR(Electrodes_K_3D(A, B, N, M), -2 * pi * 5, 1e-3);
    EXPECT_TRUE(Missing_f(Electrodes_K_3D(A, B, M, M)));  // coincident electrodes
    // Buried electrodes: the image terms make K smaller than twice the full-space factor's half.
    const float buried = Electrodes_K_3D(At(0, 0, -100), At(15, 0, -100), At(5, 0, -100), At(10, 0, -100));
    EXPECT_GT(buried, 2 * pi * 5);
    EXPECT_LT(buried, 4 * pi * 5);
}

TEST_F(Geometry, ThreeDFactorOfSurfaceElectrodesMatchesTheClosedForm) {
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> u(-200.0, 200.0);
    int compared = 0;
    while (compared < 200) {
        const Electrode_Position_Type A = At(u(rng), u(rng), 0), B = At(u(rng), u(rng), 0);
        const Electrode_Position_Type M = At(u(rng), u(rng), 0), N = At(u(rng), u(rng), 0);
        auto d = [](const Electrode_Position_Type& P, const Electrode_Position_Type& Q) {
            return std::hypot(P.x_m - Q.x_m, P.y_m - Q.y_m);
        };
        const double G = 1 / d(A, M) - 1 / d(A, N) - 1 / d(B, M) + 1 / d(B, N);
        if (std::fabs(G) < 1e-4) continue;  // nearly balanced: K beyond what a float carries well
        const double K = 2 * pi / G;
        EXPECT_NEAR(Electrodes_K_3D(A, B, M, N), K, 1e-5 * std::fabs(K) + 1e-4) << compared;
        ++compared;
    }
}

TEST_F(Geometry, ExactFactorsUseTheRemoteElectrodePositions) {
    Electrode_MeasurementType = 4;
    Electrode_Remote_B = At(-10000, 0, 0);
    Options_GeoFactor_save_exact = true;
    const mData_type& d = Point(1, R, 2, 3);
    // Pole-dipole with B 10 km away: 1/BM - 1/BN is below 1e-6 of 1/AM - 1/AN.
    EXPECT_NEAR(d.K_m, 2 * pi * 2 * 5, 1e-4 * 2 * pi * 2 * 5);
    EXPECT_NE(d.K_m, Electrodes_K_1D(1, 2, 3, R, 5));

    // Gradient: only with both remote current electrodes placed.
    Electrode_MeasurementType = 30;
    EXPECT_TRUE(Missing_f(Point(R, R, 10, 11).K_m));
    Electrode_Remote_A = At(-1200, 0, 0);
    Electrode_Remote_B = At(1295, 0, 0);
    const float K = Point(R, R, 10, 11).K_m;
    // Closed form of two surface poles: 2*pi / (1/AM - 1/AN - 1/BM + 1/BN).
    const double G = 1 / 1245.0 - 1 / 1250.0 - 1 / 1250.0 + 1 / 1245.0;
    EXPECT_NEAR(K, 2 * pi / G, 1e-3 * 2 * pi / G);
}

TEST_F(Geometry, SelfPotentialHasNoFrequencyAndNoFactor) {
    mParameter.U_SP_V = true;
    for (int32_t type : {0, 1}) {
        Electrode_MeasurementType = type;
        const mData_type& d = Point(1, 4, 2, 3);
        EXPECT_TRUE(Missing_f(d.f_Hz));
        EXPECT_TRUE(Missing_f(d.K_m));
        EXPECT_NEAR(d.Auslage_m, 15, 1e-4);
    }
}

TEST_F(Geometry, MedianDepthTable) {
    struct Case {
        int32_t type, n;
        float factor;
    } cases[] = {{1, 1, 0.139f}, {1, 3, 0.192f}, {1, 7, 0.220f}, {1, 8, 0.224f}, {1, 0, 0.224f}, {2, 1, 0.173f},
                 {2, 4, 0.190f}, {4, 2, 0.308f}, {4, 20, 0.361f}, {0, 5, 0.173f}, {7, 1, 0.139f}, {3, 9, 0.867f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Depth_factor_Edwards(c.type, c.n, -10.0f, 1.0f), 10.0f * c.factor);
    EXPECT_FLOAT_EQ(Depth_factor_Edwards(5, 1, 10.0f, -3.0f), 3.0f);  // no table: |Z|
}

TEST_F(Geometry, DipoleFactorFromElectrodeNumbers) {
    struct Case {
        int32_t type, A, B, M, N, n;
    } cases[] = {
        {1, 1, 2, 6, 5, 3},   // dipole-dipole A B N M, n = 3
        {1, 1, 3, 9, 7, 2},   // a = 2, n = 2
        {2, 1, 8, 4, 5, 3},   // Schlumberger n = 3
        {4, 1, R, 3, 4, 2},   // pole-dipole: the remote B does not count
        {0, 1, 4, 2, 3, 1}, {3, 1, R, 2, R, 1}, {9, 1, 10, 2, 3, -99},
        {1, 1, 2, 5, 5, -99},  // no dipole
    };
    for (const Case& c : cases) EXPECT_EQ(mData_n_factor(c.type, c.A, c.B, c.M, c.N), c.n) << c.type;
}

TEST_F(Geometry, ConfigurationClasses) {
    struct Case {
        int32_t A, B, M, N;
        float I_mA;
        int32_t cls;
    } cases[] = {
        {1, 4, 2, 3, 0, 0},  {1, 2, 4, 3, 0, 7},   {1, R, 2, 3, 0, 8},  {1, 2, 5, 4, 0, 1},  {1, R, 2, R, 0, 3},
        {R, R, 2, 3, 5, 30}, {R, R, 2, 3, 0, 92},  {R, R, 2, R, 0, 91}, {1, 8, 4, 5, 0, 2},  {1, 10, 2, 3, 0, 9},
        {3, 10, 2, 1, 0, 10}, {1, R, 3, 4, 0, 4},  {1, 4, 2, 2, 0, 6},  {1, 6, 2, 5, 0, 5},
    };
    for (const Case& c : cases) {
        mData.A = c.A;
        mData.B = c.B;
        mData.M = c.M;
        mData.N = c.N;
        mData.I_mA = c.I_mA;
        EXPECT_EQ(mData_configuration_type(0), c.cls) << c.A << " " << c.B << " " << c.M << " " << c.N;
    }
    mData_ary[3].A = 1, mData_ary[3].B = 4, mData_ary[3].M = 2, mData_ary[3].N = 3;
    EXPECT_EQ(mData_configuration_type(3), 0);
}

TEST_F(Geometry, GeneralRuleWithRemoteElectrodes) {
    Electrodes_Equidistant = false;  // every type through the positions
    Electrode_MeasurementType = 6;
    struct Case {
        const char* name;
        bool rA, rB, rN;
        int32_t A, B, M, N;
        double S, Z, x;
    } cases[] = {
        {"B remote", false, true, false, 1, R, 2, 3, 10, 0.235 * 5, 3.75},
        {"B and N remote", false, true, true, 1, R, 3, R, 10, 3.5, 5},
        {"A, B and N remote", true, true, true, R, R, 5, R, 0, 0, 20},
        {"A and B remote", true, true, false, R, R, 5, 7, 10, 1.175, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Electrode_Remote_A = At(-1200, 0, 0);
        Electrode_Remote_B = At(2000, 0, 0);
        Electrode_Remote_N = At(3000, 0, 0);
        Electrode_Remote_A.used = c.rA;
        Electrode_Remote_B.used = c.rB;
        Electrode_Remote_N.used = c.rN;
        const mData_type& d = Point(c.A, c.B, c.M, c.N);
        EXPECT_NEAR(d.Auslage_m, c.S, 1e-4);
        EXPECT_NEAR(d.pZ_m, c.Z, 1e-4);
        EXPECT_NEAR(d.p_m, c.x, 1e-4);
        EXPECT_FALSE(Missing_f(d.K_m));
    }
}

TEST_F(Geometry, UndefinedConfigurationIsReportedOncePerList) {
    Electrodes_Equidistant = false;
    Electrode_Remote_A = At(-1200, 0, 0);  // only A remote: no rule for it
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "Electrode configuration is not defined");
    {
        mData_List_Build_Scope list;
        for (int32_t i = 1; i <= 5; ++i) mData_ary_set_ABMN(R, i + 3, i + 1, i + 2, i);
    }
    EXPECT_EQ(mData_ary_max, 5);
    EXPECT_TRUE(Missing_f(mData_ary[5].K_m));  // the point keeps its reset values
}

TEST_F(Geometry, BoreholeElectrodesReduceTheDepthOfTheGeneralRule) {
    // An uneven line (not equidistant in x and y) keeps the general depth factors.
    Profile_Line(1, 10);
    Electrodes_Equidistant = false;
    Electrode_MeasurementType = 1;
    Electrode_Positions[10].x_m = 60;
    struct Case {
        int boreholes;
        double factor;
    } cases[] = {{0, 1.0}, {1, 0.75}, {2, 0.5}, {4, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boreholes);
        for (int n = 1; n <= 4; ++n) Electrode_Positions[n].borehole = n <= c.boreholes ? 1 : 0;
        // Midpoints of AB (2.5 m) and MN (12.5 m) differ: 0.143 of the 15 m spread, less per borehole electrode.
        const mData_type& d = Point(1, 2, 4, 3);
        EXPECT_NEAR(d.pZ_m, 0.143 * 15 * c.factor, 1e-4);
        EXPECT_NEAR(d.Auslage_m, 15, 1e-4);
    }
}

TEST_F(Geometry, MappingRules) {
    Profiling_or_Mapping = 1;
    Electrode_Remote_B = At(-500, 0, 0);
    Electrode_Remote_N = At(900, 0, 0);
    struct Case {
        int32_t type, A, B, M, N;
        double S, Z, K;  // K < 0: missing
    } cases[] = {
        {0, 1, 4, 2, 3, 15, 1.65, 2 * pi * 5},
        {3, 1, R, 3, R, 10, 3.5, 2 * pi * 10},
        {7, 1, 2, 4, 3, 15, 0.195 * 15, 6 * pi * 5},
        {30, R, R, 2, 3, 5, 0.55, -1},
        {91, R, R, 2, R, MissingValue, 0, -1},
        {92, R, R, 2, 3, 5, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        mGrid.MeasurementType = c.type;
        const mData_type& d = Point(c.A, c.B, c.M, c.N);
        EXPECT_NEAR(d.Auslage_m, c.S, 1e-3);
        EXPECT_NEAR(d.pZ_m, c.Z, 1e-4);
        if (c.K < 0)
            EXPECT_TRUE(Missing_f(d.K_m));
        else
            EXPECT_NEAR(d.K_m, c.K, 1e-3 * c.K);
        EXPECT_TRUE(Missing_f(d.p_m));
    }
}

TEST_F(Geometry, ListEntryFactorFromPositions) {
    mData_ary[1].A = 1, mData_ary[1].B = 4, mData_ary[1].M = 2, mData_ary[1].N = 3;
    mData_ary_calc_K_i(1);
    EXPECT_NEAR(mData_ary[1].K_m, 2 * pi * 5, 1e-3);
    mData_ary[1].B = 5000;  // no position and no active remote
    mData_ary_calc_K_i(1);
    EXPECT_TRUE(Missing_f(mData_ary[1].K_m));
    Electrode_Remote_B = At(15, 0, 0);  // the active remote stands in
    mData_ary_calc_K_i(1);
    EXPECT_NEAR(mData_ary[1].K_m, 2 * pi * 5, 1e-3);
}

TEST_F(Geometry, GradientArrayRules) {
    const Electrode_Position_Type A = At(0, 0, 0), B = At(100, 0, 0), M = At(20, 0, 0), N = At(30, 0, 0);
    Gradient_Geometry g = mData_MGA_geometry(A, B, M, N);
    EXPECT_NEAR(g.D, 25, 1e-5);
    EXPECT_NEAR(g.S, 100, 1e-5);
    EXPECT_NEAR(g.Z, 0.333 * 25, 1e-4);
    EXPECT_DOUBLE_EQ(g.position.x_m, 25);
    Electrode_MGA_x_is_midpoint_MN = false;
    Electrode_MGA_pZ_fac_WennerSchlumberger = true;
    g = mData_MGA_geometry(A, B, M, N);
    EXPECT_DOUBLE_EQ(g.position.x_m, 37.5);
    EXPECT_NEAR(g.Z, 0.235 * 25, 1e-4);

    // FRG with the pair outside A..B: spread over all four, depth 0.75 D.
    mData.A = 3, mData.B = 10, mData.M = 2, mData.N = 1;
    const Electrode_Position_Type A2 = At(10, 0, 0), B2 = At(45, 0, 0), M2 = At(5, 0, 0), N2 = At(0, 0, 0);
    g = mData_FRG_geometry(A2, B2, M2, N2);
    EXPECT_NEAR(g.S, 45, 1e-5);
    EXPECT_NEAR(g.D, 7.5, 1e-5);
    EXPECT_NEAR(g.Z, 0.75 * 7.5, 1e-5);
    EXPECT_DOUBLE_EQ(g.position.x_m, 2.5);
    Electrode_FRG_pZ_fac_DipDip = true;
    EXPECT_NEAR(mData_FRG_geometry(A2, B2, M2, N2).Z, 0.195 * 45, 1e-4);
    // Position between the midpoints of AB (27.5) and MN (2.5); the MGA factor on D.
    Electrode_FRG_pZ_fac_DipDip = false;
    Electrode_FRG_pZ_fac_original = false;
    Electrode_FRG_pZ_fac_MGA = true;
    Electrode_FRG_x_is_midpoint_MN = false;
    g = mData_FRG_geometry(A2, B2, M2, N2);
    EXPECT_DOUBLE_EQ(g.position.x_m, 15);
    EXPECT_NEAR(g.Z, 0.333 * 7.5, 1e-5);

    // An MGA configuration (class 9) keeps the MGA results whatever the FRG options say.
    Electrode_MGA_x_is_midpoint_MN = true;
    Electrode_MGA_pZ_fac_WennerSchlumberger = false;
    Electrode_FRG_pZ_fac_MGA = false;
    Electrode_FRG_pZ_fac_original = true;
    mData.A = 1, mData.B = 10, mData.M = 2, mData.N = 3;
    g = mData_FRG_geometry(At(0, 0, 0), At(45, 0, 0), At(5, 0, 0), At(10, 0, 0));
    EXPECT_DOUBLE_EQ(g.position.x_m, 7.5);
    EXPECT_NEAR(g.D, 7.5, 1e-5);
    EXPECT_NEAR(g.Z, 0.333 * 7.5, 1e-5);
    EXPECT_NEAR(g.S, 45, 1e-5);
}

TEST_F(Geometry, PositionRuleFollowsTheType) {
    const Electrode_Position_Type A = At(0, 0, 0), B = At(30, 0, 0), M = At(10, 0, 0), N = At(20, 0, 2);
    struct Case {
        int32_t type;
        double x, z;
    } cases[] = {{0, 15, 0}, {1, 5, 0}, {4, 10, 1}, {9, 15, 1}, {91, 10, 0}};
    for (const Case& c : cases) {
        Electrode_MeasurementType = c.type;
        mData.pZ_m = MissingValue_single;
        mData_set_XYZ_from_electrodes(A, B, M, N);
        EXPECT_DOUBLE_EQ(mData.mData_Position.x_m, c.x) << c.type;
        EXPECT_DOUBLE_EQ(mData.mData_Position.z_m, c.z) << c.type;
    }
    // A remote electrode without coordinates gives no position, never a mean with -999.999.
    Electrode_MeasurementType = 4;
    mData_set_XYZ_from_electrodes(A, B, M, Electrode_Remote_N);
    EXPECT_TRUE(Is_Missing(mData.mData_Position.x_m));
    // Custom lists keep what the general rule set.
    Electrode_MeasurementType = 6;
    mData.mData_Position.x_m = 123;
    mData_set_XYZ_from_electrodes(A, B, M, N);
    EXPECT_DOUBLE_EQ(mData.mData_Position.x_m, 123);
}

}  // namespace
