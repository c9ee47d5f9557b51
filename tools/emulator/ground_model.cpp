#include "tools/emulator/ground_model.h"

#include <cmath>
#include <numbers>

namespace emulator {

namespace {

double Distance(const Point3& a, const Point3& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

constexpr double kCoincident_m = 1e-6;

// Sum over the four source-receiver role pairs of sign * mean f(distance); false when two coincide.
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
                    double d = Distance(a, m);
                    if (d < kCoincident_m) return false;
                    mean += f(d);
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

double Geometric_Factor(const Quadrupole& q) {
    double sum = 0.0;
    if (!Pair_Sum(q, [](double d) { return 1.0 / d; }, sum) || sum == 0.0) return HUGE_VAL;
    return 2.0 * std::numbers::pi / sum;
}

std::optional<double> Voltage_V(const Ground_Model& model, const Quadrupole& q, double current_A) {
    double sum = 0.0;
    if (!Pair_Sum(q, [&](double d) { return Potential_Kernel(model, d); }, sum)) return std::nullopt;
    return current_A * sum / (2.0 * std::numbers::pi);
}

}  // namespace emulator
