#include "model/mdata_coincident.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/constvar.h"
#include "core/tools.h"
#include "model/mdata.h"

// Comparing every point with every other is quadratic, and a list of 45000 points (a Hydro line with one
// position for all points, say) makes that seconds. Instead the points with the same position are taken
// together as one cluster, the clusters are sorted into cells of 0.01 per coordinate, and each cluster
// looks only at the clusters of the few cells within the tolerance. Every candidate is tested with the
// same rule as before, so the result is exactly that of the pairwise comparison.
namespace {

constexpr double kTolerance = 0.001;
// The search reaches a little beyond the tolerance, so rounding in the cell arithmetic never drops a
// neighbour; values beyond the clamp share the end cells and are still tested one by one.
constexpr double kReach = 0.0011;
constexpr double kCellsPerMetre = 100.0;
constexpr double kClamp = 1e15;

using Position = std::array<double, 3>;
using Cell = std::array<int64_t, 3>;

Position Position_of(const mData_type& d, bool mapping) {
    if (mapping) return {d.mData_Position.x_m, d.mData_Position.y_m, d.mData_Position.z_m};
    return {double(d.p_m), double(d.pZ_m), double(d.Auslage_m)};
}

bool Coincident(const Position& a, const Position& b) {
    return Is_Equal(a[0], b[0], kTolerance) && Is_Equal(a[1], b[1], kTolerance) && Is_Equal(a[2], b[2], kTolerance);
}

int64_t Cell_of(double v) { return int64_t(std::floor(std::clamp(v, -kClamp, kClamp) * kCellsPerMetre + 0.5)); }

bool Valid(float x) { return !Is_Missing(double(x)); }

// Sum, count and extremes of one quantity; an extreme's index is the lowest index that reaches it.
struct Extremes {
    int32_t n = 0;
    double sum = 0;
    float min = 0, max = 0;
    int32_t min_i = 0, max_i = 0;

    void Add(float x, int32_t i) {
        if (!Valid(x)) return;
        if (n == 0 || x < min || (x == min && i < min_i)) min = x, min_i = i;
        if (n == 0 || x > max || (x == max && i < max_i)) max = x, max_i = i;
        sum += x;
        ++n;
    }
    void Add(const Extremes& o) {
        if (o.n == 0) return;
        if (n == 0 || o.min < min || (o.min == min && o.min_i < min_i)) min = o.min, min_i = o.min_i;
        if (n == 0 || o.max > max || (o.max == max && o.max_i < max_i)) max = o.max, max_i = o.max_i;
        sum += o.sum;
        n += o.n;
    }
};

struct Group_Values {
    Extremes rho, phi;
    int32_t top = 0, second = 0;  // the two highest indices

    void Add_Index(int32_t i) {
        if (i > top) {
            second = top;
            top = i;
        } else if (i > second && i != top) {
            second = i;
        }
    }
    void Add(const Group_Values& o) {
        rho.Add(o.rho);
        phi.Add(o.phi);
        Add_Index(o.top);
        if (o.second) Add_Index(o.second);
    }
};

// The points of one position: keyed[first .. last-1], in ascending index.
struct Cluster {
    Position pos;
    size_t first, last;
    Group_Values own;
};

// One quantity of entry i from the statistics of its group (the entry included): the mean over the
// valid values, and each extreme from the entry itself unless another member is beyond it; an entry
// that ties with the extreme keeps its own index, as it is the first one compared.
void Store(const Extremes& g, float own, int32_t i, float& mean, float& lo, float& hi, int32_t& n, int32_t& lo_i,
           int32_t& hi_i) {
    if (g.n == 0) return;  // no valid value: the entry keeps its own (missing) value
    mean = float(g.sum / g.n);
    n = g.n;
    const bool own_valid = Valid(own);
    lo = g.min;
    lo_i = (own_valid && own == g.min) ? i : g.min_i;
    hi = g.max;
    hi_i = (own_valid && own == g.max) ? i : g.max_i;
}

}  // namespace

