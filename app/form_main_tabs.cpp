/*
 * Builds the section tabs of the main window, keeps their controls in step with the stored tab
 * state, and lays out and redraws the sections. Form_main_Tab holds the limits and the auto and
 * log choices: user input is written there through signals, and Show_State brings it back to the
 * controls with signals blocked. A resize of the page stack leads to one delayed
 * Form_main_FormResize, which places the pages, stores the new image and legend sizes and then
 * redraws. The free functions reach the tabs through _Form_Main_Tabs, set by the constructor.
 * Other functions choose the visible tabs by mode and switch depth level or frequency.
 */
#include "app/form_main_tabs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

#include "app/form_main.h"
#include "app/form_main_hooks.h"
#include "app/form_main_select.h"
#include "app/form_main_tabs_hover.h"
#include "core/constvar.h"
#include "core/tools_message.h"
#include "measure/measure_views.h"
#include "model/mgrid.h"
#include "model/mparameter.h"
#include "model/sonar_settings.h"
#include "survey/mdatashowreadwrite.h"
#include "survey/psection_legend.h"
#include "survey/psection_view.h"

// Null before the constructor has run and after the destructor; the free functions that use it
// test for that and then do nothing.
T_Form_Main_Tabs* _Form_Main_Tabs = nullptr;
// Asked only in light mode; while unset, the voltage tab stays hidden there.
bool (*Form_main_Light_U_Tab_Visible_hook)() = nullptr;

namespace {

constexpr int kMargin = 4;       // the edits' distance from the group box's sides
constexpr int kBox_Gap = 3;      // between the min edit, "auto" and "log"
constexpr int kLegend_Height = 22;

// The position in the descriptor list is also the index into tabs_. A quantity without a
// descriptor falls back to the first tab.
size_t Index_of(pSection_Quantity q) {
    const auto& descs = Form_main_Tab_Descs();
    for (size_t k = 0; k < descs.size(); ++k)
        if (descs[k].q == q) return k;
    return 0;
}

// A pointer to member, so that the same mapping serves whichever window is passed in. U leaves the
// switch by break and gets the last return.
QWidget* T_Form_Main::*Page_of(pSection_Quantity q) {
    switch (q) {
        case pSection_Quantity::rho: return &T_Form_Main::TabSheet_1_rho;
        case pSection_Quantity::phi: return &T_Form_Main::TabSheet_2_phi;
        case pSection_Quantity::rhoR: return &T_Form_Main::TabSheet_3_RhoR;
        case pSection_Quantity::drho: return &T_Form_Main::TabSheet_4_DeltaRho;
        case pSection_Quantity::dphi: return &T_Form_Main::TabSheet_5_DeltaPhi;
        case pSection_Quantity::U: break;
    }
    return &T_Form_Main::TabSheet_6_U;
}

// setText puts the cursor at the end and drops the selection, even for an equal text; the
// comparison leaves an edit alone while the user types in it.
void Set_Text(QLineEdit* e, const std::string& text) {
    const QString t = QString::fromStdString(text);
    if (e->text() != t) e->setText(t);
}

// A page that is not in the tab control gives index -1 and is skipped.
void Set_Tab_Visible(QTabWidget* tabs, QWidget* page, bool visible) {
    const int i = tabs->indexOf(page);
    if (i >= 0) tabs->setTabVisible(i, visible);
}

// Only voltages are measured: self potentials, a gradient profile, or a gradient mapping grid without
// exact geometric factors.
bool Voltage_Only() {
    // Self potentials decide first, whatever the arrangement. A profile then goes by the electrode
    // type alone; the option for exact factors counts only for the mapping grid.
    if (mParameter.U_SP_V) return true;
    if (Profiling_or_Mapping == 0) return Electrode_MeasurementType == 30;
    return mGrid.MeasurementType == 30 && !Options_GeoFactor_save_exact;
}

}  // namespace

