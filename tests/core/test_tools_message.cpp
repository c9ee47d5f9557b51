#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "core/constvar.h"
#include "core/form_tools_inputbox.h"
#include "core/form_tools_warnung_auffaellig.h"
#include "core/form_tools_warnung_auffaellig_close.h"
#include "core/tools.h"
#include "platform/clock.h"
#include "tests/support/scripted_boxes.h"

namespace {

TEST(MessageBoxes, TitlesAndTextFollowTheLanguage) {
    struct {
        uint8_t language;
        const char* confirm_title;
        const char* text;
    } cases[] = {{0, "Please confirm", "en"}, {1, "Bitte bestätigen", "de"}, {7, "Please confirm", "en"}};
    for (const auto& c : cases) {
        ProgrammSprache = c.language;
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Info, c.text)
            .Expect(BoxKind::InfoBox, c.text)
            .Expect(BoxKind::Problem, c.text)
            .Expect(BoxKind::Confirm, c.text, BoxAnswer{false, {}});
        Message_Info_EN_DE("en", "de");
        Message_InfoBox_EN_DE("en", "de");
        Message_Problem_EN_DE("en", "de");
        // Another language value is English, and a confirmation always asks.
        EXPECT_FALSE(Message_Confirm_EN_DE("en", "de"));
        ASSERT_EQ(boxes.shown.size(), 4u);
        EXPECT_EQ(boxes.shown[1].title, "Information");
        EXPECT_EQ(boxes.shown[2].title, "Problem");
        EXPECT_EQ(boxes.shown[3].title, c.confirm_title);
    }
}

TEST(MessageBoxes, ConfirmAttentionAddsAQuestionMark) {
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::ConfirmAttention, "Erase all ?", BoxAnswer{true, {}});
    EXPECT_TRUE(Tools_Confirm_Attention("Erase all"));
    EXPECT_EQ(boxes.shown[0].title, "ATTENTION - please confirm");
}

TEST(InputBoxes, QueryGivesTheEntryOrEmptiesOnCancel) {
    ScriptedBoxes boxes;
    boxes.Expect_Input(BoxKind::InputQuery, "Name", "line 7").Expect_Input(BoxKind::InputQuery, "Name", "x", false);
    std::string text = "old";
    EXPECT_TRUE(Input_Query_EN_DE("Name", "Name DE", "def", text));
    EXPECT_EQ(text, "line 7");
    EXPECT_EQ(boxes.shown[0].title, "Please write");
    EXPECT_EQ(boxes.shown[0].default_text, "def");
    EXPECT_FALSE(Input_Query_EN_DE("Name", "Name DE", "def", text));
    EXPECT_EQ(text, "");
}

TEST(InputBoxes, InputWindowShowsTheLinesOfTheLanguageAndReturnsTheEdit) {
    ProgrammSprache = 1;
    ScriptedBoxes boxes;
    boxes.Expect_Input(BoxKind::InputBox, "Zeile 2", "17");
    std::string text;
    const std::string r = Input_Box_EN_DE("Cap", "l1", "l2", "l3", "5", "Titel", "Zeile 1", "Zeile 2", "Zeile 3", "6", text);
    EXPECT_EQ(r, "17");
    EXPECT_EQ(text, "17");
    EXPECT_EQ(boxes.shown[0].default_text, "6");
    T_Form_Tools_InputBox& w = T_Form_Tools_InputBox::Instance();
    EXPECT_EQ(w.windowTitle(), "Titel");
    EXPECT_EQ(w.Label4->text(), "");
}

TEST(InputBoxes, InputWindowWidensForLongLines) {
    T_Form_Tools_InputBox& w = T_Form_Tools_InputBox::Instance();
    w.Prepare("c", "short", "", "", "");
    EXPECT_EQ(w.width(), 210);
    const std::string long_line(120, 'W');
    w.Prepare("c", "", long_line, "", "");
    EXPECT_GE(w.width(), w.Label2->x() + w.Label2->width() + 8);
    EXPECT_GT(w.width(), 210);
}

