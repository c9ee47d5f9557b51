/*
 * Builds the window's menu bar from three small helpers: they make the Qt objects, name them and
 * attach a numeric tag where there is one, and Build_Menu keeps the pointers in the struct's
 * members. Nothing is connected to a command here. The menu bar and its menus own the objects, so
 * the members are borrowed pointers, null until Build_Menu has run. The order of the calls is the
 * order on screen. A second call would append a second set of menus and point the members at it.
 */
#include "app/form_main_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// Appends a menu to the bar. The menu and the action that stands for it in the bar get different
// object names, MainMenu_File and MainMenu_File_Action for example, so a search by name can tell
// them apart.
QMenu* Menu(QMainWindow* w, const char* name, const char* caption, int tag) {
    QMenu* m = w->menuBar()->addMenu(QString::fromUtf8(caption));
    m->setObjectName(name);
    m->menuAction()->setObjectName(QString(name) + "_Action");
    // Tag 0 means no tag: the property is not set at all, so reading it gives an invalid value and
    // not a stored 0. The Extra menu is built that way.
    if (tag) m->setProperty("tag", tag);
    return m;
}

// Appends to the end of the menu. A checkable item starts unticked and Qt flips its tick on a
// click; it follows the program's flag again once the caption routine has run.
QAction* Item(QMenu* m, const char* name, const char* caption, int tag = 0, bool checkable = false) {
    QAction* a = m->addAction(QString::fromUtf8(caption));
    a->setObjectName(name);
    if (tag) a->setProperty("tag", tag);
    a->setCheckable(checkable);
    return a;
}

// A separator is an action as well, so it can be hidden like an item. Callers that never hide it
// drop the result; it can still be found by its object name.
QAction* Separator(QMenu* m, const char* name) {
    QAction* a = m->addSeparator();
    a->setObjectName(name);
    return a;
}

}  // namespace

