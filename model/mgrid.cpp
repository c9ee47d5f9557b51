#include "model/mgrid.h"

mGrid_Type mGrid;

void mGrid_Reset() { mGrid = mGrid_Type{}; }
