#include "model/geofactor_k.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/constvar.h"
#include "model/electrode_positions.h"
#include "model/mdata.h"
#include "model/mgrid.h"
#include "core/tools.h"

int32_t Geometry_MeasurementType() { return Profiling_or_Mapping == 1 ? mGrid.MeasurementType : Electrode_MeasurementType; }

float Electrodes_K_1D(int32_t A, int32_t M, int32_t N, int32_t B, double a) {
    const int64_t AM = std::llabs(int64_t(A) - M), AN = std::llabs(int64_t(A) - N);
    const int64_t BM = std::llabs(int64_t(B) - M), BN = std::llabs(int64_t(B) - N);
    const int32_t type = Electrode_MeasurementType;
    double G;
    if (type == 3) {
        if (AM == 0) return MissingValue_single;
        G = 1.0 / double(AM);
    } else if (type == 4 || type == 8) {
        if (AM == 0 || AN == 0) return MissingValue_single;
        G = 1.0 / double(AM) - 1.0 / double(AN);
    } else {
        if (AM == 0 || AN == 0 || BM == 0 || BN == 0) return MissingValue_single;
        G = 1.0 / double(AM) - 1.0 / double(AN) - 1.0 / double(BM) + 1.0 / double(BN);
    }
    G = std::fabs(G);
    if (G == 0) return MissingValue_single;
    return float(2.0 / G * std::numbers::pi * a);
}

namespace {

// 1/distance; a missing coordinate puts the electrode 1e12 m away, a coincident pair has no term.
bool Inverse_Distance(const Electrode_Position_Type& P, const Electrode_Position_Type& Q, bool mirror_P, double& term) {
    double d = 1e12;
    if (Electrodes_Position_valid(P) && Electrodes_Position_valid(Q)) {
        const double pz = mirror_P ? -P.z_m : P.z_m;
        const double dx = P.x_m - Q.x_m, dy = P.y_m - Q.y_m, dz = pz - Q.z_m;
        d = std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    if (d < 1e-12) return false;
    term = 1.0 / d;
    return true;
}

}  // namespace

float Electrodes_K_3D(const Electrode_Position_Type& PA, const Electrode_Position_Type& PB,
                      const Electrode_Position_Type& PM, const Electrode_Position_Type& PN) {
    enum { AM, AN, BM, BN, iAM, iAN, iBM, iBN };
    double t[8] = {};
    bool present[8] = {Inverse_Distance(PA, PM, false, t[AM]), Inverse_Distance(PA, PN, false, t[AN]),
                       Inverse_Distance(PB, PM, false, t[BM]), Inverse_Distance(PB, PN, false, t[BN]),
                       Inverse_Distance(PA, PM, true, t[iAM]),  Inverse_Distance(PA, PN, true, t[iAN]),
                       Inverse_Distance(PB, PM, true, t[iBM]),  Inverse_Distance(PB, PN, true, t[iBN])};
    auto drop = [&](int k) {
        t[k] = 0;
        present[k] = true;
    };
    const int32_t type = Geometry_MeasurementType();
    if (!Options_GeoFactor_save_exact) {
        // Electrodes at infinity take no part; their image terms stay.
        switch (type) {
            case 8:
            case 4:
                drop(BM);
                drop(BN);
                break;
            case 3:
                drop(AN);
                drop(BM);
                drop(BN);
                break;
            case 30:
            case 91:
            case 92: return MissingValue_single;
            default: break;
        }
    } else if (type == 91 || type == 92) {
        return MissingValue_single;
    }
    for (bool p : present)
        if (!p) return MissingValue_single;
    const double G = t[AM] - t[AN] - t[BM] + t[BN] + t[iAM] - t[iAN] - t[iBM] + t[iBN];
    if (std::fabs(G) < 1e-12) return MissingValue_single;
    return float(4.0 * std::numbers::pi / G);
}

void mData_ary_calc_K_i(int32_t entry) {
    mData_type& d = mData_ary[entry];
    const std::pair<Electrode_Role, int32_t> roles[4] = {
        {Electrode_Role::A, d.A}, {Electrode_Role::B, d.B}, {Electrode_Role::M, d.M}, {Electrode_Role::N, d.N}};
    const Electrode_Position_Type* P[4];
    for (int k = 0; k < 4; ++k) {
        const auto [role, n] = roles[k];
        if (!Electrode_Remote_of(role).used && !Electrode_Position_Table::Contains(n)) {
            d.K_m = MissingValue_single;  // no position for this role
            return;
        }
        P[k] = &Electrode_Position_Role(role, n);
    }
    d.K_m = Electrodes_K_3D(*P[0], *P[1], *P[2], *P[3]);
}
