// Shows the main window as it stands after a simulated survey, to judge how the grid and the pseudo
// sections read: a Wenner profile on 24 electrodes 2 m apart over a 40 Ohmm layer on 300 Ohmm ground with
// a resistive body, measured point by point by the program's own run in simulation mode, then the Update
// of every tab pressed. With `--png <file>` the window is drawn once, saved as a PNG and the program ends
// (works with QT_QPA_PLATFORM=offscreen); `--width` and `--height` set the window's size (1280 x 800),
// `--tab <page>` the page shown (TabSheet_1_rho).
// The settings it writes go to a folder of its own, never to the user's; every box is answered with OK.
#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/form_main.h"
#include "app/form_main_startup.h"
#include "app/form_main_tabs.h"
#include "app/velmora_windows.h"
#include "app/wiring.h"
#include "core/constvar.h"
#include "core/ini.h"
#include "core/message_service.h"
#include "measure/measure.h"
#include "measure/measure_hooks.h"
#include "measure/measureu_simulation.h"
#include "model/electrode_positions.h"
#include "model/generators.h"
#include "model/mdata.h"
#include "model/mparameter.h"
#include "platform/clock.h"
#include "survey/mdatashowreadwrite.h"

namespace {

// Every box answered with OK (Yes), and noted on the terminal.
class Answer_OK : public MessageResponder {
public:
    BoxAnswer Answer(const BoxRequest& r) override {
        std::fprintf(stderr, "mainshot: box \"%s\"\n", r.text.substr(0, r.text.find('\n')).c_str());
        return BoxAnswer{true, r.default_text};
    }
};

// Apparent resistivity over a 40 Ohmm layer on 300 Ohmm ground, with a 900 Ohmm body near 30 m.
double Earth(double p, double z) {
    const double layers = 40 + 260 / (1 + std::exp(-(z - 3) / 0.8));
    return layers + 900 * std::exp(-std::pow((p - 30) / 5, 2) - std::pow((z - 3.5) / 1.5, 2));
}

// The simulated receiver reads one voltage for every point; the measured point takes the ground's.
void Ground_Values() {
    if (mData.I_mA <= 0 || mData.K_m == 0) return;
    const double rho = Earth(mData.p_m, mData.pZ_m);
    mData.U_mV = float(rho * mData.I_mA / mData.K_m);
    mData.rho_ohmm = float(rho);
    mData.phi_mrad = float(2 + 0.02 * rho);
}

void Write_Settings() {
    IniFile ini(Ini_Path());
    ini.Write("Program mode", "Simulation rho", "1");
    ini.Write("Cable setup", "number of cables", "1");  // not the first start
    ini.Write("Serial port devices", "COM1", "/nonexistent/mainshot-port");
    ini.Write("Program options", "Main form maximized", "0");
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir settings;
    if (!settings.isValid()) return 1;
    setenv("VELMORA_APPDATA", settings.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    QString png;
    int width = 1280, height = 800;
    QString tab = "TabSheet_1_rho";
    for (int i = 1; i + 1 < argc; ++i) {
        if (QString(argv[i]) == "--png") png = argv[i + 1];
        if (QString(argv[i]) == "--width") width = std::atoi(argv[i + 1]);
        if (QString(argv[i]) == "--height") height = std::atoi(argv[i + 1]);
        if (QString(argv[i]) == "--tab") tab = argv[i + 1];
    }
    Answer_OK answers;
    Message_Service_Install(&answers);
    Velmora_Wiring();
    // The run's pauses pass at once.
    platform::ScopedVirtualClock clock(1.0);
    Ini_Init();
    Write_Settings();

    Velmora_Create_Windows();
    _Form_Main->resize(width, height);
    _Form_Main->show();
    QApplication::processEvents();

    // The survey as the profile window's Set leaves it.
    Profiling_or_Mapping = 0;
    Profile_Name = "Wenner24";
    Electrode_m = 2;
    Electrode_num_1st = 1;
    Electrode_num_last = 24;
    Electrodes_Reset_Positions();
    Electrode_Positions[1].x_m = Electrode_Positions[1].y_m = Electrode_Positions[1].z_m = 0;
    Electrodes_Calc_Positions();
    mData_ary_reset();
    Electrode_MeasurementType = 0;
    Electrodes_Wenner(1, 1, 7);
    mDataShow_Refresh_Grids(true, 0);
    _Form_main_Show_Tabs();
    Form_main_FormResize();
    QApplication::processEvents();

    Simulation_wait_ms = 0;
    MeasureU_Simulation_Set_U(100);
    Measure_Hooks.Options_Play_Measurement_Sound = Ground_Values;
    mParameter.measuring = true;
    Measure_Go(1, mData_ary_max, true);
    // The user presses Update: every tab takes the limits of its values.
    Form_main_FormResize();
    QTabWidget* pages = _Form_Main->PageControl_rho_phi_rhof_phif_U_Hydro;
    if (QWidget* page = pages->findChild<QWidget*>(tab)) pages->setCurrentWidget(page);
    QApplication::processEvents();

    if (png.isEmpty()) return app.exec();
    if (!_Form_Main->grab().save(png)) {
        std::fprintf(stderr, "mainshot: cannot write %s\n", png.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
