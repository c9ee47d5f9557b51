/*
 * Builds the controls of the main window's status panel, fills them from the measurement view and
 * handles clicks on them. Build_Status_Panel must run first: it creates the boxes hidden, gives
 * them their heights and installs the event filters for clicks and resizing. After that,
 * Status_Panel_Show_Views copies the shared Form_Main_Measure into the controls, and its result
 * tells the caller whether the device box changed its height. Battery clicks go the other way:
 * they call a function in Measure_Hooks and then Measure_Views_Changed. The date line lies outside
 * any layout, and Status_Panel_Place_Date_Time puts it at the bottom edge of the panel.
 */
#include "app/form_main_status.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <functional>
#include <map>

#include "core/constvar.h"
#include "core/form_named.h"
#include "core/tcomm.h"
#include "core/tools.h"
#include "measure/adevice.h"
#include "measure/measure_hooks.h"
#include "measure/measure_views.h"
#include "measure/setup_options_cva.h"
#include "model/mparameter.h"
#include "platform/clock.h"
#include "widgets/cwbutton.h"
#include "widgets/cwknob.h"
#include "widgets/cwslide.h"

// While this is null, a click on the measurement box, its label or its slide does nothing.
void (*Status_Panel_Measurement_Click_hook)() = nullptr;

namespace {

// Looks the hook up at each click, so the hook may be set or changed after the panel has been
// built.
void Measurement_Click() {
    if (Status_Panel_Measurement_Click_hook) Status_Panel_Measurement_Click_hook();
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

const QColor kGood{0x1b, 0x7f, 0x2a};   // the link is there
const QColor kFault{0xc6, 0x28, 0x28};  // the instrument does not answer

// Works in points and keeps fractions: 9 pt with factor 1.5 gives 13.5 pt. The font passed in must
// have a point size, because Qt reports -1 for one that was set in pixels.
QFont Scaled(QFont f, double factor, bool bold) {
    f.setPointSizeF(f.pointSizeF() * factor);
    f.setBold(bold);
    return f;
}

// Design heights of the boxes; a box never gets less than its controls need in the font in use.
QGroupBox* Box(QWidget* panel, const char* name, const char* caption, int tag, int height) {
    auto* b = new QGroupBox(QString::fromUtf8(caption), panel);
    b->setObjectName(name);
    // Tag 0 stands for no tag and leaves the property unset, as for the external battery, sonar
    // and GPS boxes.
    if (tag) b->setProperty("tag", tag);
    // Fit_Height reads this property back as the lower limit of the box height, so the name must
    // stay the same in both places.
    b->setProperty("design_height", height);
    QFont f = b->font();
    f.setBold(true);
    // Child widgets inherit this bold font. Caption and the device problem label therefore switch
    // bold off again for themselves.
    b->setFont(f);
    // A box starts hidden, and neither the rest of the building nor Status_Panel_Show_Views shows
    // it; they only fill and size it. Which boxes appear is for the code that stacks the panel to
    // decide.
    b->hide();
    return b;
}

// A read-only value, right-aligned, in large type.
QLineEdit* Value(QWidget* parent, const char* name, double size = 1.5) {
    auto* e = Named(new QLineEdit(parent), name);
    e->setReadOnly(true);
    // Keeps the Tab key from stopping at a mere display. Mouse presses still arrive, which the
    // battery edits need for their click handlers.
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setFont(Scaled(e->font(), size, true));
    // An explicit minimum replaces the one Qt derives from the font, so the large type cannot
    // force the panel wider; the layout may shrink the edit to 20 pixels.
    e->setMinimumWidth(20);
    return e;
}

// Undoes the bold type that the label would otherwise inherit from its box, so that the caption
// stands back behind the bold value.
QLabel* Caption(QWidget* parent, const char* name, const char* text, int tag = 0) {
    auto* l = Named(new QLabel(QString::fromUtf8(text), parent), name, tag);
    QFont f = l->font();
    f.setBold(false);
    l->setFont(f);
    return l;
}

// White bold text on the fault colour. The label starts hidden and, being hidden, takes no room in
// its layout until Status_Panel_Show_Views makes it visible.
QLabel* Warning_Label(QWidget* parent, const char* name, const char* text) {
    auto* l = Named(new QLabel(QString::fromUtf8(text), parent), name);
    l->setFont(Scaled(l->font(), 1.2, true));
    l->setStyleSheet(QString("QLabel { color: white; background: %1; padding: 0 3px; }").arg(kFault.name()));
    l->hide();
    return l;
}

// What a box's controls need at the width the stacking gives it (a wrapped text grows downwards).
int Content_Height(QGroupBox* b) {
    QLayout* l = b->layout();
    const int width = b->parentWidget() ? b->parentWidget()->width() - 2 : b->width();
    // A layout reports a height that depends on the width only while a wrapping label in it is not
    // hidden. For the device box that is the case once Label_Device_Problem is shown; the other
    // boxes take the minimum size hint below.
    if (l && l->hasHeightForWidth()) return std::max(l->totalHeightForWidth(width), l->totalMinimumSize().height());
    return b->minimumSizeHint().height();
}

// Fixes the height at the larger of design and need: with a design height of 52, controls needing
// 40 give 52 and controls needing 60 give 60. The box must already have its layout and controls,
// or the need comes out too small.
void Fit_Height(QGroupBox* b) {
    const int design = b->property("design_height").toInt();
    b->setFixedHeight(std::max(design, Content_Height(b)));
}

// An unchanged text is left alone: the panel is refreshed again and again, and QLineEdit::setText
// would drop a selection each time.
void Set_Text(QLineEdit* e, const std::string& text) {
    const QString t = Q(text);
    if (e->text() != t) e->setText(t);
}

void Set_Text(QLabel* l, const std::string& text) {
    const QString t = Q(text);
    if (l->text() != t) l->setText(t);
}

// The limits go in before the value, so that the value is set against the new range and not
// against that of the previous view.
void Show_Knob(TCWKnob* k, const Knob_View& v) {
    k->Scale().SetMinimum(v.Min);
    k->Scale().SetMaximum(v.Max);
    if (k->Value() != v.Value) k->SetValue(v.Value);
}

void Show_Slide(TCWSlide* s, const Slide_View& v) {
    s->Scale().SetMinimum(v.Min);
    s->Scale().SetMaximum(v.Max);
    // A slide with one pointer takes the plain Value of the view; one with several, such as
    // CWSlide_ABMN with four, takes position and visibility of each pointer from the Pointers
    // array.
    if (s->PointerCount() == 1) {
        s->SetValue(v.Value);
    } else {
        for (int i = 1; i <= s->PointerCount(); ++i) {
            // The slide counts its pointers from 1, the view from 0: pointer 3 is fed from
            // Pointers[2]. The view must therefore hold at least as many entries as the slide has
            // pointers.
            s->Pointers(i).SetValue(v.Pointers[size_t(i - 1)].Value);
            s->Pointers(i).SetVisible(v.Pointers[size_t(i - 1)].Visible);
        }
    }
    if (s->Caption() != Q(v.Caption)) s->SetCaption(Q(v.Caption));
    s->setToolTip(Q(v.Hint));
}

void Show_List(QListWidget* l, const List_View& v) {
    QStringList items;
    for (const std::string& s : v.Items) items << Q(s);
    // Compares before rebuilding, because clearing the list would also throw away its scroll
    // position. When the counts differ the loop is not entered, so item(i) is not asked for a row
    // that does not exist.
    bool same = l->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i) same = l->item(i)->text() == items[i];
    if (!same) {
        l->clear();
        l->addItems(items);
    }
    // Set on every refresh, even when the items stayed the same, since the marked row can move
    // alone. An index of -1 leaves no row current.
    l->setCurrentRow(v.ItemIndex);
}

// No exception may leave a click.
void Guarded(const std::function<void()>& f) {
    // Qt does not support exceptions passing through its event delivery, so a handler's error ends
    // here and becomes a message to the user.
    try {
        f();
    } catch (const std::exception& e) {
        Message_Problem(e.what());
    }
}

// A left click on any of the watched controls runs its handler.
class Click_Filter : public QObject {
public:
    explicit Click_Filter(QObject* owner) : QObject(owner) {}
    void Watch(QWidget* w, std::function<void()> handler) {
        // There is one handler per widget: watching the same widget again replaces the earlier
        // handler.
        handlers_[w] = handler;
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Other buttons go on to the widget as usual. The second press of a double click arrives
        // as a different event type, so a double click runs the handler once.
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            auto it = handlers_.find(o);
            if (it != handlers_.end()) {
                Guarded(it->second);
                return true;  // the box around a clicked label must not run it again
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::map<QObject*, std::function<void()>> handlers_;
};

// The date keeps to the bottom of the panel.
class Resize_Filter : public QObject {
public:
    // The status object is not owned. It must live as long as the panel can receive resize events,
    // because the filter calls into it on each of them.
    Resize_Filter(QObject* owner, T_Form_Main_Status* status) : QObject(owner), status_(status) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // The event is passed on afterwards, so the panel still does its own resizing; the filter
        // merely adds the new place of the date line.
        if (e->type() == QEvent::Resize) Guarded([this] { status_->Status_Panel_Place_Date_Time(); });
        return QObject::eventFilter(o, e);
    }

private:
    T_Form_Main_Status* status_;
};

// The instrument is busy: a run, or a status check, talks to it; a click must not start an exchange
// in the middle of theirs.
bool Instrument_Busy() {
    // Any one of the three conditions is enough to block a click. The battery handlers for the
    // instrument ask this before they call their hook.
    return mParameter.measuring || Timer_Device_COM_status_UV_Battery_active || aDevice_Status_Check_Depth > 0;
}

}  // namespace

// --- Building --------------------------------------------------------------------------------------------

void T_Form_Main_Status::Build_Status_Panel(QWidget* panel) {
    // Status_Panel_Place_Date_Time needs this pointer and returns at once while it is null.
    status_panel_ = panel;
    // One filter serves all the watched widgets. The panel is its parent and deletes it.
    auto* clicks = new Click_Filter(panel);

    // 1 Electrodes: their numbers large, the chain addresses below.
    GroupBox_ABMN = Box(panel, "GroupBox_ABMN", "ABMN", 17, 175);
    {
        auto* g = new QGridLayout(GroupBox_ABMN);
        g->setContentsMargins(4, 2, 4, 2);
        g->setSpacing(2);
        const char* letters[4] = {"A", "B", "M", "N"};
        // Pointers to the member pointers, so that one loop can create the controls and store them
        // in the members. Index i is both the electrode and the grid column: i = 2 fills EditM and
        // Edit_add_M in column 2.
        QLineEdit** numbers[4] = {&EditA, &EditB, &EditM, &EditN};
        QLineEdit** addresses[4] = {&Edit_add_A, &Edit_add_B, &Edit_add_M, &Edit_add_N};
        const char* number_names[4] = {"EditA", "EditB", "EditM", "EditN"};
        const char* address_names[4] = {"Edit_add_A", "Edit_add_B", "Edit_add_M", "Edit_add_N"};
        for (int i = 0; i < 4; ++i) {
            auto* letter = new QLabel(letters[i], GroupBox_ABMN);
            letter->setAlignment(Qt::AlignCenter);
            g->addWidget(letter, 0, i);
            *numbers[i] = Value(GroupBox_ABMN, number_names[i], 1.3);
            g->addWidget(*numbers[i], 1, i);
            *addresses[i] = Value(GroupBox_ABMN, address_names[i], 1.0);
            // Value makes its font bold; the addresses take that back so that they stay less
            // prominent than the electrode numbers above them.
            QFont f = (*addresses[i])->font();
            f.setBold(false);
            (*addresses[i])->setFont(f);
            g->addWidget(*addresses[i], 2, i);
        }
        CWButtonABMN = Named(new TCWButton(GroupBox_ABMN), "CWButtonABMN");
        CWButtonABMN->setFixedSize(18, 18);
        g->addWidget(CWButtonABMN, 0, 4, Qt::AlignCenter);
        CWSlide_ABMN = Named(new TCWSlide(GroupBox_ABMN, 4), "CWSlide_ABMN");
        // Pointers count from 1 and letters from 0, so pointer 1 is A and pointer 4 is N. The
        // view's pointers must come in the same order.
        for (int i = 1; i <= 4; ++i) CWSlide_ABMN->Pointers(i).SetCaption(letters[i - 1]);
        g->addWidget(CWSlide_ABMN, 3, 0, 1, 5);
    }

    // 2 Free cables.
    Label_eCable_erstes_Kabel_wird_nicht_mehr_gebraucht =
        Named(new QLabel(panel), "Label_eCable_erstes_Kabel_wird_nicht_mehr_gebraucht");
    {
        QLabel* l = Label_eCable_erstes_Kabel_wird_nicht_mehr_gebraucht;
        l->setFont(Scaled(l->font(), 1.2, true));
        l->setStyleSheet("QLabel { color: #1040d0; }");
        // Measured after the larger font has been set; measured earlier, the strip would be too
        // low for its text.
        l->setFixedHeight(l->sizeHint().height() + 2);
        l->hide();
    }

    // 3 Frequency.
    GroupBox_f = Box(panel, "GroupBox_f", "Frequency", 299, 52);
    {
        auto* v = new QVBoxLayout(GroupBox_f);
        v->setContentsMargins(4, 2, 4, 4);
        ComboBox_f = Named(new QComboBox(GroupBox_f), "ComboBox_f");
        ComboBox_f->setFont(Scaled(ComboBox_f->font(), 1.2, false));
        v->addWidget(ComboBox_f);
    }

    // 4 Transmitter.
    GroupBox_Sender = Box(panel, "GroupBox_Sender", "Transmitter", 300, 120);
    {
        auto* h = new QHBoxLayout(GroupBox_Sender);
        h->setContentsMargins(2, 2, 4, 2);
        CWKnob_mA_V = Named(new TCWKnob(GroupBox_Sender), "CWKnob_mA_V");
        h->addWidget(CWKnob_mA_V, 1);
        auto* right = new QVBoxLayout;
        CWButton_mA = Named(new TCWButton(GroupBox_Sender), "CWButton_mA");
        CWButton_mA->setFixedSize(20, 20);
        Label_V = Caption(GroupBox_Sender, "Label_V", "V");
        Label_V->hide();
        auto* lamp = new QHBoxLayout;
        lamp->addWidget(CWButton_mA);
        lamp->addWidget(Label_V);
        right->addLayout(lamp);
        Edit_mA = Value(GroupBox_Sender, "Edit_mA", 1.2);
        Edit_mA->setFixedWidth(72);
        right->addWidget(Edit_mA);
        Label_open = Warning_Label(GroupBox_Sender, "Label_open", "open");
        right->addWidget(Label_open);
        right->addStretch(1);
        h->addLayout(right);
    }

    // 5 Transmitter, simplified: the two values in large type.
    GroupBox_Sender2 = Box(panel, "GroupBox_Sender2", "Transmitter", 294, 96);
    {
        auto* g = new QGridLayout(GroupBox_Sender2);
        g->setContentsMargins(4, 2, 4, 2);
        Label_Sender2_U_V = Caption(GroupBox_Sender2, "Label_Sender2_U_V", "U (V)");
        Label_Sender2_I_mA = Caption(GroupBox_Sender2, "Label_Sender2_I_mA", "I (mA)");
        Edit_Sender2_U_V = Value(GroupBox_Sender2, "Edit_Sender2_U_V", 1.8);
        Edit_Sender2_I_mA = Value(GroupBox_Sender2, "Edit_Sender2_I_mA", 1.8);
        g->addWidget(Label_Sender2_U_V, 0, 0);
        g->addWidget(Edit_Sender2_U_V, 0, 1);
        g->addWidget(Label_Sender2_I_mA, 1, 0);
        g->addWidget(Edit_Sender2_I_mA, 1, 1);
        g->setColumnStretch(1, 1);
    }

    // 6 Receiver.
    GroupBox_Receiver = Box(panel, "GroupBox_Receiver", "Receiver", 301, 205);
    {
        auto* v = new QVBoxLayout(GroupBox_Receiver);
        v->setContentsMargins(2, 2, 4, 2);
        auto* top = new QHBoxLayout;
        CWKnob_mV = Named(new TCWKnob(GroupBox_Receiver), "CWKnob_mV");
        top->addWidget(CWKnob_mV, 1);
        auto* right = new QVBoxLayout;
        auto* lamps = new QHBoxLayout;
        CWButton_mV_Lo = Named(new TCWButton(GroupBox_Receiver), "CWButton_mV_Lo");
        CWButton_mV_OK = Named(new TCWButton(GroupBox_Receiver), "CWButton_mV_OK");
        CWButton_mV_Hi = Named(new TCWButton(GroupBox_Receiver), "CWButton_mV_Hi");
        // The low and high lamps get their own colours; the OK lamp keeps the button's default.
        CWButton_mV_Lo->SetOnColor(QColor(0xf0, 0xb0, 0x00));
        CWButton_mV_Hi->SetOnColor(kFault);
        for (TCWButton* b : {CWButton_mV_Lo, CWButton_mV_OK, CWButton_mV_Hi}) {
            b->setFixedSize(18, 18);
            lamps->addWidget(b);
        }
        right->addLayout(lamps);
        Label_mV = Caption(GroupBox_Receiver, "Label_mV", "U (mV)");
        Label_mV->setCursor(Qt::PointingHandCursor);
        right->addWidget(Label_mV);
        Edit_mV = Value(GroupBox_Receiver, "Edit_mV", 1.2);
        Edit_mV->setFixedWidth(80);
        right->addWidget(Edit_mV);
        Label_ovld = Warning_Label(GroupBox_Receiver, "Label_ovld", "ovld");
        right->addWidget(Label_ovld);
        right->addStretch(1);
        top->addLayout(right);
        v->addLayout(top, 1);
        CWSlide_mData_n_Mean = Named(new TCWSlide(GroupBox_Receiver), "CWSlide_mData_n_Mean");
        v->addWidget(CWSlide_mData_n_Mean);
        // Over the box, beside the edit, when the caption is clicked.
        ListBox_mV = Named(new QListWidget(GroupBox_Receiver), "ListBox_mV");
        // The list is deliberately in no layout, since it lies over the other controls.
        // Label_mVClick uses this fixed size to work out its position.
        ListBox_mV->setFixedSize(73, 113);
        ListBox_mV->hide();
    }

    // 7 Receiver, simplified.
    GroupBox_Receiver2 = Box(panel, "GroupBox_Receiver2", "Receiver", 23, 70);
    {
        auto* g = new QGridLayout(GroupBox_Receiver2);
        g->setContentsMargins(4, 2, 4, 2);
        Label_Receiver2_U_or_U90_mV_ = Caption(GroupBox_Receiver2, "Label_Receiver2_U_or_U90_mV_", "U (mV)");
        Label_Receiver2_U_or_U90_mV_->setCursor(Qt::PointingHandCursor);
        Edit_Receiver2_U_or_U90_mV = Value(GroupBox_Receiver2, "Edit_Receiver2_U_or_U90_mV", 1.8);
        g->addWidget(Label_Receiver2_U_or_U90_mV_, 0, 0);
        g->addWidget(Edit_Receiver2_U_or_U90_mV, 0, 1);
        g->setColumnStretch(1, 1);
        // Also kept out of the layout, but without a fixed size: Label_Receiver2_U_or_U90_mV_Click
        // sets its geometry each time it opens.
        ListBox_mV_simple = Named(new QListWidget(GroupBox_Receiver2), "ListBox_mV_simple");
        ListBox_mV_simple->hide();
    }

    // 8 Measurement: the point counter and the time still needed.
    GroupBox_Measurement = Box(panel, "GroupBox_Measurement", "Measurement", 302, 100);
    {
        auto* v = new QVBoxLayout(GroupBox_Measurement);
        v->setContentsMargins(2, 2, 4, 2);
        CWSlide_num = Named(new TCWSlide(GroupBox_Measurement), "CWSlide_num");
        v->addWidget(CWSlide_num);
        Label_Measurement = Named(new QLabel(GroupBox_Measurement), "Label_Measurement");
        Label_Measurement->setFont(Scaled(Label_Measurement->font(), 1.1, true));
        v->addWidget(Label_Measurement);
    }

    // 9 Device and COM link.
    GroupBox_DeviceRMT_Com = Box(panel, "GroupBox_DeviceRMT_Com", "Device RMT", 406, 139);
    {
        auto* v = new QVBoxLayout(GroupBox_DeviceRMT_Com);
        v->setContentsMargins(4, 2, 4, 2);
        v->setSpacing(2);
        auto* link = new QHBoxLayout;
        CheckBox_Device_Comx = Named(new QCheckBox("- - -", GroupBox_DeviceRMT_Com), "CheckBox_Device_Comx");
        // It only shows the link.
        CheckBox_Device_Comx->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Ignoring the mouse is not enough for a pure display: with the keyboard focus, the space
        // bar could still toggle the box.
        CheckBox_Device_Comx->setFocusPolicy(Qt::NoFocus);
        CheckBox_Device_Comx->setFont(Scaled(CheckBox_Device_Comx->font(), 1.1, true));
        link->addWidget(CheckBox_Device_Comx);
        Label_Device_fw = Named(new QLabel(GroupBox_DeviceRMT_Com), "Label_Device_fw");
        Label_Device_fw->setFont(Scaled(Label_Device_fw->font(), 1.25, true));
        Label_Device_fw->setAlignment(Qt::AlignCenter);
        link->addWidget(Label_Device_fw, 1);
        v->addLayout(link);
        Label_Device_Problem = Named(new QLabel(GroupBox_DeviceRMT_Com), "Label_Device_Problem");
        // Wrapping makes the height of this label depend on the width of the panel, which is why
        // the device box is measured anew on each refresh.
        Label_Device_Problem->setWordWrap(true);
        QFont plain = Label_Device_Problem->font();
        plain.setBold(false);
        Label_Device_Problem->setFont(plain);
        Label_Device_Problem->setStyleSheet(QString("QLabel { color: %1; }").arg(kFault.name()));
        Label_Device_Problem->hide();
        v->addWidget(Label_Device_Problem);
        BitBtn_Device_RMT_check = Named(new QPushButton("Check COM", GroupBox_DeviceRMT_Com), "BitBtn_Device_RMT_check");
        v->addWidget(BitBtn_Device_RMT_check);
        Panel_DeviceRMT_3 = Named(new QWidget(GroupBox_DeviceRMT_Com), "Panel_DeviceRMT_3");
        Panel_DeviceRMT_3->setFixedHeight(52);
        auto* p = new QVBoxLayout(Panel_DeviceRMT_3);
        p->setContentsMargins(0, 0, 0, 0);
        RadioGroup_Device_12_byte = Named(new QGroupBox("MUX Zelkor", Panel_DeviceRMT_3), "RadioGroup_Device_12_byte", 407);
        auto* r = new QHBoxLayout(RadioGroup_Device_12_byte);
        r->setContentsMargins(4, 0, 4, 0);
        RadioButton_Device_1byte = Named(new QRadioButton("1 byte", RadioGroup_Device_12_byte), "RadioButton_Device_1byte");
        RadioButton_Device_2byte = Named(new QRadioButton("2 bytes", RadioGroup_Device_12_byte), "RadioButton_Device_2byte");
        // The two buttons exclude each other, so the display is changed by checking the wanted
        // one, not by unchecking the other. On a refresh, item index 1 selects 2 bytes and any
        // other value 1 byte.
        RadioButton_Device_1byte->setChecked(true);
        // It shows the address length the cables need; the cable setup changes it.
        RadioGroup_Device_12_byte->setAttribute(Qt::WA_TransparentForMouseEvents);
        r->addWidget(RadioButton_Device_1byte);
        r->addWidget(RadioButton_Device_2byte);
        p->addWidget(RadioGroup_Device_12_byte);
        v->addWidget(Panel_DeviceRMT_3);
        // Takes up spare height at the bottom when the box is higher than its controls need, so
        // that they stay together at the top.
        v->addStretch(1);
    }

    // 10, 11 Instrument batteries, 12 the computer's.
    auto battery = [&](const char* box_name, const char* caption, int tag, const char* edit_name, QLineEdit*& edit) {
        QGroupBox* b = Box(panel, box_name, caption, tag, 52);
        auto* h = new QHBoxLayout(b);
        h->setContentsMargins(4, 2, 4, 2);
        // The edit is a reference to a member pointer, so this assignment sets Edit_UV_Battery or
        // Edit_UV_BatteryExt directly.
        edit = Value(b, edit_name, 1.5);
        h->addWidget(edit, 1);
        h->addWidget(new QLabel("V", b));
        return b;
    };
    GroupBox_UV_Battery = battery("GroupBox_UV_Battery", "Device Battery", 25, "Edit_UV_Battery", Edit_UV_Battery);
    GroupBox_UV_BatteryExt =
        battery("GroupBox_UV_BatteryExt", "Device Ext. Battery", 0, "Edit_UV_BatteryExt", Edit_UV_BatteryExt);
    GroupBox_Uproz_Notebook = Box(panel, "GroupBox_Uproz_Notebook", "Computer Battery", 241, 62);
    {
        auto* v = new QVBoxLayout(GroupBox_Uproz_Notebook);
        v->setContentsMargins(4, 2, 4, 2);
        Gauge_Uproz_Notebook = Named(new QProgressBar(GroupBox_Uproz_Notebook), "Gauge_Uproz_Notebook");
        Gauge_Uproz_Notebook->setRange(0, 100);
        Gauge_Uproz_Notebook->setValue(0);
        v->addWidget(Gauge_Uproz_Notebook);
        CheckBox_Uproz_Notebook =
            Named(new QCheckBox("External power", GroupBox_Uproz_Notebook), "CheckBox_Uproz_Notebook", 242);
        CheckBox_Uproz_Notebook->setAttribute(Qt::WA_TransparentForMouseEvents);
        v->addWidget(CheckBox_Uproz_Notebook);
    }

    // 13 Sonar, 14 GPS.
    GroupBox_Sonar = Box(panel, "GroupBox_Sonar", "Sonar", 0, 52);
    {
        auto* h = new QHBoxLayout(GroupBox_Sonar);
        h->setContentsMargins(4, 2, 4, 2);
        Edit_Sonar_depth_m = Value(GroupBox_Sonar, "Edit_Sonar_depth_m", 1.5);
        h->addWidget(Edit_Sonar_depth_m, 1);
        h->addWidget(new QLabel("m", GroupBox_Sonar));
    }
    GroupBox_GPS = Box(panel, "GroupBox_GPS", "GPS", 0, 96);
    {
        auto* g = new QGridLayout(GroupBox_GPS);
        g->setContentsMargins(4, 2, 4, 2);
        g->setSpacing(1);
        const char* captions[3] = {"Lon", "Lat", "Alt"};
        QLineEdit** edits[3] = {&Edit_GPS_Lon, &Edit_GPS_Lat, &Edit_GPS_alt};
        const char* names[3] = {"Edit_GPS_Lon", "Edit_GPS_Lat", "Edit_GPS_alt"};
        for (int i = 0; i < 3; ++i) {
            g->addWidget(new QLabel(captions[i], GroupBox_GPS), i, 0);
            *edits[i] = Value(GroupBox_GPS, names[i], 1.1);
            g->addWidget(*edits[i], i, 1);
        }
        g->setColumnStretch(1, 1);
    }

    Label_Date_Time = Named(new QLabel(panel), "Label_Date_Time");
    Label_Date_Time->setFont(Scaled(Label_Date_Time->font(), 1.15, true));
    Label_Date_Time->setAlignment(Qt::AlignCenter);
    // The height is fixed after the font is set; Status_Panel_Place_Date_Time later reads it to
    // find the vertical position.
    Label_Date_Time->setFixedHeight(Label_Date_Time->sizeHint().height() + 6);
    Label_Date_Time->hide();

    // This comes after all boxes have been filled, because the height depends on their layouts.
    // Warnings that are still hidden do not count.
    for (QGroupBox* b : {GroupBox_ABMN, GroupBox_f, GroupBox_Sender, GroupBox_Sender2, GroupBox_Receiver,
                         GroupBox_Receiver2, GroupBox_Measurement, GroupBox_DeviceRMT_Com, GroupBox_UV_Battery,
                         GroupBox_UV_BatteryExt, GroupBox_Uproz_Notebook, GroupBox_Sonar, GroupBox_GPS})
        Fit_Height(b);

    // The edit is watched as well as the box, because a line edit keeps a left press to itself and
    // the box around it would not hear of it.
    for (QWidget* w : {static_cast<QWidget*>(GroupBox_UV_Battery), static_cast<QWidget*>(Edit_UV_Battery)})
        clicks->Watch(w, GroupBox_UV_BatteryClick);
    for (QWidget* w : {static_cast<QWidget*>(GroupBox_UV_BatteryExt), static_cast<QWidget*>(Edit_UV_BatteryExt)})
        clicks->Watch(w, GroupBox_UV_BatteryExtClick);
    for (QWidget* w : {static_cast<QWidget*>(GroupBox_Uproz_Notebook), static_cast<QWidget*>(Gauge_Uproz_Notebook)})
        clicks->Watch(w, GroupBox_Uproz_NotebookClick);
    // The unit label "V" has no member of its own, so it is looked up among the children of the
    // box. The cast skips the layout and the edit, which are children too.
    for (QObject* o : GroupBox_UV_Battery->children())
        if (auto* l = qobject_cast<QLabel*>(o)) clicks->Watch(l, GroupBox_UV_BatteryClick);
    for (QObject* o : GroupBox_UV_BatteryExt->children())
        if (auto* l = qobject_cast<QLabel*>(o)) clicks->Watch(l, GroupBox_UV_BatteryExtClick);
    clicks->Watch(GroupBox_Measurement, Measurement_Click);
    clicks->Watch(Label_Measurement, Measurement_Click);
    // The slide reports clicks through a signal of its own and does not pass through the click
    // filter, so the handler has to be wrapped in Guarded here.
    QObject::connect(CWSlide_num, &TCWSlide::Click, panel, [] { Guarded(Measurement_Click); });
    // These handlers capture this, so the status object must outlive the panel's click filter.
    clicks->Watch(Label_mV, [this] { Label_mVClick(); });
    clicks->Watch(Label_Receiver2_U_or_U90_mV_, [this] { Label_Receiver2_U_or_U90_mV_Click(); });
    panel->installEventFilter(new Resize_Filter(panel, this));
}

// --- Showing the state -----------------------------------------------------------------------------------

bool T_Form_Main_Status::Status_Panel_Show_Views() {
    // The controls are used without a null test, so Build_Status_Panel must have run. Only what
    // the measurement view holds is shown; the computer battery, sonar, GPS and date controls are
    // not touched.
    const Form_Main_Measure_View& v = Form_Main_Measure;

    Set_Text(EditA, v.EditA);
    Set_Text(EditB, v.EditB);
    Set_Text(EditM, v.EditM);
    Set_Text(EditN, v.EditN);
    Set_Text(Edit_add_A, v.Edit_add_A);
    Set_Text(Edit_add_B, v.Edit_add_B);
    Set_Text(Edit_add_M, v.Edit_add_M);
    Set_Text(Edit_add_N, v.Edit_add_N);
    CWButtonABMN->SetValue(v.CWButtonABMN);
    Show_Slide(CWSlide_ABMN, v.CWSlide_ABMN);
    Set_Text(Label_eCable_erstes_Kabel_wird_nicht_mehr_gebraucht, v.Label_eCable_erstes_Kabel_wird_nicht_mehr_gebraucht);

    {
        // Showing the frequency of the run is no choice of the user's.
        const QSignalBlocker quiet(ComboBox_f);
        // An index beyond the list leaves the selection as it is: with 5 entries, 4 is the last
        // one accepted and 5 is ignored. This also covers a list that has not been filled yet. An
        // index of -1 clears the selection.
        if (v.ComboBox_f_ItemIndex < ComboBox_f->count()) ComboBox_f->setCurrentIndex(v.ComboBox_f_ItemIndex);
    }
    ComboBox_f->setEnabled(v.ComboBox_f_Enabled);

    CWButton_mA->SetValue(v.CWButton_mA);
    Show_Knob(CWKnob_mA_V, v.CWKnob_mA_V);
    Set_Text(Edit_mA, v.Edit_mA);
    Label_open->setVisible(v.Label_open_Visible);
    Label_V->setVisible(v.Label_V_Visible);
    Set_Text(Edit_Sender2_I_mA, v.Edit_Sender2_I_mA);
    Set_Text(Edit_Sender2_U_V, v.Edit_Sender2_U_V);

    Show_Knob(CWKnob_mV, v.CWKnob_mV);
    Set_Text(Edit_mV, v.Edit_mV);
    Label_ovld->setVisible(v.Label_ovld_Visible);
    CWButton_mV_Lo->SetValue(v.CWButton_mV_Lo);
    CWButton_mV_OK->SetValue(v.CWButton_mV_OK);
    CWButton_mV_Hi->SetValue(v.CWButton_mV_Hi);
    CWSlide_mData_n_Mean->SetValue(v.CWSlide_mData_n_Mean);
    Show_List(ListBox_mV, v.ListBox_mV);
    Show_List(ListBox_mV_simple, v.ListBox_mV_simple);
    Set_Text(Label_Receiver2_U_or_U90_mV_, v.Label_Receiver2_U_or_U90_mV);
    Set_Text(Edit_Receiver2_U_or_U90_mV, v.Edit_Receiver2_U_or_U90_mV);

    Show_Slide(CWSlide_num, v.CWSlide_num);
    Set_Text(Label_Measurement, v.Label_Measurement);
    Label_Measurement->setVisible(v.Label_Measurement_Visible);

    // The link: green when the instrument answers; red, with what to do, when it does not.
    CheckBox_Device_Comx->setChecked(v.CheckBox_Device_Comx);
    CheckBox_Device_Comx->setText(Q(v.CheckBox_Device_Comx_Caption));
    CheckBox_Device_Comx->setToolTip(Q(TComm_Port_Device(Options_CVA.COM_port)));
    Set_Text(Label_Device_fw, v.Label_Device_fw);
    // In simulation no instrument is expected, so a missing link is not a fault there.
    const bool fault = !v.CheckBox_Device_Comx && !ProgrammSimulation;
    QString style;
    // Green from the view takes precedence over the fault colour. When neither applies the style
    // stays empty and the label returns to its normal look.
    if (v.Label_Device_fw_Color == Label_Colour::Green)
        style = QString("QLabel { color: white; background: %1; padding: 1px 4px; }").arg(kGood.name());
    else if (fault)
        style = QString("QLabel { color: white; background: %1; padding: 1px 4px; }").arg(kFault.name());
    // Setting a style sheet makes Qt work out the widget's style anew, so it is done only on a
    // change.
    if (Label_Device_fw->styleSheet() != style) Label_Device_fw->setStyleSheet(style);
    if (fault) {
        const std::string port = std::to_string(Options_CVA.COM_port);
        const std::string device = TComm_Port_Device(Options_CVA.COM_port);
        // With port 3 and no device name this reads "COM 3"; a known device name follows in
        // brackets.
        const std::string where = "COM " + port + (device.empty() ? "" : " (" + device + ")");
        // The advice depends on whether the link is checked while idle: either it will be tried
        // again, or the user has to press the button. The 10 s is plain text, not taken from a
        // timer setting, and stands in both languages.
        const std::string en = "No answer from the instrument on " + where +
                               ". Check the cable, that it is switched on and in RMT mode" +
                               (Options_CVA_COMcheck_while_idle ? "; it is tried again every 10 s."
                                                                : ", then press Check COM.");
        const std::string de = "Keine Antwort vom Messgerät an " + where +
                               ". Kabel prüfen, ob es eingeschaltet und im RMT Modus ist" +
                               (Options_CVA_COMcheck_while_idle ? "; alle 10 s wird es erneut versucht."
                                                                : ", dann Check COM drücken.");
        Set_Text(Label_Device_Problem, Sprache_Text(en, de));
    }
    // Text and visibility must be settled before the height is worked out below, since a hidden
    // label takes no room and a shown one needs as many lines as its text wraps to. The same goes
    // for Panel_DeviceRMT_3.
    Label_Device_Problem->setVisible(fault);
    GroupBox_DeviceRMT_Com->setToolTip(fault ? Label_Device_Problem->text() : QString());
    BitBtn_Device_RMT_check->setEnabled(v.BitBtn_Device_RMT_check_Enabled);
    Panel_DeviceRMT_3->setVisible(v.Panel_DeviceRMT_3_Visible);
    (v.RadioGroup_Device_12_byte_ItemIndex == 1 ? RadioButton_Device_2byte : RadioButton_Device_1byte)->setChecked(true);
    // The box is as high as the wrapper says, and never less than its controls need.
    const int height = std::max(int(v.GroupBox_DeviceRMT_Com_Height), Content_Height(GroupBox_DeviceRMT_Com));
    // Suppose the view asks for 139 and the wrapped problem text needs 190: the box becomes 190
    // high and moved is true. On the next refresh 190 equals 190 and nothing moves.
    const bool moved = GroupBox_DeviceRMT_Com->height() != height;
    if (moved) GroupBox_DeviceRMT_Com->setFixedHeight(height);

    Set_Text(Edit_UV_Battery, v.Edit_UV_Battery);
    Set_Text(Edit_UV_BatteryExt, v.Edit_UV_BatteryExt);
    // True means that the device box has a new height, so the boxes below it no longer fit their
    // places and must be stacked again.
    return moved;
}

std::string Status_Panel_Date_Time_Text() {
    // The clock is read once for both parts. With two readings around midnight, the old date could
    // appear beside the new time.
    const double now = platform::Now_DateTime();
    return Date_to_dd_mm_yyyy(now) + "   " + Time_to_hh_mm_ss(now);
}

void T_Form_Main_Status::Status_Panel_Place_Date_Time() {
    if (!status_panel_) return;
    QLabel* label = Label_Date_Time;
    const QString text = Q(Status_Panel_Date_Time_Text());
    if (label->text() != text) label->setText(text);
    // Leaves one pixel free at the left, right and bottom: in a panel 600 high, a label of 24
    // starts at 575 and ends just above the last row.
    label->setGeometry(1, status_panel_->height() - label->height() - 1, status_panel_->width() - 2, label->height());
    // Text and position are brought up to date even while the line is switched off, so it is right
    // as soon as it appears.
    label->setVisible(ProgrammShowDateTime);
}

// --- Clicks ----------------------------------------------------------------------------------------------

void GroupBox_UV_BatteryClick() {
    // While the instrument is busy, or when no hook is set, the reading is skipped without a
    // message. The views are refreshed in either case.
    if (!Instrument_Busy() && Measure_Hooks.Battery_Orvane_internal) Measure_Hooks.Battery_Orvane_internal();
    Measure_Views_Changed();
}

void GroupBox_UV_BatteryExtClick() {
    if (!Instrument_Busy() && Measure_Hooks.Battery_Orvane_external) Measure_Hooks.Battery_Orvane_external();
    Measure_Views_Changed();
}

void GroupBox_Uproz_NotebookClick() {
    // There is no busy test here, unlike for the two instrument batteries, so this click also
    // works during a run.
    if (Measure_Hooks.Battery_Notebook) Measure_Hooks.Battery_Notebook();
    Measure_Views_Changed();
}

void T_Form_Main_Status::Label_mVClick() {
    // isHidden asks for the list's own state and not whether it can be seen on screen, so the
    // toggle does not depend on whether the box around it is visible.
    if (!ListBox_mV->isHidden()) {
        ListBox_mV->hide();
        return;
    }
    // The corner is converted to the coordinates of GroupBox_Receiver, the parent of the list,
    // because move expects those.
    const QPoint corner = Edit_mV->mapTo(GroupBox_Receiver, Edit_mV->rect().bottomRight());
    // The bottom right corner of a Qt rectangle is its last pixel, hence the + 1. With the corner
    // at (199, 149) and a list of 73 by 113, it goes to (127, 37) and ends exactly on that corner.
    ListBox_mV->move(corner.x() - ListBox_mV->width() + 1, corner.y() - ListBox_mV->height() + 1);
    ListBox_mV->show();
    // Puts the list in front of its sibling controls, which it overlaps.
    ListBox_mV->raise();
}

void T_Form_Main_Status::Label_Receiver2_U_or_U90_mV_Click() {
    if (!ListBox_mV_simple->isHidden()) {
        ListBox_mV_simple->hide();
        return;
    }
    // A strip 73 wide along the right edge, over the full height of the box: in a box 240 wide it
    // starts at 167. It is worked out at each opening, so it follows a box that has changed its
    // size since the last time.
    ListBox_mV_simple->setGeometry(GroupBox_Receiver2->width() - 73, 0, 73, GroupBox_Receiver2->height());
    ListBox_mV_simple->show();
    ListBox_mV_simple->raise();
}
