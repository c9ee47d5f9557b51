// What the tests of the main window's commands share: the program started in simulation with its data
// and program folders in a temporary folder, the menu items by name, small surveys of each kind with
// measured points, and a catcher for what is handed to the desktop's handler (files, web pages, mail).
#pragma once
#include <QAction>
#include <QDesktopServices>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <string>
#include <vector>

#include "app/form_main_enable_file_menu.h"
#include "app/loaddata_tx0_filedialog.h"
#include "core/tools_fileio.h"
#include "model/electrode_positions.h"
#include "model/mdata.h"
#include "model/mdata_coincident.h"
#include "model/mgrid.h"
#include "model/mparameter.h"
#include "platform/text_codec.h"
#include "tests/app/app_fixture.h"
#include "tests/model/test_generators_fixture.h"

// What the program hands to the desktop's handler, instead of opening it.
class Opened_Urls : public QObject {
    Q_OBJECT
public:
    Opened_Urls() {
        for (const char* scheme : {"file", "http", "https", "mailto"}) QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    ~Opened_Urls() override {
        for (const char* scheme : {"file", "http", "https", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
    }
    std::vector<std::string> urls;

public slots:
    void Open(const QUrl& url) { urls.push_back(url.toString().toStdString()); }
};

class MainMenuFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Steps().clear();
        Ini_Not_New();
        Com1_Nowhere();
        Ini_Write("Program mode", "Simulation rho", "1");
        Start_Program();
        ProgrammPfad = Path("program/");
        ProgrammPfadDaten = Path("data/");
        QDir().mkpath(QString::fromStdString(ProgrammPfadDaten));
        Profile_Name = "Line 1";
        mData_saved = mDataR_saved = true;
    }

    std::string Path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
    std::string Data(const std::string& name) const { return ProgrammPfadDaten + name; }
    static bool Exists(const std::string& path) { return FileIO_exists(path); }
    static std::string Bytes(const std::string& path) {
        std::string bytes;
        return platform::Read_File_Bytes(path, bytes) ? bytes : std::string("<no file>");
    }

    static QAction* Item(const char* name) {
        QAction* a = _Form_Main->findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // A click on the item: nothing when it is disabled, as on the screen.
    static void Click(const char* name) {
        if (QAction* a = Item(name)) a->trigger();
    }

    // Point i with its electrodes and measured values.
    static void Point(int32_t i, int32_t A, int32_t B, int32_t M, int32_t N) {
        mData_type& d = mData_ary[i];
        d = mData_reset;
        d.A = A, d.B = B, d.M = M, d.N = N;
        d.measured_OK = true;
        d.U_mV = 100.0f + float(i);
        d.I_mA = 50.0f;
        d.R_Ohm = d.U_mV / d.I_mA;
        d.rho_ohmm = 100.0f + float(i) * 0.5f;
        d.phi_mrad = -2.5f;
        d.dU_proz = 0.5f;
        d.dU90_proz = 1.5f;
        d.f_Hz = 12.5f;
        if (i > mData_ary_max) mData_ary_max = i;
    }
    // A Wenner profile of three measured points on electrodes 1..20 (5 m apart).
    static void Profile_Survey(int32_t type = 0) {
        Profiling_or_Mapping = 0;
        Electrode_MeasurementType = type;
        Profile_Line(1, 20);
        mData_ary_reset();
        Point(1, 1, 4, 2, 3);
        Point(2, 2, 5, 3, 4);
        Point(3, 1, 7, 3, 5);
        mData_ary_check();
        _Form_main_Enable_File_Menu(true);
    }
    // A 4 x 2 Wenner grid of two measured points.
    static void Mapping_Survey() {
        Profile_Survey();
        Profiling_or_Mapping = 1;
        mGrid.MeasurementType = 0;
        mGrid.xsize = 4, mGrid.ysize = 2;
        for (int32_t k = 0; k < 8; ++k) {
            Electrode_Positions[1 + k].x_m = 2.0 * (k % 4);
            Electrode_Positions[1 + k].y_m = 3.0 * (k / 4);
            mGrid.xy(1 + k % 4, 1 + k / 4) = 1 + k;
        }
        Electrode_num_last = 8;
        mData_ary_reset();
        Point(1, 1, 4, 2, 3);
        Point(2, 5, 8, 6, 7);
        mData_ary_check();
        _Form_main_Enable_File_Menu(true);
    }

    QTemporaryDir dir;
    platform::ScopedVirtualClock clock;
};
