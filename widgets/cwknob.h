// The round gauge control: one pointer on a 270-degree scale, with the value written large below it.
// Dragging the pointer with the left mouse button sets the value; every change of the value, by the user
// or by code, raises PointerValueChanged.
#pragma once
#include "widgets/cwcontrol.h"

class TCWKnob : public TCWControl {
    Q_OBJECT
public:
    explicit TCWKnob(QWidget* parent = nullptr);

    double Value() const { return value_; }
    void SetValue(double v);  // kept as written; the pointer stops at the scale's ends
    TCWScale& Scale() { return scale_; }
    const TCWScale& Scale() const { return scale_; }

    QSize sizeHint() const override { return {150, 150}; }
    QSize minimumSizeHint() const override { return {90, 90}; }

signals:
    void PointerValueChanged(double value);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QRectF Dial() const;
    void SetFromMouse(const QPointF& pos);

    TCWScale scale_{this};
    double value_ = 0.0;
};