// The window is the QObject parent and so deletes this object. Build_Tab must have run for each
// descriptor before Show_State, which uses the edits and boxes without a null check.
T_Form_Main_Tabs::T_Form_Main_Tabs(T_Form_Main& w) : QObject(&w), w_(w) {
    setObjectName("Form_Main_Tabs");
    for (const Form_main_Tab_Desc& d : Form_main_Tab_Descs()) Build_Tab(d);
    // The tab captions name what a section shows: large enough to be read at arm's length.
    QTabBar* bar = w.PageControl_rho_phi_rhof_phif_U_Hydro->tabBar();
    QFont caption = bar->font();
    caption.setPointSizeF(caption.pointSizeF() + 2);
    caption.setBold(true);
    bar->setFont(caption);

    auto* depth = new QHBoxLayout(w.Panel_pSection_pZ_mAryNum);
    depth->setContentsMargins(2, 2, 2, 2);
    ComboBox_pSection_pZ_mAryNum = new QComboBox(w.Panel_pSection_pZ_mAryNum);
    ComboBox_pSection_pZ_mAryNum->setObjectName("ComboBox_pSection_pZ_mAryNum");
    ComboBox_pSection_pZ_mAryNum->setMinimumContentsLength(9);
    depth->addWidget(ComboBox_pSection_pZ_mAryNum);
    connect(ComboBox_pSection_pZ_mAryNum, &QComboBox::currentIndexChanged, this,
            [](int i) { Message_Guarded([i] { ComboBox_pSection_pZ_mAryNumChange(i); }); });

    // A frequency chosen by the user shows its list (the panel sets the choice without signals).
    if (w.ComboBox_f)
        connect(w.ComboBox_f, &QComboBox::currentIndexChanged, this,
                [](int i) { Message_Guarded([i] { _Form_main_ComboBox_fChange(i); }); });

    // The page control's stack has laid its pages out when its resize reaches a filter.
    stack_ = w.PageControl_rho_phi_rhof_phif_U_Hydro->findChild<QStackedWidget*>();
    // Without a stack there is no filter for its resizes, and Place_Pages falls back to the page
    // control's own area.
    if (stack_) stack_->installEventFilter(this);
    // Without tracking, Qt sends mouse moves only while a button is held, and the hover labels
    // would stay when the pointer leaves a section for the panel.
    w.Panel_Links->setMouseTracking(true);
    w.Panel_Links->installEventFilter(this);
    // A window too low for the sections keeps a client height of 100.
    if (QWidget* client = w.centralWidget()) client->setMinimumHeight(100);

    _Form_Main_Tabs = this;
    // The lambda goes through the global pointer and does not capture this, so a call after the
    // tabs are gone does nothing.
    Form_main_Tabs_Changed_hook = [] {
        if (_Form_Main_Tabs) _Form_Main_Tabs->Show_State();
    };
    Show_State();
    Show_Depth_Choice();
}

T_Form_Main_Tabs::~T_Form_Main_Tabs() {
    // Only the registered object clears the pointer: when tabs for another window were created in
    // the meantime, destroying the old ones must not unregister them.
    if (_Form_Main_Tabs == this) _Form_Main_Tabs = nullptr;
}

Form_main_Tab_Widgets& T_Form_Main_Tabs::Tab(pSection_Quantity q) { return tabs_[Index_of(q)]; }

