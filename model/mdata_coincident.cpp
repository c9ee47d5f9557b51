#include "model/mdata_coincident.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "core/constvar.h"
#include "core/missing_values.h"
#include "model/mdata.h"
#include "platform/vector_state.h"

// Comparing every point with every other is quadratic, and a list of 45000 points (a Hydro line with one
// position for all points, say) makes that seconds. Instead the points with the same position are taken
// together as one cluster, the clusters are sorted into cells of 0.01 per coordinate, and each cluster
// looks only at the clusters of the few cells within the tolerance. Every candidate is tested with the
// same rule as before, so the result is exactly that of the pairwise comparison.
namespace {

constexpr double kTolerance = 0.001;
// The search reaches a little beyond the tolerance, so rounding in the cell arithmetic never drops a
// neighbour; values beyond the clamp (20000 km) share the end cells and are still tested one by one.
constexpr double kReach = 0.0011;
constexpr double kCellsPerMetre = 100.0;
constexpr double kClamp = 2e7;

using Position = std::array<double, 3>;
using Cell = std::array<int32_t, 3>;

Position Position_of(const mData_type& d, bool mapping) {
    if (mapping) return {d.mData_Position.x_m, d.mData_Position.y_m, d.mData_Position.z_m};
    return {double(d.p_m), double(d.pZ_m), double(d.Auslage_m)};
}

bool Coincident(const Position& a, const Position& b) {
    // Is_Equal, spelled out: the search asks it for every candidate.
    auto equal = [](double x, double y) { return std::fabs(x - y) < kTolerance; };
    return equal(a[0], b[0]) && equal(a[1], b[1]) && equal(a[2], b[2]);
}

// floor without the library call that the baseline instruction set needs for it; the clamp keeps the
// value well inside the integer range.
int32_t Cell_of(double v) {
    const double t = std::clamp(v, -kClamp, kClamp) * kCellsPerMetre + 0.5;
    const int64_t k = int64_t(t);
    return int32_t(double(k) > t ? k - 1 : k);
}

// The records lie a few cache lines apart; asking for the next ones ahead keeps a pass over the list from
// waiting on each of them.
void Ahead(const mData_type* p, bool write) {
#if defined(__GNUC__) || defined(__clang__)
    if (write)
        __builtin_prefetch(p, 1);
    else
        __builtin_prefetch(p, 0);
#else
    (void)p, (void)write;
#endif
}
constexpr int32_t kAhead = 8;

// Not missing (Is_Missing, spelled out: every point asks it several times).
bool Valid(float x) { return !(std::fabs(double(x) - MissingValue) < 0.001); }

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

// The points of one position: sorted[first .. last-1], in ascending index, in cells[cell]. Their own
// statistics stand apart (Check_Work::own), as only coincident clusters need them.
struct Cluster {
    Position pos;
    uint32_t first, last, cell;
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

// A point of the search with what the search needs of its record, read once in list order; the sort
// moves it whole, so the clusters are built from consecutive points.
struct Sorted {
    Cell cell;
    int32_t i;
    Position pos;
    float rho, phi;
};

bool Cell_Less(const Cell& a, const Cell& b) {
    if (a[0] != b[0]) return a[0] < b[0];
    if (a[1] != b[1]) return a[1] < b[1];
    return a[2] < b[2];
}

bool Same_Cell(const Cell& a, const Cell& b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

bool Same_Position(const Position& a, const Position& b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

// The work lists of a check. They keep their memory from one check to the next: a list is checked
// after every build and edit, and fresh memory of this size costs more than the check itself.
struct Check_Work {
    std::vector<Sorted> sorted, sorted_tmp;
    std::vector<std::pair<uint64_t, uint32_t>> keys, keys_tmp;
    std::vector<uint32_t> count;
    std::vector<Cluster> clusters;
    std::vector<Group_Values> own;
    std::vector<Cell> cells;
    std::vector<uint32_t> cell_first;
    std::vector<uint32_t> near;
    std::vector<Group_Values> groups;
    std::vector<int32_t> group_of;
};

// w.sorted (in index order) by cell, then position, then index. The occupied cells of a survey span far fewer than 2^64
// cells, so a cell sorts as one number in a few passes of a counting sort, which keeps the index order
// within a cell; any other spread of cells, and the points of one cell, sort by comparison.
void Sort_By_Cell(Check_Work& w) {
    std::vector<Sorted>& v = w.sorted;
    if (v.empty()) return;
    auto by_position = [](const Sorted& a, const Sorted& b) {
        for (size_t k = 0; k < 3; ++k)
            if (a.pos[k] != b.pos[k]) return a.pos[k] < b.pos[k];
        return a.i < b.i;
    };
    Cell lo = v[0].cell, hi = v[0].cell;
    for (const Sorted& e : v)
        for (size_t a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], e.cell[a]);
            hi[a] = std::max(hi[a], e.cell[a]);
        }
    int bits[3], total = 0;
    for (size_t a = 0; a < 3; ++a) total += bits[a] = std::bit_width(uint64_t(int64_t(hi[a]) - lo[a]));
    // The same order by comparison where the keys do not fit one word, or where there are too few
    // points to be worth the radix passes' buckets.
    if (total > 64 || v.size() < 4096) {
        std::sort(v.begin(), v.end(), [&](const Sorted& a, const Sorted& b) {
            return Same_Cell(a.cell, b.cell) ? by_position(a, b) : Cell_Less(a.cell, b.cell);
        });
        return;
    }
    w.keys.resize(v.size());
    w.keys_tmp.resize(v.size());
    for (size_t e = 0; e < v.size(); ++e) {
        auto rel = [&](size_t a) { return uint64_t(int64_t(v[e].cell[a]) - lo[a]); };
        w.keys[e] = {(((rel(0) << bits[1]) | rel(1)) << bits[2]) | rel(2), uint32_t(e)};
    }
    constexpr int kDigit = 16;
    constexpr uint64_t kMask = (uint64_t(1) << kDigit) - 1;
    w.count.resize(kMask + 2);
    for (int shift = 0; shift < total; shift += kDigit) {
        std::fill(w.count.begin(), w.count.end(), 0u);
        for (const auto& [key, e] : w.keys) ++w.count[((key >> shift) & kMask) + 1];
        std::partial_sum(w.count.begin(), w.count.end(), w.count.begin());
        for (const auto& p : w.keys) w.keys_tmp[w.count[(p.first >> shift) & kMask]++] = p;
        w.keys.swap(w.keys_tmp);
    }
    w.sorted_tmp.resize(v.size());
    for (size_t e = 0; e < v.size(); ++e) w.sorted_tmp[e] = v[w.keys[e].second];
    v.swap(w.sorted_tmp);
    for (size_t a = 0; a < v.size();) {
        size_t b = a + 1;
        while (b < v.size() && Same_Cell(v[b].cell, v[a].cell)) ++b;
        if (b - a > 1) std::sort(v.begin() + ptrdiff_t(a), v.begin() + ptrdiff_t(b), by_position);
        a = b;
    }
}

}  // namespace

void mData_ary_check() {
    platform::Vector_Upper_State_Clear();  // the check runs after edits and boxes as well as after builds
    const int32_t n = mData_ary_max;
    const bool mapping = Profiling_or_Mapping == 1;

    static Check_Work w;
    std::vector<Sorted>& sorted = w.sorted;
    std::vector<Cluster>& clusters = w.clusters;
    std::vector<Group_Values>& own = w.own;
    std::vector<Cell>& cells = w.cells;
    std::vector<uint32_t>& cell_first = w.cell_first;
    std::vector<Group_Values>& groups = w.groups;
    std::vector<int32_t>& group_of = w.group_of;
    sorted.clear();
    clusters.clear();
    own.clear();
    cells.clear();
    cell_first.clear();
    groups.clear();

    // Points with a coordinate that is not finite are coincident with nothing (the tolerance test fails).
    for (int32_t i = 1; i <= n; ++i) {
        const mData_type& d = mData_ary[i];
        if (i + kAhead <= n) Ahead(&mData_ary[i + kAhead], false);
        const Position p = Position_of(d, mapping);
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2])) continue;
        sorted.push_back({{Cell_of(p[0]), Cell_of(p[1]), Cell_of(p[2])}, i, p, d.rho_ohmm, d.phi_mrad});
    }
    Sort_By_Cell(w);

    // Clusters in cell order; cell_first[c] .. cell_first[c+1]-1 are the clusters of cells[c].
    for (uint32_t e = 0; e < sorted.size(); ++e) {
        const Sorted& k = sorted[e];
        if (clusters.empty() || !Same_Position(clusters.back().pos, k.pos)) {
            if (cells.empty() || !Same_Cell(cells.back(), sorted[e].cell)) {
                cells.push_back(sorted[e].cell);
                cell_first.push_back(uint32_t(clusters.size()));
            }
            clusters.push_back({k.pos, e, e, uint32_t(cells.size() - 1)});
            own.emplace_back();
        }
        clusters.back().last = e + 1;
        Group_Values& g = own.back();
        g.rho.Add(k.rho, k.i);
        g.phi.Add(k.phi, k.i);
        g.Add_Index(k.i);
    }
    cell_first.push_back(uint32_t(clusters.size()));

    // For every point the group it takes (-1: none; a point without partner keeps its own values).
    group_of.assign(size_t(std::max(n, 0)) + 1, -1);
    // The tolerance reaches at most the next cell in each direction. The clusters come in cell order, so
    // for each of the nine neighbouring rows (x + dx, y + dy) the place where the cells from z - 1 on
    // begin only moves forward: one finger per row replaces a search per cluster.
    std::array<size_t, 9> finger{};
    for (uint32_t ci = 0; ci < clusters.size(); ++ci) {
        const Cluster& c = clusters[ci];
        Cell lo, hi;
        for (size_t a = 0; a < 3; ++a) {
            lo[a] = Cell_of(c.pos[a] - kReach);
            hi[a] = Cell_of(c.pos[a] + kReach);
        }
        const Cell home = cells[c.cell];
        w.near.clear();
        for (int32_t x = lo[0]; x <= hi[0]; ++x)
            for (int32_t y = lo[1]; y <= hi[1]; ++y) {
                size_t& k = finger[size_t((x - home[0] + 1) * 3 + (y - home[1] + 1))];
                const Cell row_start{x, y, home[2] - 1};
                while (k < cells.size() && Cell_Less(cells[k], row_start)) ++k;
                for (size_t j = k; j < cells.size() && cells[j][0] == x && cells[j][1] == y && cells[j][2] <= hi[2]; ++j)
                    for (uint32_t o = cell_first[j]; o < cell_first[j + 1]; ++o)
                        if (Coincident(c.pos, clusters[o].pos)) w.near.push_back(o);
            }
        int32_t group = -1;
        if (w.near.size() > 1 || own[ci].second != 0) {
            Group_Values g;
            for (uint32_t o : w.near) g.Add(own[o]);
            group = int32_t(groups.size());
            groups.push_back(g);
        }
        for (uint32_t e = c.first; e < c.last; ++e) group_of[size_t(sorted[e].i)] = group;
    }

    // In list order: every point starts as its own group, then takes its cluster's.
    for (int32_t i = 1; i <= n; ++i) {
        mData_type& d = mData_ary[i];
        if (i + kAhead <= n) Ahead(&mData_ary[i + kAhead], true);
        d.num2 = i;
        d.rho_mean_ohmm = d.rho_min_ohmm = d.rho_max_ohmm = d.rho_ohmm;
        d.phi_mean_mrad = d.phi_min_mrad = d.phi_max_mrad = d.phi_mrad;
        d.rho_n = Valid(d.rho_ohmm) ? 1 : 0;
        d.phi_n = Valid(d.phi_mrad) ? 1 : 0;
        d.rho_min_num = d.rho_max_num = d.phi_min_num = d.phi_max_num = i;
        const int32_t gi = group_of[size_t(i)];
        if (gi < 0) continue;
        const Group_Values& g = groups[size_t(gi)];
        d.num2 = g.top != i ? g.top : (g.second ? g.second : i);
        Store(g.rho, d.rho_ohmm, i, d.rho_mean_ohmm, d.rho_min_ohmm, d.rho_max_ohmm, d.rho_n, d.rho_min_num,
              d.rho_max_num);
        Store(g.phi, d.phi_mrad, i, d.phi_mean_mrad, d.phi_min_mrad, d.phi_max_mrad, d.phi_n, d.phi_min_num,
              d.phi_max_num);
    }
}
