// What lies under the mouse in a pseudo section: the data point whose drawn box holds a pixel, and the
// hover text of that point in the image's label.
#pragma once
#include <QFont>
#include <cstdint>
#include <string>

#include "survey/psection_draw.h"

// Hover labels are shown only while the options' pSection_show_OnMouseMoveOK is on (survey/setup_options.h).
// Hover-text modes of the rho and rho(f) images, of the phi and phi(f) images, and of the U image; the
// developer window changes the first two.
extern int32_t pSection_MouseMove_rho, pSection_MouseMove_phi, pSection_MouseMove_U;
// Hover-text mode of the reciprocal-error image: the error of the reciprocal group and its count.
constexpr int32_t pSection_MouseMove_rhoR = 1722021;

// The data point whose drawn box holds (x, y), bounds included, scanning from point 1 upwards (forward)
// or from the last point down, so that either of two overlapping boxes can be reached. Without a hit
// found is false and the result 1; without any data point 0.
int32_t pSection_Find_mData_at(int32_t x, int32_t y, bool& found, bool forward);

// Column col of point i in the main window's data grid StringGrid_mData with the unit of its second
// header row ("123.456 Ohmm"); "-" gives "no value" ("kein Wert"), an empty cell (a row not written yet)
// an empty text.
std::string pSection_Grid_Cell_Text(int32_t col, int32_t i);

// Hides the label, or shows it beside (x, y) (kept inside the image) with the text of point i in a mode:
// 0..23 the grid column (both points of a coincident pair, joined by " .. "); 10 and 11 on a frequency
// image while frequency sounding is on the rho ratio and phase difference; 24 the array and level;
// 25 the point numbers; 26 the geometric factor; 27 the electrodes; -10/-11 mean, -20/-22 minimum,
// -30/-33 maximum of the coincident rho and phi; pSection_MouseMove_rhoR the reciprocal error.
void pSection_Mouse_Text(pSection_Label_Type& label, const pSection_Image_Type& image, int32_t x, int32_t y, bool show,
                         int32_t i, int32_t mode, bool frequency_image);

// The hover label's font: the application's, larger and bold, to be read at a glance outdoors.
QFont pSection_Label_Font();

// The hover settings back to their program-start values (tests).
void pSection_Hittest_Start_Values();
