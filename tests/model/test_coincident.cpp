// Coincident points (mData_ary_check) and reciprocal groups with their statistics.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/constvar.h"
#include "core/tools.h"
#include "model/mdata.h"
#include "model/mdata_coincident.h"
#include "model/mdata_reciprocal.h"

namespace {

// Shorthands for the test data: X stands for a value that was not measured, R for an electrode
// number that names no electrode of the line.
constexpr float X = MissingValue_single;
constexpr int32_t R = MissingValue_int;

// Is_Missing is asked in double, so the float sentinel is widened first; the tests rely on it
// still being recognised after that step.
bool Missing(float x) { return Is_Missing(double(x)); }

// Both lists stand at namespace scope so that the hook lambdas below can fill them without a
// capture. They outlive a single test, which is why SetUp clears them.
std::vector<std::string> memo7_lines;
std::vector<int32_t> unmarked;

// Base of both suites through the two aliases. The data list, its length and the groups are
// global, so SetUp empties them before a test fills entries from index 1 upwards.
class ListFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // What the program's wiring does: the list's reset empties the reciprocal groups.
        mData_reciprocal_reset_hook = mData_reciprocal_reset;
        // Must come after the hook is set: the groups are emptied only through that hook, so with
        // the order reversed a test could start with groups left by the one before.
        mData_ary_reset();
        memo7_lines.clear();
        unmarked.clear();
    }
    // The hooks are globals. Without this, a Memo7 or unmark lambda set by one test would still be
    // called by the searches and resets of later tests.
    void TearDown() override {
        mData_reciprocal_reset_hook = nullptr;
        mData_reciprocal_Memo7_hook = nullptr;
        mData_reciprocal_unmark_hook = nullptr;
    }
    // A profiling point at (p, pZ, spread) with rho and phi.
    static void Point(int32_t i, float p, float pz, float spread, float rho, float phi = X) {
        // Writes straight into the global entry and leaves the electrode numbers alone. The list
        // length only grows to the highest index used, so points may be set in any order.
        mData_type& d = mData_ary[i];
        d.p_m = p;
        d.pZ_m = pz;
        d.Auslage_m = spread;
        d.rho_ohmm = rho;
        d.phi_mrad = phi;
        mData_ary_max = std::max(mData_ary_max, i);
    }
    // Counterpart of Point for the reciprocal search: it sets the electrodes and leaves the
    // position fields as they were. Without a rho the entry counts as not measured.
    static void Quad(int32_t i, int32_t A, int32_t B, int32_t M, int32_t N, float rho = X, float phi = X) {
        mData_type& d = mData_ary[i];
        d.A = A, d.B = B, d.M = M, d.N = N;
        d.rho_ohmm = rho;
        d.phi_mrad = phi;
        mData_ary_max = std::max(mData_ary_max, i);
    }
};

// ---- coincident points ----------------------------------------------------------------------------

using CoincidentPoints = ListFixture;

// Points 1, 3 and 4 form the group. The valid rho are 100 and 110, so the mean is 105 with n = 2;
// the valid phi are 5 and 7, so the mean is 6. Point 4 has no rho of its own and still receives
// the group's rho statistics.
TEST_F(CoincidentPoints, ThreePointsAtOnePositionShareMeanAndExtremesOfTheValidValues) {
    Point(1, 10, 2, 6, 100, 5);
    Point(2, 20, 2, 6, 300);  // elsewhere
    Point(3, 10, 2, 6, 110, X);
    Point(4, 10, 2, 6, X, 7);
    mData_ary_check();
    for (int32_t i : {1, 3, 4}) {
        const mData_type& d = mData_ary[i];
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(d.rho_mean_ohmm, 105);
        EXPECT_EQ(d.rho_n, 2);
        EXPECT_FLOAT_EQ(d.rho_min_ohmm, 100);
        EXPECT_EQ(d.rho_min_num, 1);
        EXPECT_FLOAT_EQ(d.rho_max_ohmm, 110);
        EXPECT_EQ(d.rho_max_num, 3);
        EXPECT_FLOAT_EQ(d.phi_mean_mrad, 6);
        EXPECT_EQ(d.phi_n, 2);
        EXPECT_EQ(d.phi_min_num, 1);
        EXPECT_EQ(d.phi_max_num, 4);
    }
    EXPECT_TRUE(Missing(mData_ary[4].rho_ohmm));  // the point's own value stays missing
    // num2: the highest other member of the group; a point alone keeps its own index.
    EXPECT_EQ(mData_ary[1].num2, 4);
    EXPECT_EQ(mData_ary[3].num2, 4);
    EXPECT_EQ(mData_ary[4].num2, 3);
    EXPECT_EQ(mData_ary[2].num2, 2);
    EXPECT_FLOAT_EQ(mData_ary[2].rho_mean_ohmm, 300);
    EXPECT_EQ(mData_ary[2].rho_n, 1);
    // A lone point without phi has a count of 0 and a missing mean, so a reader of the mean must
    // look at the count or test for missing first.
    EXPECT_EQ(mData_ary[2].phi_n, 0);
    EXPECT_TRUE(Missing(mData_ary[2].phi_mean_mrad));
    EXPECT_EQ(mData_ary[2].rho_min_num, 2);
}

