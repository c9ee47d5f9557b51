// The profile sections of a data file name the electrode range that the position table, the locks and the
// grid are indexed with: a range outside the table refuses the file before anything changes.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "core/constvar.h"
#include "core/tools_fileio.h"
#include "model/electrode_positions.h"
#include "platform/text_codec.h"
#include "survey/setup_electrodes_profile.h"
#include "tests/model/test_generators_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

// Each test writes a small data file and runs the profile section's reader over it, then checks
// the globals that the reader fills.
class ProfileRange : public ProfileFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ProfileFixture::SetUp();
    }
    void TearDown() override { FileIO_close(); }

    // Writing and opening are checked on their own, so a false result stands for the reader's
    // refusal. The file is closed before the verdict is returned, whichever way it went.
    bool Read(const std::vector<std::string>& lines) {
        EXPECT_TRUE(platform::Write_File_Atomic(file, platform::Lines_to_File_Bytes(lines)));
        bool ok = false;
        FileIO_open(1, true, file, ok);
        EXPECT_TRUE(ok);
        const bool read = Setup_Electrodes_Profile_Readwrite_To_File(1);
        FileIO_close();
        return read;
    }

    QTemporaryDir dir;
    // Built from dir, so it has to stay declared after it: members are initialised in the order of
    // their declaration.
    const std::string file = dir.filePath("range.tx0").toStdString();
};

struct Range_Case {
    const char* name;
    std::string first_line, last_line;
    int32_t bad_line;      // 0: the file is read
    const char* message;  // part of the refusal
};

class ProfileRangeCase : public ProfileRange, public ::testing::WithParamInterface<Range_Case> {};

TEST_P(ProfileRangeCase, OutsideTheTableIsRefusedAndChangesNothing) {
    const Range_Case& c = GetParam();
    // Marker values that differ from the file's "other" and 9.000. The name stands before the
    // range in the file and the position after it, so a reader that stored anything on the way to
    // the refusal would show here.
    Profile_Name = "kept";
    Electrode_Positions[5].x_m = 123.0;
    const std::vector<std::string> lines = {"* Data file >x.tx0<  * 1.1.2025", "* Profile name = other",
                                            c.first_line, c.last_line,
                                            "* Electrode [  5] x y z (m) = 9.000 0.000 0.000"};
    ScriptedBoxes boxes;
    if (c.bad_line > 0)
        boxes.Expect(BoxKind::Problem, "Line " + std::to_string(c.bad_line) + " of the data file: " + c.message);
    const bool read = Read(lines);
    EXPECT_EQ(read, c.bad_line == 0);
    if (c.bad_line > 0) {
        EXPECT_EQ(Profile_Name, "kept");
        EXPECT_EQ(Electrode_num_1st, 1);
        EXPECT_EQ(Electrode_num_last, 60);
        EXPECT_DOUBLE_EQ(Electrode_Positions[5].x_m, 123.0);
    } else {
        EXPECT_EQ(Profile_Name, "other");
    }
}

// The bounds are inclusive: 1001 and -1001 miss by one, while -1000 .. 1000 is read. 2147483647 is
// the largest int32_t, where adding one to the number before comparing would overflow. The names
// become part of the test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ProfileRangeCase,
    ::testing::Values(
        Range_Case{"LastPastTheTable", "* Electrode 1st num =   1", "* Electrode last num = 1001", 4,
                   "the last electrode number 1001 lies outside -1000 .. 1000"},
        Range_Case{"FirstBelowTheTable", "* Electrode 1st num = -1001", "* Electrode last num =  10", 3,
                   "the first electrode number -1001 lies outside -1000 .. 1000"},
        Range_Case{"HugeLast", "* Electrode 1st num =   1", "* Electrode last num = 2147483647", 4,
                   "the last electrode number 2147483647"},
        Range_Case{"TheWholeTable", "* Electrode 1st num = -1000", "* Electrode last num = 1000", 0, ""}),
    [](const ::testing::TestParamInfo<Range_Case>& info) { return std::string(info.param.name); });

// Missing keys are no error: the range becomes 1..60.
TEST_F(ProfileRange, AFileWithoutTheKeysReadsTheDefaultRange) {
    EXPECT_TRUE(Read({"* Data file >x.tx0<  * 1.1.2025", "* Profile name = plain"}));
    EXPECT_EQ(Electrode_num_1st, 1);
    EXPECT_EQ(Electrode_num_last, 60);
}

}  // namespace
