/*
 * Answers the clicks of the Help menu. The manual items hand a bare file name to Open_Manual,
 * which gets the full path from Help_Manual_Path and goes to the shell only when that file exists,
 * otherwise to a message in both languages. The web and mail items pass their constants on without
 * a check. The About item creates its window and gives it to the message service as a dialog
 * request.
 */
#include "app/form_main_commands_help.h"

#include "app/form_about.h"
#include "core/constvar.h"
#include "core/message_service.h"
#include "core/tools_common.h"
#include "core/tools_fileio.h"
#include "core/tools_message.h"
#include "platform/special_folders.h"

namespace {

// A manual that is not installed is named, so the user knows what is missing where; the desktop's
// handler would open nothing without a word.
void Open_Manual(const std::string& file_name) {
    const std::string path = Help_Manual_Path(file_name);
    if (!FileIO_exists(path)) {
        Message_Problem_EN_DE("The manual >" + path + "< is not there.\r\rPlease install the manuals again.",
                              "Das Handbuch >" + path + "< ist nicht vorhanden.\r\rBitte die Handbücher neu installieren.");
        return;
    }
    Tools_ShellOpen(path);
}

}  // namespace

std::string Help_Manual_Path(const std::string& file_name) {
    // No separator is put between ProgrammPfad and "Manual", so ProgrammPfad has to end with one
    // already.
    return ProgrammPfad + "Manual" + platform::Path_Separator() + file_name;
}

void MainMenu_Help_VelmoraClick() { Open_Manual(ProgrammSprache == 1 ? "Handbuch_Velmora.pdf" : "Manual_Velmora.pdf"); }

void MainMenu_Help_Velmora_HydroClick() { Open_Manual("Manual_Velmora_Hydro.pdf"); }

void MainMenu_Help_Velmora_NORDALClick() { Open_Manual("Anleitung_Corvena+128erMUX.pdf"); }

void MainMenu_Help_Velmora_TutorialClick() { Open_Manual("Manual_Velmora_Tutorial.pdf"); }

void MainMenu_Help_Manual_CorvenaHpClick() {
    Open_Manual(ProgrammSprache == 1 ? "Corvena10W_de.pdf" : "Corvena10W_en.pdf");
}

void MainMenu_Help_URLClick() { Tools_ShellOpen(Velmora_Web_Page); }

void MainMenu_Help_URLlatestVersionClick() { Tools_ShellOpen(Velmora_Download_Page); }

void MainMenu_Help_eMailClick() { Tools_SendMail(Velmora_Support_Address, "Velmora", ""); }

void MainMenu_Help_aboutClick() {
    // Has to come first: the lines below read the title through _Form_About and hand over that
    // pointer.
    Form_About_Create();
    BoxRequest r;
    r.kind = BoxKind::Dialog;
    r.title = r.text = _Form_About->windowTitle().toStdString();
    r.dialog = _Form_About;
    Message_Service_Ask(r);
}
