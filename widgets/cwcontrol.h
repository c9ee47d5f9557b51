// What every chart and gauge control shares: Enabled, ForeColor and BackColor, and the value scale
// (minimum, maximum, linear or logarithmic) that the knob and the slide draw their pointers on.
#pragma once
#include <QColor>
#include <QWidget>

class TCWControl : public QWidget {
    Q_OBJECT
public:
    explicit TCWControl(QWidget* parent = nullptr);

    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool on) { setEnabled(on); }
    QColor ForeColor() const { return fore_; }
    void SetForeColor(const QColor& c);
    QColor BackColor() const { return back_; }
    void SetBackColor(const QColor& c);

    // Greyed towards the background while disabled, so a disabled control reads as such in sunlight.
    QColor Shown(const QColor& c) const;

protected:
    virtual void ColorsChanged() { update(); }
    void changeEvent(QEvent* e) override;

private:
    QColor fore_{0x1a, 0x1a, 0x1a};
    QColor back_{Qt::white};
};

class TCWScale {
public:
    explicit TCWScale(QWidget* owner) : owner_(owner) {}

    double Minimum() const { return min_; }
    void SetMinimum(double v);
    double Maximum() const { return max_; }
    void SetMaximum(double v);
    bool Log() const { return log_; }
    void SetLog(bool on);

    // Where a value sits on the scale, 0 at the minimum and 1 at the maximum, clamped.
    double Fraction(double v) const;
    double ValueAt(double fraction) const;
    // Values worth a labelled tick: both ends and round steps between, about `count` of them, or the
    // decades of a logarithmic scale.
    QList<double> Ticks(int count) const;

private:
    QWidget* owner_;
    double min_ = 0.0;
    double max_ = 10.0;
    bool log_ = false;
};

// A scale or pointer value as a short label: about four significant digits, no trailing zeros, an
// exponent only for very small or very large values.
QString CW_Number_Text(double v);
