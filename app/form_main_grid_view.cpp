/*
 * Draws a table state as a scrolling grid with fixed head rows and turns mouse and keys into
 * changes of its current cell. The state holds rows, columns and the current cell; the view keeps
 * its own column widths, and its scroll bars hold the position. Vertical scrolling counts whole
 * rows, horizontal scrolling counts pixels. The table reports changes through the state's View
 * pointer, and the view answers by adjusting the bars and repainting.
 */
#include "app/form_main_grid_view.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

Form_main_Grid_Highlight_Type Form_main_Grid_Highlight;

namespace {

constexpr int kSizing_Grip = 3;  // pixels either side of a column border that start a drag
// Lower limit for a dragged column. At 8 pixels the grip zones of neighbouring borders, 3 pixels
// to each side, do not overlap.
constexpr int kMin_Column = 8;

QString Cell_Text(const mDataShow_Grid_State& g, int32_t col, int32_t row) {
    return QString::fromStdString(mDataShow_Grid_Cell(g, col, row)).trimmed();
}

}  // namespace

T_Form_Main_Grid_View::T_Form_Main_Grid_View(mDataShow_Grid_State& grid, bool highlight, QWidget* parent)
    : QAbstractScrollArea(parent), grid_(grid), highlight_(highlight) {
    // Numbers in columns, read at a glance: a fixed-pitch font, a little larger than the window's.
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // pointSizeF is -1 for a font sized in pixels, and max then takes the other font's size.
    f.setPointSizeF(std::max(f.pointSizeF(), font().pointSizeF()) + 1);
    setFont(f);
    row_height_ = QFontMetrics(f).height() + 4;
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is down, and the cursor could not change
    // over a column border.
    viewport()->setMouseTracking(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(1);
    // The table reaches this view through the pointer, so it is set before the first reset and
    // taken back in the destructor.
    grid_.View = this;
    Grid_Reset();
}

T_Form_Main_Grid_View::~T_Form_Main_Grid_View() {
    if (grid_.View == this) grid_.View = nullptr;
}

int32_t T_Form_Main_Grid_View::Data_Rows() const {
    return std::max(0, grid_.RowCount - mDataShow_Grid_State::FixedRows);
}

int32_t T_Form_Main_Grid_View::Rows_In_Sight() const {
    // Counts full rows only: 210 pixels, rows of 20 and two head rows give (210 - 40) / 20 = 8. At
    // least 1, so paging still moves in a tiny window.
    return std::max(1, (viewport()->height() - mDataShow_Grid_State::FixedRows * row_height_) / row_height_);
}

int32_t T_Form_Main_Grid_View::Top_Row() const {
    // The bar's value is a number of data rows, so the first row below the heads is that value
    // plus the head rows.
    return mDataShow_Grid_State::FixedRows + verticalScrollBar()->value();
}

int32_t T_Form_Main_Grid_View::Column_Width(int32_t col) const {
    return col >= 0 && col < int32_t(widths_.size()) ? widths_[size_t(col)] : 0;
}

int32_t T_Form_Main_Grid_View::Column_Left(int32_t col) const {
    // Measured from the table's left edge, before scrolling. Called with ColCount it gives the
    // full table width.
    int32_t x = 0;
    for (int32_t c = 0; c < col && c < int32_t(widths_.size()); ++c) x += widths_[size_t(c)];
    return x;
}

// The widths of the table, each at least its widest value and its heads in this font.
void T_Form_Main_Grid_View::Take_Columns() {
    // Compared with what was last taken from the table, not with widths_, so widths dragged by the
    // user survive a reset until the table changes its columns.
    if (grid_.ColCount == taken_cols_ && grid_.ColWidths == taken_widths_) return;
    taken_cols_ = grid_.ColCount;
    taken_widths_ = grid_.ColWidths;
    const QFontMetrics m(font());
    widths_.assign(size_t(std::max(grid_.ColCount, 0)), 0);
    for (int32_t c = 0; c < grid_.ColCount; ++c) {
        const int32_t w = c < int32_t(grid_.ColWidths.size()) ? grid_.ColWidths[size_t(c)] : 0;
        // A width of 0 hides the column, whatever text it holds.
        if (w <= 0) continue;
        const int value_w = m.horizontalAdvance(QString(std::max(mDataShow_File_Width(c), 3), QChar('0')));
        const int head_w = std::max(m.horizontalAdvance(Cell_Text(grid_, c, 0)), m.horizontalAdvance(Cell_Text(grid_, c, 1)));
        // The 8 spare pixels cover the 7 that Paint_Cell leaves free at the sides. A table width
        // of 40, a value of 45 and a head of 30 give 53.
        widths_[size_t(c)] = std::max({w, value_w + 8, head_w + 8});
    }
}

void T_Form_Main_Grid_View::Update_Scroll_Bars() {
    QScrollBar* v = verticalScrollBar();
    // With 100 data rows and 8 in sight the range is 0 to 92, and 92 shows the last row at the
    // bottom.
    v->setRange(0, std::max(0, Data_Rows() - Rows_In_Sight()));
    v->setPageStep(Rows_In_Sight());
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, std::max(0, Column_Left(grid_.ColCount) - viewport()->width()));
    h->setPageStep(viewport()->width());
    h->setSingleStep(20);
}

