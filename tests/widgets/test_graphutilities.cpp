/*
 * Checks the free functions that add points to a graph, set and read its ranges, and move the view
 * after new data. The fixture sets known ranges through the same functions, and most tests then
 * compare whole ranges as pairs. A mode number for each axis picks the reaction to a new value: 1
 * fits the axis to the data when needed, 2 scrolls or recentres with the span kept, 0 does
 * nothing. Missing readings must never move the view in any mode.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widgets/cwgraph.h"
#include "core/missing_values.h"
#include "widgets/tools_common_graphutilities.h"

namespace {

// The graph has three plots and one cursor and is never shown, since nothing here depends on
// pixels.
class GraphUtilities : public ::testing::Test {
protected:
    void SetUp() override {
        Graph_SetXRange(graph, 0, 100);
        Graph_SetYRange(graph, 0, 10);
    }
    std::pair<double, double> X() {
        double a = 0, b = 0;
        Graph_GetXRange(graph, a, b);
        return {a, b};
    }
    std::pair<double, double> Y() {
        double a = 0, b = 0;
        Graph_GetYRange(graph, a, b);
        return {a, b};
    }
    TCWGraph graph{nullptr, 3, 1};
};

using Range = std::pair<double, double>;

TEST_F(GraphUtilities, RangesWriteMinimumThenMaximumAndReadBack) {
    EXPECT_EQ(X(), Range(0, 100));
    EXPECT_EQ(Y(), Range(0, 10));
    Graph_SetYRange(graph, 50, 80);  // minimum above the old maximum
    EXPECT_EQ(Y(), Range(50, 80));
    EXPECT_EQ(X(), Range(0, 100));
}

TEST_F(GraphUtilities, AddPointWithXScrollingKeepsTheNewestAtTheRightEdge) {
    struct Case {
        double x;
        Range after;
    };
    // The span of 100 is kept. 95 is near enough to the right edge to leave the view alone, 120
    // shifts it to 20..120, and 50 pulls it back to -50..50.
    for (Case c : std::vector<Case>{{95, {0, 100}}, {120, {20, 120}}, {50, {-50, 50}}}) {
        Graph_SetXRange(graph, 0, 100);
        Graph_AddPoint_XY_Scale(graph, 1, 2, false, 0, c.x, 5);
        EXPECT_EQ(X(), c.after) << "x = " << c.x;
        EXPECT_EQ(Y(), Range(0, 10));
    }
    // The range is reset for each case but the points stay, so three have gathered.
    EXPECT_EQ(graph.Plots(1).Count(), 3);
    // Both axes are in mode 2 with centring here, and still neither follows a missing value.
    Graph_AddPoint_XY_Scale(graph, 1, 2, true, 2, MissingValue, MissingValue);
    EXPECT_EQ(X(), Range(-50, 50));
    EXPECT_EQ(Y(), Range(0, 10));
}

TEST_F(GraphUtilities, KeepVisible) {
    struct Case {
        bool centre;
        std::string axis;
        double value;
        Range x, y;
    };
    const std::vector<Case> cases{
        {true, "X", 52, {0, 100}, {0, 10}},     // within a tenth of the span from the middle
        {true, "x", 80, {30, 130}, {0, 10}},    // recentred, span kept; lower-case axis text is X
        {true, "Y", 2, {0, 100}, {-3, 7}},
        {true, "y", 5.5, {0, 100}, {0, 10}},
        {false, "Y", 50, {0, 100}, {0, 10}},    // Y never scrolls
        {false, "", 500, {0, 100}, {0, 10}},    // an empty axis text means Y
        {false, "Xaxis", 100, {0, 100}, {0, 10}},
        {true, "X", MissingValue, {0, 100}, {0, 10}},  // the missing value never moves the view
        {true, "Y", -999.995, {0, 100}, {0, 10}},
        {false, "X", MissingValue, {0, 100}, {0, 10}},
    };
    // Both ranges are set afresh so that no case depends on the one before.
    for (const Case& c : cases) {
        Graph_SetXRange(graph, 0, 100);
        Graph_SetYRange(graph, 0, 10);
        Graph_KeepVisible(c.centre, c.axis, graph, c.value);
        EXPECT_EQ(X(), c.x) << c.axis << " " << c.value;
        EXPECT_EQ(Y(), c.y) << c.axis << " " << c.value;
    }
}

TEST_F(GraphUtilities, AutoscaleIfOutsideOnlyForValuesOutsideAndNeverForMissing) {
    Graph_AddPoint_XY(graph, 1, 1, 2);
    Graph_AddPoint_XY(graph, 2, 3, 14);
    Graph_Autoscale_Y_If_Outside(graph, 5);  // inside: nothing
    EXPECT_EQ(Y(), Range(0, 10));
    // Missing is recognised within a small band and not by equality: -999.995 and -1000.005 count,
    // while -999.98 further down does not.
    for (double missing : {MissingValue, -999.995, -1000.005}) {
        Graph_Autoscale_Y_If_Outside(graph, missing);
        Graph_Autoscale_X_If_Outside(graph, missing);
        EXPECT_EQ(Y(), Range(0, 10)) << missing;
        EXPECT_EQ(X(), Range(0, 100)) << missing;
    }
    Graph_Autoscale_Y_If_Outside(graph, 14);
    EXPECT_EQ(Y(), Range(2, 14));
    Graph_Autoscale_X_If_Outside(graph, -1);
    // The value -1 only triggers the fit. The new range comes from the plotted x values 1 and 3,
    // so -1 itself remains outside.
    EXPECT_EQ(X(), Range(1, 3));
    Graph_SetYRange(graph, 0, 10);
    Graph_Autoscale_Y_If_Outside(graph, -999.98);  // not the missing value any more
    EXPECT_EQ(Y(), Range(2, 14));
}

TEST_F(GraphUtilities, AddPointScaleWithMinMaxModeWidensToTheData) {
    Graph_AddPoint_XY_Scale(graph, 1, 1, false, 1, 50, 5);  // inside both: ranges stay
    EXPECT_EQ(X(), Range(0, 100));
    EXPECT_EQ(Y(), Range(0, 10));
    Graph_AddPoint_XY_Scale(graph, 1, 1, false, 1, 60, 25);
    EXPECT_EQ(X(), Range(0, 100));
    // 25 is outside 0..10, so the axis takes the ends of the data. That also lifts the minimum
    // from 0 to 5, the smallest y so far.
    EXPECT_EQ(Y(), Range(5, 25));
    Graph_AddPoint_XY_Scale(graph, 1, 0, false, 1, 70, MissingValue);
    EXPECT_EQ(Y(), Range(5, 25));
}

TEST_F(GraphUtilities, Zoom) {
    struct Case {
        bool log;
        Range before;
        double factor;
        Range after;
    };
    const std::vector<Case> cases{
        {false, {10, 20}, 2, {5, 25}},  {false, {10, 20}, 0.5, {12.5, 17.5}}, {true, {10, 1000}, 2, {5, 2000}},
        {true, {10, 1000}, 0.5, {20, 500}}, {false, {10, 20}, 0, {10, 20}},   {true, {10, 1000}, -2, {10, 1000}},
    };
    for (const Case& c : cases) {
        graph.Axes(2).SetLog(c.log);
        Graph_SetYRange(graph, c.before.first, c.before.second);
        // A linear axis scales the half span about the middle: 15 with 5 * 2 gives 5..25. A
        // logarithmic one divides the minimum and multiplies the maximum: 10 / 2 and 1000 * 2 give
        // 5..2000. Factors of zero or below change nothing.
        Graph_Zoom("y", graph, c.factor);
        EXPECT_EQ(Y(), c.after) << c.log << " " << c.factor;
    }
    Graph_Zoom("X", graph, 2);
    EXPECT_EQ(X(), Range(-50, 150));
}

TEST_F(GraphUtilities, ScaleModesPerAxis) {
    Graph_AddPoint_XY(graph, 1, 10, 1);
    Graph_AddPoint_XY(graph, 1, 20, 3);
    Graph_ScaleModes(false, graph, 1, 0, 3, 20);  // mode 1: autoscale even though 20 is inside
    EXPECT_EQ(X(), Range(10, 20));
    EXPECT_EQ(Y(), Range(0, 10));
    // Y keeps its span of 10 around 8, which gives 3..13.
    Graph_ScaleModes(true, graph, 7, 2, 8, 99);  // Y keeps 8 in the middle; unknown X mode: nothing
    EXPECT_EQ(X(), Range(10, 20));
    EXPECT_EQ(Y(), Range(3, 13));
    // X in mode 2 puts 40 at the right edge of its span of 10, giving 30..40, and Y in mode 1 fits
    // the data 1..3.
    Graph_ScaleModes(false, graph, 2, 1, 0, 40);  // arguments are y before x
    EXPECT_EQ(X(), Range(30, 40));
    EXPECT_EQ(Y(), Range(1, 3));
}

TEST_F(GraphUtilities, AppendClearAndSegments) {
    Graph_AddPoint_XY_or_Y(true, graph, 1, 5, 1);
    // The last x was 5, so the point lands at 6 and the 99 is unused.
    Graph_AddPoint_XY_or_Y(false, graph, 1, 99, 2);  // x ignored: one step on
    EXPECT_EQ(graph.Plots(1).Point(1), QPointF(6, 2));

    Graph_Append_Segment(graph, 2, 0, 4, 10, 4);
    ASSERT_EQ(graph.Plots(2).Count(), 2);
    EXPECT_EQ(graph.Plots(2).Point(0), QPointF(0, 4));
    EXPECT_EQ(graph.Plots(2).Point(1), QPointF(10, 4));

    Graph_ClearPlot_AddPoint(graph, 1, 7, 7);
    ASSERT_EQ(graph.Plots(1).Count(), 1);
    EXPECT_EQ(graph.Plots(1).Point(0), QPointF(7, 7));
    EXPECT_EQ(graph.Plots(2).Count(), 2);

    Graph_ClearPlot(graph, 2);
    EXPECT_EQ(graph.Plots(2).Count(), 0);
    EXPECT_EQ(graph.Plots(1).Count(), 1);
    Graph_Append_Segment(graph, 3, 1, 1, 2, 2);
    Graph_Clear(graph);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(graph.Plots(n).Count(), 0) << n;
    // The graph's own index check reaches the caller through the helper.
    EXPECT_THROW(Graph_AddPoint_XY(graph, 4, 1, 1), std::out_of_range);
}

TEST_F(GraphUtilities, CursorsAndLeftMouse) {
    Graph_SetCursor(graph, 1, 12.5, -4);
    double x = 0, y = 0;
    Graph_GetCursor(graph, 1, x, y);
    EXPECT_EQ(x, 12.5);
    EXPECT_EQ(y, -4);
    EXPECT_THROW(Graph_SetCursor(graph, 2, 0, 0), std::out_of_range);

    Graph_LeftMouse_Pan(graph);
    // The modes are compared as plain numbers, so renumbering the constants would fail here.
    EXPECT_EQ(graph.TrackMode(), 3);
    Graph_LeftMouse_Zoom(graph);
    EXPECT_EQ(graph.TrackMode(), 6);
}

}  // namespace
