// Where the pseudo sections put their boxes: the x and depth ranges of the current images with the box
// size in data units, the colour-range limits (kept in the INI section "Pseudo section"), the pseudo
// depths found with the depth section chosen, and the pixel rectangle of every drawn data point.
// Plain state and arithmetic that the drawing (survey/psection_draw.h), the main window's tabs and the
// Hydro loop share.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/missing_values.h"
#include "core/range_array.h"
#include "model/mdata.h"

constexpr int32_t pSection_levels_max = 1000;

// The six quantities with a section and a pair of colour limits each.
enum class pSection_Quantity { rho, phi, drho, dphi, U, rhoR };

// Indices into pSection_Limits.
enum pSection_Limit_Index : int32_t {
    pSection_rho_min = 1,
    pSection_rho_max,
    pSection_phi_min,
    pSection_phi_max,
    pSection_U_min,
    pSection_U_max,
    pSection_rhoR_min,  // reciprocal error of rho in %
    pSection_rhoR_max,
};

using pSection_Limits_Array = RangeArray<float, 1, 8>;
using pSection_Levels_Array = RangeArray<float, 1, pSection_levels_max>;

struct pSection_Geometry_Type {
    // x range of the images (already widened by one step on the low side) and the box width.
    float x_min = 0, x_max = 100, x_step = 1;
    // The same for the vertical axis: pseudo depth, Y, or point number.
    float z_min = 0, z_max = 10, z_step = 1;
    pSection_Limits_Array pSection_Limits = Start_Limits();
    // Smallest and largest pseudo depth of all points; a missing depth takes part.
    float pZ_min = 0, pZ_max = MissingValue_single;
    pSection_Levels_Array levels{MissingValue_single};  // distinct pseudo depths in order of first appearance
    int32_t level_count = 0;
    int32_t level_selected = 0;  // 0 all depths, k only those equal to levels[k] within 0.001
    float drho_min = 1, drho_max = 100;
    float dphi_min = 0, dphi_max = 10;

    static pSection_Limits_Array Start_Limits();
};

extern pSection_Geometry_Type pSection_Geometry;

// One data point's box in pixels, bounds included. Valid only while drawn is set.
struct pSection_Box_Type {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool drawn = false;
};
extern RangeArray<pSection_Box_Type, 1, mData_ary_maxTotal> pSection_Boxes;

// Smallest box in pixels; the developer window sets both.
extern int32_t pSection_Kastl_x_min, pSection_Kastl_y_min;

// The main window's depth-section choice ComboBox_pSection_pZ_mAryNum as state: "all" ("alle"), then
// every level; the window shows it and writes the chosen index into level_selected.
struct pSection_pZ_Choice_Type {
    std::vector<std::string> Items;
    int32_t ItemIndex = 0;
};
extern pSection_pZ_Choice_Type pSection_pZ_Choice;
// The main window shows the refilled choice; nullptr = nothing.
extern void (*pSection_pZ_Choice_changed_hook)();

// Hydro mode: the sonar is used (model/sonar_settings.h). The Hydro record (model/hydro.h) gives the
// number of cycles and takes the boxes of the pseudo section of cycles.
bool pSection_Hydro_Mode();

// The limits of one quantity inside pSection_Geometry.
float& pSection_Limit_Min(pSection_Quantity q);
float& pSection_Limit_Max(pSection_Quantity q);

// The twelve keys of "Pseudo section" in the direction of Ini_read.
void pSection_Readwrite_INI();
// Writes the keys whose stored text differs from the limits' (a full redraw keeps its limits this way
// without rewriting the file twelve times when nothing changed).
void pSection_Write_INI_Changed();

// x 0..100 and z 0..10 with step 1, no levels, all depths, boxes 1..mData_ary_max cleared; the Hydro
// record's cycle slot back to 1.
void pSection_Reset();
// Everything of this unit back to its program-start values (tests).
void pSection_Geometry_Start_Values();

// Levels, pseudo-depth range, and the x and z ranges with their steps from the current points: cycles
// and point numbers in Hydro mode, profile position and pseudo depth in profiling, the grid or the
// points' X and Y in mapping. Refills the depth-section choice (not in Hydro mode).
void pSection_Extent(float& x_min, float& x_max, float& x_step, float& z_min, float& z_max, float& z_step,
                     float& pZ_min, float& pZ_max);

// Data x and z to a pixel column and row of an image of that size; depth grows downwards.
int32_t pSection_X_to_Pixel(int32_t width, float x);
int32_t pSection_Z_to_Pixel(int32_t height, float z);

// Mapping boxes shrink with depth: scale 1 at the shallowest level down to `factor` at the deepest.
void pSection_Shrink_Box(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, float factor, float pseudo_depth);

struct pSection_Rect {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// The box of point i in an image of that size, at least pSection_Kastl_x_min x pSection_Kastl_y_min.
pSection_Rect pSection_mData_Box_Rect(int32_t i, int32_t width, int32_t height);
// Point i belongs to the depth section shown.
bool pSection_In_Level_Selected(int32_t i);