// Creates the controls of one tab and connects them; positions come later from Place_Page. The
// controls are children of the page or of its group box and are deleted with them.
void T_Form_Main_Tabs::Build_Tab(const Form_main_Tab_Desc& d) {
    Form_main_Tab_Widgets& t = Tab(d.q);
    t.page = w_.*Page_of(d.q);
    t.image = new T_pSection_Image_View(d.image, t.page);
    t.group = new QGroupBox(t.page);
    t.group->setObjectName(d.group);
    t.group->setMouseTracking(true);
    t.group->installEventFilter(this);
    t.legend = new T_pSection_Legend_View(d.q, t.group);
    t.edit_min = new QLineEdit(t.group);
    t.edit_min->setObjectName(d.edit_min);
    t.edit_max = new QLineEdit(t.group);
    t.edit_max->setObjectName(d.edit_max);
    t.auto_box = new QCheckBox("&auto", t.group);
    t.auto_box->setObjectName(d.auto_box);
    // Only some quantities have a logarithmic choice. The later uses of log_box therefore test for
    // null.
    if (d.log_box) {
        t.log_box = new QCheckBox("&log", t.group);
        t.log_box->setObjectName(d.log_box);
    }
    t.button = new QPushButton("&Update", t.group);
    t.button->setObjectName(d.button);
    // Limits, boxes and the button read at a glance outdoors.
    QFont larger = t.group->font();
    larger.setPointSizeF(larger.pointSizeF() + 1);
    t.group->setFont(larger);
    QFont bold = larger;
    bold.setBold(true);
    for (QWidget* c : {static_cast<QWidget*>(t.edit_min), static_cast<QWidget*>(t.edit_max),
                       static_cast<QWidget*>(t.button)})
        c->setFont(bold);
    t.edit_min->setAlignment(Qt::AlignRight);
    t.edit_max->setAlignment(Qt::AlignRight);

    // The lambdas below capture the quantity by value and look up the tab state when they run, so
    // they hold no reference to the descriptor or the widgets.
    const pSection_Quantity q = d.q;
    // The filter sees the keys before the edit does; see the KeyPress case of eventFilter.
    for (QLineEdit* e : {t.edit_min, t.edit_max}) e->installEventFilter(this);
    // Typing changes the stored text only. The section is redrawn by the button or as
    // Form_main_Tab_Key decides.
    connect(t.edit_min, &QLineEdit::textChanged, this,
            [q](const QString& s) { Form_main_Tab(q).Edit_Min = s.toStdString(); });
    connect(t.edit_max, &QLineEdit::textChanged, this,
            [q](const QString& s) { Form_main_Tab(q).Edit_Max = s.toStdString(); });
    connect(t.auto_box, &QCheckBox::toggled, this, [q](bool on) { Form_main_Tab(q).Auto = on; });
    if (t.log_box) connect(t.log_box, &QCheckBox::toggled, this, [q](bool on) { Form_main_Tab(q).Log = on; });
    connect(t.button, &QPushButton::clicked, this, [q] { Message_Guarded([q] { Form_main_Tab_Update(q); }); });

    // Shift with a click and a double click both mean backwards; the right button is passed on
    // separately.
    connect(t.image, &T_pSection_Image_View::MouseDown, this, [](const pSection_Mouse& m) {
        const bool backwards = m.double_click || (m.shift & Qt::ShiftModifier);
        Message_Guarded([&] { Form_main_pSection_Click(m.image, m.x, m.y, m.button == Qt::RightButton, backwards); });
    });
    connect(t.image, &T_pSection_Image_View::MouseMove, this, [](const pSection_Mouse& m) {
        Message_Guarded([&] { Form_main_pSection_MouseMove(m.image, m.x, m.y, bool(m.shift & Qt::ShiftModifier)); });
    });
    // For the Leave event, which the image's own mouse signals do not cover here.
    t.image->installEventFilter(this);
}

// Copies the stored tab state into the controls, the opposite direction to the connections in
// Build_Tab. Signals are blocked meanwhile, or setText and setChecked would write back into the
// state being shown.
void T_Form_Main_Tabs::Show_State() {
    for (const Form_main_Tab_Desc& d : Form_main_Tab_Descs()) {
        Form_main_Tab_Widgets& t = Tab(d.q);
        const Form_main_Tab_Controls c = Form_main_Tab(d.q);  // a copy: showing it must not change it
        for (QObject* o : {static_cast<QObject*>(t.edit_min), static_cast<QObject*>(t.edit_max),
                           static_cast<QObject*>(t.auto_box)})
            o->blockSignals(true);
        Set_Text(t.edit_min, c.Edit_Min);
        Set_Text(t.edit_max, c.Edit_Max);
        t.auto_box->setChecked(c.Auto);
        for (QObject* o : {static_cast<QObject*>(t.edit_min), static_cast<QObject*>(t.edit_max),
                           static_cast<QObject*>(t.auto_box)})
            o->blockSignals(false);
        if (t.log_box) {
            t.log_box->blockSignals(true);
            t.log_box->setChecked(c.Log);
            t.log_box->blockSignals(false);
        }
    }
}

