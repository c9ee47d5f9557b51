// The profile window: its controls show and edit the state, its buttons run the profile routines, the
// header-only and modal forms, and both languages of its captions.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>
#include <map>

#include "core/sprache_velmora.h"
#include "model/gps_movingarray.h"
#include "survey/form_setup_electrodes_profile.h"
#include "survey/setup_electrodes_profile_gps.h"
#include "survey/setup_electrodes_profile_show.h"
#include "tests/survey/test_profile_fixture.h"

namespace {

using namespace profile_test;

// Looks for a caption by widget kind. A tab page has no caption of its own: QTabWidget keeps its
// pages in an inner QStackedWidget, so the text is fetched two parents up by the page's index. An
// object that fits no case yields a placeholder, which then turns up in the failure message
// instead of being skipped.
QString Caption_Of(QObject* o) {
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* w = qobject_cast<QWidget*>(o)) {
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) return tabs->tabText(tabs->indexOf(w));
    }
    return "<no caption>";
}

// Searches all descendants of the window, but not the window itself. An object without the tag
// property reads as 0 and is left out. The keys are object pointers, so two maps can only be equal
// when taken from the same living window.
std::map<QObject*, QString> Tagged_Captions(QWidget* window) {
    std::map<QObject*, QString> captions;
    for (QObject* o : window->findChildren<QObject*>())
        if (o->property("tag").toInt() != 0) captions[o] = Caption_Of(o);
    return captions;
}

// Answers the window's modal show by looking at the window while it is up.
class Modal_Look : public MessageResponder {
public:
    // Construction installs the object as the responder and destruction puts the strict one back,
    // so it has to stay in scope across the modal call it is meant to answer.
    explicit Modal_Look(std::function<void(QDialog*)> look) : look_(std::move(look)) { Message_Service_Install(this); }
    ~Modal_Look() override { Install_Strict_Responder(); }
    // The look runs before the answer goes back, while the dialog pointer is still at hand. The
    // counter matters because expectations inside a callback that is never called would pass
    // unnoticed; the tests therefore check shown afterwards.
    BoxAnswer Answer(const BoxRequest& r) override {
        EXPECT_EQ(r.kind, BoxKind::Dialog);
        ++shown;
        look_(r.dialog);
        return {true, {}};
    }
    int shown = 0;

private:
    std::function<void(QDialog*)> look_;
};

class ProfileWindow : public ProfileWindowTest {
protected:
    // The base fixture goes first, then the label tables, then the window. The pointer w can only
    // be taken after the create call; it is borrowed from the global, and no test deletes it.
    void SetUp() override {
        ProfileWindowTest::SetUp();
        Sprache_Init();
        Form_Setup_Electrodes_Profile_Create();
        w = _Form_Setup_Electrodes_Profile;
    }
    T_Form_Setup_Electrodes_Profile* w = nullptr;
};

TEST_F(ProfileWindow, GermanAndBackGivesEveryTaggedCaptionBack) {
    w->show();
    EXPECT_EQ(Sprache_Check_Window(w), std::vector<std::string>{});
    const auto design = Tagged_Captions(w);
    // Without a lower bound, an empty map would let the caption loops below pass without comparing
    // anything.
    ASSERT_GT(design.size(), 90u);
    for (const auto& [o, caption] : design)
        EXPECT_EQ(caption.toStdString(), Sprache_Labels[o->property("tag").toInt()].English)
            << o->objectName().toStdString();
    Sprache_Set(1);
    for (const auto& [o, caption] : Tagged_Captions(w))
        EXPECT_EQ(caption.toStdString(), Sprache_Labels[o->property("tag").toInt()].German)
            << o->objectName().toStdString();
    // Pins the nesting that Caption_Of depends on: page, inner stack, tab widget.
    EXPECT_EQ(w->TabSheet_Remote->parentWidget()->parentWidget(), w->PageControl_Main);
    EXPECT_EQ(w->PageControl_Main->tabText(Page_Remote).toStdString(), "Positionen der Fernelektroden");
    Profile_Settings_to_Form(false, false);  // a refill keeps the language's captions
    EXPECT_EQ(w->windowTitle().toStdString(), "Elektroden und Datenkopf");
    EXPECT_EQ(w->BitBtn_Set->text().toStdString(), "&Setzen");
    Sprache_Set(0);
    // Compares whole maps, so a tagged control that appeared, vanished or kept a German caption
    // would show up here.
    EXPECT_EQ(Tagged_Captions(w), design);
}