TEST_F(CoincidentPoints, WithoutPartnersEveryPointKeepsItsOwnIndexAndValues) {
    for (int32_t i = 1; i <= 5; ++i) Point(i, float(i), 1, 3, 50.0f * float(i), i == 3 ? X : 2.0f);
    mData_ary[9].num2 = 77;  // beyond the list: untouched
    mData_ary_check();
    for (int32_t i = 1; i <= 5; ++i) {
        const mData_type& d = mData_ary[i];
        EXPECT_EQ(d.num2, i);
        EXPECT_FLOAT_EQ(d.rho_mean_ohmm, 50.0f * float(i));
        EXPECT_FLOAT_EQ(d.rho_min_ohmm, d.rho_ohmm);
        EXPECT_FLOAT_EQ(d.rho_max_ohmm, d.rho_ohmm);
        EXPECT_EQ(d.rho_n, 1);
        EXPECT_EQ(d.phi_n, i == 3 ? 0 : 1);
        EXPECT_EQ(d.rho_min_num, i);
        // Holds for point 3 too, which has no phi: the index of an extreme falls back to the point
        // itself, so it names a list entry even when the count is 0.
        EXPECT_EQ(d.phi_max_num, i);
    }
    EXPECT_EQ(mData_ary[9].num2, 77);
}

// The limit is 0.001 for each coordinate on its own, and one coordinate outside it is enough to
// separate two points. The offsets 0.0009 and 0.0011 stay clear of the limit by more than float
// rounding near 10. Coincident pairs average 100 and 200 to 150.
TEST_F(CoincidentPoints, EachCoordinateMustAgreeWithinTheTolerance) {
    struct Case {
        const char* what;
        float p, pz, spread;
        bool coincident;
    } cases[] = {
        {"same", 10, 2, 6, true},
        {"p 0.0009 off", 10.0009f, 2, 6, true},
        {"p 0.0011 off", 10.0011f, 2, 6, false},
        {"pZ 0.002 off", 10, 2.002f, 6, false},
        {"spread differs", 10, 2, 7, false},
        {"all three just inside", 9.9991f, 2.0009f, 5.9991f, true},
    };
    for (const Case& c : cases) {
        mData_ary_reset();
        Point(1, 10, 2, 6, 100);
        Point(2, c.p, c.pz, c.spread, 200);
        mData_ary_check();
        EXPECT_EQ(mData_ary[1].num2, c.coincident ? 2 : 1) << c.what;
        EXPECT_FLOAT_EQ(mData_ary[1].rho_mean_ohmm, c.coincident ? 150 : 100) << c.what;
    }
}

TEST_F(CoincidentPoints, ToleranceIsNotTransitive) {
    // a ~ b and b ~ c, but a and c are too far apart: b sees both, a and c see only b.
    Point(1, 0.0f, 1, 1, 10);
    Point(2, 0.0008f, 1, 1, 20);
    Point(3, 0.0016f, 1, 1, 60);
    mData_ary_check();
    // Each point averages over its own neighbours, not over a merged group: (10 + 20) / 2 = 15,
    // (10 + 20 + 60) / 3 = 30 and (20 + 60) / 2 = 40. Merging the chain into one group would give
    // 30 three times.
    EXPECT_FLOAT_EQ(mData_ary[1].rho_mean_ohmm, 15);
    EXPECT_FLOAT_EQ(mData_ary[2].rho_mean_ohmm, 30);
    EXPECT_FLOAT_EQ(mData_ary[3].rho_mean_ohmm, 40);
    EXPECT_EQ(mData_ary[1].num2, 2);
    EXPECT_EQ(mData_ary[2].num2, 3);
    EXPECT_EQ(mData_ary[3].num2, 2);
    EXPECT_EQ(mData_ary[2].rho_max_num, 3);
    EXPECT_EQ(mData_ary[1].rho_max_num, 2);
}

// The minimum 50 occurs at points 2 and 3, the maximum 100 at points 1 and 4. Point 3 names itself
// as the minimum, while point 4, which does not hold it, names 2, the lower of the two.
TEST_F(CoincidentPoints, TiesKeepThePointItselfElseTheLowestIndex) {
    Point(1, 5, 1, 1, 100);
    Point(2, 5, 1, 1, 50);
    Point(3, 5, 1, 1, 50);
    Point(4, 5, 1, 1, 100);
    mData_ary_check();
    EXPECT_EQ(mData_ary[1].rho_min_num, 2);
    EXPECT_EQ(mData_ary[3].rho_min_num, 3);  // ties with the minimum itself
    EXPECT_EQ(mData_ary[4].rho_min_num, 2);
    EXPECT_EQ(mData_ary[2].rho_max_num, 1);
    EXPECT_EQ(mData_ary[4].rho_max_num, 4);
}

