// The profile window T_Form_Setup_Electrodes_Profile: the data header and data folder above, profiling or
// mapping, and the pages Profiling, Mapping, Electrodes positions, Remote electrodes positions and
// Moving electrodes GPS; Defaults, Calculate max, Reset, Read settings from file, Set and Close below.
// Its controls are a view of Setup_Electrodes_Profile_Form and Setup_Electrodes_Profile; every command
// is a routine of the profile units and runs without the window.
#pragma once
#include <QDialog>
#include <QWidget>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTimer;

// A captioned group of radio buttons with one chosen item (the toolkit's radio group).
struct Profile_Radio_Group {
    QGroupBox* box = nullptr;
    QButtonGroup* group = nullptr;
    std::vector<QRadioButton*> items;
    int ItemIndex() const;
    void SetItemIndex(int index);
};

// The electrode map: the electrodes by x and y in the ranges of the state.
class T_Chart_Electrodes : public QWidget {
public:
    explicit T_Chart_Electrodes(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class T_Form_Setup_Electrodes_Profile : public QDialog {
    Q_OBJECT
public:
    explicit T_Form_Setup_Electrodes_Profile(QWidget* parent = nullptr);  // FormCreate: reads the INI
    ~T_Form_Setup_Electrodes_Profile() override;

    // The controls follow the state.
    void Show_State();

    // Handlers (each runs the routine of the same job on the state, then the controls follow).
    void BitBtn_SetClick();
    void BitBtn_Set_HeaderClick();
    void Button_defaultsClick();
    void Button_CalculateMaxClick();
    void Button_ResetClick();
    void BitBtn_fileClick();
    void Button_Change_FolderClick();
    void Button_RollOn_SetupClick();
    void Button_Help_PictureClick();
    void Button_Positions_HelpClick();
    void BitBtn_Save_PositionsClick();
    void Button_Coordinate_listClick();
    void BitBtn_Save_RemoteClick();
    void Button_GPS_dz_setClick();
    void Button_GPS_DateinameClick();
    void Button_GPS_SetupClick();

    // Header.
    QTabWidget* PageControl_Header;
    QWidget *TabSheet_Data_Header, *TabSheet_Data_Folder;
    QLabel *Label_Profile_Name, *Label_Profile_Direction, *Label_Profile_User, *Label_Profile_Comment;
    QLineEdit *Edit_Profile_Name, *Edit_Profile_Direction, *Edit_Profile_User, *Edit_Profile_Comment;
    QLabel* Label_Data_Folder;
    QLineEdit* Edit_Data_Folder;
    QPushButton* Button_Change_Folder;
    QPushButton* BitBtn_Set_Header;
    QRadioButton *RadioButton_Profiling, *RadioButton_Mapping;

    // Main pages.
    QTabWidget* PageControl_Main;
    QWidget *TabSheet_Profiling, *TabSheet_Mapping, *TabSheet_Positions, *TabSheet_Remote, *TabSheet_GPS;

    // Profiling.
    QGroupBox* GroupBox_Electrodes;
    QLabel *Label_Electrode_num_start, *Label_Electrode_start_m, *Label_Electrode_m;
    QLabel *Label_Electrode_num_1st, *Label_Electrode_num_last, *Label_Electrode_num_1stRollOn;
    QSpinBox *SpinEdit_Electrode_num_start, *SpinEdit_Electrode_num_1st, *SpinEdit_Electrode_num_last;
    QLineEdit *Edit_Electrode_start_m, *Edit_Electrode_m, *Edit_Electrode_1st_m, *Edit_Electrode_last_m;
    QCheckBox *CheckBox_RollOn, *CheckBox_RollBack;
    QSpinBox* SpinEdit_Electrode_num_1stRollOn;
    QPushButton* Button_RollOn_Setup;
    QCheckBox* CheckBox_Electrodes_Equidistant;
    QGroupBox* GroupBox_Configuration;
    QLabel *Label_Electrode_MeasurementType, *Label_Sketch, *Label_preSettings;
    QComboBox *ComboBox_Electrode_MeasurementType, *ComboBox_preSettings;
    QGroupBox *GroupBox_Levels, *GroupBox_DipoleFactors;
    QLabel *Label_Level_1st, *Label_Level_last, *Label_DipoleFactor_1st, *Label_DipoleFactor_last;
    QSpinBox *SpinEdit_Electrode_Level_1st, *SpinEdit_Electrode_Level_last;
    QSpinBox *SpinEdit_Electrode_DipoleFactor_1st, *SpinEdit_Electrode_DipoleFactor_last;
    QPushButton* Button_Help_Picture;
    Profile_Radio_Group RadioGroup_Electrode_DipDip_SpreadType, RadioGroup_Electrode_SpreadDirection;
    QGroupBox* GroupBox_Sorting;
    Profile_Radio_Group RadioGroup_Electrode_mDataSortBy;
    QRadioButton *RadioButton_mDataSortInc, *RadioButton_mDataSortDec;
    QGroupBox* GroupBox_Pseudodepth;
    QCheckBox* CheckBox_Pseudodepth_reduce;
    QLabel *Label_Pseudodepth_min, *Label_Pseudodepth_max, *Label_Pseudodepth_percent;
    QLineEdit *Edit_Pseudodepth_min, *Edit_Pseudodepth_max;
    QRadioButton *RadioButton_Pseudodepth_inside, *RadioButton_Pseudodepth_outside;
    QSpinBox* SpinEdit_Pseudodepth_percent;

    // Mapping.
    QGroupBox* GroupBox_mGrid_Electrodes;
    QLabel *Label_mGrid_Electrode_num_1st, *Label_mGrid_Electrode_num_last, *Label_Electrode_num_1stRollOn_Mapping;
    QSpinBox *SpinEdit_mGrid_Electrode_num_1st, *SpinEdit_mGrid_Electrode_num_last;
    QCheckBox* CheckBox_RollOn_Mapping;
    QSpinBox* SpinEdit_Electrode_num_1stRollOn_Mapping;
    QGroupBox* GroupBox_mGrid;
    QLabel *Label_mGrid_X, *Label_mGrid_Y, *Label_mGrid_1st, *Label_mGrid_size, *Label_mGrid_spacing, *Label_mGrid_gLoops;
    QLineEdit *Edit_mGrid_1st_x, *Edit_mGrid_1st_y, *Edit_mGrid_xspacing_m, *Edit_mGrid_yspacing_m;
    QSpinBox *SpinEdit_mGrid_xsize, *SpinEdit_mGrid_ysize;
    QComboBox* ComboBox_mGrid_gLoops;
    QCheckBox* CheckBox_mGrid_x0y0;
    QGroupBox* GroupBox_mGrid_Configuration;
    QLabel* Label_mGrid_MeasurementType;
    QComboBox* ComboBox_mGrid_MeasurementType;
    Profile_Radio_Group RadioGroup_mGrid_SpreadType;
    QGroupBox* GroupBox_mGrid_Levels;
    QLabel *Label_mGrid_Level_1st, *Label_mGrid_Level_last;
    QSpinBox *SpinEdit_mGrid_Level_1st, *SpinEdit_mGrid_Level_last;

    // Electrode positions.
    Profile_Radio_Group RadioGroup_Profiling_Direction;
    QGroupBox* GroupBox_Line;
    QLabel *Label_Line_x, *Label_Line_y, *Label_Line_z, *Label_Line_1st, *Label_Line_last;
    QLineEdit *Edit_Electrode_1st_x, *Edit_Electrode_1st_y, *Edit_Electrode_1st_z;
    QLineEdit *Edit_Electrode_last_x, *Edit_Electrode_last_y, *Edit_Electrode_last_z;
    QCheckBox* CheckBox_Electrodes_Equidistant2;
    QGroupBox* GroupBox_Positions;
    QTableWidget* StringGrid_Electrode;
    QPushButton *Button_Positions_Help, *BitBtn_Save_Positions, *Button_Coordinate_list;
    QGroupBox* GroupBox_Lock;
    QPushButton *Button_Lock_odd, *Button_Lock_even, *Button_Unlock_all;
    T_Chart_Electrodes* Chart_Electrodes;

    // Remote electrodes.
    QGroupBox* GroupBox_Remote;
    struct Remote_Row {
        QGroupBox* Panel = nullptr;
        QCheckBox* CheckBox_active = nullptr;
        QLineEdit *Edit_x = nullptr, *Edit_y = nullptr, *Edit_z = nullptr;
        QCheckBox* CheckBox_direkt = nullptr;
        QSpinBox* SpinEdit_num = nullptr;
    };
    Remote_Row Remote[4];  // A, B, M, N
    QGroupBox* GroupBox_GeoFactor;
    QRadioButton *RadioButton_Electrode_GeoApproximate, *RadioButton_Electrode_GeoExact;
    QPushButton* BitBtn_Save_Remote;

    // Moving electrodes, GPS.
    QCheckBox* CheckBox_GPS_use;
    QGroupBox* GroupBox_GPS_Position;
    Profile_Radio_Group RadioGroup_GPS_do_single;
    QGroupBox* GroupBox_GPS_by;
    QRadioButton* RadioButton_GPS;
    QLabel* Label_GPS_dz_m;
    QLineEdit* Edit_GPS_dz_m;
    QPushButton* Button_GPS_dz_set;
    Profile_Radio_Group RadioGroup_d_altitude_m_index;
    QGroupBox* GroupBox_GPS_before;
    QCheckBox* CheckBox_GPS_do_Rue;
    QGroupBox* GroupBox_GPS_after;
    QCheckBox* CheckBox_GPS_do_Restart;
    QRadioButton *RadioButton_GPS_do_stop_and_go, *RadioButton_GPS_do_continue;
    QCheckBox *CheckBox_GPS_do_SaveFile1, *CheckBox_GPS_do_SaveFileAll;
    QLineEdit *Edit_GPS_SaveFileName1, *Edit_GPS_SaveFileNameAll;
    QPushButton *Button_GPS_Dateiname, *Button_GPS_Setup;
    QTimer* Timer_GPS_FileName;

    // Commands.
    QPushButton *Button_defaults, *Button_CalculateMax, *Button_Reset, *BitBtn_file;
    QCheckBox* CheckBox_GPS;
    QPushButton *BitBtn_Set, *BitBtn_Close;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    class View;
    void Build_Header();
    void Build_Profiling();
    void Build_Mapping();
    void Build_Positions();
    void Build_Remote();
    void Build_GPS();
    void Build_Commands();
    void Connect_Controls();
    void Show_Table();
    void Show_GPS();
    void Take_Edits();  // the state from the controls
    // After a control changed: the state from the controls, then `rule`, then the controls again.
    template <typename F>
    void Edited(F rule);

    View* view_ = nullptr;
    bool showing_ = false;
};

extern T_Form_Setup_Electrodes_Profile* _Form_Setup_Electrodes_Profile;

// Creates the one window (reading the INI) unless it exists.
void Form_Setup_Electrodes_Profile_Create();
// Set > "Electrodes and data header": the window from the settings, shown.
void Form_Setup_Electrodes_Profile_Show();
// Shown modally from the settings with the focus on Set; page < 0 keeps the page (the options window's
// getting started, the data edit window's positions page).
void Form_Setup_Electrodes_Profile_Show_Modal(int page = -1);
// Shown modally to edit only the data header on one of its pages (Profile_Header_Page), with the header's
// Set focused and no main pages (the Hydro setup's data folder, the data edit window's header).
void Form_Setup_Electrodes_Profile_Show_Header_Modal(int header_page);

// Hooks of windows built later; nullptr = nothing happens. Set by the wiring.
// "&?": the help picture window (a = dipole length or level, n = dipole separation).
extern void (*Profile_Help_Picture_hook)();
// "Coordinate list": the electrode positions window.
extern void (*Profile_Positions_List_Window_hook)();
