// The export table: every entry writes every one of its files for a small survey of the kind it serves,
// with a decimal point also when the system uses a comma; and the entries the File menu and batch
// conversion look up are there.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/devsettings.h"
#include "platform/decimal_separator.h"
#include "survey/export_formats.h"
#include "tests/support/scripted_boxes.h"
#include "tests/survey/export_fixture.h"

namespace {

// The builders are static, so a test can keep them in a list of std::function and run them in
// turn. They write the globals that applies() and the writers read afterwards, so a survey has to
// be built before an entry is asked about it.
class ExportFormats : public ExportFixture {
protected:
    // A Wenner profile of three measured points.
    static void Profile_Survey() {
        Profiling_or_Mapping = 0;
        Electrode_MeasurementType = 0;
        mData_ary_max = 0;
        // Electrodes 11 to 14 are one step apart with the current pair outside; the third point
        // takes 13, 15, 17 and 19, two steps apart, so its length doubles from 6 to 12. With 2 m
        // steps counted from electrode 11 the middles are 3, 5 and 10 m.
        Measured(Point(1, 11, 14, 12, 13, 3.0f, 6.0f), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
        Measured(Point(2, 12, 15, 13, 14, 5.0f, 6.0f), 40, 80, 110.25f, 4.75f, 0.5f, 1.25f);
        Measured(Point(3, 13, 19, 15, 17, 10.0f, 12.0f), 25, 100, 95.125f, 6.5f, 2.25f, 3.5f);
    }
    // A Schlumberger sounding.
    static void Sounding_Survey() {
        Profile_Survey();
        // Type 5 alone turns the survey into a sounding; the points stay those of the profile.
        Electrode_MeasurementType = 5;
    }
    // A 4 x 2 Wenner grid.
    static void Mapping_Survey() {
        Profile_Survey();
        Profiling_or_Mapping = 1;
        mGrid.MeasurementType = 0;
        mGrid.xsize = 4, mGrid.ysize = 2;
        for (int32_t k = 0; k < 8; ++k) {
            // k runs row by row, four to a row: k = 5 is electrode 16 at x = 2, y = 3 in grid cell
            // (2, 2), because the cells count from 1.
            Electrode_Positions[11 + k].x_m = 2.0 * (k % 4);
            Electrode_Positions[11 + k].y_m = 3.0 * (k / 4);
            mGrid.xy(1 + k % 4, 1 + k / 4) = 11 + k;
        }
        Electrode_num_last = 18;
        // Drops the profile's points, the third of which uses electrode 19, outside the grid. The
        // two new points take one grid row each.
        mData_ary_max = 0;
        Measured(Point(1, 11, 14, 12, 13, 0, 0), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
        Measured(Point(2, 15, 18, 16, 17, 0, 0), 40, 80, 110.25f, 4.75f, 0.5f, 1.25f);
    }
};

TEST_F(ExportFormats, EveryEntryWritesEachOfItsFilesWithADecimalPoint) {
    const std::vector<std::function<void()>> surveys = {Profile_Survey, Sounding_Survey, Mapping_Survey};
    Options_ResXDInv_save_phase = false;
    DevSettings.CheckBox_ZOND_phi = true;
    mData.f_Hz = 12.5f;
    std::set<std::string> names;
    for (const Export_Format& format : Export_Formats()) {
        SCOPED_TRACE(format.name);
        EXPECT_TRUE(names.insert(format.name).second) << "name twice";
        EXPECT_FALSE(format.files.empty());
        EXPECT_EQ(std::string(format.caption), std::string("Save in ") + format.name + " format");
        bool served = false;
        for (const auto& survey : surveys) {
            survey();
            if (!format.applies()) continue;
            served = true;
            for (const Export_File_Kind& kind : format.files) {
                const std::string ext = Export_File_Extension(kind);
                EXPECT_NE(std::string(kind.filter).find("*" + ext), std::string::npos) << kind.filter;
                const std::string name = Path(std::string("x") + kind.name_suffix + ext);
                // Both writes go to the same name, so the first result is read before the second
                // write replaces it. Identical bytes show that the comma reached no number.
                platform::DecimalSeparator_Set('.');
                ASSERT_TRUE(kind.write(name)) << name;
                const std::string with_point = Read(name);
                // Without this check two empty or absent files would compare equal below and pass.
                EXPECT_FALSE(with_point.empty() || with_point == "<no file>") << name;
                platform::DecimalSeparator_Set(',');
                ASSERT_TRUE(kind.write(name)) << name;
                EXPECT_EQ(Read(name), with_point) << name;
            }
        }
        // An entry that applies to none of the three surveys would otherwise pass without a single
        // file written.
        EXPECT_TRUE(served) << "no survey of its kind";
    }
    for (const char* name : {"Res1D", "Res2DInv", "Res3DInv", "SensInv2D", "ResistivityImager2D", "DC2dInvRes",
                             "DC2dTree", "DC3dInvRes", "EarthImager", "ZOND"})
        EXPECT_NE(Export_Format_Find(name), nullptr) << name;
    EXPECT_EQ(Export_Format_Find("Res4DInv"), nullptr);
}

// The files are Windows-1252: a profile name with umlauts comes out as single bytes wherever a file
// carries it, and no file holds UTF-8.
TEST_F(ExportFormats, ProfileNameIsWrittenInWindows1252) {
    const std::vector<std::function<void()>> surveys = {Profile_Survey, Sounding_Survey, Mapping_Survey};
    Options_ResXDInv_save_phase = false;
    int carrying = 0;
    for (const Export_Format& format : Export_Formats()) {
        SCOPED_TRACE(format.name);
        for (const auto& survey : surveys) {
            survey();
            Profile_Name = "Prüfprofil Süd";
            if (!format.applies()) continue;
            for (const Export_File_Kind& kind : format.files) {
                const std::string name = Path(std::string("x") + kind.name_suffix + Export_File_Extension(kind));
                ASSERT_TRUE(kind.write(name)) << name;
                const std::string bytes = Read(name);
                // In UTF-8 the letter ü starts with byte C3; in Windows-1252 it is the single byte
                // FC.
                EXPECT_EQ(bytes.find("\xC3"), std::string::npos) << name;
                // The literal is split because a hex escape takes in every hex digit that follows,
                // so the f and the d would otherwise become part of the escape.
                if (bytes.find("Pr\xFC""fprofil S\xFC""d") != std::string::npos) ++carrying;
            }
        }
    }
    // The count is per written file and survey, so an entry that serves several surveys can add to
    // it several times.
    EXPECT_GE(carrying, 6);  // Res1D, Res2DInv, Res3DInv, ResistivityImager2D, URF and TRN files
}

TEST_F(ExportFormats, WhichSurveysAnEntryServes) {
    struct Case {
        const char* name;
        bool profile, sounding, mapping;
    } cases[] = {
        {"Res1D", false, true, false},       {"Res2DInv", true, false, false},   {"Res3DInv", false, false, true},
        {"SensInv2D", true, true, false},    {"DC2dInvRes", true, true, false},  {"DC2dTree", false, false, true},
        {"DC3dInvRes", false, false, true},  {"EarthImager", true, true, true},  {"ZOND", true, true, true},
    };
    for (const Case& c : cases) {
        const Export_Format* f = Export_Format_Find(c.name);
        ASSERT_NE(f, nullptr) << c.name;
        // applies() takes no argument and judges the current globals, so the same entry is asked
        // again after each builder.
        Profile_Survey();
        EXPECT_EQ(f->applies(), c.profile) << c.name;
        Sounding_Survey();
        EXPECT_EQ(f->applies(), c.sounding) << c.name;
        Mapping_Survey();
        EXPECT_EQ(f->applies(), c.mapping) << c.name;
    }
}

TEST_F(ExportFormats, ZONDExtensionAndColumnsFollowTheSurvey) {
    const Export_Format* zond = Export_Format_Find("ZOND");
    ASSERT_NE(zond, nullptr);
    Profile_Survey();
    EXPECT_EQ(Export_File_Extension(zond->files[0]), ".z2d");
    ASSERT_TRUE(zond->files[0].write(Path("z.z2d")));
    // 32 characters are the whole header with its line end, so an extra column fails too; the
    // mapping header below has 49.
    EXPECT_EQ(Read(Path("z.z2d")).substr(0, 32), "C1  C2  P1  P2 ro_a res weight\r\n");
    // Mapping data always take y.
    Mapping_Survey();
    // The same file kind now answers differently, so its extension has to be asked for after the
    // survey is set.
    EXPECT_EQ(Export_File_Extension(zond->files[0]), ".z3d");
    ASSERT_TRUE(zond->files[0].write(Path("z.z3d")));
    EXPECT_EQ(Read(Path("z.z3d")).substr(0, 49), "C1x C1y C2x C2y P1x P1y P2x P2y ro_a res weight\r\n");
}

TEST_F(ExportFormats, Res2DInvEntryPassesTheOptionsSoAConfirmedSwitchStays) {
    Profile_Survey();
    Electrode_MeasurementType = 6;
    Options_ResXDInv_general_array = false;
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm, "\"Generalized array\" data format");
        // The confirmed switch is written back through the argument the entry passes. If the entry
        // passed a copy, the file would be written but the option would still be false below.
        ASSERT_TRUE(Export_Format_Find("Res2DInv")->files[0].write(Path("r.dat")));
    }
    EXPECT_TRUE(Options_ResXDInv_general_array);
}

}  // namespace
