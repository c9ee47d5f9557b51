#include "model/mgrid_generators.h"

#include <algorithm>

#include "core/constvar.h"
#include "model/generators_common.h"
#include "model/geofactor.h"
#include "model/mdata.h"
#include "model/mgrid.h"

namespace {

constexpr int32_t kRemote = MissingValue_int;

bool Placed(int32_t e) { return e != mGrid_No_Electrode; }

// The electrode at a node of the grid; a node beyond the grid's size holds none, whatever the table
// keeps there.
int32_t Node(int64_t x, int64_t y) {
    return x <= mGrid.xsize && y <= mGrid.ysize ? mGrid_Enum(x, y) : mGrid_No_Electrode;
}

bool Valid(int32_t E1, int32_t E2, int32_t E3, int32_t count, int32_t E4) {
    return Electrodes_Config_Valid(E1, E2, E3, count, Electrode_num_last, Electrode_num_1st, E4);
}

// Offset from the side P0, P1 of a square to its opposite side Q0, Q1; false for a step without one.
bool Square_Side(int64_t sx, int64_t sy, int64_t& qx, int64_t& qy) {
    if (sy == 0 && sx > 0) {
        qx = 0;
        qy = sx;
    } else if (sx == 0 && sy > 0) {
        qx = sy;
        qy = 0;
    } else if (sx == sy && sx > 0) {
        qx = -sx;
        qy = sy;
    } else {
        return false;
    }
    return true;
}

// The part of the grid that holds electrodes: every configuration starts at an occupied node, so the
// sweeps need go no further.
struct Occupied {
    int32_t nx = 0, ny = 0;
};

Occupied Occupied_Extent() {
    Occupied o;
    const int32_t nx = std::clamp(mGrid.xsize, 0, mGrid_Nodes_max);
    const int32_t ny = std::clamp(mGrid.ysize, 0, mGrid_Nodes_max);
    for (int32_t y = 1; y <= ny; ++y)
        for (int32_t x = 1; x <= nx; ++x)
            if (Placed(mGrid.xy(x, y))) {
                o.nx = std::max(o.nx, x);
                o.ny = y;
            }
    return o;
}

}  // namespace

bool mGrid_Node_Config(mData_Appender& out, int64_t x, int64_t y, int64_t L, int64_t dx, int64_t dy) {
    const int64_t sx = dx * L, sy = dy * L;
    auto e = [&](int64_t k) { return Node(x + k * sx, y + k * sy); };
    int32_t A = kRemote, B = kRemote, M = kRemote, N = kRemote;
    bool valid = false;
    switch (mGrid.MeasurementType) {
        case 0:
            A = e(0), B = e(3), M = e(1), N = e(2);
            valid = Placed(A) && Placed(B) && Placed(M) && Placed(N) && Valid(A, B, M, 4, N);
            break;
        case 3:
            A = e(0), M = e(1);
            valid = Placed(A) && Placed(M) && Valid(A, M, 0, 2, 0);
            break;
        case 7:
            A = e(0), B = e(1), M = e(3), N = e(2);
            valid = Placed(A) && Placed(B) && Placed(M) && Placed(N) && Valid(A, B, M, 4, N);
            break;
        case 20: {
            int64_t qx = 0, qy = 0;
            if (!Square_Side(sx, sy, qx, qy)) return false;
            A = e(0), B = e(1);
            M = Node(x + qx, y + qy);
            N = Node(x + sx + qx, y + sy + qy);
            valid = Placed(A) && Placed(B) && Placed(M) && Placed(N) && Valid(A, B, M, 4, N);
            break;
        }
        case 30:
            M = e(0), N = e(1);
            valid = Placed(M) && Placed(N) && Valid(0, M, N, 20, 0);
            break;
        case 91:
            M = e(0);
            valid = Placed(M) && Valid(0, M, 0, 1, 0);
            break;
        default: return false;
    }
    if (!valid || !Electrodes_RollOn_Accept(A, M, N, B)) return false;
    out.Add(A, B, M, N);
    return true;
}

void mGrid_Circle_PolePole(int32_t first, int32_t last, int32_t L1, int32_t L2) {
    mData_List_Build_Scope scope;
    mData_Appender out(1);
    const int64_t n = int64_t(last) - first + 1;
    if (n < 2) return;
    // The ring closes over its own electrodes: past the last one M counts on from the first, whatever
    // number that is. Levels beyond +-2n reach no electrode of the ring.
    const int64_t l1 = std::max<int64_t>(L1, -2 * n), l2 = std::min<int64_t>(L2, 2 * n);
    for (int64_t L = l1; L <= l2 && !out.Full(); ++L)
        for (int64_t A = first; A <= last && !out.Full(); ++A) {
            int64_t M = A + L;
            if (M > last) M -= n;
            if (M >= first && M <= last && M != A) out.Add(int32_t(A), kRemote, int32_t(M), kRemote);
        }
}

void mGrid_Electrodes_Configurations() {
    mData_List_Build_Scope scope;
    const mGrid_Type& g = mGrid;
    if (g.C) {
        if (g.MeasurementType == 3 && g.SpreadType == 4)
            mGrid_Circle_PolePole(Electrode_num_1st, Electrode_num_last, g.Level_1st, g.Level_last);
        return;
    }
    const Occupied o = Occupied_Extent();
    if (o.nx == 0) return;
    mData_Appender out(1);
    // A level as long as the occupied part of the grid reaches no second electrode; only the
    // one-electrode self potential repeats its points at every level.
    int64_t L1 = g.Level_1st, L2 = g.Level_last;
    if (g.MeasurementType != 91) {
        const int64_t reach = std::max(o.nx, o.ny) - 1;
        L1 = std::max(L1, -reach);
        L2 = std::min(L2, reach);
    }
    auto sweep = [&](int64_t L, int64_t dx, int64_t dy) {
        for (int32_t y = 1; y <= o.ny; ++y)
            for (int32_t x = 1; x <= o.nx; ++x) {
                if (out.Full()) return;
                if (Placed(g.xy(x, y))) mGrid_Node_Config(out, x, y, L, dx, dy);
            }
    };
    const int32_t s = g.SpreadType;
    for (int64_t L = L1; L <= L2 && !out.Full(); ++L) {
        if (s == 0 || s == 1 || s == 2) sweep(L, 1, 0);
        if (s == 0 || s == 1 || s == 3) sweep(L, 0, 1);
        if (s == 1) {
            sweep(L, 1, 1);
            if (g.U || g.R) sweep(L, -1, 1);
            if (g.R) sweep(L, 1, -1);
        }
    }
    if (s != 4) return;
    for (int32_t y = 1; y <= o.ny; ++y)
        for (int32_t x = 1; x <= o.nx; ++x) {
            if (out.Full()) return;
            if (!Placed(g.xy(x, y))) continue;
            for (int64_t L = L1; L <= L2 && !out.Full(); ++L) mGrid_Node_Config(out, x, y, L, 1, 0);
            for (int64_t L = L1; L <= L2 && !out.Full(); ++L) mGrid_Node_Config(out, x, y, L, 0, 1);
            for (int64_t Lx = L1; Lx <= L2 && !out.Full(); ++Lx)
                for (int64_t Ly = L1; Ly <= L2 && !out.Full(); ++Ly) mGrid_Node_Config(out, x, y, 1, Lx, Ly);
            for (int64_t Lx = L1; Lx <= L2 && !out.Full(); ++Lx)
                for (int64_t Ly = L1; Ly <= L2 && !out.Full(); ++Ly) mGrid_Node_Config(out, x, y, 1, -Lx, Ly);
        }
}
