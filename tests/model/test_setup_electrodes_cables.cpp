/*
 * Exercises the cable table that maps running electrode numbers to addresses, together with its
 * text form, its default settings, its INI keys and its section in a data file. The functions
 * called here work on globals such as eCable, eCable_numMax, Electrode_num_1st, mGrid and
 * Ini_read, so a test sets those it depends on first, the table mostly through Set_Table.
 * Mapping_Cases feeds both directions of the mapping, number to address and back. The fixtures add
 * hooks or a temporary directory, and clear the hooks again because those are global too.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <limits>
#include <string>
#include <vector>

#include "core/constvar.h"
#include "core/ini.h"
#include "core/tools_fileio.h"
#include "model/electrode_positions.h"
#include "model/mdata.h"
#include "model/mgrid.h"
#include "model/setup_electrodes_cables.h"
#include "platform/text_codec.h"
#include "tests/support/scripted_boxes.h"

namespace {

// One row of a test table. first may be greater than last, and the addresses then run downwards:
// {60, 41, true} is 20 electrodes starting at address 60.
struct Cable {
    int32_t first, last;
    bool used;
};

// The table eCable := the given cables (entries 1..n), the rest the factory's unused entries.
void Set_Table(const std::vector<Cable>& cables) {
    // Copying the whole factory table first also resets the entries behind the given ones, so
    // nothing from an earlier table stays behind.
    eCable = eCable_Default;
    // Entries are numbered 1 to 12. The flags are cleared everywhere, so only a cable in the list
    // can be used, while the entries behind it keep their factory addresses.
    for (int32_t i = 1; i <= 12; ++i) eCable[i].used = false;
    int32_t i = 0;
    for (const Cable& c : cables) {
        ++i;
        eCable[i].eNum_1st = c.first;
        eCable[i].eNum_last = c.last;
        eCable[i].used = c.used;
        eCable[i].name = std::to_string(i);
    }
    // The count covers the listed cables whether used or not: two cables of which one is unused
    // still give 2. Entries behind it are out of play, even when their used flag is set.
    eCable_numMax = i;
}

// A table, the number of its first electrode, and pairs of electrode number and expected address,
// some of them just outside the valid numbers.
struct Mapping_Case {
    const char* what;
    std::vector<Cable> table;
    int32_t first;
    std::vector<std::pair<int32_t, int32_t>> number_to_address;  // MissingValue_int: no address
};

// Numbers run on through the used cables in table order and skip the unused ones. With 1..20 used,
// 21..40 unused and 41..60 used, number 20 has address 20 and number 21 has address 41. The order
// of the entries decides, not the size of the addresses, as the rolled-on table shows: numbered
// from 21, it reaches address 1 at number 61.
const std::vector<Mapping_Case>& Mapping_Cases() {
    static const std::vector<Mapping_Case> cases = {
        {"factory table", {{1, 20, true}, {21, 40, true}, {41, 60, true}}, 1,
         {{1, 1}, {20, 20}, {21, 21}, {60, 60}, {61, MissingValue_int}, {0, MissingValue_int}}},
        {"descending cable first", {{60, 41, true}, {1, 20, true}}, 1,
         {{1, 60}, {20, 41}, {21, 1}, {40, 20}, {41, MissingValue_int}}},
        {"unused cable in between", {{1, 20, true}, {21, 40, false}, {41, 60, true}}, 1,
         {{20, 20}, {21, 41}, {40, 60}, {41, MissingValue_int}}},
        {"unused cables first and last", {{101, 120, false}, {1, 10, true}, {30, 21, true}, {50, 60, false}}, 1,
         {{1, 1}, {10, 10}, {11, 30}, {20, 21}, {21, MissingValue_int}}},
        {"numbering from 5", {{1, 20, true}, {21, 40, true}}, 5,
         {{5, 1}, {4, MissingValue_int}, {44, 40}, {45, MissingValue_int}}},
        {"negative numbers", {{1, 20, true}}, -10,
         {{-10, 1}, {9, 20}, {10, MissingValue_int}, {-11, MissingValue_int}}},
        {"rolled-on table", {{21, 40, true}, {41, 60, true}, {1, 20, true}}, 21,
         {{21, 21}, {41, 41}, {61, 1}, {80, 20}, {81, MissingValue_int}}},
        {"one-electrode cable", {{7, 7, true}, {8, 9, true}}, 1, {{1, 7}, {2, 8}, {3, 9}, {4, MissingValue_int}}},
        {"2-byte addresses", {{300, 309, true}}, 1, {{1, 300}, {10, 309}, {11, MissingValue_int}}},
    };
    return cases;
}

// Valid numbers go from first to first + total - 1, and a number outside them gives
// MissingValue_int. In the descending case number 20 lies at 60 - 19 = 41, and number 21 starts
// the next cable at address 1.
TEST(CableMapping, NumberToAddressByCase) {
    for (const Mapping_Case& c : Mapping_Cases()) {
        SCOPED_TRACE(c.what);
        Set_Table(c.table);
        Electrode_num_1st = c.first;
        for (const auto& [n, address] : c.number_to_address)
            EXPECT_EQ(eCable_Electrode_to_Address(c.first, n), address) << "electrode " << n;
        // A number that is itself missing has to stay missing, whatever the table.
        EXPECT_EQ(eCable_Electrode_to_Address(c.first, MissingValue_int), MissingValue_int);
    }
}

// Walks the valid numbers of each case and maps them to an address and back. This holds only while
// no two used cables of a case share an address, since the later cable then claims it. A case with
// overlapping cables therefore does not belong in Mapping_Cases.
TEST(CableMapping, EveryNumberComesBackFromItsAddress) {
    for (const Mapping_Case& c : Mapping_Cases()) {
        SCOPED_TRACE(c.what);
        Set_Table(c.table);
        Electrode_num_1st = c.first;
        const int32_t total = eCable_Total_Electrodes();
        // Without this a total of 0 would skip the loop below and the case would pass with nothing
        // checked.
        ASSERT_GT(total, 0);
        for (int32_t n = c.first; n < c.first + total; ++n) {
            const int32_t address = eCable_Electrode_to_Address(c.first, n);
            ASSERT_NE(address, MissingValue_int) << "electrode " << n;
            EXPECT_EQ(eCable_Address_to_Electrode(c.first, address), n) << "electrode " << n;
        }
    }
}

// Addresses outside the used cables come back unchanged, not as MissingValue_int. On the
// descending cable, address 60 is the first electrode after the 20 of cable 1, hence 21, and
// address 41 is the last, hence 40.
TEST(CableMapping, AddressOfNoUsedCableIsItsOwnNumber) {
    Set_Table({{1, 20, true}, {21, 40, false}, {60, 41, true}});
    EXPECT_EQ(eCable_Address_to_Electrode(1, 30), 30);  // on the unused cable
    EXPECT_EQ(eCable_Address_to_Electrode(1, 200), 200);
    EXPECT_EQ(eCable_Address_to_Electrode(1, 60), 21);
    EXPECT_EQ(eCable_Address_to_Electrode(1, 41), 40);
    // Two used cables sharing addresses: the later cable's electrode.
    Set_Table({{1, 20, true}, {15, 34, true}});
    // Address 15 would be number 15 on the first cable. On the second it is the first electrode
    // after 20 others, so 21.
    EXPECT_EQ(eCable_Address_to_Electrode(1, 15), 21);
}

// eCable_numMax limits what counts: entry 3 is marked as used, yet the total stays 40 and number
// 41 has no address while the count is 2.
TEST(CableMapping, OnlyEntriesInPlayCount) {
    Set_Table({{1, 20, true}, {21, 40, true}});
    eCable[3] = {41, 60, true, "3"};  // beyond eCable_numMax
    EXPECT_EQ(eCable_Total_Electrodes(), 40);
    EXPECT_EQ(eCable_Electrode_to_Address(1, 41), MissingValue_int);
    eCable_numMax = 99;  // a damaged count never reaches past the table
    // The three used cables hold 60 electrodes, so number 241 stays without an address even when
    // the count claims 99 entries.
    EXPECT_EQ(eCable_Electrode_to_Address(1, 241), MissingValue_int);
    eCable_numMax = 0;
    EXPECT_EQ(eCable_Electrode_to_Address(1, 1), MissingValue_int);
    EXPECT_EQ(eCable_Total_Electrodes(), 0);
}

// The used cables hold 20 + 20 = 40 electrodes, so the numbers with an address are 1..40 when
// counting from 1 and 11..50 when counting from 11. One number outside at either end makes the
// whole range fail. The range 10..9 holds no number and counts as true, which the loop below
// confirms by not running at all.
TEST(CableMapping, ElectrodesHaveAddresses) {
    Set_Table({{1, 20, true}, {21, 40, false}, {41, 60, true}});
    struct {
        int32_t first, from, to;
        bool expected;
    } cases[] = {
        {1, 1, 40, true}, {1, 1, 41, false}, {1, 0, 5, false}, {1, 10, 9, true},  // empty range
        {11, 11, 50, true}, {11, 10, 50, false}, {11, 11, 51, false}, {1, 40, 40, true},
    };
    for (const auto& c : cases) {
        Electrode_num_1st = c.first;
        EXPECT_EQ(eCable_Electrodes_have_Addresses(c.first, c.from, c.to), c.expected)
            << "first " << c.first << ", " << c.from << ".." << c.to;
        // The same answer as asking number by number.
        bool each = true;
        for (int32_t n = c.from; n <= c.to; ++n)
            each = each && eCable_Electrode_to_Address(c.first, n) != MissingValue_int;
        EXPECT_EQ(each, c.expected);
    }
}

// Identity means that each number from Electrode_num_1st to Electrode_num_last equals its own
// address. Starting at 2 breaks it because number 2 then gets address 1.
TEST(CableMapping, NumberingIsIdentity) {
    Set_Table({{1, 20, true}, {21, 40, true}, {41, 60, true}});
    Electrode_num_1st = 1;
    Electrode_num_last = 60;
    EXPECT_TRUE(eCable_Numbering_is_Identity());
    Electrode_num_last = 61;  // one electrode without address
    EXPECT_FALSE(eCable_Numbering_is_Identity());
    Electrode_num_last = 60;
    Electrode_num_1st = 2;
    EXPECT_FALSE(eCable_Numbering_is_Identity());
    Electrode_num_1st = 1;
    // The cable covers the same addresses 1..20, but backwards: number 1 lies at address 20.
    Set_Table({{20, 1, true}});
    Electrode_num_last = 20;
    EXPECT_FALSE(eCable_Numbering_is_Identity());
    Set_Table({{1, 20, true}, {21, 40, false}, {41, 60, true}});
    EXPECT_TRUE(eCable_Numbering_is_Identity());  // 1..20 only
    // Number 21 skips the unused cable and lands on address 41, so stretching the range by one
    // ends the identity.
    Electrode_num_last = 21;
    EXPECT_FALSE(eCable_Numbering_is_Identity());
}

// The flag limits the search to used cables: with it the unused 200..300 is ignored and the
// highest address is 60, without it 300. Both ends of a cable are compared, because on a
// descending one such as 60..41 the first address is the higher.
TEST(CableMapping, MinMaxAddresses) {
    Set_Table({{60, 41, true}, {200, 300, false}, {5, 20, true}});
    int32_t lo = 0, hi = 0;
    eCable_set_min_max_addresses(true, lo, hi);
    EXPECT_EQ(lo, 5);
    EXPECT_EQ(hi, 60);
    eCable_set_min_max_addresses(false, lo, hi);
    EXPECT_EQ(lo, 5);
    EXPECT_EQ(hi, 300);
    Set_Table({{1, 20, false}});
    eCable_set_min_max_addresses(true, lo, hi);
    // With no used cable nothing replaces these two values, so the pair is then not an address
    // range.
    EXPECT_EQ(lo, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(hi, MissingValue_int);
}

// Without roll back, the roll-on electrode is the first one of the last used cable: 41 of 60 in
// the factory table. With roll back it is the last one of the first used cable, 20. A single cable
// gives its first electrode in both modes. Numbered from 21, three cables of 20 start their last
// one at 21 + 40 = 61 and end at 80.
TEST(CableMapping, LastElectrodeAndRollOnFirst) {
    struct {
        const char* what;
        std::vector<Cable> table;
        int32_t first;
        bool rollback;
        int32_t rollOnFirst, last;
    } cases[] = {
        {"factory", {{1, 20, true}, {21, 40, true}, {41, 60, true}}, 1, false, 41, 60},
        {"factory, roll back", {{1, 20, true}, {21, 40, true}, {41, 60, true}}, 1, true, 20, 60},
        {"numbered from 21", {{21, 40, true}, {41, 60, true}, {1, 20, true}}, 21, false, 61, 80},
        {"unused in between", {{1, 20, true}, {21, 40, false}, {41, 50, true}}, 1, false, 21, 30},
        {"unused first, roll back", {{1, 20, false}, {21, 40, true}, {41, 50, true}}, 1, true, 20, 30},
        {"one cable", {{60, 41, true}}, 1, false, 1, 20},
        {"one cable, roll back", {{60, 41, true}}, 1, true, 1, 20},
        {"no used cable", {{1, 20, false}}, 7, false, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Set_Table(c.table);
        electrode_rollback = c.rollback;
        int32_t r = 0, last = 0;
        eCable_Calc_Last_Electrode(c.first, r, last);
        EXPECT_EQ(r, c.rollOnFirst);
        EXPECT_EQ(last, c.last);
        // Without used cables the formula would give 7 + 0 - 1 = 6, while the expected last
        // electrode is the first number itself, 7.
        if (eCable_Total_Electrodes() > 0) {
            EXPECT_EQ(last, c.first + eCable_Total_Electrodes() - 1);
        }
    }
}

// The table has 60 electrodes, 20 of them on the first cable. In each grid accepted here xsize
// times ysize is 60 and xsize divides 20, as in 5 x 12. 7 x 9 holds 63 and 10 x 5 only 50, so both
// fail. 1 x 60 meets both conditions and is still refused.
TEST(CableMapping, FitsMappingGrid) {
    Set_Table({{1, 20, true}, {21, 40, true}, {41, 60, true}});
    struct {
        int32_t xs, ys;
        bool fits;
    } cases[] = {{10, 6, true}, {20, 3, true}, {5, 12, true}, {7, 9, false}, {1, 60, false},
                 {40, 2, false}, {10, 5, false}, {4, 15, true}};
    for (const auto& c : cases) {
        mGrid.xsize = c.xs;
        mGrid.ysize = c.ys;
        EXPECT_EQ(eCable_Fits_Mapping_Grid(), c.fits) << c.xs << " x " << c.ys;
    }
    // The first used cable counts, not the first entry.
    Set_Table({{1, 5, false}, {1, 10, true}, {11, 20, true}});
    // Entry 2 has 10 electrodes, which a row of 10 divides, and 10 x 2 is the total of 20.
    // Measured by the 5 electrodes of entry 1, the same grid would not fit.
    mGrid.xsize = 10;
    mGrid.ysize = 2;
    EXPECT_TRUE(eCable_Fits_Mapping_Grid());
}

// Each entry gives first address, last address and used flag as 1 or 0, joined by single blanks
// with none at the end. A descending cable keeps its direction, 40 21. An unused entry is written
// too, so positions in the text match the entries.
TEST(CableTableText, WritesThreeNumbersPerEntryInPlay) {
    Set_Table({{1, 20, true}, {40, 21, false}, {41, 60, true}});
    EXPECT_EQ(eCable_Table_to_String(), "1 20 1 40 21 0 41 60 1");
    eCable_numMax = 0;
    EXPECT_EQ(eCable_Table_to_String(), "");
}

// eCable_numMax decides how many entries are filled. The text has 7 of the 9 fields for three
// entries, so it ends after the first address of entry 3. Names are not part of the text and stay
// as they were.
TEST(CableTableText, ReadsFieldsIntoEntriesInPlay) {
    Set_Table({{1, 1, false}, {1, 1, false}, {1, 1, false}});
    eCable[4] = {7, 8, true, "4"};
    eCable_Table_from_String("101 120 1 140 121 0 300");
    EXPECT_EQ(eCable[1].eNum_1st, 101);
    EXPECT_EQ(eCable[1].eNum_last, 120);
    EXPECT_TRUE(eCable[1].used);
    EXPECT_EQ(eCable[2].eNum_1st, 140);
    EXPECT_FALSE(eCable[2].used);
    EXPECT_EQ(eCable[3].eNum_1st, 300);  // fields missing behind it read 0
    EXPECT_EQ(eCable[3].eNum_last, 0);
    EXPECT_FALSE(eCable[3].used);
    EXPECT_EQ(eCable[4].eNum_1st, 7);  // beyond eCable_numMax: untouched
    EXPECT_EQ(eCable[3].name, "3");
    // Round trip.
    Set_Table({{60, 41, true}, {1, 20, false}, {21, 40, true}});
    const std::string text = eCable_Table_to_String();
    // Three entries have to be in play before reading, because the text holds no count. Zeroing
    // them first makes sure that the values compared below come from the text.
    Set_Table({{0, 0, false}, {0, 0, false}, {0, 0, false}});
    eCable_Table_from_String(text);
    EXPECT_EQ(eCable_Table_to_String(), text);
}

// Supplies the two hooks of the free cable search: one answers whether all electrodes were
// measured, the other receives the result of a scan. The state is static because the hook
// functions are static and have no fixture object to reach. It outlives a test, so SetUp resets
// it.
class FreeCables : public ::testing::Test {
protected:
    static bool All_Measured() { return all_measured; }
    static inline bool all_measured = true;
    // Keeps the arguments of the last call only. The counter tells whether and how often a scan
    // was reported.
    static void Show(const std::string& text, int32_t from, int32_t to) {
        ++shown_count;
        shown_text = text;
        shown_from = from;
        shown_to = to;
    }
    static inline int shown_count = 0;
    static inline std::string shown_text;
    static inline int32_t shown_from = 0, shown_to = 0;

    void SetUp() override {
        all_measured = true;
        // Only the counter is reset. The text and the range may still hold values of an earlier
        // test, so they mean something only after a scan.
        shown_count = 0;
        eCable_MeasureR_all_Electrodes_measured_hook = All_Measured;
        eCable_Free_Cables_Show_hook = Show;
        mData_ary_reset();
        // The unused entry 2 makes table entries and ordinals differ: entry 3 is the second used
        // cable and entry 4 the third.
        Set_Table({{1, 20, true}, {21, 40, false}, {60, 41, true}, {61, 80, true}});
        Electrode_num_1st = 1;
    }
    void TearDown() override {
        eCable_MeasureR_all_Electrodes_measured_hook = nullptr;
        eCable_Free_Cables_Show_hook = nullptr;
    }
    // Appends a point. Points are numbered from 1, so the maximum is raised first and then serves
    // as the index of the new point.
    static void Add(int32_t A, int32_t B, int32_t M, int32_t N) {
        ++mData_ary_max;
        mData_ary[mData_ary_max].A = A;
        mData_ary[mData_ary_max].B = B;
        mData_ary[mData_ary_max].M = M;
        mData_ary[mData_ary_max].N = N;
    }
};

// A used cable is free when no point after mData_ary_JustNow needs one of its addresses. After
// point 1, point 2 still needs the first and second cable and point 3 the third, so none is free.
// After point 2 only point 3 remains, which leaves cables 1 and 2 free.
TEST_F(FreeCables, NamesUsedCablesThatNoPointStillNeeds) {
    // Electrodes 1..20 on the first used cable, 21..40 on addresses 60..41, 41..60 on 61..80.
    Add(1, 4, 2, 3);       // first used cable only
    Add(18, 24, 20, 22);   // first and second
    Add(45, 48, 46, MissingValue_int);  // third, with N at the terminal
    mData_ary_JustNow = 0;
    std::string text;
    EXPECT_FALSE(eCable_Find_free_Cables(true, text));
    EXPECT_EQ(text, "");

    mData_ary_JustNow = 1;  // the first point is measured
    EXPECT_FALSE(eCable_Find_free_Cables(true, text));
    mData_ary_JustNow = 2;
    EXPECT_TRUE(eCable_Find_free_Cables(true, text));
    EXPECT_EQ(text, "Cable 1,2 free");  // ordinals among the used cables, not table entries
    EXPECT_EQ(shown_count, 3);  // once per scan
    EXPECT_EQ(shown_text, text);
    // The reported range is the points still to come, from mData_ary_JustNow + 1 = 3 to
    // mData_ary_max = 3.
    EXPECT_EQ(shown_from, 3);
    EXPECT_EQ(shown_to, 3);

    ProgrammSprache = 1;
    EXPECT_TRUE(eCable_Find_free_Cables(true, text));
    EXPECT_EQ(text, "Kabel 1,2 frei");
}

// Only the second used cable is needed. A comparison that left out its end addresses, or took
// eNum_1st as the lower bound, would list it as free as well.
TEST_F(FreeCables, AnAddressAtEitherEndCountsAsNeeded) {
    Add(21, 40, 21, 40);  // addresses 60 and 41: both ends of the descending cable
    std::string text;
    EXPECT_TRUE(eCable_Find_free_Cables(true, text));
    EXPECT_EQ(text, "Cable 1,3 free");
}

// Takes away one condition at a time and restores it before the next. The result text has to be
// cleared even when the search is refused, so an old text cannot pass for a new result.
TEST_F(FreeCables, NothingUnlessEveryConditionHolds) {
    Add(1, 4, 2, 3);
    std::string text = "old";
    EXPECT_FALSE(eCable_Find_free_Cables(false, text));
    EXPECT_EQ(text, "");
    all_measured = false;
    EXPECT_FALSE(eCable_Find_free_Cables(true, text));
    all_measured = true;
    eCable_MeasureR_all_Electrodes_measured_hook = nullptr;  // not known: no cable is free
    EXPECT_FALSE(eCable_Find_free_Cables(true, text));
    eCable_MeasureR_all_Electrodes_measured_hook = All_Measured;
    ProgrammModus_Light = true;
    EXPECT_FALSE(eCable_Find_free_Cables(true, text));
    ProgrammModus_Light = false;
    // With everything restored the same point does yield free cables, so the refusals above come
    // from the conditions and not from the data.
    EXPECT_TRUE(eCable_Find_free_Cables(true, text));
    // From here on the counter has to stay at 0: neither an empty point list nor a table without
    // used cables may start a scan.
    shown_count = 0;
    mData_ary_max = 0;
    EXPECT_FALSE(eCable_Find_free_Cables(true, text));
    Add(1, 4, 2, 3);
    for (int32_t i = 1; i <= 12; ++i) eCable[i].used = false;
    EXPECT_FALSE(eCable_Find_free_Cables(true, text));
    EXPECT_EQ(shown_count, 0);  // the developer window saw no scan
}

// Sets values that differ from the defaults first, so that an untouched one shows. Both functions
// set the table as well as the electrode numbering, start and separation.
TEST(CableDefaults, FactoryAndUserDefault) {
    Set_Table({{60, 41, true}});
    Electrode_num_start = 9;
    Electrode_m = 2.0f;
    eCable_Default_Settings();
    EXPECT_EQ(eCable_numMax, 3);
    EXPECT_EQ(eCable_Table_to_String(), "1 20 1 21 40 1 41 60 1");
    // Entry 12 is out of play with a count of 3, but it still gets its factory addresses.
    EXPECT_EQ(eCable[12].eNum_last, 240);
    EXPECT_EQ(Electrode_num_start, 1);
    EXPECT_FLOAT_EQ(Electrode_start_m, 0.0f);
    EXPECT_FLOAT_EQ(Electrode_m, 5.0f);
    EXPECT_EQ(Electrode_num_1st, 1);

    eCable_UserDef = eCable_Default;
    eCable_UserDef[1] = {101, 150, true, "A"};
    eCable_UserDef_num = 1;
    // The fields are num_start, start_m, separation_m and num_1st. The numbers 3 and -4 differ so
    // that mixing up reference electrode and first electrode would show below.
    eCable_UserDef_Electrodes = {3, 10.0f, 2.5f, -4};
    eCable_Set_User_Default();
    EXPECT_EQ(eCable_numMax, 1);
    EXPECT_EQ(eCable[1].name, "A");
    EXPECT_EQ(eCable_Table_to_String(), "101 150 1");
    EXPECT_EQ(Electrode_num_start, 3);
    EXPECT_FLOAT_EQ(Electrode_start_m, 10.0f);
    EXPECT_FLOAT_EQ(Electrode_m, 2.5f);
    EXPECT_EQ(Electrode_num_1st, -4);
    // The separation becomes the grid spacing in both directions, and the grid starts at the
    // reference electrode: cell (1, 1) holds electrode 3, one spacing of 2.5 m along x and y.
    EXPECT_FLOAT_EQ(mGrid.xspacing_m, 2.5f);
    EXPECT_FLOAT_EQ(mGrid.yspacing_m, 2.5f);
    EXPECT_EQ(mGrid_Enum(1, 1), 3);
    EXPECT_DOUBLE_EQ(Electrode_Positions[3].x_m, 2.5);
    EXPECT_DOUBLE_EQ(Electrode_Positions[3].y_m, 2.5);
    // A reference electrode outside the position table touches no position.
    eCable_UserDef_Electrodes.num_start = 5000;
    EXPECT_NO_THROW(eCable_Set_User_Default());
}

// Points the INI path to a new temporary directory, so each test starts without a file. Write and
// Read call the same function, which takes its direction from Ini_read: 0 writes, 1 reads.
class CableIni : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ProgrammPfadIniName = dir.filePath("Velmora.INI").toStdString();
    }
    // Returns the bytes undecoded, so the tests can check the CR LF line ends too.
    std::string Ini_Text() const {
        std::string b;
        platform::Read_File_Bytes(ProgrammPfadIniName, b);
        return b;
    }
    static void Write() {
        Ini_read = 0;
        eCable_Readwrite_INI();
    }
    static void Read() {
        Ini_read = 1;
        eCable_Readwrite_INI();
    }
    QTemporaryDir dir;
};

TEST_F(CableIni, TablesAndUserDefaultComeBack) {
    Set_Table({{60, 41, true}, {1, 20, false}, {300, 320, true}});
    eCable[2].name = "spare";
    eCable_UserDef = eCable_Default;
    eCable_UserDef[1] = {5, 24, true, "own name"};
    eCable_UserDef[2] = {44, 25, false, "x"};
    eCable_UserDef_num = 2;
    eCable_UserDef_Electrodes = {3, 12.5f, 2.0f, 7};
    Write();

    const std::string text = Ini_Text();
    EXPECT_NE(text.find("[Cable setup]\r\nnumber of cables=3\r\n"), std::string::npos);
    EXPECT_NE(text.find("[Cable(2)]\r\nElectrode 1st=1\r\nElectrode last=20\r\nused=0\r\nname=spare\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("[Cable User Def(1)]\r\nElectrode 1st=5\r\nElectrode last=24\r\nused=1\r\nname=own name\r\n"),
              std::string::npos);
    // Metre values are seven characters wide with three decimals, which puts one blank before
    // 12.500 and two before 2.000.
    EXPECT_NE(text.find("[Cable User Def electrodes]\r\nStart num=3\r\nStart (m)= 12.500\r\n"
                        "Separation (m)=  2.000\r\n1st num=7\r\n"),
              std::string::npos);

    // Overwrites what was just written, so that the values checked after Read can only come from
    // the file.
    Set_Table({{1, 1, false}});
    eCable_UserDef = eCable_Default;
    eCable_UserDef_num = 0;
    eCable_UserDef_Electrodes = {};
    Read();
    EXPECT_EQ(eCable_numMax, 3);
    EXPECT_EQ(eCable_Table_to_String(), "60 41 1 1 20 0 300 320 1");
    EXPECT_EQ(eCable[2].name, "spare");
    EXPECT_EQ(eCable_UserDef_num, 2);
    EXPECT_EQ(eCable_UserDef[1].eNum_1st, 5);
    EXPECT_EQ(eCable_UserDef[2].eNum_last, 25);
    EXPECT_FALSE(eCable_UserDef[2].used);
    EXPECT_EQ(eCable_UserDef[1].name, "1");  // the user default's names are not read back
    EXPECT_EQ(eCable_UserDef_Electrodes.num_start, 3);  // reference and first electrode stay apart
    EXPECT_EQ(eCable_UserDef_Electrodes.num_1st, 7);
    EXPECT_FLOAT_EQ(eCable_UserDef_Electrodes.start_m, 12.5f);
    EXPECT_FLOAT_EQ(eCable_UserDef_Electrodes.separation_m, 2.0f);
    // Reading also brings the address limits up to date. They span the used cables 60..41 and
    // 300..320; the unused 1..20 is left out, or the minimum would be 1.
    EXPECT_EQ(eCable_addressMin_used, 41);
    EXPECT_EQ(eCable_addressMax_used, 320);
}

// Missing keys give the factory values and do not keep what memory held: the cable 60..41 and the
// user count 9 are both replaced.
TEST_F(CableIni, EmptyFileGivesTheFactoryValues) {
    Set_Table({{60, 41, true}});
    eCable_UserDef_num = 9;
    eCable_UserDef_Electrodes = {3, 12.5f, 2.0f, 7};
    Read();
    EXPECT_EQ(eCable_numMax, 3);
    EXPECT_EQ(eCable_Table_to_String(), "1 20 1 21 40 1 41 60 1");
    EXPECT_EQ(eCable[1].name, "1");
    EXPECT_EQ(eCable_UserDef_num, 3);
    EXPECT_EQ(eCable_UserDef_Electrodes.num_start, 1);
    EXPECT_EQ(eCable_UserDef_Electrodes.num_1st, 1);
    EXPECT_FLOAT_EQ(eCable_UserDef_Electrodes.start_m, 0.0f);
    EXPECT_FLOAT_EQ(eCable_UserDef_Electrodes.separation_m, 5.0f);
    EXPECT_TRUE(Ini_IsNew());  // reading writes nothing
}

// Without a 1st num key the first electrode takes the 7 of Start num, not the factory value 1.
TEST_F(CableIni, OlderFileWithOneStartNumberGivesItToBoth) {
    ASSERT_TRUE(platform::Write_File_Atomic(
        ProgrammPfadIniName, "[Cable User Def electrodes]\r\nStart num=7\r\nStart (m)=0.000\r\n"
                             "Separation (m)=5.000\r\n"));
    Read();
    EXPECT_EQ(eCable_UserDef_Electrodes.num_start, 7);
    EXPECT_EQ(eCable_UserDef_Electrodes.num_1st, 7);
}

// The tables end at entry 12, so a larger count would lead past them. 40 is far above the limit
// and 13 is the first value above it. Entry 12 has no section in the file and gets its factory
// address 221.
TEST_F(CableIni, CountsAboveTwelveAreCut) {
    ASSERT_TRUE(platform::Write_File_Atomic(ProgrammPfadIniName,
                                            "[Cable setup]\r\nnumber of cables=40\r\n"
                                            "[Cable User Def cables]\r\nnum=13\r\n"));
    EXPECT_NO_THROW(Read());
    EXPECT_EQ(eCable_numMax, 12);
    EXPECT_EQ(eCable_UserDef_num, 12);
    EXPECT_EQ(eCable[12].eNum_1st, 221);
}

TEST_F(CableIni, ProfileKeysFollowInTheSameDirection) {
    // Static because the lambda below captures nothing. It keeps its content when the test is
    // repeated in one process, hence the clear.
    static std::vector<int32_t> directions;
    directions.clear();
    eCable_Profile_Readwrite_INI_hook = [] { directions.push_back(Ini_read); };
    Write();
    Read();
    eCable_Profile_Readwrite_INI_hook = nullptr;
    EXPECT_EQ(directions, (std::vector<int32_t>{0, 1}));
}

// Any direction other than the two known ones has to leave both the table and the file alone; 2
// serves as the example.
TEST_F(CableIni, NoDirectionTouchesNothing) {
    Ini_read = 2;
    Set_Table({{60, 41, true}});
    eCable_Readwrite_INI();
    EXPECT_EQ(eCable_Table_to_String(), "60 41 1");
    EXPECT_TRUE(Ini_IsNew());
}

// Writes and reads a file through the FileIO functions, which work on one open file without a
// handle. A helper therefore opens, transfers and closes in one go; the first argument of
// FileIO_open is 0 to write and 1 to read.
class CableFile : public ::testing::Test {
protected:
    std::string Path() const { return dir.filePath("a.tx0").toStdString(); }
    // The file is in Windows-1252, so it is decoded to UTF-8 before being split into lines.
    std::vector<std::string> Lines() const {
        std::string b;
        platform::Read_File_Bytes(Path(), b);
        return platform::Split_Lines(platform::Cp1252_to_Utf8(b));
    }
    void Write_Lines(const std::vector<std::string>& lines) {
        bool ok = false;
        FileIO_open(0, false, Path(), ok);
        ASSERT_TRUE(ok);
        for (const auto& l : lines) FileIO_writeln(l);
        FileIO_close();
    }
    void Write_Section() {
        bool ok = false;
        FileIO_open(0, false, Path(), ok);
        ASSERT_TRUE(ok);
        eCable_Readwrite_To_File('w');
        FileIO_close();
    }
    void Read_Section(char letter = 'r') {
        bool ok = false;
        FileIO_open(1, false, Path(), ok);
        ASSERT_TRUE(ok);
        eCable_Readwrite_To_File(letter);
        FileIO_close();
    }
    void TearDown() override {
        // A failed assertion can leave a test with the file still open, so it is closed here
        // before the directory goes away.
        FileIO_close();
        eCable_File_Read_Address_Mode_hook = nullptr;
        eCable_Check_Report_Lines_hook = nullptr;
    }
    QTemporaryDir dir;
};

// The section has two head lines and three lines per entry, 2 + 3 * 3 = 11, so the lines of cable
// 3 start at index 8. The head line is filled with stars to 124 characters, 17 of them taken by
// its text. The count names the used cables, 2, although all three entries are written.
TEST_F(CableFile, SectionLinesAsWritten) {
    Set_Table({{1, 20, true}, {21, 40, false}, {160, 141, true}});
    Write_Section();
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "* Cable settings " + std::string(124 - 17, '*'));
    EXPECT_EQ(lines[1], "* Number of used cables =  2");
    EXPECT_EQ(lines[2], "* Cable(1) used  = 1");
    EXPECT_EQ(lines[3], "* Cable(1) Electrode 1st  =   1");
    EXPECT_EQ(lines[4], "* Cable(1) Electrode last =  20");
    EXPECT_EQ(lines[5], "* Cable(2) used  = 0");
    EXPECT_EQ(lines[9], "* Cable(3) Electrode 1st  = 160");
    EXPECT_EQ(lines[10], "* Cable(3) Electrode last = 141");
}

// After reading, eCable_numMax is the highest used entry, 3. It is neither the number of used
// cables, 2, nor the four entries in the file. Names are not stored in the section, so the name
// left comes back as 1.
TEST_F(CableFile, SectionComesBackAndTheCountIsTheHighestUsedCable) {
    Set_Table({{1, 20, true}, {21, 40, false}, {160, 141, true}, {61, 80, false}});
    eCable[1].name = "left";
    Write_Section();
    static int address_steps = 0;
    address_steps = 0;
    eCable_File_Read_Address_Mode_hook = [] { ++address_steps; };
    // Five used entries are in memory before the read. Entry 5 is not in the file, so it shows
    // whether old values are cleared.
    Set_Table({{5, 6, true}, {7, 8, true}, {9, 10, true}, {11, 12, true}, {13, 14, true}});
    Read_Section('r');
    EXPECT_EQ(eCable_numMax, 3);
    EXPECT_EQ(eCable_Table_to_String(), "1 20 1 21 40 0 160 141 1");
    EXPECT_EQ(eCable[1].name, "1");
    EXPECT_EQ(eCable[4].eNum_1st, 61);  // kept from the file, though not in play
    EXPECT_FALSE(eCable[4].used);
    EXPECT_EQ(eCable[5].eNum_1st, -1);  // absent from the file
    EXPECT_FALSE(eCable[5].used);
    EXPECT_EQ(eCable_addressMin_used, 1);
    EXPECT_EQ(eCable_addressMax_used, 160);
    EXPECT_EQ(address_steps, 1);
    Read_Section('x');  // any letter but w reads
    EXPECT_EQ(eCable_numMax, 3);
}

// Without used keys a cable counts as used when both of its addresses are given. Cable 2 has only
// a first address and drops out, which leaves 20 + 20 = 40 electrodes. The stated number of 2 does
// not limit the table, as cable 3 is still taken.
TEST_F(CableFile, OlderFilesWithoutUsedKeysUseTheCablesTheyName) {
    Write_Lines({"* Cable settings ****", "* Number of used cables =  2", "* Cable(1) Electrode 1st  =   1",
                 "* Cable(1) Electrode last =  20", "* Cable(2) Electrode 1st  =  21",
                 "* Cable(3) Electrode 1st  =  41", "* Cable(3) Electrode last =  60"});
    Read_Section();
    EXPECT_TRUE(eCable[1].used);
    EXPECT_FALSE(eCable[2].used);  // one address only
    EXPECT_TRUE(eCable[3].used);
    EXPECT_EQ(eCable_numMax, 3);
    EXPECT_EQ(eCable_Total_Electrodes(), 40);
}

// Neither a missing hook nor an empty report may write anything, not even the head line.
TEST_F(CableFile, CheckResultsWrittenOnlyWithAReport) {
    bool ok = false;
    FileIO_open(0, false, Path(), ok);
    eCable_Write_Check_Results();  // no report window
    static std::vector<std::string> report;
    report.clear();
    eCable_Check_Report_Lines_hook = [] { return report; };
    eCable_Write_Check_Results();  // an empty report
    FileIO_close();
    EXPECT_TRUE(Lines().empty());

    // The report covers the special lines: empty lines and lines of dashes are dropped, and a line
    // containing a break becomes two lines, each with its own star. The simulation note comes
    // directly after the head line.
    report = {"2024-05-01 Velmora v 1.0", "", "------------------", "First electrode = electrode[1]", "a\r\nb",
              "---", "last"};
    ProgrammSimulation = true;
    FileIO_open(0, false, Path(), ok);
    eCable_Write_Check_Results();
    FileIO_close();
    const std::vector<std::string> expected = {"* Cable check results " + std::string(124 - 22, '*'),
                                               "* simulation mode",
                                               "* 2024-05-01 Velmora v 1.0",
                                               "* First electrode = electrode[1]",
                                               "* a",
                                               "* b",
                                               "* last"};
    EXPECT_EQ(Lines(), expected);
}

}  // namespace
