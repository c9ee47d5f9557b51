// The decimal separator that number texts are written with: the system's, unless a test sets one.
#pragma once

namespace platform {

char DecimalSeparator();
// '.' or ','; 0 goes back to the system's separator.
void DecimalSeparator_Set(char c);

}  // namespace platform
