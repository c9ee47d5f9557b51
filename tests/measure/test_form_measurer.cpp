// The contact-resistance window: its rows, verdicts and graph, the cursor, the test-current range,
// the captions in both languages, and the button that starts and stops a run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <qcustomplot.h>

#include "core/sprache_velmora.h"
#include "measure/form_measurer.h"
#include "measure/measureu_simulation.h"
#include "tests/measure/measurer_fixture.h"
#include "tests/support/scripted_boxes.h"
#include "widgets/cwgraph.h"
#include "widgets/tools_common_graphutilities.h"

namespace {

// Writes straight into the global mDataR_ary without a range check, so n must be a valid electrode
// index. Only three fields are set: OK keeps whatever it held, and grid and graph know nothing of
// the new value until MeasureR_Show_All_Rows runs.
void Record(int64_t n, float R_kOhm, bool no_contact = false) {
    mDataR_Type& r = mDataR_ary[n];
    r.measured = true;
    r.R_kOhm = R_kOhm;
    r.no_contact = no_contact;
}

// 60 electrodes from 1.0 kOhm rising by 0.1; 7 above the limit, 9 open, 11 without a value, 13 locked.
void Sixty_Measured() {
    Profile_And_Window_Shown();
    // Electrode n gets 1.0 + 0.1 * (n - 1), so 20 holds 2.9 and 60 holds 6.9. All of these lie
    // below the 10 kOhm limit, which leaves the electrodes changed below as the exceptions.
    for (int32_t n = 1; n <= 60; ++n) Record(n, 1.0f + 0.1f * float(n - 1));
    // The special cases must follow the loop, which would otherwise overwrite them.
    Record(7, 14.0f);
    // Electrodes 9 and 11 both carry the missing value; only the no_contact flag separates "Open"
    // from "- - -".
    Record(9, MissingValue_single, true);
    Record(11, MissingValue_single);
    // Electrode 13 drops the 2.2 kOhm the loop gave it, and then its position is marked unused,
    // which the grid shows as "X" with an empty value.
    mDataR_ary[13] = mDataR_Type{};
    mDataR_ary_reset_electrode(13);
    Electrode_Positions[13].used = false;
}

TEST(ContactWindow, AllRowsWithTheRemoteElectrodeAndTheVerdictOfEach) {
    Sixty_Measured();
    // The remote electrode takes the row after the 60 of the profile. Its flag and value are set
    // before the rows are built, because the row count and the X axis are checked with it
    // included.
    Electrode_Remote_B.used = true;
    Record(61, 3.5f);
    MeasureR_Show_All_Rows();
    const auto& grid = MeasureR_Form.StringGrid_R;
    ASSERT_EQ(grid.size(), 62u);  // the header and 61 rows
    EXPECT_EQ(grid[61][0], "  61");
    EXPECT_EQ(grid[61][1], "  3.500");
    EXPECT_EQ(grid[61][3], "B remote");
    EXPECT_EQ(grid[1][3], "101");  // the chain address
    struct Row {
        int32_t n;
        const char* R;
        const char* verdict;
    };
    // One electrode for each verdict. Three of them have an empty resistance, so the verdict
    // column alone tells the reason.
    for (const Row& r : {Row{1, "  1.000", "OK"}, Row{7, " 14.000", "R > max"}, Row{9, "", "Open"},
                         Row{11, "", "- - -"}, Row{13, "", "X"}}) {
        EXPECT_EQ(grid[size_t(r.n)][1], r.R) << r.n;
        EXPECT_EQ(grid[size_t(r.n)][2], r.verdict) << r.n;
    }
    // OK is judged anew against the limit.
    EXPECT_TRUE(mDataR_ary[1].OK);
    // Record never touches OK, so these flags come from MeasureR_Show_All_Rows: 14 kOhm fails
    // against the limit of 10, and a missing value does not pass either.
    EXPECT_FALSE(mDataR_ary[7].OK);
    EXPECT_FALSE(mDataR_ary[11].OK);

    const MeasureR_Graph_State& g = MeasureR_Form.CWGraph_R;
    EXPECT_DOUBLE_EQ(g.X_min, 0.0);
    EXPECT_DOUBLE_EQ(g.X_max, 61.0);
    // The Y axis holds the largest value with room above it.
    EXPECT_DOUBLE_EQ(g.Y_max, 1.5 * 14.0);
    // Point 0 repeats electrode 1 at x = 0, so 61 electrodes give 62 points and from there on
    // index n is electrode n.
    ASSERT_EQ(g.Plot1.size(), 62u);  // the first electrode's value starts at x = 0
    EXPECT_DOUBLE_EQ(g.Plot1[0].x, 0.0);
    EXPECT_DOUBLE_EQ(g.Plot1[0].y, 1.0);
    EXPECT_DOUBLE_EQ(g.Plot1[7].x, 7.0);
    EXPECT_DOUBLE_EQ(g.Plot1[7].y, 14.0);
    // A missing value stands at the top of the axis.
    EXPECT_DOUBLE_EQ(g.Plot1[9].x, 9.0);
    EXPECT_DOUBLE_EQ(g.Plot1[9].y, 21.0);
    // The second plot is the limit, a flat line of two points at 10 kOhm across the whole X axis.
    ASSERT_EQ(g.Plot2.size(), 2u);
    EXPECT_DOUBLE_EQ(g.Plot2[0].x, 0.0);
    EXPECT_DOUBLE_EQ(g.Plot2[1].x, 61.0);
    EXPECT_DOUBLE_EQ(g.Plot2[1].y, 10.0);
    // The graph's statistics run over the remote row too.
    EXPECT_EQ(MeasureR.n_valid, 58);
    // The 58 valid values are 61 rows less electrodes 9, 11 and 13. Electrode 7 is over the limit
    // but still counts, and it holds the largest value.
    EXPECT_EQ(MeasureR.E_R_max, 7);
}

TEST(ContactWindow, TheCurrentStepRangeAlwaysHoldsStepSix) {
    struct Range_Case {
        int32_t min, max, shown_min, shown_max;
    };
    // The shown range is the instrument's range stretched just far enough to include 6: 7..8
    // becomes 6..8, 1..4 becomes 1..6, and 3..8 already holds it and stays.
    for (const Range_Case& c : {Range_Case{7, 8, 6, 8}, Range_Case{1, 4, 1, 6}, Range_Case{3, 8, 3, 8}}) {
        Tables_HW2();
        Profile_And_Window_Shown();
        // The limits are replaced after the setup, so MeasureR_FormShow has to run again before
        // the spin edit's range is read.
        mParameter.i_num_Min = c.min, mParameter.i_num_Max = c.max;
        MeasureR_FormShow();
        EXPECT_EQ(MeasureR_Form.SpinEdit_I.Min, c.shown_min) << c.min << ".." << c.max;
        EXPECT_EQ(MeasureR_Form.SpinEdit_I.Max, c.shown_max) << c.min << ".." << c.max;
        EXPECT_EQ(MeasureR_Form.SpinEdit_I.Value, 6);
        EXPECT_EQ(MeasureR_Form.Label_I, " 15.000 mA");
    }
}

TEST(ContactWindow, ResetBringsEverySettingBack) {
    Sixty_Measured();
    // Each setting is first moved off its default; otherwise a reset that forgot one would go
    // unnoticed.
    MeasureR_Set_SpinEdit_E1(5);
    MeasureR_Set_SpinEdit_Eref(30);
    MeasureR_Set_SpinEdit_I(3);
    // Automatic current and the step's spin edit exclude each other: switching auto off enables
    // the edit, and the reset disables it again.
    MeasureR_Set_CheckBox_Rue_I_auto(false);
    MeasureR_Set_SpinEdit_num(7);
    // A decimal comma is accepted as well as a point, so "2,5" is stored as 2.5.
    MeasureR_Set_Edit_R_ue_kOhmMax("2,5");
    EXPECT_FLOAT_EQ(MeasureR.R_ue_kOhmMax, 2.5f);
    EXPECT_TRUE(MeasureR_Form.SpinEdit_I.Enabled);
    R_ref_Ohm = 1234.0f;
    MeasureR_Button_ResetClick();
    EXPECT_EQ(MeasureR.E1, 1);
    EXPECT_EQ(MeasureR.Eref, 1);
    EXPECT_EQ(MeasureR_Form.SpinEdit_MeasureR_Ecal3.Value, 3);
    EXPECT_EQ(MeasureR_I_step, 6);
    EXPECT_TRUE(MeasureR.I_auto);
    EXPECT_FALSE(MeasureR_Form.SpinEdit_I.Enabled);
    EXPECT_EQ(MeasureR_Form.SpinEdit_num.Value, 1);
    EXPECT_EQ(MeasureR_Form.Edit_mDataR_R_ue_kOhmMax, " 10.000");
    EXPECT_TRUE(Is_Missing(R_ref_Ohm));
    EXPECT_FALSE(MeasureR_any_Electrode_measured());
    // The header and 60 rows remain, since the remote electrode is not used here. Electrode 5 had
    // 1.4 kOhm and is blank after the reset.
    EXPECT_EQ(MeasureR_Form.StringGrid_R.size(), 61u);
    EXPECT_EQ(MeasureR_Form.StringGrid_R[5][1], "");
    // The edit's text that is no number: a message and the default.
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, ">x< is not a number");
    MeasureR_Set_Edit_R_ue_kOhmMax("x");
    EXPECT_FLOAT_EQ(MeasureR.R_ue_kOhmMax, 10.0f);
}

