#include "measure/measure_hooks.h"

Measure_Hooks_Type Measure_Hooks;

void Measure_Hooks_Reset() { Measure_Hooks = Measure_Hooks_Type{}; }

bool Hydro_Stop() { return Measure_Hooks.Hydro_Rho_Timeout_Check && Measure_Hooks.Hydro_Rho_Timeout_Check(); }

Measure_Hydro_State Hydro_State() { return Measure_Hooks.Hydro_State ? Measure_Hooks.Hydro_State() : Measure_Hydro_State{}; }

Measure_GPS_State GPS_State() { return Measure_Hooks.GPS_State ? Measure_Hooks.GPS_State() : Measure_GPS_State{}; }

Measure_Sonar_State Sonar_State() { return Measure_Hooks.Sonar_State ? Measure_Hooks.Sonar_State() : Measure_Sonar_State{}; }