// The current cell in sight, as the table scrolls to a new row.
void T_Form_Main_Grid_View::Show_Current() {
    const int32_t r = grid_.Row - mDataShow_Grid_State::FixedRows;
    if (r >= 0 && r < Data_Rows()) {
        QScrollBar* v = verticalScrollBar();
        // Scrolls just as far as needed: with 8 rows in sight from 0, data row 12 moves the bar to
        // 5, so rows 5 to 12 show.
        if (r < v->value()) v->setValue(r);
        else if (r >= v->value() + Rows_In_Sight()) v->setValue(r - Rows_In_Sight() + 1);
    }
    if (grid_.Col >= 0 && grid_.Col < grid_.ColCount && Column_Width(grid_.Col) > 0) {
        QScrollBar* h = horizontalScrollBar();
        const int left = Column_Left(grid_.Col), right = left + Column_Width(grid_.Col);
        if (left < h->value()) h->setValue(left);
        else if (right > h->value() + viewport()->width()) h->setValue(right - viewport()->width());
    }
}

void T_Form_Main_Grid_View::Grid_Reset() {
    // The order matters: the bar ranges need the new widths, and Show_Current needs the new
    // ranges, since a bar cuts a value off at its range.
    Take_Columns();
    Update_Scroll_Bars();
    Show_Current();
    viewport()->update();
}

void T_Form_Main_Grid_View::Grid_Row_Changed(int32_t) {
    // The row passed in is not used; grid_.Row has to hold the new row before the call.
    Show_Current();
    // The selection may have moved: the rows in sight are painted again, no others.
    viewport()->update();
}

int32_t T_Form_Main_Grid_View::Row_At(int y) const {
    if (y < 0) return -1;
    const int32_t fixed = mDataShow_Grid_State::FixedRows;
    int32_t row = y / row_height_;
    // With rows of 20, two head rows and the bar at 5, y = 70 gives row 7 + (70 - 40) / 20 = 8.
    // The heads do not scroll, so they skip this step.
    if (row >= fixed) row = Top_Row() + (y - fixed * row_height_) / row_height_;
    return row < grid_.RowCount ? row : -1;
}

int32_t T_Form_Main_Grid_View::Col_At(int x) const {
    // Starts left of the viewport by the scrolled distance, so x can be a viewport position. Space
    // right of the last column gives -1.
    int32_t left = -horizontalScrollBar()->value();
    for (int32_t c = 0; c < int32_t(widths_.size()); ++c) {
        const int32_t w = widths_[size_t(c)];
        if (w > 0 && x >= left && x < left + w) return c;
        left += w;
    }
    return -1;
}

QRect T_Form_Main_Grid_View::Cell_Rect(int32_t col, int32_t row) const {
    if (col < 0 || col >= int32_t(widths_.size()) || row < 0 || row >= grid_.RowCount) return {};
    const int32_t fixed = mDataShow_Grid_State::FixedRows;
    int y = row * row_height_;
    if (row >= fixed) {
        const int32_t k = row - Top_Row();
        // k equal to Rows_In_Sight is let through: that is the row partly visible at the bottom
        // edge.
        if (k < 0 || k > Rows_In_Sight()) return {};
        y = (fixed + k) * row_height_;
    }
    return QRect(Column_Left(col) - horizontalScrollBar()->value(), y, widths_[size_t(col)], row_height_);
}

int32_t T_Form_Main_Grid_View::Border_At(int x) const {
    int32_t right = -horizontalScrollBar()->value();
    for (int32_t c = 0; c < int32_t(widths_.size()); ++c) {
        right += widths_[size_t(c)];
        // Hidden columns are skipped, as their border coincides with that of the column before.
        if (widths_[size_t(c)] > 0 && std::abs(x - right) <= kSizing_Grip) return c;
    }
    return -1;
}

void T_Form_Main_Grid_View::Paint_Cell(QPainter& p, const QRect& r, int32_t col, int32_t row, bool fixed,
                                       bool selected) {
    const QPalette& pal = palette();
    // The highlight counts data rows from 1, so its row 1 is grid row 2. Column 0 keeps its normal
    // colours.
    const bool marked = highlight_ && Form_main_Grid_Highlight.on && row == Form_main_Grid_Highlight.row + 1 &&
                        !fixed && col >= 1;
    QColor back = fixed ? pal.color(QPalette::Button) : pal.color(QPalette::Base);
    QColor text = fixed ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Text);
    if (selected) back = pal.color(QPalette::Highlight), text = pal.color(QPalette::HighlightedText);
    // Comes after the selection, so a marked row shows the mark even when it is the current one.
    if (marked) back = Form_main_Grid_Highlight.yellow ? QColor(Qt::yellow) : pal.color(QPalette::Window), text = Qt::black;
    p.fillRect(r, back);
    p.setPen(pal.color(QPalette::Mid));
    // Each cell draws its right and bottom line only; the neighbours supply the other two.
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.setPen(text);
    const QString s = Cell_Text(grid_, col, row);
    if (marked) {
        p.drawText(r.adjusted(2, 2, -1, -1), Qt::AlignLeft | Qt::AlignTop, s);
    } else {
        p.drawText(r.adjusted(3, 0, -4, 0), (fixed ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter, s);
    }
}