// Puts the real window on top of the sixty electrodes. The tests drive its widgets with Qt events
// and compare them with the global state in MeasureR and MeasureR_Form, so both directions of the
// link are covered.
class Window : public ::testing::Test {
protected:
    void SetUp() override {
        Sprache_Init();
        ProgrammSimulation = true;
        Tables_HW2();
        aDevice_Install_Model_Hooks();
        MeasureR_Install_Model_Hooks();
        mParameter_default(1);
        // The electrodes and rows are filled before the window is made, so its first display
        // already has them.
        Sixty_Measured();
        MeasureR_Show_All_Rows();
        w = Form_MeasureR_Create();
        w->show();
        QApplication::processEvents();
    }
    // The window follows the state at the next event-loop pass, and its graph redraws at the one after.
    static void Followed() {
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // The name must equal the widget's objectName, and the type must fit too. EXPECT_NE does not
    // end the test, so after a failed lookup the caller still receives null.
    template <typename T>
    T* Child(const char* name) {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    T_Form_MeasureR* w = nullptr;
    // As a member it is constructed before SetUp runs, so the window and the tables are already
    // made under virtual time.
    platform::ScopedVirtualClock clock{10.0};
};

TEST_F(Window, IsMadeOnceAndShowsTheState) {
    EXPECT_EQ(Form_MeasureR_Create(), w);
    EXPECT_EQ(_Form_MeasureR, w);
    EXPECT_EQ(w->windowTitle().toStdString(), "Electrodes - contact resistances");
    auto* grid = Child<QTableWidget>("StringGrid_R");
    // The widget keeps its header apart from the rows, so widget row = electrode - 1: item(6, 1)
    // is the resistance of electrode 7, and item(8, 2) the verdict of electrode 9.
    ASSERT_EQ(grid->rowCount(), 60);
    EXPECT_EQ(grid->item(6, 1)->text().toStdString(), " 14.000");
    EXPECT_EQ(grid->item(8, 2)->text().toStdString(), "Open");
    EXPECT_EQ(grid->horizontalHeaderItem(3)->text().toStdString(), "Address");
    auto* graph = Child<TCWGraph>("CWGraph_R");
    EXPECT_EQ(graph->Plots(1).Count(), 61);
    EXPECT_DOUBLE_EQ(graph->Axes(2).Maximum(), 21.0);
    EXPECT_EQ(graph->Axes(1).Caption().toStdString(), "Electrode");
    EXPECT_EQ(Child<QLineEdit>("Edit_mDataR_R_ue_kOhmMax")->text().toStdString(), " 10.000");
    // The simulated transmitter's group and the developer's buttons.
    EXPECT_TRUE(Child<QGroupBox>("GroupBox_U")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>("Button1")->isVisible());
    EXPECT_FALSE(Child<QGroupBox>("GroupBox_AB")->isEnabled());
    // A spin edit of the window edits the settings.
    Child<QSpinBox>("SpinEdit_MeasureR_Eref")->setValue(10);
    // Widget to state works at once, without an event pass; the way back, from state to widget,
    // needs Followed() as below.
    EXPECT_EQ(MeasureR.Eref, 10);
    Child<QCheckBox>("CheckBox_Rue_I_auto")->setChecked(false);
    EXPECT_FALSE(MeasureR.I_auto);
    Followed();
    EXPECT_TRUE(Child<QSpinBox>("SpinEdit_I")->isEnabled());
}

TEST_F(Window, TheCursorAndTheGridFollowEachOther) {
    auto* graph = Child<TCWGraph>("CWGraph_R");
    QCustomPlot* canvas = graph->Canvas();
    // The click point is cut to whole pixels, so the cursor can land slightly beside 12.3; hence
    // the tolerance of 0.1 further down.
    const QPoint at(int(canvas->xAxis->coordToPixel(12.3)), int(canvas->yAxis->coordToPixel(5.0)));
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, at);
    Followed();
    // The row of the electrode nearest to the cursor becomes current.
    EXPECT_EQ(MeasureR_Form.StringGrid_R_Row, 12);
    // 12.3 is nearest to electrode 12, which is row 12 in the state with its header, and row 11 in
    // the widget.
    EXPECT_EQ(Child<QTableWidget>("StringGrid_R")->currentRow(), 11);
    EXPECT_NEAR(MeasureR_Form.CWGraph_R.Cursor_x, 12.3, 0.1);

    // A row pressed in the grid puts the cursor on that electrode's value.
    auto* grid = Child<QTableWidget>("StringGrid_R");
    // visualItemRect gives viewport coordinates, so the clicks go to the viewport and not to the
    // table itself. Row 19 is electrode 20, whose value is 2.9 kOhm.
    const QRect cell = grid->visualItemRect(grid->item(19, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    Followed();
    double x = 0, y = 0;
    Graph_GetCursor(*graph, 1, x, y);
    EXPECT_DOUBLE_EQ(x, 20.0);
    EXPECT_NEAR(y, 1.0 + 0.1 * 19, 1e-5);

    // The right button measures on demand only after a calibration.
    ScriptedBoxes boxes;
    // The box is announced before the click because it opens while the click is being handled.
    boxes.Expect(BoxKind::Problem, "Measurement of contact resistances not yet calibrated");
    QTest::mouseClick(grid->viewport(), Qt::RightButton, Qt::NoModifier, cell.center());
}

TEST_F(Window, CaptionsInGermanAndBackAndEveryTagHasItsCaption) {
    EXPECT_TRUE(Sprache_Check_Window(w).empty());
    for (const std::string& p : Sprache_Check_Window(w)) ADD_FAILURE() << p;
    Sprache_Set(1);
    MeasureR_FormShow();
    Followed();
    EXPECT_EQ(w->windowTitle().toStdString(), "Elektroden - Übergangswiderstände");
    EXPECT_EQ(Child<QPushButton>("Button_Clear")->text().toStdString(), "&Löschen");
    EXPECT_EQ(Child<QPushButton>("BitBtn_Close")->text().toStdString(), "&Schließen");
    EXPECT_EQ(Child<QGroupBox>("GroupBox_U")->title().toStdString(), "Sender");
    auto* tabs = Child<QTabWidget>("PageControl_electrodes");
    EXPECT_EQ(tabs->tabText(1).toStdString(), "Kalibrierung");
    EXPECT_EQ(Child<QTableWidget>("StringGrid_R")->horizontalHeaderItem(3)->text().toStdString(), "Adresse");
    EXPECT_EQ(Child<TCWGraph>("CWGraph_R")->Axes(2).Caption().toStdString(), "Widerstand (kOhm)");
    // The way back is checked against the same English texts as at the start, including the
    // shortcut marks, which sit on different letters in the two languages.
    Sprache_Set(0);
    MeasureR_FormShow();
    Followed();
    EXPECT_EQ(w->windowTitle().toStdString(), "Electrodes - contact resistances");
    EXPECT_EQ(Child<QPushButton>("Button_Clear")->text().toStdString(), "C&lear");
    EXPECT_EQ(Child<QPushButton>("Button_Showall")->text().toStdString(), "Show &all");
    EXPECT_EQ(tabs->tabText(0).toStdString(), "Electrodes");
    EXPECT_EQ(Child<QLabel>("Label_num2")->text().toStdString(), "of transmitter voltage");
    EXPECT_EQ(Child<TCWGraph>("CWGraph_R")->Axes(1).Caption().toStdString(), "Electrode");
}

TEST_F(Window, StartRunsTheMeasurementAndEscapeStopsIt) {
    mDataR_ary_reset();  // nothing measured: no question first
    // Escape on the button while electrode 5 is shown.
    static QPushButton* go;
    // The hook below has no captures, so it reaches the button through a static. The assignment
    // stands apart from the declaration because a static is initialised only once.
    go = Child<QPushButton>("Button_Go");
    // Called in the middle of the run whenever the form's state changes. It refreshes the widgets
    // itself so that the button's caption can be checked there and then.
    MeasureR_Form_Changed_hook = [] {
        _Form_MeasureR->Refresh();
        // Escape waits until row 5 is current and has its value while the run is still going.
        // Pressed sooner, electrode 5 might stay unmeasured; as it is, 5 is stored and 6 is not.
        if (MeasureR_Form.StringGrid_R_Row == 5 && !MeasureR_Form.StringGrid_R[5][1].empty() && mParameter.measuring) {
            EXPECT_EQ(go->text().toStdString(), MeasureR_Go_Stop);
            EXPECT_FALSE(_Form_MeasureR->findChild<QPushButton*>("Button_Reset")->isEnabled());
            QTest::keyClick(go, Qt::Key_Escape);
        }
    };
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Info, "Ready\n\nContact resistances of 5 electrodes measured:");
    // The click returns only when the run has ended, so the hook and the box must both be in place
    // beforehand.
    QTest::mouseClick(go, Qt::LeftButton);
    EXPECT_EQ(go->text().toStdString(), MeasureR_Go_Start);
    EXPECT_TRUE(Child<QPushButton>("Button_Reset")->isEnabled());
    EXPECT_TRUE(mDataR_ary[5].measured);
    EXPECT_FALSE(mDataR_ary[6].measured);
    EXPECT_EQ(Child<QTableWidget>("StringGrid_R")->item(4, 2)->text().toStdString(), "OK");
}

// The render a developer looks at (VELMORA_RENDER_DIR names the folder it goes to).
TEST_F(Window, RendersTheRowsTheGraphAndTheControls) {
    Electrode_Remote_B.used = true;
    Record(61, 2.0f);
    MeasureR_Show_All_Rows();
    // Electrode 7 has the highest value, so the picture shows the cursor at the peak of the curve.
    MeasureR_StringGrid_RMouseDown(7, false);
    w->resize(960, 640);
    Followed();
    const QPixmap p = w->grab();
    // Without the variable nothing is written. The test only requires that a picture was made; how
    // it looks is left to the eye.
    if (const char* dir = std::getenv("VELMORA_RENDER_DIR")) p.save(QString(dir) + "/contact_window.png");
    EXPECT_FALSE(p.isNull());
}

}  // namespace
