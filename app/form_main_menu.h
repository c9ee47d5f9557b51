// The main window's menu bar: the menus and their items by their component names, with the design
// captions and caption tags. The caption-and-menu routine sets their state; the commands behind the items
// are joined to them by T_Form_Main::Connect_Menu_Commands (app/form_main_commands.h).
#pragma once

class QAction;
class QMainWindow;
class QMenu;

struct T_Form_Main_Menu {
    QMenu* MainMenu_File = nullptr;
    QAction* MainMenu_File_New = nullptr;
    QAction* MainMenu_File_Read = nullptr;
    QAction* MainMenu_File_Save = nullptr;
    QAction* MainMenu_File_Read_backup_file = nullptr;
    QAction* MainMenu_File_Read_and_combine = nullptr;
    QAction* File_Save_Res1D = nullptr;
    QAction* File_Save_Res2Dinv = nullptr;
    QAction* File_Save_Res3Dinv = nullptr;
    QAction* File_Save_SensInv2D = nullptr;
    QAction* File_Save_ResistivityImager2D = nullptr;
    QAction* File_Save_DC2dInvRes = nullptr;
    QAction* File_Save_DC2dTree = nullptr;
    QAction* File_Save_DC3dInvRes = nullptr;
    QAction* MainMenu_File_Save_AgiEarthImagerURF = nullptr;
    QAction* MainMenu_File_Save_ZOND = nullptr;
    QAction* MainMenu_File_Save_CSV = nullptr;
    QAction* MainMenu_File_Save_R_CSV_TXT = nullptr;
    QAction* MainMenu_File_Batch = nullptr;
    QAction* MainMenu_File_AutoTomo_ControlFile_Data_read = nullptr;
    QAction* MainMenu_File_AutoTomo_ControlFile_List_save = nullptr;
    QAction* MainMenu_File_Separator_Exit = nullptr;  // the instrument items' separator, before "Exit program"
    QAction* MainMenu_File_ExitProgram = nullptr;

    QMenu* MainMenu_Set = nullptr;
    QAction* MainMenu_Setup_Cables = nullptr;
    QAction* MainMenu_Set_Profile = nullptr;
    QAction* MainMenu_Set_MeasurementParameters = nullptr;
    QAction* MainMenu_Set_Options = nullptr;

    QMenu* MainMenu_Measure = nullptr;
    QAction* MainMenu_Measure_ContactResistance = nullptr;
    QAction* MainMenu_measure_Go = nullptr;

    QMenu* MainMenu_Data = nullptr;
    QAction* MainMenu_Data_ShowDetails = nullptr;
    QAction* MainMenu_Data_ShowOverview = nullptr;
    QAction* MainMenu_Data_ShowErrorMessages = nullptr;
    QAction* MainMenu_DataEdit = nullptr;

    QMenu* MainMenu_Device = nullptr;
    QAction* MainMenu_Device_UI = nullptr;
    QAction* MainMenu_Device_ABMN = nullptr;
    QAction* MainMenu_Device_GPS = nullptr;
    QAction* MainMenu_Device_Sonar = nullptr;

    QMenu* MainMenu_Extra = nullptr;
    QAction* MainMenu_Monitoring = nullptr;
    QAction* MainMenu_Simulation = nullptr;
    QAction* MainMenu_ProgrammModus_Light = nullptr;
    QAction* MainMenu_ProgrammTestModus = nullptr;
    QAction* MainMenu_German = nullptr;
    QAction* MainMenu_English = nullptr;

    QMenu* MainMenu_Help = nullptr;
    QAction* MainMenu_Help_Velmora = nullptr;
    QAction* MainMenu_Help_Velmora_Hydro = nullptr;
    QAction* MainMenu_Help_Velmora_NORDAL = nullptr;
    QAction* MainMenu_Help_Velmora_Tutorial = nullptr;
    QAction* MainMenu_Help_Manual_CorvenaHp = nullptr;
    QAction* MainMenu_Help_URL = nullptr;
    QAction* MainMenu_Help_URLlatestVersion = nullptr;
    QAction* MainMenu_Help_eMail = nullptr;
    QAction* MainMenu_Help_about = nullptr;

    // Fills the window's menu bar. Hidden at design: Sonar, the Hydro and light manuals, the light-mode
    // item and "Test"; the start-up and the caption routine show them as the modes allow.
    void Build_Menu(QMainWindow* window);
};
