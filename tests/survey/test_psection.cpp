// The pseudo sections: colour classes and colours, where the boxes of small Wenner and dipole-dipole
// profiles land, the data point under a pixel, what each display option changes, the highlight, the Hydro
// image, the hover texts, the legends, the full redraw against point-by-point drawing, the limits kept in
// the INI file, and the controls that show the images.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/constvar.h"
#include "core/devsettings.h"
#include "core/ini.h"
#include "core/tools.h"
#include "model/electrode_positions.h"
#include "model/generators.h"
#include "model/hydro.h"
#include "model/mdata_coincident.h"
#include "model/mdata_reciprocal.h"
#include "model/mparameter.h"
#include "model/psection_geometry.h"
#include "model/psection_values.h"
#include "model/sonar_settings.h"
#include "survey/mdatashowreadwrite.h"
#include "survey/psection_colorscale.h"
#include "survey/psection_draw.h"
#include "survey/psection_hittest.h"
#include "survey/psection_legend.h"
#include "survey/psection_view.h"
#include "survey/setup_options.h"
#include "tests/support/scripted_boxes.h"

namespace {

// Checks how pseudo sections turn the measured list into boxes, colours and texts, and how Qt
// controls show the result. A typical test builds a profile, gives the points values and the
// images a size, draws, and then reads back box bounds or canvas pixels. The data list, box table,
// images, limits and options are global, so a test depends on what was set before it draws, and
// the fixture renews the common part. Boxes, electrodes and data points are addressed by numbers
// that start at 1. Expected pixels are worked out by hand from the limits and 16 classes, or taken
// from pSection_Farbe for a known class.
auto& G = pSection_Geometry;
const float kMissing = float(MissingValue);

// The two Hydro images are left out because their sizes follow other rules, so the Hydro test sets
// them itself. Rho stands first, and the out-of-sight test paints kSections[0] black to check it.
constexpr pSection_Image_Id kSections[] = {pSection_Image_Id::Rho, pSection_Image_Id::Phi,
                                           pSection_Image_Id::DRho, pSection_Image_Id::DPhi,
                                           pSection_Image_Id::U, pSection_Image_Id::RhoR};

// Sets only the sizes. Boxes and canvases change with the next draw, so call this before
// pSection_Draw_All.
void Image_Size(int32_t w, int32_t h) {
    for (pSection_Image_Id id : kSections) {
        pSection_Image(id).Width = w;
        pSection_Image(id).Height = h;
    }
}

// The mask drops the alpha byte of Qt's 0xAARRGGBB pixel, so results compare directly with plain
// 0xRRGGBB colours.
uint32_t Pixel(pSection_Image_Id id, int32_t x, int32_t y) { return pSection_Image(id).Canvas.pixel(x, y) & 0xFFFFFF; }

// The colour in the middle of point i's box.
uint32_t Box_Centre(pSection_Image_Id id, int32_t i) {
    // The bounds come from the last draw that placed point i, so a draw must come first. The
    // middle keeps the probe off the black outline, which lies on the box's edge.
    const pSection_Box_Type& b = pSection_Boxes[i];
    return Pixel(id, (b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
}

std::array<int32_t, 4> Rect(int32_t i) {
    const pSection_Box_Type& b = pSection_Boxes[i];
    return {b.x1, b.y1, b.x2, b.y2};
}

// Electrodes first..last on the x axis at 5 m, none remote, an empty list.
void Profile_Line(int32_t first, int32_t last) {
    // The number range has to be in place before the reset and the position calculation, which
    // take no arguments and work from globals.
    Electrode_num_1st = first;
    Electrode_num_last = last;
    Electrodes_Reset_Positions();
    Electrode_Position_Type& p = Electrode_Positions[first];
    // Fixes the origin after the reset and before the calculation, so that the line starts at 0 m.
    p.x_m = p.y_m = p.z_m = 0;
    Electrodes_Calc_Positions();
    for (Electrode_Role r : {Electrode_Role::A, Electrode_Role::B, Electrode_Role::M, Electrode_Role::N}) {
        Electrode_Position_Type& remote = Electrode_Remote_of(r);
        remote = Electrode_Position_Type{};
        // A missing position is what marks an electrode as not remote here, so all five
        // coordinates are cleared, not just x.
        remote.x_m = remote.y_m = remote.z_m = remote.p_m = remote.d_m = MissingValue;
    }
    mParameter = mParameter_Type{};
    // Emptying the list comes last, and the caller then generates its points into it. Points left
    // over would shift the numbers that the tests rely on.
    mData_ary_reset();
}

// A measured value for every point.
void Measured(int32_t i, float rho, float phi = 5, float U = 100) {
    // With the default limits the defaults fall inside the scales: rho is up to the caller, phi 5
    // lies in 0..30 and U 100 in 0..1000. Call it after the generator, because the point must
    // already exist.
    mData_type& d = mData_ary[i];
    d.rho_ohmm = rho;
    d.phi_mrad = phi;
    d.U_mV = U;
    d.measured_OK = true;
}

// Gives a test empty lists and plain class colours. Tests that compare with pSection_Farbe(1, k)
// without choosing a scale also need colour scale 1 and the limits rho 10..1000 and phi 0..30 to
// be in force once SetUp is done.
class PseudoSection : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs first, so that the assignments below have the last word over any setting it
        // touches.
        Ini_Init();
        mParameter = mParameter_Type{};
        mData_ary_reset();
        mData_reciprocal_reset();
        FarbenStufenlos = false;  // the colour of a box is then its class's colour
    }
    // Wenner on electrodes 1..7 (0 .. 30 m), levels 1 and 2: four points, then one below their middle.
    static void Wenner() {
        // Seven electrodes give 7 - 3 = 4 points at level 1, with middles at 7.5, 12.5, 17.5 and
        // 22.5 m, and 7 - 6 = 1 point at level 2 with its middle at 15 m. That one becomes point
        // 5, midway between points 2 and 3.
        Profile_Line(1, 7);
        Electrode_MeasurementType = 0;
        Electrodes_Wenner(1, 1, 2);
        // ASSERT_EQ leaves only this helper, which is why it must return void. The calling test
        // goes on after a wrong count, but with points that hold no values.
        ASSERT_EQ(mData_ary_max, 5);
        for (int32_t i = 1; i <= 5; ++i) Measured(i, 100);
    }
};

// Class 1 holds everything up to min, and the other 15 classes share the range: 30 / 15 = 2 per
// class, upper bound included. So 2.5 is a quarter of the way from 2 to 4, giving class 3 and
// fraction 0.25, and 29 is halfway from 28 to 30 in class 16. Below min the fraction is 0, above
// max it is 1, and a missing value gives class 0.
TEST(PseudoSectionColours, LinearClassesOfThePhaseLimits) {
    const struct {
        float v;
        int32_t k;
        float fraction;
    } cases[] = {
        {-5, 1, 0},  {0, 1, 1},     // at min: class 1
        {1, 2, 0.5f}, {2, 2, 1},   {2.5f, 3, 0.25f},
        {29, 16, 0.5f}, {30, 16, 1}, {45, 16, 1},  // at and above max: class 16
        {kMissing, 0, 0},
    };
    for (const auto& c : cases) {
        // An odd starting value shows whether the call wrote the fraction or left it alone.
        float fraction = 0.77f;
        EXPECT_EQ(pSection_Color_Class(16, false, fraction, c.v, 0, 30), c.k) << c.v;
        EXPECT_FLOAT_EQ(fraction, c.fraction) << c.v;
    }
}

// The range 10..1000 spans two decades, so one class step is 2 / 15 of a decade. For 100, one
// decade is 7.5 steps, which lands halfway through class 9. A value or limit at or below 0 has no
// logarithm, so the result is class 1 and the fraction keeps the caller's 0.77.
TEST(PseudoSectionColours, LogarithmicClassesOfTheResistivityLimits) {
    const struct {
        float v, min, max;
        int32_t k;
        float fraction;
    } cases[] = {
        {10, 10, 1000, 1, 1},
        {5, 10, 1000, 1, 0},
        {11.659144f, 10, 1000, 2, 0.5f},  // half a class step above min in the logarithm
        {100, 10, 1000, 9, 0.5f},
        {1000, 10, 1000, 16, 1},
        {5000, 10, 1000, 16, 1},
        {0, 10, 1000, 1, 0.77f},   // not above 0: class 1, fraction left
        {100, 0, 1000, 1, 0.77f},
        {100, 10, -5, 1, 0.77f},
        {kMissing, 10, 1000, 0, 0},
    };
    for (const auto& c : cases) {
        float fraction = 0.77f;
        EXPECT_EQ(pSection_Color_Class(16, true, fraction, c.v, c.min, c.max), c.k) << c.v << " " << c.min;
        // A tolerance is used because logarithms in single precision do not hit the fractions
        // exactly.
        EXPECT_NEAR(fraction, c.fraction, 1e-4) << c.v << " " << c.min;
    }
}

// Results that cannot be computed count as no value instead of reaching the colour table with a
// wild index. With one class the divisor, classes minus one, is 0, and an infinite max gives no
// usable step.
TEST(PseudoSectionColours, AnArithmeticFaultIsClassZero) {
    float fraction = 0.77f;
    EXPECT_EQ(pSection_Color_Class(16, false, fraction, std::nanf(""), 0, 30), 0);
    EXPECT_EQ(fraction, 0);
    fraction = 0.77f;
    EXPECT_EQ(pSection_Color_Class(1, false, fraction, 5, 0, 30), 0);  // one class: no step
    EXPECT_EQ(pSection_Color_Class(16, false, fraction, 5, 0, INFINITY), 0);
}

TEST(PseudoSectionColours, BlendingMixesEachChannelToTheNearestInteger) {
    const struct {
        float fraction;
        uint32_t expected;
    } cases[] = {{-0.1f, 0xFF0000}, {0, 0xFF0000}, {0.25f, 0xBF0040}, {0.5f, 0x800080}, {1, 0x0000FF}, {1.1f, 0x0000FF}};
    for (const auto& c : cases) {
        uint32_t result = 0;
        pSection_Blend_Color(0xFF0000, 0x0000FF, result, c.fraction);
        EXPECT_EQ(result, c.expected) << c.fraction;
    }
}

// With interpolation a class runs from the previous class's colour at fraction 0 to its own at
// fraction 1. Class 1 has no predecessor and so keeps its plain colour. Class 0 is white whatever
// the scale and fraction.
TEST(PseudoSectionColours, BoxColourFollowsTheScaleAndTheInterpolation) {
    pSection_Farbskala = 3;
    FarbenStufenlos = false;
    EXPECT_EQ(pSection_Box_Color(0, 0.5f), pSection_White);
    EXPECT_EQ(pSection_Box_Color(7, 0.5f), 0xCCFF00u);
    FarbenStufenlos = true;
    EXPECT_EQ(pSection_Box_Color(1, 0.5f), 0xFF0000u);  // class 1 is never blended
    EXPECT_EQ(pSection_Box_Color(7, 0), 0xFFFF00u);     // from colour 6 ...
    EXPECT_EQ(pSection_Box_Color(7, 1), 0xCCFF00u);     // ... to colour 7
    uint32_t half;
    pSection_Blend_Color(0xFFFF00, 0xCCFF00, half, 0.5f);
    EXPECT_EQ(pSection_Box_Color(7, 0.5f), half);
    pSection_Farbskala = 9;  // not a scale: scale 1
    EXPECT_EQ(pSection_Box_Color(16, 1), 0x0000FFu);
    // The lookup itself does not fall back for a bad class as the box colour does for a bad scale:
    // class 17 of 16 throws.
    EXPECT_THROW(pSection_Farbe(1, 17), std::out_of_range);
}

// The level 1 middles are 5 m apart and take 100 pixels each, so the 400 pixels cover 5..25 m at
// 20 pixels per metre. Point 5 at 15 m is centred on pixel 200 and reaches from 150 to 250 in the
// second row.
TEST_F(PseudoSection, WennerBoxesSitSideBySideWithTheSecondLevelBelowTheirMiddle) {
    Wenner();
    Image_Size(400, 200);
    pSection_Draw_All(false);
    EXPECT_EQ(Rect(1), (std::array{0, 0, 100, 100}));
    EXPECT_EQ(Rect(2), (std::array{100, 0, 200, 100}));
    EXPECT_EQ(Rect(3), (std::array{200, 0, 300, 100}));
    EXPECT_EQ(Rect(4), (std::array{300, 0, 400, 100}));
    EXPECT_EQ(Rect(5), (std::array{150, 100, 250, 200}));
    for (int32_t i = 1; i <= 5; ++i) EXPECT_TRUE(pSection_Boxes[i].drawn) << i;
}

// Six electrodes give three points for factor 1, with middles at 7.5, 12.5 and 17.5 m, and two for
// factor 2 at 10 and 15 m. With 100 pixels per 5 m from 5 m on, point 4 is centred on pixel 100
// and spans 50..150.
TEST_F(PseudoSection, DipoleDipoleBoxesOfTheSecondFactorSitHalfABoxAside) {
    Profile_Line(1, 6);
    Electrode_MeasurementType = 1;
    Electrodes_DipoleDipole(1, 1, 1, 1, 2, Electrode_DipDip_SpreadType);
    ASSERT_EQ(mData_ary_max, 5);
    Image_Size(300, 200);
    pSection_Draw_All(false);
    EXPECT_EQ(Rect(1), (std::array{0, 0, 100, 100}));
    EXPECT_EQ(Rect(2), (std::array{100, 0, 200, 100}));
    EXPECT_EQ(Rect(3), (std::array{200, 0, 300, 100}));
    EXPECT_EQ(Rect(4), (std::array{50, 100, 150, 200}));
    EXPECT_EQ(Rect(5), (std::array{150, 100, 250, 200}));
}

// The last argument picks the search direction, which decides between boxes that share a pixel. At
// 150, 100 the lower edge of box 2 meets the upper left corner of box 5: forward finds 2, backward
// finds 5. When nothing is hit the result is still 1, a real point number, or 0 for an empty list,
// so callers must look at found.
TEST_F(PseudoSection, APixelInsideABoxFindsItsPointEitherWayOfAnOverlap) {
    bool found = true;
    EXPECT_EQ(pSection_Find_mData_at(10, 10, found, true), 0);  // no data
    EXPECT_FALSE(found);
    Wenner();
    Image_Size(400, 200);
    pSection_Draw_All(false);
    const struct {
        int32_t x, y;
        bool forward;
        int32_t i;
        bool found;
    } cases[] = {
        {50, 50, true, 1, true},     {399, 0, true, 4, true},   {400, 100, true, 4, true},  // bounds belong
        {200, 150, true, 5, true},   {10, 150, true, 1, false},                              // under nothing
        {150, 100, true, 2, true},   {150, 100, false, 5, true},                             // two boxes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pSection_Find_mData_at(c.x, c.y, found, c.forward), c.i) << c.x << "," << c.y;
        EXPECT_EQ(found, c.found) << c.x << "," << c.y;
    }
    // A box that is not drawn cannot be hit. The returned number is 1 as before, so only found
    // tells the two cases apart.
    pSection_Boxes[1].drawn = false;
    EXPECT_EQ(pSection_Find_mData_at(50, 50, found, true), 1);
    EXPECT_FALSE(found);
}

TEST_F(PseudoSection, TheColourScaleAndItsInterpolationPaintTheBoxes) {
    Wenner();
    // One class step is 2 / 15 of a decade, and 10.7978 is 10 raised to 1 + 1 / 30, a quarter step
    // above the minimum. In scale 7 the class colour is 17 per channel, so blending from black
    // gives 17 * 0.25 = 4.25, drawn as 4.
    Measured(2, 10.7978f);  // class 2, a quarter of the way
    Image_Size(400, 200);
    const struct {
        int32_t scale;
        bool interpolated;
        uint32_t colour;
    } cases[] = {{1, false, 0xFF3300}, {7, false, 0x111111}, {7, true, 0x040404}, {2, true, 0x0D0DFF}};
    for (const auto& c : cases) {
        pSection_Farbskala = c.scale;
        FarbenStufenlos = c.interpolated;
        pSection_Draw_All(true);
        EXPECT_EQ(Box_Centre(pSection_Image_Id::Rho, 2), c.colour) << c.scale << " " << c.interpolated;
    }
}

TEST_F(PseudoSection, TheLogarithmicFlagClassesRhoAndUButNeverThePhase) {
    Wenner();
    Measured(1, 100, 15, 100);
    Image_Size(400, 200);
    pSection_Draw_All(false);  // rho 10..1000 linear: 100 is class 3
    EXPECT_EQ(Box_Centre(pSection_Image_Id::Rho, 1), pSection_Farbe(1, 3));
    pSection_Draw_All(true);
    EXPECT_EQ(Box_Centre(pSection_Image_Id::Rho, 1), pSection_Farbe(1, 9));
    EXPECT_EQ(Box_Centre(pSection_Image_Id::Phi, 1), pSection_Farbe(1, 9));  // 15 of 0..30, linear anyway
    float f;
    // U's lower limit is 0, which has no logarithm, so the flag puts 100 into class 1. The call
    // leaves f unset in that case, which does not matter as only the class is used.
    EXPECT_EQ(Box_Centre(pSection_Image_Id::U, 1), pSection_Farbe(1, pSection_Color_Class(16, true, f, 100, 0, 1000)));
}

// Four columns and two rows in 40 x 20 pixels leave 10 x 10 per box. Both sides are raised to
// their minimum, and the box of point 1 keeps its corner at 0, 0.
TEST_F(PseudoSection, TheMinimumBoxSizeWidensSmallBoxes) {
    Wenner();
    Image_Size(40, 20);  // boxes of 10 x 10
    pSection_Kastl_x_min = 25;
    pSection_Kastl_y_min = 15;
    pSection_Draw_All(true);
    EXPECT_EQ(Rect(1), (std::array{0, 0, 25, 15}));
}

TEST_F(PseudoSection, BoxesOfThreePixelsOrLessHaveNoOutline) {
    Wenner();
    Measured(1, 1000);
    Image_Size(400, 200);
    pSection_Draw_All(true);
    EXPECT_EQ(Pixel(pSection_Image_Id::Rho, 0, 50), 0u);  // black outline
    pSection_Image_Type& rho = pSection_Image(pSection_Image_Id::Rho);
    // The strip left of x = 150 in the lower row lies under no box, so what these pixels show
    // comes from the two calls alone. The first box is 13 - 10 = 3 wide and is filled to its edge.
    // The second is 4 wide and gets a black edge around its fill.
    pSection_Draw_Box(rho, 10, 150, 13, 190, 16, 1, false);
    EXPECT_EQ(Pixel(pSection_Image_Id::Rho, 10, 170), pSection_Farbe(1, 16));
    pSection_Draw_Box(rho, 20, 150, 24, 190, 16, 1, false);
    EXPECT_EQ(Pixel(pSection_Image_Id::Rho, 20, 170), 0u);
    EXPECT_EQ(Pixel(pSection_Image_Id::Rho, 22, 170), pSection_Farbe(1, 16));
}

TEST_F(PseudoSection, ADepthSectionPaintsOnlyItsPointsAndTheOthersKeepTheirBoxes) {
    Wenner();
    Image_Size(400, 200);
    // A level of 0 means all levels. With level 2 chosen, a full redraw starts from an empty
    // image, so the four points of level 1 lose their drawn flag and leave background behind.
    G.level_selected = 2;
    pSection_Draw_All(true);
    for (int32_t i = 1; i <= 4; ++i) EXPECT_FALSE(pSection_Boxes[i].drawn) << i;
    EXPECT_TRUE(pSection_Boxes[5].drawn);
    EXPECT_EQ(Pixel(pSection_Image_Id::Rho, 50, 50), pSection_Background);

    G.level_selected = 0;
    pSection_Draw_All(true);
    // The colour for rho 100 is kept to prove below that point 1 is not repainted, although its
    // value changes to 1000.
    const uint32_t before = Box_Centre(pSection_Image_Id::Rho, 1);
    G.level_selected = 2;
    Measured(1, 1000);
    Measured(5, 1000);
    // Drawing single points does not clear the image. A point outside the chosen level is skipped,
    // so its old box stays visible and can still be found by the mouse.
    for (int32_t i = 1; i <= 5; ++i) pSection_Draw_mData_i(i, true, false);
    EXPECT_TRUE(pSection_Boxes[1].drawn);  // kept until the next full redraw
    EXPECT_EQ(Box_Centre(pSection_Image_Id::Rho, 1), before);
    EXPECT_EQ(Box_Centre(pSection_Image_Id::Rho, 5), pSection_Farbe(1, 16));
}

TEST_F(PseudoSection, SeveralValuesAtOnePositionDrawTheChosenOne) {
    Wenner();
    Measured(5, 10);
    // Points count as being at one position when position, depth and spread agree, so all three
    // are copied.
    mData_ary[3].p_m = mData_ary[5].p_m;  // point 3 shares the position of point 5
    mData_ary[3].pZ_m = mData_ary[5].pZ_m;
    mData_ary[3].Auslage_m = mData_ary[5].Auslage_m;
    Measured(3, 1000);
    Image_Size(400, 200);
    const struct {
        // The classes follow from the logarithmic scale 10..1000: 10 is class 1 and 1000 is class
        // 16. The mean 505 lies 1.703 decades above 10, which is 12.8 steps of 2 / 15 and so class
        // 14.
        int32_t choice, k;
    } cases[] = {{0, 1}, {2, 16}, {3, 14}};  // min 10, max 1000, both measured: the mean 505
    for (const auto& c : cases) {
        DevSettings.RadioGroup_pSection_InCaseOf = c.choice;
        pSection_Draw_All(true);
        EXPECT_EQ(Box_Centre(pSection_Image_Id::Rho, 5), pSection_Farbe(1, c.k)) << c.choice;
    }
}

TEST_F(PseudoSection, AHighlightedBoxFlashesBeforeItTakesItsColour) {
    Wenner();
    Measured(2, kMissing);
    Image_Size(400, 200);
    pSection_Draw_All(true);
    // Static, because the hook's lambda captures nothing and can reach only variables that outlive
    // the call.
    static std::vector<uint32_t> seen;
    static int32_t point = 0;
    seen.clear();
    // The flash exists only while messages are processed, between the two paintings of a box, so
    // the hook is where its colour can be sampled. It always reads the rho image, so only the
    // first entry of each point's five catches the rho box in its flash.
    pSection_Process_Messages = [] { seen.push_back(Box_Centre(pSection_Image_Id::Rho, point)); };
    point = 1;
    pSection_Draw_mData_i(1, true, true);
    point = 2;
    pSection_Draw_mData_i(2, true, true);
    ASSERT_EQ(seen.size(), 10u);  // one flash per box: five section boxes per point here
    EXPECT_EQ(seen[0], pSection_White);  // a coloured box flashes white
    EXPECT_EQ(seen[5], 0u);              // a white (no value) box flashes black
    EXPECT_EQ(Box_Centre(pSection_Image_Id::Rho, 1), pSection_Farbe(1, 9));
    EXPECT_EQ(Box_Centre(pSection_Image_Id::Rho, 2), pSection_White);
    // The hook is global and refers to this test's samples, so it is set to process events again
    // for whatever draws next.
    pSection_Process_Messages = [] { QCoreApplication::processEvents(); };
}

TEST_F(PseudoSection, APointOrItsPartnerOutsideTheListShowsAMessageAndDrawsNothing) {
    Wenner();
    Image_Size(400, 200);
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Info, "mData i array out of range");
        pSection_Draw_mData_i(0, true, false);
    }
    // Point 2 itself is valid. Its partner number alone stops the drawing, so a bad pair is not
    // drawn by half.
    mData_ary[2].num2 = 45001;
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Info, "mData i2 array out of range");
        pSection_Draw_mData_i(2, true, false);
    }
    EXPECT_FALSE(pSection_Boxes[2].drawn);
}