TEST_F(CoincidentPoints, MappingComparesTheDataPointPositionsNotTheProfileFields) {
    Profiling_or_Mapping = 1;
    // The profile fields lie a full unit apart, so a comparison that used them in mapping mode
    // would find no partner at all and the test would fail.
    for (int32_t i = 1; i <= 3; ++i) Point(i, float(i), float(i), float(i), 100.0f * float(i));
    mData_ary[1].mData_Position = {5, 5, 0, 0, 0, false, 0};
    // Off by 0.0005 in y and in z, each within the tolerance. Point 3 is a whole metre away in y
    // and stays alone.
    mData_ary[2].mData_Position = {5, 5.0005, -0.0005, 0, 0, false, 0};
    mData_ary[3].mData_Position = {5, 6, 0, 0, 0, false, 0};
    mData_ary_check();
    EXPECT_EQ(mData_ary[1].num2, 2);
    EXPECT_EQ(mData_ary[3].num2, 3);
    EXPECT_FLOAT_EQ(mData_ary[2].rho_mean_ohmm, 150);
}

// The missing value is an ordinary number, so two missing coordinates differ by 0 and the points
// coincide. NaN compares false with everything, itself included, and infinity minus infinity is
// NaN, so those points find no partner, not even an identical one.
TEST_F(CoincidentPoints, MissingPositionsAreOnePositionAndNonFiniteOnesNone) {
    Point(1, X, X, X, 10);
    Point(2, X, X, X, 30);
    Point(3, NAN, 1, 1, 40);
    Point(4, NAN, 1, 1, 50);
    Point(5, INFINITY, 1, 1, 60);
    Point(6, INFINITY, 1, 1, 70);
    mData_ary_check();
    EXPECT_EQ(mData_ary[1].num2, 2);
    EXPECT_FLOAT_EQ(mData_ary[1].rho_mean_ohmm, 20);
    for (int32_t i = 3; i <= 6; ++i) {
        EXPECT_EQ(mData_ary[i].num2, i);
        EXPECT_EQ(mData_ary[i].rho_n, 1);
    }
}

TEST_F(CoincidentPoints, FullListAtOnePosition) {
    // A Hydro line keeps one profile position for every point: one group of 45000.
    for (int32_t i = 1; i <= mData_ary_maxTotal; ++i) Point(i, 3, 1, 2, i % 2 ? 100.0f : 200.0f, X);
    // Comparing every point with every other would take about 2 billion steps here (45000 times
    // 45000), so this case also guards the running time of the check on a full list.
    mData_ary_check();
    for (int32_t i : {1, 2, 30000, 44999}) {
        EXPECT_EQ(mData_ary[i].num2, 45000);
        EXPECT_FLOAT_EQ(mData_ary[i].rho_mean_ohmm, 150);
        EXPECT_EQ(mData_ary[i].rho_n, 45000);
        EXPECT_EQ(mData_ary[i].phi_n, 0);
    }
    // The last point cannot name itself as a partner, so it gets the next highest index.
    EXPECT_EQ(mData_ary[45000].num2, 44999);
    // Odd points hold 100 and even ones 200, so the lowest index with the minimum is 1 and the
    // lowest with the maximum is 2.
    EXPECT_EQ(mData_ary[2].rho_min_num, 1);
    EXPECT_EQ(mData_ary[1].rho_max_num, 2);
}

// The pairwise comparison as written, on a list with many near and equal positions, ties and missing
// values, must give what the cell search gives.
struct Check_Result {
    // The field order matters: Pairwise_Check fills the struct by position, with seven integers
    // first and then six floats. Inserting or moving a field means changing that initialiser as
    // well.
    int32_t num2, rho_n, rho_min_num, rho_max_num, phi_n, phi_min_num, phi_max_num;
    float rho_mean, rho_min, rho_max, phi_mean, phi_min, phi_max;
};

