// Earth models of the emulator and the voltage they give between M and N for a current through A and B.
#pragma once
#include <optional>
#include <vector>

namespace emulator {

struct Point3 {
    double x = 0, y = 0, z = 0;
};

// Homogeneous half-space (rho1) or two-layer earth (rho1 over rho2, boundary at depth h).
struct Ground_Model {
    double rho1_Ohm_m = 100.0;
    double h_m = 0.0;  // 0: half-space
    double rho2_Ohm_m = 100.0;

    static Ground_Model Half_Space(double rho) { return {rho, 0.0, rho}; }
    static Ground_Model Two_Layer(double rho1, double h, double rho2) { return {rho1, h, rho2}; }
    bool Is_Half_Space() const { return h_m <= 0.0 || rho1_Ohm_m == rho2_Ohm_m; }
};

// Surface potential times 2*pi/I at distance r from a point source (Ohm m / m); r > 0.
double Potential_Kernel(const Ground_Model& model, double r_m);

// Electrodes in their roles. An empty role is infinitely far away; several electrodes in one role
// act in parallel (the current splits evenly, the potential is their mean).
struct Quadrupole {
    std::vector<Point3> A, B, M, N;
};

// 2*pi / (1/AM - 1/AN - 1/BM + 1/BN) over the present electrodes; HUGE_VAL when the sum is 0.
double Geometric_Factor(const Quadrupole& q);

// U (V) between M and N for the current I (A); nullopt when two switched electrodes coincide.
std::optional<double> Voltage_V(const Ground_Model& model, const Quadrupole& q, double current_A);

}  // namespace emulator