// The image has one column per cycle and one row per point. Buffer boxes are stored as fractions
// of the image, so they do not depend on its size: cycle 2 of 4 spans 0.25..0.5 and point 3 of 5
// spans 0.4..0.6.
TEST_F(PseudoSection, HydroModeDrawsRhoIntoTheCycleImageAndItsBuffer) {
    Sonar_Settings.used = true;
    Hydro.rho.cycles_max = 4;
    Hydro.rho.cycle_slot = 2;
    Wenner();
    Measured(3, 1000);
    pSection_Image(pSection_Image_Id::Hydro).Width = 400;
    pSection_Image(pSection_Image_Id::Hydro).Height = 50;
    Image_Size(400, 200);
    pSection_Draw_All(true);  // x: cycles 0..4, z: points 0..5
    EXPECT_EQ(Hydro.rho.cycle_slot, 2);
    EXPECT_EQ(Hydro.rho.cycle_last_point, 5);
    const Hydro_pSection_Box& b = Hydro.rho.boxes[2][3];
    EXPECT_FLOAT_EQ(b.x1, 0.25f);  // column of cycle 2 - 1 of 4
    EXPECT_FLOAT_EQ(b.y1, 0.4f);   // row of point 3 - 1 of 5
    EXPECT_FLOAT_EQ(b.x2, 0.5f);
    EXPECT_FLOAT_EQ(b.y2, 0.6f);
    EXPECT_FLOAT_EQ(b.value, 1000);
    // In 400 x 50 pixels the box covers 100..200 by 20..30, so this is its middle.
    EXPECT_EQ(Pixel(pSection_Image_Id::Hydro, 150, 25), pSection_Farbe(1, 16));

    // Had the point been stored, cycle_last_point would now be 1 instead of 5.
    Hydro.rho.cycle_slot = 101;  // past the buffer: neither stored nor drawn
    pSection_Draw_mData_i(1, true, false);
    EXPECT_EQ(Hydro.rho.cycle_last_point, 5);

    Hydro.rho.graph.window_shown = true;  // the separate window's image is used, and cleared, instead
    pSection_Image(pSection_Image_Id::Hydro_Window).Width = 40;
    pSection_Image(pSection_Image_Id::Hydro_Window).Height = 40;
    pSection_Clear_All();
    EXPECT_EQ(pSection_Image(pSection_Image_Id::Hydro_Window).Canvas.size(), QSize(40, 40));
    EXPECT_EQ(Pixel(pSection_Image_Id::Hydro, 150, 25), pSection_Farbe(1, 16));  // left alone
    Sonar_Settings.used = false;
    // Starting from a null canvas shows whether the clear touches it, since clearing would create
    // one of the set size.
    pSection_Image(pSection_Image_Id::Hydro_Window).Canvas = QImage();
    pSection_Clear_All();  // outside Hydro mode no Hydro image is cleared
    EXPECT_TRUE(pSection_Image(pSection_Image_Id::Hydro_Window).Canvas.isNull());
}

