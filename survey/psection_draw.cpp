/*
 * Paints data points as coloured boxes into one canvas per image and tells each image's observer
 * which rectangle changed. A point goes through pSection_Draw_mData_i, which works out its class
 * for each section, then its rectangle, and ends in pSection_Draw_Box, where the pixels are
 * written. The images, pSection_Boxes and pSection_Geometry are shared state: the extent must be
 * set before points are drawn, and the box entries are what a later owed redraw starts from.
 * Images out of sight skip the painting and collect a debt that pSection_Draw_Owed settles.
 */
#include "survey/psection_draw.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/constvar.h"
#include "core/tools.h"
#include "model/hydro.h"
#include "model/mdata_coincident.h"
#include "model/mdata_reciprocal.h"
#include "model/psection_values.h"
#include "survey/psection_colorscale.h"

// pSection_Draw_Box tests this pointer before the call, so setting it to null leaves out the event
// processing. With the default, other handlers can run between the flash and the final colour of a
// box.
void (*pSection_Process_Messages)() = [] { QCoreApplication::processEvents(); };

namespace {

constexpr uint32_t kBlack = 0x000000;

// The rows of names must stand in the order of pSection_Image_Id, since the row number is cast to
// the Id. The Id is later used as the index into the array, so a row out of place would give an
// image another one's name and label.
std::array<pSection_Image_Type, pSection_Image_count> Start_Images() {
    const struct {
        const char* image;
        const char* label;
    } names[pSection_Image_count] = {
        {"Image_pSectionRho", "Label_Ohmm"}, {"Image_pSectionPhi", "Label_mrad"},
        {"Image_pSectionDRho", "Label_f_Ohmm"}, {"Image_pSectionDPhi", "Label_f_mrad"},
        {"Image_pSectionU", "Label_U"}, {"Image_pSectionRhoR", "Label_rhoR"},
        {"Image_Hydro_pSectionRho", ""}, {"Image_Hydro_pSectionRho", ""},
    };
    std::array<pSection_Image_Type, pSection_Image_count> images;
    for (int32_t k = 0; k < pSection_Image_count; ++k) {
        images[size_t(k)].Id = pSection_Image_Id(k);
        images[size_t(k)].Name = names[k].image;
        images[size_t(k)].Label.Name = names[k].label;
    }
    return images;
}

std::array<pSection_Image_Type, pSection_Image_count> g_images = Start_Images();

std::array<pSection_Image_Type, pSection_Image_count>& Images() { return g_images; }

// The rectangle with bounds included: outline in the pen colour, inside in the brush colour; clipped to
// the canvas. Written straight into the scan lines, as a full redraw paints tens of thousands of boxes.
void Paint_Rect(QImage& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t pen, uint32_t brush) {
    // Corners may come in either order; the swap makes the clipping and the edge tests below hold.
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const int32_t cx1 = std::max(x1, 0), cx2 = std::min(x2, canvas.width() - 1);
    const int32_t cy1 = std::max(y1, 0), cy2 = std::min(y2, canvas.height() - 1);
    if (cx1 > cx2 || cy1 > cy2) return;
    // The colours are plain RRGGBB; the top byte is set so that each 32-bit pixel is opaque.
    const QRgb p = 0xFF000000u | pen, b = 0xFF000000u | brush;
    uchar* bits = canvas.bits();
    const qsizetype stride = canvas.bytesPerLine();
    // An edge cut off by the canvas gets no outline. A box from x = -5 to 10 has cx1 = 0 but x1 =
    // -5, so column 0 is filled with the brush like the rest of the inside.
    const bool left = x1 == cx1, right = x2 == cx2;  // the outline columns lie inside the canvas
    const int32_t ix1 = left ? cx1 + 1 : cx1, ix2 = right ? cx2 - 1 : cx2;
    for (int32_t y = cy1; y <= cy2; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(bits + y * stride);
        // Compared with the unclipped y1 and y2, so a top or bottom edge outside the canvas is not
        // redrawn at its border.
        if (y == y1 || y == y2) {
            std::fill(line + cx1, line + cx2 + 1, p);
            continue;
        }
        if (left) line[cx1] = p;
        if (ix1 <= ix2) std::fill(line + ix1, line + ix2 + 1, b);
        if (right && cx2 > cx1) line[cx2] = p;
    }
}

// While a full redraw paints every box, the controls are told once at its end, not once per box.
bool g_full_redraw = false;
// Silences Show for the length of a scope, also when a colour lookup throws on the way. The
// destructor sets false and not the earlier value, so two of these must not be nested.
struct Full_Redraw {
    Full_Redraw() { g_full_redraw = true; }
    ~Full_Redraw() { g_full_redraw = false; }
    Full_Redraw(const Full_Redraw&) = delete;
    Full_Redraw& operator=(const Full_Redraw&) = delete;
};

void Show(pSection_Image_Type& image, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // The corners are put in order here because the callers pass them as they come; they are not
    // clipped to the canvas.
    if (image.Observer && !g_full_redraw)
        image.Observer->pSection_Image_Changed(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

// Point i's box in an image whose size the rectangle was made for; its entry takes the rectangle.
void Paint_mData_Box(pSection_Image_Type& image, int32_t i, const pSection_Rect& r, int32_t k, float fraction,
                     bool highlight) {
    // A point has one entry for all images together, so the image painted last leaves its
    // rectangle there.
    pSection_Draw_Box(image, r.x1, r.y1, r.x2, r.y2, k, fraction, highlight);
    pSection_Boxes[i] = pSection_Box_Type{r.x1, r.y1, r.x2, r.y2, true};
}

// The images of one point are mostly of one size: its rectangle is worked out once for them, and whether
// it lies on the depth section shown once for all.
struct Point_Box {
    // The size starts at -1, so the first call of For works the rectangle out; later calls do so
    // only when the image size differs. The returned reference is overwritten by the next call for
    // another size.
    explicit Point_Box(int32_t point) : i(point), selected(pSection_In_Level_Selected(point)) {}
    int32_t i;
    bool selected;
    int32_t width = -1, height = -1;
    pSection_Rect rect;
    const pSection_Rect& For(const pSection_Image_Type& image) {
        if (image.Width != width || image.Height != height) {
            width = image.Width;
            height = image.Height;
            rect = pSection_mData_Box_Rect(i, width, height);
        }
        return rect;
    }
};

constexpr pSection_Quantity kSections[] = {pSection_Quantity::rho, pSection_Quantity::phi, pSection_Quantity::drho,
                                           pSection_Quantity::dphi, pSection_Quantity::U, pSection_Quantity::rhoR};

// The ratio is always classed by its logarithm, which puts 2 and 1/2 equally far from 1. Phases
// are always linear: on a logarithmic scale every value not above 0 would fall into class 1. The
// other quantities follow the caller's choice.
bool Section_Logarithmic(pSection_Quantity q, bool logarithmic) {
    if (q == pSection_Quantity::drho) return true;
    if (q == pSection_Quantity::phi || q == pSection_Quantity::dphi) return false;
    return logarithmic;
}

// The value of point i that a section colours.
float Section_Value(pSection_Quantity q, int32_t i) {
    float rho, phi, U;
    switch (q) {
        case pSection_Quantity::drho: return pSection_dRho(i);
        case pSection_Quantity::dphi: return pSection_dPhi(i);
        // The caller must keep i within mData_reciprocal_ary_max; both drawing loops do so before
        // they come here.
        case pSection_Quantity::rhoR: return mData_reciprocal_ary[i].rho_error_proz;
        default: break;
    }
    pSection_Point_Values(i, rho, phi, U);
    return q == pSection_Quantity::rho ? rho : q == pSection_Quantity::phi ? phi : U;
}

// The colour class of point i in a section, with its fraction.
int32_t Section_Class(pSection_Quantity q, int32_t i, bool logarithmic, float& fraction) {
    // Needed because pSection_Color_Class leaves the fraction untouched when it returns class 1
    // for a value or limit not above 0 on a logarithmic scale.
    fraction = 0;
    // With linear limits 0 and 150 the 16 classes are 150 / 15 = 10 wide. The value 25 passes the
    // boundaries 0, 10 and 20 and stops at 30, which is class 4 with fraction 0.5.
    return pSection_Color_Class(pSection_Farben_classes, Section_Logarithmic(q, logarithmic), fraction,
                                Section_Value(q, i), pSection_Limit_Min(q), pSection_Limit_Max(q));
}

// The section an image shows; nullptr for the Hydro images.
const pSection_Quantity* Quantity_of(const pSection_Image_Type& image) {
    // Images are told apart by address, so the argument must be the stored image itself and not a
    // copy.
    for (const pSection_Quantity& q : kSections)
        if (&pSection_Image_of(q) == &image) return &q;
    return nullptr;
}

}  // namespace

pSection_Image_Type& pSection_Image(pSection_Image_Id id) { return Images()[size_t(id)]; }

pSection_Image_Type& pSection_Image_of(pSection_Quantity q) {
    switch (q) {
        case pSection_Quantity::rho: return pSection_Image(pSection_Image_Id::Rho);
        case pSection_Quantity::phi: return pSection_Image(pSection_Image_Id::Phi);
        case pSection_Quantity::drho: return pSection_Image(pSection_Image_Id::DRho);
        case pSection_Quantity::dphi: return pSection_Image(pSection_Image_Id::DPhi);
        case pSection_Quantity::U: return pSection_Image(pSection_Image_Id::U);
        case pSection_Quantity::rhoR: break;
    }
    return pSection_Image(pSection_Image_Id::RhoR);
}

pSection_Image_Type& pSection_Hydro_Image() {
    // Decided anew at each call, so clearing and drawing follow the window that is shown at that
    // moment.
    return pSection_Image(Hydro.rho.graph.window_shown ? pSection_Image_Id::Hydro_Window : pSection_Image_Id::Hydro);
}

void pSection_Image_Clear(pSection_Image_Type& image) {
    // At least one pixel each way, because a QImage without area is null and would count as never
    // cleared.
    const int32_t w = std::max(image.Width, 1), h = std::max(image.Height, 1);
    // A new control size reaches the canvas only here; painting a box does not compare the sizes.
    // With the size unchanged the memory is used again.
    if (image.Canvas.width() != w || image.Canvas.height() != h) image.Canvas = QImage(w, h, QImage::Format_RGB32);
    image.Canvas.fill(QColor(QRgb(pSection_Background)));
    Show(image, 0, 0, w - 1, h - 1);
}

void pSection_Clear_All() {
    for (pSection_Image_Id id : {pSection_Image_Id::Rho, pSection_Image_Id::Phi, pSection_Image_Id::DRho,
                                 pSection_Image_Id::DPhi, pSection_Image_Id::RhoR, pSection_Image_Id::U}) {
        pSection_Image_Type& image = pSection_Image(id);
        // The old canvas stays as it is until the owed redraw clears it.
        if (image.Out_Of_Sight)
            image.Owed = true;
        else
            pSection_Image_Clear(image);
    }
    if (pSection_Hydro_Mode()) pSection_Image_Clear(pSection_Hydro_Image());
    // Without this, the hit test and an owed redraw would still find boxes from before the
    // clearing.
    for (int32_t i = 1; i <= mData_ary_max; ++i) pSection_Boxes[i].drawn = false;
}

void pSection_Draw_Box(pSection_Image_Type& image, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t k,
                       float fraction, bool highlight) {
    // An image that was never cleared gets its grey canvas with the first box.
    if (image.Canvas.isNull()) pSection_Image_Clear(image);
    const uint32_t brush = pSection_Box_Color(k, fraction);
    // The difference of the bounds counts, not the number of pixels: x from 10 to 13 covers four
    // columns and is still small. A black outline would take two of those four.
    const bool small = std::abs(x2 - x1) <= 3 || std::abs(y2 - y1) <= 3;
    if (highlight) {
        const uint32_t flash = brush == pSection_White ? kBlack : pSection_White;
        Paint_Rect(image.Canvas, x1, y1, x2, y2, small ? flash : kBlack, flash);
        Show(image, x1, y1, x2, y2);
        // Lets the control paint the flash before the lines below cover it with the final colour.
        if (pSection_Process_Messages) pSection_Process_Messages();
    }
    Paint_Rect(image.Canvas, x1, y1, x2, y2, small ? brush : kBlack, brush);
    Show(image, x1, y1, x2, y2);
}

void pSection_Draw_mData_Box(pSection_Image_Type& image, int32_t i, int32_t k, float fraction, bool highlight) {
    // Set before the depth section is tested, so it also holds for a point that is not painted.
    image.OnMouseDown_set = true;
    if (!pSection_In_Level_Selected(i)) return;  // the entry keeps what it had
    Paint_mData_Box(image, i, pSection_mData_Box_Rect(i, image.Width, image.Height), k, fraction, highlight);
}

void pSection_Draw_Box_Hydro(int32_t cycle, int32_t i, int32_t k, float fraction, bool highlight) {
    using Cycle_Points = RangeArray<Hydro_pSection_Box, 1, 100>;
    // Checked before anything is stored, as cycle and i index the cycle buffer below.
    if (!pSection_Hydro_Mode() || !Hydro_Cycle_Boxes::Contains(cycle) || !Cycle_Points::Contains(i)) return;
    const auto& g = pSection_Geometry;
    pSection_Image_Type& image = pSection_Hydro_Image();
    const int32_t w = image.Width, h = image.Height;
    const int32_t x1 = pSection_X_to_Pixel(image, float(double(cycle) - g.x_step));
    const int32_t y1 = pSection_Z_to_Pixel(image, float(double(i) - g.z_step));
    const int32_t x2 = x1 + pSection_X_to_Pixel(image, g.x_min + g.x_step);
    const int32_t y2 = y1 + pSection_Z_to_Pixel(image, g.z_min + g.z_step);
    // Corners are stored as parts of the image size, so they do not depend on the pixels of one
    // control: x1 = 200 in a width of 800 gives 0.25. A size of 0 gives 0 instead of a division by
    // zero.
    auto part = [](int32_t v, int32_t size) { return size > 0 ? float(double(v) / size) : 0.0f; };
    Hydro.rho.cycle_slot = cycle;
    Hydro.rho.cycle_last_point = i;
    Hydro.rho.boxes[cycle][i] = {part(x1, w), part(y1, h), part(x2, w), part(y2, h), mData_ary[i].rho_ohmm};
    pSection_Draw_Box(image, x1, y1, x2, y2, k, fraction, highlight);
}

void pSection_Draw_mData_i(int32_t i, bool logarithmic, bool highlight) {
    if (!mData_List::Contains(i)) {
        Message_Info("mData i array out of range");
        return;
    }
    // num2 is used as an index for the second frequency, so it is checked like i itself.
    if (!mData_List::Contains(mData_ary[i].num2)) {
        Message_Info("mData i2 array out of range");
        return;
    }
    Point_Box box{i};
    for (pSection_Quantity q : kSections) {
        // The reciprocal list can be shorter than the point list; points past its end have no box
        // in that section.
        if (q == pSection_Quantity::rhoR && i > mData_reciprocal_ary_max) continue;
        pSection_Image_Type& image = pSection_Image_of(q);
        image.OnMouseDown_set = true;
        // The Hydro image takes class and fraction from the rho section, so it is drawn in the
        // same round of the loop.
        const bool hydro = q == pSection_Quantity::rho && pSection_Hydro_Mode();
        if (image.Out_Of_Sight) {
            // The box's place is kept for the hit test; its colour waits for the image to be seen.
            image.Owed = true;
            // The caller's choice is kept as given; Section_Class applies the fixed scales of
            // ratio and phases when the debt is settled.
            image.Owed_Logarithmic = logarithmic;
            if (box.selected) {
                const pSection_Rect& r = box.For(image);
                pSection_Boxes[i] = pSection_Box_Type{r.x1, r.y1, r.x2, r.y2, true};
            }
            // The Hydro image may be in sight while the rho section is not, so the class is still
            // worked out for it.
            if (!hydro) continue;
        }
        float fraction;
        const int32_t k = Section_Class(q, i, logarithmic, fraction);
        if (box.selected && !image.Out_Of_Sight) Paint_mData_Box(image, i, box.For(image), k, fraction, highlight);
        // Not tied to the chosen depth section: the cycle buffer takes the point even when its
        // section box is left out.
        if (hydro) pSection_Draw_Box_Hydro(Hydro.rho.cycle_slot, i, k, fraction, highlight);
    }
}

void pSection_Draw_Owed(pSection_Image_Type& image) {
    if (!image.Owed) return;
    // The debt is dropped before the section is looked up, so a Hydro image only loses its mark
    // and is not repainted.
    image.Owed = false;
    const pSection_Quantity* q = Quantity_of(image);
    if (!q) return;
    {
        Full_Redraw full;
        pSection_Image_Clear(image);
        // The reciprocal section reads both lists, so it stops at the end of the shorter one.
        const int32_t n = *q == pSection_Quantity::rhoR ? std::min(mData_reciprocal_ary_max, mData_ary_max) : mData_ary_max;
        for (int32_t i = 1; i <= n; ++i) {
            // The drawn mark was also set while the image was out of sight, which is how the
            // missed points are found again.
            if (!pSection_Boxes[i].drawn || !pSection_In_Level_Selected(i)) continue;
            float fraction;
            const int32_t k = Section_Class(*q, i, image.Owed_Logarithmic, fraction);
            Paint_mData_Box(image, i, pSection_mData_Box_Rect(i, image.Width, image.Height), k, fraction, false);
        }
    }
    // Stands outside the block because the observer is told nothing until Full_Redraw has ended.
    if (!image.Canvas.isNull()) Show(image, 0, 0, image.Canvas.width() - 1, image.Canvas.height() - 1);
}


void pSection_Draw_All(bool logarithmic) {
    {
        Full_Redraw full;
        pSection_Clear_All();
        // Must run before the loop: pSection_Draw_mData_i refuses a point whose num2 lies outside
        // the list.
        mData_ary_check();
        auto& g = pSection_Geometry;
        // Rectangles are worked out from this extent, so it has to be complete before the first
        // point is drawn.
        pSection_Extent(g.x_min, g.x_max, g.x_step, g.z_min, g.z_max, g.z_step, g.pZ_min, g.pZ_max);
        for (int32_t i = 1; i <= mData_ary_max; ++i) pSection_Draw_mData_i(i, logarithmic, false);
    }
    for (pSection_Image_Type& image : Images())
        if (!image.Canvas.isNull()) Show(image, 0, 0, image.Canvas.width() - 1, image.Canvas.height() - 1);
    // The limits of this redraw are kept for the next start.
    pSection_Write_INI_Changed();
}

void pSection_Draw_Start_Values() {
    for (pSection_Image_Type& image : Images()) {
        pSection_Image_Observer* observer = image.Observer;  // a control stays attached
        const bool out_of_sight = image.Out_Of_Sight;
        // Size, canvas, label and debt all start again; the Id is the one thing read from the old
        // state, as the index of the fresh image.
        image = Start_Images()[size_t(image.Id)];
        image.Observer = observer;
        // Without an observer there is no control that could be out of sight, so the mark is
        // cleared.
        image.Out_Of_Sight = observer && out_of_sight;
    }
}
