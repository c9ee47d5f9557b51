/*
 * Sets the File items from one flag, the automatic-backup option and, for the exports, each
 * format's own test. Export items are found by object name, and a format without a matching action
 * is passed over.
 */
#include "app/form_main_enable_file_menu.h"

#include <QAction>

#include "app/form_main.h"
#include "core/constvar.h"
#include "survey/export_formats.h"

void _Form_main_Enable_File_Menu(bool data) {
    T_Form_Main* w = _Form_Main;
    // Before the main window exists the call does nothing.
    if (!w) return;
    w->MainMenu_File_Read->setEnabled(true);
    w->MainMenu_File_Read_and_combine->setEnabled(true);
    w->MainMenu_Monitoring->setEnabled(true);
    w->MainMenu_File_Save->setEnabled(data);
    w->MainMenu_File_Save_CSV->setEnabled(data);
    w->MainMenu_File_Save_R_CSV_TXT->setEnabled(data);
    w->MainMenu_File_AutoTomo_ControlFile_List_save->setEnabled(data);
    // Follows the option alone, so a backup can be read with no survey in memory.
    w->MainMenu_File_Read_backup_file->setEnabled(Programm_BackupData_do);
    // The exports by the table that holds them: each knows the surveys it writes.
    for (const Export_Format& f : Export_Formats())
        if (QAction* item = w->findChild<QAction*>(f.menu_item)) item->setEnabled(data && f.applies());
    w->MainMenu_Device_Sonar->setVisible(true);
    w->MainMenu_Help_Velmora_Hydro->setVisible(true);
}
