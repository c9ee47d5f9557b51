// The pseudo-section tabs of the main window: each tab's Update with automatic or typed colour limits,
// the keys in the limit edits, the log box, which tabs each mode shows, the layout of every page, the
// depth section and the frequency choice.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <set>

#include "app/form_main_tabs_hover.h"
#include "core/tools_number.h"
#include "core/tools_text.h"
#include "model/mgrid.h"
#include "model/sonar_settings.h"
#include "tests/app/main_grid_fixture.h"

namespace {

using Q = pSection_Quantity;

class Tabs_Test : public Main_Window {
protected:
    // A measured line whose every section has values: rho(f) and phi(f) from two frequency lists, the
    // reciprocal error from the pair of point 3.
    void Measured_With_Every_Quantity() {
        Wenner_24(2, true);
        Run_All();
        mParameter.f_sounding = true;
        mParameter.f_num_sounding_min = 1;
        mParameter.f_num_sounding_max = 2;
        for (int32_t i = 1; i <= mData_ary_max; ++i) {
            mData_ary_f[1][i] = mData_ary_f[2][i] = mData_ary[i];
            mData_ary_f[2][i].rho_ohmm *= 1.0f + 0.01f * float(i);
            mData_ary_f[2][i].phi_mrad += 0.05f * float(i);
        }
        // The reciprocals read 5 % and 20 % higher.
        mData_ary[mData_ary[3].num2].rho_ohmm *= 1.05f;
        mData_ary[mData_ary[10].num2].rho_ohmm *= 1.2f;
        mData_reciprocal_search(false);
        pSection_Draw_All(false);
    }
};

// What each tab shows in its edits and takes for an empty one, as the table of the tabs says.
struct Tab_Case {
    Q q;
    int width;
    float empty_min, empty_max;
};
const Tab_Case kTabs[] = {
    {Q::rho, 7, 1, 1000}, {Q::phi, 6, 0, 10}, {Q::drho, 7, 0.1f, 1},
    {Q::dphi, 6, -1, 1},  {Q::U, 6, 0, 10},   {Q::rhoR, 7, 1, 1000},
};

// Smallest and largest value of a section over the drawn boxes, missing values left out.
bool Drawn_Range(Q q, float& lo, float& hi) {
    bool any = false;
    for (int32_t i = 1; i <= pSection_Value_Count(q); ++i) {
        const float v = pSection_Value(q, i);
        if (!pSection_Boxes[i].drawn || std::fabs(double(v) - MissingValue) < 0.001) continue;
        lo = any ? std::min(lo, v) : v;
        hi = any ? std::max(hi, v) : v;
        any = true;
    }
    return any;
}

std::string Text(const QLineEdit* e) { return e->text().toStdString(); }

TEST_F(Tabs_Test, AutoTakesEachSectionsRangeOverItsDrawnBoxesAndShowsItInTheTabsFormat) {
    Measured_With_Every_Quantity();
    for (const Tab_Case& c : kTabs) {
        Form_main_Tab_Widgets& t = Tabs().Tab(c.q);
        float lo = 0, hi = 0;
        ASSERT_TRUE(Drawn_Range(c.q, lo, hi)) << int(c.q);
        ASSERT_LT(lo, hi) << int(c.q);
        ASSERT_TRUE(t.auto_box->isChecked());  // the design state
        t.button->click();
        EXPECT_FLOAT_EQ(pSection_Limit_Min(c.q), lo) << int(c.q);
        EXPECT_FLOAT_EQ(pSection_Limit_Max(c.q), hi) << int(c.q);
        EXPECT_EQ(Text(t.edit_min), Real_to_String(lo, c.width, 2)) << int(c.q);
        EXPECT_EQ(Text(t.edit_max), Real_to_String(hi, c.width, 2)) << int(c.q);
    }
}

TEST_F(Tabs_Test, WithoutDataOrWithoutAnyValueATabKeepsItsLimits) {
    for (bool with_points : {false, true}) {
        if (with_points) Wenner_24(2);  // listed, nothing measured: every value missing
        else mData_ary_reset();
        for (const Tab_Case& c : kTabs) {
            Form_main_Tab_Widgets& t = Tabs().Tab(c.q);
            pSection_Limit_Min(c.q) = 3;
            pSection_Limit_Max(c.q) = 7;
            t.edit_min->setText("11");
            t.edit_max->setText("12");
            t.button->click();
            EXPECT_FLOAT_EQ(pSection_Limit_Min(c.q), 3) << with_points << " " << int(c.q);
            EXPECT_FLOAT_EQ(pSection_Limit_Max(c.q), 7) << with_points << " " << int(c.q);
            const bool shows_limits = with_points && Form_main_Tab_Desc_of(c.q).work == Form_main_Tab_Work::Draw_First;
            EXPECT_EQ(Text(t.edit_min), shows_limits ? Real_to_String(3, c.width, 2) : "11") << int(c.q);
            EXPECT_EQ(Text(t.edit_max), shows_limits ? Real_to_String(7, c.width, 2) : "12") << int(c.q);
        }
    }
}

TEST_F(Tabs_Test, TypingInALimitEditUnchecksAutoAndEnterUpdatesWithTheTypedLimits) {
    Measured_With_Every_Quantity();
    for (const Tab_Case& c : kTabs) {
        for (bool in_max : {false, true}) {
            Form_main_Tab_Widgets& t = Tabs().Tab(c.q);
            t.auto_box->setChecked(true);
            QLineEdit* typed = in_max ? t.edit_max : t.edit_min;
            QLineEdit* other = in_max ? t.edit_min : t.edit_max;
            typed->clear();
            other->clear();
            QTest::keyClicks(typed, "5");
            EXPECT_FALSE(t.auto_box->isChecked()) << int(c.q);
            QTest::keyClick(typed, Qt::Key_Return);
            // The typed limit, and the tab's own value for the empty edit.
            EXPECT_FLOAT_EQ(pSection_Limit_Min(c.q), in_max ? c.empty_min : 5) << int(c.q);
            EXPECT_FLOAT_EQ(pSection_Limit_Max(c.q), in_max ? 5 : c.empty_max) << int(c.q);
            EXPECT_FALSE(t.auto_box->isChecked());
        }
    }
}

TEST_F(Tabs_Test, LogWithALimitNotAboveZeroIsUncheckedAndTheSectionsDrawLinear) {
    Measured_With_Every_Quantity();
    Form_main_Tab_Widgets& t = Tabs().Tab(Q::rho);
    t.log_box->setChecked(true);
    EXPECT_TRUE(Form_main_Rho_Log());
    t.auto_box->setChecked(false);
    t.edit_min->setText("0");
    t.edit_max->setText("100");
    t.button->click();
    EXPECT_FALSE(t.log_box->isChecked());
    EXPECT_FALSE(Form_main_Rho_Log());
    // A positive range keeps it, and the rho section is drawn on the logarithmic scale.
    t.log_box->setChecked(true);
    t.edit_min->setText("10");
    t.edit_max->setText("1000");
    t.button->click();
    EXPECT_TRUE(t.log_box->isChecked());
    const int32_t i = 5;
    float rho, phi, U;
    pSection_Point_Values(i, rho, phi, U);
    const int32_t k = Linear_Class(float(std::log(rho)), float(std::log(10.0)), float(std::log(1000.0)));
    EXPECT_EQ(Box_Centre_Colour(pSection_Image_Id::Rho, i), pSection_Farbe(pSection_Farbskala, k));
}

struct Mode_Case {
    const char* name;
    std::function<void()> set;
    std::set<std::string> shown;
    const char* current;
};

TEST_F(Tabs_Test, EachModeShowsItsTabsAndActivatesItsFirst) {
    const Mode_Case cases[] = {
        {"resistivity", [] {}, {"TabSheet_1_rho", "TabSheet_2_phi"}, "TabSheet_1_rho"},
        {"frequency sounding", [] { mParameter.f_sounding = true; },
         {"TabSheet_1_rho", "TabSheet_2_phi", "TabSheet_4_DeltaRho", "TabSheet_5_DeltaPhi"}, "TabSheet_1_rho"},
        {"self potential", [] { mParameter.U_SP_V = mParameter.f_sounding = true; }, {"TabSheet_6_U"}, "TabSheet_6_U"},
        {"gradient profile", [] { Electrode_MeasurementType = 30; }, {"TabSheet_6_U"}, "TabSheet_6_U"},
        {"gradient grid",
         [] {
             Profiling_or_Mapping = 1;
             mGrid.MeasurementType = 30;
             Options_GeoFactor_save_exact = false;
         },
         {"TabSheet_6_U"}, "TabSheet_6_U"},
        {"gradient grid, exact factors",
         [] {
             Profiling_or_Mapping = 1;
             mGrid.MeasurementType = 30;
             Options_GeoFactor_save_exact = true;
         },
         {"TabSheet_1_rho", "TabSheet_2_phi"}, "TabSheet_1_rho"},
        {"light", [] { ProgrammModus_Light = true; }, {"TabSheet_8_ProgrammModus_Light"},
         "TabSheet_8_ProgrammModus_Light"},
        {"light with its U tab",
         [] {
             ProgrammModus_Light = true;
             Form_main_Light_U_Tab_Visible_hook = [] { return true; };
         },
         {"TabSheet_6_U", "TabSheet_8_ProgrammModus_Light"}, "TabSheet_8_ProgrammModus_Light"},
        {"Hydro",
         [] {
             Sonar_Settings.used = true;
             ProgrammModus_Light = true;
         },
         {"TabSheet_7_Hydro"}, "TabSheet_7_Hydro"},
    };
    QTabWidget* tabs = _Form_Main->PageControl_rho_phi_rhof_phif_U_Hydro;
    for (const Mode_Case& c : cases) {
        mParameter = mParameter_Type{};
        Profiling_or_Mapping = 0;
        Electrode_MeasurementType = 0;
        ProgrammModus_Light = false;
        Sonar_Settings.used = false;
        Form_main_Light_U_Tab_Visible_hook = nullptr;
        c.set();
        _Form_main_Show_Tabs();
        std::set<std::string> shown;
        for (int k = 0; k < tabs->count(); ++k)
            if (tabs->isTabVisible(k)) shown.insert(tabs->widget(k)->objectName().toStdString());
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(tabs->currentWidget()->objectName().toStdString(), c.current) << c.name;
    }
    EXPECT_FALSE(ProgrammModus_Light);  // Hydro mode ends the light mode
}

TEST_F(Tabs_Test, EveryPageIsLaidOutForThePageControlsSizeHiddenOnesToo) {
    Wenner_24(2);
    for (QSize size : {QSize(900, 600), QSize(1300, 850)}) {
        _Form_Main->resize(size);
        QApplication::processEvents();  // the layout runs once the resize has passed
        const QSize page = _Form_Main->TabSheet_1_rho->size();
        for (const Form_main_Tab_Desc& d : Form_main_Tab_Descs()) {
            const Form_main_Tab_Widgets& t = Tabs().Tab(d.q);
            EXPECT_EQ(t.page->size(), page) << d.tab;
            EXPECT_EQ(pSection_Image(d.image).Width, t.image->width()) << d.tab;
            EXPECT_EQ(pSection_Image(d.image).Height, t.image->height()) << d.tab;
            // A page out of sight is painted, for its size, once it is seen.
            pSection_Draw_Owed(pSection_Image(d.image));
            EXPECT_EQ(pSection_Image(d.image).Canvas.size(), t.image->size()) << d.tab;
            EXPECT_EQ(t.image->width(), page.width()) << d.tab;
            EXPECT_EQ(t.image->height() + t.group->height(), page.height()) << d.tab;
            // Min edit 4 from the left, "auto" 3 beside it, "log" 3 beside that, Update in the middle,
            // max edit 4 from the right; the legend spans the group box.
            const int gw = t.group->width();
            EXPECT_EQ(t.edit_min->x(), 4) << d.tab;
            EXPECT_EQ(t.auto_box->x(), t.edit_min->geometry().right() + 4) << d.tab;
            if (t.log_box) {
                EXPECT_EQ(t.log_box->x(), t.auto_box->geometry().right() + 4);
            }
            EXPECT_LE(std::abs(t.button->geometry().center().x() - gw / 2), 1) << d.tab;
            EXPECT_EQ(t.edit_max->geometry().right(), gw - 5) << d.tab;
            const pSection_Legend_Type& legend = pSection_Legend(d.q);
            ASSERT_EQ(legend.Shapes.size(), 16u) << d.tab;
            EXPECT_GE(legend.Shapes.back().Left + legend.Shapes.back().Width, t.legend->width() - 16) << d.tab;
        }
    }
}

TEST_F(Tabs_Test, AChosenDepthSectionDrawsOnlyItsPoints) {
    Wenner_24(3);
    Run_All();
    Form_main_FormResize();
    ASSERT_EQ(pSection_pZ_Choice.Items.size(), 4u);  // "all" and three depths
    QComboBox* depth = Tabs().ComboBox_pSection_pZ_mAryNum;
    ASSERT_EQ(depth->count(), 4);
    EXPECT_EQ(depth->itemText(0), "all");
    depth->setCurrentIndex(2);
    EXPECT_EQ(pSection_Geometry.level_selected, 2);
    const float level = pSection_Geometry.levels[2];
    int32_t drawn = 0;
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        const bool on_level = std::fabs(mData_ary[i].pZ_m - level) <= 0.001f;
        EXPECT_EQ(pSection_Boxes[i].drawn, on_level) << i;
        drawn += on_level;
    }
    EXPECT_EQ(drawn, 18);
    depth->setCurrentIndex(0);
    for (int32_t i = 1; i <= mData_ary_max; ++i) EXPECT_TRUE(pSection_Boxes[i].drawn) << i;

