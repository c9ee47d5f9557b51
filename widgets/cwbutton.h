// The lamp control: a round light that is on or off, with a click event. A click does not switch it;
// the program decides what the lamp shows.
#pragma once
#include "widgets/cwcontrol.h"

class TCWButton : public TCWControl {
    Q_OBJECT
public:
    explicit TCWButton(QWidget* parent = nullptr);

    bool Value() const { return on_; }
    void SetValue(bool on);
    QColor OnColor() const { return onColor_; }
    void SetOnColor(const QColor& c);  // green unless set (low and high lamps take their own)

    QSize sizeHint() const override { return {30, 30}; }
    QSize minimumSizeHint() const override { return {16, 16}; }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool on_ = false;
    bool pressed_ = false;
    QColor onColor_{0x1e, 0xc8, 0x28};
};
