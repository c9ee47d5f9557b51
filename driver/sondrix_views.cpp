/*
 * Holds the shared window state; a change notice does nothing without a callback.
 */
#include "driver/sondrix_views.h"

namespace sondrix {

ComX_View_Type ComX_View;
CVA_View_Type CVA_View;
Zelkor_View_Type Zelkor_View;
Status_View_Type Status_View;

void ComX_View_Changed() {
    if (ComX_View.Changed) ComX_View.Changed();
}

}  // namespace sondrix
