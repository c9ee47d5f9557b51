// The serial-port window "Setup Com X": port and rate, opening and closing by hand, the traffic, and
// the port search. It owns no state of its own: it shows and edits the port ComX and its view state.
#pragma once
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

class T_Form_Sondrix_ComX : public QWidget {
    Q_OBJECT
public:
    explicit T_Form_Sondrix_ComX(QWidget* parent = nullptr);
    // The port's receive handler (its OnCharReceived, and each poll of the protocol): takes every waiting
    // byte into the reply and shows what arrived.
    void ComXCharReceived();
    void Refresh();  // fields follow the port and the view state, at once
    // The view state changed: a shown window refreshes once the current event-loop turn is over, however
    // many changes came in it; a hidden one draws nothing and refreshes when it is shown.
    void Refresh_Later();
    void Show_Page(int page);
    void Set_Page_Visible(int page, bool visible);
    QTabWidget* PageControl = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void SpinEdit_portChange();
    void Button_SendClick();
    void Button_SearchClick();
    void Button_DevMgrClick();
    void Page_Sizes(int page);

    QSpinBox* SpinEdit_port = nullptr;
    QLabel* Label_Device = nullptr;
    QComboBox* ComboBox_baud = nullptr;
    QSpinBox* Edit_InBufSize = nullptr;
    QSpinBox* Edit_OutBufSize = nullptr;
    QSpinBox* Edit_EndChar = nullptr;
    QLineEdit* Edit_Send = nullptr;
    QCheckBox* CheckBox_AddEndChar = nullptr;
    QPlainTextEdit* Memo_Send = nullptr;
    QLineEdit *Edit_Read = nullptr, *Edit_ReadSOrd = nullptr, *Edit_ReadOrd = nullptr;
    QCheckBox* CheckBox_read = nullptr;
    QPlainTextEdit* Memo_Read = nullptr;
    QSpinBox *Edit_Min = nullptr, *Edit_Max = nullptr;
    QPlainTextEdit* Memo_ComX = nullptr;
    QPushButton* Button_more = nullptr;
    bool first_show_ = true;
    bool refreshing_ = false;
    bool refresh_queued_ = false;
    // What the traffic memos show of their lines: the clears and the lines added seen last.
    struct Memo_Shown {
        uint64_t clears = 0, added = 0;
    };
    Memo_Shown send_shown_, read_shown_;
    std::vector<std::string> comx_shown_;
    int device_shown_for_ = 0;  // the device label is looked up once per port number, not per byte
};

extern T_Form_Sondrix_ComX* _Form_Sondrix_ComX;

void Form_Sondrix_ComX_Create();
void Form_Sondrix_ComX_Refresh();
void Form_Sondrix_ComX_Page_ComX();
void Form_Sondrix_ComX_Show_Search();
bool Form_Sondrix_ComX_Visible();
