/*
 * Helpers that set, read, zoom and shift the axis ranges of a TCWGraph, append points, place
 * cursors and choose the left button's job. They keep no state of their own; plot and cursor
 * numbers go to the graph, which throws std::out_of_range for a wrong one. In the scale modes 1
 * fits an axis to the data, 2 shifts it after a value, and other numbers leave it alone.
 */
#include "widgets/tools_common_graphutilities.h"

#include <cctype>
#include <cmath>

#include "widgets/cwgraph.h"
#include "core/tools_number.h"

namespace {

// Only the first letter counts, in either case; any other text, even an empty one, means the Y
// axis.
int AxisIndex(const std::string& axis) {
    return !axis.empty() && std::toupper(static_cast<unsigned char>(axis[0])) == 'X' ? 1 : 2;
}

void SetRange(TCWGraphAxis& a, double min, double max) {
    a.SetMinimum(min);
    a.SetMaximum(max);
}

void AutoscaleIfOutside(TCWGraphAxis& a, double v) {
    if (Is_Missing_Shown(v) || std::isnan(v)) return;
    // A value on the limit counts as inside, so the plots are searched for a new range only when a
    // point really falls out of view.
    if (v > a.Maximum() || v < a.Minimum()) a.AutoScaleNow();
}

}  // namespace

void Graph_SetXRange(TCWGraph& graph, double min, double max) { SetRange(graph.Axes(1), min, max); }
void Graph_SetYRange(TCWGraph& graph, double min, double max) { SetRange(graph.Axes(2), min, max); }

void Graph_GetXRange(TCWGraph& graph, double& min, double& max) {
    min = graph.Axes(1).Minimum();
    max = graph.Axes(1).Maximum();
}

void Graph_GetYRange(TCWGraph& graph, double& min, double& max) {
    min = graph.Axes(2).Minimum();
    max = graph.Axes(2).Maximum();
}

void Graph_Autoscale_X_If_Outside(TCWGraph& graph, double x) { AutoscaleIfOutside(graph.Axes(1), x); }
void Graph_Autoscale_Y_If_Outside(TCWGraph& graph, double y) { AutoscaleIfOutside(graph.Axes(2), y); }

// Shifts the range without changing its span. Without centre only the X axis moves; a Y axis stays
// as it is.
void Graph_KeepVisible(bool centre, const std::string& axis, TCWGraph& graph, double value) {
    if (Is_Missing_Shown(value) || std::isnan(value)) return;  // a missing reading never moves the view
    const int i = AxisIndex(axis);
    TCWGraphAxis& a = graph.Axes(i);
    const double min = a.Minimum(), max = a.Maximum();
    const double c = (max + min) / 2, h = (max - min) / 2, span = max - min;
    if (centre) {
        // On 0..100 the value 65 is 15 from the middle, more than 10, and gives 15..115; 58
        // changes nothing.
        if (std::abs(value - c) > 0.1 * span) SetRange(a, value - h, value + h);
    } else if (i == 1) {
        // The value becomes the right end: on 0..100, 95 changes nothing, 80 gives -20..80 and 103
        // gives 3..103.
        if (value > max || std::abs(value - max) > 0.1 * span) SetRange(a, value - span, value);
    }
}

void Graph_Zoom(const std::string& axis, TCWGraph& graph, double factor) {
    // Written as a negation so that NaN is turned away as well.
    if (!(factor > 0)) return;  // no range comes from a zero or negative factor
    TCWGraphAxis& a = graph.Axes(AxisIndex(axis));
    double min = a.Minimum(), max = a.Maximum();
    if (a.Log()) {
        // A logarithmic range is scaled by ratio, which keeps positive limits positive: 1..100
        // with factor 10 becomes 0.1..1000.
        min /= factor;
        max *= factor;
    } else {
        // Factors above 1 widen the range about its middle: 0..10 with factor 2 becomes -5..15.
        const double c = (max + min) / 2, h = (max - min) / 2 * factor;
        min = c - h;
        max = c + h;
    }
    SetRange(a, min, max);
}

// Mode 1 refits on every call here. Mind the parameter order: y comes before x.
void Graph_ScaleModes(bool centre, TCWGraph& graph, int modeX, int modeY, double y, double x) {
    if (modeX == 1) graph.Axes(1).AutoScaleNow();
    if (modeX == 2) Graph_KeepVisible(centre, "X", graph, x);
    if (modeY == 1) graph.Axes(2).AutoScaleNow();
    if (modeY == 2) Graph_KeepVisible(centre, "Y", graph, y);
}

void Graph_AddPoint_XY_or_Y(bool withX, TCWGraph& graph, int n, double x, double y) {
    if (withX)
        graph.Plots(n).AppendXY(x, y);
    else
        graph.Plots(n).AppendY(y);
}

void Graph_AddPoint_XY(TCWGraph& graph, int n, double x, double y) { graph.Plots(n).AppendXY(x, y); }

void Graph_ClearPlot(TCWGraph& graph, int n) { graph.Plots(n).Clear(); }

void Graph_ClearPlot_AddPoint(TCWGraph& graph, int n, double x, double y) {
    graph.Plots(n).Clear();
    graph.Plots(n).AppendXY(x, y);
}

void Graph_AddPoint_XY_Scale(TCWGraph& graph, int n, int modeX, bool centre, int modeY, double x, double y) {
    // The point goes in before the scaling, since autoscaling reads the stored data and would
    // otherwise miss it.
    graph.Plots(n).AppendXY(x, y);
    if (modeX == 1) Graph_Autoscale_X_If_Outside(graph, x);
    if (modeX == 2) Graph_KeepVisible(centre, "X", graph, x);
    if (modeY == 1) Graph_Autoscale_Y_If_Outside(graph, y);
    if (modeY == 2) Graph_KeepVisible(centre, "Y", graph, y);
}

void Graph_Append_Segment(TCWGraph& graph, int n, double x1, double y1, double x2, double y2) {
    TCWGraphPlot& p = graph.Plots(n);
    p.AppendXY(x1, y1);
    p.AppendXY(x2, y2);
}

void Graph_Clear(TCWGraph& graph) { graph.ClearData(); }

void Graph_SetCursor(TCWGraph& graph, int n, double x, double y) {
    TCWGraphCursor& c = graph.Cursors(n);
    c.SetX(x);
    c.SetY(y);
}

void Graph_GetCursor(TCWGraph& graph, int n, double& x, double& y) {
    TCWGraphCursor& c = graph.Cursors(n);
    x = c.X();
    y = c.Y();
}

void Graph_LeftMouse_Pan(TCWGraph& graph) { graph.SetTrackMode(TrackMode_Pan); }
void Graph_LeftMouse_Zoom(TCWGraph& graph) { graph.SetTrackMode(TrackMode_Zoom); }