// Reference result in quadratic time. It only reads the list and returns its results by list
// index, with element 0 unused.
std::vector<Check_Result> Pairwise_Check(bool mapping) {
    const int32_t n = mData_ary_max;
    std::vector<Check_Result> r(size_t(n) + 1);
    // Both modes are reduced to three doubles, so one tolerance test serves profile fields and
    // mapping positions alike.
    auto pos = [mapping](int32_t i) {
        const mData_type& d = mData_ary[i];
        return mapping ? std::array<double, 3>{d.mData_Position.x_m, d.mData_Position.y_m, d.mData_Position.z_m}
                       : std::array<double, 3>{d.p_m, d.pZ_m, d.Auslage_m};
    };
    for (int32_t i = 1; i <= n; ++i) {
        const mData_type& d = mData_ary[i];
        // Each point starts as its own minimum and maximum. As only a strictly smaller or larger
        // value replaces them below, a point that ties with the extreme keeps its own index.
        r[size_t(i)] = {i, Missing(d.rho_ohmm) ? 0 : 1, i, i, Missing(d.phi_mrad) ? 0 : 1, i, i,
                        d.rho_ohmm, d.rho_ohmm, d.rho_ohmm, d.phi_mrad, d.phi_mrad, d.phi_mrad};
    }
    for (int32_t i = 1; i <= n; ++i) {
        Check_Result& ri = r[size_t(i)];
        // At this moment rho_mean and phi_mean still hold the point's own values, so they seed the
        // sums; a missing one adds 0 and is not counted in n either.
        double rs = Missing(ri.rho_mean) ? 0 : ri.rho_mean, ps = Missing(ri.phi_mean) ? 0 : ri.phi_mean;
        int32_t rn = ri.rho_n, pn = ri.phi_n;
        for (int32_t j = 1; j <= n; ++j) {
            if (j == i) continue;
            const auto a = pos(i), b = pos(j);
            if (!(Is_Equal(a[0], b[0], 0.001) && Is_Equal(a[1], b[1], 0.001) && Is_Equal(a[2], b[2], 0.001)))
                continue;
            // Later partners overwrite earlier ones, so num2 ends at the highest partner. In a
            // group 1, 3, 4 points 1 and 3 end at 4, and point 4 ends at 3.
            ri.num2 = j;
            // Does not disturb that result: i rises, so the last write an already finished point j
            // receives also comes from its highest partner, and a later j is set again in its own
            // turn.
            r[size_t(j)].num2 = i;
            const float rho = mData_ary[j].rho_ohmm, phi = mData_ary[j].phi_mrad;
            if (!Missing(rho)) {
                rs += rho, ++rn;
                // The test for missing lets the first valid partner replace a start value that is
                // missing. With j rising and a strict comparison, the lowest index wins among
                // equal partners.
                if (rho < ri.rho_min || Missing(ri.rho_min)) ri.rho_min = rho, ri.rho_min_num = j;
                if (rho > ri.rho_max || Missing(ri.rho_max)) ri.rho_max = rho, ri.rho_max_num = j;
            }
            if (!Missing(phi)) {
                ps += phi, ++pn;
                if (phi < ri.phi_min || Missing(ri.phi_min)) ri.phi_min = phi, ri.phi_min_num = j;
                if (phi > ri.phi_max || Missing(ri.phi_max)) ri.phi_max = phi, ri.phi_max_num = j;
            }
        }
        // Without a valid value the mean keeps the missing start value, which also avoids a
        // division by 0.
        if (rn >= 1) ri.rho_mean = float(rs / rn), ri.rho_n = rn;
        if (pn >= 1) ri.phi_mean = float(ps / pn), ri.phi_n = pn;
    }
    return r;
}

// Checks the list and compares every point with the pairwise comparison.
void Expect_Pairwise_Result(bool mapping, const std::string& trace) {
    // Computed before the check runs, so nothing the check writes into the list can reach the
    // expected values.
    const std::vector<Check_Result> want = Pairwise_Check(mapping);
    mData_ary_check();
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        const Check_Result& w = want[size_t(i)];
        const mData_type& d = mData_ary[i];
        SCOPED_TRACE(trace + " point " + std::to_string(i));
        // ASSERT leaves this helper at the first wrong point, so one error does not report
        // hundreds of points; the caller's loop still goes on with its next seed.
        ASSERT_EQ(d.num2, w.num2);
        ASSERT_EQ(d.rho_n, w.rho_n);
        // The means get a margin because the rounding of a sum depends on the order of adding. The
        // extremes are copies of list values and must agree exactly.
        ASSERT_NEAR(d.rho_mean_ohmm, w.rho_mean, 1e-3);
        ASSERT_EQ(d.rho_min_ohmm, w.rho_min);
        ASSERT_EQ(d.rho_max_ohmm, w.rho_max);
        ASSERT_EQ(d.rho_min_num, w.rho_min_num);
        ASSERT_EQ(d.rho_max_num, w.rho_max_num);
        ASSERT_EQ(d.phi_n, w.phi_n);
        ASSERT_NEAR(d.phi_mean_mrad, w.phi_mean, 1e-3);
        ASSERT_EQ(d.phi_min_mrad, w.phi_min);
        ASSERT_EQ(d.phi_max_mrad, w.phi_max);
        ASSERT_EQ(d.phi_min_num, w.phi_min_num);
        ASSERT_EQ(d.phi_max_num, w.phi_max_num);
    }
}

