/*
 * Holds the table of optional callbacks and hands out by-value snapshots of the Hydro, GPS and
 * sonar records, so a caller must ask again to see a later change.
 */
#include "measure/measure_hooks.h"

#include "model/gps_movingarray.h"
#include "model/hydro.h"
#include "model/sonar_settings.h"

Measure_Hooks_Type Measure_Hooks;

void Measure_Hooks_Reset() { Measure_Hooks = Measure_Hooks_Type{}; }

bool Hydro_Stop() { return Measure_Hooks.Hydro_Rho_Timeout_Check && Measure_Hooks.Hydro_Rho_Timeout_Check(); }

Measure_Hydro_State Hydro_State() { return {Hydro.running, Hydro.rho.measure}; }

Measure_GPS_State GPS_State() {
    const GPS_MovingArray_Type& g = GPS_MovingArray;
    // Filled by position, so the order must match the fields of Measure_GPS_State.
    return {g.used, g.do_single, g.do_continue, g.do_restart, g.stop, g.timed_out, g.Timeout_and_continue,
            Hydro.gps.measure};
}

Measure_Sonar_State Sonar_State() {
    return {Sonar_Settings.used, Sonar_Settings.Timeout_and_continue, Hydro.sonar.measure};
}
