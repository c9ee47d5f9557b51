// The main window's Help menu: the manuals (PDF files in the folder "Manual" of the program folder)
// and the web pages open with the desktop's handler, the e-mail to the support starts in the mail
// program, and the About window shows modally.
#pragma once
#include <string>

// Where the items lead.
inline constexpr const char* Velmora_Web_Page = "https://velmora.example/";
inline constexpr const char* Velmora_Download_Page = "https://velmora.example/download/";
inline constexpr const char* Velmora_Support_Address = "support@velmora.example";

// The full name of a manual file in the program's folder "Manual".
std::string Help_Manual_Path(const std::string& file_name);

void MainMenu_Help_VelmoraClick();           // "Manual_Velmora.pdf" or, in German, "Handbuch_Velmora.pdf"
void MainMenu_Help_Velmora_HydroClick();     // "Manual_Velmora_Hydro.pdf"
void MainMenu_Help_Velmora_NORDALClick();    // "Anleitung_Corvena+128erMUX.pdf"
void MainMenu_Help_Velmora_TutorialClick();  // "Manual_Velmora_Tutorial.pdf"
void MainMenu_Help_Manual_CorvenaHpClick();  // "Corvena10W_en.pdf" or "Corvena10W_de.pdf"
void MainMenu_Help_URLClick();
void MainMenu_Help_URLlatestVersionClick();
void MainMenu_Help_eMailClick();  // subject "Velmora"
void MainMenu_Help_aboutClick();
