// Geometry of the working record mData: frequency, profile position, spread, pseudo depth, K and the
// data-point position, by the fixed rules of the array types, the gradient-array rules and the general
// rule from 3-D positions with remote electrodes and boreholes. K itself: model/geofactor_k.h; depth
// tables: model/geofactor_depth.h. Appending a point to the list with its geometry lives here too.
#pragma once
#include <cstdint>

#include "model/electrode_position_type.h"
#include "model/geofactor_depth.h"
#include "model/geofactor_k.h"

void mData_calc_geometry(bool valid, bool stamp);
void mData_set_XYZ_from_electrodes(const Electrode_Position_Type& PA, const Electrode_Position_Type& PB,
                                   const Electrode_Position_Type& PM, const Electrode_Position_Type& PN);
void mData_calc_geometry_3D();

// Makes point i of the list from mData_reset with electrodes A, B, M, N and its geometry; i becomes the
// list's last point. Past the list's capacity the point is dropped with one "Too many data points" box.
void mData_ary_set_ABMN(int32_t A, int32_t B, int32_t M, int32_t N, int32_t i);
// Recomputes the geometry of mData as point i, keeping its number, frequency, position and depth.
void mData_ary_recalculate_i(int32_t i);

struct Gradient_Geometry {
    float S = 0;  // spread
    float Z = 0;  // pseudo depth
    float D = 0;  // distance of the MN midpoint to the nearer current electrode
    Electrode_Position_Type position;
};
Gradient_Geometry mData_MGA_geometry(const Electrode_Position_Type& PA, const Electrode_Position_Type& PB,
                                     const Electrode_Position_Type& PM, const Electrode_Position_Type& PN);
Gradient_Geometry mData_FRG_geometry(const Electrode_Position_Type& PA, const Electrode_Position_Type& PB,
                                     const Electrode_Position_Type& PM, const Electrode_Position_Type& PN);

// While a list is built (or recomputed) the box "Electrode configuration is not defined" appears once, not
// once per point, and the electrode positions count as fixed. The outermost scope starts a fresh list;
// nested scopes (combined types) share it.
class mData_List_Build_Scope {
public:
    mData_List_Build_Scope();
    ~mData_List_Build_Scope();
    mData_List_Build_Scope(const mData_List_Build_Scope&) = delete;
    mData_List_Build_Scope& operator=(const mData_List_Build_Scope&) = delete;
};
