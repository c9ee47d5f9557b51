#include "tools/emulator/ground_model.h"

#include <cmath>
#include <numbers>

namespace emulator {

namespace {

double Distance(const Point3& a, const Point3& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

constexpr double kCoincident_m = 1e-6;

// Sum over the four source-receiver role pairs of sign * mean f(source, receiver); false when two coincide.
template <class F>
bool Pair_Sum(const Quadrupole& q, F f, double& sum) {
    sum = 0.0;
    const std::vector<Point3>* sources[2] = {&q.A, &q.B};
    const std::vector<Point3>* receivers[2] = {&q.M, &q.N};
    for (int s = 0; s < 2; ++s) {
        for (int r = 0; r < 2; ++r) {
            const auto& src = *sources[s];
            const auto& rec = *receivers[r];
            if (src.empty() || rec.empty()) continue;
            double mean = 0.0;
            for (const Point3& a : src) {
                for (const Point3& m : rec) {
                    if (Distance(a, m) < kCoincident_m) return false;
                    mean += f(a, m);
                }
            }
            mean /= static_cast<double>(src.size() * rec.size());
            sum += (s == r ? 1.0 : -1.0) * mean;
        }
    }
    return true;
}

}  // namespace

double Potential_Kernel(const Ground_Model& model, double r) {
    if (model.Is_Half_Space()) return model.rho1_Ohm_m / r;
    // Image series of a point source on a two-layer earth.
    const double k = (model.rho2_Ohm_m - model.rho1_Ohm_m) / (model.rho2_Ohm_m + model.rho1_Ohm_m);
    double sum = 1.0 / r;
    double kn = 1.0;
    for (int n = 1; n < 1000000; ++n) {
        kn *= k;
        if (std::fabs(kn) < 1e-13) break;
        double depth = 2.0 * n * model.h_m;
        sum += 2.0 * kn / std::sqrt(r * r + depth * depth);
    }
    return model.rho1_Ohm_m * sum;
}

double Potential_At(const Ground_Model& model, const Point3& source, const Point3& at) {
    const double r = Distance(source, at);
    if (!model.vertical_contact || model.Is_Half_Space()) return Potential_Kernel(model, r);
    // Image of the source in the contact plane: on the source's side the image adds k/r', across the
    // plane the potential is the transmitted part; both agree on the plane, and source and receiver
    // may swap places (reciprocity).
    const double x0 = model.contact_x_m;
    const bool source_left = source.x < x0;
    const double rho_s = source_left ? model.rho1_Ohm_m : model.rho2_Ohm_m;
    const double rho_o = source_left ? model.rho2_Ohm_m : model.rho1_Ohm_m;
    const double k = (rho_o - rho_s) / (rho_o + rho_s);
    if ((at.x < x0) != source_left) return rho_s * (1.0 + k) / r;
    const Point3 image{2.0 * x0 - source.x, source.y, source.z};
    const double r_image = Distance(image, at);
    return rho_s * (1.0 / r + k / r_image);
}

double Geometric_Factor(const Quadrupole& q) {
    double sum = 0.0;
    if (!Pair_Sum(q, [](const Point3& a, const Point3& m) { return 1.0 / Distance(a, m); }, sum) || sum == 0.0)
        return HUGE_VAL;
    return 2.0 * std::numbers::pi / sum;
}

std::optional<double> Voltage_V(const Ground_Model& model, const Quadrupole& q, double current_A) {
    double sum = 0.0;
    if (!Pair_Sum(q, [&](const Point3& a, const Point3& m) { return Potential_At(model, a, m); }, sum))
        return std::nullopt;
    return current_A * sum / (2.0 * std::numbers::pi);
}

}  // namespace emulator
