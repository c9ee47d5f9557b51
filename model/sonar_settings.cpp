/*
 * Keeps the shared echo-sounder record and carries just its used flag to and from the data file;
 * port and line settings stay out of it.
 */
#include "model/sonar_settings.h"

#include "core/tools_fileio.h"

Sonar_Settings_Type Sonar_Settings;

// Called on Sonar_Settings, this also switches Hydro mode off.
void Sonar_Settings_Default(Sonar_Settings_Type& record) { record = Sonar_Settings_Type{}; }

bool Hydro_Mode() { return Sonar_Settings.used; }

void Sonar_Readwrite_To_File(int direction) {
    if (direction == 0) {
        if (!Sonar_Settings.used) return;
        FileIO_write_Section_Header("Sonar settings");
        FileIO_Readwrite_Boolean(0, "Sonar used", Sonar_Settings.used, false);
    } else if (direction == 1) {
        FileIO_Readwrite_Boolean(1, "Sonar used", Sonar_Settings.used, false);
    }
}
