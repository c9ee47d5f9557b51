// The mapping grid record mGrid: which electrode stands on which node of a rectangular grid of up to
// 1000 x 1000 nodes, the node spacing, the configuration type with its levels and directions, and the
// layout flags. Layouts: model/mgrid_layout.h; configurations over the grid: model/mgrid_generators.h.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/missing_values.h"
#include "core/range_array.h"

constexpr int32_t mGrid_Nodes_max = 1000;  // nodes per direction

// A node without electrode. Electrode numbers lie in -1000..1000, so no real electrode ever takes this
// value, and no generator accepts it as an electrode of the line.
constexpr int32_t mGrid_No_Electrode = MissingValue_int;

// The electrode numbers of all nodes in one block of 1000 x 1000 (4 MB), x running fastest. Both
// indices are checked: a node outside 1..1000 is a fault, never a cell of the neighbouring row.
class mGrid_Node_Table {
public:
    mGrid_Node_Table() : cells_(mGrid_No_Electrode) {}

    int32_t& operator()(int64_t x, int64_t y) { return cells_[Cell(x, y)]; }
    const int32_t& operator()(int64_t x, int64_t y) const { return cells_[Cell(x, y)]; }

    static constexpr bool Contains(int64_t x, int64_t y) {
        return x >= 1 && x <= mGrid_Nodes_max && y >= 1 && y <= mGrid_Nodes_max;
    }
    void Fill(int32_t electrode) { cells_.Fill(electrode); }

private:
    static int64_t Cell(int64_t x, int64_t y) {
        if (!Contains(x, y))
            throw std::out_of_range("grid node (" + std::to_string(x) + ", " + std::to_string(y) + ") outside 1..1000");
        return (y - 1) * mGrid_Nodes_max + x;
    }
    RangeArray<int32_t, 1, int64_t(mGrid_Nodes_max) * mGrid_Nodes_max> cells_;
};

// Start values as the profile settings' defaults: a 5 x 5 grid at 5 m, pole-pole in x and y, levels
// 1..16, serpentine loops, node (1,1) at the bottom left, every node empty.
struct mGrid_Type {
    int32_t xsize = 5, ysize = 5;  // number of nodes in x and y
    float xspacing_m = 5.0f;       // node spacing in m
    float yspacing_m = 5.0f;
    mGrid_Node_Table xy;  // electrode number at node (x, y); read it through mGrid_Enum
    // 0 Wenner (alpha), 3 pole-pole, 6 custom, 7 Wenner (beta), 20 square, 30 gradient, 91 (and 92) self potential
    int32_t MeasurementType = 3;
    int32_t Level_1st = 1, Level_last = 16;  // level L in node steps
    // Directions: 0 x and y, 1 x and y and diagonal, 2 x only, 3 y only, 4 all.
    int32_t SpreadType = 0;
    // Layout flags: serpentine loops, the profile window's electrode table, L-shaped, U-shaped,
    // rectangle, circle.
    bool Loops = true, List = false, L = false, U = false, R = false, C = false;
    bool x0y0 = true;  // node (1,1) lies at the bottom left
};

extern mGrid_Type mGrid;

// Back to the start values.
void mGrid_Reset();

// The electrode number at node (x, y); mGrid_No_Electrode for an empty node and for a node outside the
// table.
int32_t mGrid_Enum(int64_t x, int64_t y);
