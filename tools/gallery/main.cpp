// Shows every chart and gauge control in its states, to judge their look. With `--png <file>` the window
// is drawn once, saved as a PNG and the program ends (works with QT_QPA_PLATFORM=offscreen).
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>
#include <vector>

#include "widgets/cwbutton.h"
#include "widgets/cwgraph.h"
#include "widgets/cwknob.h"
#include "widgets/cwslide.h"
#include "widgets/tools_common_graphutilities.h"

namespace {

// Adding content to the layout makes the box its parent, so deleting the box deletes it too.
QWidget* Titled(const QString& title, QWidget* content) {
    auto* box = new QGroupBox(title);
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(6, 6, 6, 6);
    l->addWidget(content);
    return box;
}

TCWGraph* ContactResistanceGraph() {
    auto* g = new TCWGraph(nullptr, 2, 1);
    g->Axes(1).SetCaption("Electrode");
    g->Axes(2).SetCaption("Resistance (kOhm)");
    Graph_SetXRange(*g, 0, 24);
    Graph_SetYRange(*g, 0, 15);
    const double r[] = {2.1, 2.4, 3.0, 2.8, 9.5, 3.3, 2.2, 1.9, 2.5, 12.8, 3.1, 2.7,
                        2.2, 2.0, 2.6, 3.4, 4.1, 3.8, 2.9, 2.4, 2.2, 1.8, 2.3, 2.6};
    // An extra point at 0 repeats the first value, so the curve starts at the left edge instead of
    // at electrode 1.
    Graph_AddPoint_XY(*g, 1, 0, r[0]);
    for (int e = 1; e <= 24; ++e) Graph_AddPoint_XY(*g, 1, e, r[e - 1]);
    g->Plots(2).SetPointStyle(TCWPointStyle::None);
    Graph_Append_Segment(*g, 2, 0, 10, 24, 10);  // limit line
    // The cursor sits on the highest value: electrode 10 is r[9] = 12.8, above the limit line at
    // 10.
    Graph_SetCursor(*g, 1, 10, 12.8);
    return g;
}

TCWGraph* LogCycleGraph() {
    auto* g = new TCWGraph(nullptr, 3, 0);
    g->Axes(1).SetCaption("Cycle");
    g->Axes(2).SetCaption("Resistivity (Ohm*m)");
    g->Axes(2).SetLog(true);
    for (int c = 1; c <= 30; ++c) {
        // The mean stays between 15 and 65, so the three curves lie between 3 and 390. None
        // reaches zero, which a logarithmic axis could not show.
        const double mean = 40 + 25 * std::sin(c * 0.3);
        Graph_AddPoint_XY_Scale(*g, 1, 1, false, 0, c, mean * 0.2);
        Graph_AddPoint_XY_Scale(*g, 2, 1, false, 0, c, mean);
        Graph_AddPoint_XY_Scale(*g, 3, 1, false, 0, c, mean * 6);
    }
    // Comes after all points are added, so the scaling covers all three curves.
    g->Axes(2).AutoScaleNow();
    Graph_Zoom("y", *g, 2);
    return g;
}

TCWGraph* TrackGraph() {
    auto* g = new TCWGraph(nullptr, 3, 1);
    g->Axes(1).SetCaption("Longitude / Easting (m)");
    g->Axes(2).SetCaption("Latitude / Northing (m)");
    g->Axes(1).SetDecimals(0);
    g->Axes(2).SetDecimals(0);
    g->Plots(1).SetPointStyle(TCWPointStyle::None);
    g->Plots(2).SetPointStyle(TCWPointStyle::Square);
    g->Plots(3).SetPointStyle(TCWPointStyle::None);
    double x = 0, y = 0;
    for (int i = 0; i <= 60; ++i) {  // a boat track that turns back on itself
        x = 40 * std::sin(i * 0.09) + i * 0.8;
        y = 30 * std::cos(i * 0.07) - i * 0.4;
        Graph_AddPoint_XY(*g, 1, x, y);
    }
    // x and y still hold the last track point, so plot 2 is a single square at the current
    // position.
    Graph_ClearPlot_AddPoint(*g, 2, x, y);
    // The point before the last (i = 59), computed with the loop's formulas; it gives the
    // direction of the final step.
    const double px = 40 * std::sin(59 * 0.09) + 59 * 0.8, py = 30 * std::cos(59 * 0.07) - 59 * 0.4;
    // r turns the step of length d into a distance of 4 axis units. The two points differ, so d is
    // not zero.
    const double d = std::hypot(x - px, y - py), r = 4 / d;
    // The middle of the arrow's rear edge, 1.5 * 4 = 6 units behind the tip.
    const double bx = x + (px - x) * 1.5 * r, by = y + (py - y) * 1.5 * r;
    // A vector of length 2 at right angles to the step; added and subtracted, it gives the two
    // rear corners.
    const double nx = -(py - y) / d * 2, ny = (px - x) / d * 2;
    // The outline runs from the tip to one rear corner, to a notch 4 units behind the tip, to the
    // other corner and back to the tip, which closes it.
    for (auto [ax, ay] : std::vector<std::pair<double, double>>{{x, y}, {bx + nx, by + ny}, {x + (px - x) * r, y + (py - y) * r},
                                                                 {bx - nx, by - ny}, {x, y}})
        Graph_AddPoint_XY(*g, 3, ax, ay);
    g->Axes(1).AutoScaleNow();
    g->Axes(2).AutoScaleNow();
    Graph_Zoom("x", *g, 1.1);
    Graph_Zoom("y", *g, 1.1);
    Graph_SetCursor(*g, 1, x, y);
    Graph_LeftMouse_Pan(*g);
    return g;
}

TCWGraph* DisabledGraph() {
    auto* g = new TCWGraph(nullptr, 1, 1);
    g->Axes(1).SetCaption("U (mV)");
    g->Axes(2).SetCaption("dU (%)");
    // The remainders scatter the points without a random generator, so every run draws the same
    // picture. The first x values are 0, 37.7, 75.4 and 13.1, the first y values 0, 6.3, 5.6 and
    // 4.9.
    for (int i = 0; i < 400; ++i) g->Plots(1).AppendXY(std::fmod(i * 37.7, 100.0), std::fmod(i * 13.3, 7.0));
    // Consecutive points jump across the graph, so connecting lines would hide them.
    g->Plots(1).SetLineVisible(false);
    g->Axes(1).AutoScaleNow();
    g->Axes(2).AutoScaleNow();
    g->SetEnabled(false);
    return g;
}

// The scale's kind and limits are set before the value, so the value is given against the final
// range.
TCWKnob* Knob(double min, double max, double value, bool log = false, bool enabled = true) {
    auto* k = new TCWKnob;
    k->Scale().SetLog(log);
    k->Scale().SetMinimum(min);
    k->Scale().SetMaximum(max);
    k->SetValue(value);
    k->SetEnabled(enabled);
    return k;
}

TCWSlide* Abmn(double a, double b, double m, double n, bool showN = true) {
    auto* s = new TCWSlide(nullptr, 4);
    s->Scale().SetMinimum(1);
    s->Scale().SetMaximum(48);
    const char* names[] = {"A", "B", "M", "N"};
    const double v[] = {a, b, m, n};
    // Pointers are numbered from 1 and the arrays from 0, hence i - 1.
    for (int i = 1; i <= 4; ++i) {
        s->Pointers(i).SetCaption(names[i - 1]);
        s->Pointers(i).SetValue(v[i - 1]);
    }
    // A hidden N still has its caption and value; only its display is switched off.
    s->Pointers(4).SetVisible(showN);
    return s;
}

TCWSlide* Progress(const QString& caption, double max, double value, bool enabled = true) {
    auto* s = new TCWSlide;
    s->Scale().SetMaximum(max);
    s->SetValue(value);
    s->SetCaption(caption);
    s->SetEnabled(enabled);
    return s;
}

QWidget* Lamp(const QString& label, bool on, QColor color = QColor(), bool enabled = true) {
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    auto* lamp = new TCWButton;
    lamp->setFixedSize(34, 34);
    // A default-constructed QColor is invalid, which here means that the lamp keeps its own
    // colour.
    if (color.isValid()) lamp->SetOnColor(color);
    lamp->SetValue(on);
    lamp->SetEnabled(enabled);
    l->addWidget(lamp, 0, Qt::AlignHCenter);
    l->addWidget(new QLabel(label), 0, Qt::AlignHCenter);
    return w;
}

// Each widget passes to its titled box and with it to the returned row, so the caller has only the
// row to place.
QWidget* Row(const std::vector<std::pair<QString, QWidget*>>& items) {
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (auto& [title, item] : items) l->addWidget(Titled(title, item));
    return w;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before any widget is created.
    QApplication app(argc, argv);
    QString png;
    // Stops one short of the end, so argv[i + 1] always exists. A trailing "--png" without a name
    // is ignored and the window opens normally; if the option is repeated, the last name wins.
    for (int i = 1; i + 1 < argc; ++i)
        if (QString(argv[i]) == "--png") png = argv[i + 1];

    QWidget window;
    window.setWindowTitle("Chart and gauge controls");
    window.setStyleSheet("QWidget { background: white; } QGroupBox { font-weight: bold; }");
    auto* grid = new QGridLayout(&window);
    grid->addWidget(Titled("Graph: contact resistances, limit line, cursor 1", ContactResistanceGraph()), 0, 0);
    grid->addWidget(Titled("Graph: logarithmic Y, three plots", LogCycleGraph()), 0, 1);
    grid->addWidget(Titled("Graph: track in any order, arrow, pan mode", TrackGraph()), 1, 0);
    grid->addWidget(Titled("Graph: disabled, points only", DisabledGraph()), 1, 1);
    grid->addWidget(Row({{"Knob 0..100", Knob(0, 100, 62)},
                         {"Knob at minimum", Knob(0, 20, 0)},
                         {"Knob logarithmic", Knob(0.1, 1000, 12, true)},
                         {"Knob disabled", Knob(0, 200, 120, false, false)}}),
                    2, 0);
    // The lambda is called on the spot, because the lamps need several statements to become the
    // one widget that Row expects.
    grid->addWidget(Row({{"Lamps", [] {
                              auto* w = new QWidget;
                              auto* l = new QHBoxLayout(w);
                              l->addWidget(Lamp("on", true));
                              l->addWidget(Lamp("off", false));
                              l->addWidget(Lamp("low", true, QColor(0xf0, 0xc0, 0x00)));
                              l->addWidget(Lamp("high", true, QColor(0xe0, 0x10, 0x10)));
                              l->addWidget(Lamp("disabled", true, QColor(), false));
                              return w;
                          }()}}),
                    2, 1);
    auto* slides = new QWidget;
    auto* sl = new QGridLayout(slides);
    sl->addWidget(Titled("Slide: A, B, M, N", Abmn(5, 20, 9, 14)), 0, 0);
    sl->addWidget(Titled("Slide: close pointers, N hidden", Abmn(1, 4, 2, 3, false)), 0, 1);
    sl->addWidget(Titled("Slide: progress with caption", Progress("Measurement running .. 37 of 120", 120, 37)), 1, 0);
    sl->addWidget(Titled("Slide: disabled", Progress("Measurement running .. 5 of 10", 10, 5, false)), 1, 1);
    // Spans both columns, below the graphs in rows 0 and 1 and the knobs and lamps in row 2.
    grid->addWidget(slides, 3, 0, 1, 2);
    // Only the two graph rows have a stretch factor, so they share the spare height equally.
    grid->setRowStretch(0, 3);
    grid->setRowStretch(1, 3);
    window.resize(1150, 1000);

    if (png.isEmpty()) {
        window.show();
        return app.exec();
    }
    // The window is shown in this mode too, so that the controls have their laid-out sizes before
    // the picture is taken.
    window.show();
    QApplication::processEvents();  // lays out, and draws the graphs' queued redraws
    // Draws each graph again at its final size, just before the window is grabbed.
    for (TCWGraph* g : window.findChildren<TCWGraph*>()) g->Redraw();
    // Qt takes the image format from the file name's suffix, so an unknown suffix fails here just
    // like a path that cannot be written, and the exit code is 1.
    if (!window.grab().save(png)) {
        std::fprintf(stderr, "gallery: cannot write %s\n", png.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
