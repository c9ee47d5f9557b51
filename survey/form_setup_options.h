// The options window T_Form_Setup_Options (Unit_Setup_Options): pages "Getting started",
// "Geometric factors + pseudo depths", "Export", "Display" and "more ...", with Set, Reset and Close.
// It shows and edits the state of survey/setup_options.h; its create handler reads the INI keys.
#pragma once
#include <QDialog>
#include <string>

#include "survey/form_setup_options_mga_frg.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;

// The pass-phrase query of the hidden test entry: what is typed is hidden and never kept.
class T_Form_Setup_Options_Password : public QDialog {
    Q_OBJECT
public:
    explicit T_Form_Setup_Options_Password(QWidget* parent = nullptr);
    QLabel* Label_Prompt;
    QLineEdit* Edit_Password;
    QPushButton* BitBtn_OK;
    QPushButton* BitBtn_Cancel;
};

// Asks for the pass phrase through the message service (a modal dialog); false on Cancel. The edit is
// emptied before it returns.
bool Setup_Options_Ask_PassPhrase(std::string& typed, QWidget* parent = nullptr);

class T_Form_Setup_Options : public QDialog {
    Q_OBJECT
public:
    explicit T_Form_Setup_Options(QWidget* parent = nullptr);
    static T_Form_Setup_Options& Instance();  // created on first use, lives for the run

    // The window from the settings (what every show does).
    void Settings_to_Form();
    // Shows the window on one of its pages (0 Getting started .. 4 more ...).
    void Show_Page(int page);

    void BitBtn_OKClick();
    void Button_ResetClick();
    void BitBtn_CloseClick();
    void BitBtn_WerkseinstellungenClick();
    void ButtonTestClick();
    void Button_MGA_FRG_moreClick();
    void Button_PlaySoundClick();
    void GettingStarted_Step(int step);  // 2..5

    enum Page { Page_GettingStarted, Page_GeoFactor, Page_Export, Page_Display, Page_more };

    QTabWidget* PageControl;
    QWidget* TabSheet_GettingStarted;
    QWidget* TabSheet_GeoFactor;
    QWidget* TabSheet_Export;
    QWidget* TabSheet_Display;
    QWidget* TabSheet_more;

    // Getting started
    Setup_Options_Radio_Group RadioGroup_GettingStarted0;
    QPushButton* Button_GettingStarted2;
    QPushButton* Button_GettingStarted3;
    QPushButton* Button_GettingStarted4;
    QPushButton* Button_GettingStarted5;

    // Geometric factors + pseudo depths
    QGroupBox* GroupBox_GeoFactor;
    QRadioButton* RadioButton_Electrode_GeoApproximate;
    QRadioButton* RadioButton_Electrode_GeoExact;
    Setup_Options_Radio_Group RadioGroup_Electrode_pZ_Type;
    QGroupBox* GroupBox_MGA_FRG;
    QLabel* Label_FRG_pZ;
    QRadioButton* RadioButton_FRG_pZ_original;
    QRadioButton* RadioButton_FRG_pZ_MGA;
    QPushButton* Button_MGA_FRG_more;

    // Export
    QGroupBox* GroupBox_ResXDInv;
    QCheckBox* CheckBox_ResXDInv_save_topography;
    QCheckBox* CheckBox_ResXDInv_general_array;
    QCheckBox* CheckBox_Res2DInv_save_remote;
    Setup_Options_Radio_Group RadioGroup_ResXDInv_Data_format;
    QGroupBox* GroupBox_CSV;
    QCheckBox* CheckBox_CSV_save_header;
    Setup_Options_Radio_Group RadioGroup_CSV_delimiter;

    // Display
    QLabel* Label_pSection_Farbskala;
    QComboBox* ComboBox_pSection_Farbskala;
    QCheckBox* CheckBox_FarbenStufenlos;
    QCheckBox* CheckBox_pSection_show_OnMouseMoveOK;
    Setup_Options_Radio_Group RadioGroup_pSection_InCaseOf;
    QCheckBox* CheckBox_ProgrammShowpSection;
    QCheckBox* CheckBox_ProgrammShowDataTable;
    QCheckBox* CheckBox_Programm_mData_ary_mitXYZ;
    QCheckBox* CheckBox_ProgrammShowStatusRechts;
    QGroupBox* GroupBox_Status;
    QCheckBox* CheckBox_ProgrammShowABMN;
    QCheckBox* CheckBox_ProgrammShowFrequency;
    QCheckBox* CheckBox_ProgrammShowTransmitter;
    QCheckBox* CheckBox_ProgrammShowReceiver;
    QCheckBox* CheckBox_ProgrammShowTransmitter2;
    QCheckBox* CheckBox_ProgrammShowReceiver2;
    QCheckBox* CheckBox_ProgrammShowMeasurement;
    QCheckBox* CheckBox_ProgrammShowDevice;
    QCheckBox* CheckBox_ProgrammShowBatteryDevice;
    QCheckBox* CheckBox_ProgrammShowBatteryExt;
    QCheckBox* CheckBox_ProgrammShowBatteryComputer;
    QCheckBox* CheckBox_ProgrammShowSonar;
    QCheckBox* CheckBox_ProgrammShowGPS;
    QCheckBox* CheckBox_ProgrammShowDateTime;

    // more ...
    Setup_Options_Radio_Group RadioGroup_Language;
    QGroupBox* GroupBox_MeasurementSound;
    QComboBox* ComboBox_MeasurementSound;
    QPushButton* Button_PlaySound;
    QGroupBox* GroupBox_Backup;
    QCheckBox* CheckBox_BackupData_do;
    QLabel* Label_BackupData_every;
    QSpinBox* SpinEdit_BackupData_minute;
    QLabel* Label_BackupData_minutes;
    QLineEdit* Edit_BackupData_Name;
    QPushButton* BitBtn_Werkseinstellungen;

    QPushButton* Button_Reset;
    QPushButton* BitBtn_OK;
    QPushButton* BitBtn_Close;
    QPushButton* ButtonTest;  // hidden test entry

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Build_GettingStarted();
    void Build_GeoFactor();
    void Build_Export();
    void Build_Display();
    void Build_more();
    void Connect_Controls();
    void State_to_Controls();
    void Export_Rules_to_Controls();
    void Status_Group_Enable();
    void Fill_Farbskala();

    bool filling_ = false;  // the controls are being filled: their handlers do nothing
};

extern T_Form_Setup_Options* _Form_Setup_Options;
