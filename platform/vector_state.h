// The processor's wide vector registers as plain scalar code needs them. Graphics code (Qt's painting and
// event handling among it) may leave the upper halves of those registers in use; until they are
// cleared, every scalar floating-point instruction of code built for the baseline instruction set waits
// on them, and a list build or a data check runs several times slower. Long computations clear that
// state before they start.
#pragma once

namespace platform {

// Clears the upper halves of the vector registers where the processor has them; does nothing elsewhere.
// Values in the scalar and 128-bit registers are kept.
void Vector_Upper_State_Clear();

}  // namespace platform
