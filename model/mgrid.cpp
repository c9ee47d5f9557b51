/*
 * Owns the grid record; mGrid_Enum checks bounds first because the table throws.
 */
#include "model/mgrid.h"

mGrid_Type mGrid;

void mGrid_Reset() { mGrid = mGrid_Type{}; }

int32_t mGrid_Enum(int64_t x, int64_t y) {
    return mGrid_Node_Table::Contains(x, y) ? mGrid.xy(x, y) : mGrid_No_Electrode;
}