// Image above, group box at the bottom: the legend across it, under it the min edit at the left with
// "auto" (and "log") beside it, "Update" in the middle and the max edit at the right.
void T_Form_Main_Tabs::Place_Page(const Form_main_Tab_Desc& d) {
    Form_main_Tab_Widgets& t = Tab(d.q);
    const int pw = t.page->width(), ph = t.page->height();
    const int edit_h = t.edit_min->sizeHint().height();
    // Room for nine digits in the bold font set by Build_Tab.
    const int edit_w = t.edit_min->fontMetrics().horizontalAdvance(QString(9, QChar('0')));
    // With an edit 24 high this is 4 + 22 + 4 + 24 + 4 = 58, so a page 400 high leaves 342 for the
    // image.
    const int group_h = kMargin + kLegend_Height + kMargin + edit_h + kMargin;
    // On a page lower than the group box, the box stays at the top edge and the image keeps a
    // height of 1, so no size becomes zero or negative.
    t.group->setGeometry(0, std::max(0, ph - group_h), pw, group_h);
    t.image->setGeometry(0, 0, pw, std::max(1, ph - group_h));
    // The drawing maps to the control's size, also while a hidden page waits for its resize event.
    pSection_Image_Type& image = pSection_Image(d.image);
    image.Width = t.image->width();
    image.Height = t.image->height();

    const int gw = t.group->width();
    t.legend->setGeometry(kMargin, kMargin, std::max(16, gw - 2 * kMargin), kLegend_Height);
    pSection_Legend_Type& legend = pSection_Legend(d.q);
    // The legend's position and size go into its data as well, like the image size above, so that
    // both are current before the scales and sections are drawn.
    legend.Panel_Left = t.legend->x();
    legend.Panel_Width = t.legend->width();
    legend.Panel_Height = t.legend->height();

    const int row = kMargin + kLegend_Height + kMargin;
    t.edit_min->setGeometry(kMargin, row, edit_w, edit_h);
    // QRect::right() is the last pixel inside, hence the + 1: an edit at 4 with width 72 ends at
    // 75, and the next box starts at 79.
    int x = t.edit_min->geometry().right() + 1 + kBox_Gap;
    t.auto_box->setGeometry(x, row, t.auto_box->sizeHint().width(), edit_h);
    if (t.log_box) {
        x = t.auto_box->geometry().right() + 1 + kBox_Gap;
        t.log_box->setGeometry(x, row, t.log_box->sizeHint().width(), edit_h);
    }
    const int bw = std::max(t.button->sizeHint().width(), 90);
    // Centred in the group box: 90 wide in 600 starts at 255.
    t.button->setGeometry((gw - bw) / 2, row, bw, edit_h);
    t.edit_max->setGeometry(gw - kMargin - edit_w, row, edit_w, edit_h);
}

// Gives the hidden pages the size of the visible area too, so that a section drawn in the
// background already fits when its tab is opened.
void T_Form_Main_Tabs::Place_Pages() {
    // The page control sizes only its current page; the others are drawn for the same size.
    const QRect area = stack_ ? stack_->rect() : w_.PageControl_rho_phi_rhof_phif_U_Hydro->rect();
    for (const Form_main_Tab_Desc& d : Form_main_Tab_Descs()) {
        QWidget* page = Tab(d.q).page;
        if (page->geometry() != area) page->setGeometry(area);
        Place_Page(d);
    }
}

void T_Form_Main_Tabs::Place_Depth_Panel(bool visible) {
    QWidget* panel = w_.Panel_pSection_pZ_mAryNum;
    // Must come before move, which needs the final width to align the panel with the right edge.
    panel->adjustSize();
    panel->move(std::max(0, w_.Panel_Links->width() - panel->width()), 0);
    panel->setVisible(visible);
    // The panel lies over the sections, so it has to be on top of its sibling widgets.
    if (visible) panel->raise();
    // A signal from here would call ComboBox_pSection_pZ_mAryNumChange, which runs
    // Form_main_FormResize and so this method again.
    ComboBox_pSection_pZ_mAryNum->blockSignals(true);
    ComboBox_pSection_pZ_mAryNum->setCurrentIndex(pSection_Geometry.level_selected);
    ComboBox_pSection_pZ_mAryNum->blockSignals(false);
}

// Refills the list from pSection_pZ_Choice. Signals are blocked because clearing and filling
// change the current index, which would otherwise be taken for a choice by the user.
void T_Form_Main_Tabs::Show_Depth_Choice() {
    QComboBox* c = ComboBox_pSection_pZ_mAryNum;
    c->blockSignals(true);
    c->clear();
    for (const std::string& item : pSection_pZ_Choice.Items) c->addItem(QString::fromStdString(item));
    c->setCurrentIndex(pSection_pZ_Choice.ItemIndex);
    c->blockSignals(false);
}

// Joins a burst of resize events into one layout: the first books a timer, the others return at
// the flag. The zero timer fires from the event loop, after the current event is done.
void T_Form_Main_Tabs::Layout_Later() {
    if (layout_due_) return;
    layout_due_ = true;
    QTimer::singleShot(0, this, [this] {
        // Reset before the layout runs, so that a resize caused by the layout itself can book
        // another pass.
        layout_due_ = false;
        Message_Guarded(Form_main_FormResize);
    });
}