TEST(WarningBoxes, KindOneShowsOnceUntilReset) {
    Warnung_close_Reset();
    T_Form_Tools_Warnung_auffaellig_close& w = T_Form_Tools_Warnung_auffaellig_close::Instance();
    Warnung_close_Show(1, "first", "b", "c", "erste", "b", "c");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Label1->text(), "first");
    EXPECT_EQ(w.windowTitle(), "ATTENTION");
    EXPECT_GE(w.width(), 432);
    w.close();
    Warnung_close_Show(1, "second", "b", "c", "zweite", "b", "c");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.Label1->text(), "first");
    // Other kinds are not limited.
    Warnung_close_Show(3, "third", "", "", "", "", "");
    EXPECT_TRUE(w.isVisible());
    w.close();
    Warnung_close_Reset();
    Warnung_close_Show(1, "again", "", "", "", "", "");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Label1->text(), "again");
    QTest::mouseClick(w.BitBtn_close, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}

TEST(WarningBoxes, LargeTextKindAndItsRemoval) {
    T_Form_Tools_Warnung_auffaellig_close& w = T_Form_Tools_Warnung_auffaellig_close::Instance();
    Warnung_close_Show(99, "MEASURING", "", "", "MESSUNG", "", "");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Velmora");
    EXPECT_EQ(w.Label1x->text(), "MEASURING");
    EXPECT_EQ(w.Label1->text(), "");
    EXPECT_FALSE(w.Label1->isVisibleTo(&w));
    EXPECT_GE(w.BitBtn_close->y(), w.Label3x->geometry().bottom() + 10);
    Warnung_close_Show(99, "", "", "", "", "", "");
    EXPECT_FALSE(w.isVisible());
}

TEST(WarningBoxes, CaptionAndLinesFollowTheLanguage) {
    struct {
        uint8_t language;
        const char* caption;
        const char* line3;
    } cases[] = {{0, "ATTENTION", "c"}, {1, "ACHTUNG", "z"}, {7, "ATTENTION", "c"}};  // 7 reads as English
    T_Form_Tools_Warnung_auffaellig_close& w = T_Form_Tools_Warnung_auffaellig_close::Instance();
    for (const auto& c : cases) {
        ProgrammSprache = c.language;
        Warnung_close_Show(5, "a", "b", "c", "x", "y", "z");
        EXPECT_EQ(w.windowTitle(), c.caption) << int(c.language);
        EXPECT_EQ(w.Label3->text(), c.line3) << int(c.language);
        w.close();
    }
    ProgrammSprache = 0;
}

TEST(WarningBoxes, RedWindowReturnsTheAnswer) {
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Dialog, "to the one address = 17", BoxAnswer{true, {}})
        .Expect(BoxKind::Dialog, "line", BoxAnswer{false, {}});
    EXPECT_TRUE(Warnung_auffaellig_Readdress(17));
    T_Form_Tools_Warnung_auffaellig& w = T_Form_Tools_Warnung_auffaellig::Instance();
    EXPECT_EQ(w.windowTitle(), "ATTENTION");
    EXPECT_EQ(w.Label[5]->text(), "Re-addressing will be possible only after de-assembling the electrode chain !");
    EXPECT_FALSE(Warnung_auffaellig_Show("cap", "line", "", "", "", "", ""));
    EXPECT_TRUE(w.answered);
}

TEST(DelayMs, WaitsOnTheMonotonicClock) {
    platform::ScopedVirtualClock vc(1.0);
    Delay_ms(false, 50.0);
    // One reading to start, then one per loop until 50 ms have passed.
    EXPECT_EQ(vc.clock.Readings(), 51);
    vc.clock.Set_Step_ms(0.25);
    const long before = vc.clock.Readings();
    Delay_ms(true, 0.5);
    EXPECT_EQ(vc.clock.Readings() - before, 3);
}

TEST(DelayMs, LetsWindowMessagesRunOnlyWhenAsked) {
    platform::ScopedVirtualClock vc(1.0);
    int fired = 0;
    QTimer::singleShot(0, [&] { ++fired; });
    Delay_ms(false, 5.0);
    EXPECT_EQ(fired, 0);
    Delay_ms(true, 5.0);
    EXPECT_EQ(fired, 1);
}

}  // namespace