TEST_F(ProfileWindow, ControlsFollowTheTypeChoice) {
    // The type codes are not row numbers of the combo box, as 92 shows, so the row has to be
    // looked up from the code.
    w->ComboBox_Electrode_MeasurementType->setCurrentIndex(Profile_Type_Index(92));
    EXPECT_EQ(Electrode_MeasurementType, 92);
    EXPECT_FALSE(w->GroupBox_Levels->isEnabled());
    EXPECT_FALSE(w->GroupBox_DipoleFactors->isEnabled());
    EXPECT_FALSE(w->RadioGroup_Electrode_SpreadDirection.box->isEnabled());
    EXPECT_EQ(w->Label_Sketch->text().toStdString(), "M.....N");
    w->ComboBox_Electrode_MeasurementType->setCurrentIndex(Profile_Type_Index(4));
    EXPECT_TRUE(w->GroupBox_DipoleFactors->isEnabled());
    // Pole-dipole wires only B to a remote electrode.
    EXPECT_TRUE(w->Remote[0].Panel->isHidden());
    EXPECT_FALSE(w->Remote[1].Panel->isHidden());
    EXPECT_TRUE(w->Remote[2].Panel->isHidden());
    EXPECT_TRUE(w->Remote[3].Panel->isHidden());
}

TEST_F(ProfileWindow, SpinEditsMoveTheOtherBoundAndKeepTheirLimits) {
    // The bound edited last wins and drags the other along. With last at 4, setting first to 9
    // lifts last to 9; further down, with first at 6, setting last to 2 pulls first down to 2.
    w->SpinEdit_Electrode_Level_last->setValue(4);
    w->SpinEdit_Electrode_Level_1st->setValue(9);
    EXPECT_EQ(w->SpinEdit_Electrode_Level_last->value(), 9);
    // The form state has to follow as well, not only the control that was dragged along.
    EXPECT_EQ(Form().SpinEdit_Electrode_Level_last, 9);
    w->SpinEdit_Electrode_DipoleFactor_1st->setValue(6);
    w->SpinEdit_Electrode_DipoleFactor_last->setValue(2);
    EXPECT_EQ(w->SpinEdit_Electrode_DipoleFactor_1st->value(), 2);
    // Electrode numbers may be negative, from -1000 to 1000, while levels start at 1 and a remote
    // electrode's number lies between 1 and 60.
    EXPECT_EQ(w->SpinEdit_Electrode_num_last->maximum(), 1000);
    EXPECT_EQ(w->SpinEdit_Electrode_num_1st->minimum(), -1000);
    EXPECT_EQ(w->SpinEdit_Electrode_Level_1st->minimum(), 1);
    EXPECT_EQ(w->SpinEdit_Pseudodepth_percent->maximum(), 100);
    EXPECT_EQ(w->Remote[1].SpinEdit_num->minimum(), 1);
    EXPECT_EQ(w->Remote[1].SpinEdit_num->maximum(), 60);
}

TEST_F(ProfileWindow, DirectionModeAndPagesFollowEachOther) {
    w->RadioGroup_Profiling_Direction.items[4]->setChecked(true);
    EXPECT_TRUE(w->Edit_Electrode_last_x->isEnabled());
    EXPECT_FALSE(w->Edit_Electrode_m->isEnabled());
    // The mode has two controls, the radio button and the page. Each is operated once here, and
    // both times the other control and Profiling_or_Mapping have to follow.
    w->RadioButton_Mapping->setChecked(true);
    EXPECT_EQ(w->PageControl_Main->currentIndex(), Page_Mapping);
    EXPECT_EQ(Profiling_or_Mapping, 1);
    w->PageControl_Main->setCurrentIndex(Page_Profiling);
    EXPECT_TRUE(w->RadioButton_Profiling->isChecked());
    EXPECT_EQ(Profiling_or_Mapping, 0);
    w->CheckBox_Electrodes_Equidistant->setChecked(false);
    EXPECT_FALSE(w->CheckBox_Electrodes_Equidistant2->isChecked());
    // With the remote electrode active, its number can be edited once direkt is cleared and is
    // locked again as soon as direkt is set.
    w->Remote[1].CheckBox_active->setChecked(true);
    w->Remote[1].CheckBox_direkt->setChecked(false);
    EXPECT_TRUE(w->Remote[1].SpinEdit_num->isEnabled());
    w->Remote[1].CheckBox_direkt->setChecked(true);
    EXPECT_FALSE(w->Remote[1].SpinEdit_num->isEnabled());
}