// The full redraw tells the controls only once at its end; what it leaves must be what drawing the points
// one by one leaves, with coincident points, reciprocal groups, two frequencies and one section of
// another size.
TEST_F(PseudoSection, AFullRedrawLeavesWhatPointByPointDrawingLeaves) {
    Profile_Line(1, 30);
    Electrode_MeasurementType = 0;
    Electrodes_Wenner(1, 1, 6);
    const int32_t n = mData_ary_max;
    // A fixed seed keeps runs repeatable. The exact numbers do not matter, because both drawings
    // use the same list. They range from 1 to 2000 so that values below and above the rho limits
    // occur too.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> value(1, 2000);
    for (int32_t i = 1; i <= n; ++i) {
        if (i % 7 == 0) continue;  // unmeasured
        Measured(i, value(rng), value(rng) / 60, value(rng) / 2);
        // Frequencies 1 and 3 are filled because the difference sections compare the first with
        // the last, and f_num_sounding_max is set to 3 below.
        mData_ary_f[1][i].rho_ohmm = value(rng);
        mData_ary_f[3][i].rho_ohmm = value(rng);
        mData_ary_f[1][i].phi_mrad = value(rng) / 100;
        mData_ary_f[3][i].phi_mrad = value(rng) / 100;
    }
    mData_ary[n].p_m = mData_ary[n - 1].p_m;  // a coincident pair
    mParameter.f_num_sounding_max = 3;
    mData_reciprocal_ary_max = n / 2;
    for (int32_t k = 1; k <= n / 2; ++k) mData_reciprocal_ary[k].rho_error_proz = k % 5 == 0 ? kMissing : 0.3f * k;
    FarbenStufenlos = true;
    Image_Size(333, 177);
    pSection_Image(pSection_Image_Id::RhoR).Width = 250;

    pSection_Draw_All(true);
    std::vector<QImage> full;
    for (pSection_Image_Id id : kSections) full.push_back(pSection_Image(id).Canvas.copy());
    // begin() is the box of point 1, while pSection_Boxes[i] takes the point number, so in this
    // copy point i lies at i - 1.
    std::vector<pSection_Box_Type> boxes(pSection_Boxes.begin(), pSection_Boxes.begin() + n);

    // Without the clear the pictures of the full redraw would remain and a point left undrawn
    // would go unnoticed. The points follow in rising order because neighbouring boxes share edge
    // pixels, and the later one keeps them.
    pSection_Clear_All();
    for (int32_t i = 1; i <= n; ++i) pSection_Draw_mData_i(i, true, false);
    for (size_t k = 0; k < std::size(kSections); ++k)
        EXPECT_TRUE(pSection_Image(kSections[k]).Canvas == full[k]) << pSection_Image(kSections[k]).Name;
    for (int32_t i = 1; i <= n; ++i) {
        const pSection_Box_Type& b = pSection_Boxes[i];
        const pSection_Box_Type& f = boxes[size_t(i - 1)];
        EXPECT_EQ((std::array{b.x1, b.y1, b.x2, b.y2, int(b.drawn)}), (std::array{f.x1, f.y1, f.x2, f.y2, int(f.drawn)}))
            << i;
    }
}

