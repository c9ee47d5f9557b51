/*
 * Draws an x-y graph with numbered plots and crosshair cursors on a QCustomPlot canvas, and turns
 * the mouse into cursor moves, panning, zooming and events in axis units. Values enter through a
 * plot, which keeps them in a graph sorted by x until x steps back and then in a curve that keeps
 * the order of arrival. Axis, plot and cursor objects hold the written settings, push them to the
 * canvas and ask for a queued redraw. Changes of range made on the canvas flow back into the axis
 * objects. The canvas must exist before these objects, since their constructors already draw on
 * it.
 */
#include "widgets/cwgraph.h"

#include <QSet>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <qcustomplot.h>
#include <stdexcept>
#include <string>

#include "core/tools_number.h"

namespace {

// Handed out by plot number and repeated after six, so plot 7 takes the blue of plot 1.
const QColor kPlotColors[] = {QColor(0x0b, 0x4f, 0xd0), QColor(0xd4, 0x14, 0x1c), QColor(0x16, 0x90, 0x1e),
                              QColor(0xe0, 0x70, 0x00), QColor(0x8a, 0x2b, 0xe2), QColor(0x11, 0x11, 0x11)};
const QColor kCursorColor(0xc0, 0x00, 0xa0);

// wb is the share of b, from 0 (all a) to 1 (all b), and fractions are cut off: 255 and 26 with
// 0.18 give 213.78, so 213.
QColor Mix(const QColor& a, const QColor& b, double wb) {
    return QColor(int(a.red() * (1 - wb) + b.red() * wb), int(a.green() * (1 - wb) + b.green() * wb),
                  int(a.blue() * (1 - wb) + b.blue() * wb));
}

// Markers are drawn from a small ready pixmap: tens of thousands of them stay quick to draw.
QCPScatterStyle Marker(TCWPointStyle style, const QColor& c) {
    if (style == TCWPointStyle::None) return QCPScatterStyle(QCPScatterStyle::ssNone);
    const int size = 8;
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by 0.75 so that the one-pixel outline, half of it outside the rectangle, still fits in
    // the pixmap.
    const QRectF r(0.75, 0.75, size - 1.5, size - 1.5);
    switch (style) {
        case TCWPointStyle::Disc:
            p.setPen(QPen(c.darker(150), 1.0));
            p.setBrush(c);
            p.drawEllipse(r);
            break;
        case TCWPointStyle::Square:
            p.setPen(QPen(c.darker(150), 1.0));
            p.setBrush(c);
            p.drawRect(r);
            break;
        case TCWPointStyle::Cross:
            p.setPen(QPen(c, 2.0));
            p.drawLine(r.topLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomLeft());
            break;
        case TCWPointStyle::None:
            break;
    }
    // The painter must let go of the pixmap before the marker style takes it.
    p.end();
    return QCPScatterStyle(pm);
}

// A curve that skips what cannot be seen: line points closer than a pixel to the one before, and a
// second marker on the same pixel. A long wandering track stays quick to draw.
class ThinCurve : public QCPCurve {
public:
    using QCPCurve::QCPCurve;

protected:
    // Distance is taken from the last point kept, not from the neighbour, so slow drift still adds
    // up: at x = 0, 0.3, 0.6 and 0.9 pixels the last one is drawn. NaN points stay because they
    // break the line, the first point after a gap stays to start the next piece, and the final
    // point stays so that the line reaches its end.
    void drawCurveLine(QCPPainter* painter, const QVector<QPointF>& lines) const override {
        QVector<QPointF> kept;
        kept.reserve(lines.size());
        for (int i = 0; i < lines.size(); ++i) {
            const QPointF& q = lines[i];
            const bool gap = std::isnan(q.x()) || std::isnan(q.y());
            if (gap || kept.isEmpty() || i == lines.size() - 1 || std::isnan(kept.back().x()) ||
                std::isnan(kept.back().y()) || std::abs(q.x() - kept.back().x()) >= 0.7 ||
                std::abs(q.y() - kept.back().y()) >= 0.7)
                kept << q;
        }
        QCPCurve::drawCurveLine(painter, kept);
    }
    void drawScatterPlot(QCPPainter* painter, const QVector<QPointF>& points, const QCPScatterStyle& style) const override {
        QSet<quint64> seen;
        QVector<QPointF> kept;
        kept.reserve(points.size());
        for (const QPointF& q : points) {
            // Rounded x fills the upper 32 bits and y the lower. Going through quint32 keeps a
            // negative y from spreading its sign bits over x: (3, -1) becomes 0x00000003FFFFFFFF.
            const quint64 cell = (quint64(quint32(qint32(std::lround(q.x())))) << 32) | quint32(qint32(std::lround(q.y())));
            if (!seen.contains(cell)) {
                seen.insert(cell);
                kept << q;
            }
        }
        QCPCurve::drawScatterPlot(painter, kept, style);
    }
};

// Serves both stores, whose points each have a key and a value. NaN, infinite and missing values
// are passed over, with positiveOnly also zero and below. When nothing is left it returns false
// and leaves lo and hi untouched.
template <typename Container>
bool ExtentOf(const Container& data, bool keys, bool positiveOnly, double& lo, double& hi) {
    bool any = false;
    for (auto it = data.constBegin(); it != data.constEnd(); ++it) {
        const double v = keys ? it->key : it->value;
        if (!std::isfinite(v) || Is_Missing_Shown(v) || (positiveOnly && v <= 0)) continue;
        if (!any) {
            lo = hi = v;
            any = true;
        } else {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    return any;
}

// Plots and cursors are numbered from 1, the vector from 0; a number outside the list throws
// instead of reaching past it.
template <typename T>
T& Item(std::vector<std::unique_ptr<T>>& list, int n, const char* what) {
    if (n < 1 || n > int(list.size()))
        throw std::out_of_range(std::string(what) + " " + std::to_string(n) + " outside 1.." + std::to_string(list.size()));
    return *list[size_t(n - 1)];
}

}  // namespace

// ---- axis ----

TCWGraphAxis::TCWGraphAxis(TCWGraph* graph, QCPAxis* axis, bool keys) : graph_(graph), axis_(axis), keys_(keys) {
    // Catches ranges changed on the canvas itself, by panning or by the zoom rectangle.
    QObject::connect(axis_, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), graph_, [this] { Follow(); });
    Apply();
}

void TCWGraphAxis::SetMinimum(double v) {
    min_ = v;
    Apply();
}

void TCWGraphAxis::SetMaximum(double v) {
    max_ = v;
    Apply();
}

void TCWGraphAxis::SetLog(bool on) {
    log_ = on;
    // Switching to a logarithmic scale can make the canvas correct a range that touches zero and
    // report it. The flag keeps Follow from storing that correction over the written limits.
    applying_ = true;
    axis_->setScaleType(on ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    if (on) {
        QSharedPointer<QCPAxisTickerLog> t(new QCPAxisTickerLog);
        // Eight marks between two decades: 2 to 9 between 1 and 10.
        t->setSubTickCount(8);
        axis_->setTicker(t);
    } else {
        axis_->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
    }
    applying_ = false;
    Apply();
}

// Spans the values of all plots, on a logarithmic axis just the positive ones. Without a usable
// value the old range stays.
void TCWGraphAxis::AutoScaleNow() {
    double lo = 0, hi = 0;
    bool any = false;
    for (const auto& p : graph_->plots_) {
        double a = 0, b = 0;
        if (!p->Extent(keys_, log_, a, b)) continue;
        lo = any ? std::min(lo, a) : a;
        hi = any ? std::max(hi, b) : b;
        any = true;
    }
    if (!any) return;
    // A lone 50 gives 45 to 55 and a lone 0 gives -1 to 1; on a logarithmic axis 40 gives 20 to
    // 80, which stays positive.
    if (lo == hi) {  // one value: a range around it, not an empty one
        if (log_) {
            lo /= 2;
            hi *= 2;
        } else {
            const double d = lo == 0 ? 1.0 : std::abs(lo) * 0.1;
            lo -= d;
            hi += d;
        }
    }
    min_ = lo;
    max_ = hi;
    Apply();
}

QString TCWGraphAxis::Caption() const { return axis_->label(); }

void TCWGraphAxis::SetCaption(const QString& text) {
    axis_->setLabel(text);
    graph_->Changed();
}

// A negative count selects the general format with six significant digits and powers of ten
// written out.
void TCWGraphAxis::SetDecimals(int decimals) {
    if (decimals >= 0) {
        axis_->setNumberFormat("f");
        axis_->setNumberPrecision(decimals);
    } else {
        axis_->setNumberFormat("gb");
        axis_->setNumberPrecision(6);
    }
    graph_->Changed();
}

// The written values are kept as written (a minimum may be written above the old maximum before the
// maximum follows); the drawn range is their ordered, non-empty form.
void TCWGraphAxis::Apply() {
    double lo = std::min(min_, max_), hi = std::max(min_, max_);
    // A width below a 1e-12 part of the upper end counts as empty: 20 to 20 is drawn as 19 to 21,
    // 0 to 0 as -0.5 to 0.5.
    if (!(hi - lo > std::abs(hi) * 1e-12)) {
        const double d = lo == 0 ? 0.5 : std::abs(lo) * 0.05;
        lo -= d;
        hi += d;
    }
    // Without the flag Follow would store the ordered range. Going from 0..10 to 20..30, the
    // minimum 20 would come back as 10..20, and the maximum 30 would then give 10..30.
    applying_ = true;
    axis_->setRange(lo, hi);
    applying_ = false;
    graph_->Changed();
}

// Stores the limits without calling Apply, as the canvas already shows them.
void TCWGraphAxis::Follow() {
    if (applying_) return;
    min_ = axis_->range().lower;
    max_ = axis_->range().upper;
}

// ---- plot ----

TCWGraphPlot::TCWGraphPlot(TCWGraph* graph, QCPGraph* sorted, QCPCurve* any, int index)
    : graph_(graph), sorted_(sorted), curve_(any), color_(kPlotColors[(index - 1) % 6]) {
    sorted_->setAdaptiveSampling(true);
    curve_->setVisible(false);
    ApplyStyle();
}

// Continues one step after the last x, whichever call added it: the first point is at 0, and after
// a point at x = 5 the next is at 6.
void TCWGraphPlot::AppendY(double y) {
    const int n = Count();
    AppendXY(n == 0 ? 0.0 : Point(n - 1).x() + 1.0, y);
}

// The sorted graph can hold a series as long as x never falls; equal x is still in order. The
// first step back moves everything to the curve, since sorting by x would join the points of a
// track in the wrong order. The plot then stays a curve until Clear.
void TCWGraphPlot::AppendXY(double x, double y) {
    if (!curve_on_) {
        const auto& d = *sorted_->data();
        // The empty test must come first, as there is no last point to compare with otherwise.
        if (d.isEmpty() || x >= (d.constEnd() - 1)->key) {
            sorted_->addData(x, y);  // at the end: no sorting
            graph_->Changed();
            return;
        }
        MoveToCurve();
    }
    curve_->addData(x, y);  // order index = the last + 1
    // Thousands of smoothed thick segments in any direction cost more than the smoothing shows.
    if (curve_->dataCount() == 8000) curve_->setAntialiased(false);
    graph_->Changed();
}

// Numbers the points 0, 1, 2 and so on in their sorted order, which until now was also their order
// of arrival, so points added later follow on.
void TCWGraphPlot::MoveToCurve() {
    const auto& d = *sorted_->data();
    QVector<double> t, k, v;
    t.reserve(d.size());
    k.reserve(d.size());
    v.reserve(d.size());
    int i = 0;
    for (auto it = d.constBegin(); it != d.constEnd(); ++it, ++i) {
        t << i;
        k << it->key;
        v << it->value;
    }
    curve_->setData(t, k, v, true);
    // Must come before the clear below: d refers to the sorted graph's own data, and its size
    // would then read 0. It also covers a series already past 8000 points, which the equality test
    // in AppendXY would miss.
    curve_->setAntialiased(d.size() < 8000);
    sorted_->data()->clear();
    sorted_->setVisible(false);
    curve_->setVisible(true);
    curve_on_ = true;
}

// Goes back to the sorted graph and restores the curve's smoothing for the next series; colour,
// line and marker settings remain.
void TCWGraphPlot::Clear() {
    sorted_->data()->clear();
    curve_->data()->clear();
    curve_->setAntialiased(true);
    curve_on_ = false;
    sorted_->setVisible(true);
    curve_->setVisible(false);
    graph_->Changed();
}

int TCWGraphPlot::Count() const { return curve_on_ ? curve_->dataCount() : sorted_->dataCount(); }

// Points count from 0, unlike plots and cursors. On an empty plot every index throws.
QPointF TCWGraphPlot::Point(int i) const {
    if (i < 0 || i >= Count())
        throw std::out_of_range("point " + std::to_string(i) + " outside 0.." + std::to_string(Count() - 1));
    if (curve_on_) {
        auto it = curve_->data()->at(i);
        return {it->key, it->value};
    }
    auto it = sorted_->data()->at(i);
    return {it->key, it->value};
}

bool TCWGraphPlot::Extent(bool keys, bool positiveOnly, double& lo, double& hi) const {
    return curve_on_ ? ExtentOf(*curve_->data(), keys, positiveOnly, lo, hi)
                     : ExtentOf(*sorted_->data(), keys, positiveOnly, lo, hi);
}

void TCWGraphPlot::SetColor(const QColor& c) {
    color_ = c;
    ApplyStyle();
}

void TCWGraphPlot::SetLineVisible(bool on) {
    line_ = on;
    ApplyStyle();
}

void TCWGraphPlot::SetPointStyle(TCWPointStyle s) {
    points_ = s;
    ApplyStyle();
}

// Both stores get the same style, so moving to the curve needs no restyling. color_ keeps the
// colour as set and the fading is worked out here, which is why ColorsChanged has to call this
// again.
void TCWGraphPlot::ApplyStyle() {
    const QColor c = graph_->Shown(color_);
    const QPen pen(c, 2.0);
    const QCPScatterStyle marker = Marker(points_, c);
    sorted_->setPen(pen);
    sorted_->setLineStyle(line_ ? QCPGraph::lsLine : QCPGraph::lsNone);
    sorted_->setScatterStyle(marker);
    curve_->setPen(pen);
    curve_->setLineStyle(line_ ? QCPCurve::lsLine : QCPCurve::lsNone);
    curve_->setScatterStyle(marker);
    graph_->Changed();
}

// ---- cursor ----

TCWGraphCursor::TCWGraphCursor(TCWGraph* graph, QCPItemStraightLine* v, QCPItemStraightLine* h)
    : graph_(graph), v_(v), h_(h) {
    // The lines cannot be selected by the canvas; dragging them is handled in OnPress and OnMove.
    for (auto* line : {v_, h_}) {
        line->setPen(QPen(kCursorColor, 1.5));
        line->setSelectable(false);
        line->setClipToAxisRect(true);
    }
    Place();
}

void TCWGraphCursor::SetX(double v) {
    x_ = v;
    Place();
}

void TCWGraphCursor::SetY(double v) {
    y_ = v;
    Place();
}

// Second coordinates 1 and 2 are valid on linear and logarithmic axes alike.
void TCWGraphCursor::Place() {
    v_->point1->setCoords(x_, 1);
    v_->point2->setCoords(x_, 2);
    h_->point1->setCoords(1, y_);
    h_->point2->setCoords(2, y_);
    graph_->Changed();
}

// ---- graph ----

TCWGraph::TCWGraph(QWidget* parent, int plots, int cursors) : TCWControl(parent), canvas_(new QCustomPlot(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(canvas_);
    canvas_->setMouseTracking(true);
    canvas_->setNoAntialiasingOnDrag(true);
    // Thick lines through thousands of points are drawn segment by segment: one long stroked path
    // with self-crossings takes seconds to fill.
    canvas_->setPlottingHint(QCP::phFastPolylines, true);
    canvas_->setSelectionRectMode(QCP::srmNone);

    QFont ticks = font();
    // A font sized in pixels reports -1 points, so the lower bound of 10 also covers that case.
    ticks.setPointSizeF(std::max(ticks.pointSizeF(), 10.0));
    QFont caption = ticks;
    caption.setBold(true);
    for (QCPAxis* a : {canvas_->xAxis, canvas_->yAxis}) {
        a->setTickLabelFont(ticks);
        a->setLabelFont(caption);
        a->grid()->setSubGridVisible(false);
    }
    // The flag tells which half of a point the axis scales to: x takes the keys, y the values.
    x_.reset(new TCWGraphAxis(this, canvas_->xAxis, true));
    y_.reset(new TCWGraphAxis(this, canvas_->yAxis, false));
    SetPlotCount(plots);
    SetCursorCount(cursors);
    SetTrackMode(TrackMode_DragCursor);
    // Runs after the plots exist, since it restyles them as well.
    ColorsChanged();

    connect(canvas_, &QCustomPlot::mousePress, this, &TCWGraph::OnPress);
    connect(canvas_, &QCustomPlot::mouseMove, this, &TCWGraph::OnMove);
    connect(canvas_, &QCustomPlot::mouseRelease, this, [this] { dragged_ = -1; });
    connect(canvas_, &QCustomPlot::mouseDoubleClick, this,
            [this](QMouseEvent* e) { emit DblClick(Mouse(e, e->button())); });
}

// The canvas goes first: its signals still reach the axis, plot and cursor objects while it dies.
TCWGraph::~TCWGraph() { delete canvas_; }

TCWGraphAxis& TCWGraph::Axes(int i) {
    if (i == 1) return *x_;
    if (i == 2) return *y_;
    throw std::out_of_range("axis " + std::to_string(i) + " outside 1..2");
}

TCWGraphPlot& TCWGraph::Plots(int n) { return Item(plots_, n, "plot"); }
TCWGraphCursor& TCWGraph::Cursors(int n) { return Item(cursors_, n, "cursor"); }

// Shrinks and grows at the end, so the remaining plots keep their numbers and data. A negative
// count means none. The canvas owns the two drawing objects of a plot, so they are removed through
// it before the plot that points to them goes.
void TCWGraph::SetPlotCount(int n) {
    n = std::max(n, 0);
    while (int(plots_.size()) > n) {
        canvas_->removePlottable(plots_.back()->sorted_);
        canvas_->removePlottable(plots_.back()->curve_);
        plots_.pop_back();
    }
    while (int(plots_.size()) < n) {
        auto* g = new QCPGraph(canvas_->xAxis, canvas_->yAxis);
        auto* c = new ThinCurve(canvas_->xAxis, canvas_->yAxis);
        plots_.emplace_back(new TCWGraphPlot(this, g, c, int(plots_.size()) + 1));
    }
    Changed();
}

void TCWGraph::SetCursorCount(int n) {
    n = std::max(n, 0);
    // Ends a drag, whose index might no longer exist in the new list.
    dragged_ = -1;
    while (int(cursors_.size()) > n) {
        canvas_->removeItem(cursors_.back()->v_);
        canvas_->removeItem(cursors_.back()->h_);
        cursors_.pop_back();
    }
    while (int(cursors_.size()) < n) {
        auto* v = new QCPItemStraightLine(canvas_);
        auto* h = new QCPItemStraightLine(canvas_);
        // The canvas's topmost layer, so that plots do not cover the cursors.
        v->setLayer("overlay");
        h->setLayer("overlay");
        cursors_.emplace_back(new TCWGraphCursor(this, v, h));
    }
    Changed();
}

// Empties the plots but keeps their number and style; the axis ranges stay as they are.
void TCWGraph::ClearData() {
    for (auto& p : plots_) p->Clear();
}

void TCWGraph::SetTrackMode(int mode) {
    track_ = mode;
    dragged_ = -1;
    // Dragging the range is enabled for panning alone; in the other modes the canvas leaves the
    // ranges alone while the mouse drags.
    canvas_->setInteractions(mode == TrackMode_Pan ? QCP::Interactions(QCP::iRangeDrag) : QCP::Interactions());
    canvas_->axisRect()->setRangeDrag(Qt::Horizontal | Qt::Vertical);
    canvas_->axisRect()->setRangeZoom(Qt::Horizontal | Qt::Vertical);
    canvas_->setSelectionRectMode(mode == TrackMode_Zoom ? QCP::srmZoom : QCP::srmNone);
}

// Draws before it returns, for a caller that cannot wait for the event loop.
void TCWGraph::Redraw() { canvas_->replot(QCustomPlot::rpImmediateRefresh); }

// Queued requests merge into one redraw in the event loop, so adding a thousand points in a row
// does not draw a thousand times.
void TCWGraph::Changed() { canvas_->replot(QCustomPlot::rpQueuedReplot); }

// Also runs when the control is enabled or disabled, so text, lines and plots fade together. Grid
// lines are mixed from both colours and stay fainter than the axes.
void TCWGraph::ColorsChanged() {
    const QColor fore = Shown(ForeColor()), back = BackColor();
    canvas_->setBackground(back);
    for (QCPAxis* a : {canvas_->xAxis, canvas_->yAxis}) {
        a->setBasePen(QPen(fore, 1.5));
        a->setTickPen(QPen(fore, 1.5));
        a->setSubTickPen(QPen(fore, 1.0));
        a->setTickLabelColor(fore);
        a->setLabelColor(fore);
        a->grid()->setPen(QPen(Mix(back, fore, 0.18), 1.0));
        a->grid()->setZeroLinePen(QPen(Mix(back, fore, 0.45), 1.0));
    }
    for (auto& p : plots_) p->ApplyStyle();
    if (canvas_->selectionRect()) canvas_->selectionRect()->setPen(QPen(fore, 1.0, Qt::DashLine));
    Changed();
}

// The caller passes the buttons: a press gives the one that changed, a move all those held. x and
// y come from the unrounded position, pos is the nearest whole pixel.
TCWGraphMouse TCWGraph::Mouse(const QMouseEvent* e, Qt::MouseButtons buttons) const {
    TCWGraphMouse m;
    m.button = buttons;
    m.shift = e->modifiers();
    m.pos = e->position().toPoint();
    m.x = canvas_->xAxis->pixelToCoord(e->position().x());
    m.y = canvas_->yAxis->pixelToCoord(e->position().y());
    return m;
}

void TCWGraph::OnPress(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    // The canvas starts its zoom rectangle for any button right after this signal; only the left one
    // zooms, a right press belongs to the program (measure on demand, rescale dialog).
    if (track_ == TrackMode_Zoom)
        canvas_->setSelectionRectMode(e->button() == Qt::LeftButton ? QCP::srmZoom : QCP::srmNone);
    if (track_ == TrackMode_DragCursor && e->button() == Qt::LeftButton && !cursors_.empty() &&
        canvas_->axisRect()->rect().contains(pos)) {
        // Takes the cursor whose crossing is nearest in pixels, so that the units of the axes do
        // not matter: 30 across and 40 down is 50 away. On a tie the lower number wins.
        double best = std::numeric_limits<double>::infinity();
        dragged_ = 0;
        for (size_t i = 0; i < cursors_.size(); ++i) {
            const double dx = canvas_->xAxis->coordToPixel(cursors_[i]->x_) - pos.x();
            const double dy = canvas_->yAxis->coordToPixel(cursors_[i]->y_) - pos.y();
            const double d = std::hypot(dx, dy);
            if (d < best) {
                best = d;
                dragged_ = int(i);
            }
        }
        // The cursor jumps to the press at once and before MouseDown goes out, so a handler
        // already reads its new place.
        DragCursorTo(pos);
    }
    emit MouseDown(Mouse(e, e->button()));
}

void TCWGraph::OnMove(QMouseEvent* e) {
    // The cursor moves before the event here too.
    if (dragged_ >= 0 && (e->buttons() & Qt::LeftButton)) DragCursorTo(e->position().toPoint());
    emit MouseMove(Mouse(e, e->buttons()));
}

void TCWGraph::DragCursorTo(const QPoint& pos) {
    if (dragged_ < 0 || dragged_ >= int(cursors_.size())) return;
    const QRect r = canvas_->axisRect()->rect();
    // Held at the edge of the plot area, so a drag beyond it cannot carry the cursor out of the
    // visible range.
    const double px = std::clamp(pos.x(), r.left(), r.right());
    const double py = std::clamp(pos.y(), r.top(), r.bottom());
    TCWGraphCursor& c = *cursors_[size_t(dragged_)];
    // Sets both coordinates directly and places the lines once, where SetX and SetY would do it
    // twice.
    c.x_ = canvas_->xAxis->pixelToCoord(px);
    c.y_ = canvas_->yAxis->pixelToCoord(py);
    c.Place();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_cwgraph.cpp"