// Watches the page stack, the left panel, the group boxes, the limit edits and the images. Only
// Enter in a limit edit is consumed; everything else goes on to its widget.
bool T_Form_Main_Tabs::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
        case QEvent::Resize:
            if (o == stack_) Layout_Later();
            break;
        case QEvent::MouseMove:
            // The pointer is beside the images here, so their hover labels must go. Moves over an
            // image arrive through its MouseMove signal instead.
            if (o == w_.Panel_Links || qobject_cast<QGroupBox*>(o)) Message_Guarded(Form_main_Hide_Hover_Labels);
            break;
        case QEvent::Leave:
            if (auto* v = qobject_cast<T_pSection_Image_View*>(o)) Form_main_pSection_Mouse_Left(v->Id());
            break;
        case QEvent::KeyPress: {
            auto* edit = qobject_cast<QLineEdit*>(o);
            if (!edit) break;
            auto* k = static_cast<QKeyEvent*>(e);
            // Return is the main key, Enter the one on the number pad. Tab needs naming in the
            // next test because it carries a text, while cursor keys have none; Backspace also has
            // one and counts as typed.
            const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
            // A typed character, not a key that moves the focus or the cursor.
            if (!enter && (k->text().isEmpty() || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)) break;
            for (const Form_main_Tab_Desc& d : Form_main_Tab_Descs()) {
                const Form_main_Tab_Widgets& t = Tab(d.q);
                if (edit != t.edit_min && edit != t.edit_max) continue;
                const pSection_Quantity q = d.q;
                // The edit has not taken the key yet, so the stored limit is still the text before
                // this keystroke.
                Message_Guarded([q, enter] { Form_main_Tab_Key(q, enter); });
                // True stops Enter here; false lets the typed character reach the edit, whose
                // textChanged then stores the new text.
                return enter;
            }
            break;
        }
        default: break;
    }
    return QObject::eventFilter(o, e);
}

// A second call for the same window does nothing, so controls and connections are not doubled. The
// bare new is no leak: the window is the parent and deletes the object.
void Form_Main_Tabs_Create(T_Form_Main& w) {
    if (_Form_Main_Tabs && _Form_Main_Tabs->parent() == &w) return;
    new T_Form_Main_Tabs(w);
}

// Chooses the visible tabs from the mode and selects the main one. Outside hydro and light mode,
// resistivity measurements show rho and phi, with a frequency sounding also the two difference
// tabs, and voltage measurements show only U.
void _Form_main_Show_Tabs() {
    T_Form_Main* w = _Form_Main;
    if (!w) return;
    QTabWidget* tabs = w->PageControl_rho_phi_rhof_phif_U_Hydro;
    if (Hydro_Mode()) {
        // Shown before the others are hidden, so that one tab stays visible throughout.
        Set_Tab_Visible(tabs, w->TabSheet_7_Hydro, true);
        for (QWidget* page : {w->TabSheet_1_rho, w->TabSheet_2_phi, w->TabSheet_3_RhoR, w->TabSheet_4_DeltaRho,
                              w->TabSheet_5_DeltaPhi, w->TabSheet_6_U, w->TabSheet_8_ProgrammModus_Light})
            Set_Tab_Visible(tabs, page, false);
        // Hydro mode ends light mode for the whole program, not only for the tabs; leaving hydro
        // mode does not bring it back.
        ProgrammModus_Light = false;
        tabs->setCurrentWidget(w->TabSheet_7_Hydro);
        return;
    }
    const bool voltage = Voltage_Only(), light = ProgrammModus_Light;
    const bool sections = !light;
    // The difference tabs need several frequencies, so a voltage measurement never shows them,
    // even with f_sounding set.
    const bool frequency = !voltage && mParameter.f_sounding;
    const bool light_U = light && Form_main_Light_U_Tab_Visible_hook && Form_main_Light_U_Tab_Visible_hook();
    // Shown first, so that the page control never runs out of visible tabs in between.
    Set_Tab_Visible(tabs, w->TabSheet_8_ProgrammModus_Light, light);
    Set_Tab_Visible(tabs, w->TabSheet_1_rho, sections && !voltage);
    Set_Tab_Visible(tabs, w->TabSheet_2_phi, sections && !voltage);
    Set_Tab_Visible(tabs, w->TabSheet_3_RhoR, false);
    Set_Tab_Visible(tabs, w->TabSheet_4_DeltaRho, sections && frequency);
    Set_Tab_Visible(tabs, w->TabSheet_5_DeltaPhi, sections && frequency);
    Set_Tab_Visible(tabs, w->TabSheet_6_U, light ? light_U : voltage);
    Set_Tab_Visible(tabs, w->TabSheet_7_Hydro, false);
    tabs->setCurrentWidget(light ? w->TabSheet_8_ProgrammModus_Light : voltage ? w->TabSheet_6_U : w->TabSheet_1_rho);
}

