/*
 * Works out which ranges a pseudo section covers and turns data points into pixel boxes.
 * pSection_Extent finds the ranges, the box steps and the list of pseudo depths; the pixel
 * functions read the extent from pSection_Geometry, so it has to be stored there before they run.
 * A box reaches from its value minus one step up to the value, which is why the lower edges of the
 * extent lie one step below the smallest value. The limits per quantity live in the same record
 * and pass to and from the INI file through one table of keys.
 */
#include "model/psection_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/constvar.h"
#include "core/devsettings.h"
#include "core/ini.h"
#include "core/tools.h"
#include "model/electrode_positions.h"
#include "model/hydro.h"
#include "model/mgrid.h"
#include "model/sonar_settings.h"

pSection_Geometry_Type pSection_Geometry;
RangeArray<pSection_Box_Type, 1, mData_ary_maxTotal> pSection_Boxes;
int32_t pSection_Kastl_x_min = 5, pSection_Kastl_y_min = 5;
pSection_pZ_Choice_Type pSection_pZ_Choice;
void (*pSection_pZ_Choice_changed_hook)() = nullptr;

namespace {

constexpr double kTolerance = 0.001;
// Start of every minimum search and of every step candidate; the extremes start at its negative.
constexpr double kSentinel = 2147483648.0;

bool Same(double a, double b) { return Is_Equal(a, b, kTolerance); }
// A step candidate: a distance that is more than zero within the tolerance.
bool Step_Candidate(double d) { return d > 0 && !Same(d, 0); }

struct Range {
    // Starts inverted, so the first value added sets both ends.
    double lo = kSentinel, hi = -kSentinel;
    void Add(double v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

// The distinct pseudo depths in order of first appearance, and a sorted copy to find a depth within the
// tolerance without walking the whole list for every point.
class Level_List {
public:
    // Restarts the list in the geometry record; entries behind level_count are not cleared.
    explicit Level_List(pSection_Geometry_Type& g) : g_(g) { g_.level_count = 0; }

    void Add(double pz) {
        // Once pSection_levels_max depths are listed, further ones are dropped without notice.
        if (Is_Missing(pz) || Known(pz) || g_.level_count >= pSection_levels_max) return;
        // Levels count from 1, as index 0 of the choice means all depths.
        g_.levels[++g_.level_count] = float(pz);
        // Holds the depth rounded to float, exactly as listed, and inserts it in place because the
        // binary search in Known needs sorted values.
        sorted_.insert(std::lower_bound(sorted_.begin(), sorted_.end(), double(float(pz))), double(float(pz)));
    }

private:
    // Listed depths differ from each other by at least the tolerance, so only a few lie near pz.
    bool Known(double pz) const {
        // The window is twice the tolerance, so rounding at its edge cannot hide a depth; Same
        // makes the decision.
        for (auto it = std::lower_bound(sorted_.begin(), sorted_.end(), pz - 2 * kTolerance);
             it != sorted_.end() && *it <= pz + 2 * kTolerance; ++it) {
            if (Same(*it, pz)) return true;
        }
        return false;
    }
    pSection_Geometry_Type& g_;
    std::vector<double> sorted_;
};

// Smallest nonzero difference of consecutive values.
template <typename Value>
double Consecutive_Step(Value value) {
    // Compares neighbours in list order, so the result depends on how the points are ordered: 0,
    // 5, 5, 7 gives 2. Without two differing neighbours kSentinel comes back.
    double step = kSentinel;
    for (int32_t i = 2; i <= mData_ary_max; ++i) {
        const double d = std::fabs(value(i) - value(i - 1));
        if (Step_Candidate(d)) step = std::min(step, d);
    }
    return step;
}

// Smallest nonzero |p(i) - p(j)| over the pairs of points at one pseudo depth (within the tolerance).
// Sorting by depth turns the pairwise comparison into runs of points whose depths chain within the
// tolerance. A run whose whole span is within the tolerance is one depth: with its positions sorted, each
// point's nearest candidate is the first one at least the tolerance further on. A run that chains wider
// (depths creeping by less than the tolerance) is compared pair by pair, as only its close pairs count.
double Profile_X_Step() {
    struct Point {
        double depth, pos;
        // Equal depths are ordered by position, which lets a run of exactly one depth skip the
        // second sort below.
        bool operator<(const Point& o) const { return depth != o.depth ? depth < o.depth : pos < o.pos; }
    };
    std::vector<Point> pts;
    pts.reserve(size_t(std::max(mData_ary_max, 0)));
    for (const mData_type& d : mData_ary) {
        if (pts.size() == size_t(std::max(mData_ary_max, 0))) break;
        pts.push_back({d.pZ_m, d.p_m});
    }
    std::sort(pts.begin(), pts.end());

    double step = kSentinel;
    std::vector<double> p;
    size_t first = 0;
    while (first < pts.size()) {
        size_t last = first + 1;
        bool one_depth = true;  // every depth of the run exactly the same: its positions are in order
        while (last < pts.size() && Same(pts[last].depth, pts[last - 1].depth)) {
            one_depth = one_depth && pts[last].depth == pts[first].depth;
            ++last;
        }
        // Depths 1.0000, 1.0008 and 1.0016 chain into one run, but its ends differ by more than
        // the tolerance. Such a run goes to the pairwise branch, where the first and third are not
        // compared.
        if (Same(pts[last - 1].depth, pts[first].depth)) {
            p.clear();
            for (size_t k = first; k < last; ++k) p.push_back(pts[k].pos);
            if (!one_depth) std::sort(p.begin(), p.end());
            size_t j = 0;
            for (size_t k = 0; k < p.size(); ++k) {
                // j does not go back: a position too near to p[k] is also too near to the larger
                // p[k + 1], so one pass over the run is enough. For 0, 0.0005, 2 the first point
                // finds 2 and the second 1.9995.
                j = std::max(j, k + 1);
                while (j < p.size() && !Step_Candidate(p[j] - p[k])) ++j;
                if (j < p.size()) step = std::min(step, p[j] - p[k]);
            }
        } else {
            for (size_t a = first; a < last; ++a) {
                // Depths are sorted, so the first one beyond the tolerance ends the search for
                // this point.
                for (size_t b = a + 1; b < last && Same(pts[b].depth, pts[a].depth); ++b) {
                    const double d = std::fabs(pts[a].pos - pts[b].pos);
                    if (Step_Candidate(d)) step = std::min(step, d);
                }
            }
        }
        first = last;
    }
    return step;
}

// One axis of the mapping grid from node (1,1) over `size` nodes.
void Grid_Axis(double origin, int32_t size, double spacing, double& lo, double& hi, double& step) {
    // Origin 0 with 5 nodes at 2 m gives 0..8 and a step of 1, half the node spacing. A negative
    // spacing swaps the ends, so that lo stays the smaller one.
    const double far = origin + double(size - 1) * spacing;
    if (spacing > 0) {
        lo = origin;
        hi = far;
    } else {
        lo = far;
        hi = origin;
    }
    step = std::fabs(spacing) / 2;
}

// Each box at least 2 % of its axis.
void Limit_Relative(double lo, double hi, double& step) {
    const double span = hi - lo;
    // On an axis of 200 m a step of 1 m is 0.5 %, so it becomes 4 m. A zero span keeps the step
    // and avoids the division.
    if (span != 0 && std::fabs(step / span) < 0.02) step = 0.02 * span;
}

int32_t To_Pixel(double v, double lo, double hi, int32_t size) {
    const double span = hi - lo;
    // Without a span there is no scale, so the value goes to the far edge instead of dividing by
    // zero. Otherwise 5 on an axis 0..10 with 400 pixels gives 200.
    if (span == 0) return size;
    const double r = (v - lo) / span * double(size);
    if (!std::isfinite(r)) return size;
    // Far outside the image (a point beyond the last full redraw's extent) stays far outside, without
    // overflowing the pixel arithmetic.
    return int32_t(std::lrint(std::clamp(r, -1e9, 1e9)));  // halves to even in the rounding mode in force
}

void Fill_pZ_Choice() {
    auto& g = pSection_Geometry;
    pSection_pZ_Choice.Items.clear();
    pSection_pZ_Choice.Items.push_back(Sprache_Text("all", "alle"));
    for (int32_t k = 1; k <= g.level_count; ++k) pSection_pZ_Choice.Items.push_back(Real_to_String(g.levels[k], 9, 3));
    // "all" takes index 0 and level k index k, so the selected level serves as the item index
    // unchanged.
    pSection_pZ_Choice.ItemIndex = g.level_selected;
    // Called last, when items and index are both set.
    if (pSection_pZ_Choice_changed_hook) pSection_pZ_Choice_changed_hook();
}

}  // namespace

pSection_Limits_Array pSection_Geometry_Type::Start_Limits() {
    // Ini_Keys repeats these numbers as its defaults; change both together.
    pSection_Limits_Array l;
    l[pSection_rho_min] = 10;
    l[pSection_rho_max] = 1000;
    l[pSection_phi_min] = 0;
    l[pSection_phi_max] = 30;
    l[pSection_U_min] = 0;
    l[pSection_U_max] = 1000;
    l[pSection_rhoR_min] = 0;
    l[pSection_rhoR_max] = 10;
    return l;
}

bool pSection_Hydro_Mode() { return Sonar_Settings.used; }

float& pSection_Limit_Min(pSection_Quantity q) {
    auto& g = pSection_Geometry;
    switch (q) {
        case pSection_Quantity::rho: return g.pSection_Limits[pSection_rho_min];
        case pSection_Quantity::phi: return g.pSection_Limits[pSection_phi_min];
        case pSection_Quantity::drho: return g.drho_min;
        case pSection_Quantity::dphi: return g.dphi_min;
        case pSection_Quantity::U: return g.pSection_Limits[pSection_U_min];
        // Leaves the switch for the return at the end, which also serves a value outside the
        // enumeration. The result is a reference, so a caller can set the limit through it.
        case pSection_Quantity::rhoR: break;
    }
    return g.pSection_Limits[pSection_rhoR_min];
}

float& pSection_Limit_Max(pSection_Quantity q) {
    auto& g = pSection_Geometry;
    switch (q) {
        case pSection_Quantity::rho: return g.pSection_Limits[pSection_rho_max];
        case pSection_Quantity::phi: return g.pSection_Limits[pSection_phi_max];
        case pSection_Quantity::drho: return g.drho_max;
        case pSection_Quantity::dphi: return g.dphi_max;
        case pSection_Quantity::U: return g.pSection_Limits[pSection_U_max];
        case pSection_Quantity::rhoR: break;
    }
    return g.pSection_Limits[pSection_rhoR_max];
}

namespace {

// value refers to the live field in the geometry record, so what is written through it takes
// effect at once, even through a const Ini_Key.
struct Ini_Key {
    const char* key;
    float& value;
    float def;
};

// The keys of "Pseudo section" in their order, with their fields and defaults.
std::array<Ini_Key, 12> Ini_Keys() {
    auto& g = pSection_Geometry;
    auto& l = g.pSection_Limits;
    return {{{"rho min", l[pSection_rho_min], 10},
             {"rho max", l[pSection_rho_max], 1000},
             {"phi min", l[pSection_phi_min], 0},
             {"phi max", l[pSection_phi_max], 30},
             {"drho min", g.drho_min, 1},
             {"drho max", g.drho_max, 100},
             {"dphi min", g.dphi_min, 0},
             {"dphi max", g.dphi_max, 10},
             {"U min", l[pSection_U_min], 0},
             {"U max", l[pSection_U_max], 1000},
             {"rho reciprocal error min", l[pSection_rhoR_min], 0},
             {"rho reciprocal error max", l[pSection_rhoR_max], 10}}};
}

const char* const kIni_Section = "Pseudo section";
// Shared by writing and by the comparison in pSection_Write_INI_Changed; with different formats
// unchanged values would look changed.
constexpr int kIni_Width = 7, kIni_Decimals = 2;

}  // namespace

void pSection_Readwrite_INI() {
    for (const Ini_Key& k : Ini_Keys())
        Ini_Readwrite_Single(kIni_Section, k.key, k.value, kIni_Width, kIni_Decimals, k.def);
}

void pSection_Write_INI_Changed() {
    for (const Ini_Key& k : Ini_Keys()) {
        const std::string text = Real_to_String(k.value, kIni_Width, kIni_Decimals);
        // Compares texts, not numbers: with two decimals 10.001 is stored as 10.00 and would
        // differ from the field every time. The blanks that pad the text to its width are removed
        // first.
        if (Ini_Read_String(kIni_Section, k.key, "") != String_TrimLeft(text))
            Ini_Write_Real(kIni_Section, k.key, k.value, kIni_Width, kIni_Decimals);
    }
}

// Keeps the limits per quantity; pSection_Geometry_Start_Values replaces the whole record, limits
// included.
void pSection_Reset() {
    auto& g = pSection_Geometry;
    g.x_min = 0;
    g.x_max = 100;
    g.x_step = 1;
    g.z_min = 0;
    g.z_max = 10;
    g.z_step = 1;
    g.pZ_min = 0;
    g.pZ_max = MissingValue_single;
    g.levels.Fill(MissingValue_single);
    g.level_count = 0;
    g.level_selected = 0;
    // Boxes beyond the current number of points keep their values.
    for (int32_t i = 1; i <= mData_ary_max; ++i) pSection_Boxes[i] = pSection_Box_Type{};
    Hydro.rho.cycle_slot = 1;
}

void pSection_Geometry_Start_Values() {
    pSection_Geometry = pSection_Geometry_Type{};
    pSection_Boxes.Fill(pSection_Box_Type{});
    pSection_Kastl_x_min = pSection_Kastl_y_min = 5;
    pSection_pZ_Choice = pSection_pZ_Choice_Type{};
}

void pSection_Extent(float& x_min, float& x_max, float& x_step, float& z_min, float& z_max, float& z_step,
                     float& pZ_min, float& pZ_max) {
    const int32_t n = mData_ary_max;
    {
        // Stands before the split into modes, so the depth list is rebuilt in each of them.
        Level_List levels(pSection_Geometry);
        Range pz;
        for (int32_t i = 1; i <= n; ++i) {
            pz.Add(mData_ary[i].pZ_m);
            levels.Add(mData_ary[i].pZ_m);
        }
        pZ_min = float(pz.lo);
        pZ_max = float(pz.hi);
    }

    // Here x counts cycles and z counts points, each held to 1..100. With 20 cycles x runs from 0
    // to 20, as the lower edge moves down one step. The early return skips Fill_pZ_Choice, so the
    // choice keeps its items.
    if (pSection_Hydro_Mode()) {
        x_min = 1;
        x_max = float(std::clamp(Hydro.rho.cycles_max, 1, 100));
        x_step = 1;
        z_min = 1;
        z_max = float(std::clamp(n, 1, 100));
        z_step = 1;
        x_min -= x_step;
        z_min -= z_step;
        return;
    }

    Range x, z;
    double xs = kSentinel, zs = kSentinel;
    const bool mapping = Profiling_or_Mapping == 1;
    if (!mapping) {
        for (int32_t i = 1; i <= n; ++i) {
            x.Add(mData_ary[i].p_m);
            z.Add(mData_ary[i].pZ_m);
        }
        zs = Consecutive_Step([](int32_t i) { return double(mData_ary[i].pZ_m); });
        // Compares positions within one depth, so a level shifted by half a spacing against the
        // next does not halve the box width.
        xs = Profile_X_Step();
    } else if (mGrid.MeasurementType == 6 || mGrid.C) {
        for (int32_t i = 1; i <= n; ++i) {
            x.Add(mData_ary[i].mData_Position.x_m);
            z.Add(mData_ary[i].mData_Position.y_m);
        }
        zs = Consecutive_Step([](int32_t i) { return mData_ary[i].mData_Position.y_m; });
        xs = Consecutive_Step([](int32_t i) { return mData_ary[i].mData_Position.x_m; });
        // With no two neighbouring points differing in x there is no step to find, so the
        // electrode spacing gives the width.
        if (xs == kSentinel) xs = Electrode_m;
    } else {
        // The extent comes from node (1,1), the grid sizes and the spacings, not from the data
        // points, so nodes without a point are covered too.
        const Electrode_Position_Type& origin = Electrode_Position_Lookup(Electrode_Role::A, mGrid_Enum(1, 1));
        Grid_Axis(origin.x_m, mGrid.xsize, mGrid.xspacing_m, x.lo, x.hi, xs);
        Grid_Axis(origin.y_m, mGrid.ysize, mGrid.yspacing_m, z.lo, z.hi, zs);
    }

    // The circle has this limit in every case, a profile only with the setting on; the other
    // mapping extents keep their steps.
    if ((mapping && mGrid.C) || (!mapping && DevSettings.CheckBox_pSection_zStep_factor)) {
        Limit_Relative(x.lo, x.hi, xs);
        Limit_Relative(z.lo, z.hi, zs);
    }
    // Must come before z_min is derived: the factor changes the box height and moves the lower
    // edge with it.
    zs *= String_to_Real(DevSettings.Edit_pSection_zStep_factor, false, 1.0);

    // Positions 10..50 with a step of 5 give an axis 5..50, so the box of the first point starts
    // at the edge.
    x_min = float(x.lo - xs);
    x_max = float(x.hi);
    x_step = float(xs);
    z_min = float(z.lo - zs);
    z_max = float(z.hi);
    z_step = float(zs);
    Fill_pZ_Choice();
}

int32_t pSection_X_to_Pixel(int32_t width, float x) {
    const auto& g = pSection_Geometry;
    return To_Pixel(x, g.x_min, g.x_max, width);
}

int32_t pSection_Z_to_Pixel(int32_t height, float z) {
    const auto& g = pSection_Geometry;
    return To_Pixel(z, g.z_min, g.z_max, height);
}

void pSection_Shrink_Box(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, float factor, float pseudo_depth) {
    const auto& g = pSection_Geometry;
    // Equal depths would divide by zero below; a factor of about 1 changes nothing, which is how
    // profile boxes keep their size.
    if (Same(g.pZ_min, g.pZ_max) || Is_Equal(factor, 1, 0.01)) return;
    // The scale is 1 at the smallest depth and equals factor at the largest; with 0.4 a point
    // halfway gets 0.7. In mapping, boxes of several depths can share a place, and the deeper ones
    // lie inside the shallower.
    const double s = factor + (1 - (double(pseudo_depth) - g.pZ_min) / (double(g.pZ_max) - g.pZ_min)) * (1 - factor);
    // Integer halves: 10..21 has centre 15 and half width 5, so even a scale of 1 gives 10..20.
    const int32_t cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    const int32_t hw = int32_t(std::lrint((x2 - x1) / 2 * s));
    const int32_t hh = int32_t(std::lrint((y2 - y1) / 2 * s));
    x1 = cx - hw;
    y1 = cy - hh;
    x2 = cx + hw;
    y2 = cy + hh;
}

pSection_Rect pSection_mData_Box_Rect(int32_t i, int32_t width, int32_t height) {
    const auto& g = pSection_Geometry;
    const mData_type& d = mData_ary[i];
    const bool mapping = Profiling_or_Mapping == 1;
    const double x = mapping ? d.mData_Position.x_m : double(d.p_m);
    const double z = mapping ? d.mData_Position.y_m : double(d.pZ_m);
    pSection_Rect r;
    r.x1 = pSection_X_to_Pixel(width, float(x - g.x_step));
    r.y1 = pSection_Z_to_Pixel(height, float(z - g.z_step));
    // One step above the lower edge maps to the pixel size of one step, so boxes are equally large
    // before shrinking, however their corner was rounded. With x 0..100, a step of 10 and 500
    // pixels, x = 30 gives 100..150.
    r.x2 = r.x1 + pSection_X_to_Pixel(width, g.x_min + g.x_step);
    r.y2 = r.y1 + pSection_Z_to_Pixel(height, g.z_min + g.z_step);
    if (mapping) {
        // Mirrors the box top to bottom and swaps its edges, so y1 stays the upper one: 100..150
        // in a height of 400 becomes 250..300.
        if (mGrid.x0y0) {
            const int32_t y1 = height - r.y2, y2 = height - r.y1;
            r.y1 = y1;
            r.y2 = y2;
        }
        pSection_Shrink_Box(r.x1, r.y1, r.x2, r.y2, 0.4f, d.pZ_m);
    } else {
        pSection_Shrink_Box(r.x1, r.y1, r.x2, r.y2, 1.0f, d.pZ_m);
    }
    // Comes after shrinking, which could make a box too small to see; it grows to the right and
    // downwards from its fixed upper left corner.
    if (r.x2 - r.x1 < pSection_Kastl_x_min) r.x2 = r.x1 + pSection_Kastl_x_min;
    if (r.y2 - r.y1 < pSection_Kastl_y_min) r.y2 = r.y1 + pSection_Kastl_y_min;
    return r;
}

bool pSection_In_Level_Selected(int32_t i) {
    const auto& g = pSection_Geometry;
    const int32_t k = g.level_selected;
    // 0 means all depths, and an index outside the table is treated the same way.
    if (k == 0 || !pSection_Levels_Array::Contains(k)) return true;
    // Uses the tolerance of the depth list, so points whose depth was merged into a level are
    // found with it.
    return std::fabs(double(mData_ary[i].pZ_m) - g.levels[k]) <= kTolerance;
}
