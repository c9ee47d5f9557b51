// The main window T_Form_Main with its one instance _Form_Main: the menu bar, on the left the page control
// of pseudo-section tabs above and the panel of the data grid below a splitter, on the right the status
// panel, and the window's timers. The tabs, the grid and the status panel are filled by their own units;
// the window's create, first-show and close handlers are in app/form_main_startup.h.
#pragma once
#include <QMainWindow>

#include "app/form_main_menu.h"
#include "app/form_main_status.h"

class QCloseEvent;
class QShowEvent;
class QTabWidget;
class QTimer;

class T_Form_Main : public QMainWindow, public T_Form_Main_Menu, public T_Form_Main_Status {
    Q_OBJECT
public:
    explicit T_Form_Main(QWidget* parent = nullptr);

    // The handlers (app/form_main_startup.cpp). FormClose returns false when the close is refused.
    void FormCreate();
    void FormShow();
    bool FormClose();
    // Every menu item joined to its command (app/form_main_commands.cpp); once, when the window is made.
    void Connect_Menu_Commands();

    // The height of the data grid's panel below the splitter.
    int Lower_Panel_Height() const;
    void Set_Lower_Panel_Height(int height);

    QWidget* Panel_Links = nullptr;
    QTabWidget* PageControl_rho_phi_rhof_phif_U_Hydro = nullptr;
    QWidget* TabSheet_1_rho = nullptr;
    QWidget* TabSheet_2_phi = nullptr;
    QWidget* TabSheet_3_RhoR = nullptr;
    QWidget* TabSheet_4_DeltaRho = nullptr;
    QWidget* TabSheet_5_DeltaPhi = nullptr;
    QWidget* TabSheet_6_U = nullptr;
    QWidget* TabSheet_7_Hydro = nullptr;
    QWidget* TabSheet_8_ProgrammModus_Light = nullptr;
    QWidget* Panel_pSection_pZ_mAryNum = nullptr;  // the depth-section choice, over the tabs' top right
    QWidget* Splitter_Links = nullptr;
    QWidget* Panel_Links_unten = nullptr;  // holds the data grid
    QWidget* Panel_Rechts_Status = nullptr;

    // Design values: date and time enabled 1000 ms; idle status poll disabled 5000 ms; while measuring
    // enabled 30000 ms; automatic backup disabled 30000 ms. Their handlers belong to the status panel.
    QTimer* Timer_Date_Time = nullptr;
    QTimer* Timer_Device_COM_status_UV_Battery_idle = nullptr;
    QTimer* Timer_Device_COM_status_UV_Battery_while_measuring = nullptr;
    QTimer* Timer_Programm_Sicherungsdatei = nullptr;
    // The handlers (app/form_main_timers.cpp), each one tick of its timer.
    void Timer_Date_TimeTimer();
    void Timer_Device_COM_status_UV_Battery_idleTimer();
    void Timer_Device_COM_status_UV_Battery_while_measuringTimer();
    void Timer_Programm_SicherungsdateiTimer();
    void Connect_Timers();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

extern T_Form_Main* _Form_Main;

// Makes the main window and runs its create handler, unless it exists.
void Form_Main_Create();