void T_Form_Main_Menu::Build_Menu(QMainWindow* w) {
    MainMenu_File = Menu(w, "MainMenu_File", "&File", 1);
    MainMenu_File_New = Item(MainMenu_File, "MainMenu_File_New", "New", 109);
    MainMenu_File_Read = Item(MainMenu_File, "MainMenu_File_Read", "Read", 108);
    MainMenu_File_Save = Item(MainMenu_File, "MainMenu_File_Save", "Save", 2);
    MainMenu_File_Read_backup_file = Item(MainMenu_File, "MainMenu_File_Read_backup_file", "Read backup file", 270);
    MainMenu_File_Read_and_combine =
        Item(MainMenu_File, "MainMenu_File_Read_and_combine", "Read multiple data files and combine", 217);
    Separator(MainMenu_File, "MainMenu_File_Separator_Save");
    // Object names repeat the member names exactly. This item and the next seven have no MainMenu_
    // prefix while the later exports do, so a search by that prefix would miss them.
    File_Save_Res1D = Item(MainMenu_File, "File_Save_Res1D", "Save in Res1D format", 306);
    File_Save_Res2Dinv = Item(MainMenu_File, "File_Save_Res2Dinv", "Save in Res2DInv format", 3);
    File_Save_Res3Dinv = Item(MainMenu_File, "File_Save_Res3Dinv", "Save in Res3DInv format", 175);
    File_Save_SensInv2D = Item(MainMenu_File, "File_Save_SensInv2D", "Save in SensInv2D format", 110);
    File_Save_ResistivityImager2D =
        Item(MainMenu_File, "File_Save_ResistivityImager2D", "Save in ResistivityImager2D format", 215);
    File_Save_DC2dInvRes = Item(MainMenu_File, "File_Save_DC2dInvRes", "Save in DC2dInvRes format", 252);
    File_Save_DC2dTree = Item(MainMenu_File, "File_Save_DC2dTree", "Save in DC2dTree format", 253);
    File_Save_DC3dInvRes = Item(MainMenu_File, "File_Save_DC3dInvRes", "Save in DC3dInvRes format", 254);
    MainMenu_File_Save_AgiEarthImagerURF =
        Item(MainMenu_File, "MainMenu_File_Save_AgiEarthImagerURF", "Save in EarthImager format", 307);
    MainMenu_File_Save_ZOND = Item(MainMenu_File, "MainMenu_File_Save_ZOND", "Save in ZOND format", 330);
    MainMenu_File_Save_CSV = Item(MainMenu_File, "MainMenu_File_Save_CSV", "Save in CSV txt format", 351);
    MainMenu_File_Save_R_CSV_TXT =
        Item(MainMenu_File, "MainMenu_File_Save_R_CSV_TXT", "Save contact resistances in CSV txt format", 66);
    Separator(MainMenu_File, "MainMenu_File_Separator_Batch");
    MainMenu_File_Batch = Item(MainMenu_File, "MainMenu_File_Batch", "Batch conversion", 342);
    Separator(MainMenu_File, "MainMenu_File_Separator_Device");
    // The two device items and the separator after them are shown only for a hardware version
    // above 1. Without them the separator before them still divides "Batch conversion" from "Exit
    // program".
    MainMenu_File_AutoTomo_ControlFile_Data_read =
        Item(MainMenu_File, "MainMenu_File_AutoTomo_ControlFile_Data_read", "Read measured data from device", 255);
    MainMenu_File_AutoTomo_ControlFile_List_save =
        Item(MainMenu_File, "MainMenu_File_AutoTomo_ControlFile_List_save", "Save parameter set to device", 256);
    // The one separator kept in a member, because it is hidden and shown together with the device
    // items.
    MainMenu_File_Separator_Exit = Separator(MainMenu_File, "MainMenu_File_Separator_Exit");
    MainMenu_File_ExitProgram = Item(MainMenu_File, "MainMenu_File_ExitProgram", "Exit program", 5);

    MainMenu_Set = Menu(w, "MainMenu_Set", "&Set", 6);
    MainMenu_Setup_Cables = Item(MainMenu_Set, "MainMenu_Setup_Cables", "Electrode chains / cables", 7);
    MainMenu_Set_Profile = Item(MainMenu_Set, "MainMenu_Set_Profile", "Electrodes and data header", 8);
    MainMenu_Set_MeasurementParameters =
        Item(MainMenu_Set, "MainMenu_Set_MeasurementParameters", "Measurement parameters", 9);
    MainMenu_Set_Options = Item(MainMenu_Set, "MainMenu_Set_Options", "Options", 186);

    MainMenu_Measure = Menu(w, "MainMenu_Measure", "&Measure", 10);
    MainMenu_Measure_ContactResistance =
        Item(MainMenu_Measure, "MainMenu_Measure_ContactResistance", "Contact resistance", 11);
    // Its caption is the state of the run ("Start ..." / "... Stop"), so it carries no tag.
    MainMenu_measure_Go = Item(MainMenu_Measure, "MainMenu_measure_Go", "Start ...");

    MainMenu_Data = Menu(w, "MainMenu_Data", "&Data", 12);
    MainMenu_Data_ShowDetails = Item(MainMenu_Data, "MainMenu_Data_ShowDetails", "Show details", 13);
    MainMenu_Data_ShowOverview = Item(MainMenu_Data, "MainMenu_Data_ShowOverview", "Show overview", 14);
    MainMenu_Data_ShowErrorMessages =
        Item(MainMenu_Data, "MainMenu_Data_ShowErrorMessages", "Show error messages", 135);
    MainMenu_DataEdit = Item(MainMenu_Data, "MainMenu_DataEdit", "Edit", 125);

    // Alt+E opens this menu, since Alt+D belongs to Data; Extra therefore takes its x. A new menu
    // needs a letter that is still free.
    MainMenu_Device = Menu(w, "MainMenu_Device", "D&evice", 15);
    MainMenu_Device_UI = Item(MainMenu_Device, "MainMenu_Device_UI", "Measuring device", 16);
    MainMenu_Device_ABMN = Item(MainMenu_Device, "MainMenu_Device_ABMN", "ABMN", 17);
    MainMenu_Device_GPS = Item(MainMenu_Device, "MainMenu_Device_GPS", "GPS");
    MainMenu_Device_Sonar = Item(MainMenu_Device, "MainMenu_Device_Sonar", "Sonar");
    // The window's first show makes this item visible.
    MainMenu_Device_Sonar->setVisible(false);

    MainMenu_Extra = Menu(w, "MainMenu_Extra", "E&xtra", 0);
    MainMenu_Monitoring = Item(MainMenu_Extra, "MainMenu_Monitoring", "Monitoring");
    // The tick mirrors ProgrammSimulation, which is read from the INI file only after the menu can
    // exist, so it is not set here.
    MainMenu_Simulation = Item(MainMenu_Extra, "MainMenu_Simulation", "Simulation mode", 187, true);
    MainMenu_ProgrammModus_Light =
        Item(MainMenu_Extra, "MainMenu_ProgrammModus_Light", "Velmora Light NORDAL", 0, true);
    MainMenu_ProgrammModus_Light->setVisible(false);
    MainMenu_ProgrammTestModus = Item(MainMenu_Extra, "MainMenu_ProgrammTestModus", "Test", 0, true);
    // Becomes visible only while ProgrammZuHause is set; the caption routine decides that each
    // time it runs.
    MainMenu_ProgrammTestModus->setVisible(false);
    Separator(MainMenu_Extra, "MainMenu_Extra_Separator_Language");
    // The two languages are separate ticks without an action group, so Qt does not keep them
    // exclusive. The caption routine does, by comparing ProgrammSprache with 1 and 0.
    MainMenu_German = Item(MainMenu_Extra, "MainMenu_German", "Deutsch", 0, true);
    MainMenu_English = Item(MainMenu_Extra, "MainMenu_English", "English", 0, true);

    MainMenu_Help = Menu(w, "MainMenu_Help", "&Help", 20);
    MainMenu_Help_Velmora = Item(MainMenu_Help, "MainMenu_Help_Velmora", "Manual Velmora", 323);
    MainMenu_Help_Velmora_Hydro = Item(MainMenu_Help, "MainMenu_Help_Velmora_Hydro", "Manual Velmora (hydro mode)");
    // Shown by the first show of the window, the manual after it by the caption routine.
    MainMenu_Help_Velmora_Hydro->setVisible(false);
    MainMenu_Help_Velmora_NORDAL =
        Item(MainMenu_Help, "MainMenu_Help_Velmora_NORDAL", "Manual Velmora (NORDAL mode)");
    MainMenu_Help_Velmora_NORDAL->setVisible(false);
    MainMenu_Help_Velmora_Tutorial =
        Item(MainMenu_Help, "MainMenu_Help_Velmora_Tutorial", "Manual Velmora - Tutorial");
    MainMenu_Help_Manual_CorvenaHp = Item(MainMenu_Help, "MainMenu_Help_Manual_CorvenaHp", "Manual Corvena hp", 324);
    Separator(MainMenu_Help, "MainMenu_Help_Separator_Web");
    MainMenu_Help_URL = Item(MainMenu_Help, "MainMenu_Help_URL", "Velmora on the web");
    MainMenu_Help_URLlatestVersion =
        Item(MainMenu_Help, "MainMenu_Help_URLlatestVersion", "iNet: latest Velmora version", 296);
    MainMenu_Help_eMail = Item(MainMenu_Help, "MainMenu_Help_eMail", "eMail");
    Separator(MainMenu_Help, "MainMenu_Help_Separator_About");
    MainMenu_Help_about = Item(MainMenu_Help, "MainMenu_Help_about", "About", 21);
}
