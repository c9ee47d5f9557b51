// The contact-resistance window "Electrodes - contact resistances" (T_Form_MeasureR): the grid of the
// electrodes, the graph of their resistances with the limit line and cursor 1, the electrode range and
// calibration electrodes, the test current, frequency and readings, the limit, the transmitter display
// and the commands. It stays on top and is not modal. The controls are a view of MeasureR_Form
// (measurer_window.h); the run is measurer_run.h.
#pragma once
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class TCWGraph;
struct TCWGraphMouse;

class T_Form_MeasureR : public QWidget {
    Q_OBJECT
public:
    explicit T_Form_MeasureR(QWidget* parent = nullptr);
    ~T_Form_MeasureR() override;

    // The controls anew from the state; Refresh_Soon at the next event-loop pass, so that the many
    // changes of one command (a whole grid, say) are shown once.
    void Refresh();
    void Refresh_Soon();
    // "&Start ..." starts a run; during a run it asks the run to stop. Monitoring and the GPS run show
    // the window and then call this.
    void Button_GoClick(QObject* Sender = nullptr);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Build();
    void Connect();
    void Refresh_Grid();
    void Refresh_Graph();
    void Graph_Mouse(const TCWGraphMouse& m, bool pressed);

    QTableWidget* StringGrid_R;
    TCWGraph* CWGraph_R;
    QTabWidget* PageControl_electrodes;
    QSpinBox* SpinEdit_E1;
    QSpinBox* SpinEdit_Ex;
    QSpinBox* SpinEdit_MeasureR_Eref;
    QSpinBox* SpinEdit_MeasureR_Ecal2;
    QSpinBox* SpinEdit_MeasureR_Ecal3;
    QTabWidget* PageControl_I_and_AB;
    QSpinBox* SpinEdit_I;
    QLabel* Label_I;
    QCheckBox* CheckBox_Rue_I_auto;
    QSpinBox* SpinEdit_f;
    QLabel* Label_f;
    QSpinBox* SpinEdit_num;
    QLineEdit* Edit_mDataR_R_ue_kOhmMax;
    QGroupBox* GroupBox_AB;
    QLineEdit* Edit_A;
    QLineEdit* Edit_B;
    QGroupBox* GroupBox_U;
    QLineEdit* Edit_V;
    QLineEdit* Edit_mA;
    QCheckBox* CheckBox_open;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button_Clear;
    QPushButton* Button_Showall;
    QPushButton* Button_minmax;
    QPushButton* Button_Reset;
    QPushButton* Button_Go;
    QPushButton* BitBtn_Close;
    QCheckBox* CheckBox_R_details;

    std::vector<std::array<std::string, 4>> shown_cells_;  // what the grid shows, to set only changes
    uint64_t shown_graph_ = ~uint64_t(0);                  // the graph revision drawn
    bool refreshing_ = false;
    bool refresh_due_ = false;
};

extern T_Form_MeasureR* _Form_MeasureR;

// Makes the one window once (the start-up helper calls it); later calls return the same window.
T_Form_MeasureR* Form_MeasureR_Create();