TEST_F(PseudoSection, AnImageOutOfSightIsPaintedWholeWhenItsControlIsShown) {
    Profile_Line(1, 20);
    Electrode_MeasurementType = 0;
    Electrodes_Wenner(1, 1, 4);
    const int32_t n = mData_ary_max;
    for (int32_t i = 1; i <= n; ++i) Measured(i, 20.0f * float(i), 0.5f * float(i), 3.0f * float(i));
    // These reference images are drawn while no control exists for them, in which case the canvas
    // is painted directly.
    Image_Size(300, 150);
    pSection_Draw_All(true);
    std::vector<QImage> seen;
    for (pSection_Image_Id id : kSections) seen.push_back(pSection_Image(id).Canvas.copy());
    std::vector<pSection_Box_Type> boxes(pSection_Boxes.begin(), pSection_Boxes.begin() + n);

    // Controls not shown: a redraw and a run's points keep the boxes' places and paint nothing.
    std::vector<std::unique_ptr<T_pSection_Image_View>> views;
    for (pSection_Image_Id id : kSections) {
        views.push_back(std::make_unique<T_pSection_Image_View>(id));
        // An empty canvas makes any painting done while the control is hidden show up. The Owed
        // flag then records that the image still has to be drawn.
        pSection_Image(id).Canvas = QImage();
    }
    pSection_Draw_All(true);
    // Even with the highlight asked for, a hidden image stays unpainted.
    for (int32_t i = 1; i <= n; ++i) pSection_Draw_mData_i(i, true, true);
    for (pSection_Image_Id id : kSections) {
        EXPECT_TRUE(pSection_Image(id).Canvas.isNull()) << pSection_Image(id).Name;
        EXPECT_TRUE(pSection_Image(id).Owed);
    }
    for (int32_t i = 1; i <= n; ++i) {
        const pSection_Box_Type& b = pSection_Boxes[i];
        const pSection_Box_Type& f = boxes[size_t(i - 1)];
        EXPECT_EQ((std::array{b.x1, b.y1, b.x2, b.y2, int(b.drawn)}), (std::array{f.x1, f.y1, f.x2, f.y2, int(f.drawn)}))
            << i;
    }
    bool found = false;
    // boxes[6] belongs to point 7. Finding it with no canvas at all shows that the search uses the
    // box table and not the pixels.
    EXPECT_EQ(pSection_Find_mData_at((boxes[6].x1 + boxes[6].x2) / 2, (boxes[6].y1 + boxes[6].y2) / 2, found, true), 7);
    // Shown, each image is what it would have been.
    for (size_t k = 0; k < views.size(); ++k) {
        // Showing the control pays the debt: the whole image is drawn from the current list and
        // Owed is cleared.
        views[k]->show();
        EXPECT_FALSE(pSection_Image(kSections[k]).Owed);
        EXPECT_TRUE(pSection_Image(kSections[k]).Canvas == seen[k]) << pSection_Image(kSections[k]).Name;
    }
    // In sight again, a point is painted at once.
    pSection_Image(kSections[0]).Canvas.fill(Qt::black);
    pSection_Draw_mData_i(3, true, false);
    EXPECT_NE(pSection_Image(kSections[0]).Canvas.pixel((boxes[2].x1 + boxes[2].x2) / 2, (boxes[2].y1 + boxes[2].y2) / 2),
              QColor(Qt::black).rgb());
}

