#include "widgets/cwbutton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

TCWButton::TCWButton(QWidget* parent) : TCWControl(parent) {}

void TCWButton::SetValue(bool on) {
    on_ = on;
    update();
}

void TCWButton::SetOnColor(const QColor& c) {
    onColor_ = c;
    update();
}

void TCWButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), BackColor());
    const double d = std::min(width(), height()) - 3.0;
    const QRectF lamp((width() - d) / 2.0, (height() - d) / 2.0, d, d);
    // Lit: bright with a highlight; dark: a flat grey, so on and off differ in brightness, not hue alone.
    const QColor base = Shown(on_ ? onColor_ : QColor(0x55, 0x55, 0x55));
    QRadialGradient g(lamp.center() - QPointF(d * 0.18, d * 0.18), d * 0.65);
    g.setColorAt(0.0, on_ ? base.lighter(170) : base.lighter(125));
    g.setColorAt(1.0, on_ ? base : base.darker(115));
    p.setBrush(g);
    p.setPen(QPen(Shown(ForeColor()), std::max(1.5, d * 0.08)));
    p.drawEllipse(lamp);
}

void TCWButton::mousePressEvent(QMouseEvent* e) { pressed_ = e->button() == Qt::LeftButton; }

void TCWButton::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click) emit Click();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_cwbutton.cpp"
