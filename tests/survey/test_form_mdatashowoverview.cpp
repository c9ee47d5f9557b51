// The overview window: its table follows the overview state, a click reports the column, the status bar
// shows the edit unit's statistics, and the caption is in the user's language.
#include <gtest/gtest.h>

#include <QStatusBar>
#include <QTableView>

#include "core/constvar.h"
#include "model/mdata.h"
#include "model/mdata_summary.h"
#include "survey/form_mdatashowoverview.h"
#include "survey/mdatashowreadwrite.h"

namespace {

int32_t clicked_column = 0;

// Three points go into the global measured list before the window is built, so expected cells
// follow from the point number i: U is 10 * i and rho is 100 + i, which gives 20 and 102 for point
// 2.
class OverviewWindow : public ::testing::Test {
protected:
    void SetUp() override {
        mData_ary_reset();
        mDataShow_Grids_Reset();
        for (int32_t i = 1; i <= 3; ++i) {
            mData_type& d = mData_ary[i];
            d.A = i, d.B = i + 3, d.M = i + 1, d.N = i + 2;
            d.U_mV = 10.0f * float(i);
            d.rho_ohmm = 100.0f + float(i);
        }
        mData_ary_max = 3;
        clicked_column = 0;
        // A fixed text stands in for the statistics, so the tests check that the window fetches
        // and shows it, not how it is worked out.
        mDataShowOverview_StatusBar_Text_hook = [] { return std::string("rho: min = 101"); };
        mDataShowOverview_Column_Clicked_hook = [](int32_t n) { clicked_column = n; };
        form = new T_Form_mDataShowOverview();
    }
    void TearDown() override {
        // The window goes before the hooks do. The cell hook is set by a single test but cleared
        // here, so it cannot leak into the next one.
        delete form;
        mDataShowOverview_StatusBar_Text_hook = nullptr;
        mDataShowOverview_Column_Clicked_hook = nullptr;
        mData_Overview_Cell_hook = nullptr;
    }
    T_Form_mDataShowOverview* form = nullptr;
};

TEST_F(OverviewWindow, TableShowsEveryPointAfterARefreshWithNameAndUnitAsHeads) {
    QTableView* grid = form->findChild<QTableView*>("StringGrid_mData");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 0);  // no heads yet, no rows
    mDataShow_Refresh_Grids(true, 0);
    ASSERT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(grid->model()->columnCount(), 24);
    EXPECT_EQ(grid->model()->headerData(10, Qt::Horizontal).toString(), "rho\nOhmm");
    // Model rows count from 0 and points from 1: row 2 is point 3, rho 100 + 3.
    EXPECT_EQ(grid->model()->index(2, 10).data().toString(), "103.000");
    EXPECT_FALSE(grid->isColumnHidden(18));  // X, Y, Z always
    EXPECT_EQ(grid->currentIndex().row(), 2);
    EXPECT_EQ(grid->currentIndex().column(), 10);
    // A point measured anew shows at once.
    mData_ary[2].rho_ohmm = 555.5f;
    mDataShow_Refresh_Grids(false, 2);
    EXPECT_EQ(grid->model()->index(1, 10).data().toString(), "555.500");
}

TEST_F(OverviewWindow, ClickReportsTheColumnAndUpdatesTheStatusBar) {
    mDataShow_Refresh_Grids(true, 0);
    form->StringGrid_mDataClick(6, 3);
    // The hook gets the column counted from 1, so 6 is reported as 7, while the grid state keeps
    // 6.
    EXPECT_EQ(clicked_column, 7);
    EXPECT_EQ(mDataShow_Overview_Grid.Col, 6);
    EXPECT_EQ(mDataShow_Overview_Grid.Row, 3);
    EXPECT_EQ(form->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "rho: min = 101");
}

TEST_F(OverviewWindow, CaptionIsInTheUserLanguage) {
    form->show();
    EXPECT_EQ(form->windowTitle(), "Measured data - overview");
    form->hide();
    // The new language is expected in the caption after the next show, hence the hide before it.
    ProgrammSprache = 1;
    form->show();
    EXPECT_EQ(form->windowTitle(), "Messdaten - Überblick");
    EXPECT_EQ(form->StatusBar1->currentMessage(), "rho: min = 101");
}

TEST_F(OverviewWindow, CellRoutineGivesTheListStatisticsTheOverviewColumns) {
    mData_Overview_Cell_hook = mDataShowOverview_Cell;
    mDataShow_Refresh_Grids(true, 0);
    // Column 6 holds U_mV, 10 * 2 for point 2. Column 10 holds rho, where 101, 102, 103 put the
    // maximum in row 3.
    EXPECT_EQ(mDataShowOverview_Cell(6, 2), " 20.00000");
    const mData_Column_Statistics_Type s = mData_ary_column_statistics(10, false);
    EXPECT_EQ(s.count, 3);
    EXPECT_DOUBLE_EQ(s.min, 101.0);
    EXPECT_EQ(s.max_row, 3);
}

}  // namespace