// Random points on a few base positions with jitter around the tolerance, ties and missing values.
void Random_Points(uint32_t seed, const std::vector<float>& base, int32_t n) {
    // Two jittered points differ by the difference of their offsets: 0.0004 against -0.0004 gives
    // 0.0008 and they coincide, 0.0009 against -0.0009 gives 0.0018 and they do not. This yields
    // chains in which a point sees neighbours that do not see each other.
    const float jitter[] = {0, 0.0004f, -0.0004f, 0.0009f, -0.0009f, 0.0011f, 0.002f, 0.0049f, 0.0051f};
    // 100 stands twice to make ties frequent; 0 and -5 make sure that neither is taken for a
    // missing value.
    const float values[] = {X, 100, 110, 100, 0, -5, 250};
    std::mt19937 rng(seed);
    auto pick = [&rng](const auto& arr) { return arr[rng() % std::size(arr)]; };
    for (int32_t i = 1; i <= n; ++i) {
        float c[3];
        for (float& v : c) v = pick(base) + (rng() % 3 == 0 ? 0.0f : pick(jitter));
        mData_type& d = mData_ary[i];
        d.p_m = c[0], d.pZ_m = c[1], d.Auslage_m = c[2];
        d.rho_ohmm = pick(values), d.phi_mrad = pick(values);
        // The mapping z is ten times the spread, so an offset of 0.0004 becomes 0.004 and
        // separates points that coincide as profile points. Using the wrong mode therefore gives
        // different groups.
        d.mData_Position = {double(c[0]), double(c[1]), double(c[2]) * 10, 0, 0, false, 0};
    }
    // Set outright and not raised as in Point, so the list holds exactly the n points written
    // here.
    mData_ary_max = n;
}

TEST_F(CoincidentPoints, SameResultAsThePairwiseComparison) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        for (bool mapping : {false, true}) {
            mData_ary_reset();
            Profiling_or_Mapping = mapping ? 1 : 0;
            // Six base values in three coordinates make 216 base positions for 600 points, so
            // nearly three points share one on average and groups of various sizes arise.
            Random_Points(seed, {0, 0.5f, 1, 12.5f, -3, X}, 600);
            Expect_Pairwise_Result(mapping, "seed " + std::to_string(seed) + " mapping " + std::to_string(mapping));
        }
    }
}

// Positions thousands of kilometres apart (and beyond the cells' reach) make too many cells to count
// them as one number; the cells then sort by comparison, with the same result.
TEST_F(CoincidentPoints, FarApartPositionsGiveTheSameResult) {
    for (uint32_t seed : {5u, 6u}) {
        mData_ary_reset();
        Profiling_or_Mapping = 1;
        // At 1.5e7 neighbouring floats are 1 apart, so the jitter is rounded away and points there
        // fall exactly together; only the coordinates near 0 and 12.5 still test the tolerance.
        Random_Points(seed, {0, 12.5f, -1.5e7f, 1.5e7f, 3e7f, -3e7f}, 400);
        Expect_Pairwise_Result(true, "seed " + std::to_string(seed));
    }
}

// ---- reciprocal groups -----------------------------------------------------------------------------

using ReciprocalGroups = ListFixture;

// Keeps the order in which the members joined, so comparing with a plain list also checks the
// order of the passes. Members are counted from 1.
std::vector<int32_t> Members(int32_t k) {
    std::vector<int32_t> m;
    for (int32_t s = 1; s <= mData_reciprocal_ary[k].num_per_Position; ++s) m.push_back(mData_reciprocal_ary[k].index[s]);
    return m;
}

TEST_F(ReciprocalGroups, WennerPointAndItsReciprocalFormOneGroup) {
    Quad(1, 1, 4, 2, 3, 100, 10);
    Quad(2, 2, 5, 3, 4, 90, 10);  // another position, alone
    Quad(3, 2, 3, 1, 4, 110, 12);
    mData_reciprocal_search(false);
    ASSERT_EQ(mData_reciprocal_ary_max, 2);
    EXPECT_EQ(Members(1), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Members(2), (std::vector<int32_t>{2}));
    const mData_reciprocal_Type& g = mData_reciprocal_ary[1];
    EXPECT_EQ(g.num_valid, 2);
    // The values are stored by place in the group: the second member is list entry 3, with 110 and
    // 12.
    EXPECT_FLOAT_EQ(g.rho[2], 110);
    EXPECT_FLOAT_EQ(g.phi[2], 12);
    EXPECT_FLOAT_EQ(g.rho_mean, 105);
    // Population deviation 5: 5 / (sqrt 2 * 105) * 100 %.
    EXPECT_NEAR(g.rho_error_proz, 5.0 / (std::sqrt(2.0) * 105.0) * 100.0, 1e-4);
    EXPECT_FLOAT_EQ(g.phi_mean, 11);
    EXPECT_NEAR(g.phi_error_proz, 1.0 / (std::sqrt(2.0) * 11.0) * 100.0, 1e-4);
    EXPECT_TRUE(Missing(mData_reciprocal_ary[2].rho_error_proz));  // one member: no error
    EXPECT_EQ(mData_reciprocal_ary[2].num_valid, 1);
    // The mark is kept under the list index, not the group number: only two groups exist, yet
    // element 3 carries one.
    EXPECT_TRUE(mData_reciprocal_ary[3].taken);  // entry 3 belongs to group 1
}