TEST_F(ProfileWindow, TheTypedTableIsReadBackWithLocksAndBoreholes) {
    // Table rows count from 0 and electrodes from 1, so row 1 is Electrode_Positions[2] and row 4
    // is Electrode_Positions[5]. Column 3 holds z and column 4 the lock or borehole mark.
    ASSERT_EQ(w->StringGrid_Electrode->rowCount(), 60);
    EXPECT_EQ(w->StringGrid_Electrode->horizontalHeaderItem(1)->text().toStdString(), "X (m)");
    w->StringGrid_Electrode->item(1, 3)->setText("-4.5");
    // Marks are typed in lower case, one with a leading blank. Saving has to accept both and write
    // them back in the normal form, B3 and X.
    w->StringGrid_Electrode->item(1, 4)->setText("b3");
    w->StringGrid_Electrode->item(4, 4)->setText(" x");
    w->BitBtn_Save_Positions->click();
    EXPECT_DOUBLE_EQ(Electrode_Positions[2].z_m, -4.5);
    EXPECT_EQ(Electrode_Positions[2].borehole, 3);
    EXPECT_FALSE(Electrode_Positions[5].used);
    EXPECT_TRUE(Electrodes_Borehole_present);
    EXPECT_EQ(w->StringGrid_Electrode->item(1, 4)->text().toStdString(), "B3");
    EXPECT_EQ(w->StringGrid_Electrode->item(4, 4)->text().toStdString(), "X");
    EXPECT_FALSE(w->CheckBox_Electrodes_Equidistant2->isChecked());
    // Row 1 is electrode 2, so it is locked and its borehole mark gives way to X. Row 4 is
    // electrode 5, an odd one, so its earlier lock is removed.
    w->Button_Lock_even->click();
    EXPECT_EQ(w->StringGrid_Electrode->item(1, 4)->text().toStdString(), "X");
    EXPECT_EQ(w->StringGrid_Electrode->item(4, 4)->text().toStdString(), "");
    EXPECT_TRUE(Electrode_Positions[5].used);
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Info, "'B1' = borehole 1");
    w->Button_Positions_Help->click();
}

TEST_F(ProfileWindow, SetBuildsTheListAndShowsTheResult) {
    w->ComboBox_Electrode_MeasurementType->setCurrentIndex(Profile_Type_Index(0));
    w->SpinEdit_Electrode_Level_last->setValue(2);
    // With 60 electrodes 2 m apart the last one lies at 59 * 2 = 118 m, the value expected in the
    // edit field and in the last table row.
    w->Edit_Electrode_m->setText("2");
    // The slash is there to be replaced: after Set the field shows an underscore in its place.
    w->Edit_Profile_Name->setText("line/1");
    w->PageControl_Main->setCurrentIndex(Page_Positions);
    w->BitBtn_Set->click();
    // Level n of this array spans 3n spacings, so 60 electrodes give 60 - 3 = 57 readings on level
    // 1 and 60 - 6 = 54 on level 2.
    EXPECT_EQ(mData_ary_max, 57 + 54);
    EXPECT_EQ(w->Edit_Electrode_last_m->text().toStdString(), "118.000");
    EXPECT_EQ(w->Edit_Profile_Name->text().toStdString(), "line_1");
    EXPECT_EQ(w->PageControl_Main->currentIndex(), Page_Positions);  // Set keeps the page
    EXPECT_EQ(w->StringGrid_Electrode->item(59, 1)->text().toStdString(), "118.000");
}

