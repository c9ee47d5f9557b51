// A simulated survey seen in the main window: every measured point arrives in its grid row and in its box
// of every section with the colour of its class; clicking a box selects the point's row, and the right
// button measures it again with its coincident partner; the grid's own clicks and highlight.
#include <QTest>
#include <QTimer>
#include <vector>

#include "app/form_main_select.h"
#include "core/tools_number.h"
#include "measure/adevice_link.h"
#include "tests/app/main_grid_fixture.h"

namespace {

class Survey : public Main_Window {};

const BoxAnswer Yes{true, ""}, No{false, ""};

// What the run's drawing of a point is checked against, after it drew.
void (*g_draw)(int32_t) = nullptr;
int32_t g_checked = 0;

uint32_t Class_Colour(int32_t k) { return k == 0 ? pSection_White : pSection_Farbe(pSection_Farbskala, k); }

// The value a section colours for point i: rho, phi and U as the section draws them (a coincident pair
// by the mean of both measured points), the frequency quantities and the reciprocal error by the point.
float Drawn_Value(pSection_Quantity q, int32_t i) {
    float rho, phi, U;
    pSection_Point_Values(i, rho, phi, U);
    switch (q) {
        case pSection_Quantity::rho: return rho;
        case pSection_Quantity::phi: return phi;
        case pSection_Quantity::U: return U;
        default: return pSection_Value(q, i);
    }
}

void Check_Point(int32_t i) {
    g_draw(i);
    ++g_checked;
    // The grid: its row exists, is the current one and in sight, and shows the stored value.
    const mDataShow_Grid_State& g = mDataShow_Main_Grid;
    ASSERT_GE(g.RowCount, i + 2) << i;
    EXPECT_EQ(g.Row, i + 1) << i;
    const std::string rho = mDataShow_Grid_Cell(g, mDataShow_Col_rho, i + 1);
    EXPECT_EQ(rho, Real_to_String(mData_ary[i].rho_ohmm, 9, 3)) << i;
    EXPECT_NE(rho, "-") << i;
    EXPECT_FALSE(_Form_Main_Grid->StringGrid_mData->Cell_Rect(mDataShow_Col_rho, i + 1).isEmpty()) << i;
    // Every section: the box exists and has its class's colour.
    ASSERT_TRUE(pSection_Boxes[i].drawn) << i;
    for (const Form_main_Tab_Desc& d : Form_main_Tab_Descs()) {
        if (d.q == pSection_Quantity::rhoR && i > mData_reciprocal_ary_max) continue;  // no group i
        // A section out of sight is painted when it comes into sight.
        pSection_Image_Type& image = pSection_Image(d.image);
        EXPECT_EQ(image.Out_Of_Sight, !_Form_Main_Tabs->Tab(d.q).image->isVisible()) << d.tab;
        if (image.Out_Of_Sight) {
            EXPECT_TRUE(image.Owed) << d.tab;
            pSection_Draw_Owed(image);
        }
        const uint32_t colour = Box_Centre_Colour(d.image, i);
        const int32_t k = Linear_Class(Drawn_Value(d.q, i), pSection_Limit_Min(d.q), pSection_Limit_Max(d.q));
        EXPECT_EQ(colour, Class_Colour(k)) << d.tab << " point " << i << " class " << k;
    }
}

TEST_F(Survey, EveryMeasuredPointArrivesInItsGridRowAndInItsBoxOfEverySection) {
    Wenner_24(3, true);
    // Limits across the values the ground gives, so the points fall into many classes.
    pSection_Limit_Min(pSection_Quantity::rho) = 40, pSection_Limit_Max(pSection_Quantity::rho) = 160;
    pSection_Limit_Min(pSection_Quantity::phi) = 2, pSection_Limit_Max(pSection_Quantity::phi) = 12;
    pSection_Limit_Min(pSection_Quantity::U) = 0, pSection_Limit_Max(pSection_Quantity::U) = 2;
    for (int32_t i = 1; i <= mData_ary_max; ++i) ASSERT_FALSE(mData_ary[i].measured_OK);
    g_draw = Measure_Hooks.pSection_Draw_mData_i;
    ASSERT_NE(g_draw, nullptr);
    Measure_Hooks.pSection_Draw_mData_i = Check_Point;
    g_checked = 0;
    Run_All();
    EXPECT_EQ(g_checked, mData_ary_max);
    // The classes the check met: the ground spans most of the rho scale.
    std::vector<bool> seen(17, false);
    for (int32_t i = 1; i <= mData_ary_max; ++i)
        seen[size_t(Linear_Class(mData_ary[i].rho_ohmm, 40, 160))] = true;
    EXPECT_GE(std::count(seen.begin(), seen.end(), true), 8);
}

// A mouse press on an image.
void Press(pSection_Image_Id id, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers keys = Qt::NoModifier) {
    for (const Form_main_Tab_Desc& d : Form_main_Tab_Descs()) {
        if (d.image != id) continue;
        auto& tabs = *_Form_Main_Tabs;
        _Form_Main->PageControl_rho_phi_rhof_phif_U_Hydro->setCurrentWidget(tabs.Tab(d.q).page);
        QTest::mouseClick(tabs.Tab(d.q).image, button, keys, at);
    }
}

QPoint Centre(int32_t i) {
    const pSection_Box_Type& b = pSection_Boxes[i];
    return QPoint((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
}

TEST_F(Survey, ClickingABoxOfAShownSectionSelectsItsPointsGridRow) {
    Wenner_24(3, true);
    Run_All();
    Form_main_FormResize();
    const int32_t last = mData_ary[3].num2;  // the reciprocal of point 3, in the same box
    for (pSection_Image_Id id : {pSection_Image_Id::Rho, pSection_Image_Id::Phi}) {
        for (int32_t i : {1, 11, 25, 54}) {
            Press(id, Centre(i));
            EXPECT_EQ(mDataShow_Main_Grid.Row, i + 1) << int(id) << " point " << i;
            EXPECT_FALSE(Grid().Cell_Rect(0, i + 1).isEmpty()) << i;
        }
        // Of two boxes in one place the search from the first point finds the first, with Shift the last.
        Press(id, Centre(3));
        EXPECT_EQ(mDataShow_Main_Grid.Row, 4);
        Press(id, Centre(3), Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_EQ(mDataShow_Main_Grid.Row, last + 1);
        // Grey ground between the boxes selects nothing.
        Press(id, QPoint(2, pSection_Image(id).Height - 2));
        EXPECT_EQ(mDataShow_Main_Grid.Row, last + 1);
    }
    // The hidden sections answer through the same routine.
    for (pSection_Image_Id id : {pSection_Image_Id::DRho, pSection_Image_Id::DPhi, pSection_Image_Id::U}) {
        const QPoint c = Centre(20);
        EXPECT_EQ(Form_main_pSection_Click(id, c.x(), c.y(), false, false), 20);
        EXPECT_EQ(mDataShow_Main_Grid.Row, 21);
    }
}

// Which points a test's clicks measured, in order (by their A electrode).
std::vector<int32_t>& Measured_A() {
    static std::vector<int32_t> a;
    return a;
}
void Note_Measured() {
    Measured_A().push_back(mData.A);
    Ground_Values();
}

TEST_F(Survey, RightClickOnABoxMeasuresItsPointThenItsCoincidentPartner) {
    Wenner_24(2, true);
    Run_All();
    Form_main_FormResize();
    const int32_t partner = mData_ary[3].num2;
    ASSERT_NE(partner, 3);
    Measured_A().clear();
    Measure_Hooks.Options_Play_Measurement_Sound = Note_Measured;
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Confirm, "Measure Data [ 3 ] ", Yes);
    boxes.Expect(BoxKind::Confirm, "Measure Data [ " + std::to_string(partner) + " ] ", Yes);
    Press(pSection_Image_Id::Rho, Centre(3), Qt::RightButton);
    EXPECT_EQ(Measured_A(), (std::vector<int32_t>{mData_ary[3].A, mData_ary[partner].A}));
    // The run's grid follows the point it measured last.
    EXPECT_EQ(mDataShow_Main_Grid.Row, partner + 1);
    EXPECT_FALSE(mParameter.measuring);
    EXPECT_EQ(Form_Main_Measure.MainMenu_measure_Go, "Start ...");
}

struct Select_Notes {
    std::vector<int32_t> light_states, developer_points, edit_points;
};
Select_Notes& Notes() {
    static Select_Notes n;
    return n;
}

TEST_F(Survey, RightClickInTheGridMeasuresTheRowThenSelectsAndMeasuresThePartnersRow) {
    Wenner_24(2, true);
    Run_All();
    Notes() = Select_Notes{};
    Form_Main_Select_Hooks.Light_Buttons_State = [](int32_t s) { Notes().light_states.push_back(s); };
    Form_Main_Select_Hooks.Developer_Grid_Point = [](int32_t i) { Notes().developer_points.push_back(i); };
    Form_Main_Select_Hooks.mDataEdit_Select_Point = [](int32_t i) { Notes().edit_points.push_back(i); };
    Measured_A().clear();
    Measure_Hooks.Options_Play_Measurement_Sound = Note_Measured;
    const int32_t partner = mData_ary[3].num2;
    ASSERT_NE(partner, 3);
    // Point 3's row into sight, then the press on it.
    Form_main_Grid_Show_Row(4);
    QApplication::processEvents();
    const QRect cell = Grid().Cell_Rect(2, 4);
    ASSERT_FALSE(cell.isEmpty());
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Confirm, "Measure Data [ 3 ] ", Yes);
    boxes.Expect(BoxKind::Confirm, "Measure Data [ " + std::to_string(partner) + " ] ", Yes);
    QTest::mouseClick(Grid().viewport(), Qt::RightButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(Measured_A(), (std::vector<int32_t>{mData_ary[3].A, mData_ary[partner].A}));
    EXPECT_EQ(mDataShow_Main_Grid.Row, partner + 1);
    EXPECT_EQ(Notes().light_states, (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(Notes().developer_points, std::vector<int32_t>{3});
    EXPECT_EQ(Notes().edit_points, std::vector<int32_t>{3});

    // A left press selects only.
    Measured_A().clear();
    const QRect first = Grid().Cell_Rect(4, Grid().Top_Row());
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    EXPECT_EQ(mDataShow_Main_Grid.Row, Grid().Top_Row());
    EXPECT_TRUE(Measured_A().empty());
    // A press on the header rows selects nothing.
    const int32_t row = mDataShow_Main_Grid.Row;
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::NoModifier, Grid().Cell_Rect(4, 1).center());
    EXPECT_EQ(mDataShow_Main_Grid.Row, row);
}

TEST_F(Survey, ASingleMeasurementAsksWaitsForTheStatusPollAndRefusesWithoutDataOrDuringARun) {
    // Without data it says what to do first.
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "Measure 1: First set electrodes and profile header");
        _Form_main_Measure_Single_Row(1);
    }
    Wenner_24(1);
    Measured_A().clear();
    Measure_Hooks.Options_Play_Measurement_Sound = Note_Measured;
    // During a run nothing happens (the strict responder fails on any box).
    mParameter.measuring = true;
    _Form_main_Measure_Single_Row(2);
    mParameter.measuring = false;
    EXPECT_TRUE(Measured_A().empty());
    // No: nothing measured, the run flag stays off.
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm, "Measure Data [ 2 ] ", No);
        _Form_main_Measure_Single_Row(2);
    }
    EXPECT_TRUE(Measured_A().empty());
    EXPECT_FALSE(mParameter.measuring);
    // Yes while the idle poll is mid-exchange: the point is measured once the poll has finished.
    Timer_Device_COM_status_UV_Battery_active = true;
    bool poll_running_at_measurement = true;
    static bool* seen = nullptr;
    seen = &poll_running_at_measurement;
    Measure_Hooks.Options_Play_Measurement_Sound = [] {
        *seen = Timer_Device_COM_status_UV_Battery_active;
        Note_Measured();
    };
    QTimer::singleShot(0, [] { Timer_Device_COM_status_UV_Battery_active = false; });
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm, "Measure Data [ 2 ] ", Yes);
        _Form_main_Measure_Single_Row(2);
    }
    EXPECT_EQ(Measured_A(), std::vector<int32_t>{mData_ary[2].A});
    EXPECT_FALSE(poll_running_at_measurement);
    EXPECT_TRUE(mData_ary[2].measured_OK);
    EXPECT_FALSE(mParameter.measuring);
}

TEST_F(Survey, TheDevelopersHighlightPaintsTheRowFromColumnOneOnYellow) {
    Wenner_24(1);
    Form_main_Grid_Show_Row(2);
    Form_main_Grid_Highlight_Set(1, true, true);
    QApplication::processEvents();
    auto colour_at = [](int32_t col, int32_t row) {
        const QImage shot = Grid().viewport()->grab().toImage();
        const QRect r = Grid().Cell_Rect(col, row);
        return QColor(shot.pixel(r.left() + r.width() / 2, r.bottom() - 2));
    };
    EXPECT_EQ(colour_at(5, 2), QColor(Qt::yellow));
    EXPECT_NE(colour_at(0, 2), QColor(Qt::yellow));
    EXPECT_NE(colour_at(5, 3), QColor(Qt::yellow));
    Form_main_Grid_Highlight_Set(1, true, false);
    EXPECT_NE(colour_at(5, 2), QColor(Qt::yellow));
}

}  // namespace