// For an entry A B M N the passes look for B A N M, then M N A B, then N M B A. In the first case
// entry 1 is 1 2 5 4, so it takes 2 1 4 5 (entry 4), 5 4 1 2 (entry 3) and 4 5 2 1 (entry 2),
// giving the order 1, 4, 3, 2.
TEST_F(ReciprocalGroups, FormsJoinInPassOrderReversedReciprocalThenBoth) {
    struct Case {
        const char* what;
        std::vector<std::array<int32_t, 4>> list;
        std::vector<std::vector<int32_t>> groups;
    } cases[] = {
        {"forms listed backwards", {{1, 2, 5, 4}, {4, 5, 2, 1}, {5, 4, 1, 2}, {2, 1, 4, 5}}, {{1, 4, 3, 2}}},
        {"a later form joins the first entry", {{5, 4, 1, 2}, {1, 2, 5, 4}}, {{1, 2}}},
        {"the same quadruple twice is no form", {{1, 4, 2, 3}, {1, 4, 2, 3}}, {{1}, {2}}},
        {"at most four, the fifth opens a group",
         {{1, 2, 5, 4}, {5, 4, 1, 2}, {5, 4, 1, 2}, {5, 4, 1, 2}, {5, 4, 1, 2}},
         {{1, 2, 3, 4}, {5}}},
        {"remote electrodes compare as numbers", {{1, R, 2, R}, {2, R, 1, R}, {R, 1, R, 2}}, {{1, 3, 2}}},
        {"an entry taken already can join a later group too",
         {{1, 2, 5, 4}, {1, 2, 5, 4}, {5, 4, 1, 2}},
         {{1, 3}, {2, 3}}},
    };
    for (const Case& c : cases) {
        mData_ary_reset();
        for (size_t i = 0; i < c.list.size(); ++i)
            Quad(int32_t(i + 1), c.list[i][0], c.list[i][1], c.list[i][2], c.list[i][3], 100);
        mData_reciprocal_search(false);
        // ASSERT and not EXPECT, because the loop after it reads one group for each expected one
        // and would be meaningless with a different count.
        ASSERT_EQ(mData_reciprocal_ary_max, int32_t(c.groups.size())) << c.what;
        for (size_t k = 0; k < c.groups.size(); ++k) EXPECT_EQ(Members(int32_t(k + 1)), c.groups[k]) << c.what;
    }
}

// The entries form the groups 1 to 3, 4 and 5, and 6 and 7. In the first, rho 100 and 120 give 110
// with deviation 10. The phi 50 of entry 3 is dropped along with its missing rho; counted in, it
// would move the mean from 20 to 30.
TEST_F(ReciprocalGroups, StatisticsTakeOnlyMembersWithRho) {
    Quad(1, 1, 2, 5, 4, 100, 10);
    Quad(2, 2, 1, 4, 5, 120, 30);
    Quad(3, 5, 4, 1, 2, X, 50);  // not measured: left out, its phase too
    Quad(4, 3, 6, 4, 5, 200, X);
    Quad(5, 4, 5, 3, 6, 200, 8);  // a phase missing beside a rho: no phase statistics
    Quad(6, 7, 8, 9, 10, 50, 1);
    Quad(7, 8, 7, 10, 9, X, X);  // one measured member
    mData_reciprocal_search(false);
    ASSERT_EQ(mData_reciprocal_ary_max, 3);
    const mData_reciprocal_Type& a = mData_reciprocal_ary[1];
    EXPECT_EQ(a.num_per_Position, 3);
    EXPECT_EQ(a.num_valid, 2);
    EXPECT_FLOAT_EQ(a.rho_mean, 110);
    EXPECT_FLOAT_EQ(a.phi_mean, 20);
    EXPECT_NEAR(a.phi_error_proz, 10.0 / (std::sqrt(2.0) * 20.0) * 100.0, 1e-4);
    const mData_reciprocal_Type& b = mData_reciprocal_ary[2];
    EXPECT_EQ(b.num_valid, 2);
    EXPECT_FLOAT_EQ(b.rho_error_proz, 0);
    EXPECT_TRUE(Missing(b.phi_mean) && Missing(b.phi_error_proz));
    EXPECT_EQ(mData_reciprocal_ary[3].num_valid, 1);
    EXPECT_TRUE(Missing(mData_reciprocal_ary[3].rho_mean));

    const mData_reciprocal_Summary_Type& s = mData_reciprocal_Summary;
    // Only groups with two or more valid members count as measured, which leaves out the third.
    // The means below are therefore taken over two groups: the errors err_a and 0 give err_a / 2.
    EXPECT_EQ(s.n_measured, 2);
    const double err_a = 10.0 / (std::sqrt(2.0) * 110.0) * 100.0;
    EXPECT_FLOAT_EQ(s.rho_error_min, 0);
    EXPECT_NEAR(s.rho_error_max, err_a, 1e-4);
    EXPECT_NEAR(s.rho_error_mean, err_a / 2, 1e-4);
    EXPECT_NEAR(s.phi_error_min, a.phi_error_proz, 1e-4);  // group b has no phase error
    EXPECT_NEAR(s.phi_error_max, a.phi_error_proz, 1e-4);
    // (2 + 2) / 2; with the single value of the third group included it would be 5 / 3.
    EXPECT_FLOAT_EQ(s.num_valid_mean, 2);
}

