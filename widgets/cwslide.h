// The linear gauge control: up to four pointers on one horizontal scale (A, B, M and N of a data point, or
// a single progress pointer, drawn as a filled bar), a caption above it, and a click event. The slide
// only shows values; a click does not move a pointer.
#pragma once
#include <vector>

#include "widgets/cwcontrol.h"

class TCWSlidePointer {
public:
    double Value() const { return value_; }
    void SetValue(double v);
    bool Visible() const { return visible_; }
    void SetVisible(bool on);
    QString Caption() const { return caption_; }  // a letter drawn on the pointer, e.g. "A"
    void SetCaption(const QString& text);

private:
    friend class TCWSlide;
    explicit TCWSlidePointer(QWidget* owner) : owner_(owner) {}
    QWidget* owner_;
    double value_ = 0.0;
    bool visible_ = true;
    QString caption_;
};

class TCWSlide : public TCWControl {
    Q_OBJECT
public:
    static constexpr int MaxPointers = 4;
    explicit TCWSlide(QWidget* parent = nullptr, int pointers = 1);

    double Value() const { return pointers_[0].Value(); }  // pointer 1
    void SetValue(double v) { pointers_[0].SetValue(v); }
    TCWScale& Scale() { return scale_; }
    const TCWScale& Scale() const { return scale_; }

    // Index outside 1..PointerCount() is a caller's fault: std::out_of_range.
    TCWSlidePointer& Pointers(int n);
    int PointerCount() const { return count_; }
    void SetPointerCount(int n);  // 1..4

    QString Caption() const { return caption_; }
    void SetCaption(const QString& text);

    QSize sizeHint() const override { return {320, 78}; }
    QSize minimumSizeHint() const override { return {120, 62}; }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TCWScale scale_{this};
    std::vector<TCWSlidePointer> pointers_;
    int count_ = 1;
    QString caption_;
    bool pressed_ = false;
};
