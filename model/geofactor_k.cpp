/*
 * Calculates K in two ways: from electrode numbers for a regular line, and from coordinates with
 * mirrored current electrodes. Both sum inverse distances from the current to the potential
 * electrodes and return missing when a needed pair coincides or the sum vanishes. The array type
 * comes from global settings and decides which electrodes count as remote.
 */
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
    // The differences are taken in 64 bits so that an extreme number standing for a remote
    // electrode cannot overflow.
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
    // K from numbers has no sign, unlike the 3-D version. For A, M, N, B = 1, 2, 3, 4 the sum is 1
    // - 0.5 - 0.5 + 1 = 1, so K = 2 * pi * a, or 12.57 m at 2 m spacing.
    G = std::fabs(G);
    if (G == 0) return MissingValue_single;
    return float(2.0 / G * std::numbers::pi * a);
}

namespace {

// 1/distance; a missing coordinate puts the electrode 1e12 m away, a coincident pair has no term.
bool Inverse_Distance(const Electrode_Position_Type& P, const Electrode_Position_Type& Q, bool valid, bool mirror_P,
                      double& term) {
    // The resulting term of 1e-12 is negligible beside real distances, so an electrode without
    // coordinates acts as a remote one instead of making K missing.
    double d = 1e12;
    if (valid) {
        const double pz = mirror_P ? -P.z_m : P.z_m;
        const double dx = P.x_m - Q.x_m, dy = P.y_m - Q.y_m, dz = pz - Q.z_m;
        d = std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    // Returns false without touching term; the caller notes this in present and gives up on K
    // unless the pair is dropped.
    if (d < 1e-12) return false;
    term = 1.0 / d;
    return true;
}

}  // namespace

float Electrodes_K_3D(const Electrode_Position_Type& PA, const Electrode_Position_Type& PB,
                      const Electrode_Position_Type& PM, const Electrode_Position_Type& PN) {
    // Each image index is its direct index plus 4; the image lambda depends on that order.
    enum { AM, AN, BM, BN, iAM, iAN, iBM, iBN };
    double t[8] = {};
    const bool vA = Electrodes_Position_valid(PA), vB = Electrodes_Position_valid(PB);
    const bool vM = Electrodes_Position_valid(PM), vN = Electrodes_Position_valid(PN);
    const bool AM_ok = vA && vM, AN_ok = vA && vN, BM_ok = vB && vM, BN_ok = vB && vN;
    bool present[8] = {Inverse_Distance(PA, PM, AM_ok, false, t[AM]), Inverse_Distance(PA, PN, AN_ok, false, t[AN]),
                       Inverse_Distance(PB, PM, BM_ok, false, t[BM]), Inverse_Distance(PB, PN, BN_ok, false, t[BN])};
    // The image of a current electrode at the surface is the electrode itself: the same term, exactly.
    auto image = [&](int k, const Electrode_Position_Type& P, const Electrode_Position_Type& Q, bool ok) {
        if (P.z_m == 0) {
            t[k + 4] = t[k];
            present[k + 4] = present[k];
        } else {
            present[k + 4] = Inverse_Distance(P, Q, ok, true, t[k + 4]);
        }
    };
    image(AM, PA, PM, AM_ok);
    image(AN, PA, PN, AN_ok);
    image(BM, PB, PM, BM_ok);
    image(BN, PB, PN, BN_ok);
    // Marks the pair as present with a term of 0, so a coincidence in it no longer matters. The
    // image terms must be copied before this, or they would be zeroed as well.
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
    // Equal terms cancel when M and N coincide, for example, and the division would then give a
    // meaningless, huge K.
    if (std::fabs(G) < 1e-12) return MissingValue_single;
    // With all electrodes at the surface the images double the sum, so 4 * pi / (2 * g) equals the
    // usual 2 * pi / g. The sign is kept and shows the order of the electrodes.
    return float(4.0 * std::numbers::pi / G);
}

void mData_ary_calc_K_i(int32_t entry) {
    mData_type& d = mData_ary[entry];
    const std::pair<Electrode_Role, int32_t> roles[4] = {
        {Electrode_Role::A, d.A}, {Electrode_Role::B, d.B}, {Electrode_Role::M, d.M}, {Electrode_Role::N, d.N}};
    const Electrode_Position_Type* P[4];
    for (int k = 0; k < 4; ++k) {
        const auto [role, n] = roles[k];
        // A remote role needs no table entry; any other number must be in the table before its
        // position is fetched. On failure only K_m of the entry changes.
        if (!Electrode_Remote_of(role).used && !Electrode_Position_Table::Contains(n)) {
            d.K_m = MissingValue_single;  // no position for this role
            return;
        }
        P[k] = &Electrode_Position_Role(role, n);
    }
    d.K_m = Electrodes_K_3D(*P[0], *P[1], *P[2], *P[3]);
}
