#include "core/sprache_velmora.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVariant>
#include <deque>
#include <functional>

#include "core/constvar.h"
#include "core/ini.h"
#include "core/tools_message.h"

Sprache_Labels_Table Sprache_Labels;
void (*Sprache_Caption_and_Menus_hook)() = nullptr;

namespace {

int Tag_Of(const QObject* o) { return o->property("tag").toInt(); }

// A menu pops up as a window of its own but belongs to the window whose menu it is.
bool Is_Own_Window(const QWidget* w) { return w->isWindow() && !qobject_cast<const QMenu*>(w); }

// Visits, in creation order, everything a window holds: its child objects depth first, the actions of
// every widget (a menu's items may be owned elsewhere) and the menu of every action. A window inside it
// is visited itself (its caption) but not entered: it is walked as a window of its own.
class Window_Walk {
public:
    using Visit = std::function<bool(QObject* o, int tag)>;  // false ends the walk

    Window_Walk(QWidget* window, Visit visit, std::vector<QWidget*>* inner_windows = nullptr)
        : window_(window), visit_(std::move(visit)), inner_windows_(inner_windows) {}

    // false when a visit ended the walk.
    bool Run() {
        seen_.insert(window_);
        return Content(window_);
    }

private:
    bool Node(QObject* o) {
        if (seen_.contains(o)) return true;
        seen_.insert(o);
        if (!visit_(o, Tag_Of(o))) return false;
        if (auto* w = qobject_cast<QWidget*>(o); w && Is_Own_Window(w)) {
            if (inner_windows_) inner_windows_->push_back(w);
            return true;
        }
        return Content(o);
    }

    bool Content(QObject* o) {
        const QObjectList children = o->children();  // a caption change may touch the list
        for (QObject* c : children) {
            if (!Node(c)) return false;
        }
        if (auto* w = qobject_cast<QWidget*>(o)) {
            const QList<QAction*> actions = w->actions();
            for (QAction* a : actions) {
                if (!Node(a)) return false;
            }
        }
        if (auto* a = qobject_cast<QAction*>(o)) {
            if (QMenu* m = a->menu(); m && !Node(m)) return false;
        }
        return true;
    }

    QWidget* window_;
    Visit visit_;
    std::vector<QWidget*>* inner_windows_;
    QSet<QObject*> seen_;
};

std::vector<QWidget*> Application_Windows() {
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMenu*>(w) && w->parentWidget()) continue;  // walked with its window
        windows.push_back(w);
    }
    return windows;
}

// The page of a tab control, with its index; nullptr for any other widget.
QTabWidget* Tab_Page_Of(QWidget* w, int& index) {
    auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
    if (!stack) return nullptr;
    auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
    if (!tabs) return nullptr;
    index = tabs->indexOf(w);
    return index >= 0 ? tabs : nullptr;
}

// Menu items, menus, windows, tab pages, group boxes (radio groups too), buttons of every kind (check
// boxes and radio buttons too) and labels take the caption; other controls keep their text.
void Caption_Set(QObject* o, const QString& text) {
    if (auto* a = qobject_cast<QAction*>(o)) {
        a->setText(text);
        return;
    }
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return;
    int index = -1;
    if (auto* m = qobject_cast<QMenu*>(w)) m->setTitle(text);
    else if (w->isWindow()) w->setWindowTitle(text);
    else if (QTabWidget* tabs = Tab_Page_Of(w, index)) tabs->setTabText(index, text);
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
}

std::string Name_Of(const QObject* o) {
    const QString name = o->objectName();
    return name.isEmpty() ? std::string("<") + o->metaObject()->className() + ">" : name.toStdString();
}

// The windows and every window they hold, each once.
std::vector<std::string> Check_Windows(std::deque<QWidget*> pending) {
    std::vector<std::string> problems;
    QSet<QWidget*> checked;
    while (!pending.empty()) {
        QWidget* window = pending.front();
        pending.pop_front();
        if (checked.contains(window)) continue;
        checked.insert(window);
        const std::string where = Name_Of(window) + "/";
        auto check = [&](QObject* o, int tag) {
            if (tag == 0) return true;
            const std::string control = where + Name_Of(o) + ": tag " + std::to_string(tag);
            if (!Sprache_Labels_Table::Contains(tag)) {
                problems.push_back(control + " outside 1.." + std::to_string(Sprache_Tag_max));
            } else if (Sprache_Labels[tag].German.empty() && !Sprache_Label_Empty_Allowed(tag)) {
                problems.push_back(control + " has no German caption");
            }
            return true;
        };
        std::vector<QWidget*> inner;
        Window_Walk(window, check, &inner).Run();
        pending.insert(pending.end(), inner.begin(), inner.end());
    }
    return problems;
}

}  // namespace

void Sprache_Label_Set(int tag, const std::string& english, const std::string& german) {
    Sprache_Labels[tag] = Sprache_Labels_Type{english, german};
}

void Sprache_Set(uint8_t language) {
    ProgrammSprache = language;
    auto caption = [language](QObject* o, int tag) {
        if (tag == 0) return true;
        if (!Sprache_Labels_Table::Contains(tag)) {
            Message_Problem("Wrong tag = " + std::to_string(tag));
            return false;
        }
        const Sprache_Labels_Type& label = Sprache_Labels[tag];
        Caption_Set(o, QString::fromStdString(language == 0 ? label.English : label.German));
        return true;
    };
    for (QWidget* window : Application_Windows()) {
        if (!Window_Walk(window, caption).Run()) return;
    }
    if (Sprache_Caption_and_Menus_hook) Sprache_Caption_and_Menus_hook();
    Ini_read = 0;
    int32_t value = language;
    Ini_Readwrite_Integer("Program options", "Language", value, 0);
}

void Sprache_Text(const std::string& english, const std::string& german, std::string& text) {
    text = ProgrammSprache != 0 ? german : english;
}

std::vector<std::string> Sprache_Check_Window(QWidget* window) { return Check_Windows({window}); }

std::vector<std::string> Sprache_Check_All_Windows() {
    const std::vector<QWidget*> windows = Application_Windows();
    return Check_Windows(std::deque<QWidget*>(windows.begin(), windows.end()));
}
