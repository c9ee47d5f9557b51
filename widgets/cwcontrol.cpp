#include "widgets/cwcontrol.h"

#include <QEvent>
#include <algorithm>
#include <cmath>

TCWControl::TCWControl(QWidget* parent) : QWidget(parent) {}

void TCWControl::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange) ColorsChanged();
    QWidget::changeEvent(e);
}

void TCWControl::SetForeColor(const QColor& c) {
    fore_ = c;
    ColorsChanged();
}

void TCWControl::SetBackColor(const QColor& c) {
    back_ = c;
    ColorsChanged();
}

QColor TCWControl::Shown(const QColor& c) const {
    if (isEnabled()) return c;
    const QColor b = back_;
    return QColor((c.red() + 2 * b.red()) / 3, (c.green() + 2 * b.green()) / 3, (c.blue() + 2 * b.blue()) / 3);
}

void TCWScale::SetMinimum(double v) {
    min_ = v;
    owner_->update();
}

void TCWScale::SetMaximum(double v) {
    max_ = v;
    owner_->update();
}

void TCWScale::SetLog(bool on) {
    log_ = on;
    owner_->update();
}

double TCWScale::Fraction(double v) const {
    double f = 0.0;
    if (log_) {
        if (min_ <= 0 || max_ <= 0 || v <= 0 || min_ == max_) return 0.0;
        f = std::log(v / min_) / std::log(max_ / min_);
    } else {
        if (max_ == min_) return 0.0;
        f = (v - min_) / (max_ - min_);
    }
    if (!std::isfinite(f)) return 0.0;
    return std::clamp(f, 0.0, 1.0);
}

double TCWScale::ValueAt(double fraction) const {
    fraction = std::clamp(fraction, 0.0, 1.0);
    // The ends exactly: callers compare a value with the scale maximum.
    if (fraction <= 0.0) return min_;
    if (fraction >= 1.0) return max_;
    if (log_ && min_ > 0 && max_ > 0) return min_ * std::pow(max_ / min_, fraction);
    return min_ + fraction * (max_ - min_);
}

QList<double> TCWScale::Ticks(int count) const {
    QList<double> t;
    const double lo = std::min(min_, max_), hi = std::max(min_, max_);
    if (log_ && lo > 0) {
        const int first = int(std::ceil(std::log10(lo) - 1e-9)), last = int(std::floor(std::log10(hi) + 1e-9));
        if (last - first >= 1 && last - first <= 12) {
            for (int e = first; e <= last; ++e) t << std::pow(10.0, e);
            return t;
        }
    }
    if (hi == lo || count < 1) return {lo};
    // Round steps (1, 2, 2.5, 5 times a power of ten) between the two ends, which are always labelled.
    const double raw = (hi - lo) / count, decade = std::pow(10.0, std::floor(std::log10(raw * 0.7)));
    double step = decade * 10;
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (decade * m >= raw * 0.7) {
            step = decade * m;
            break;
        }
    t << lo;
    // Counted steps: on a scale narrower than its numbers' resolution, v + step == v.
    const double first = std::ceil(lo / step);
    for (int k = 0; k <= 2 * count + 2; ++k) {
        const double v = (first + k) * step;
        if (!(v < hi)) break;
        if (v - lo > 0.3 * step && hi - v > 0.3 * step) t << v;
    }
    t << hi;
    return t;
}

QString CW_Number_Text(double v) {
    if (!std::isfinite(v)) return QString::number(v);  // the digit count below needs a finite value
    const double a = std::abs(v);
    if (a < 1e-12) return "0";
    if (a < 1e-3 || a >= 1e6) return QString::number(v, 'g', 4);
    // Four significant digits, but never an exponent for a plain reading like 12345.
    const int before = int(std::floor(std::log10(a))) + 1;
    QString t = QString::number(v, 'f', std::max(0, 4 - before));
    if (t.contains('.')) {
        while (t.endsWith('0')) t.chop(1);
        if (t.endsWith('.')) t.chop(1);
    }
    return t;
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_cwcontrol.cpp"
