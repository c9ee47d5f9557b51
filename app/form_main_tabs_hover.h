// The hover labels of the pseudo sections: moving the mouse over a section shows the text of the point
// under it in the image's hidden label (Label_Ohmm, Label_mrad, ...) in that image's hover mode, while
// the options' hover labels are on; moving over Panel_Links or a section's group box hides them. The
// measurement run asks whether the mouse stands over the point just measured.
#pragma once
#include <cstdint>

#include "survey/psection_draw.h"

// The mouse-move handlers of the six images (the search runs backwards with Shift, as a click's does).
void Form_main_pSection_MouseMove(pSection_Image_Id image, int32_t x, int32_t y, bool backwards);
// The mouse left an image.
void Form_main_pSection_Mouse_Left(pSection_Image_Id image);
// The mouse-move handlers of Panel_Links and of the group boxes: the rho and phi labels hidden, with
// frequency sounding also the rho(f) and phi(f) labels.
void Form_main_Hide_Hover_Labels();

// Measure_Hooks.pSection_Hover_Page: 1 when the mouse stands over point num's box on the rho image, 2 on
// the phase image, 0 otherwise or with hover labels off. The label then takes the run's text
// (Form_Main_Measure.Label_Ohmm or Label_mrad) once the run lets window messages through.
int32_t Form_main_pSection_Hover_Page(int32_t num);

// No mouse over any image (tests).
void Form_main_Hover_Start_Values();
