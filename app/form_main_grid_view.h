// A string grid that shows one table of survey/mdatashowreadwrite.h: its two header rows fixed on top,
// one data row per point, the current row selected, columns widened by dragging their border in the
// header. Only the rows in sight are painted and nothing is kept per row, so a new row at the end of a
// table of 45000 costs what one of 10 costs. Presses on a data row are reported; a highlighted row (the
// developer window's) is painted on yellow or on the window colour.
#pragma once
#include <QAbstractScrollArea>
#include <cstdint>
#include <vector>

#include "survey/mdatashowreadwrite.h"

// The developer window's grid highlight (Test_Grid_Highlight): data row `row` of the main grid on yellow
// or on the window colour, while on.
struct Form_main_Grid_Highlight_Type {
    bool on = false;
    int32_t row = 0;
    bool yellow = true;
};
extern Form_main_Grid_Highlight_Type Form_main_Grid_Highlight;

class T_Form_Main_Grid_View : public QAbstractScrollArea, public mDataShow_Grid_View {
    Q_OBJECT
public:
    T_Form_Main_Grid_View(mDataShow_Grid_State& grid, bool highlight, QWidget* parent = nullptr);
    ~T_Form_Main_Grid_View() override;

    void Grid_Reset() override;
    void Grid_Row_Changed(int32_t row) override;

    // Grid row and column at a point of the viewport (-1 outside); the header rows are 0 and 1.
    int32_t Row_At(int y) const;
    int32_t Col_At(int x) const;
    // The viewport rectangle of a cell (empty when the row is out of sight).
    QRect Cell_Rect(int32_t col, int32_t row) const;
    int32_t Row_Height() const { return row_height_; }
    int32_t Column_Width(int32_t col) const;
    // The first data row in sight.
    int32_t Top_Row() const;

signals:
    // A press on a data row (StringGrid_mDataMouseDown).
    void Row_Pressed(int32_t row, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void Take_Columns();
    void Update_Scroll_Bars();
    void Show_Current();
    int32_t Data_Rows() const;
    int32_t Rows_In_Sight() const;
    int32_t Column_Left(int32_t col) const;  // content coordinates
    int32_t Border_At(int x) const;          // the column whose right border is under x, or -1
    void Paint_Cell(QPainter& p, const QRect& r, int32_t col, int32_t row, bool fixed, bool selected);

    mDataShow_Grid_State& grid_;
    bool highlight_;
    std::vector<int32_t> widths_;
    std::vector<int32_t> taken_widths_;  // the table's widths the columns were made from
    int32_t taken_cols_ = -1;
    int32_t row_height_ = 18;
    int32_t sizing_col_ = -1;  // the column whose border is dragged
    int sizing_start_x_ = 0, sizing_start_w_ = 0;
};
