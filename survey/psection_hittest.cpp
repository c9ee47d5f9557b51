/*
 * Finds the data point under a mouse position and fills the hover label that describes it. The
 * search runs over pSection_Boxes, which the drawing code keeps up to date, and needs no canvas.
 * The label text depends on a mode number: table columns, coincident-point statistics or single
 * special texts. A caller first gets an index from pSection_Find_mData_at, checks found, and then
 * passes that index on to pSection_Mouse_Text.
 */
#include "survey/psection_hittest.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include "core/tools.h"
#include "model/mdata_reciprocal.h"
#include "model/mparameter.h"
#include "model/psection_values.h"
#include "survey/mdatashowreadwrite.h"

// These are mode numbers for Mode_Text; from 0 to 23 a mode is a column of the main table, so 10
// and 6 agree with mDataShow_Col_rho and mDataShow_Col_U.
int32_t pSection_MouseMove_rho = 10, pSection_MouseMove_phi = 11, pSection_MouseMove_U = 6;

namespace {

// Room around the text inside the label.
constexpr int32_t kLabel_Margin = 3;

std::string Cell(int32_t col, int32_t row) { return mDataShow_Grid_Cell(mDataShow_Main_Grid, col, row); }

std::string Trim_Left(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b);
}

std::string Electrodes(const mData_type& d) {
    return std::to_string(d.A) + " " + std::to_string(d.B) + " " + std::to_string(d.M) + " " + std::to_string(d.N);
}

// The coincident-point statistics of the negative modes: "mean = ", "min = " or "max = ", the value with
// its unit, and the count or the index of the point that holds it.
struct Statistic_Text {
    int32_t mode;
    const char* prefix;
    // Pointers to members let one loop serve all six statistics; a further one needs only a row in
    // kStatistics.
    float mData_type::*value;
    int width;
    const char* unit;
    const char* about;
    int32_t mData_type::*count;
};
constexpr Statistic_Text kStatistics[] = {
    {-10, "mean = ", &mData_type::rho_mean_ohmm, 9, " Ohmm", "count", &mData_type::rho_n},
    {-11, "mean = ", &mData_type::phi_mean_mrad, 4, " mrad", "count", &mData_type::phi_n},
    {-20, "min = ", &mData_type::rho_min_ohmm, 9, " Ohmm", "at num", &mData_type::rho_min_num},
    {-22, "min = ", &mData_type::phi_min_mrad, 4, " mrad", "at num", &mData_type::phi_min_num},
    {-30, "max = ", &mData_type::rho_max_ohmm, 9, " Ohmm", "at num", &mData_type::rho_max_num},
    {-33, "max = ", &mData_type::phi_max_mrad, 4, " mrad", "at num", &mData_type::phi_max_num},
};

// "prefix value suffix", or the prefix and the missing-value text.
std::string Value_Text(const std::string& prefix, float v, int width, int decimals, const std::string& suffix,
                       const std::string& missing) {
    if (Is_Missing_Shown(v)) return prefix + missing;
    return prefix + Real_to_String(v, width, decimals) + suffix;
}

std::string Mode_Text(int32_t i, int32_t mode, bool frequency_image, const std::string& missing) {
    const mData_type& d = mData_ary[i];
    // A num2 equal to i means the point has no partner. The range test also protects the use of
    // num2 as an index further down.
    const bool pair = d.num2 != i && mData_List::Contains(d.num2);  // a list not yet checked has no partners
    const bool frequency = frequency_image && mParameter.f_sounding;
    // Tested before the table columns, because modes 10 and 11 would otherwise show plain cells in
    // a frequency image.
    if (frequency && mode == 10) return Value_Text("rho(f1) / rho(fn) = ", pSection_dRho(i), 5, 2, "", missing);
    if (frequency && mode == 11) return Value_Text("phi(f1) - phi(fn) = ", pSection_dPhi(i), 5, 2, " mrad", missing);
    // Covers the 24 standard columns. The two extra Hydro columns cannot be reached this way, as
    // 24 and 25 have their own texts below.
    if (mode >= 0 && mode <= 23) {
        std::string text = pSection_Grid_Cell_Text(mode, i);
        if (pair) text += " .. " + pSection_Grid_Cell_Text(mode, d.num2);
        return text;
    }
    for (const Statistic_Text& t : kStatistics) {
        if (t.mode != mode) continue;
        // For mode -10 and a rho_n of 4 this gives " Ohmm (count = 4)".
        const std::string about = std::string(t.unit) + " (" + t.about + " = " + std::to_string(d.*t.count) + ")";
        return Value_Text(t.prefix, d.*t.value, t.width, 3, about, missing);
    }
    switch (mode) {
        case 24: {
            std::string text;
            pSection_Level_Text(d.A, d.B, d.M, d.N, text);
            return text;
        }
        // Point 3 with partner 7 reads "num = 3 .. 7", without a partner "num = 3".
        case 25: return "num = " + std::to_string(i) + (pair ? " .. " + std::to_string(d.num2) : "");
        case 26: return "geometry fac = " + Real_to_String(d.K_m, 8, 3);
        case 27: return "ABMN = " + Electrodes(d) + (pair ? " .. " + Electrodes(mData_ary[d.num2]) : "");
        case pSection_MouseMove_rhoR: {
            if (i > mData_reciprocal_ary_max) return missing;
            const mData_reciprocal_Type& g = mData_reciprocal_ary[i];
            if (Is_Missing_Shown(g.rho_error_proz)) return missing;
            return Real_to_String(g.rho_error_proz, 4, 3) + " % (" + std::to_string(g.num_valid) + " measurements)";
        }
        // An unknown mode gives an empty caption; the label is still made visible.
        default: return "";
    }
}

}  // namespace