// The limits reach the INI file through a full redraw, not through pSection_Auto_Limits, hence the
// second redraw. With no phase value the automatic limits return false and leave 3..30 standing.
// All rho values are 100, so both rho limits become 100.
TEST_F(PseudoSection, AFullRedrawKeepsItsLimitsInTheIniAndAnEmptySectionKeepsThePreviousOnes) {
    Wenner();
    for (int32_t i = 1; i <= 5; ++i) mData_ary[i].phi_mrad = kMissing;
    Image_Size(400, 200);
    G.pSection_Limits[pSection_rho_max] = 2500;
    G.pSection_Limits[pSection_phi_min] = 3;
    pSection_Draw_All(true);
    EXPECT_EQ(Ini_Read_String("Pseudo section", "rho max", ""), "2500.00");
    EXPECT_FALSE(pSection_Auto_Limits(pSection_Quantity::phi));  // no phase anywhere
    EXPECT_TRUE(pSection_Auto_Limits(pSection_Quantity::rho));
    pSection_Draw_All(true);
    EXPECT_EQ(Ini_Read_String("Pseudo section", "phi min", ""), "3.00");
    EXPECT_EQ(Ini_Read_String("Pseudo section", "phi max", ""), "30.00");
    EXPECT_EQ(Ini_Read_String("Pseudo section", "rho min", ""), "100.00");
    EXPECT_EQ(Ini_Read_String("Pseudo section", "rho max", ""), "100.00");
}

