/*
 * Draws a horizontal gauge and reports clicks on it. The setters store their value and ask for a
 * repaint; paintEvent then works out the whole layout afresh from the fonts, the widget width, the
 * scale and the pointers, going down from caption to track, markers and tick labels. All four
 * pointers exist from construction on, and count_ decides how many of them are drawn. Press and
 * release share pressed_, which turns the pair into one Click.
 */
#include "widgets/cwslide.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace {
// Current electrodes in warm, potential electrodes in cold colours.
const QColor kPointerColors[TCWSlide::MaxPointers] = {QColor(0xc8, 0x14, 0x14), QColor(0xe0, 0x70, 0x00),
                                                      QColor(0x0b, 0x4f, 0xd0), QColor(0x10, 0x80, 0x80)};
}  // namespace

void TCWSlidePointer::SetValue(double v) {
    value_ = v;
    owner_->update();
}

void TCWSlidePointer::SetVisible(bool on) {
    visible_ = on;
    owner_->update();
}

void TCWSlidePointer::SetCaption(const QString& text) {
    caption_ = text;
    owner_->update();
}

TCWSlide::TCWSlide(QWidget* parent, int pointers) : TCWControl(parent) {
    // All pointers are made here and the vector never grows later, so a reference from Pointers()
    // stays valid for the life of the slide.
    pointers_.reserve(MaxPointers);
    for (int i = 0; i < MaxPointers; ++i) pointers_.push_back(TCWSlidePointer(this));
    SetPointerCount(pointers);
}

TCWSlidePointer& TCWSlide::Pointers(int n) {
    if (n < 1 || n > count_)
        throw std::out_of_range("pointer " + std::to_string(n) + " outside 1.." + std::to_string(count_));
    return pointers_[size_t(n - 1)];
}

void TCWSlide::SetPointerCount(int n) {
    // Out-of-range counts are clamped, not refused: 0 gives 1 and 7 gives 4. Pointers above the
    // count keep their value and caption and show them again when the count rises.
    count_ = std::clamp(n, 1, MaxPointers);
    update();
}

void TCWSlide::SetCaption(const QString& text) {
    caption_ = text;
    update();
}

void TCWSlide::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), BackColor());
    const QColor fore = Shown(ForeColor());

    QFont captionFont = font();
    // A font sized in pixels reports a point size of -1; the lower limit covers that case too.
    captionFont.setPointSizeF(std::max(captionFont.pointSizeF(), 10.0));
    captionFont.setBold(true);
    QFont labelFont = font();
    labelFont.setPointSizeF(std::max(labelFont.pointSizeF(), 9.0));
    const QFontMetricsF cfm(captionFont), lfm(labelFont);

    const QList<double> ticks = scale_.Ticks(4);
    double edge = 6;
    // The margin holds half of the widest tick label, so labels centred on the scale's ends are
    // not cut off: a 40 pixel label gives 40 / 2 + 3 = 23.
    for (double t : ticks) edge = std::max(edge, lfm.horizontalAdvance(CW_Number_Text(t)) / 2 + 3);
    const double left = edge, right = width() - edge;
    const auto X = [&](double v) { return left + (right - left) * scale_.Fraction(v); };

    double y = 2;
    if (!caption_.trimmed().isEmpty()) {
        p.setFont(captionFont);
        p.setPen(fore);
        p.drawText(QRectF(0, y, width(), cfm.height()), Qt::AlignHCenter | Qt::AlignVCenter,
                   cfm.elidedText(caption_, Qt::ElideRight, width()));
        y += cfm.height() + 2;
    }

    // Pointer markers with their letters; neighbours too close for two letters go up a level.
    const double marker = 11, level = cfm.height();
    // Room for two caption levels depends on the count, not on visibility, so hiding a pointer
    // does not make the track jump.
    const double trackTop = y + marker + (count_ > 1 ? 2 * level : 0) + 2;
    const double trackH = 9;
    p.setPen(Qt::NoPen);
    p.setBrush(Shown(QColor(0xd6, 0xd6, 0xd6)));
    p.drawRoundedRect(QRectF(left, trackTop, right - left, trackH), 3, 3);
    if (count_ == 1 && pointers_[0].Visible()) {  // a single pointer reads as a filled bar
        p.setBrush(Shown(kPointerColors[2]));
        p.drawRoundedRect(QRectF(left, trackTop, X(pointers_[0].Value()) - left, trackH), 3, 3);
    }

    std::vector<int> order;
    for (int i = 0; i < count_; ++i)
        if (pointers_[size_t(i)].Visible()) order.push_back(i);
    // The caption placement below looks only at captions already drawn, so it needs the pointers
    // from left to right. Equal positions keep pointer order, with the higher number painted on
    // top.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return X(pointers_[size_t(a)].Value()) < X(pointers_[size_t(b)].Value()); });
    // Far off to the left, so that the first caption finds level 0 free.
    double lastX[2] = {-1e9, -1e9};
    p.setFont(captionFont);
    for (int i : order) {
        const TCWSlidePointer& ptr = pointers_[size_t(i)];
        const double x = X(ptr.Value());
        // The colour goes with the pointer's number, not with its place in the sorted order.
        const QColor col = Shown(kPointerColors[i]);
        QPainterPath tri;
        tri.moveTo(x, trackTop + trackH - 1);
        tri.lineTo(x - marker * 0.6, trackTop - marker);
        tri.lineTo(x + marker * 0.6, trackTop - marker);
        tri.closeSubpath();
        p.setPen(QPen(col.darker(140), 1));
        p.setBrush(col);
        p.drawPath(tri);
        if (!ptr.Caption().isEmpty()) {
            const double w = cfm.horizontalAdvance(ptr.Caption()) + 4;
            // With w = 20 and captions at 100, 110 and 125, the second goes up, being 10 from the
            // first, and the third returns to level 0, being 25 from it.
            const int lv = (x - lastX[0] >= w) ? 0 : 1;
            lastX[lv] = x;
            p.setPen(col);
            p.drawText(QRectF(x - w / 2, trackTop - marker - level * (lv + 1), w, level), Qt::AlignCenter, ptr.Caption());
        }
    }

    // Scale ticks and labels below the track.
    p.setFont(labelFont);
    const double tickTop = trackTop + trackH + 1;
    for (double t : ticks) {
        const double x = X(t);
        p.setPen(QPen(fore, 1.5));
        p.drawLine(QPointF(x, tickTop), QPointF(x, tickTop + 4));
        const QString text = CW_Number_Text(t);
        const double w = lfm.horizontalAdvance(text) + 2;
        p.drawText(QRectF(x - w / 2, tickTop + 4, w, lfm.height()), Qt::AlignCenter, text);
    }
}

// Pressing another button clears the flag, so a left press followed by a right press no longer
// counts as a click.
void TCWSlide::mousePressEvent(QMouseEvent* e) { pressed_ = e->button() == Qt::LeftButton; }

void TCWSlide::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    // Cleared before the signal goes out, so a slot already finds the press finished.
    pressed_ = false;
    if (click) emit Click();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_cwslide.cpp"
