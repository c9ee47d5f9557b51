/*
 * Takes the error log through a data file and back, through its reset, and through the window that
 * shows its lines. Lines, counters, window pointer and timeout hook are globals, so the fixture
 * clears them around every test. Saving and reading back share the one open file of the FileIO
 * functions, so each helper opens, uses and closes it before the other may run.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "core/constvar.h"
#include "core/form_tools_errormessages.h"
#include "core/tools_errormessages.h"
#include "core/tools_fileio.h"
#include "platform/text_codec.h"

namespace {

class ErrorLog : public ::testing::Test {
protected:
    void SetUp() override {
        ErrorMessages_Lines.clear();
        ErrorMessages_Counters = {};
        path = dir.filePath("e.tx0").toStdString();
    }
    // Runs after a failed assertion too, so no open file reaches the next test. The window pointer
    // has to go back to null, since ErrorMessages_Add works with the window behind it; deleting a
    // null pointer does nothing in the tests that made no window.
    void TearDown() override {
        FileIO_close();
        delete _Form_Tools_ErrorMessages;
        _Form_Tools_ErrorMessages = nullptr;
        ErrorMessages_Timeout_Count_hook = nullptr;
    }
    // Puts the log between a line in front and the lines of the section behind it, as reading has
    // to find its end there. A failed ASSERT_TRUE leaves this helper only; the calling test goes
    // on.
    void Save(const std::vector<std::string>& after = {"* Contact resistances " + std::string(102, '*')}) {
        bool ok = false;
        FileIO_open(0, false, path, ok);
        ASSERT_TRUE(ok);
        FileIO_writeln("* Measurements ***");
        ErrorMessages_Readwrite_To_File(false);
        for (const auto& l : after) FileIO_writeln(l);
        FileIO_close();
    }
    std::vector<std::string> File_Lines() {
        std::string b;
        platform::Read_File_Bytes(path, b);
        return platform::Split_Lines(b);
    }
    void Read_Back() {
        bool ok = false;
        FileIO_open(1, false, path, ok);
        ASSERT_TRUE(ok);
        ErrorMessages_Readwrite_To_File(true);
        FileIO_close();
    }
    QTemporaryDir dir;
    std::string path;
};

TEST_F(ErrorLog, SummaryAndListInTheDataFileAndBackWithoutGrowingPrefixes) {
    auto& c = ErrorMessages_Counters;
    // Every counter gets its own number, so two swapped lines would show up.
    c.n_AB_max_exceeded = 1, c.U_too_low = 2, c.U_out_of_range = 3, c.U_not_stable = 4, c.sender_open = 5;
    c.sender_current_error = 6, c.device_power_low = 7, c.device_ext_power_low = 8, c.device_timeout = 9;
    c.receiver_overload = 99;
    ErrorMessages_Add("12 : Receiver OVLD");
    ErrorMessages_Add("* 13 : voltage too low");  // a line that itself begins like a key line
    Save();
    const std::vector<std::string> lines = File_Lines();
    // One line in front, the summary header, its title, nine counters, the list header, two
    // messages and the header behind: 1 + 1 + 1 + 9 + 1 + 2 + 1 = 16.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[1], "* Error messages summary " + std::string(99, '*'));
    EXPECT_EQ(lines[2], "* Numbers of measurement errors:");
    EXPECT_EQ(lines[3], "*   max amount of measurements (n_AB_max) exceeded = 1");
    EXPECT_EQ(lines[4], "*   measurement voltage too low = 2");
    EXPECT_EQ(lines[5], "*   measurement voltage out of range = 3");
    EXPECT_EQ(lines[6], "*   measurement voltage not stable = 4");
    EXPECT_EQ(lines[7], "*   sender open = 5");
    EXPECT_EQ(lines[8], "*   sender current error = 6");
    EXPECT_EQ(lines[9], "*   device power too low = 7");
    EXPECT_EQ(lines[10], "*   device external power too low = 8");
    EXPECT_EQ(lines[11], "*   device communication timeout = 9");
    EXPECT_EQ(lines[12], "* Error messages " + std::string(107, '*'));
    EXPECT_EQ(lines[13], "* 12 : Receiver OVLD");
    // Writing puts "* " before every message and reading takes off exactly one, so a message's own
    // star survives.
    EXPECT_EQ(lines[14], "* * 13 : voltage too low");
    for (const auto& l : lines) EXPECT_EQ(l.find("99"), std::string::npos);  // overload count not written

    for (int round = 0; round < 3; ++round) {  // save, read, save again: the lines stay as they were
        // Reading has to replace the list; if it appended, "stale" would stay in front.
        ErrorMessages_Lines = {"stale"};
        Read_Back();
        EXPECT_EQ(ErrorMessages_Lines, (std::vector<std::string>{"12 : Receiver OVLD", "* 13 : voltage too low"}));
        Save();
    }
}

// The list has no end mark of its own: reading stops at the next section header. If a header were
// not recognised, for instance because its width was counted in bytes, the "* a = 1" behind it
// would come back as a message.
TEST_F(ErrorLog, ListEndsAtTheNextSectionWhenContactResistancesAreMissing) {
    const std::vector<std::string> next_sections[] = {
        {"* Averaged data " + std::string(108, '*'), "* a = 1", "* Data " + std::string(190, '*'), "   1   2"},
        {"* Data " + std::string(190, '*'), "   1   2"},
        {"* Kontaktwiderst\u00e4nde " + std::string(103, '*'), "* a = 1"},  // 124 characters, 125 UTF-8 bytes
    };
    for (const auto& after : next_sections) {
        ErrorMessages_Lines.clear();
        ErrorMessages_Add("3 : not stable");
        Save(after);
        Read_Back();
        EXPECT_EQ(ErrorMessages_Lines, std::vector<std::string>{"3 : not stable"}) << after.front();
    }
}

TEST_F(ErrorLog, WithoutLinesOrWithTheWriteFlagOffOnlyTheSummaryIsWritten) {
    Save();
    // Without messages the list's header is left out as well: 16 - 2 messages - 1 header = 13.
    EXPECT_EQ(File_Lines().size(), 13u);  // with the contact-resistance header behind
    Read_Back();
    EXPECT_TRUE(ErrorMessages_Lines.empty());
    ErrorMessages_Add("5 : sender open");
    ErrorMessages_Counters.write_to_file = false;
    Save();
    EXPECT_EQ(File_Lines().size(), 13u);  // with the contact-resistance header behind
    // The message is still in memory here; reading a file that has no list empties it.
    Read_Back();
    EXPECT_TRUE(ErrorMessages_Lines.empty());
}

TEST_F(ErrorLog, ResetClearsCountersAndTakesTheDriversTimeoutCount) {
    // The hook's lambda captures nothing, so the flag it sets has to be static, and it is cleared
    // by hand for a repeated run.
    static bool reset_asked;
    reset_asked = false;
    ErrorMessages_Timeout_Count_hook = [](bool reset) {
        reset_asked = reset;
        return 0;
    };
    // Both flags start opposite to what the reset has to leave: window off, writing to the file
    // on.
    ErrorMessages_Counters.show_window = true;
    ErrorMessages_Counters.write_to_file = false;
    ErrorMessages_Counters.U_not_stable = 4;
    ErrorMessages_Counters.device_timeout = 3;
    ErrorMessages_Add("1 : x");
    ErrorMessages_Reset();
    EXPECT_TRUE(reset_asked);
    EXPECT_FALSE(ErrorMessages_Counters.show_window);
    EXPECT_TRUE(ErrorMessages_Counters.write_to_file);
    EXPECT_EQ(ErrorMessages_Counters.U_not_stable, 0);
    EXPECT_EQ(ErrorMessages_Counters.device_timeout, 0);
    EXPECT_EQ(ErrorMessages_Lines.size(), 1u);  // the lines stay
}

TEST_F(ErrorLog, WindowShowsOnAddWhenAskedAndItsControlsAct) {
    _Form_Tools_ErrorMessages = new T_Form_Tools_ErrorMessages;
    T_Form_Tools_ErrorMessages& w = *_Form_Tools_ErrorMessages;
    ErrorMessages_Add("1 : quiet");
    EXPECT_FALSE(w.isVisible());
    ErrorMessages_Counters.show_window = true;
    // An empty text empties the list, which is why the memo later holds "2 : loud" alone.
    ErrorMessages_Add("");  // clears, never shows
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(ErrorMessages_Lines.empty());
    ErrorMessages_Add("2 : loud");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Memo1->toPlainText(), "2 : loud");
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_TRUE(w.CheckBox1->isChecked());

    ProgrammSprache = 1;
    // The texts follow the language when the window is shown, so it is hidden and shown again.
    w.hide();
    w.show();
    EXPECT_EQ(w.windowTitle(), "Fehlermeldungen");
    EXPECT_EQ(w.CheckBox1->text(), "In Messdatei speichern");
    auto* box = w.findChild<QCheckBox*>("CheckBox1");
    ASSERT_NE(box, nullptr);
    // The box was checked, so one click unchecks it and turns writing off; the Clear button below
    // has to turn it on again.
    box->click();
    EXPECT_FALSE(ErrorMessages_Counters.write_to_file);

    ErrorMessages_Counters.U_too_low = 3;
    w.findChild<QPushButton*>("ButtonClear")->click();
    EXPECT_TRUE(w.Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(ErrorMessages_Lines.empty());
    EXPECT_EQ(ErrorMessages_Counters.U_too_low, 0);
    EXPECT_TRUE(ErrorMessages_Counters.write_to_file);

    w.resize(500, 300);
    w.Panel1->resize(500, 33);
    // The button is placed from the panel's right edge: 500 - 82 = 418.
    EXPECT_EQ(w.ButtonClear->x(), 500 - 82);
    w.close();
    EXPECT_FALSE(w.Timer1->isActive());
}

}  // namespace