TEST_F(PseudoSection, HoverTextsOfEachMode) {
    Wenner();
    mData_ary_check();
    // The values are set before the rows are written, because mode 10 quotes the grid. Point 3 has
    // no row yet and so gets an empty text.
    mData_ary[1].rho_ohmm = 123.456f;
    mData_ary[2].rho_ohmm = kMissing;
    mDataShow_Grid_Header(mDataShow_Main_Grid);
    mDataShow_Grid_Row(mDataShow_Main_Grid, 1);  // the grid has written points 1 and 2 so far
    mDataShow_Grid_Row(mDataShow_Main_Grid, 2);
    mData_type& d = mData_ary[1];
    // The pair is linked in both directions, which makes the texts of point 1 name both points, as
    // in num = 1 .. 2.
    d.num2 = 2;
    mData_ary[2].num2 = 1;
    d.K_m = 31.416f;
    d.rho_mean_ohmm = 110, d.rho_n = 2, d.rho_min_ohmm = 100, d.rho_min_num = 1, d.rho_max_ohmm = 120;
    d.rho_max_num = 2, d.phi_mean_mrad = kMissing, d.phi_n = 0, d.phi_min_mrad = 1.5f, d.phi_min_num = 2;
    d.phi_max_mrad = 2.5f, d.phi_max_num = 1;
    // Three groups are valid: group 3 has no error value and point 4 lies past the end, and both
    // read as no value.
    mData_reciprocal_ary_max = 3;
    mData_reciprocal_ary[1].rho_error_proz = 1.2345f;
    mData_reciprocal_ary[1].num_valid = 2;
    mData_reciprocal_ary[3].rho_error_proz = kMissing;
    mParameter.f_sounding = true;
    // The frequency texts compare the first with the last frequency: 300 / 200 = 1.50 for rho and
    // 7 - 4.5 = 2.50 mrad for phi.
    mData_ary_f[1][1].rho_ohmm = 300;
    mData_ary_f[1][1].phi_mrad = 7;
    mParameter.f_num_sounding_max = 2;
    mData_ary_f[2][1].rho_ohmm = 200;
    mData_ary_f[2][1].phi_mrad = 4.5f;
    const struct {
        int32_t i, mode;
        bool frequency;
        const char* text;
    } cases[] = {
        {1, 10, false, "123.456 Ohmm .. no value"},  // the grid column of both points of the pair
        {3, 10, false, ""},
        {1, 10, true, "rho(f1) / rho(fn) =  1.50"},
        {1, 11, true, "phi(f1) - phi(fn) =  2.50 mrad"},
        {3, 24, false, "Wenner lev=1"},
        {1, 25, false, "num = 1 .. 2"},
        {3, 25, false, "num = 3"},
        {1, 26, false, "geometry fac =   31.416"},
        {3, 27, false, "ABMN = 3 6 4 5"},
        {1, -10, false, "mean =   110.000 Ohmm (count = 2)"},
        {1, -11, false, "mean = no value"},
        {1, -20, false, "min =   100.000 Ohmm (at num = 1)"},
        {1, -22, false, "min = 1.500 mrad (at num = 2)"},
        {1, -30, false, "max =   120.000 Ohmm (at num = 2)"},
        {1, -33, false, "max = 2.500 mrad (at num = 1)"},
        {1, pSection_MouseMove_rhoR, false, "1.235 % (2 measurements)"},
        {3, pSection_MouseMove_rhoR, false, "no value"},
        {4, pSection_MouseMove_rhoR, false, "no value"},
        {1, 99, false, ""},
    };
    pSection_Image_Type& image = pSection_Image(pSection_Image_Id::Rho);
    for (const auto& c : cases) {
        pSection_Mouse_Text(image.Label, image, 10, 10, true, c.i, c.mode, c.frequency);
        EXPECT_EQ(image.Label.Caption, c.text) << c.i << " " << c.mode;
        // Holds for empty texts as well: an unknown mode clears the caption but does not hide the
        // label.
        EXPECT_TRUE(image.Label.Visible);
    }
    // Only the words for a missing value change with the language. The grid is not rewritten here,
    // so they are put in when the text is made.
    ProgrammSprache = 1;
    pSection_Mouse_Text(image.Label, image, 10, 10, true, 1, -11, false);
    EXPECT_EQ(image.Label.Caption, "mean = kein Wert");
    mParameter.f_sounding = false;  // no frequency text without frequency sounding
    pSection_Mouse_Text(image.Label, image, 10, 10, true, 1, 10, true);
    EXPECT_EQ(image.Label.Caption, "123.456 Ohmm .. kein Wert");
}

