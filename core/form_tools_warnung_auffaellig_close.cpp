/*
 * Shows a yellow notice that stays on top while the program goes on working. One window serves all
 * kinds: Warnung_close_Show picks the language, fills either the normal or the large set of
 * labels, hides the other set, and has the window fitted to what remains. Two flags, which outlive
 * the window's closing, keep kinds 1 and 2 from appearing again until they are reset.
 */
#include "core/form_tools_warnung_auffaellig_close.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "core/constvar.h"

T_Form_Tools_Warnung_auffaellig_close* _Form_Tools_Warnung_auffaellig_close = nullptr;
bool Warnung_close_Kind1_shown = false;
bool Warnung_close_Kind2_shown = false;

namespace {

// Lower limit for the content's right edge; the window itself becomes 10 pixels wider.
constexpr int kMinWidth = 422;

QFont Normal_Font() {
    QFont f;
    f.setPointSize(10);
    f.setBold(true);
    return f;
}

QFont Large_Font(int points) {
    QFont f("Courier New");
    f.setStyleHint(QFont::Monospace);
    f.setPointSize(points);
    f.setBold(true);
    return f;
}

}  // namespace

T_Form_Tools_Warnung_auffaellig_close::T_Form_Tools_Warnung_auffaellig_close(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName("_Form_Tools_Warnung_auffaellig_close");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 240, 60));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    auto make = [this](const char* name, int y, const QFont& font) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setFont(font);
        l->move(16, y);
        return l;
    };
    Label1 = make("Label1", 16, Normal_Font());
    Label2 = make("Label2", 44, Normal_Font());
    Label3 = make("Label3", 72, Normal_Font());
    // The large labels lie over the normal ones from the same corner, so only one set may be
    // visible at a time.
    Label1x = make("Label1x", 16, Large_Font(16));
    Label2x = make("Label2x", 56, Large_Font(16));
    Label3x = make("Label3x", 96, Large_Font(16));
    BitBtn_close = new QPushButton(tr("Close"), this);
    BitBtn_close->setObjectName("BitBtn_close");
    // Closing only hides the window, as delete-on-close is not set; the pointer held by Instance
    // stays valid for the next message.
    connect(BitBtn_close, &QPushButton::clicked, this, &QWidget::close);
}

T_Form_Tools_Warnung_auffaellig_close& T_Form_Tools_Warnung_auffaellig_close::Instance() {
    if (!_Form_Tools_Warnung_auffaellig_close)
        _Form_Tools_Warnung_auffaellig_close = new T_Form_Tools_Warnung_auffaellig_close();
    return *_Form_Tools_Warnung_auffaellig_close;
}

// Needs the texts, fonts and visibility to be set already. With no label reaching past 422 and a
// 90 pixel button, the button goes to x = 422 - 9 - 90 = 323 and the window is 432 wide; a label
// ending at 516 gives 417 and 526.
void T_Form_Tools_Warnung_auffaellig_close::Layout_Adapt() {
    int w = kMinWidth;
    for (QLabel* l : {Label1, Label2, Label3, Label1x, Label2x, Label3x}) {
        l->adjustSize();
        // isHidden reports the label's own setting. isVisible would be false for every label as
        // long as the window is not on screen, and the text would not count.
        if (!l->isHidden()) w = std::max(w, l->x() + l->width());
    }
    BitBtn_close->adjustSize();
    const int lower = std::max(Label3->isHidden() ? 0 : Label3->geometry().bottom(),
                               Label3x->isHidden() ? 0 : Label3x->geometry().bottom());
    // adjustSize has just fitted the button to its current font, which differs between the kinds;
    // this keeps it at least 90 by 30.
    BitBtn_close->resize(std::max(BitBtn_close->width(), 90), std::max(BitBtn_close->height(), 30));
    BitBtn_close->move(w - 9 - BitBtn_close->width(), lower + 10);
    resize(w + 10, BitBtn_close->geometry().bottom() + 16);
}

void T_Form_Tools_Warnung_auffaellig_close::showEvent(QShowEvent* e) {
    Layout_Adapt();
    // Centring needs the final size, so it follows the layout. On a free area of 1920 x 1040 at
    // the origin, a 432 x 142 window moves to (959 - 215, 519 - 70) = (744, 449).
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
    QWidget::showEvent(e);
}

void Warnung_close_Show(int kind, const std::string& line1EN, const std::string& line2EN,
                        const std::string& line3EN, const std::string& line1DE, const std::string& line2DE,
                        const std::string& line3DE) {
    // A repeated kind 1 or 2 returns before touching the window, so a message still on display
    // keeps its text. Other kinds are not limited.
    if ((kind == 1 && Warnung_close_Kind1_shown) || (kind == 2 && Warnung_close_Kind2_shown)) return;
    T_Form_Tools_Warnung_auffaellig_close& w = T_Form_Tools_Warnung_auffaellig_close::Instance();
    // A language value other than 0 or 1 reads as English, as in every other box.
    const bool en = ProgrammSprache != 1;
    const QString l1 = QString::fromStdString(en ? line1EN : line1DE);
    const QString l2 = QString::fromStdString(en ? line2EN : line2DE);
    const QString l3 = QString::fromStdString(en ? line3EN : line3DE);
    w.setWindowTitle(en ? "ATTENTION" : "ACHTUNG");
    w.Label1->setText(l1);
    w.Label2->setText(l2);
    w.Label3->setText(l3);
    w.Label1x->clear();
    w.Label2x->clear();
    w.Label3x->clear();
    const bool large = kind == 99;
    if (large) {
        w.setWindowTitle("Velmora");
        w.Label1x->setText(l1);
        w.Label2x->setText(l2);
        w.Label3x->setText(l3);
        w.Label1->clear();
        w.Label2->clear();
        w.Label3->clear();
        w.BitBtn_close->setFont(Large_Font(12));
    } else {
        // Takes back the large font that an earlier kind 99 may have left on the shared button.
        w.BitBtn_close->setFont(QFont());
    }
    for (QLabel* l : {w.Label1, w.Label2, w.Label3}) l->setVisible(!large);
    for (QLabel* l : {w.Label1x, w.Label2x, w.Label3x}) l->setVisible(large);
    // The English line decides this even when German is displayed.
    if (large && line1EN.empty()) {
        w.close();
    } else {
        // An already visible window gets no show event from show(), so new text has to be fitted
        // here. It then also stays where the user moved it.
        w.Layout_Adapt();
        w.show();
        w.raise();
    }
    if (kind == 1) Warnung_close_Kind1_shown = true;
    if (kind == 2) Warnung_close_Kind2_shown = true;
}

// Only lets kinds 1 and 2 appear again; a box on screen stays open.
void Warnung_close_Reset() {
    Warnung_close_Kind1_shown = false;
    Warnung_close_Kind2_shown = false;
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_tools_warnung_auffaellig_close.cpp"
