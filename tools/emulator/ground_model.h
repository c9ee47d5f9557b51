// Earth models of the emulator and the voltage they give between M and N for a current through A and B.
#pragma once
#include <optional>
#include <vector>

namespace emulator {

struct Point3 {
    double x = 0, y = 0, z = 0;
};

// Homogeneous half-space (rho1), two-layer earth (rho1 over rho2, boundary at depth h), or a vertical
// contact across the x axis: rho1 for x below contact_x_m, rho2 from there on. A survey line along x
// then sees its resistivity change from point to point near the contact.
struct Ground_Model {
    double rho1_Ohm_m = 100.0;
    double h_m = 0.0;  // 0: half-space
    double rho2_Ohm_m = 100.0;
    bool vertical_contact = false;
    double contact_x_m = 0.0;

    static Ground_Model Half_Space(double rho) { return {rho, 0.0, rho}; }
    static Ground_Model Two_Layer(double rho1, double h, double rho2) { return {rho1, h, rho2}; }
    static Ground_Model Vertical_Contact(double rho_left, double x, double rho_right) {
        return {rho_left, 0.0, rho_right, true, x};
    }
    bool Is_Half_Space() const {
        return rho1_Ohm_m == rho2_Ohm_m || (!vertical_contact && h_m <= 0.0);
    }
};

// Surface potential times 2*pi/I at distance r from a point source (Ohm m / m); r > 0. Layered models
// only: a vertical contact needs both positions (Potential_At).
double Potential_Kernel(const Ground_Model& model, double r_m);
// The same for a source at `source` seen at `at`, for every model; the two must not coincide.
double Potential_At(const Ground_Model& model, const Point3& source, const Point3& at);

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
