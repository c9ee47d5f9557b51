// Shows the pseudo sections of a demonstration survey, to judge how they read: a Wenner profile over a
// two-layer earth with a resistive body (resistivity on a logarithmic scale, phase), or with --mapping a
// Wenner mapping grid whose deeper levels nest as smaller boxes. Each section has its legend with the
// colour limits at its ends, as the main window shows them, and one hover label. With `--png <file>` the
// window is drawn once, saved as a PNG and the program ends (works with QT_QPA_PLATFORM=offscreen). The
// colour limits it writes go to a settings folder of its own, never to the user's.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/constvar.h"
#include "core/ini.h"
#include "core/tools.h"
#include "model/electrode_positions.h"
#include "model/generators.h"
#include "model/mgrid.h"
#include "model/mgrid_generators.h"
#include "model/mgrid_layout.h"
#include "model/psection_values.h"
#include "survey/psection_draw.h"
#include "survey/psection_hittest.h"
#include "survey/psection_legend.h"
#include "survey/psection_view.h"

namespace {

// Apparent resistivity over a 40 Ohmm layer on 250 Ohmm ground, with a 900 Ohmm body at (x0, z0).
double Earth(double x, double z, double x0, double z0) {
    const double layers = 40 + 210 / (1 + std::exp(-(z - 4) / 1.2));
    const double body = std::exp(-std::pow((x - x0) / 9, 2) - std::pow((z - z0) / 2.5, 2));
    return layers + 900 * body;
}

void Measure(int32_t i, double rho, double body_share) {
    mData_type& d = mData_ary[i];
    d.rho_ohmm = float(rho);
    d.phi_mrad = float(3 + 14 * body_share);
    d.U_mV = float(2000 / (1 + d.pZ_m));
    d.measured_OK = true;
}

void Profile_Survey() {
    Profiling_or_Mapping = 0;
    Electrode_m = 2;
    Electrode_num_1st = 1;
    Electrode_num_last = 48;
    Electrodes_Reset_Positions();
    Electrode_Positions[1].x_m = Electrode_Positions[1].y_m = Electrode_Positions[1].z_m = 0;
    Electrodes_Calc_Positions();
    mData_ary_reset();
    Electrode_MeasurementType = 0;
    Electrodes_Wenner(1, 1, 12);
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        const mData_type& d = mData_ary[i];
        const double rho = Earth(d.p_m, d.pZ_m, 58, 6);
        Measure(i, rho, (rho - Earth(d.p_m, d.pZ_m, 1e6, 0)) / 900);
    }
    for (int32_t i = 40; i <= 44; ++i) mData_ary[i].rho_ohmm = mData_ary[i].phi_mrad = float(MissingValue);
}

void Mapping_Survey() {
    Profiling_or_Mapping = 1;
    mGrid_Reset();
    mGrid.xsize = 10;
    mGrid.ysize = 7;
    mGrid.xspacing_m = mGrid.yspacing_m = 2;
    mGrid.MeasurementType = 0;
    mGrid.Level_1st = 1;
    mGrid.Level_last = 2;
    mGrid.SpreadType = 2;  // x only
    Electrode_num_1st = 1;
    Electrode_num_last = 70;
    Electrodes_Reset_Positions();
    Electrode_Positions[1].x_m = Electrode_Positions[1].y_m = Electrode_Positions[1].z_m = 0;
    Electrodes_Calc_Layout(false);
    mData_ary_reset();
    mGrid_Electrodes_Configurations();
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        const mData_type& d = mData_ary[i];
        const double x = d.mData_Position.x_m, y = d.mData_Position.y_m;
        const double body = std::exp(-std::pow((x - 11) / 4, 2) - std::pow((y - 6) / 3, 2));
        Measure(i, 60 + 500 * body * (0.6 + 0.2 * d.pZ_m), body);
    }
}

QLabel* Text(const QString& s, int point_size, bool bold = false) {
    auto* l = new QLabel(s);
    QFont f = l->font();
    f.setPointSize(point_size);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

// A section with its caption above and its legend below, the limits at the legend's ends.
QWidget* Section(const QString& caption, pSection_Image_Id image, pSection_Quantity q, int width, int height) {
    auto* box = new QWidget;
    auto* l = new QGridLayout(box);
    l->setContentsMargins(0, 0, 0, 0);
    l->setHorizontalSpacing(8);
    l->addWidget(Text(caption, 14, true), 0, 0, 1, 3);
    auto* view = new T_pSection_Image_View(image);
    view->setFixedSize(width, height);
    l->addWidget(view, 1, 0, 1, 3);
    auto* legend = new T_pSection_Legend_View(q);
    legend->setFixedHeight(30);
    l->addWidget(Text(QString::fromStdString(Real_to_String(pSection_Limit_Min(q), 7, 2)).trimmed(), 14, true), 2, 0);
    l->addWidget(legend, 2, 1);
    l->addWidget(Text(QString::fromStdString(Real_to_String(pSection_Limit_Max(q), 7, 2)).trimmed(), 14, true), 2, 2);
    l->setColumnStretch(1, 1);
    return box;
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir settings;
    if (!settings.isValid()) return 1;
    setenv("VELMORA_APPDATA", settings.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    Ini_Init();
    QString png;
    bool mapping = false;
    for (int i = 1; i < argc; ++i) {
        if (QString(argv[i]) == "--png" && i + 1 < argc) png = argv[i + 1];
        if (QString(argv[i]) == "--mapping") mapping = true;
    }
    if (mapping) Mapping_Survey();
    else Profile_Survey();

    // The limits as the tabs' automatic range would set them, from a first redraw.
    const int width = 960, height = mapping ? 420 : 300;
    for (pSection_Image_Id id : {pSection_Image_Id::Rho, pSection_Image_Id::Phi}) {
        pSection_Image(id).Width = width;
        pSection_Image(id).Height = height;
    }
    pSection_Draw_All(true);
    pSection_Auto_Limits(pSection_Quantity::rho);
    pSection_Auto_Limits(pSection_Quantity::phi);

    QWidget window;
    window.setWindowTitle("Pseudo sections");
    window.setStyleSheet("QWidget { background: white; color: black; }");
    auto* l = new QVBoxLayout(&window);
    l->addWidget(Section("rho (Ohmm), logarithmic", pSection_Image_Id::Rho, pSection_Quantity::rho, width, height));
    if (!mapping) l->addWidget(Section("phi (mrad)", pSection_Image_Id::Phi, pSection_Quantity::phi, width, height));
    window.show();
    QApplication::processEvents();  // lays out: the controls give their sizes to the drawing
    pSection_Create_Color_Scales();
    pSection_Draw_All(true);
    bool found = false;
    pSection_Image_Type& rho = pSection_Image(pSection_Image_Id::Rho);
    const int32_t x = width * 6 / 10, y = height / 3;
    const int32_t i = pSection_Find_mData_at(x, y, found, true);
    if (found) pSection_Mouse_Text(rho.Label, rho, x, y, true, i, 24, false);
    QApplication::processEvents();

    if (png.isEmpty()) return app.exec();
    if (!window.grab().save(png)) {
        std::fprintf(stderr, "psection: cannot write %s\n", png.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
