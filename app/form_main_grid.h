// The main window's data grids: StringGrid_mData filling the lower panel Panel_Links_unten and
// StringGrid_mData_Light on the light tab, each a view of its table state (survey/mdatashowreadwrite.h);
// their mouse presses run the row selection of app/form_main_select.h. Made by the main window's create
// handler; they live with the window.
#pragma once
#include <QObject>

class T_Form_Main;
class T_Form_Main_Grid_View;

class T_Form_Main_Grid : public QObject {
    Q_OBJECT
public:
    explicit T_Form_Main_Grid(T_Form_Main& w);
    ~T_Form_Main_Grid() override;

    T_Form_Main_Grid_View* StringGrid_mData;
    T_Form_Main_Grid_View* StringGrid_mData_Light;

    // mDataShow_Focus_Main_Table_hook: the main grid takes the focus unless it is hidden, the Hydro page
    // is active or one of the colour-limit edits has it.
    void Focus_Main_Table();

private:
    T_Form_Main& w_;
};

// The grids of the main window; nullptr until its create handler made them.
extern T_Form_Main_Grid* _Form_Main_Grid;

// Makes the grids on the main window unless they exist.
void Form_Main_Grid_Create(T_Form_Main& w);

// Test_Grid_Highlight of the developer window: the main grid's data row `row` on yellow (or on the window
// colour) while on, painted again.
void Form_main_Grid_Highlight_Set(int32_t row, bool yellow, bool on);