// Boxes are painted in rising index order, so a backward search returns the one on top where
// several overlap. The result is 0 for an empty list but 1 when nothing was hit, so only found
// tells a hit on point 1 from a miss.
int32_t pSection_Find_mData_at(int32_t x, int32_t y, bool& found, bool forward) {
    found = false;
    const int32_t n = mData_ary_max;
    if (n <= 0) return 0;
    auto hit = [&](int32_t i) {
        const pSection_Box_Type& b = pSection_Boxes[i];
        return b.drawn && x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2;
    };
    const int32_t first = forward ? 1 : n, last = forward ? n : 1, step = forward ? 1 : -1;
    // The end is tested after the hit, so the last point is looked at too; the early return above
    // ensures that there is at least one.
    for (int32_t i = first;; i += step) {
        if (hit(i)) {
            found = true;
            return i;
        }
        if (i == last) break;
    }
    return 1;
}

std::string pSection_Grid_Cell_Text(int32_t col, int32_t i) {
    // Two header rows come before the data, so point 1 stands in row 2.
    const std::string cell = Cell(col, i + 1);
    const std::string value = Trim_Left(cell);
    if (value == "-") return Sprache_Text("no value", "kein Wert");
    // A missing date or a row not yet written gives no text at all, not even the unit.
    if (value.empty()) return "";
    return Trim_Left(cell + " " + Cell(col, 1));
}

void pSection_Mouse_Text(pSection_Label_Type& label, const pSection_Image_Type& image, int32_t x, int32_t y, bool show,
                         int32_t i, int32_t mode, bool frequency_image) {
    const std::string missing = Sprache_Text("no value", "kein Wert");
    if (!show) {
        // Caption and place stay as they were; only the visibility changes.
        label.Visible = false;
    } else {
        label.Caption = Mode_Text(i, mode, frequency_image, missing);
        const QSize text =
            QFontMetrics(pSection_Label_Font()).size(Qt::TextSingleLine, QString::fromStdString(label.Caption));
        label.Width = text.width() + 2 * kLabel_Margin;
        label.Height = text.height() + 2 * kLabel_Margin;
        label.Left = x + 10;
        label.Top = y + 21;
        // Near the right edge the label moves to the left of the pointer: at x = 780 a label 60
        // wide would end at 850 in an image of 800, so Left becomes 720. The next line does the
        // same upwards.
        if (label.Left + label.Width > image.Width) label.Left = x - label.Width;
        if (label.Top + label.Height > image.Height) label.Top = y - label.Height;
        label.Visible = true;
    }
    // Also reached when the label was hidden, so that the control can remove it.
    if (image.Observer) image.Observer->pSection_Label_Changed();
}

// The label size is measured with this font, so the caption fits only if it is drawn with the same
// one.
QFont pSection_Label_Font() {
    QFont f = QGuiApplication::font();
    f.setPointSizeF(f.pointSizeF() + 2);
    f.setBold(true);
    return f;
}

void pSection_Hittest_Start_Values() {
    pSection_MouseMove_rho = 10;
    pSection_MouseMove_phi = 11;
    pSection_MouseMove_U = 6;
}
