/*
 * Remembers in g_over where the mouse last stood on a section image, and fills the image's hover
 * label from it by two paths. A mouse move records the position, searches the point there and
 * passes the result to the hover text. The measurement run asks Form_main_pSection_Hover_Page
 * whether that same position lies in the box of its point, and a queued call then puts the run's
 * text into the label.
 */
#include "app/form_main_tabs_hover.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QTimer>

#include "app/form_main_tabs_limits.h"
#include "measure/measure_views.h"
#include "model/mparameter.h"
#include "survey/psection_hittest.h"
#include "survey/setup_options.h"

namespace {

constexpr int32_t kLabel_Margin = 3;

struct Mouse_Over {
    bool inside = false;
    pSection_Image_Id image = pSection_Image_Id::Rho;
    int32_t x = 0, y = 0;
};
Mouse_Over g_over;

const Form_main_Tab_Desc* Desc_of(pSection_Image_Id image) {
    for (const Form_main_Tab_Desc& d : Form_main_Tab_Descs())
        if (d.image == image) return &d;
    return nullptr;
}

void Hide(pSection_Image_Id id) {
    pSection_Image_Type& image = pSection_Image(id);
    if (!image.Label.Visible) return;
    pSection_Mouse_Text(image.Label, image, 0, 0, false, 1, 0, false);
}

// The run's text in the label that stands beside the mouse already.
void Show_Run_Text(pSection_Image_Id id, const std::string& text) {
    pSection_Image_Type& image = pSection_Image(id);
    pSection_Label_Type& l = image.Label;
    l.Caption = text;
    const QSize size = QFontMetrics(pSection_Label_Font()).size(Qt::TextSingleLine, QString::fromStdString(text));
    // The margin counts on both sides: a text 40 pixels wide gives a label of 46.
    l.Width = size.width() + 2 * kLabel_Margin;
    l.Height = size.height() + 2 * kLabel_Margin;
    l.Visible = true;
    if (image.Observer) image.Observer->pSection_Label_Changed();
}

}  // namespace

void Form_main_pSection_MouseMove(pSection_Image_Id image, int32_t x, int32_t y, bool backwards) {
    // Recorded before the option is tested, so the position is already right when hover labels are
    // switched on while the mouse rests.
    g_over = Mouse_Over{true, image, x, y};
    if (!pSection_show_OnMouseMoveOK) return;
    const Form_main_Tab_Desc* d = Desc_of(image);
    if (!d) return;
    pSection_Image_Type& img = pSection_Image(image);
    bool found = false;
    const int32_t i = pSection_Find_mData_at(x, y, found, !backwards);
    // Nothing under the mouse: a label left standing would name a point elsewhere.
    pSection_Mouse_Text(img.Label, img, x, y, found, i, *d->hover_mode, d->frequency_image);
}

void Form_main_pSection_Mouse_Left(pSection_Image_Id image) {
    // Only the image that holds the record may clear it; a leave arriving after the mouse has
    // entered another image must not erase the new position.
    if (g_over.inside && g_over.image == image) g_over.inside = false;
}

void Form_main_Hide_Hover_Labels() {
    Hide(pSection_Image_Id::Rho);
    Hide(pSection_Image_Id::Phi);
    if (mParameter.f_sounding) {
        Hide(pSection_Image_Id::DRho);
        Hide(pSection_Image_Id::DPhi);
    }
}

int32_t Form_main_pSection_Hover_Page(int32_t num) {
    // Contains has to pass before num is used as an index into pSection_Boxes below.
    if (!pSection_show_OnMouseMoveOK || !g_over.inside || !mData_List::Contains(num)) return 0;
    const bool rho = g_over.image == pSection_Image_Id::Rho, phi = g_over.image == pSection_Image_Id::Phi;
    if (!rho && !phi) return 0;
    const pSection_Box_Type& b = pSection_Boxes[num];
    if (!b.drawn || g_over.x < b.x1 || g_over.x > b.x2 || g_over.y < b.y1 || g_over.y > b.y2) return 0;
    // The run writes its text after this answer; the label takes it at the next pass of the event loop.
    const pSection_Image_Id id = g_over.image;
    // The image and the rho choice are captured by value because g_over may change before the call
    // runs; the text itself is read only then.
    QTimer::singleShot(0, QCoreApplication::instance(), [id, rho] {
        Show_Run_Text(id, rho ? Form_Main_Measure.Label_Ohmm : Form_Main_Measure.Label_mrad);
    });
    return rho ? 1 : 2;
}

void Form_main_Hover_Start_Values() { g_over = Mouse_Over{}; }