void T_Form_Main_Grid_View::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    p.fillRect(e->rect(), palette().color(QPalette::Window));
    const int32_t fixed = mDataShow_Grid_State::FixedRows;
    // One row more than fits in full, so the cut-off row at the bottom is painted too.
    const int32_t last = std::min(grid_.RowCount - 1, Top_Row() + Rows_In_Sight());
    // k counts lines on the screen. With two head rows, top row 7 and last row 15 it runs from 0
    // to 10: two heads and nine data rows.
    for (int32_t k = 0; k < fixed + (last - Top_Row() + 1); ++k) {
        const int32_t row = k < fixed ? k : Top_Row() + (k - fixed);
        if (row >= grid_.RowCount) break;
        const QRect line(0, k * row_height_, viewport()->width(), row_height_);
        if (!line.intersects(e->rect())) continue;
        const bool selected = row >= fixed && row == grid_.Row;
        for (int32_t c = 0; c < int32_t(widths_.size()); ++c) {
            if (widths_[size_t(c)] <= 0) continue;
            const QRect r(Column_Left(c) - horizontalScrollBar()->value(), line.top(), widths_[size_t(c)], row_height_);
            if (r.right() < 0 || r.left() > viewport()->width()) continue;
            Paint_Cell(p, r, c, row, row < fixed, selected);
        }
    }
}

void T_Form_Main_Grid_View::resizeEvent(QResizeEvent* e) {
    // A new size changes the rows in sight and the visible width, so both ranges are worked out
    // again.
    QAbstractScrollArea::resizeEvent(e);
    Update_Scroll_Bars();
}

// The distances are ignored because painting takes every position from the bars; vertically they
// are rows, not pixels.
void T_Form_Main_Grid_View::scrollContentsBy(int, int) { viewport()->update(); }

void T_Form_Main_Grid_View::mousePressEvent(QMouseEvent* e) {
    setFocus();
    const QPoint pos = e->position().toPoint();
    const int32_t row = Row_At(pos.y());
    // A press on the heads selects nothing; near a border the left button starts a drag.
    if (row >= 0 && row < mDataShow_Grid_State::FixedRows && e->button() == Qt::LeftButton) {
        sizing_col_ = Border_At(pos.x());
        if (sizing_col_ >= 0) {
            sizing_start_x_ = pos.x();
            sizing_start_w_ = widths_[size_t(sizing_col_)];
        }
        return;
    }
    if (row < mDataShow_Grid_State::FixedRows) return;
    // Row and column are stored before the signal, so its receivers find the new cell in the
    // state. A press beside the columns keeps the old column.
    grid_.Row = row;
    const int32_t col = Col_At(pos.x());
    if (col >= 0) grid_.Col = col;
    viewport()->update();
    emit Row_Pressed(row, e->button());
}

void T_Form_Main_Grid_View::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (sizing_col_ >= 0 && (e->buttons() & Qt::LeftButton)) {
        // Reckoned from the start of the drag, not from the last move: width 60 grabbed at x = 200
        // is 10 at 150 and stays 8 at 100. The table's own ColWidths are left alone.
        widths_[size_t(sizing_col_)] = std::max(kMin_Column, sizing_start_w_ + pos.x() - sizing_start_x_);
        Update_Scroll_Bars();
        viewport()->update();
        return;
    }
    const bool on_border = Row_At(pos.y()) >= 0 && Row_At(pos.y()) < mDataShow_Grid_State::FixedRows &&
                           Border_At(pos.x()) >= 0;
    viewport()->setCursor(on_border ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void T_Form_Main_Grid_View::mouseReleaseEvent(QMouseEvent*) { sizing_col_ = -1; }

void T_Form_Main_Grid_View::keyPressEvent(QKeyEvent* e) {
    const int32_t fixed = mDataShow_Grid_State::FixedRows;
    const int32_t first = fixed, last = grid_.RowCount - 1;
    // The keys may step outside the table here; the clamp below brings the row back, so PageUp
    // near the top lands on the first data row.
    int32_t row = grid_.Row;
    switch (e->key()) {
        case Qt::Key_Up: row -= 1; break;
        case Qt::Key_Down: row += 1; break;
        case Qt::Key_PageUp: row -= Rows_In_Sight(); break;
        case Qt::Key_PageDown: row += Rows_In_Sight(); break;
        case Qt::Key_Home: row = first; break;
        case Qt::Key_End: row = last; break;
        default: QAbstractScrollArea::keyPressEvent(e); return;
    }
    // No data rows: clamp needs its lower bound not above its upper one.
    if (last < first) return;
    // Unlike a mouse press, the keys emit no Row_Pressed, so the row selection connected to it
    // does not run.
    grid_.Row = std::clamp(row, first, last);
    Show_Current();
    viewport()->update();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_main_grid_view.cpp"
