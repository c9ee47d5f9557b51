/*
 * Checks the knob, slide and lamp widgets, and the scale that places values on a dial or bar, by
 * writing values from code and by sending them mouse events built by hand. Events go straight to
 * the widget and are handled before the call returns, so an expectation can follow on the next
 * line. The two fixtures count or record what the widgets signal, which lets a test show that
 * something did not happen. Each test starts from newly built widgets, so ranges and values never
 * carry over from one test to the next.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "widgets/cwbutton.h"
#include "widgets/cwknob.h"
#include "widgets/cwslide.h"

namespace {

// The receiver is named by the caller and no hit test takes place, so a position outside the
// widget still reaches it. The button argument is the one that caused the event, and held is the
// set down afterwards: a press lists its button in both, a release only in the first, a move only
// in the second.
void Send(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Press and release take separate positions so that a test can let go somewhere else than where it
// pressed.
void Click(QWidget* w, QPointF press, QPointF release) {
    Send(w, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    Send(w, QEvent::MouseButtonRelease, release, Qt::LeftButton, Qt::NoButton);
}

TEST(Scale, FractionOnLinearAndLogarithmicScales) {
    QWidget owner;
    TCWScale s(&owner);
    s.SetMinimum(10);
    s.SetMaximum(20);
    // The fraction is the distance from the minimum over the span: (15 - 10) / (20 - 10) = 0.5.
    EXPECT_DOUBLE_EQ(s.Fraction(15), 0.5);
    EXPECT_DOUBLE_EQ(s.Fraction(5), 0.0);   // the pointer stops at the ends
    EXPECT_DOUBLE_EQ(s.Fraction(25), 1.0);
    s.SetMinimum(1);
    s.SetMaximum(100);
    s.SetLog(true);
    // On a logarithmic scale the logarithms are compared: 10 is one decade above 1 and the scale
    // spans two, so it sits at 0.5. Zero has no logarithm and is expected at the low end.
    EXPECT_DOUBLE_EQ(s.Fraction(10), 0.5);
    EXPECT_DOUBLE_EQ(s.Fraction(0), 0.0);
    EXPECT_DOUBLE_EQ(s.ValueAt(0.5), 10);
    s.SetMaximum(1);  // an empty scale never divides by zero
    EXPECT_DOUBLE_EQ(s.Fraction(1), 0.0);
}

TEST(Scale, LabelsAreShortReadings) {
    struct Case {
        double v;
        const char* text;
    };
    // Covers plain integers, rounding (12.3456 to 12.35), exponents at both extremes, and values
    // that are not finite. 1e-5 is still shown, while 1e-15 already reads as 0.
    for (Case c : std::vector<Case>{{0, "0"}, {62, "62"}, {12345, "12345"}, {12.3456, "12.35"}, {0.1, "0.1"},
                                    {-2.5, "-2.5"}, {1e-5, "1e-05"}, {2.5e7, "2.5e+07"}, {1e-15, "0"},
                                    {std::nan(""), "nan"}, {-HUGE_VAL, "-inf"}})
        EXPECT_EQ(CW_Number_Text(c.v), c.text) << c.v;
}

TEST(Scale, TicksIncludeBothEndsAndRoundStepsBetween) {
    QWidget owner;
    TCWScale s(&owner);
    s.SetMinimum(1);
    s.SetMaximum(48);
    // The argument is a rough wish, not the number of ticks: asking for 4 gives six values here.
    // Between the ends lie multiples of the step, and the ends 1 and 48 stay in the list although
    // they are no multiples of 10.
    EXPECT_EQ(s.Ticks(4), (QList<double>{1, 10, 20, 30, 40, 48}));
    s.SetMinimum(0);
    s.SetMaximum(100);
    EXPECT_EQ(s.Ticks(4), (QList<double>{0, 20, 40, 60, 80, 100}));
    s.SetMinimum(0.1);
    s.SetMaximum(1000);
    s.SetLog(true);
    // A logarithmic scale steps by decades, so 0.1 to 1000 gives five ticks.
    EXPECT_EQ(s.Ticks(4), (QList<double>{0.1, 1, 10, 100, 1000}));
    s.SetMaximum(0.1);
    EXPECT_EQ(s.Ticks(4), (QList<double>{0.1}));
}

TEST(Scale, TicksEndOnAScaleNarrowerThanOneStepOfItsNumbers) {
    QWidget owner;
    TCWScale s(&owner);
    s.SetMinimum(1e9);
    // Neighbouring doubles near 1e9 lie about 1.2e-7 apart, so adding a quarter of that to 1e9
    // gives 1e9 again. A loop that adds the step until it passes the maximum would then never end.
    s.SetMaximum(std::nextafter(1e9, 2e9));  // the step between ticks rounds away
    const QList<double> t = s.Ticks(4);
    // This must stop the test on failure, because front() on an empty list is undefined.
    ASSERT_GE(t.size(), 1);
    EXPECT_LE(t.size(), 6);
    EXPECT_EQ(t.front(), 1e9);
}

// Gives each test a square knob with its centre at (80, 80) and a scale from 0 to 100. Every value
// the knob signals is kept in order, so both the number of changes and their values can be
// checked.
class Knob : public ::testing::Test {
protected:
    void SetUp() override {
        knob.resize(160, 160);
        knob.Scale().SetMinimum(0);
        knob.Scale().SetMaximum(100);
        QObject::connect(&knob, &TCWKnob::PointerValueChanged, [this](double v) { changes.push_back(v); });
    }
    TCWKnob knob;
    std::vector<double> changes;
};

TEST_F(Knob, ValueAndScaleFromCode) {
    knob.SetValue(42);
    EXPECT_DOUBLE_EQ(knob.Value(), 42);
    knob.SetValue(42);  // the same value again is no change
    knob.SetValue(250);  // beyond the scale: kept as written
    EXPECT_DOUBLE_EQ(knob.Value(), 250);
    // Three writes give two signals, because the repeated 42 is silent.
    EXPECT_EQ(changes, (std::vector<double>{42, 250}));
    knob.Scale().SetMaximum(500);
    EXPECT_DOUBLE_EQ(knob.Scale().Maximum(), 500);
    knob.SetValue(knob.Scale().Minimum());
    EXPECT_DOUBLE_EQ(knob.Value(), 0);
}

TEST_F(Knob, DraggingThePointerSetsTheValue) {
    struct Case {
        QPointF at;
        double value;
    };
    // The scale runs clockwise from bottom left over the top to bottom right; each half of the gap
    // below the dial belongs to its nearer end.
    const QPointF bottomLeft(0, 160), top(80, 0), bottomRight(160, 160);
    // A press alone already moves the pointer, without any drag. The points at x 90 and 70 lie
    // just right and left of the middle below the dial, so they must jump to 100 and 0 rather than
    // to something between.
    for (Case c : std::vector<Case>{{bottomLeft, 0}, {top, 50}, {bottomRight, 100}, {{90, 160}, 100}, {{70, 160}, 0}}) {
        Send(&knob, QEvent::MouseButtonPress, c.at, Qt::LeftButton, Qt::LeftButton);
        EXPECT_NEAR(knob.Value(), c.value, 1.0) << c.at.x() << "," << c.at.y();
        Send(&knob, QEvent::MouseButtonRelease, c.at, Qt::LeftButton, Qt::NoButton);
    }
    Send(&knob, QEvent::MouseButtonPress, bottomLeft, Qt::LeftButton, Qt::LeftButton);
    Send(&knob, QEvent::MouseMove, top, Qt::NoButton, Qt::LeftButton);
    EXPECT_NEAR(knob.Value(), 50, 1.0);
    ASSERT_FALSE(changes.empty());
    EXPECT_DOUBLE_EQ(changes.back(), knob.Value());

    // The left press above was never released, so this shows that the held buttons of the move
    // itself decide, not a remembered press.
    Send(&knob, QEvent::MouseMove, bottomRight, Qt::NoButton, Qt::NoButton);  // no button held: nothing
    EXPECT_NEAR(knob.Value(), 50, 1.0);
    Send(&knob, QEvent::MouseButtonPress, bottomRight, Qt::RightButton, Qt::RightButton);
    EXPECT_NEAR(knob.Value(), 50, 1.0);
}

// The simulation reports an overload when the knob's value equals its scale maximum: a drag to either
// end gives that end exactly, on any scale.
TEST_F(Knob, DraggingToAnEndGivesThatEndExactly) {
    struct Case {
        double min, max;
        bool log;
    };
    // The comparisons below are exact on purpose. Computing an end through a fraction or a
    // logarithm can miss it by a rounding error, and a test for equality with the maximum would
    // then fail.
    for (Case c : std::vector<Case>{{0.3, 100, true}, {0.7, 48, true}, {0.3, 7, true}, {0.1, 0.3, false}, {0, 10, false}}) {
        knob.Scale().SetMinimum(c.min);
        knob.Scale().SetMaximum(c.max);
        knob.Scale().SetLog(c.log);
        Send(&knob, QEvent::MouseButtonPress, QPointF(160, 160), Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(knob.Value(), c.max) << c.min << ".." << c.max;
        Send(&knob, QEvent::MouseMove, QPointF(0, 160), Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(knob.Value(), c.min) << c.min << ".." << c.max;
        Send(&knob, QEvent::MouseButtonRelease, QPointF(0, 160), Qt::LeftButton, Qt::NoButton);
    }
}

// Builds a slide with four pointers on a scale from 1 to 64 and counts its clicks.
class Slide : public ::testing::Test {
protected:
    void SetUp() override {
        slide.resize(300, 80);
        slide.Scale().SetMinimum(1);
        slide.Scale().SetMaximum(64);
        QObject::connect(&slide, &TCWSlide::Click, [this] { ++clicks; });
    }
    TCWSlide slide{nullptr, 4};
    int clicks = 0;
};

TEST_F(Slide, FourPointersForABMN) {
    const char* names[] = {"A", "B", "M", "N"};
    for (int n = 1; n <= 4; ++n) {
        // Pointers are numbered from 1 and the array from 0, hence the n - 1 for the caption.
        slide.Pointers(n).SetValue(10 * n);
        slide.Pointers(n).SetCaption(names[n - 1]);
    }
    slide.Pointers(4).SetVisible(false);  // a missing electrode
    EXPECT_EQ(slide.PointerCount(), 4);
    EXPECT_DOUBLE_EQ(slide.Value(), 10);  // the slide's value is pointer 1
    EXPECT_DOUBLE_EQ(slide.Pointers(3).Value(), 30);
    EXPECT_FALSE(slide.Pointers(4).Visible());
    EXPECT_TRUE(slide.Pointers(1).Visible());
    slide.SetValue(7);
    EXPECT_DOUBLE_EQ(slide.Pointers(1).Value(), 7);
    EXPECT_DOUBLE_EQ(slide.Pointers(2).Value(), 20);
    EXPECT_NO_THROW(slide.grab());  // draws with overlapping letters and a hidden pointer
}

TEST_F(Slide, PointerIndexOutsideTheSlideIsAFault) {
    EXPECT_THROW(slide.Pointers(0), std::out_of_range);
    EXPECT_THROW(slide.Pointers(5), std::out_of_range);
    // The count is held within limits instead of being refused: 9 leaves four pointers and 0
    // leaves one. After shrinking, the dropped pointers can no longer be reached.
    slide.SetPointerCount(9);
    EXPECT_EQ(slide.PointerCount(), 4);
    slide.SetPointerCount(0);
    EXPECT_EQ(slide.PointerCount(), 1);
    EXPECT_THROW(slide.Pointers(2), std::out_of_range);
}

TEST_F(Slide, CaptionAndClick) {
    slide.SetCaption("Measurement running .. 3 of 120");
    EXPECT_EQ(slide.Caption(), "Measurement running .. 3 of 120");
    slide.SetValue(3);
    Click(&slide, {150, 40}, {150, 40});
    EXPECT_EQ(clicks, 1);
    EXPECT_DOUBLE_EQ(slide.Value(), 3);  // a click never moves a pointer
    // The slide is 300 wide, so x = 400 lies beyond its right edge.
    Click(&slide, {150, 40}, {400, 40});  // released outside: no click
    EXPECT_EQ(clicks, 1);
    Send(&slide, QEvent::MouseButtonPress, {150, 40}, Qt::RightButton, Qt::RightButton);
    Send(&slide, QEvent::MouseButtonRelease, {150, 40}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(clicks, 1);
}

// The lamp's value changes only through SetValue here; a click is signalled and leaves the
// decision to whoever listens.
TEST(Lamp, ShowsOnOrOffAndAClickDoesNotSwitchIt) {
    TCWButton lamp;
    lamp.resize(30, 30);
    int clicks = 0;
    QObject::connect(&lamp, &TCWButton::Click, [&] { ++clicks; });
    EXPECT_FALSE(lamp.Value());
    lamp.SetValue(true);
    EXPECT_TRUE(lamp.Value());
    Click(&lamp, {15, 15}, {15, 15});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(lamp.Value());
    lamp.SetValue(false);
    EXPECT_FALSE(lamp.Value());
}

TEST(Gauges, DisabledControlsTakeNoMouse) {
    TCWKnob knob;
    knob.resize(160, 160);
    knob.Scale().SetMaximum(100);
    TCWSlide slide;
    slide.resize(300, 80);
    TCWButton lamp;
    lamp.resize(30, 30);
    int events = 0;
    QObject::connect(&knob, &TCWKnob::PointerValueChanged, [&] { ++events; });
    QObject::connect(&slide, &TCWSlide::Click, [&] { ++events; });
    QObject::connect(&lamp, &TCWButton::Click, [&] { ++events; });
    // The point (15, 15) lies inside all three widgets, so only the disabled state can keep the
    // events away.
    for (TCWControl* c : std::vector<TCWControl*>{&knob, &slide, &lamp}) {
        c->SetEnabled(false);
        EXPECT_FALSE(c->Enabled());
        Click(c, {15, 15}, {15, 15});
        EXPECT_NO_THROW(c->grab());  // the greyed look draws
    }
    EXPECT_EQ(events, 0);
    EXPECT_DOUBLE_EQ(knob.Value(), 0);
    knob.SetEnabled(true);
    Click(&knob, {15, 15}, {15, 15});
    // The same click now moves the knob, which proves that the position was a working one while
    // the knob was disabled.
    EXPECT_GT(knob.Value(), 0);
}

}  // namespace
