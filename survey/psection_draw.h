// Drawing the pseudo sections: one coloured box per data point in each of the six section images (rho,
// phi, rho ratio and phase difference between two frequencies, U, reciprocal error of rho) and the Hydro
// image of cycles. Each image is a canvas with the size of the control that shows it; a point's box is
// painted into the canvases on its own, so a measured point costs one box per image, and the control is
// told which rectangle to show again. Where the boxes go: model/psection_geometry.h.
#pragma once
#include <QImage>
#include <cstdint>
#include <string>

#include "model/psection_geometry.h"

enum class pSection_Image_Id : int32_t { Rho, Phi, DRho, DPhi, U, RhoR, Hydro, Hydro_Window };
constexpr int32_t pSection_Image_count = 8;

constexpr uint32_t pSection_Background = 0x808080;

// The hidden hover label of an image (Label_Ohmm, Label_mrad, ...) as state; Width and Height follow the
// caption in the application font.
struct pSection_Label_Type {
    std::string Name;
    std::string Caption;
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = false;
};

// The control that shows an image: told what to paint again.
class pSection_Image_Observer {
public:
    virtual void pSection_Image_Changed(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;  // bounds included
    virtual void pSection_Label_Changed() = 0;

protected:
    ~pSection_Image_Observer() = default;
};

struct pSection_Image_Type {
    pSection_Image_Id Id;
    std::string Name;              // Image_pSectionRho, ...
    int32_t Width = 800, Height = 400;  // the control's client size, which the pixel mapping uses
    QImage Canvas;                 // RGB32; null until first cleared or painted
    bool OnMouseDown_set = false;  // clicks go to the main window's handler once a box was drawn
    // While its control is out of sight (a page not shown) an image's boxes are not painted: their
    // entries of pSection_Boxes are kept as ever, and the image is owed one redraw for when it comes into
    // sight, with the scale of the last draw.
    bool Out_Of_Sight = false;
    bool Owed = false;
    bool Owed_Logarithmic = false;
    pSection_Label_Type Label;
    pSection_Image_Observer* Observer = nullptr;
};

pSection_Image_Type& pSection_Image(pSection_Image_Id id);
// The section that shows a quantity.
pSection_Image_Type& pSection_Image_of(pSection_Quantity q);
// Image_Hydro_pSectionRho of the separate Hydro resistivity window when the Hydro record shows that
// window, else the one on the main window.
pSection_Image_Type& pSection_Hydro_Image();

// Data x and z to a pixel column and row of an image, by the size of the control that shows it.
inline int32_t pSection_X_to_Pixel(const pSection_Image_Type& image, float x) { return pSection_X_to_Pixel(image.Width, x); }
inline int32_t pSection_Z_to_Pixel(const pSection_Image_Type& image, float z) { return pSection_Z_to_Pixel(image.Height, z); }

// The highlight of a box processes pending window messages once, so the flash is seen; tests replace it.
extern void (*pSection_Process_Messages)();

// A grey canvas of the control's size.
void pSection_Image_Clear(pSection_Image_Type& image);
// The six section images, the Hydro image in Hydro mode, and no box drawn.
void pSection_Clear_All();

// Paints one box (bounds included): white for class 0, else the class's colour; a black outline unless
// the box is 3 pixels or less in either direction. With highlight the box first flashes (black on a
// white box, else white).
void pSection_Draw_Box(pSection_Image_Type& image, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t k,
                       float fraction, bool highlight);
// Point i's box in an image, unless a depth section is chosen that the point is not on; its entry of
// pSection_Boxes takes the rectangle.
void pSection_Draw_mData_Box(pSection_Image_Type& image, int32_t i, int32_t k, float fraction, bool highlight);
// In Hydro mode: point i of a cycle in the Hydro image (column = cycle, row = point), stored in the Hydro
// record's cycle buffer, which also takes (cycle, i) as its current slot and last point. A cycle or point
// outside the buffer's 1..100 is neither stored nor drawn.
void pSection_Draw_Box_Hydro(int32_t cycle, int32_t i, int32_t k, float fraction, bool highlight);
// Point i in every image with the extent of the last full redraw. A point index or its partner's (num2)
// outside 1..45000 shows a message and draws nothing.
void pSection_Draw_mData_i(int32_t i, bool logarithmic, bool highlight);
// Clear, coincident points, extent, every point, and the colour limits written to the INI file.
void pSection_Draw_All(bool logarithmic);
// An image owed a redraw is cleared and every drawn box of its section painted into it (the sections'
// extent and depth section as they are); nothing for an image not owed one.
void pSection_Draw_Owed(pSection_Image_Type& image);

// Canvases, labels and sizes back to their program-start values (tests).
void pSection_Draw_Start_Values();