TEST_F(ReciprocalGroups, WithoutMeasuredPairsTheSummaryIsMissing) {
    Quad(1, 1, 4, 2, 3, 100);
    Quad(2, 2, 3, 1, 4, X);
    mData_reciprocal_search(false);
    const mData_reciprocal_Summary_Type& s = mData_reciprocal_Summary;
    // The pair is found as a group, but only one of its members has a rho, so no error can be
    // formed and the summary has nothing to average.
    EXPECT_EQ(s.n_measured, 0);
    EXPECT_TRUE(Missing(s.rho_error_min) && Missing(s.rho_error_mean) && Missing(s.rho_error_max));
    EXPECT_TRUE(Missing(s.phi_error_min) && Missing(s.phi_error_max));
    EXPECT_FLOAT_EQ(s.num_valid_mean, 0);
    std::vector<std::string> memo{"old line"};
    // With false the text is appended and the old line stays; the next test passes true, and there
    // the old line is gone.
    mData_reciprocal_show_statistics(memo, false);
    EXPECT_EQ(memo, (std::vector<std::string>{"old line", "- no actual reciprocal measurements -"}));
}

// The groups are 1 and 2, 3 and 4, and 5 alone. The second line of the text counts all three, the
// third only the two with measured pairs. The second group has equal values and so supplies the
// minimum 0.00.
TEST_F(ReciprocalGroups, ShowStatisticsLines) {
    Quad(1, 1, 4, 2, 3, 100, 10);
    Quad(2, 2, 3, 1, 4, 110, 12);
    Quad(3, 2, 5, 3, 4, 90, 10);
    Quad(4, 3, 4, 2, 5, 90, 10);
    Quad(5, 9, 12, 10, 11, 90, 10);
    mData_reciprocal_search(false);
    std::vector<std::string> memo{"old line"};
    mData_reciprocal_show_statistics(memo, true);
    // About 3.37 %, the error of the first group. The other measured group has 0, so the mean
    // shown is half of it, 1.68; for phi the numbers are 6.43 and 3.21.
    const std::string e = Real_to_String(5.0 / (std::sqrt(2.0) * 105.0) * 100.0, 5, 2);
    const std::string p = Real_to_String(1.0 / (std::sqrt(2.0) * 11.0) * 100.0, 5, 2);
    EXPECT_EQ(memo, (std::vector<std::string>{
                        "total number of data = 5",
                        "total number of reciprocal data = 3",
                        "total number of reciprocal data measured = 2",
                        "error rho (%): min  =  0.00 / mean = " + Real_to_String((5.0 / (std::sqrt(2.0) * 105.0) * 100.0) / 2, 5, 2) +
                            " / max  = " + e,
                        "error phi (%): min  =  0.00 / mean = " + Real_to_String((1.0 / (std::sqrt(2.0) * 11.0) * 100.0) / 2, 5, 2) +
                            " / max  = " + p,
                        "mean num of reciprocal measurements =  2.00",
                    }));
}

TEST_F(ReciprocalGroups, SearchLogsToMemo7OnlyWhenAsked) {
    mData_reciprocal_Memo7_hook = [](const std::string& line) { memo7_lines.push_back(line); };
    Quad(1, 1, 4, 2, 3, 100);
    Quad(2, 2, 3, 1, 4, 100);
    // The hook is set and the search still stays silent: the argument decides, not the presence of
    // a hook.
    mData_reciprocal_search(false);
    EXPECT_TRUE(memo7_lines.empty());
    mData_reciprocal_search(true);
    EXPECT_EQ(memo7_lines, (std::vector<std::string>{"mData_reciprocal_search: 2 data", "group 1 : 1 2", "groups = 1"}));
}

TEST_F(ReciprocalGroups, ResetsEmptyGroupsAndUnmarkHandsBackTheMembers) {
    mData_reciprocal_unmark_hook = [](int32_t i) { unmarked.push_back(i); };
    Quad(1, 1, 4, 2, 3, 100);
    Quad(2, 5, 8, 6, 7, 100);
    Quad(3, 2, 3, 1, 4, 100);
    mData_reciprocal_search(false);
    mData_reciprocal_reset_i(1, false);
    EXPECT_TRUE(unmarked.empty());
    EXPECT_EQ(mData_reciprocal_ary[1].num_per_Position, 0);
    EXPECT_TRUE(Missing(mData_reciprocal_ary[1].rho[2]));
    EXPECT_TRUE(mData_reciprocal_ary[3].taken);  // marks belong to list entries and stay
    // Searching again rebuilds group 1, which was just emptied, so that the next reset has members
    // to hand back. Marks left from the earlier search do not keep entry 1 from opening its group.
    mData_reciprocal_search(false);
    mData_reciprocal_reset_i(1, true);
    EXPECT_EQ(unmarked, (std::vector<int32_t>{1, 3}));
    // Emptying one group does not renumber the others or lower the count, so a loop over the
    // groups must expect empty ones.
    EXPECT_EQ(mData_reciprocal_ary_max, 2);

    // The list's reset empties all groups through its hook.
    mData_reciprocal_search(false);
    mData_ary_reset();
    EXPECT_EQ(mData_reciprocal_ary_max, 0);
    EXPECT_FALSE(mData_reciprocal_ary[3].taken);
    EXPECT_EQ(mData_reciprocal_ary[2].num_per_Position, 0);
    EXPECT_EQ(mData_reciprocal_Summary.n_measured, 0);
}

