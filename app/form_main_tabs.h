// The main window's pseudo-section tabs: on each section page its image, and under it a group box with
// the colour legend, the min edit, "&auto" (and "&log" on the rho page), "&Update" and the max edit,
// all made from the one description table of app/form_main_tabs_limits.h; which tabs are shown in which
// mode; the layout on resizing; the depth-section choice over the tabs' top right corner; the frequency
// choice's change. Made by the main window's create handler; they live with the window.
#pragma once
#include <QObject>
#include <array>
#include <cstdint>

#include "app/form_main_tabs_limits.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class T_Form_Main;
class T_pSection_Image_View;
class T_pSection_Legend_View;

struct Form_main_Tab_Widgets {
    QWidget* page = nullptr;
    T_pSection_Image_View* image = nullptr;
    QGroupBox* group = nullptr;
    T_pSection_Legend_View* legend = nullptr;
    QLineEdit* edit_min = nullptr;
    QLineEdit* edit_max = nullptr;
    QCheckBox* auto_box = nullptr;
    QCheckBox* log_box = nullptr;
    QPushButton* button = nullptr;
};

class T_Form_Main_Tabs : public QObject {
    Q_OBJECT
public:
    explicit T_Form_Main_Tabs(T_Form_Main& w);
    ~T_Form_Main_Tabs() override;

    Form_main_Tab_Widgets& Tab(pSection_Quantity q);
    QComboBox* ComboBox_pSection_pZ_mAryNum = nullptr;

    // The controls show the tabs' state (Form_main_Tabs_Changed_hook).
    void Show_State();
    // The section pages, their images, legends and controls placed for the pages' size.
    void Place_Pages();
    void Place_Depth_Panel(bool visible);
    // The depth-section choice shows pSection_pZ_Choice.
    void Show_Depth_Choice();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Build_Tab(const Form_main_Tab_Desc& d);
    void Place_Page(const Form_main_Tab_Desc& d);
    void Layout_Later();

    T_Form_Main& w_;
    std::array<Form_main_Tab_Widgets, Form_main_Tab_count> tabs_{};
    QStackedWidget* stack_ = nullptr;
    bool layout_due_ = false;
};

// The tabs of the main window; nullptr until its create handler made them.
extern T_Form_Main_Tabs* _Form_Main_Tabs;

// Makes the tabs' contents on the main window unless they exist.
void Form_Main_Tabs_Create(T_Form_Main& w);

// _Form_main_Show_Tabs: Hydro mode shows only the Hydro tab (and ends the light mode); otherwise rho and
// phi unless only voltages are measured, rho(f) and phi(f) with frequency sounding, U for voltages
// only, the light tab in light mode (where of the sections only U may stay, by the light setting); the
// reciprocal tab hidden. The active tab: U for voltages only, else rho, in light mode the light tab.
void _Form_main_Show_Tabs();
// The light setting for the U tab in light mode (nullptr: hidden).
extern bool (*Form_main_Light_U_Tab_Visible_hook)();

// T_Form_Main.FormResize (also after the splitter moved and a depth section was chosen): the depth panel
// placed, the pages laid out, the legends made anew and every tab's Update run; in Hydro mode the Hydro
// panels arranged. A resize of the page control runs it once per pass of the event loop.
void Form_main_FormResize();
// Panel_pSections_Resize: legends made anew, the sections cleared, the Updates of rho, phi, rho(f),
// phi(f) and reciprocal run.
void Form_main_Panel_pSections_Resize();

// The depth panel at the top right corner of Panel_Links, visible for mapping data only.
void Form_main_Depth_Panel_Place(bool visible);
// pSection_pZ_Choice_changed_hook: the depth choice shows the refilled list.
void Form_main_Depth_Choice_Show();
// ComboBox_pSection_pZ_mAryNumChange: the chosen depth section is drawn, through the layout.
void ComboBox_pSection_pZ_mAryNumChange(int32_t index);

// ComboBox_fChange (the status panel's frequency choice changed by the user), while the choice is
// enabled: the chosen frequency index (item + 1) held within the sounding range, its list becomes
// mData_ary, the grids are refreshed and phi and rho updated.
void _Form_main_ComboBox_fChange(int32_t item_index);
