/*
 * Shows the shared overview grid state in a table view with a status bar. The model keeps no copy
 * of the data: it reads cells from that state on request, so whoever changes the state must report
 * it through Grid_Reset or Grid_Row_Changed. The window enters itself as the state's View for this
 * purpose. Grid rows count the header rows and view rows do not, so FixedRows is added or
 * subtracted wherever the two meet. Clicks go the other way, into the state's current cell and
 * then to the hooks.
 */
#include "survey/form_mdatashowoverview.h"

#include <QAbstractTableModel>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include "core/tools_message.h"

T_Form_mDataShowOverview* _Form_mDataShowOverview = nullptr;
std::string (*mDataShowOverview_StatusBar_Text_hook)() = nullptr;
void (*mDataShowOverview_Column_Clicked_hook)(int32_t column_plus_1) = nullptr;

// Here i counts data rows from 1: i = 1 reads grid row 2, the first below the two header rows.
std::string mDataShowOverview_Cell(int32_t column, int32_t i) {
    return mDataShow_Grid_Cell(mDataShow_Overview_Grid, column, i + 1);
}

// The data rows of the overview state; its two header rows are the column heads, name over unit.
class mDataShowOverview_Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        // A table has no child rows, so a valid parent gets none.
        if (parent.isValid()) return 0;
        // A state with fewer rows than the header must not give a negative count.
        return std::max(0, mDataShow_Overview_Grid.RowCount - mDataShow_Grid_State::FixedRows);
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : mDataShow_Overview_Grid.ColCount;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (role == Qt::DisplayRole) {
            const std::string cell = mDataShow_Grid_Cell(mDataShow_Overview_Grid, index.column(),
                                                         index.row() + mDataShow_Grid_State::FixedRows);
            // Cells may be padded with leading blanks, which are dropped because the view aligns
            // to the right itself. A cell of blanks only becomes empty text.
            const size_t b = cell.find_first_not_of(' ');
            return QString::fromStdString(b == std::string::npos ? std::string() : cell.substr(b));
        }
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        const mDataShow_Grid_State& g = mDataShow_Overview_Grid;
        return QString::fromStdString(mDataShow_Grid_Cell(g, section, 0) + "\n" + mDataShow_Grid_Cell(g, section, 1));
    }
    // Makes attached views read everything again; the state must already hold its new contents.
    void Reset() {
        beginResetModel();
        endResetModel();
    }
    void Row_Changed(int row) {
        // Also drops header rows, which arrive here as negative numbers.
        if (row < 0 || row >= rowCount()) return;
        emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
    }
};

T_Form_mDataShowOverview::T_Form_mDataShowOverview(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form_mDataShowOverview");
    resize(1000, 500);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    StringGrid_mData = new QTableView(this);
    StringGrid_mData->setObjectName("StringGrid_mData");
    model_ = new mDataShowOverview_Model(this);
    StringGrid_mData->setModel(model_);
    // Numbers in columns: a fixed-pitch font, fixed row heights (45000 rows must not be measured).
    StringGrid_mData->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    StringGrid_mData->verticalHeader()->hide();
    StringGrid_mData->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid_mData->verticalHeader()->setDefaultSectionSize(QFontMetrics(StringGrid_mData->font()).height() + 4);
    StringGrid_mData->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGrid_mData->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid_mData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid_mData->setAlternatingRowColors(true);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    layout->addWidget(StringGrid_mData);
    layout->addWidget(StatusBar1);
    // The view's row 0 is the first data row, so the header rows are added to get the grid row.
    connect(StringGrid_mData, &QTableView::clicked, this,
            [this](const QModelIndex& i) { StringGrid_mDataClick(i.column(), i.row() + mDataShow_Grid_State::FixedRows); });
    // Done last, because Grid_Reset needs the table and its model.
    mDataShow_Overview_Grid.View = this;
    Grid_Reset();
}

T_Form_mDataShowOverview::~T_Form_mDataShowOverview() {
    // The state outlives the window and must not keep a pointer to it. If another view has been
    // entered since, that one stays.
    if (mDataShow_Overview_Grid.View == this) mDataShow_Overview_Grid.View = nullptr;
}

