// The menu items of the main window joined to their commands (T_Form_Main::Connect_Menu_Commands, called
// once when the window is made); every command runs guarded, so no exception leaves a menu click.
// The commands themselves are in app/form_main_commands_*.h and the data-file reader's units.
#pragma once

class QAction;

// The command behind an item, for a menu item of the main window; nullptr for an item without one
// (the separators). The menu runs exactly this.
using Form_Main_Command = void (*)();
Form_Main_Command Form_Main_Command_Of(const QAction* item);

// Runs a command as a menu click does: an exception that leaves it is shown as a problem message.
void Form_Main_Run_Command(Form_Main_Command command);
