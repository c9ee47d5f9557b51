/*
 * Shows canvases and legend shapes held in shared records, and feeds size, visibility and mouse
 * input back. The first control created for an image or legend registers as its Observer and gets
 * the change calls; a further one paints too but leaves that registration alone. Image and legend
 * changes only schedule a repaint, and the paint handlers then read the shared record. A resize
 * stores the new size there without redrawing the canvas or rebuilding the shapes.
 */
#include "survey/psection_view.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "survey/psection_hittest.h"

T_pSection_Image_View::T_pSection_Image_View(pSection_Image_Id id, QWidget* parent)
    : QWidget(parent), id_(id), label_(new QLabel(this)) {
    pSection_Image_Type& image = Image();
    setObjectName(QString::fromStdString(image.Name));
    // Without tracking Qt sends moves only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A hover label must be read at a glance outdoors: dark text on a pale, opaque box with a frame.
    label_->setObjectName(QString::fromStdString(image.Label.Name));
    label_->setAutoFillBackground(true);
    label_->setStyleSheet("QLabel { background: #FFFFE1; color: black; border: 1px solid black; }");
    label_->setFont(pSection_Label_Font());
    label_->setAlignment(Qt::AlignCenter);
    // Moves and clicks over the label reach the image control beneath it, so the label does not
    // interrupt hovering.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->hide();
    if (image.Observer == nullptr) {
        image.Observer = this;
        image.Out_Of_Sight = true;  // until it is shown
    }
    resize(image.Width, image.Height);
}

T_pSection_Image_View::~T_pSection_Image_View() {
    // A second control for the same image must not detach the registered one.
    if (Image().Observer != this) return;
    Image().Observer = nullptr;
    // Without a control the image is drawn as it comes.
    Image().Out_Of_Sight = false;
    Image().Owed = false;
}

void T_pSection_Image_View::pSection_Image_Changed(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Both corners are inclusive: x1 = 10 and x2 = 19 repaint 10 columns.
    update(QRect(QPoint(x1, y1), QPoint(x2, y2)));
}

void T_pSection_Image_View::pSection_Label_Changed() {
    const pSection_Label_Type& l = Image().Label;
    label_->setText(QString::fromStdString(l.Caption));
    label_->setGeometry(l.Left, l.Top, l.Width, l.Height);
    label_->setVisible(l.Visible);
    if (l.Visible) label_->raise();
}

void T_pSection_Image_View::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QRect area = e->rect();
    // WA_OpaquePaintEvent keeps Qt from clearing the area, so it is filled here. The fill stays
    // visible where the canvas is null or too small.
    p.fillRect(area, QColor(QRgb(pSection_Background)));
    const QImage& canvas = Image().Canvas;
    if (!canvas.isNull()) p.drawImage(area.topLeft(), canvas, area);
}

void T_pSection_Image_View::resizeEvent(QResizeEvent* e) {
    Image().Width = width();
    Image().Height = height();
    QWidget::resizeEvent(e);
}

void T_pSection_Image_View::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (Image().Observer != this) return;
    // Visibility and size are brought up to date before the owed drawing, which works on the same
    // record.
    Image().Out_Of_Sight = false;
    Image().Width = width();
    Image().Height = height();
    pSection_Draw_Owed(Image());
}

void T_pSection_Image_View::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (Image().Observer == this) Image().Out_Of_Sight = true;
}

pSection_Mouse T_pSection_Image_View::Mouse(const QMouseEvent* e, bool double_click) const {
    const QPoint pos = e->position().toPoint();
    return pSection_Mouse{id_, e->button(), e->modifiers(), pos.x(), pos.y(), double_click};
}

void T_pSection_Image_View::mousePressEvent(QMouseEvent* e) {
    if (Image().OnMouseDown_set) emit MouseDown(Mouse(e, false));
}

// Qt sends press, release and then the double click, so a receiver first gets MouseDown with
// double_click false and then one with true.
void T_pSection_Image_View::mouseDoubleClickEvent(QMouseEvent* e) {
    if (Image().OnMouseDown_set) emit MouseDown(Mouse(e, true));
}

void T_pSection_Image_View::mouseMoveEvent(QMouseEvent* e) { emit MouseMove(Mouse(e, false)); }

T_pSection_Legend_View::T_pSection_Legend_View(pSection_Quantity q, QWidget* parent) : QWidget(parent), q_(q) {
    pSection_Legend_Type& legend = pSection_Legend(q_);
    setObjectName(QString::fromStdString(legend.Panel));
    if (legend.Observer == nullptr) legend.Observer = this;
    Take_Geometry();
}

T_pSection_Legend_View::~T_pSection_Legend_View() {
    if (pSection_Legend(q_).Observer == this) pSection_Legend(q_).Observer = nullptr;
}

void T_pSection_Legend_View::pSection_Legend_Changed() { update(); }

// Records the geometry only; the shapes keep their old size until pSection_Create_Color_Scales
// runs.
void T_pSection_Legend_View::Take_Geometry() {
    pSection_Legend_Type& legend = pSection_Legend(q_);
    legend.Panel_Left = x();
    legend.Panel_Width = width();
    legend.Panel_Height = height();
}

void T_pSection_Legend_View::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Qt::black);
    for (const pSection_Shape_Type& s : pSection_Legend(q_).Shapes) {
        p.setBrush(QColor(QRgb(s.Brush)));
        // With a one-pixel pen drawRect covers one pixel more than the size it is given, so Width
        // 21 is passed as 20 and fills columns 0 to 20.
        p.drawRect(s.Left, s.Top, s.Width - 1, s.Height - 1);
    }
}

void T_pSection_Legend_View::resizeEvent(QResizeEvent* e) {
    Take_Geometry();
    QWidget::resizeEvent(e);
}

void T_pSection_Legend_View::moveEvent(QMoveEvent* e) {
    Take_Geometry();
    QWidget::moveEvent(e);
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_psection_view.cpp"
