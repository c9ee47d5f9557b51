#include "model/hydro.h"

#include "core/constvar.h"

Hydro_Type Hydro;

void Hydro_Record_Reset() { Hydro = Hydro_Type{}; }

void Hydro_Set_Default_Extensions() {
    Hydro.combined.extension = ".tx0";
    Hydro.combined.extension1 = ".tx0";
    Hydro.templ.extension = ".tx0";
    Hydro.templ.folder = ProgrammPfadDaten;
    Hydro.combined.name_confirmed = false;
    Hydro.rho.extension = ".tx3";
    Hydro.gps.extension = ".tx5";
    Hydro.sonar.extension = ".tx4";
}