void T_Form_mDataShowOverview::Apply_Column_Widths() {
    const mDataShow_Grid_State& g = mDataShow_Overview_Grid;
    const QFontMetrics cells(StringGrid_mData->font());
    const QFontMetrics heads(StringGrid_mData->horizontalHeader()->font());
    for (int32_t c = 0; c < g.ColCount; ++c) {
        // A column without an entry in ColWidths counts as width 0 and is hidden. Hiding is set
        // for each column every time, so one that gains a width appears again.
        const int32_t w = c < int32_t(g.ColWidths.size()) ? g.ColWidths[size_t(c)] : 0;
        StringGrid_mData->setColumnHidden(c, w <= 0);
        if (w <= 0) continue;
        // At least the column's widest value and its heads, in this font.
        const int value_w = cells.horizontalAdvance(QString(std::max(mDataShow_File_Width(c), 3), QChar('0')));
        const int head_w = std::max(heads.horizontalAdvance(QString::fromStdString(g.Header_Name[size_t(c)])),
                                    heads.horizontalAdvance(QString::fromStdString(g.Header_Unit[size_t(c)])));
        // The widest need wins: a set width of 60, values of 56 and heads of 40 pixels give
        // max(60, 66, 54) = 66.
        StringGrid_mData->setColumnWidth(c, std::max({w, value_w + 10, head_w + 14}));
    }
}

void T_Form_mDataShowOverview::Show_Current_Cell() {
    const mDataShow_Grid_State& g = mDataShow_Overview_Grid;
    const QModelIndex i = model_->index(g.Row - mDataShow_Grid_State::FixedRows, g.Col);
    // The model gives an invalid index for a header row or a cell outside the grid; the view then
    // keeps its place.
    if (!i.isValid()) return;
    StringGrid_mData->setCurrentIndex(i);
    StringGrid_mData->scrollTo(i);
}

void T_Form_mDataShowOverview::Grid_Reset() {
    // The reset comes first: it makes the view take up the new column count, which the widths
    // need, and it drops the view's current cell, which is therefore set last.
    model_->Reset();
    Apply_Column_Widths();
    Show_Current_Cell();
}

void T_Form_mDataShowOverview::Grid_Row_Changed(int32_t row) {
    // Takes a grid row, header rows included; the model wants the data row.
    model_->Row_Changed(row - mDataShow_Grid_State::FixedRows);
    Show_Current_Cell();
}

void T_Form_mDataShowOverview::Update_StatusBar() {
    StatusBar1->showMessage(
        QString::fromStdString(mDataShowOverview_StatusBar_Text_hook ? mDataShowOverview_StatusBar_Text_hook() : ""));
}

// A column or row out of range leaves that part of the current cell as it was. The state is
// updated before the status bar and the hook, so both see the new cell. The hook gets the column
// counted from 1.
void T_Form_mDataShowOverview::StringGrid_mDataClick(int32_t col, int32_t row) {
    mDataShow_Grid_State& g = mDataShow_Overview_Grid;
    if (col >= 0 && col < g.ColCount) g.Col = col;
    if (row >= mDataShow_Grid_State::FixedRows && row < g.RowCount) g.Row = row;
    Update_StatusBar();
    if (mDataShowOverview_Column_Clicked_hook) mDataShowOverview_Column_Clicked_hook(g.Col + 1);
}

void T_Form_mDataShowOverview::showEvent(QShowEvent* e) {
    // The title is chosen at each showing and not in the constructor, so it can follow the
    // language in use by then.
    setWindowTitle(QString::fromStdString(Sprache_Text("Measured data - overview", "Messdaten - Überblick")));
    Update_StatusBar();
    QWidget::showEvent(e);
}

void Form_mDataShowOverview_Create() {
    // Further calls keep the existing window. It has no parent, so no other widget deletes it.
    if (!_Form_mDataShowOverview) _Form_mDataShowOverview = new T_Form_mDataShowOverview();
}