TEST_F(ProfileWindow, ButtonsRunTheirRoutines) {
    // Static, so that lambdas without a capture can count in them. They outlive the test body,
    // hence the reset to 0 before use.
    static int picture = 0, list = 0, gps_window = 0;
    picture = list = gps_window = 0;
    Profile_Help_Picture_hook = [] { ++picture; };
    Profile_Positions_List_Window_hook = [] { ++list; };
    Profile_GPS_Window_Show_hook = [] { ++gps_window; };
    w->Button_Help_Picture->click();
    w->Button_Coordinate_list->click();
    w->Button_GPS_Setup->click();
    EXPECT_EQ((std::vector<int>{picture, list, gps_window}), (std::vector<int>{1, 1, 1}));

    w->ComboBox_Electrode_MeasurementType->setCurrentIndex(Profile_Type_Index(2));
    w->Button_defaults->click();
    EXPECT_EQ(w->SpinEdit_Electrode_DipoleFactor_last->value(), 14);
    EXPECT_EQ(w->RadioGroup_Electrode_mDataSortBy.ItemIndex(), 7);
    {
        // The block limits the script to the one action that asks. The answer is no, yet the type
        // still changes to code 4 below: declining concerns the measurement parameters only.
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm, "Set presettings for measurement parameters too", {false, {}});
        w->ComboBox_preSettings->setCurrentIndex(4);  // "enhanced depth penetration"
    }
    EXPECT_EQ(Profile_Type_Code(w->ComboBox_Electrode_MeasurementType->currentIndex()), 4);
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm, "Overwrite actual values with defaults", {false, {}});
        w->Button_Reset->click();
    }
    {
        // The chosen folder comes back without a trailing slash, and the field has to show it with
        // one.
        ScriptedBoxes boxes;
        boxes.Expect_Input(BoxKind::Dialog, "Data folder", dir.path().toStdString());
        w->Button_Change_Folder->click();
    }
    EXPECT_EQ(w->Edit_Data_Folder->text().toStdString(), dir.path().toStdString() + "/");
}

TEST_F(ProfileWindow, TheGpsTabWritesTheMovingArrayRecord) {
    static std::vector<bool> used;
    used.clear();
    Profile_GPS_Use_Changed_hook = [](bool on) { used.push_back(on); };
    // The position controls are locked until GPS is switched on.
    EXPECT_FALSE(w->GroupBox_GPS_Position->isEnabled());
    // CheckBox_GPS and CheckBox_GPS_use show the same switch. It is turned on through the first
    // and off through the second, to test the coupling in both directions.
    w->CheckBox_GPS->setChecked(true);
    EXPECT_TRUE(GPS_MovingArray.used);
    EXPECT_TRUE(w->CheckBox_GPS_use->isChecked());
    EXPECT_TRUE(w->GroupBox_GPS_Position->isEnabled());
    // Switching GPS on is not enough to unlock the save file box; it is open only after the
    // choices below have been made.
    EXPECT_FALSE(w->CheckBox_GPS_do_SaveFile1->isEnabled());
    w->CheckBox_GPS_do_Restart->setChecked(true);
    w->CheckBox_GPS_do_Rue->setChecked(true);
    w->RadioButton_GPS_do_continue->setChecked(true);
    w->RadioGroup_GPS_do_single.items[0]->setChecked(true);
    w->RadioGroup_d_altitude_m_index.items[0]->setChecked(true);
    EXPECT_TRUE(GPS_MovingArray.do_restart && GPS_MovingArray.do_R && GPS_MovingArray.do_continue &&
                GPS_MovingArray.do_single);
    EXPECT_EQ(GPS_MovingArray.Z_index, 0);
    EXPECT_TRUE(w->CheckBox_GPS_do_SaveFile1->isEnabled());
    w->Edit_GPS_dz_m->setText("2.5");
    w->Button_GPS_dz_set->click();
    EXPECT_DOUBLE_EQ(GPS_MovingArray.antenna_height_m, 2.5);
    {
        ScriptedBoxes boxes;
        // The dialog returns a full path, of which the field shows just the file name.
        boxes.Expect_Input(BoxKind::Dialog, "Filename", "/data/combined.tx0");
        w->Button_GPS_Dateiname->click();
    }
    EXPECT_EQ(w->Edit_GPS_SaveFileNameAll->text().toStdString(), "combined.tx0");
    w->CheckBox_GPS_use->setChecked(false);
    EXPECT_FALSE(w->CheckBox_GPS->isChecked());
    // Exactly two notifications are expected. A coupled check box that reported the change a
    // second time would add an entry.
    EXPECT_EQ(used, (std::vector<bool>{true, false}));
}

