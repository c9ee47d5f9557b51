/*
 * Keeps the six colour legends in one static table and rebuilds their rectangles on demand. A
 * quantity finds its entry through its position in kOrder. A rebuild reads the panel size stored
 * in the entry, fills Shapes and then tells the Observer, which reads Shapes back when it paints.
 */
#include "survey/psection_legend.h"

#include <array>

#include "survey/psection_colorscale.h"
#include "survey/setup_options.h"

namespace {

// Must keep the order of the name pairs in Start_Legends, because Slot uses the position here as
// the index there.
constexpr pSection_Quantity kOrder[] = {pSection_Quantity::rho, pSection_Quantity::phi, pSection_Quantity::drho,
                                        pSection_Quantity::dphi, pSection_Quantity::U, pSection_Quantity::rhoR};

std::array<pSection_Legend_Type, 6> Start_Legends() {
    const char* const names[6][2] = {{"Kastl_rhoSkala", "Panel_rho"},  {"Kastl_phiSkala", "Panel_Phi"},
                                     {"Kastl_drhoSkala", "Panel_dRho"}, {"Kastl_dphiSkala", "Panel_dPhi"},
                                     {"Kastl_USkala", "Panel_U"},       {"Kastl_RhoRSkala", "Panel_rhoR"}};
    std::array<pSection_Legend_Type, 6> legends;
    for (size_t k = 0; k < legends.size(); ++k) {
        legends[k].Prefix = names[k][0];
        legends[k].Panel = names[k][1];
    }
    return legends;
}

std::array<pSection_Legend_Type, 6>& Legends() {
    static std::array<pSection_Legend_Type, 6> legends = Start_Legends();
    return legends;
}

// A quantity missing from kOrder falls back to slot 0, the rho legend.
size_t Slot(pSection_Quantity q) {
    for (size_t k = 0; k < std::size(kOrder); ++k)
        if (kOrder[k] == q) return k;
    return 0;
}

}  // namespace

pSection_Legend_Type& pSection_Legend(pSection_Quantity q) { return Legends()[Slot(q)]; }

void pSection_Create_Color_Scales() {
    for (pSection_Legend_Type& legend : Legends()) {
        // Integer division: with 16 classes, Left 0 and width 330, a is 20. Class 2 then starts at
        // 20, the last column of class 1, so neighbours share one outline.
        const int32_t a = (legend.Panel_Width - legend.Panel_Left) / pSection_Farben_classes;
        legend.Shapes.clear();
        for (int32_t n = 1; n <= pSection_Farben_classes; ++n) {
            legend.Shapes.push_back({legend.Prefix + std::to_string(n), a * (n - 1), 0, a + 1, legend.Panel_Height,
                                     pSection_Farbe(pSection_Farbskala, n)});
        }
        if (legend.Observer) legend.Observer->pSection_Legend_Changed();
    }
}

void pSection_Legend_Start_Values() {
    for (size_t k = 0; k < Legends().size(); ++k) {
        // Carried over the reset so that a live control stays connected.
        pSection_Legend_Observer* observer = Legends()[k].Observer;
        Legends()[k] = Start_Legends()[k];
        Legends()[k].Observer = observer;
    }
}
