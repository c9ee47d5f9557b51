// Geometry of the working record mData: frequency, profile position, spread, pseudo depth, K and the
// data-point position, by the fixed rules of the array types, the gradient-array rules and the general
// rule from 3-D positions with remote electrodes and boreholes. K itself: core/geofactor_k.h; depth
// tables: core/geofactor_depth.h.
#pragma once
#include "core/electrode_position_type.h"
#include "core/geofactor_depth.h"
#include "core/geofactor_k.h"

void mData_calc_geometry(bool valid, bool stamp);
void mData_set_XYZ_from_electrodes(const Electrode_Position_Type& PA, const Electrode_Position_Type& PB,
                                   const Electrode_Position_Type& PM, const Electrode_Position_Type& PN);
void mData_calc_geometry_3D();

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
