// What the tests of the main window's grid and pseudo-section tabs share: the program started in
// simulation with its main window shown, and a Wenner profile on 24 electrodes whose measured values
// follow a layered ground, so that the sections hold many colour classes. The colour class a value must
// get is worked out here from the limits alone, without the drawing's routines.
#pragma once
#include <QApplication>
#include <QImage>
#include <cmath>

#include "app/form_main_grid.h"
#include "app/form_main_grid_view.h"
#include "app/form_main_tabs.h"
#include "measure/measure.h"
#include "measure/measureu_simulation.h"
#include "model/electrode_positions.h"
#include "model/generators.h"
#include "model/mdata_coincident.h"
#include "model/mdata_reciprocal.h"
#include "model/psection_values.h"
#include "survey/psection_colorscale.h"
#include "survey/psection_view.h"
#include "survey/setup_options.h"
#include "tests/app/app_fixture.h"

// Apparent resistivity of the ground the simulated run measures: 40 Ohmm over 300 Ohmm.
inline double Ground_Rho(double p, double z) { return 40 + 260 / (1 + std::exp(-(z - 3) / 0.8)) + 2 * p; }

// After each measurement, before it is stored: the point takes the ground's values.
inline void Ground_Values() {
    if (mData.I_mA <= 0 || mData.K_m == 0) return;
    const double rho = Ground_Rho(mData.p_m, mData.pZ_m);
    mData.U_mV = float(rho * mData.I_mA / mData.K_m);
    mData.rho_ohmm = float(rho);
    mData.phi_mrad = float(1 + 0.03 * rho);
}

class Main_Window : public ::testing::Test {
protected:
    // The program's pauses and the simulated instrument's waits pass at once.
    platform::ScopedVirtualClock clock{10.0};

    void SetUp() override {
        Ini_Not_New();
        Com1_Nowhere();
        Ini_Write("Program mode", "Simulation rho", "1");
        Ini_Write("Program options", "Main form maximized", "0");
        Ini_Write("Program options", "Main form width", "1000");
        Ini_Write("Program options", "Main form height", "700");
        Start_Program();
        QApplication::processEvents();
        Simulation_wait_ms = 0;
        MeasureU_Simulation_Set_U(100);
        Measure_Hooks.Options_Play_Measurement_Sound = Ground_Values;
        // Colours by class alone, so a class can be told from a pixel.
        FarbenStufenlos = false;
    }

    // Levels 1..last of a Wenner line on electrodes 1..24, 2 m apart; with `reciprocal` points 3 and 10
    // once more at the end, current and potential electrodes swapped (the same positions: coincident
    // pairs and reciprocal groups). The grids and the sections show the list.
    static void Wenner_24(int32_t last, bool reciprocal = false) {
        Profiling_or_Mapping = 0;
        Electrode_m = 2;
        Electrode_num_1st = 1;
        Electrode_num_last = 24;
        Electrodes_Reset_Positions();
        Electrode_Positions[1].x_m = Electrode_Positions[1].y_m = Electrode_Positions[1].z_m = 0;
        Electrodes_Calc_Positions();
        mData_ary_reset();
        Electrode_MeasurementType = 0;
        Electrodes_Wenner(1, 1, last);
        for (int32_t i : {3, 10}) {
            if (!reciprocal) break;
            mData_type r = mData_ary[i];
            std::swap(r.A, r.M);
            std::swap(r.B, r.N);
            mData_ary[++mData_ary_max] = r;
        }
        mData_ary_check();
        if (reciprocal) mData_reciprocal_search(false);
        mDataShow_Refresh_Grids(true, 0);
        _Form_main_Show_Tabs();
        Form_main_FormResize();
        QApplication::processEvents();
    }

    static void Run_All() {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::InfoBox, "Ready with");
        mParameter.measuring = true;
        Measure_Go(1, mData_ary_max, true);
    }

    static T_Form_Main_Tabs& Tabs() { return *_Form_Main_Tabs; }
    static T_Form_Main_Grid_View& Grid() { return *_Form_Main_Grid->StringGrid_mData; }
};

// Class 1..16 of a value on a linear scale between min and max, 0 for a missing one: class 1 up to min,
// 16 from the last boundary on, equal steps between.
inline int32_t Linear_Class(float v, float min, float max) {
    if (std::fabs(double(v) - MissingValue) < 0.001) return 0;
    const double step = (double(max) - min) / 15.0;
    if (v <= min) return 1;
    const int32_t k = 1 + int32_t(std::ceil((double(v) - min) / step - 1e-9));
    return std::min(k, 16);
}

// The colour in the middle of point i's box in an image.
inline uint32_t Box_Centre_Colour(pSection_Image_Id id, int32_t i) {
    const pSection_Box_Type& b = pSection_Boxes[i];
    return pSection_Image(id).Canvas.pixel((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2) & 0xFFFFFFu;
}
