// The overview window T_Form_mDataShowOverview: the measured data as one table (StringGrid_mData, every
// column with X, Y, Z) and a status bar with the statistics of the data edit unit. The table is a view of
// mDataShow_Overview_Grid; refreshing that state refreshes the window.
#pragma once
#include <QWidget>
#include <cstdint>
#include <string>

#include "survey/mdatashowreadwrite.h"

class QStatusBar;
class QTableView;
class mDataShowOverview_Model;

// The text of column `column` in the overview row of point i (for the list statistics). It reads the
// overview table's state, so it needs no window.
std::string mDataShowOverview_Cell(int32_t column, int32_t i);

// The edit unit's statistics for the status bar (mDataEdit_Update_StatusBar); nullptr: an empty bar.
extern std::string (*mDataShowOverview_StatusBar_Text_hook)();
// A click in the table hands its column index + 1 to the developer window's SpinEdit1 and Edit2.
extern void (*mDataShowOverview_Column_Clicked_hook)(int32_t column_plus_1);

class T_Form_mDataShowOverview : public QWidget, public mDataShow_Grid_View {
public:
    explicit T_Form_mDataShowOverview(QWidget* parent = nullptr);
    ~T_Form_mDataShowOverview() override;

    void Grid_Reset() override;
    void Grid_Row_Changed(int32_t row) override;
    void Update_StatusBar();
    // StringGrid_mDataClick: the clicked cell becomes the current one.
    void StringGrid_mDataClick(int32_t col, int32_t row);

    QTableView* StringGrid_mData;
    QStatusBar* StatusBar1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Apply_Column_Widths();
    void Show_Current_Cell();
    mDataShowOverview_Model* model_;
};

extern T_Form_mDataShowOverview* _Form_mDataShowOverview;

// Creates the one window unless it exists.
void Form_mDataShowOverview_Create();
