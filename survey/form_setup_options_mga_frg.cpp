/*
 * Builds the window for the gradient-array rules and passes the user's choices on as item indices.
 * The radio group helper creates the buttons and translates between the checked button and its
 * index, so the order of the texts given to Make carries the meaning. Choices stay in the buttons
 * until "set options" sends all four to the settings; "recalculate" is a separate step that does
 * not read the buttons. Closing only hides the window, which Instance keeps for the next use.
 */
#include "survey/form_setup_options_mga_frg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/tools_message.h"
#include "survey/setup_options.h"

T_Form_Setup_Options_MGA_FRG* _Form_Setup_Options_MGA_FRG = nullptr;

int Setup_Options_Radio_Group::ItemIndex() const {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->isChecked()) return int(i);
    return -1;
}

// An index outside the items leaves the selection as it was, so -1 does not clear a group. In a
// group of two, index 1 checks the second button and index 2 does nothing.
void Setup_Options_Radio_Group::Set_ItemIndex(int index) {
    if (index >= 0 && size_t(index) < items.size()) items[size_t(index)]->setChecked(true);
}

// The widgets belong to their Qt parents; the returned struct only holds pointers to them, so its
// copies refer to the same buttons and must not be used once the box is gone.
Setup_Options_Radio_Group Setup_Options_Radio_Group::Make(QWidget* parent, const char* name, const char* caption,
                                                          int tag, const std::vector<std::string>& texts) {
    Setup_Options_Radio_Group g;
    g.box = new QGroupBox(QString::fromUtf8(caption), parent);
    g.box->setObjectName(name);
    if (tag) g.box->setProperty("tag", tag);
    auto* layout = new QVBoxLayout(g.box);
    for (size_t i = 0; i < texts.size(); ++i) {
        // The box as common parent makes its buttons exclude each other, independently of the
        // buttons in other groups.
        auto* b = new QRadioButton(QString::fromStdString(texts[i]), g.box);
        b->setObjectName(QString(name) + "_" + QString::number(i));
        layout->addWidget(b);
        g.items.push_back(b);
    }
    return g;
}

namespace {

}  // namespace

T_Form_Setup_Options_MGA_FRG::T_Form_Setup_Options_MGA_FRG(QWidget* parent) : QDialog(parent) {
    setObjectName("Form_Setup_Options_MGA_FRG");
    setWindowTitle("Options MGA FRG");
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    QFont f = font();
    // A font sized in pixels reports a point size of -1, which also ends up as 10 here.
    f.setPointSize(std::max(f.pointSize(), 10));
    setFont(f);

    GroupBox_MGA = new QGroupBox("MGA = Multiple Gradient Array", this);
    GroupBox_MGA->setObjectName("GroupBox_MGA");
    RadioGroup_MGA_x = Setup_Options_Radio_Group::Make(GroupBox_MGA, "RadioGroup_MGA_x", "Profile x", 0,
                                                       {"mid (P1,P2)", "mid [midt(P1,P2), mid(C1,C2)]"});
    RadioGroup_MGA_pZ = Setup_Options_Radio_Group::Make(
        GroupBox_MGA, "RadioGroup_MGA_pZ", "Pseudo depth z", 0,
        {"0.333 * (P1,P2)-Cx (original)", "0.235 * (P1,P2)-Cx (Wenner+Schlumberger)"});
    auto* mga = new QHBoxLayout(GroupBox_MGA);
    mga->addWidget(RadioGroup_MGA_x.box);
    mga->addWidget(RadioGroup_MGA_pZ.box);

    GroupBox_FRG = new QGroupBox("FRG = Full Range Gradient", this);
    GroupBox_FRG->setObjectName("GroupBox_FRG");
    RadioGroup_FRG_x = Setup_Options_Radio_Group::Make(GroupBox_FRG, "RadioGroup_FRG_x", "Profile x", 0,
                                                       {"mid (P1,P2)", "mid [midt(P1,P2), mid(C1,C2)]"});
    // The third text gives this group an index 2, which the MGA depth group does not have.
    RadioGroup_FRG_pZ = Setup_Options_Radio_Group::Make(
        GroupBox_FRG, "RadioGroup_FRG_pZ", "Pseudo depth z", 0,
        {"0.75 * (P1,P2)-Cx (original)", "0.333 * (P1,P2)-Cx (like MGA)", "0.195 * Spread (like DipDip)"});
    auto* frg = new QHBoxLayout(GroupBox_FRG);
    frg->addWidget(RadioGroup_FRG_x.box);
    frg->addWidget(RadioGroup_FRG_pZ.box);

    // Make checks no button, so without this loop an untouched group would send -1 to the
    // settings.
    for (Setup_Options_Radio_Group* g : {&RadioGroup_MGA_x, &RadioGroup_MGA_pZ, &RadioGroup_FRG_x, &RadioGroup_FRG_pZ})
        g->Set_ItemIndex(0);

    Button_set_options = new QPushButton("set options", this);
    Button_set_options->setObjectName("Button_set_options");
    Button_recalculate = new QPushButton("recalculate", this);
    Button_recalculate->setObjectName("Button_recalculate");
    Button_close = new QPushButton("close", this);
    Button_close->setObjectName("Button_close");
    connect(Button_set_options, &QPushButton::clicked, this, [this] { Button_set_optionsClick(); });
    connect(Button_recalculate, &QPushButton::clicked, this, [this] { Button_recalculateClick(); });
    connect(Button_close, &QPushButton::clicked, this, [this] { Button_closeClick(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button_set_options);
    buttons->addWidget(Button_recalculate);
    buttons->addStretch();
    buttons->addWidget(Button_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox_MGA);
    layout->addWidget(GroupBox_FRG);
    layout->addLayout(buttons);
}

T_Form_Setup_Options_MGA_FRG& T_Form_Setup_Options_MGA_FRG::Instance() {
    if (!_Form_Setup_Options_MGA_FRG) _Form_Setup_Options_MGA_FRG = new T_Form_Setup_Options_MGA_FRG();
    return *_Form_Setup_Options_MGA_FRG;
}

void T_Form_Setup_Options_MGA_FRG::Button_set_optionsClick() {
    Message_Guarded([this] {
        // All four arguments are plain ints, so a swapped order would still compile: MGA before
        // FRG, and x before pZ in each.
        Setup_Options_MGA_FRG_Set(RadioGroup_MGA_x.ItemIndex(), RadioGroup_MGA_pZ.ItemIndex(),
                                  RadioGroup_FRG_x.ItemIndex(), RadioGroup_FRG_pZ.ItemIndex());
    });
}

// Choices changed since the last "set options" are not passed along here.
void T_Form_Setup_Options_MGA_FRG::Button_recalculateClick() { Message_Guarded([] { Setup_Options_MGA_FRG_Recalculate(); }); }

void T_Form_Setup_Options_MGA_FRG::Button_closeClick() { hide(); }

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_setup_options_mga_frg.cpp"