// The set call does not compare electrodes: all five entries are the same quadruple, which the
// search would not join. The fifth is turned away and not marked as taken either, so it remains
// free for another group.
TEST_F(ReciprocalGroups, SetBeyondFourMembersAddsNothing) {
    for (int32_t i = 1; i <= 5; ++i) Quad(i, 1, 4, 2, 3, float(i));
    for (int32_t i = 1; i <= 5; ++i) mData_reciprocal_ary_set(7, i);
    EXPECT_EQ(mData_reciprocal_ary[7].num_per_Position, 4);
    EXPECT_FLOAT_EQ(mData_reciprocal_ary[7].rho[4], 4);
    EXPECT_FALSE(mData_reciprocal_ary[5].taken);
    // The member arrays run from 1 to 4 and check their index, so a read past the end throws
    // instead of returning foreign data.
    EXPECT_THROW(mData_reciprocal_ary[7].index[5], std::out_of_range);
}

TEST_F(ReciprocalGroups, FullListOfNormalAndReciprocalPoints) {
    const int32_t half = mData_ary_maxTotal / 2;
    for (int32_t i = 1; i <= half; ++i) {
        // Each pair of first electrode (1 to 97) and level occurs once among the 22500 normal
        // points, so each has exactly one reciprocal partner, 22500 entries further on.
        const int32_t a = 1 + (i - 1) % 97, level = 1 + (i - 1) / 97;
        Quad(i, a, a + 3 * level, a + level, a + 2 * level, 100);
        Quad(half + i, a + level, a + 2 * level, a, a + 3 * level, 102);
    }
    mData_reciprocal_search(false);
    EXPECT_EQ(mData_reciprocal_ary_max, half);
    EXPECT_EQ(Members(half), (std::vector<int32_t>{half, 2 * half}));
    EXPECT_EQ(mData_reciprocal_Summary.n_measured, half);
    // The values 100 and 102 have the mean 101 and the deviation 1 in every group, so the largest
    // error is also the common one.
    EXPECT_NEAR(mData_reciprocal_Summary.rho_error_max, 1.0 / (std::sqrt(2.0) * 101.0) * 100.0, 1e-4);
}

// The search as written (three passes over the rest of the list per group) on a list with many
// duplicates and forms must give the groups the sorted search gives.
TEST_F(ReciprocalGroups, SameGroupsAsThePassesOverTheList) {
    for (uint32_t seed : {7u, 8u, 9u}) {
        mData_ary_reset();
        std::mt19937 rng(seed);
        // Four numbers give only 256 quadruples for 500 entries, so duplicates are certain.
        // Repeated numbers such as 1 1 2 2 are their own reversed form, and there a duplicate does
        // join the group.
        const int32_t electrodes[] = {1, 2, 3, R};
        const int32_t n = 500;
        for (int32_t i = 1; i <= n; ++i)
            Quad(i, electrodes[rng() % 4], electrodes[rng() % 4], electrodes[rng() % 4], electrodes[rng() % 4],
                 float(rng() % 5 == 0 ? X : float(rng() % 300)));
        std::vector<bool> taken(size_t(n) + 1, false);
        std::vector<std::vector<int32_t>> want;
        for (int32_t i = 1; i <= n; ++i) {
            // A taken entry cannot open a group, but the passes below do not ask whether it is
            // taken, so it can still join several.
            if (taken[size_t(i)]) continue;
            want.push_back({i});
            taken[size_t(i)] = true;
            const mData_type& d = mData_ary[i];
            const std::array<int32_t, 4> forms[] = {{d.B, d.A, d.N, d.M}, {d.M, d.N, d.A, d.B}, {d.N, d.M, d.B, d.A}};
            for (const auto& f : forms)
                for (int32_t j = i + 1; j <= n; ++j) {
                    const mData_type& e = mData_ary[j];
                    // An entry that finds the group full is not marked and opens a group of its
                    // own when its turn comes.
                    if (std::array<int32_t, 4>{e.A, e.B, e.M, e.N} == f && want.back().size() < 4) {
                        want.back().push_back(j);
                        taken[size_t(j)] = true;
                    }
                }
        }
        mData_reciprocal_search(false);
        ASSERT_EQ(mData_reciprocal_ary_max, int32_t(want.size())) << seed;
        for (size_t k = 0; k < want.size(); ++k) ASSERT_EQ(Members(int32_t(k + 1)), want[k]) << seed << " " << k;
    }
}

}  // namespace
