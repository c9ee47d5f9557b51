/*
 * Drives a graph widget through its axes, plots and cursors, and through mouse events sent to its
 * inner canvas. Expectations are read back from the widget and in places from the QCustomPlot axes
 * underneath, so both layers must agree. Mouse tests choose their points in axis values and
 * convert them to pixels, which needs a plot area already laid out; the fixture therefore shows
 * and redraws the graph before a test begins. What a left drag does depends on the track mode: it
 * moves a cursor, pans, zooms or does nothing.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <cmath>
#include <qcustomplot.h>
#include <stdexcept>
#include <vector>

#include "widgets/cwgraph.h"
#include "core/missing_values.h"

namespace {

// Delivers the event at once and from the stack, so the graph has reacted by the time the call
// returns. Without a last argument no modifier key is held.
void Send(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held,
          Qt::KeyboardModifiers mods = {}) {
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, held, mods);
    QApplication::sendEvent(w, &e);
}

// Builds a graph with three plots and two cursors, with x from 0 to 100 and y from 0 to 10. The
// drag tests rely on these ranges for their expected numbers.
class Graph : public ::testing::Test {
protected:
    void SetUp() override {
        graph.resize(420, 320);
        graph.Axes(1).SetMinimum(0);
        graph.Axes(1).SetMaximum(100);
        graph.Axes(2).SetMinimum(0);
        graph.Axes(2).SetMaximum(10);
        graph.show();  // offscreen: no window appears; it sizes the canvas
        graph.Redraw();  // lays out the plot area, so pixels map to values
    }
    // The conversion uses the range of the moment, so the same values give another pixel once an
    // axis has moved. Cutting to whole pixels loses up to one pixel; with at most 420 pixels for
    // 100 units that is 0.24 units or more, which is why x is compared with a tolerance of 0.5.
    QPoint Pixel(double x, double y) const {
        return QPoint(int(graph.Canvas()->xAxis->coordToPixel(x)), int(graph.Canvas()->yAxis->coordToPixel(y)));
    }
    void Press(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        Send(graph.Canvas(), QEvent::MouseButtonPress, p, b, b, m);
    }
    // A move has no causing button; the held left button is what makes it a drag.
    void DragTo(QPoint p) { Send(graph.Canvas(), QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
    void Release(QPoint p) { Send(graph.Canvas(), QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }

    TCWGraph graph{nullptr, 3, 2};
};

TEST_F(Graph, AxisRangeIsTheLastWrittenMinimumAndMaximum) {
    struct Case {
        double min, max;
    };
    // Moving the range far up or down writes one end past the other before the second write follows.
    for (Case c : std::vector<Case>{{200, 300}, {-50, -20}, {5, 6}, {-1e6, 1e6}}) {
        // From 0..100 the first case writes minimum 200 while the maximum is still 100. The axis
        // must keep that value until 300 arrives; swapping or limiting the ends in between would
        // lose it. The step from -50..-20 to 5..6 crosses in the same way.
        graph.Axes(1).SetMinimum(c.min);
        graph.Axes(1).SetMaximum(c.max);
        EXPECT_DOUBLE_EQ(graph.Axes(1).Minimum(), c.min);
        EXPECT_DOUBLE_EQ(graph.Axes(1).Maximum(), c.max);
        EXPECT_DOUBLE_EQ(graph.Canvas()->xAxis->range().lower, c.min);  // drawn at once
        EXPECT_DOUBLE_EQ(graph.Canvas()->xAxis->range().upper, c.max);
    }
    // Writing one axis leaves the other as the fixture set it.
    EXPECT_DOUBLE_EQ(graph.Axes(2).Maximum(), 10.0);
}

TEST_F(Graph, CollectionIndexOutsideItsRangeIsAFault) {
    // Axes, plots and cursors count from 1, but the points of a plot count from 0, so Point(0)
    // throws only because the plot is empty.
    EXPECT_THROW(graph.Axes(0), std::out_of_range);
    EXPECT_THROW(graph.Axes(3), std::out_of_range);
    EXPECT_THROW(graph.Plots(0), std::out_of_range);
    EXPECT_THROW(graph.Plots(4), std::out_of_range);
    EXPECT_THROW(graph.Cursors(3), std::out_of_range);
    EXPECT_THROW(graph.Plots(1).Point(0), std::out_of_range);
    // Growing makes the new plots usable at once, and shrinking puts the ones above the new count
    // out of reach.
    graph.SetPlotCount(5);
    EXPECT_NO_THROW(graph.Plots(5).AppendXY(1, 1));
    graph.SetPlotCount(2);
    EXPECT_THROW(graph.Plots(3), std::out_of_range);
}

TEST_F(Graph, AppendingToOnePlotLeavesTheOthersAlone) {
    graph.Plots(1).AppendXY(1, 2);
    graph.Plots(2).AppendXY(5, 6);
    graph.Plots(2).AppendXY(7, 8);
    EXPECT_EQ(graph.Plots(1).Count(), 1);
    EXPECT_EQ(graph.Plots(2).Count(), 2);
    EXPECT_EQ(graph.Plots(3).Count(), 0);
    EXPECT_EQ(graph.Plots(1).Point(0), QPointF(1, 2));
    EXPECT_EQ(graph.Plots(2).Point(1), QPointF(7, 8));

    graph.Plots(2).Clear();
    EXPECT_EQ(graph.Plots(2).Count(), 0);
    EXPECT_EQ(graph.Plots(1).Count(), 1);

    graph.Plots(3).AppendXY(1, 1);
    // Plots 1 and 3 hold points at this moment, so the loop below checks that the graph empties
    // all its plots and not just one.
    graph.ClearData();
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(graph.Plots(n).Count(), 0) << n;
}

TEST_F(Graph, AppendYStepsOnFromTheLastX) {
    TCWGraphPlot& p = graph.Plots(1);
    // An empty plot starts at x = 0 and each further call adds 1 to the last x, whoever wrote it:
    // 0, 1, then 10 from AppendXY, then 11.
    p.AppendY(4);
    p.AppendY(5);
    p.AppendXY(10, 1);
    p.AppendY(6);
    ASSERT_EQ(p.Count(), 4);
    EXPECT_EQ(p.Point(0), QPointF(0, 4));
    EXPECT_EQ(p.Point(1), QPointF(1, 5));
    EXPECT_EQ(p.Point(3), QPointF(11, 6));
}

TEST_F(Graph, PointsKeepTheOrderTheyCameInEvenWhenXStepsBack) {
    // A square around a GPS position: x goes back, and the outline must not be re-sorted.
    const std::vector<QPointF> square{{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}};
    TCWGraphPlot& p = graph.Plots(3);
    for (QPointF q : square) p.AppendXY(q.x(), q.y());
    // The step from x = 3 back to x = 1 ends the sorted state. From then on the points must be
    // stored in order of arrival, since sorting by x would turn the square into a zigzag.
    EXPECT_FALSE(p.KeptInXOrder());
    ASSERT_EQ(p.Count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p.Point(i), square[size_t(i)]) << i;
    // An x below all others still goes to the end, at index 5.
    p.AppendXY(0, 0);
    EXPECT_EQ(p.Point(5), QPointF(0, 0));
    // Emptying the plot also forgets that it was unsorted, so one point counts as in order again.
    p.Clear();
    p.AppendXY(2, 2);
    EXPECT_TRUE(p.KeptInXOrder());
}

TEST_F(Graph, LongTrackInAnyOrderKeepsEveryPointAndDraws) {
    TCWGraphPlot& p = graph.Plots(1);
    // Even steps go right of 50 and odd steps left, so x changes direction at every point and
    // swings up to about 18 units by the end.
    for (int i = 0; i < 9000; ++i) p.AppendXY(i % 2 ? 50.0 - i * 0.001 : 50.0 + i * 0.001, i * 0.001);
    p.AppendXY(std::nan(""), 1);  // a gap in the line
    p.AppendXY(3, 3);
    ASSERT_EQ(p.Count(), 9002);
    // Index 8999 is odd, so it lies left of 50. QPointF compares with a small tolerance, which
    // absorbs the difference between 8999 * 0.001 and 8.999. The NaN point at index 9000 is left
    // unchecked because NaN equals nothing.
    EXPECT_EQ(p.Point(8999), QPointF(50.0 - 8.999, 8.999));
    EXPECT_EQ(p.Point(9001), QPointF(3, 3));
    EXPECT_NO_THROW(graph.Redraw());
}

TEST_F(Graph, AutoscaleFitsTheDataOfAllPlots) {
    graph.Plots(1).AppendXY(2, 3);
    graph.Plots(1).AppendXY(4, MissingValue);  // a missing reading never stretches the axis
    graph.Plots(3).AppendXY(-7, 0.5);
    graph.Plots(3).AppendXY(12, 9);
    graph.Axes(1).AutoScaleNow();
    graph.Axes(2).AutoScaleNow();
    // The x values are 2, 4, -7 and 12, giving -7..12, and the y values without the missing one
    // are 3, 0.5 and 9, giving 0.5..9. The ends fit the data exactly, with no margin.
    EXPECT_DOUBLE_EQ(graph.Axes(1).Minimum(), -7);
    EXPECT_DOUBLE_EQ(graph.Axes(1).Maximum(), 12);
    EXPECT_DOUBLE_EQ(graph.Axes(2).Minimum(), 0.5);
    EXPECT_DOUBLE_EQ(graph.Axes(2).Maximum(), 9);
}

TEST_F(Graph, AutoscaleEdgeCases) {
    graph.Axes(2).AutoScaleNow();  // no data: range stays
    EXPECT_DOUBLE_EQ(graph.Axes(2).Minimum(), 0);
    EXPECT_DOUBLE_EQ(graph.Axes(2).Maximum(), 10);

    graph.Plots(1).AppendXY(1, 5);  // one value: a range around it, never an empty one
    graph.Axes(2).AutoScaleNow();
    // Only the order is checked, not the width: the value must lie strictly inside, because a
    // range of zero width could not be drawn.
    EXPECT_LT(graph.Axes(2).Minimum(), 5);
    EXPECT_GT(graph.Axes(2).Maximum(), 5);

    graph.Plots(1).AppendXY(2, -3);  // a logarithmic axis counts only values above 0
    graph.Plots(1).AppendXY(3, 0);
    graph.Plots(1).AppendXY(4, 200);
    graph.Axes(2).SetLog(true);
    graph.Axes(2).AutoScaleNow();
    // Of the values 5, -3, 0 and 200 only 5 and 200 have a logarithm, so they become the ends.
    EXPECT_DOUBLE_EQ(graph.Axes(2).Minimum(), 5);
    EXPECT_DOUBLE_EQ(graph.Axes(2).Maximum(), 200);
}

TEST_F(Graph, LogarithmicAxis) {
    EXPECT_FALSE(graph.Axes(2).Log());
    // The minimum is raised from 0 first, since zero has no place on a logarithmic axis.
    graph.Axes(2).SetMinimum(1);
    graph.Axes(2).SetLog(true);
    EXPECT_TRUE(graph.Axes(2).Log());
    EXPECT_EQ(graph.Canvas()->yAxis->scaleType(), QCPAxis::stLogarithmic);
    EXPECT_DOUBLE_EQ(graph.Axes(2).Minimum(), 1);  // switching keeps the written range
    EXPECT_DOUBLE_EQ(graph.Axes(2).Maximum(), 10);
    graph.Axes(2).SetLog(false);
    EXPECT_EQ(graph.Canvas()->yAxis->scaleType(), QCPAxis::stLinear);
}

TEST_F(Graph, CursorReportsWhereItWasPut) {
    graph.Cursors(2).SetX(42.5);
    graph.Cursors(2).SetY(-3);
    EXPECT_DOUBLE_EQ(graph.Cursors(2).X(), 42.5);
    EXPECT_DOUBLE_EQ(graph.Cursors(2).Y(), -3);
    EXPECT_DOUBLE_EQ(graph.Cursors(1).X(), 0);
}

TEST_F(Graph, LeftMouseDragsTheNearestCursorByDefault) {
    EXPECT_EQ(graph.TrackMode(), TrackMode_DragCursor);
    graph.Cursors(1).SetX(10);
    graph.Cursors(1).SetY(2);
    graph.Cursors(2).SetX(90);
    graph.Cursors(2).SetY(8);
    graph.Redraw();
    std::vector<double> seenX;
    // The handler reads the cursor from the graph and not from the event, which records where the
    // cursor stood at the moment of the signal.
    QObject::connect(&graph, &TCWGraph::MouseMove, [&](const TCWGraphMouse&) { seenX.push_back(graph.Cursors(2).X()); });

    // The press is 10 and 1 units away from cursor 2 but 70 and 5 from cursor 1, so cursor 2 is
    // picked up.
    Press(Pixel(80, 7));
    DragTo(Pixel(60, 5));
    Release(Pixel(60, 5));
    EXPECT_NEAR(graph.Cursors(2).X(), 60, 0.5);
    EXPECT_NEAR(graph.Cursors(2).Y(), 5, 0.1);
    EXPECT_DOUBLE_EQ(graph.Cursors(1).X(), 10);
    // One move gives one signal; press and release add none.
    ASSERT_EQ(seenX.size(), 1u);
    EXPECT_NEAR(seenX[0], 60, 0.5);  // the handler sees the cursor already moved

    // Moving without a button, and other buttons, leave the cursors where they are.
    Send(graph.Canvas(), QEvent::MouseMove, Pixel(30, 3), Qt::NoButton, Qt::NoButton);
    Press(Pixel(30, 3), Qt::RightButton);
    EXPECT_NEAR(graph.Cursors(2).X(), 60, 0.5);
    EXPECT_DOUBLE_EQ(graph.Cursors(1).X(), 10);
}

TEST_F(Graph, MouseEventsCarryButtonShiftAndPosition) {
    std::vector<TCWGraphMouse> down, dbl;
    QObject::connect(&graph, &TCWGraph::MouseDown, [&](const TCWGraphMouse& m) { down.push_back(m); });
    QObject::connect(&graph, &TCWGraph::DblClick, [&](const TCWGraphMouse& m) { dbl.push_back(m); });
    const QPoint at = Pixel(25, 4);
    Press(at, Qt::RightButton, Qt::ShiftModifier);
    Send(graph.Canvas(), QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    Send(graph.Canvas(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    // The double click is sent after the right press, and the count of 1 shows that it is not
    // reported as a further MouseDown.
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].button, Qt::RightButton);
    EXPECT_EQ(down[0].shift, Qt::ShiftModifier);
    // The position comes both ways: pos in canvas pixels, x and y in axis values.
    EXPECT_EQ(down[0].pos, at);
    EXPECT_NEAR(down[0].x, 25, 0.5);
    EXPECT_NEAR(down[0].y, 4, 0.1);
    ASSERT_EQ(dbl.size(), 1u);
    EXPECT_EQ(dbl[0].button, Qt::LeftButton);
}

TEST_F(Graph, TrackModePanMovesTheRangeWithTheMouse) {
    graph.SetTrackMode(TrackMode_Pan);
    Press(Pixel(50, 5));
    DragTo(Pixel(40, 3));  // content follows the mouse: the range moves right and up
    // The pixel is worked out again after the range has moved. At 10..110 the value 40 lies 30
    // percent across instead of 40, so the release arrives at another place and must not pan any
    // further.
    Release(Pixel(40, 3));
    // The mouse went from 50 to 40 and from 5 to 3, so the ranges shift by +10 and +2 and keep
    // their spans.
    EXPECT_NEAR(graph.Axes(1).Minimum(), 10, 0.5);
    EXPECT_NEAR(graph.Axes(1).Maximum(), 110, 0.5);
    EXPECT_NEAR(graph.Axes(2).Minimum(), 2, 0.1);
    EXPECT_NEAR(graph.Axes(2).Maximum(), 12, 0.1);
    EXPECT_DOUBLE_EQ(graph.Cursors(1).X(), 0);  // panning never moves a cursor
}

TEST_F(Graph, TrackModeZoomFitsTheAxesToTheDraggedRectangle) {
    graph.SetTrackMode(TrackMode_Zoom);
    Press(Pixel(20, 8));
    DragTo(Pixel(60, 2));
    Release(Pixel(60, 2));
    EXPECT_NEAR(graph.Axes(1).Minimum(), 20, 0.5);
    EXPECT_NEAR(graph.Axes(1).Maximum(), 60, 0.5);
    // The drag ran from y = 8 down to y = 2, yet the axis gets 2 as minimum: the corners are put
    // in order whatever the direction.
    EXPECT_NEAR(graph.Axes(2).Minimum(), 2, 0.1);
    EXPECT_NEAR(graph.Axes(2).Maximum(), 8, 0.1);
}

TEST_F(Graph, OnlyTheLeftButtonPansOrZooms) {
    int rightDowns = 0;
    // The comparison counts as 0 or 1, so the sum is the number of right presses reported.
    QObject::connect(&graph, &TCWGraph::MouseDown, [&](const TCWGraphMouse& m) { rightDowns += m.button == Qt::RightButton; });
    for (int mode : {TrackMode_Zoom, TrackMode_Pan}) {
        graph.SetTrackMode(mode);
        Press(Pixel(20, 8), Qt::RightButton);
        Send(graph.Canvas(), QEvent::MouseMove, Pixel(60, 2), Qt::NoButton, Qt::RightButton);
        Send(graph.Canvas(), QEvent::MouseButtonRelease, Pixel(60, 2), Qt::RightButton, Qt::NoButton);
        EXPECT_DOUBLE_EQ(graph.Axes(1).Minimum(), 0) << mode;
        EXPECT_DOUBLE_EQ(graph.Axes(1).Maximum(), 100) << mode;
        EXPECT_DOUBLE_EQ(graph.Axes(2).Minimum(), 0) << mode;
        EXPECT_DOUBLE_EQ(graph.Axes(2).Maximum(), 10) << mode;
    }
    // One press per mode was reported, so the right button is passed on to listeners even though
    // it changes no range.
    EXPECT_EQ(rightDowns, 2);
    // A left drag after a right press still zooms.
    graph.SetTrackMode(TrackMode_Zoom);
    // A right press and release must leave nothing behind that would spoil the left drag after it.
    Press(Pixel(20, 8), Qt::RightButton);
    Send(graph.Canvas(), QEvent::MouseButtonRelease, Pixel(20, 8), Qt::RightButton, Qt::NoButton);
    Press(Pixel(20, 8));
    DragTo(Pixel(60, 2));
    Release(Pixel(60, 2));
    EXPECT_NEAR(graph.Axes(1).Minimum(), 20, 0.5);
    EXPECT_NEAR(graph.Axes(1).Maximum(), 60, 0.5);
}

TEST_F(Graph, OtherTrackModesNeitherPanNorZoom) {
    graph.SetTrackMode(0);
    Press(Pixel(50, 5));
    DragTo(Pixel(20, 2));
    Release(Pixel(20, 2));
    EXPECT_DOUBLE_EQ(graph.Axes(1).Minimum(), 0);
    EXPECT_DOUBLE_EQ(graph.Axes(1).Maximum(), 100);
    EXPECT_DOUBLE_EQ(graph.Cursors(1).X(), 0);
}

TEST_F(Graph, DisabledGraphTakesNoMouse) {
    int events = 0;
    QObject::connect(&graph, &TCWGraph::MouseDown, [&](const TCWGraphMouse&) { ++events; });
    graph.SetEnabled(false);
    EXPECT_FALSE(graph.Enabled());
    Press(Pixel(50, 5));
    EXPECT_EQ(events, 0);
    EXPECT_DOUBLE_EQ(graph.Cursors(1).X(), 0);
    graph.SetEnabled(true);
    Press(Pixel(50, 5));
    // The count is 1 and not 2, so the press made while disabled was dropped and not kept for
    // later.
    EXPECT_EQ(events, 1);
}

TEST_F(Graph, ForeColourReachesTheAxes) {
    graph.SetForeColor(QColor(Qt::darkBlue));
    // The background is set second, to show that it does not replace the colour of labels and
    // lines.
    graph.SetBackColor(QColor(Qt::yellow));
    EXPECT_EQ(graph.Canvas()->xAxis->tickLabelColor(), QColor(Qt::darkBlue));
    EXPECT_EQ(graph.Canvas()->yAxis->basePen().color(), QColor(Qt::darkBlue));
}

}  // namespace