// Normally the label sits 10 right of and 21 below the mouse. At 395, 195 it would leave the 400 x
// 200 image, so it flips and ends at the mouse position on both axes.
TEST_F(PseudoSection, TheHoverLabelStaysInsideTheImageOrHides) {
    Wenner();
    pSection_Image_Type& image = pSection_Image(pSection_Image_Id::Rho);
    image.Width = 400;
    image.Height = 200;
    pSection_Label_Type& l = image.Label;
    pSection_Mouse_Text(l, image, 50, 40, true, 1, 25, false);
    EXPECT_EQ(l.Left, 60);
    EXPECT_EQ(l.Top, 61);
    EXPECT_GT(l.Width, 0);
    pSection_Mouse_Text(l, image, 395, 195, true, 1, 25, false);
    EXPECT_EQ(l.Left, 395 - l.Width);
    EXPECT_EQ(l.Top, 195 - l.Height);
    pSection_Mouse_Text(l, image, 50, 40, false, 1, 25, false);
    EXPECT_FALSE(l.Visible);
}

// The step is (330 - 5) div 16 = 20, so shape 5 starts at 4 * 20 = 80. Its width is one more than
// the step, so neighbours overlap by a pixel and leave no gap.
TEST(PseudoSectionLegends, SixteenShapesAcrossEachPanelInTheScaleColours) {
    pSection_Legend_Type& rho = pSection_Legend(pSection_Quantity::rho);
    rho.Panel_Left = 10;
    rho.Panel_Width = 330;
    rho.Panel_Height = 20;
    pSection_Farbskala = 4;
    pSection_Create_Color_Scales();
    ASSERT_EQ(rho.Shapes.size(), 16u);
    const pSection_Shape_Type& s = rho.Shapes[4];  // shape 5
    EXPECT_EQ(s.Name, "Kastl_rhoSkala5");
    EXPECT_EQ((std::array{s.Left, s.Top, s.Width, s.Height}), (std::array{80, 0, 21, 20}));
    EXPECT_EQ(s.Brush, pSection_Farbe(4, 5));
    EXPECT_EQ(pSection_Legend(pSection_Quantity::rhoR).Shapes[15].Name, "Kastl_RhoRSkala16");
    EXPECT_EQ(pSection_Legend(pSection_Quantity::U).Panel, "Panel_U");
    pSection_Create_Color_Scales();  // made anew, not added to
    EXPECT_EQ(rho.Shapes.size(), 16u);
}