    // The panel of the choice stands in the top right corner of the left panel, for mapping data only.
    Form_main_Depth_Panel_Place(true);
    QWidget* panel = _Form_Main->Panel_pSection_pZ_mAryNum;
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->y(), 0);
    EXPECT_EQ(panel->geometry().right(), _Form_Main->Panel_Links->width() - 1);
    Form_main_Depth_Panel_Place(false);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(Tabs_Test, AnotherFrequencyShowsItsListHeldWithinTheSoundingRange) {
    Measured_With_Every_Quantity();
    mParameter.f_num_sounding_max = 2;
    for (int32_t i = 1; i <= mData_ary_max; ++i) mData_ary_f[3][i].rho_ohmm = 1;  // outside the range
    Form_Main_Measure.ComboBox_f_Enabled = true;
    // The user picks the fifth frequency of the status panel's choice: held at the second.
    QComboBox* f = _Form_Main->ComboBox_f;
    ASSERT_GE(f->count(), 5);
    ASSERT_NE(f->currentIndex(), 4);
    f->setCurrentIndex(4);
    EXPECT_EQ(Form_Main_Measure.ComboBox_f_ItemIndex, 1);
    EXPECT_EQ(f->currentIndex(), 1);
    EXPECT_FLOAT_EQ(mData_ary[7].rho_ohmm, mData_ary_f[2][7].rho_ohmm);
    EXPECT_EQ(mDataShow_Grid_Cell(mDataShow_Main_Grid, mDataShow_Col_rho, 8), Real_to_String(mData_ary_f[2][7].rho_ohmm, 9, 3));
    float lo = 0, hi = 0;
    ASSERT_TRUE(Drawn_Range(Q::rho, lo, hi));
    EXPECT_FLOAT_EQ(pSection_Limit_Max(Q::rho), hi);
    // A disabled choice changes nothing.
    Form_Main_Measure.ComboBox_f_Enabled = false;
    _Form_main_ComboBox_fChange(0);
    EXPECT_FLOAT_EQ(mData_ary[7].rho_ohmm, mData_ary_f[2][7].rho_ohmm);
}