// The full layout after a resize or a new depth level. The order matters: Place_Pages stores the
// new image and legend sizes, and only then are the color scales and the sections made for them.
void Form_main_FormResize() {
    T_Form_Main_Tabs* t = _Form_Main_Tabs;
    if (!t) return;
    t->Place_Depth_Panel(Profiling_or_Mapping == 1);
    t->Place_Pages();
    pSection_Create_Color_Scales();
    Form_main_Draw_Batched([] {
        for (pSection_Quantity q : Form_main_Tab_Layout_Order()) Form_main_Tab_Update(q);
    });
    // In hydro mode the hydro page has its own arrangement, which is told of the new size through
    // this hook if it is set.
    if (Hydro_Mode() && Form_Main_Hooks.Hydro_Splitters_Moved) Form_Main_Hooks.Hydro_Splitters_Moved();
}

// A smaller pass than Form_main_FormResize: the sections are cleared and drawn again except U, and
// neither the depth panel nor the hydro page is touched.
void Form_main_Panel_pSections_Resize() {
    T_Form_Main_Tabs* t = _Form_Main_Tabs;
    if (!t) return;
    t->Place_Pages();
    pSection_Create_Color_Scales();
    pSection_Clear_All();
    Form_main_Draw_Batched([] {
        for (pSection_Quantity q : Form_main_Tab_Layout_Order())
            if (q != pSection_Quantity::U) Form_main_Tab_Update(q);
    });
}

void Form_main_Depth_Panel_Place(bool visible) {
    if (_Form_Main_Tabs) _Form_Main_Tabs->Place_Depth_Panel(visible);
}

void Form_main_Depth_Choice_Show() {
    if (_Form_Main_Tabs) _Form_Main_Tabs->Show_Depth_Choice();
}

// Valid indexes run from 0 up to and including level_count: with 8 levels, 0 to 8 are accepted,
// while 9 and the -1 of an empty list are ignored.
void ComboBox_pSection_pZ_mAryNumChange(int32_t index) {
    if (index < 0 || index > pSection_Geometry.level_count) return;
    // Both copies must agree: Place_Depth_Panel sets the box from level_selected,
    // Show_Depth_Choice from ItemIndex.
    pSection_Geometry.level_selected = index;
    pSection_pZ_Choice.ItemIndex = index;
    Form_main_FormResize();
}

// Shows the data of the chosen frequency step. The item index counts from 0 and the step from 1,
// and the step is kept within the sounding's range: with steps 2 to 6, item 0 gives step 2 and
// item 7 gives step 6.
void _Form_main_ComboBox_fChange(int32_t item_index) {
    // Enabled starts out as f_sounding; without a sounding there is no choice of data sets.
    if (!Form_Main_Measure.ComboBox_f_Enabled) return;
    const int32_t lo = mParameter.f_num_sounding_min, hi = mParameter.f_num_sounding_max;
    const int32_t k = std::max(lo, std::min(item_index + 1, hi));
    // Tested before anything is changed: a step without data leaves the view state and mData_ary
    // as they are.
    if (!mData_ary_f.Contains(k)) return;
    // The stored index is that of the limited step, not of the clicked item, and the views are
    // told only when it differs.
    if (Form_Main_Measure.ComboBox_f_ItemIndex != k - 1) {
        Form_Main_Measure.ComboBox_f_ItemIndex = k - 1;
        Measure_Views_Changed();
    }
    // Must come before the grid refresh and the two redraws, which are to show the new step.
    mData_ary = mData_ary_f[k];
    mDataShow_Refresh_Grids(true, 0);
    Form_main_Tab_Update(pSection_Quantity::phi);
    Form_main_Tab_Update(pSection_Quantity::rho);
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_main_tabs.cpp"
