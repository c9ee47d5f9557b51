/*
 * Checks that switching the language rewrites the captions of live Qt controls and that the
 * caption table behind it is consistent. A control refers to its table entry through a dynamic
 * property "tag"; Sprache_Set looks the entries up in Sprache_Labels, stores the chosen language
 * in the INI file and calls a hook. The table is filled by Sprache_Init, which therefore runs
 * before captions are looked up. The fixture does this and sends the INI file to a temporary
 * folder, while Test_Window supplies a sample window whose captions can be read again after a
 * switch.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <memory>

#include "core/constvar.h"
#include "core/form_tools_errormessages.h"
#include "core/form_tools_inputbox.h"
#include "core/form_tools_warnung_auffaellig.h"
#include "core/form_tools_warnung_auffaellig_close.h"
#include "core/ini.h"
#include "core/sprache_velmora.h"
#include "tests/support/scripted_boxes.h"

namespace {

// Returns the pointer it was given, so a control can be created and tagged in one expression.
// "tag" is no declared Qt property of these classes, so setProperty adds it dynamically.
template <typename T>
T* Tagged(T* o, int tag) {
    o->setProperty("tag", tag);
    return o;
}

int Hook_Calls = 0;

// Gives each test a freshly filled table, an INI file of its own and a hook counter starting at
// zero.
class SpracheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ProgrammPfadIniName = dir.filePath("Velmora.INI").toStdString();
        Sprache_Init();
        Hook_Calls = 0;
        Sprache_Caption_and_Menus_hook = [] { ++Hook_Calls; };
    }
    // The hook is global, so it is taken out again before code outside this fixture can trigger
    // it.
    void TearDown() override { Sprache_Caption_and_Menus_hook = nullptr; }
    // Returns -1 while no language has been stored, which keeps that case apart from the languages
    // 0 and 1.
    static int Stored_Language() { return Ini_Read_Integer("Program options", "Language", -1); }
    QTemporaryDir dir;
};

// One control of each kind the captions reach, tagged, plus controls that must keep their text.
struct Test_Window {
    // The caption is a function because the text has to be fetched anew after each switch; design
    // keeps the text the control was built with.
    struct Control {
        const char* what;
        int tag;  // 0: keeps its text in both languages
        std::function<QString()> caption;
        QString design;
    };

    Test_Window() {
        window = Tagged(new QMainWindow, 115);  // a window's own tag is never read
        window->setObjectName("Form_Test");
        window->setWindowTitle("Test window");

        QMenu* file = Tagged(window->menuBar()->addMenu("&File"), 1);
        QAction* save = Tagged(file->addAction("Save"), 2);
        // Has no parent, so the window's destruction does not delete it and the unique_ptr must
        // own it. It can only be found through the menu that lists it.
        outside.reset(Tagged(new QAction("Exit program"), 5));  // a menu item owned by no window
        file->addAction(outside.get());
        QMenu* data = window->menuBar()->addMenu("&Data");
        // The tag sits on the menu's action here, not on the menu itself; both ways must lead to
        // the title.
        Tagged(data->menuAction(), 12);
        help.reset(Tagged(new QMenu("&Help"), 20));  // a menu owned by no window
        window->menuBar()->addMenu(help.get());
        QAction* about = Tagged(help->addAction("About ...."), 21);

        auto* central = new QWidget(window);
        window->setCentralWidget(central);
        auto* layout = new QVBoxLayout(central);
        auto* label = Tagged(new QLabel("Receiver"), 23);
        auto* button = Tagged(new QPushButton("&Close"), 31);
        auto* tool = Tagged(new QToolButton, 27);
        tool->setText("&update");
        auto* check = Tagged(new QCheckBox("Simulation mode"), 187);
        auto* use = Tagged(new QCheckBox("use"), 53);
        auto* radio = Tagged(new QRadioButton("odd"), 258);
        auto* group = Tagged(new QGroupBox("Transmitter"), 40);
        // Has no tag of its own although its parent group box has one, so the parent's tag must
        // not spread to it.
        auto* item = new QRadioButton("English ", group);  // a radio group's items keep their texts
        auto* tabs = new QTabWidget;
        // The tag belongs to the page, but the visible text belongs to the tab widget, so the
        // page's index is needed to change it.
        tabs->addTab(Tagged(new QWidget, 347), "Pseudo section");
        tabs->addTab(Tagged(new QWidget, 348), "Data grid");
        // A hidden page has to be translated too, or it would show the old language when it
        // appears later.
        tabs->setTabVisible(1, false);
        auto* edit = Tagged(new QLineEdit("Key"), 104);  // an edit keeps its text
        auto* plain = new QLabel("plain");
        for (QWidget* w : std::initializer_list<QWidget*>{label, button, tool, check, use, radio, group, tabs,
                                                          edit, plain})
            layout->addWidget(w);

        // The tag of a nested window is honoured and sets its title, unlike the tag of the
        // outermost window.
        auto* dialog = Tagged(new QDialog(window), 50);  // a window inside the window: its title
        dialog->setWindowTitle("Serial setup");
        auto* cancel = Tagged(new QPushButton("C&ancel", dialog), 121);

        controls = {
            {"menu", 1, [=] { return file->title(); }, {}},
            {"menu item", 2, [=] { return save->text(); }, {}},
            {"menu item owned elsewhere", 5, [this] { return outside->text(); }, {}},
            {"menu by its item", 12, [=] { return data->title(); }, {}},
            {"menu owned elsewhere", 20, [this] { return help->title(); }, {}},
            {"item of that menu", 21, [=] { return about->text(); }, {}},
            {"label", 23, [=] { return label->text(); }, {}},
            {"button", 31, [=] { return button->text(); }, {}},
            {"tool button", 27, [=] { return tool->text(); }, {}},
            {"check box", 187, [=] { return check->text(); }, {}},
            {"radio button", 258, [=] { return radio->text(); }, {}},
            {"group box", 40, [=] { return group->title(); }, {}},
            {"tab page", 347, [=] { return tabs->tabText(0); }, {}},
            {"hidden tab page", 348, [=] { return tabs->tabText(1); }, {}},
            {"inner window", 50, [=] { return dialog->windowTitle(); }, {}},
            {"button of the inner window", 121, [=] { return cancel->text(); }, {}},
            {"radio group item", 0, [=] { return item->text(); }, {}},
            {"edit", 0, [=] { return edit->text(); }, {}},
            {"untagged label", 0, [=] { return plain->text(); }, {}},
            {"window itself", 0, [this] { return window->windowTitle(); }, {}},
        };
        // Runs once all controls are built and records their initial texts, which the tests later
        // expect back.
        for (Control& c : controls) c.design = c.caption();
        // Kept out of the list because tag 53 has empty captions: the text "use" is blanked by a
        // switch and does not return.
        use_box = use;
    }
    // Deletes the window with its child controls first; the parentless action and menu follow when
    // the unique_ptr members are destroyed.
    ~Test_Window() { delete window; }

    QMainWindow* window;
    std::unique_ptr<QAction> outside;
    std::unique_ptr<QMenu> help;
    QCheckBox* use_box;
    std::vector<Control> controls;
};

TEST_F(SpracheTest, GermanAndBackGivesEveryTaggedCaptionBack) {
    Test_Window t;
    Sprache_Set(1);
    EXPECT_EQ(ProgrammSprache, 1);
    for (const auto& c : t.controls) {
        // Tagged controls must show the table's German text, untagged ones and the exceptions
        // their initial text.
        const std::string expected = c.tag ? Sprache_Labels[c.tag].German : c.design.toStdString();
        EXPECT_EQ(c.caption().toStdString(), expected) << c.what;
        if (c.tag) {
            // Also demands a visible difference, since an entry with equal texts in both languages
            // could not reveal a control that was skipped.
            EXPECT_NE(c.caption().toStdString(), c.design.toStdString()) << c.what << " did not change";
        }
    }
    // Pins one real wording, because the loop above compares only with the table itself.
    EXPECT_EQ(t.controls[0].caption().toStdString(), "&Datei");
    EXPECT_TRUE(t.use_box->text().isEmpty());
    EXPECT_EQ(Stored_Language(), 1);

    Sprache_Set(0);
    EXPECT_EQ(ProgrammSprache, 0);
    // English comes from the table as well, so this holds only while the window's texts equal the
    // table's English captions.
    for (const auto& c : t.controls) EXPECT_EQ(c.caption().toStdString(), c.design.toStdString()) << c.what;
    EXPECT_TRUE(t.use_box->text().isEmpty());  // tag 53 is empty in both languages
    EXPECT_EQ(Stored_Language(), 0);
    EXPECT_EQ(Ini_read, 0);
    // One hook call for each of the two switches.
    EXPECT_EQ(Hook_Calls, 2);
}

TEST_F(SpracheTest, AWrongTagStopsEverythingAtOnce) {
    // 419 lies just above the last valid tag, 418, and -1 below the range.
    for (int wrong : {419, -1}) {
        Hook_Calls = 0;
        QWidget window;
        auto* before = Tagged(new QLabel("Receiver", &window), 23);
        Tagged(new QLabel("bad", &window), wrong);
        auto* after = Tagged(new QLabel("&Close", &window), 31);
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "Wrong tag = " + std::to_string(wrong));
        // Controls are visited in creation order: the label before the wrong tag is already
        // translated, the one after it is not. ProgrammSprache has changed by then, but the hook
        // and the storing of the language come later and are not reached.
        Sprache_Set(1);
        EXPECT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(before->text().toStdString(), "Empfänger") << wrong;
        EXPECT_EQ(after->text().toStdString(), "&Close") << wrong;
        EXPECT_EQ(ProgrammSprache, 1);
        EXPECT_EQ(Hook_Calls, 0);
        EXPECT_EQ(Stored_Language(), -1);
    }
}

TEST_F(SpracheTest, CheckReportsTagsOutsideTheTableAndMissingGermanCaptions) {
    QWidget window;
    window.setObjectName("Form_Check");
    window.setProperty("tag", 420);  // never read
    Tagged(new QLabel(&window), 12)->setObjectName("Label_ok");
    // Tags 53 and 328 are empty by design and tag 0 means untagged, so none of the three may be
    // reported.
    Tagged(new QLabel(&window), 53)->setObjectName("Label_53");
    Tagged(new QLabel(&window), 328)->setObjectName("Label_328");
    Tagged(new QLabel(&window), 419)->setObjectName("Label_419");
    Tagged(new QLabel(&window), 0)->setObjectName("Label_0");
    auto* menu = new QMenu(&window);
    // Tag 219 is inside the range but has no caption and is not on the list of permitted gaps, so
    // it is reported.
    Tagged(menu->addAction("?"), 219)->setObjectName("Item_219");
    auto* dialog = Tagged(new QDialog(&window), 999);
    dialog->setObjectName("Dialog_Inner");
    Tagged(new QPushButton(dialog), -3)->setObjectName("Button_minus");

    std::vector<std::string> problems = Sprache_Check_Window(&window);
    // Sorted because the order in which problems are found is not part of the check.
    std::sort(problems.begin(), problems.end());
    const std::vector<std::string> expected = {
        "Dialog_Inner/Button_minus: tag -3 outside 1..418",
        "Form_Check/Dialog_Inner: tag 999 outside 1..418",
        "Form_Check/Item_219: tag 219 has no German caption",
        "Form_Check/Label_419: tag 419 outside 1..418",
    };
    // A nested window is named under its outer window, while controls inside it are named under
    // the nested one.
    EXPECT_EQ(problems, expected);
    // The inner window is one of the application's windows too: reported once.
    std::vector<std::string> all = Sprache_Check_All_Windows();
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, expected);
}

TEST_F(SpracheTest, EveryWindowOfTheCoreIsTaggedWithinTheTable) {
    // The check sees windows that exist, so the core's windows are created first.
    auto* errors = new T_Form_Tools_ErrorMessages;
    T_Form_Tools_InputBox::Instance();
    T_Form_Tools_Warnung_auffaellig::Instance();
    T_Form_Tools_Warnung_auffaellig_close::Instance();
    EXPECT_EQ(Sprache_Check_All_Windows(), std::vector<std::string>{});
    Sprache_Set(1);  // no box
    Sprache_Set(0);
    delete errors;
}

TEST(SpracheText, GermanForEveryLanguageButZero) {
    const struct {
        uint8_t language;
        const char* text;
    } cases[] = {{0, "en"}, {1, "de"}, {2, "de"}};
    for (const auto& c : cases) {
        ProgrammSprache = c.language;
        // A text that is neither result shows that the variable is overwritten for each language
        // value.
        std::string text = "old";
        Sprache_Text("en", "de", text);
        // The cast makes the message show a number, since uint8_t would print as a character.
        EXPECT_EQ(text, c.text) << int(c.language);
    }
}

TEST(SpracheLabels, CaptionsOfTheTable) {
    // Tag 19 has no caption in the table, so leftovers from this line would turn up in the list of
    // empty tags below if Sprache_Init did not clear it.
    Sprache_Labels[19] = {"x", "y"};
    Sprache_Init();  // starts from an empty table
    const struct {
        int tag;
        const char* english;
        const char* german;  // nullptr: our own wording
    } pinned[] = {
        {1, "&File", "&Datei"},
        {6, "&Set", "&Einstellen"},
        {10, "&Measure", "&Messen"},
        {12, "&Data", "Da&ten"},
        {15, "D&evice", "&Hardware"},
        {50, "Serial setup", "Serielle Schnittstelle"},
        {53, "", ""},
        {62, "Defau&lts", nullptr},
        {96, "Averaging method - meausure until ...", nullptr},
        {120, "Frequency", "Frequenz"},
        {160, "approximate = use remote electrodes as \"infinite\"", nullptr},
        {201, "Calculate e&quidistant positions", nullptr},
        {228, "  #        x(m)        y(m)        z(m) type", nullptr},
        {229, "                                         S or 'blank' = Surface", nullptr},
        {291, "Pseudo section", "Pseudosektion"},
        {296, "iNet: latest Velmora version", "iNet: aktuelle Velmora Version"},
        {323, "Manual Velmora", "Handbuch Velmora"},
        {324, "Manual Corvena", "Handbuch Corvena"},
        {343, "Read Velmora files", "Velmora Daten lesen"},
        {344, "Start batch conversion", "Stapelverarbeitung starten"},
        {387, "FRG depth factor  =", nullptr},
        {391, "&Start measurement", "&Start Messung"},  // the light mode's button reads its caption
        {407, "MUX Zelkor", "MUX Zelkor"},
        {418, "Automatic check COM Device RMT", "Automatische Überwachung COM Device RMT"},
    };
    for (const auto& p : pinned) {
        EXPECT_EQ(Sprache_Labels[p.tag].English, p.english) << p.tag;
        // A null German text means the wording is left open, and only the English side is pinned.
        if (p.german) {
            EXPECT_EQ(Sprache_Labels[p.tag].German, p.german) << p.tag;
        }
    }

    std::vector<int> empty;
    for (int tag = 1; tag <= Sprache_Tag_max; ++tag) {
        const Sprache_Labels_Type& l = Sprache_Labels[tag];
        // A caption may be missing in both languages, but not in just one.
        EXPECT_EQ(l.English.empty(), l.German.empty()) << tag;
        // Both languages need the same number of "&" marks, so a keyboard shortcut is not lost in
        // translation: "&Data" and "Da&ten" have one each, at different letters.
        EXPECT_EQ(std::count(l.English.begin(), l.English.end(), '&'),
                  std::count(l.German.begin(), l.German.end(), '&'))
            << tag << " " << l.English << " / " << l.German;
        if (l.English.empty()) empty.push_back(tag);
    }
    // Empty on purpose, and the ones whose captions are still to come.
    EXPECT_EQ(empty, (std::vector<int>{19, 53, 82, 115, 153, 154, 219, 264, 309, 328, 414, 415}));
    for (int tag : {53, 115, 328, 415}) EXPECT_TRUE(Sprache_Label_Empty_Allowed(tag)) << tag;
    // 19 and 219 are empty without being permitted to be, and 1 has a caption, so being empty and
    // being allowed to be empty are separate facts.
    for (int tag : {19, 219, 1}) EXPECT_FALSE(Sprache_Label_Empty_Allowed(tag)) << tag;
}

}  // namespace
