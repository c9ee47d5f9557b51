#include "widgets/cwknob.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
constexpr double kStart = 225.0;  // degrees, counter-clockwise from 3 o'clock: the scale minimum
constexpr double kSweep = 270.0;  // clockwise to the maximum at -45 degrees
const QColor kAccent(0x0b, 0x4f, 0xd0);

double Rad(double deg) { return deg * M_PI / 180.0; }
}  // namespace

TCWKnob::TCWKnob(QWidget* parent) : TCWControl(parent) {}

void TCWKnob::SetValue(double v) {
    if (v == value_) return;
    value_ = v;
    update();
    emit PointerValueChanged(v);
}

QRectF TCWKnob::Dial() const {
    const double side = std::min(width(), height() - 4);
    const double d = side * 0.62;
    return QRectF((width() - d) / 2.0, (height() - side) / 2.0 + side * 0.17, d, d);
}

void TCWKnob::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), BackColor());
    const QColor fore = Shown(ForeColor()), accent = Shown(kAccent);
    const QRectF dial = Dial();
    const QPointF c = dial.center();
    const double r = dial.width() / 2.0;
    const double band = std::max(4.0, r * 0.16);

    // Scale band, then the part up to the value, so the reading shows at a glance.
    const QRectF arc = dial.adjusted(band / 2, band / 2, -band / 2, -band / 2);
    p.setPen(QPen(Shown(QColor(0xd6, 0xd6, 0xd6)), band, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(arc, int(kStart * 16), int(-kSweep * 16));
    const double f = scale_.Fraction(value_);
    p.setPen(QPen(accent, band, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(arc, int(kStart * 16), int(-kSweep * f * 16));

    // Ticks and their labels outside the band.
    QFont small = font();
    small.setPointSizeF(std::max(8.0, r * 0.17));
    p.setFont(small);
    const QFontMetricsF fm(small);
    for (double t : scale_.Ticks(4)) {
        const double a = Rad(kStart - kSweep * scale_.Fraction(t));
        const QPointF dir(std::cos(a), -std::sin(a));
        p.setPen(QPen(fore, 1.5));
        p.drawLine(c + dir * (r + 1), c + dir * (r + band * 0.6));
        const QString text = CW_Number_Text(t);
        const QSizeF s = fm.size(0, text);
        const QPointF at = c + dir * (r + band * 0.6 + 2 + s.height() * 0.55);
        p.drawText(QRectF(at.x() - s.width() / 2 - dir.x() * s.width() / 2, at.y() - s.height() / 2, s.width(),
                          s.height()),
                   Qt::AlignCenter, text);
    }

    // Pointer and hub.
    const double a = Rad(kStart - kSweep * f);
    const QPointF tip = c + QPointF(std::cos(a), -std::sin(a)) * (r - band * 1.2);
    p.setPen(QPen(fore, std::max(2.5, r * 0.07), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(fore);
    p.drawEllipse(c, r * 0.12, r * 0.12);

    // The value, large, in the gap at the bottom of the dial.
    QFont big = font();
    big.setPointSizeF(std::max(9.0, r * 0.30));
    big.setBold(true);
    p.setFont(big);
    p.setPen(fore);
    const QRectF valueBox(0, c.y() + r * 0.45, width(), height() - (c.y() + r * 0.45));
    p.drawText(valueBox, Qt::AlignHCenter | Qt::AlignTop, CW_Number_Text(value_));
}

void TCWKnob::SetFromMouse(const QPointF& pos) {
    const QPointF c = Dial().center();
    double a = std::atan2(-(pos.y() - c.y()), pos.x() - c.x()) * 180.0 / M_PI;  // -180..180
    if (a < -90.0) a += 360.0;  // -90..270: the gap's left half lies beyond the minimum
    SetValue(scale_.ValueAt((kStart - a) / kSweep));
}

void TCWKnob::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) SetFromMouse(e->position());
}

void TCWKnob::mouseMoveEvent(QMouseEvent* e) {
    if (e->buttons() & Qt::LeftButton) SetFromMouse(e->position());
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_cwknob.cpp"