TEST_F(ProfileWindow, TheHeaderAloneIsEditedModally) {
    // This body runs inside the modal call below, not here. The static_cast is unchecked, so the
    // pointer is first compared with the global window before its controls are used.
    Modal_Look look([](QDialog* d) {
        auto* pw = static_cast<T_Form_Setup_Electrodes_Profile*>(d);
        EXPECT_EQ(d, _Form_Setup_Electrodes_Profile);
        EXPECT_TRUE(pw->PageControl_Main->isHidden());
        EXPECT_FALSE(pw->BitBtn_Set_Header->isHidden());
        EXPECT_TRUE(pw->BitBtn_Set->isHidden());
        EXPECT_EQ(pw->PageControl_Header->currentIndex(), Page_Data_Folder);
        EXPECT_EQ(pw->windowTitle().toStdString(), "Setup data header");
        pw->Edit_Data_Folder->setText("/data/lake");
        // The click takes the folder over while the dialog is still up; the test later finds it in
        // ProgrammPfadDaten with a slash added.
        pw->BitBtn_Set_Header->click();
    });
    Form_Setup_Electrodes_Profile_Show_Header_Modal(Page_Data_Folder);
    EXPECT_EQ(look.shown, 1);
    EXPECT_EQ(ProgrammPfadDaten, "/data/lake/");
    // The header form is the same window with parts hidden, so after the modal call the normal
    // layout has to be back for the next user.
    EXPECT_FALSE(w->PageControl_Main->isHidden());
    EXPECT_TRUE(w->BitBtn_Set_Header->isHidden());
}

TEST_F(ProfileWindow, TheModalWindowOpensOnItsPageFromTheSettings) {
    // The name is set after SetUp has created the window, so the field can only show it if the
    // modal call refills the controls from the settings.
    Profile_Name = "getting started";
    Modal_Look look([](QDialog* d) {
        auto* pw = static_cast<T_Form_Setup_Electrodes_Profile*>(d);
        EXPECT_EQ(pw->PageControl_Main->currentIndex(), Page_Positions);
        EXPECT_EQ(pw->Edit_Profile_Name->text().toStdString(), "getting started");
    });
    Form_Setup_Electrodes_Profile_Show_Modal(Page_Positions);
    EXPECT_EQ(look.shown, 1);
}

TEST_F(ProfileWindow, TheWindowFollowsSettingsChangedElsewhere) {
    // What the cable window and a data file read do through their hooks.
    Electrode_num_1st = 21;
    // Writing the globals does not touch the controls; the refill below carries them over. The
    // range 21 to 80 again covers 60 electrodes.
    Electrode_num_last = 80;
    Electrode_MeasurementType = 1;
    Profile_Settings_to_Form(false, false);
    EXPECT_EQ(w->SpinEdit_Electrode_num_1st->value(), 21);
    EXPECT_EQ(w->SpinEdit_Electrode_num_last->value(), 80);
    EXPECT_EQ(w->ComboBox_Electrode_MeasurementType->currentText().toStdString(), "Dipole-Dipole");
    // Roll-on and sort order have refresh routines of their own, each called after its variable
    // has been set.
    electrode_rollon = true;
    Profile_RollOn_Controls(false);
    EXPECT_TRUE(w->CheckBox_RollOn->isChecked());
    Electrode_mDataSortBy = 1;
    Profile_Show_Sort();
    EXPECT_EQ(w->RadioGroup_Electrode_mDataSortBy.ItemIndex(), 1);
}

TEST_F(ProfileWindow, EveryPageFitsALaptopScreen) {
    // Shown first, so that the size is asked of a window that is really laid out.
    w->show();
    for (int page = 0; page < w->PageControl_Main->count(); ++page) {
        w->PageControl_Main->setCurrentIndex(page);
        // The smallest size the layout accepts. On a 1280 by 720 screen a larger one would push
        // controls out of reach; the page number in the message tells which page was open.
        const QSize need = w->minimumSizeHint();
        EXPECT_LE(need.width(), 1280) << page;
        EXPECT_LE(need.height(), 720) << page;
    }
}

}  // namespace