void mData_ary_check() {
    const int32_t n = mData_ary_max;
    const bool mapping = Profiling_or_Mapping == 1;

    for (int32_t i = 1; i <= n; ++i) {
        mData_type& d = mData_ary[i];
        d.num2 = i;
        d.rho_mean_ohmm = d.rho_min_ohmm = d.rho_max_ohmm = d.rho_ohmm;
        d.phi_mean_mrad = d.phi_min_mrad = d.phi_max_mrad = d.phi_mrad;
        d.rho_n = Valid(d.rho_ohmm) ? 1 : 0;
        d.phi_n = Valid(d.phi_mrad) ? 1 : 0;
        d.rho_min_num = d.rho_max_num = d.phi_min_num = d.phi_max_num = i;
    }

    // Points with a coordinate that is not finite are coincident with nothing (the tolerance test fails).
    struct Keyed {
        Cell cell;
        Position pos;
        int32_t i;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(std::max(n, 0)));
    for (int32_t i = 1; i <= n; ++i) {
        const Position p = Position_of(mData_ary[i], mapping);
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2])) continue;
        keyed.push_back({{Cell_of(p[0]), Cell_of(p[1]), Cell_of(p[2])}, p, i});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.cell != b.cell) return a.cell < b.cell;
        if (a.pos != b.pos) return a.pos < b.pos;
        return a.i < b.i;
    });

    // Clusters in cell order; cell_first[c] .. cell_first[c+1]-1 are the clusters of cells[c].
    std::vector<Cluster> clusters;
    std::vector<Cell> cells;
    std::vector<size_t> cell_first;
    for (size_t e = 0; e < keyed.size(); ++e) {
        const Keyed& k = keyed[e];
        if (clusters.empty() || clusters.back().pos != k.pos) {
            if (cells.empty() || cells.back() != k.cell) {
                cells.push_back(k.cell);
                cell_first.push_back(clusters.size());
            }
            clusters.push_back({k.pos, e, e, {}});
        }
        Cluster& c = clusters.back();
        c.last = e + 1;
        const mData_type& d = mData_ary[k.i];
        c.own.rho.Add(d.rho_ohmm, k.i);
        c.own.phi.Add(d.phi_mrad, k.i);
        c.own.Add_Index(k.i);
    }
    cell_first.push_back(clusters.size());

    for (const Cluster& c : clusters) {
        Group_Values g;
        Cell lo, hi;
        for (int a = 0; a < 3; ++a) {
            lo[size_t(a)] = Cell_of(c.pos[size_t(a)] - kReach);
            hi[size_t(a)] = Cell_of(c.pos[size_t(a)] + kReach);
        }
        for (int64_t x = lo[0]; x <= hi[0]; ++x)
            for (int64_t y = lo[1]; y <= hi[1]; ++y)
                for (int64_t z = lo[2]; z <= hi[2]; ++z) {
                    const Cell cell{x, y, z};
                    const auto it = std::lower_bound(cells.begin(), cells.end(), cell);
                    if (it == cells.end() || *it != cell) continue;
                    const size_t ci = size_t(it - cells.begin());
                    for (size_t o = cell_first[ci]; o < cell_first[ci + 1]; ++o)
                        if (Coincident(c.pos, clusters[o].pos)) g.Add(clusters[o].own);
                }
        for (size_t e = c.first; e < c.last; ++e) {
            const int32_t i = keyed[e].i;
            mData_type& d = mData_ary[i];
            d.num2 = g.top != i ? g.top : (g.second ? g.second : i);
            Store(g.rho, d.rho_ohmm, i, d.rho_mean_ohmm, d.rho_min_ohmm, d.rho_max_ohmm, d.rho_n, d.rho_min_num,
                  d.rho_max_num);
            Store(g.phi, d.phi_mrad, i, d.phi_mean_mrad, d.phi_min_mrad, d.phi_max_mrad, d.phi_n, d.phi_min_num,
                  d.phi_max_num);
        }
    }
}
