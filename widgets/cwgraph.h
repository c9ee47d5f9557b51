// The x/y graph control: axes (1 = X, 2 = Y) with minimum, maximum, logarithmic and autoscale; plots
// numbered from 1 that take appended points in the order given; crosshair cursors numbered from 1; the left
// mouse button's job (TrackMode); and the mouse-down, mouse-move and double-click events.
// Drawn with QCustomPlot; every change asks for one redraw at the next event-loop pass.
#pragma once
#include <QPointF>
#include <memory>
#include <vector>

#include "widgets/cwcontrol.h"

class QCustomPlot;
class QCPAxis;
class QCPGraph;
class QCPCurve;
class QCPItemStraightLine;
class QMouseEvent;
class TCWGraph;

// What the left mouse button does in the plot area.
constexpr int TrackMode_DragCursor = 1;  // moves the nearest cursor to the mouse (the start value)
constexpr int TrackMode_Pan = 3;
constexpr int TrackMode_Zoom = 6;        // drag a rectangle, the axes zoom to it

struct TCWGraphMouse {
    Qt::MouseButtons button;  // the button pressed; while moving, the buttons held
    Qt::KeyboardModifiers shift;
    QPoint pos;               // pixels in the plot canvas
    double x = 0.0, y = 0.0;  // the same place in axis values
};

class TCWGraphAxis {
public:
    double Minimum() const { return min_; }
    void SetMinimum(double v);
    double Maximum() const { return max_; }
    void SetMaximum(double v);
    bool Log() const { return log_; }
    void SetLog(bool on);
    // Fits the range to the data of every plot; missing values (-999.999) and, on a logarithmic axis,
    // values not above 0 are left out. Without data the range stays.
    void AutoScaleNow();

    QString Caption() const;
    void SetCaption(const QString& text);
    void SetDecimals(int decimals);  // fixed decimals of the tick labels; below 0: automatic

private:
    friend class TCWGraph;
    TCWGraphAxis(TCWGraph* graph, QCPAxis* axis, bool keys);
    void Apply();
    void Follow();  // the user panned or zoomed

    TCWGraph* graph_;
    QCPAxis* axis_;
    bool keys_;
    double min_ = 0.0, max_ = 10.0;
    bool log_ = false;
    bool applying_ = false;
};

enum class TCWPointStyle { None, Disc, Square, Cross };

class TCWGraphPlot {
public:
    void AppendY(double y);  // x = the last point's x + 1; the first point at x = 0
    void AppendXY(double x, double y);
    void Clear();
    int Count() const;
    QPointF Point(int i) const;  // 0-based, in the order appended

    QColor Color() const { return color_; }
    void SetColor(const QColor& c);
    bool LineVisible() const { return line_; }
    void SetLineVisible(bool on);
    TCWPointStyle PointStyle() const { return points_; }
    void SetPointStyle(TCWPointStyle s);

    // Smallest and largest x (keys) or y of the data, as AutoScaleNow counts them; false without any.
    bool Extent(bool keys, bool positiveOnly, double& lo, double& hi) const;
    bool KeptInXOrder() const { return !curve_on_; }

private:
    friend class TCWGraph;
    TCWGraphPlot(TCWGraph* graph, QCPGraph* sorted, QCPCurve* any, int index);
    void ApplyStyle();
    void MoveToCurve();

    TCWGraph* graph_;
    // Points come in x order almost always (time, electrode, cycle): they go to a graph plottable, which
    // appends without sorting and thins dense data per pixel. The first point that steps back in x moves
    // the data to a curve, which keeps any order (tracks, squares, arrows).
    QCPGraph* sorted_;
    QCPCurve* curve_;
    bool curve_on_ = false;
    QColor color_;
    bool line_ = true;
    TCWPointStyle points_ = TCWPointStyle::Disc;
};

class TCWGraphCursor {
public:
    double X() const { return x_; }
    void SetX(double v);
    double Y() const { return y_; }
    void SetY(double v);

private:
    friend class TCWGraph;
    TCWGraphCursor(TCWGraph* graph, QCPItemStraightLine* v, QCPItemStraightLine* h);
    void Place();

    TCWGraph* graph_;
    QCPItemStraightLine* v_;
    QCPItemStraightLine* h_;
    double x_ = 0.0, y_ = 0.0;
};

class TCWGraph : public TCWControl {
    Q_OBJECT
public:
    explicit TCWGraph(QWidget* parent = nullptr, int plots = 1, int cursors = 1);
    ~TCWGraph() override;

    // Index outside 1..count is a caller's fault: std::out_of_range.
    TCWGraphAxis& Axes(int i);
    TCWGraphPlot& Plots(int n);
    TCWGraphCursor& Cursors(int n);
    int PlotCount() const { return int(plots_.size()); }
    void SetPlotCount(int n);
    int CursorCount() const { return int(cursors_.size()); }
    void SetCursorCount(int n);

    void ClearData();  // empties every plot

    int TrackMode() const { return track_; }
    void SetTrackMode(int mode);

    void Redraw();  // draws now instead of at the next event-loop pass
    QCustomPlot* Canvas() const { return canvas_; }

signals:
    void MouseDown(const TCWGraphMouse& m);
    void MouseMove(const TCWGraphMouse& m);
    void DblClick(const TCWGraphMouse& m);

protected:
    void ColorsChanged() override;

private:
    friend class TCWGraphAxis;
    friend class TCWGraphPlot;
    friend class TCWGraphCursor;
    void Changed();
    TCWGraphMouse Mouse(const QMouseEvent* e, Qt::MouseButtons buttons) const;
    void OnPress(QMouseEvent* e);
    void OnMove(QMouseEvent* e);
    void DragCursorTo(const QPoint& pos);

    QCustomPlot* canvas_;
    std::unique_ptr<TCWGraphAxis> x_, y_;
    std::vector<std::unique_ptr<TCWGraphPlot>> plots_;
    std::vector<std::unique_ptr<TCWGraphCursor>> cursors_;
    int track_ = TrackMode_DragCursor;
    int dragged_ = -1;  // cursor index being dragged, or -1
};