TEST_F(PseudoSection, AnImageControlShowsItsCanvasAndReportsClicksOnceABoxIsDrawn) {
    Wenner();
    T_pSection_Image_View view(pSection_Image_Id::Rho);
    EXPECT_EQ(view.objectName(), "Image_pSectionRho");
    EXPECT_EQ(view.Label()->objectName(), "Label_Ohmm");
    view.resize(420, 210);
    // Showing the control passes its size on to the image, so Image_Size is not needed, and the
    // redraw below fills 420 x 210.
    view.show();
    EXPECT_EQ(pSection_Image(pSection_Image_Id::Rho).Width, 420);
    EXPECT_EQ(pSection_Image(pSection_Image_Id::Rho).Height, 210);
    QSignalSpy clicks(&view, &T_pSection_Image_View::MouseDown);
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    // The click lands inside the control, but no box is drawn yet, so no signal is sent.
    EXPECT_EQ(clicks.count(), 0);
    pSection_Draw_All(true);
    QTest::mouseClick(&view, Qt::RightButton, Qt::ShiftModifier, QPoint(30, 40));
    ASSERT_EQ(clicks.count(), 1);
    const auto m = clicks.at(0).at(0).value<pSection_Mouse>();
    EXPECT_EQ(m.button, Qt::RightButton);
    EXPECT_TRUE(m.shift & Qt::ShiftModifier);
    EXPECT_EQ((std::array{m.x, m.y}), (std::array{30, 40}));
    pSection_Image_Type& image = pSection_Image(pSection_Image_Id::Rho);
    // The text is written to the image's own label record. The control's QLabel has to follow it
    // in caption, place and visibility without a further call.
    pSection_Mouse_Text(image.Label, image, 30, 40, true, 1, 25, false);
    EXPECT_TRUE(view.Label()->isVisible());
    EXPECT_EQ(view.Label()->text(), "num = 1");
    EXPECT_EQ(view.Label()->geometry().topLeft(), QPoint(image.Label.Left, image.Label.Top));
}

TEST(PseudoSectionLegends, ALegendPanelGivesItsSizeToTheLegend) {
    T_pSection_Legend_View panel(pSection_Quantity::phi);
    EXPECT_EQ(panel.objectName(), "Panel_Phi");
    panel.setGeometry(5, 0, 165, 12);
    // The panel must be shown before the scales are created, since the shapes are laid out from
    // the size that the legend holds at that moment.
    panel.show();
    pSection_Create_Color_Scales();
    const pSection_Legend_Type& phi = pSection_Legend(pSection_Quantity::phi);
    EXPECT_EQ(phi.Panel_Width, 165);
    EXPECT_EQ(phi.Shapes[1].Left, 10);  // (165 - 5) div 16
    EXPECT_EQ(phi.Shapes[1].Height, 12);
}

}  // namespace
