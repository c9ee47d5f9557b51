/*
 * Puts the two data grids on the main window and links them to the row selection. Grid_On builds
 * each view over its own table state, and the views' Row_Pressed signal carries the pressed row
 * and button to the selection functions. The global _Form_Main_Grid lets code without a window
 * reference reach the grids.
 */
#include "app/form_main_grid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/form_main.h"
#include "app/form_main_grid_view.h"
#include "app/form_main_select.h"
#include "app/form_main_tabs_limits.h"

T_Form_Main_Grid* _Form_Main_Grid = nullptr;

namespace {

T_Form_Main_Grid_View* Grid_On(QWidget* panel, mDataShow_Grid_State& state, const char* name, bool highlight) {
    // A panel that already has a vertical layout keeps it with its margins, and the grid is
    // appended to it.
    auto* layout = qobject_cast<QVBoxLayout*>(panel->layout());
    if (!layout) {
        layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    auto* grid = new T_Form_Main_Grid_View(state, highlight, panel);
    grid->setObjectName(name);
    layout->addWidget(grid);
    return grid;
}

// Recognises an edit by its object name in the tab descriptions, so renaming one there or in the
// window has to be done in both places.
bool Is_Limit_Edit(const QWidget* w) {
    if (!qobject_cast<const QLineEdit*>(w)) return false;
    for (const Form_main_Tab_Desc& d : Form_main_Tab_Descs())
        if (w->objectName() == d.edit_min || w->objectName() == d.edit_max) return true;
    return false;
}

}  // namespace

// The window becomes the QObject parent and deletes this object with itself.
T_Form_Main_Grid::T_Form_Main_Grid(T_Form_Main& w) : QObject(&w), w_(w) {
    setObjectName("Form_Main_Grid");
    StringGrid_mData = Grid_On(w.Panel_Links_unten, mDataShow_Main_Grid, "StringGrid_mData", true);
    StringGrid_mData_Light =
        Grid_On(w.TabSheet_8_ProgrammModus_Light, mDataShow_Light_Grid, "StringGrid_mData_Light", false);
    connect(StringGrid_mData, &T_Form_Main_Grid_View::Row_Pressed, this,
            [](int32_t row, Qt::MouseButton b) { Form_main_Grid_MouseDown(row, b == Qt::RightButton); });
    connect(StringGrid_mData_Light, &T_Form_Main_Grid_View::Row_Pressed, this,
            [](int32_t row, Qt::MouseButton b) { Form_main_Grid_Light_MouseDown(row, b == Qt::RightButton); });
    _Form_Main_Grid = this;
}

T_Form_Main_Grid::~T_Form_Main_Grid() {
    // Cleared only while it still points here, so a newer object's pointer survives the end of an
    // older one.
    if (_Form_Main_Grid == this) _Form_Main_Grid = nullptr;
}

void T_Form_Main_Grid::Focus_Main_Table() {
    if (!StringGrid_mData->isVisible()) return;
    if (w_.PageControl_rho_phi_rhof_phif_U_Hydro->currentWidget() == w_.TabSheet_7_Hydro) return;
    if (Is_Limit_Edit(QApplication::focusWidget())) return;
    StringGrid_mData->setFocus();
}

void Form_Main_Grid_Create(T_Form_Main& w) {
    if (_Form_Main_Grid && _Form_Main_Grid->parent() == &w) return;
    // The result is not kept: the constructor sets the global and the parent owns the object.
    new T_Form_Main_Grid(w);
}

void Form_main_Grid_Highlight_Set(int32_t row, bool yellow, bool on) {
    // Stored even without a grid, so a grid made later paints it.
    Form_main_Grid_Highlight = Form_main_Grid_Highlight_Type{on, row, yellow};
    if (_Form_Main_Grid) _Form_Main_Grid->StringGrid_mData->viewport()->update();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_main_grid.cpp"
