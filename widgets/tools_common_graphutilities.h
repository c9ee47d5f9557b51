// The small routines through which every graph of the program is driven: axis ranges, zoom, keeping
// the newest value in view, autoscale on demand, appending points and segments, clearing, cursors and
// the job of the left mouse button. X is axis 1, Y axis 2; plots and cursors count from 1.
// An axis given as text is X when its first character is "x" or "X", else Y.
#pragma once
#include <string>

class TCWGraph;

void Graph_SetXRange(TCWGraph& graph, double min, double max);
void Graph_SetYRange(TCWGraph& graph, double min, double max);
void Graph_GetXRange(TCWGraph& graph, double& min, double& max);
void Graph_GetYRange(TCWGraph& graph, double& min, double& max);

// Autoscale the axis now when the value lies outside its range and is not the missing value.
void Graph_Autoscale_X_If_Outside(TCWGraph& graph, double x);
void Graph_Autoscale_Y_If_Outside(TCWGraph& graph, double y);

// centre: the value moves to the middle once it is more than a tenth of the span off it. Otherwise, on
// the X axis only, the range scrolls so that the value sits at the right edge. A missing value does nothing.
void Graph_KeepVisible(bool centre, const std::string& axis, TCWGraph& graph, double value);
// Above 1 zooms out, below 1 zooms in; a logarithmic axis scales both ends by the factor.
void Graph_Zoom(const std::string& axis, TCWGraph& graph, double factor);
// Per axis: mode 1 autoscales now, mode 2 keeps the value visible, other modes do nothing.
void Graph_ScaleModes(bool centre, TCWGraph& graph, int modeX, int modeY, double y, double x);

void Graph_AddPoint_XY_or_Y(bool withX, TCWGraph& graph, int n, double x, double y);
void Graph_AddPoint_XY(TCWGraph& graph, int n, double x, double y);
void Graph_ClearPlot(TCWGraph& graph, int n);
void Graph_ClearPlot_AddPoint(TCWGraph& graph, int n, double x, double y);
// Appends, then per axis: mode 1 autoscales when the value is outside, mode 2 keeps it visible.
void Graph_AddPoint_XY_Scale(TCWGraph& graph, int n, int modeX, bool centre, int modeY, double x, double y);
void Graph_Append_Segment(TCWGraph& graph, int n, double x1, double y1, double x2, double y2);
void Graph_Clear(TCWGraph& graph);

void Graph_SetCursor(TCWGraph& graph, int n, double x, double y);
void Graph_GetCursor(TCWGraph& graph, int n, double& x, double& y);

void Graph_LeftMouse_Pan(TCWGraph& graph);
void Graph_LeftMouse_Zoom(TCWGraph& graph);
