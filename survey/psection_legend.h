// The colour legends under the pseudo sections: on each section's panel (Panel_rho, Panel_Phi, ...) 16
// rectangles side by side (Kastl_rhoSkala1..16, ...) in the colours of the chosen scale, lowest class at
// the left. The panels are the main window's; their size is given here by whoever shows them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/psection_geometry.h"

struct pSection_Shape_Type {
    std::string Name;  // prefix + n
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    uint32_t Brush = 0;  // #RRGGBB; the outline is black
};

// The control that shows a legend panel: told to paint its shapes again.
class pSection_Legend_Observer {
public:
    virtual void pSection_Legend_Changed() = 0;

protected:
    ~pSection_Legend_Observer() = default;
};

struct pSection_Legend_Type {
    std::string Prefix;  // Kastl_rhoSkala, ...
    std::string Panel;   // Panel_rho, ...
    int32_t Panel_Left = 0, Panel_Width = 0, Panel_Height = 0;
    std::vector<pSection_Shape_Type> Shapes;  // empty until the legends are first created
    pSection_Legend_Observer* Observer = nullptr;
};

pSection_Legend_Type& pSection_Legend(pSection_Quantity q);

// Every legend made anew from its panel's size and the chosen scale (on the main window's resize and
// when its tabs are made).
void pSection_Create_Color_Scales();

// No shapes, panels without size (tests).
void pSection_Legend_Start_Values();
