// Where the units below the main window reach its commands: File/New, File/Save, the enabling of the
// File items, the unsaved-data questions, the simulation switch, the template read and the clearing
// of the simplified device values. Called once by Velmora_Wiring.
#pragma once

void Form_Main_Commands_Wiring();
