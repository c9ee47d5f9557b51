// The controls that show the pseudo sections: an image control shows one canvas of psection_draw.h with
// its hover label and reports mouse presses and moves in canvas pixels; a legend panel shows the 16
// colour shapes of one section. Their sizes are the sizes the drawing and the legends work with. While
// an image control is out of sight its image is not painted; it is painted whole when it is shown.
#pragma once
#include <QWidget>

#include "survey/psection_draw.h"
#include "survey/psection_legend.h"

class QLabel;

struct pSection_Mouse {
    pSection_Image_Id image;
    Qt::MouseButton button = Qt::NoButton;
    Qt::KeyboardModifiers shift;
    int32_t x = 0, y = 0;
    bool double_click = false;
};
Q_DECLARE_METATYPE(pSection_Mouse)

class T_pSection_Image_View : public QWidget, public pSection_Image_Observer {
    Q_OBJECT
public:
    explicit T_pSection_Image_View(pSection_Image_Id id, QWidget* parent = nullptr);
    ~T_pSection_Image_View() override;

    pSection_Image_Id Id() const { return id_; }
    QLabel* Label() const { return label_; }

    void pSection_Image_Changed(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void pSection_Label_Changed() override;

signals:
    // Only once a box was drawn (the image's mouse-down event is set by the drawing).
    void MouseDown(const pSection_Mouse& m);
    void MouseMove(const pSection_Mouse& m);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    pSection_Mouse Mouse(const QMouseEvent* e, bool double_click) const;
    pSection_Image_Type& Image() const { return pSection_Image(id_); }

    pSection_Image_Id id_;
    QLabel* label_;
};

class T_pSection_Legend_View : public QWidget, public pSection_Legend_Observer {
    Q_OBJECT
public:
    explicit T_pSection_Legend_View(pSection_Quantity q, QWidget* parent = nullptr);
    ~T_pSection_Legend_View() override;

    void pSection_Legend_Changed() override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    void Take_Geometry();
    pSection_Quantity q_;
};
