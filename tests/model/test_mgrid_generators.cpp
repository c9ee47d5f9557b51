/*
 * Checks how measurement lists are built from a grid of electrodes and how the electrodes get onto
 * the grid. Tables of cases fill the global mGrid and Electrode_Positions, run a generator or a
 * layout, and compare chosen points of mData_ary, the node table or the positions with values
 * worked out by hand. All of this state is shared, so each table loop sets it up again before a
 * case, and the order of those steps matters. Message boxes are scripted in advance, and hooks
 * stand in for the list check, the custom list and the electrode table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/mdata_create.h"
#include "model/mgrid_generators.h"
#include "model/mgrid_layout.h"
#include "tests/model/test_generators_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr int32_t R = MissingValue_int;     // remote role
constexpr int32_t E = mGrid_No_Electrode;  // empty node

// One expected configuration, compared in all four roles at once, so a role that should be remote
// has to hold the missing marker exactly.
struct Quad {
    int32_t A, B, M, N;
    bool operator==(const Quad&) const = default;
};
// Lets GoogleTest print a mismatch in readable form, with R in place of the large marker number.
// It is found because it lives in the same namespace as Quad.
std::ostream& operator<<(std::ostream& os, const Quad& q) {
    auto e = [](int32_t n) { return n == R ? std::string("R") : std::to_string(n); };
    return os << "(A" << e(q.A) << " B" << e(q.B) << " M" << e(q.M) << " N" << e(q.N) << ")";
}
// Does not check i against the list length, so the callers test mData_ary_max before they rely on
// the result.
Quad At(int32_t i) { return {mData_ary[i].A, mData_ary[i].B, mData_ary[i].M, mData_ary[i].N}; }

// Electrodes first, first+1, ... row by row on an nx x ny grid from node (1,1), 5 m apart, at z = 0:
// node (x, y) holds first + (y-1) nx + (x-1).
void Grid_Rows(int32_t nx, int32_t ny, int32_t first = 1) {
    mGrid.xsize = nx;
    mGrid.ysize = ny;
    mGrid.xspacing_m = mGrid.yspacing_m = 5;
    Electrode_num_1st = first;
    Electrode_num_last = first + nx * ny - 1;
    // Clears the positions before the new ones are written, so electrodes of a larger or
    // differently numbered earlier grid lose their coordinates. The node table is not cleared
    // here; Run_Grid does that with mGrid_Reset.
    Electrodes_Reset_Positions();
    for (int32_t y = 1; y <= ny; ++y)
        for (int32_t x = 1; x <= nx; ++x) {
            // On a 3 x 3 grid from 1, node (2, 3) holds 1 + 2 * 3 + 1 = 8.
            const int32_t n = first + (y - 1) * nx + (x - 1);
            mGrid.xy(x, y) = n;
            Electrode_Position_Type& p = Electrode_Positions[n];
            p.x_m = (x - 1) * 5.0;
            p.y_m = (y - 1) * 5.0;
            p.z_m = 0;
            p.used = true;
        }
}

class Mapping : public ProfileFixture {
protected:
    void SetUp() override {
        // Must come first, since the lines after it replace the mode and the hooks for this
        // fixture. A test that wants to see a hook called sets its own afterwards.
        ProfileFixture::SetUp();
        Profiling_or_Mapping = 1;
        Moni_active_hook = nullptr;
        mData_ary_Custom_List_hook = nullptr;
        mData_ary_check_hook = nullptr;
        Electrodes_Calc_Layout_List_hook = nullptr;
    }
};

struct GridCase {
    const char* name;
    // L1 and L2 are the first and last level. As the cases use it, spread 0 means x and y steps, 1
    // adds diagonals, 2 means x steps alone, and 4 means all directions node by node.
    int32_t type, nx, ny, L1, L2, spread;
    std::function<void()> extra;  // flags on top of the grid
    int32_t total;
    // A sample of the list rather than all of it: mostly first and last points and those where
    // direction or level changes. The total catches missing or surplus points in between.
    std::vector<std::pair<int32_t, Quad>> points;  // index, configuration
};

// Resets, lays out the numbers, then sets the parameters, and runs the generator last. The result
// stays in mData_ary for the caller to examine.
void Run_Grid(const GridCase& c) {
    mData_ary_reset();
    mGrid_Reset();
    Grid_Rows(c.nx, c.ny);
    mGrid.MeasurementType = c.type;
    mGrid.Level_1st = c.L1;
    mGrid.Level_last = c.L2;
    mGrid.SpreadType = c.spread;
    // A variable of its own beside mGrid. The roll-on case sets it, and without this line the
    // cases after it would lose their points among the old electrodes.
    electrode_rollon = false;
    // Runs after all defaults, so a case can override any of them, even the node numbers.
    if (c.extra) c.extra();
    mGrid_Electrodes_Configurations();
}

// Node numbers below are those of Grid_Rows; a 3 x 3 grid is
//   7 8 9
//   4 5 6
//   1 2 3
TEST_F(Mapping, EveryGridTypeBuildsItsList) {
    // Totals follow from counting steps that fit. On 3 x 3, level 1 has 6 x steps, 6 y steps and 4
    // on each diagonal; level 2 has 3, 3 and 1. Pole-pole in x and y over levels 1..2 thus gives
    // 12 + 6 = 18, and level 2 starts at point 13. With spread 4 the uneven pairs (1,2) and (2,1)
    // join in, so each diagonal direction has 4 + 2 + 2 + 1 = 9 and the total is 4 * 9 = 36.
    const std::vector<GridCase> cases = {
        {"Wenner (alpha), x only, 3 x 3: four nodes do not fit in a row", 0, 3, 3, 1, 1, 2, {}, 0, {}},
        {"Wenner (alpha), x only, 4 x 3: one point per row", 0, 4, 3, 1, 1, 2, {}, 3,
         {{1, {1, 4, 2, 3}}, {2, {5, 8, 6, 7}}, {3, {9, 12, 10, 11}}}},
        {"Wenner (alpha), x and y, 4 x 4: rows, then columns", 0, 4, 4, 1, 1, 0, {}, 8,
         {{1, {1, 4, 2, 3}}, {4, {13, 16, 14, 15}}, {5, {1, 13, 5, 9}}, {8, {4, 16, 8, 12}}}},
        {"Wenner (beta), x only, 4 x 3", 7, 4, 3, 1, 1, 2, {}, 3, {{1, {1, 2, 4, 3}}, {3, {9, 10, 12, 11}}}},
        {"pole-pole, x and y, levels 1..2: per level x steps, then y steps", 3, 3, 3, 1, 2, 0, {}, 18,
         {{1, {1, R, 2, R}},
          {2, {2, R, 3, R}},
          {3, {4, R, 5, R}},
          {6, {8, R, 9, R}},
          {7, {1, R, 4, R}},
          {12, {6, R, 9, R}},
          {13, {1, R, 3, R}},
          {16, {1, R, 7, R}},
          {18, {3, R, 9, R}}}},
        {"pole-pole, x and y and diagonal", 3, 3, 3, 1, 1, 1, {}, 16, {{13, {1, R, 5, R}}, {16, {5, R, 9, R}}}},
        {"pole-pole, diagonal with U: the falling diagonal too", 3, 3, 3, 1, 1, 1, [] { mGrid.U = true; }, 20,
         {{16, {5, R, 9, R}}, {17, {2, R, 4, R}}, {20, {6, R, 8, R}}}},
        {"pole-pole, diagonal with R: both diagonals downwards too", 3, 3, 3, 1, 1, 1, [] { mGrid.R = true; }, 24,
         {{17, {2, R, 4, R}}, {21, {4, R, 2, R}}, {24, {8, R, 6, R}}}},
        {"pole-pole, x only, roll-on from 5", 3, 3, 3, 1, 1, 2,
         [] {
             // Of the six x steps 1-2 and 2-3 touch no electrode from 5 on and drop out. 4-5
             // stays, because one new electrode is enough.
             electrode_rollon = true;
             Electrode_num_1stRollOn = 5;
         },
         4, {{1, {4, R, 5, R}}, {2, {5, R, 6, R}}, {3, {7, R, 8, R}}, {4, {8, R, 9, R}}}},
        {"square, x and y: the side above an x step, right of a y step", 20, 3, 3, 1, 1, 0, {}, 8,
         {{1, {1, 2, 4, 5}}, {2, {2, 3, 5, 6}}, {4, {5, 6, 8, 9}}, {5, {1, 4, 2, 5}}, {8, {5, 8, 6, 9}}}},
        {"square, with the diagonal: one diamond fits", 20, 3, 3, 1, 1, 1, {}, 9, {{9, {2, 6, 4, 8}}}},
        {"gradient, x and y, levels 1..2: A and B remote", 30, 3, 3, 1, 2, 0, {}, 18,
         {{1, {R, R, 1, 2}}, {7, {R, R, 1, 4}}, {13, {R, R, 1, 3}}, {16, {R, R, 1, 7}}}},
        {"self potential: every node once per direction", 91, 2, 2, 1, 1, 0, {}, 8,
         {{1, {R, R, 1, R}}, {4, {R, R, 4, R}}, {5, {R, R, 1, R}}}},
        {"self potential 92 has no grid generator", 92, 3, 3, 1, 1, 0, {}, 0, {}},
        {"custom made has no grid generator", 6, 3, 3, 1, 1, 0, {}, 0, {}},
        // Per node: x step, y step, rising pair (1,1), falling pair (-1,1).
        {"pole-pole, all, level 1", 3, 3, 3, 1, 1, 4, {}, 20,
         {{1, {1, R, 2, R}},
          {2, {1, R, 4, R}},
          {3, {1, R, 5, R}},
          {4, {2, R, 3, R}},
          {5, {2, R, 5, R}},
          {6, {2, R, 6, R}},
          {7, {2, R, 4, R}},
          {9, {3, R, 5, R}},
          {20, {8, R, 9, R}}}},
        // Node (1,1): x levels 1, 2; y levels 1, 2; pairs (1,1), (1,2), (2,1), (2,2); no falling pair fits.
        {"pole-pole, all, levels 1..2", 3, 3, 3, 1, 2, 4, {}, 36,
         {{1, {1, R, 2, R}},
          {2, {1, R, 3, R}},
          {3, {1, R, 4, R}},
          {4, {1, R, 7, R}},
          {5, {1, R, 5, R}},
          {6, {1, R, 8, R}},
          {7, {1, R, 6, R}},
          {8, {1, R, 9, R}},
          {9, {2, R, 3, R}}}},
        {"circle, pole-pole all, level 3: the ring closes", 3, 12, 1, 3, 3, 4, [] { mGrid.C = true; }, 12,
         {{1, {1, R, 4, R}}, {10, {10, R, 1, R}}, {11, {11, R, 2, R}}, {12, {12, R, 3, R}}}},
        {"circle from electrode 5: the ring closes on 5..16", 3, 12, 1, 3, 3, 4,
         [] {
             mGrid.C = true;
             // Renumbers the same twelve nodes to 5..16. The ring must wrap by the first electrode
             // and not by 1: 14 + 3 = 17 lies one past the end and becomes 5.
             Grid_Rows(12, 1, 5);
         },
         12, {{1, {5, R, 8, R}}, {10, {14, R, 5, R}}, {11, {15, R, 6, R}}, {12, {16, R, 7, R}}}},
        {"circle, pole-pole levels 1..2", 3, 6, 1, 1, 2, 4, [] { mGrid.C = true; }, 12,
         {{6, {6, R, 1, R}}, {7, {1, R, 3, R}}, {12, {6, R, 2, R}}}},
        {"circle with another type gives nothing", 0, 12, 1, 1, 1, 4, [] { mGrid.C = true; }, 0, {}},
        {"circle without spread type all gives nothing", 3, 12, 1, 1, 1, 0, [] { mGrid.C = true; }, 0, {}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        Run_Grid(c);
        EXPECT_EQ(mData_ary_max, c.total);
        for (const auto& [i, q] : c.points) {
            SCOPED_TRACE("point " + std::to_string(i));
            // ASSERT and not EXPECT, since a point past the end of the list has nothing to
            // compare. It ends the whole test, including the cases still to come.
            ASSERT_LE(i, mData_ary_max);
            EXPECT_EQ(At(i), q);
        }
    }
}

TEST_F(Mapping, GridPointsCarryTheMappingGeometry) {
    // With every term doubled by the image, K is 2 pi over (1/AM - 1/BM - 1/AN + 1/BN). Wenner at
    // 5 m gives 1/5 - 1/10 - 1/10 + 1/5 = 1/5, hence 2 pi * 5. In the square BM and AN are
    // diagonals of sqrt(50) m, which leads to the factor 2 - sqrt(2).
    struct Case {
        const char* name;
        int32_t type, nx, ny, spread, index;
        double K, S, Z, x, y;
    } cases[] = {
        // A M N B along x at 0, 5, 10, 15 m; the images at z = 0 double every term.
        {"Wenner (alpha)", 0, 4, 1, 2, 1, 2 * pi * 5, 15, 0.11 * 15, 7.5, 0},
        {"pole-pole", 3, 3, 1, 2, 1, 2 * pi * 5, 5, 0.35 * 5, 2.5, 0},
        // A B on the bottom side, M N on the top side of a 5 m square.
        {"square", 20, 2, 2, 2, 1, 2 * pi * 5 / (2 - std::sqrt(2.0)), std::sqrt(50.0), 0.25 * 5, 2.5, 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The total and the points are left at nothing because Run_Grid does not look at them; the
        // checks follow here.
        Run_Grid({c.name, c.type, c.nx, c.ny, 1, 1, c.spread, {}, 0, {}});
        ASSERT_GE(mData_ary_max, c.index);
        const mData_type& d = mData_ary[c.index];
        EXPECT_NEAR(d.K_m, c.K, 1e-3);
        EXPECT_NEAR(d.Auslage_m, c.S, 1e-4);
        EXPECT_NEAR(d.pZ_m, c.Z, 1e-4);
        EXPECT_NEAR(d.mData_Position.x_m, c.x, 1e-6);
        EXPECT_NEAR(d.mData_Position.y_m, c.y, 1e-6);
        // The point lies below the surface at z = 0, so its height is the depth with a minus sign.
        EXPECT_NEAR(d.mData_Position.z_m, -c.Z, 1e-4);
    }
}

TEST_F(Mapping, NodeConfigurationFromOneNode) {
    Grid_Rows(3, 3);
    mGrid.MeasurementType = 3;
    mData_Appender out(1);
    // From node (2,2), level 1 and step (-1,-1) lead to node (1,1): A = 5 and M = 1. The arguments
    // after the appender are node, level and step direction.
    EXPECT_TRUE(mGrid_Node_Config(out, 2, 2, 1, -1, -1));  // any step direction
    EXPECT_FALSE(mGrid_Node_Config(out, 1, 1, 3, 1, 0));   // beyond the grid
    EXPECT_FALSE(mGrid_Node_Config(out, 1, 1, 1, -1, 0));  // node index 0
    EXPECT_FALSE(mGrid_Node_Config(out, 1, 1, 0, 1, 0));   // A = M
    mGrid.MeasurementType = 20;
    // Both nodes of this step exist, (2,1) and (1,2), so the refusal comes from the type and not
    // from the edge of the grid.
    EXPECT_FALSE(mGrid_Node_Config(out, 2, 1, 1, -1, 1));  // no square on a falling step
    // Five refused calls have added nothing: a false result leaves the list as it was.
    EXPECT_EQ(mData_ary_max, 1);
    EXPECT_EQ(At(1), (Quad{5, R, 1, R}));
}

TEST_F(Mapping, NodeTableChecksBothIndices) {
    // The last node of the table, so 1000 is a valid index in both directions.
    mGrid.xy(1000, 1000) = 7;
    EXPECT_EQ(mGrid_Enum(1000, 1000), 7);
    EXPECT_EQ(mGrid_Enum(1, 1), E);  // start value: every node empty
    // Outside 1..1000 mGrid_Enum answers with the missing marker, while writing access through xy
    // throws. An empty node inside the table gives the other marker, E.
    EXPECT_EQ(mGrid_Enum(0, 5), MissingValue_int);
    EXPECT_EQ(mGrid_Enum(5, 1001), MissingValue_int);
    EXPECT_THROW(mGrid.xy(1001, 1), std::out_of_range);  // never the next row's first node
    EXPECT_THROW(mGrid.xy(1, 0), std::out_of_range);
}

TEST_F(Mapping, LongGridListStopsAtCapacityWithOneMessage) {
    Grid_Rows(30, 30);
    mGrid.MeasurementType = 3;
    mGrid.SpreadType = 4;
    mGrid.Level_1st = 1;
    // Each row or column has 30 * 29 / 2 = 435 pairs, so x and y alone give 26100 points and each
    // diagonal direction 435 * 435 = 189225 more. The list is full long before the grid is done.
    mGrid.Level_last = 29;
    ScriptedBoxes boxes;
    // One box is scripted for the whole run, however many points no longer fit.
    boxes.Expect(BoxKind::Problem, "Too many data points");
    mGrid_Electrodes_Configurations();
    EXPECT_EQ(mData_ary_max, 45000);
}

// The layouts, from an origin away from zero. Rows are listed from y = 1 upwards.
struct WalkCase {
    const char* name;
    std::function<void()> flags;
    int32_t nx, ny, last;
    std::vector<std::vector<int32_t>> rows;
    // Electrode_num_last after the layout. It shrinks to what the shape can hold, 20 becoming 9 on
    // a full 3 x 3 grid, but does not grow when there are fewer electrodes than nodes.
    int32_t last_after;
};

TEST_F(Mapping, GridWalksPlaceTheElectrodes) {
    // Returns a function that sets all four flags, the false ones too. The flags are captured by
    // copy because the returned function outlives this call.
    auto only = [](bool loops, bool L, bool U, bool Rf) {
        return [=] {
            mGrid.Loops = loops;
            mGrid.L = L;
            mGrid.U = U;
            mGrid.R = Rf;
        };
    };
    // The open shapes follow the edge. L takes the first row and the last column, 3 + 2 = 5
    // electrodes; U comes back along the top row for 7; the rectangle closes the 3 x 4 edge with
    // 10 and leaves the two inner nodes empty.
    const std::vector<WalkCase> cases = {
        {"regular zig-zag", only(false, false, false, false), 3, 2, 6, {{1, 2, 3}, {4, 5, 6}}, 6},
        {"zig-zag, fewer electrodes than nodes", only(false, false, false, false), 3, 2, 4, {{1, 2, 3}, {4, 5, 6}}, 4},
        {"regular loops", only(true, false, false, false), 3, 3, 20, {{1, 2, 3}, {6, 5, 4}, {7, 8, 9}}, 9},
        {"L-shaped", only(false, true, false, false), 3, 3, 20, {{1, 2, 3}, {E, E, 4}, {E, E, 5}}, 5},
        {"U-shaped", only(true, false, true, false), 3, 3, 20, {{1, 2, 3}, {E, E, 4}, {7, 6, 5}}, 7},
        {"U-shaped sets loops", only(false, false, true, false), 3, 3, 20, {{1, 2, 3}, {E, E, 4}, {7, 6, 5}}, 7},
        {"rectangle", only(true, false, false, true), 3, 4, 20, {{1, 2, 3}, {10, E, 4}, {9, E, 5}, {8, 7, 6}}, 10},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        mGrid_Reset();
        Electrodes_Reset_Positions();
        Electrode_num_1st = 1;
        Electrode_num_last = c.last;
        mGrid.xsize = c.nx;
        mGrid.ysize = c.ny;
        mGrid.xspacing_m = 5;
        mGrid.yspacing_m = -2;
        mGrid.xy(7, 7) = 33;  // left over from an earlier layout
        // The origin for the whole grid. All electrodes take over its height of 3, but not its
        // borehole: the check below wants 0 even for electrode 1 itself.
        Electrode_Positions[1] = Electrode_Position_Type{100, 200, 3, 0, 0, true, 2};
        mGrid.xy(1, 1) = 1;
        c.flags();
        Electrodes_Calc_Layout(false);
        EXPECT_EQ(Electrode_num_last, c.last_after);
        EXPECT_EQ(mGrid_Enum(7, 7), E);
        for (int32_t y = 1; y <= c.ny; ++y)
            for (int32_t x = 1; x <= c.nx; ++x) {
                SCOPED_TRACE("node " + std::to_string(x) + "," + std::to_string(y));
                const int32_t n = c.rows[size_t(y - 1)][size_t(x - 1)];
                // ASSERT because n serves as an index into the positions next.
                ASSERT_EQ(mGrid_Enum(x, y), n);
                if (n == E) continue;
                const Electrode_Position_Type& p = Electrode_Positions[n];
                EXPECT_DOUBLE_EQ(p.x_m, 100 + 5.0 * (x - 1));
                EXPECT_DOUBLE_EQ(p.y_m, 200 - 2.0 * (y - 1));
                EXPECT_DOUBLE_EQ(p.z_m, 3);
                // In the case with 4 electrodes on 6 nodes, 5 and 6 get a number and coordinates
                // but do not count as used.
                EXPECT_EQ(p.used, n <= c.last);
                EXPECT_EQ(p.borehole, 0);
            }
        if (mGrid.U || mGrid.R) {
            EXPECT_TRUE(mGrid.Loops);
        }
    }
    // The electrodes the walk did not reach have no position.
    EXPECT_FALSE(Electrode_Positions[11].used);
    // The rectangle ran last and placed 10 electrodes, so 11 is the first one it did not reach.
    EXPECT_TRUE(Electrodes_Coordinate_Missing(Electrode_Positions[11].x_m));
}

TEST_F(Mapping, EmptyNodesNeverPairWithElectrode1000) {
    // Numbers past 1000 have no position: the second row stays empty instead of repeating 1000.
    mGrid.Loops = false;
    mGrid.xsize = 3;
    mGrid.ysize = 2;
    // Six nodes would need 998..1003, but the positions end at 1000. The first row just fits, and
    // the last number is cut back to 1000.
    Electrode_num_1st = 998;
    Electrode_num_last = 1003;
    Electrode_Positions[998] = Electrode_Position_Type{0, 0, 0, 0, 0, true, 0};
    mGrid.xy(1, 1) = 998;
    Electrodes_Calc_Layout(false);
    EXPECT_EQ(mGrid_Enum(3, 1), 1000);
    EXPECT_EQ(mGrid_Enum(1, 2), E);
    EXPECT_EQ(Electrode_num_last, 1000);
    mGrid.MeasurementType = 3;
    mGrid.SpreadType = 0;
    mGrid.Level_1st = mGrid.Level_last = 1;
    mGrid_Electrodes_Configurations();
    // Only the two x steps of the first row remain. The three y steps lead to empty nodes and must
    // give no point.
    ASSERT_EQ(mData_ary_max, 2);
    EXPECT_EQ(At(1), (Quad{998, R, 999, R}));
    EXPECT_EQ(At(2), (Quad{999, R, 1000, R}));
}

TEST_F(Mapping, CircleLayout) {
    Electrode_num_1st = 1;
    Electrode_num_last = 12;
    mGrid.C = true;
    mGrid.xy(1, 1) = 1;
    Electrode_Positions[1] = Electrode_Position_Type{10, 20, 5, 0, 0, true, 1};
    struct Case {
        bool ask;
        double spacing;
    } cases[] = {{false, 5}, {true, 2.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ask);
        ScriptedBoxes boxes;
        // The answer uses a decimal comma and must be read as 2.5.
        if (c.ask) boxes.Expect_Input(BoxKind::InputQuery, "Electrode spacing (m)", "2,5");
        boxes.Expect(BoxKind::Info, "Number of electrodes = 12");
        Electrodes_Calc_Layout(c.ask);
        if (c.ask) {
            EXPECT_EQ(boxes.shown[0].default_text, Real_to_String(5, 6, 2));  // "  5.00"
        }
        EXPECT_FLOAT_EQ(mGrid.xspacing_m, float(c.spacing));
        // The spacing is measured along the arc, so the circumference is 12 * 5 = 60 m and r about
        // 9.55 m. Electrode 1 sits at the lowest point with the centre r above it, and 4, 7 and 10
        // follow at quarter turns, to the right first.
        const double r = 12 * c.spacing / (2 * pi);
        struct Point {
            int32_t n;
            double x, y;
        } points[] = {{1, 10, 20}, {4, 10 + r, 20 + r}, {7, 10, 20 + 2 * r}, {10, 10 - r, 20 + r}};
        for (const Point& p : points) {
            SCOPED_TRACE(p.n);
            EXPECT_NEAR(Electrode_Positions[p.n].x_m, p.x, 1e-9);
            EXPECT_NEAR(Electrode_Positions[p.n].y_m, p.y, 1e-9);
            // Unlike the grid walks, the circle does not take over the height of electrode 1,
            // which started at 5.
            EXPECT_EQ(Electrode_Positions[p.n].z_m, 0);
            EXPECT_TRUE(Electrode_Positions[p.n].used);
            EXPECT_EQ(Electrode_Positions[p.n].borehole, 0);
        }
        EXPECT_FALSE(Electrode_Positions[13].used);
        EXPECT_EQ(Electrode_num_last, 12);
        const std::string& text = boxes.shown.back().text;
        EXPECT_NE(text.find("Circle radius = " + Real_to_String_Dash(r, 12, 2)), std::string::npos) << text;
        // The layout has overwritten height and borehole of electrode 1, so the second pass gets
        // its non-zero start values back.
        Electrode_Positions[1] = Electrode_Position_Type{10, 20, 5, 0, 0, true, 1};
    }
}

TEST_F(Mapping, ElectrodesTableLayoutIsTheProfileWindows) {
    // Static, so the lambda can count without a capture. Set to 0 separately because a static
    // keeps its value if the test is repeated.
    static int calls;
    calls = 0;
    Electrodes_Calc_Layout_List_hook = [] { ++calls; };
    mGrid.List = true;
    mGrid.xy(2, 2) = 9;
    Electrodes_Calc_Layout(true);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(mGrid_Enum(2, 2), 9);  // nothing else happens
}

TEST_F(Mapping, GridSizeFromPositions) {
    Electrode_num_1st = 1;
    Electrode_num_last = 10;
    Electrodes_Reset_Positions();
    for (int32_t n = 1; n <= 10; ++n) {
        Electrode_Positions[n].x_m = 100 + 5.0 * ((n - 1) % 5);  // 20 m in x
        Electrode_Positions[n].y_m = 50 - 7.4 * ((n - 1) / 5);   // 7.4 m in y
    }
    // Electrodes 6 to 9 still give the 7.4 m. Taken as a number, the marker would distort the
    // extent in y.
    Electrode_Positions[10].y_m = MissingValue;  // no coordinate, no spread
    mGrid.xspacing_m = 5;
    mGrid.yspacing_m = -5;
    mGrid_Size_from_Positions();
    EXPECT_EQ(mGrid.xsize, 5);
    // 7.4 m over a spacing of 5 m is 1.48 steps, counted as one step and so two rows. The negative
    // spacing sets a direction and does not affect the size. In x, 20 / 5 = 4 steps make five
    // columns.
    EXPECT_EQ(mGrid.ysize, 2);
    EXPECT_EQ(mGrid_Enum(1, 1), 1);

    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "X or Y grid size = 0");
    // With the last number below the first there is no electrode to measure. The message appears
    // and the old size of 5 x 2 stays.
    Electrode_num_last = 0;
    mGrid_Size_from_Positions();
    EXPECT_EQ(mGrid.xsize, 5);
    EXPECT_EQ(mGrid.ysize, 2);
}

TEST_F(Mapping, CreateXYZTellsHowRemoteElectrodesAreWired) {
    static int checks, customs;
    checks = customs = 0;
    mData_ary_check_hook = [] { ++checks; };
    mData_ary_Custom_List_hook = [] { ++customs; };
    // Each case lists its boxes in order. Self potential gives 9 nodes * 2 directions = 18 points,
    // and Wenner finds no four nodes in a row on 3 x 3, so its empty list brings no box.
    struct Case {
        int32_t type;
        std::vector<std::string> boxes;
        int32_t total;
    } cases[] = {
        {3, {"Electrodes 'B' and 'N' must be remote", "Electrode B = 61"}, 12},
        {30, {"Electrodes 'A' and 'B' must be remote", "Electrode A = 62", "Electrode B = 61"}, 12},
        {91, {"Electrode 'N' must be remote"}, 18},
        {0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        mData_ary_reset();
        Grid_Rows(3, 3);
        mGrid.MeasurementType = c.type;
        mGrid.Level_1st = mGrid.Level_last = 1;
        mGrid.SpreadType = 0;
        Electrode_Remote_A_num = 62;
        Electrode_Remote_B_num = 61;
        checks = 0;
        {
            ScriptedBoxes boxes;
            for (const std::string& b : c.boxes) boxes.Expect(BoxKind::Info, b);
            mData_ary_create_XYZ();
        }
        EXPECT_EQ(mData_ary_max, c.total);
        EXPECT_EQ(checks, c.total > 0 ? 1 : 0);  // an empty list is not checked
    }
    EXPECT_EQ(customs, 0);

    // While monitoring runs nothing is shown; the custom list builds type 6.
    Moni_active_hook = [] { return true; };
    mGrid.MeasurementType = 6;
    mData_ary_create_XYZ();
    // Type 3 opened two boxes above. Here none is scripted, and the custom list hook must not be
    // called a second time.
    mGrid.MeasurementType = 3;
    mData_ary_create_XYZ();
    EXPECT_EQ(customs, 1);
}

}  // namespace
