// The captions of every window of the program's window table in both languages: each tagged control
// shows its table caption in German and in English, no tag lies outside the table, no German caption is
// empty except the ones left empty on purpose, English gives back what the windows were built with, and
// the windows that caption themselves by language do so.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <set>

#include "app/velmora_windows.h"
#include "core/constvar.h"
#include "core/sprache_velmora.h"
#include "tests/app/app_fixture.h"

namespace {

// What a caption kind shows, read back the way the language switch writes it; false for a control whose
// text the switch leaves alone (edits, grids and the like).
bool Caption_Of(QObject* o, QString& text) {
    if (auto* a = qobject_cast<QAction*>(o)) return text = a->text(), true;
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return false;
    if (auto* m = qobject_cast<QMenu*>(w)) return text = m->title(), true;
    if (w->isWindow()) return text = w->windowTitle(), true;
    if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()); tabs && tabs->indexOf(w) >= 0)
            return text = tabs->tabText(tabs->indexOf(w)), true;
    if (auto* g = qobject_cast<QGroupBox*>(w)) return text = g->title(), true;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return text = b->text(), true;
    if (auto* l = qobject_cast<QLabel*>(w)) return text = l->text(), true;
    return false;
}

// Every tagged object a window holds (children, actions and their menus), without the window's own tag
// and without entering the windows it holds, which are walked as windows of their own.
void Tagged_Objects(QObject* o, QWidget* window, std::set<QObject*>& seen, std::vector<QObject*>& out) {
    if (!seen.insert(o).second) return;
    if (o != window && o->property("tag").toInt() != 0) out.push_back(o);
    if (auto* w = qobject_cast<QWidget*>(o); w && w != window && w->isWindow() && !qobject_cast<QMenu*>(w)) return;
    for (QObject* c : o->children()) Tagged_Objects(c, window, seen, out);
    if (auto* w = qobject_cast<QWidget*>(o))
        for (QAction* a : w->actions()) Tagged_Objects(a, window, seen, out);
    if (auto* a = qobject_cast<QAction*>(o); a && a->menu()) Tagged_Objects(a->menu(), window, seen, out);
}

struct Tagged_Control {
    std::string where;  // window class / object name
    QObject* object;
    int tag;
};

std::vector<Tagged_Control> All_Tagged_Controls() {
    std::vector<Tagged_Control> all;
    for (const Velmora_Window& w : Velmora_Windows()) {
        std::set<QObject*> seen;
        std::vector<QObject*> objects;
        Tagged_Objects(w.window, w.window, seen, objects);
        for (QObject* o : objects)
            all.push_back({w.class_name + "/" + o->objectName().toStdString(), o, o->property("tag").toInt()});
    }
    return all;
}

class Captions : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ProgrammPfadIniName = dir.filePath("Velmora.INI").toStdString();
        Velmora_Create_Windows();
        Sprache_Init();
    }
    QTemporaryDir dir;
};

TEST_F(Captions, EveryWindowSwitchesToGermanAndBack) {
    ASSERT_EQ(Velmora_Windows().size(), Velmora_Window_Table().size());
    EXPECT_EQ(Sprache_Check_All_Windows(), std::vector<std::string>{});

    const std::vector<Tagged_Control> controls = All_Tagged_Controls();
    std::map<QObject*, QString> design;
    std::set<std::string> windows_with_tags;
    for (const Tagged_Control& c : controls) {
        ASSERT_TRUE(Sprache_Labels_Table::Contains(c.tag)) << c.where << ": tag " << c.tag;
        QString text;
        if (Caption_Of(c.object, text)) design[c.object] = text;
        windows_with_tags.insert(c.where.substr(0, c.where.find('/')));
    }
    // The windows that carry captions of the table take part (not only the main window).
    for (const char* w : {"T_Form_Main", "T_Form_Setup_Electrodes_Profile", "T_Form_Setup_mParameters",
                          "T_Form_MeasureR", "T_Form_Setup_Options"})
        EXPECT_TRUE(windows_with_tags.count(w)) << w << " has no tagged control";

    for (uint8_t language : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(language == 1 ? "German" : "English");
        Sprache_Set(language);
        EXPECT_EQ(ProgrammSprache, language);
        for (const Tagged_Control& c : controls) {
            QString text;
            if (!Caption_Of(c.object, text)) continue;
            const Sprache_Labels_Type& label = Sprache_Labels[c.tag];
            const std::string& expected = language == 1 ? label.German : label.English;
            EXPECT_EQ(text.toStdString(), expected) << c.where << ": tag " << c.tag;
            if (!Sprache_Label_Empty_Allowed(c.tag)) {
                EXPECT_FALSE(text.isEmpty()) << c.where << ": tag " << c.tag << " has no caption";
            }
        }
    }
    // Back in English every control shows what its window was built with, as far as the table's English
    // text is that caption.
    for (const Tagged_Control& c : controls) {
        auto it = design.find(c.object);
        if (it == design.end() || it->second.toStdString() != Sprache_Labels[c.tag].English) continue;
        QString text;
        Caption_Of(c.object, text);
        EXPECT_EQ(text, it->second) << c.where;
    }
}

// The windows that set their own caption by language when they are shown.
struct Window_Caption {
    const char* window;
    const char* english;
    const char* german;
};

TEST_F(Captions, WindowsCaptionThemselvesInTheLanguage) {
    const Window_Caption cases[] = {
        {"T_Form_MeasureR", "Electrodes - contact resistances", "Elektroden - Übergangswiderstände"},
        {"T_Form_Setup_mParameters", "Setup measurement parameters", "Messparameter einstellen"},
        {"T_Form_mParameter_Test", "Test voltage measurement", "Spannungsmessung testen"},
    };
    for (uint8_t language : {uint8_t(1), uint8_t(0)}) {
        Sprache_Set(language);
        for (const Window_Caption& c : cases) {
            QWidget* w = Velmora_Window_Of(c.window);
            ASSERT_NE(w, nullptr) << c.window;
            w->show();
            QCoreApplication::processEvents();
            EXPECT_EQ(w->windowTitle().toStdString(), language == 1 ? c.german : c.english) << c.window;
            w->hide();
        }
    }
}

}  // namespace