void Move_Mouse(QWidget* w, QPoint at) {
    QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST_F(Tabs_Test, HoverShowsThePointsTextAndTheRunsValueAndLeavingForThePanelHidesIt) {
    Wenner_24(2);
    Run_All();
    Form_main_FormResize();
    const Form_main_Tab_Widgets& t = Tabs().Tab(Q::rho);
    const pSection_Box_Type& b = pSection_Boxes[5];
    const QPoint at((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
    Move_Mouse(t.image, at);
    const pSection_Label_Type& label = pSection_Image(pSection_Image_Id::Rho).Label;
    ASSERT_TRUE(label.Visible);
    EXPECT_EQ(label.Caption, String_Trim(Real_to_String(mData_ary[5].rho_ohmm, 9, 3), false) + " Ohmm");
    EXPECT_EQ(label.Left, at.x() + 10);
    // The run measures the point under the mouse: the label takes the run's text.
    EXPECT_EQ(Form_main_pSection_Hover_Page(5), 1);
    EXPECT_EQ(Form_main_pSection_Hover_Page(6), 0);
    Form_Main_Measure.Label_Ohmm = "77.500 Ohmm";
    QApplication::processEvents();
    EXPECT_EQ(label.Caption, "77.500 Ohmm");
    EXPECT_EQ(t.image->Label()->text(), "77.500 Ohmm");
    // Over the group box the label goes; with hover labels off nothing shows or is reported.
    Move_Mouse(t.group, QPoint(5, 5));
    EXPECT_FALSE(label.Visible);
    EXPECT_FALSE(t.image->Label()->isVisible());
    pSection_show_OnMouseMoveOK = false;
    Move_Mouse(t.image, at);
    EXPECT_FALSE(label.Visible);
    EXPECT_EQ(Form_main_pSection_Hover_Page(5), 0);
    pSection_show_OnMouseMoveOK = true;
}

}  // namespace
