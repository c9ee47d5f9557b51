// The main road through the main window, as a user goes it, against the instrument emulator: a new
// survey, a Wenner profile on 24 electrodes set in the profile window, measured with Measure/Start,
// saved, cleared, and opened again; the points come back field by field and a second save of the read
// survey repeats the first one's sections and data lines.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <map>

#include "survey/form_setup_electrodes_profile.h"
#include "survey/mdatashowreadwrite.h"
#include "survey/setup_electrodes_profile_form.h"
#include "tests/app/app_fixture.h"
#include "tests/app/readback_fixture.h"

namespace {

// The section headers of a data file in order, but for the version blocks: they name the program and
// the file that was saved first, and a file read and saved again carries its original's block too.
std::vector<std::string> Sections(const std::string& path) {
    std::vector<std::string> s;
    for (const std::string& l : File_Lines(path))
        if (FileIO_Is_Section_Header(l) && l.rfind("* Version info", 0) != 0) s.push_back(l);
    return s;
}

// The lines of the "Data" section (its column heads and every point).
std::vector<std::string> Data_Section(const std::string& path) {
    std::vector<std::string> d;
    bool in_data = false;
    for (const std::string& l : File_Lines(path)) {
        if (FileIO_Is_Section_Header(l)) in_data = l.rfind("* Data *", 0) == 0;
        else if (in_data) d.push_back(l);
    }
    return d;
}

// Every column of every point as the data tables show it.
std::vector<std::vector<std::string>> Point_Fields() {
    std::vector<std::vector<std::string>> points;
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        std::vector<std::string> fields;
        for (int32_t col = 0; col < mDataShow_Columns; ++col) fields.push_back(mDataShow_Value_Text(i, col));
        points.push_back(fields);
    }
    return points;
}

TEST(MainWindowSurvey, NewProfileMeasureSaveNewOpenGivesTheSurveyBack) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string data_folder = dir.path().toStdString() + "/";
    Library_Steps clock;
    Emulated_Instrument instrument;
    instrument.Start(clock);
    Ini_Not_New();
    Start_Program();
    ASSERT_TRUE(aDevice_was_connected);
    auto click = [](const char* item) {
        QAction* a = _Form_Main->findChild<QAction*>(item);
        ASSERT_NE(a, nullptr) << item;
        ASSERT_TRUE(a->isEnabled()) << item;
        a->trigger();
    };
    // The emulator's chain: electrode n on address 100 + n, 5 m apart.
    Cables_From_101();
    ProgrammPfadDaten = data_folder;

    click("MainMenu_File_New");
    click("MainMenu_Set_Profile");
    T_Form_Setup_Electrodes_Profile* w = _Form_Setup_Electrodes_Profile;
    ASSERT_TRUE(w && w->isVisible());
    w->Edit_Profile_Name->setText("River 3");
    w->ComboBox_Electrode_MeasurementType->setCurrentIndex(Profile_Type_Index(0));
    w->SpinEdit_Electrode_num_1st->setValue(1);
    w->SpinEdit_Electrode_num_last->setValue(24);
    w->Edit_Electrode_m->setText("5");
    w->SpinEdit_Electrode_Level_1st->setValue(1);
    w->SpinEdit_Electrode_Level_last->setValue(3);
    w->BitBtn_Set->click();
    ASSERT_EQ(mData_ary_max, 21 + 18 + 15);
    EXPECT_TRUE(_Form_Main->findChild<QAction*>("MainMenu_File_Save")->isEnabled());

    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Dialog, "Start and stop #").Expect(BoxKind::InfoBox, "Ready with 54 measurements");
        click("MainMenu_measure_Go");
    }
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        ASSERT_TRUE(mData_ary[i].measured_OK);
        EXPECT_NEAR(mData_ary[i].rho_ohmm, 100.0, 0.5);  // the emulator's half-space
    }
    EXPECT_FALSE(mData_saved);

    const std::string file = data_folder + "River 3.tx0";
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Dialog, "Save Program data");
        click("MainMenu_File_Save");
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].default_text, file);
    }
    ASSERT_TRUE(mData_saved);
    const auto measured = Point_Fields();
    const int32_t first = Electrode_num_1st, last = Electrode_num_last;
    std::map<int32_t, double> x;
    for (int32_t n = first; n <= last; ++n) x[n] = Electrode_Positions[n].x_m;

    click("MainMenu_File_New");
    ASSERT_EQ(mData_ary_max, 0);
    {
        ScriptedBoxes boxes;
        boxes.Expect_Input(BoxKind::Dialog, "Open Program data", file);
        click("MainMenu_File_Read");
    }
    ASSERT_EQ(mData_ary_max, 54);
    EXPECT_EQ(Profile_Name, "River 3");
    EXPECT_EQ(Electrode_MeasurementType, 0);
    EXPECT_EQ((std::vector<int32_t>{Electrode_num_1st, Electrode_num_last}), (std::vector<int32_t>{first, last}));
    for (int32_t n = first; n <= last; ++n) EXPECT_DOUBLE_EQ(Electrode_Positions[n].x_m, x[n]) << "electrode " << n;
    EXPECT_TRUE(mData_saved);
    EXPECT_EQ(_Form_Main->windowTitle().toStdString(), "Velmora [" + file + "]");
    const auto read = Point_Fields();
    for (size_t i = 0; i < measured.size(); ++i)
        for (int32_t col = 0; col < mDataShow_Columns; ++col)
            EXPECT_EQ(read[i][size_t(col)], measured[i][size_t(col)])
                << "point " << i + 1 << ", column " << mDataShow_Main_Grid.Header_Name[size_t(col)];
    for (int32_t i = 1; i <= mData_ary_max; ++i) EXPECT_TRUE(mData_ary[i].measured_OK) << "point " << i;

    const std::string again = data_folder + "River 3 again.tx0";
    {
        ScriptedBoxes boxes;
        boxes.Expect_Input(BoxKind::Dialog, "Save Program data", again);
        click("MainMenu_File_Save");
    }
    EXPECT_EQ(Sections(again), Sections(file));
    EXPECT_EQ(Data_Section(again), Data_Section(file));
    EXPECT_EQ(Data_Section(file).size(), 2u + 54u);
    // Every other setting comes back too, but for the run's duration and the time per point, which follow
    // from the points' times and so keep only what the data lines hold of them.
    auto settings = [](const std::string& path) {
        std::vector<std::string> kept;
        for (const std::string& l : Lasting_Lines(path))
            if (l.rfind("* Total time =", 0) != 0 && l.rfind("* Time/measurement (s) =", 0) != 0) kept.push_back(l);
        return kept;
    };
    const auto a = settings(again), b = settings(file);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "settings line " << i + 1;
}

}  // namespace
