#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/constvar.h"
#include "model/mdata.h"
#include "model/setup_electrodes_cables.h"

namespace {

struct Cable {
    int32_t first, last;
    bool used;
};

// The table eCable := the given cables (entries 1..n), the rest the factory's unused entries.
void Set_Table(const std::vector<Cable>& cables) {
    eCable = eCable_Default;
    for (int32_t i = 1; i <= 12; ++i) eCable[i].used = false;
    int32_t i = 0;
    for (const Cable& c : cables) {
        ++i;
        eCable[i].eNum_1st = c.first;
        eCable[i].eNum_last = c.last;
        eCable[i].used = c.used;
        eCable[i].name = std::to_string(i);
    }
    eCable_numMax = i;
}

struct Mapping_Case {
    const char* what;
    std::vector<Cable> table;
    int32_t first;
    std::vector<std::pair<int32_t, int32_t>> number_to_address;  // MissingValue_int: no address
};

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
        {"negative numbers", {{1, 20, true}}, -10, {{-10, 1}, {9, 20}, {10, MissingValue_int}, {-11, MissingValue_int}}},
        {"rolled-on table", {{21, 40, true}, {41, 60, true}, {1, 20, true}}, 21,
         {{21, 21}, {41, 41}, {61, 1}, {80, 20}, {81, MissingValue_int}}},
        {"one-electrode cable", {{7, 7, true}, {8, 9, true}}, 1, {{1, 7}, {2, 8}, {3, 9}, {4, MissingValue_int}}},
        {"2-byte addresses", {{300, 309, true}}, 1, {{1, 300}, {10, 309}, {11, MissingValue_int}}},
    };
    return cases;
}

TEST(CableMapping, NumberToAddressByCase) {
    for (const Mapping_Case& c : Mapping_Cases()) {
        SCOPED_TRACE(c.what);
        Set_Table(c.table);
        Electrode_num_1st = c.first;
        for (const auto& [n, address] : c.number_to_address)
            EXPECT_EQ(eCable_Electrode_to_Address(c.first, n), address) << "electrode " << n;
        EXPECT_EQ(eCable_Electrode_to_Address(c.first, MissingValue_int), MissingValue_int);
    }
}

TEST(CableMapping, EveryNumberComesBackFromItsAddress) {
    for (const Mapping_Case& c : Mapping_Cases()) {
        SCOPED_TRACE(c.what);
        Set_Table(c.table);
        Electrode_num_1st = c.first;
        const int32_t total = eCable_Total_Electrodes();
        ASSERT_GT(total, 0);
        for (int32_t n = c.first; n < c.first + total; ++n) {
            const int32_t address = eCable_Electrode_to_Address(c.first, n);
            ASSERT_NE(address, MissingValue_int) << "electrode " << n;
            EXPECT_EQ(eCable_Address_to_Electrode(c.first, address), n) << "electrode " << n;
        }
    }
}

TEST(CableMapping, AddressOfNoUsedCableIsItsOwnNumber) {
    Set_Table({{1, 20, true}, {21, 40, false}, {60, 41, true}});
    EXPECT_EQ(eCable_Address_to_Electrode(1, 30), 30);  // on the unused cable
    EXPECT_EQ(eCable_Address_to_Electrode(1, 200), 200);
    EXPECT_EQ(eCable_Address_to_Electrode(1, 60), 21);
    EXPECT_EQ(eCable_Address_to_Electrode(1, 41), 40);
    // Two used cables sharing addresses: the later cable's electrode.
    Set_Table({{1, 20, true}, {15, 34, true}});
    EXPECT_EQ(eCable_Address_to_Electrode(1, 15), 21);
}

TEST(CableMapping, OnlyEntriesInPlayCount) {
    Set_Table({{1, 20, true}, {21, 40, true}});
    eCable[3] = {41, 60, true, "3"};  // beyond eCable_numMax
    EXPECT_EQ(eCable_Total_Electrodes(), 40);
    EXPECT_EQ(eCable_Electrode_to_Address(1, 41), MissingValue_int);
    eCable_numMax = 99;  // a damaged count never reaches past the table
    EXPECT_EQ(eCable_Electrode_to_Address(1, 241), MissingValue_int);
    eCable_numMax = 0;
    EXPECT_EQ(eCable_Electrode_to_Address(1, 1), MissingValue_int);
    EXPECT_EQ(eCable_Total_Electrodes(), 0);
}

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
    Set_Table({{20, 1, true}});
    Electrode_num_last = 20;
    EXPECT_FALSE(eCable_Numbering_is_Identity());
    Set_Table({{1, 20, true}, {21, 40, false}, {41, 60, true}});
    EXPECT_TRUE(eCable_Numbering_is_Identity());  // 1..20 only
    Electrode_num_last = 21;
    EXPECT_FALSE(eCable_Numbering_is_Identity());
}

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
    EXPECT_EQ(lo, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(hi, MissingValue_int);
}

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
        if (eCable_Total_Electrodes() > 0) {
            EXPECT_EQ(last, c.first + eCable_Total_Electrodes() - 1);
        }
    }
}

TEST(CableTableText, WritesThreeNumbersPerEntryInPlay) {
    Set_Table({{1, 20, true}, {40, 21, false}, {41, 60, true}});
    EXPECT_EQ(eCable_Table_to_String(), "1 20 1 40 21 0 41 60 1");
    eCable_numMax = 0;
    EXPECT_EQ(eCable_Table_to_String(), "");
}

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
    Set_Table({{0, 0, false}, {0, 0, false}, {0, 0, false}});
    eCable_Table_from_String(text);
    EXPECT_EQ(eCable_Table_to_String(), text);
}

class FreeCables : public ::testing::Test {
protected:
    static bool All_Measured() { return all_measured; }
    static inline bool all_measured = true;
    static void Show(const std::string& text, int32_t from, int32_t to) {
        shown_text = text;
        shown_from = from;
        shown_to = to;
    }
    static inline std::string shown_text;
    static inline int32_t shown_from = 0, shown_to = 0;

    void SetUp() override {
        all_measured = true;
        shown_text = "?";
        eCable_MeasureR_all_Electrodes_measured_hook = All_Measured;
        eCable_Free_Cables_Show_hook = Show;
        mData_ary_reset();
        Set_Table({{1, 20, true}, {21, 40, false}, {60, 41, true}, {61, 80, true}});
        Electrode_num_1st = 1;
    }
    void TearDown() override {
        eCable_MeasureR_all_Electrodes_measured_hook = nullptr;
        eCable_Free_Cables_Show_hook = nullptr;
    }
    static void Add(int32_t A, int32_t B, int32_t M, int32_t N) {
        ++mData_ary_max;
        mData_ary[mData_ary_max].A = A;
        mData_ary[mData_ary_max].B = B;
        mData_ary[mData_ary_max].M = M;
        mData_ary[mData_ary_max].N = N;
    }
};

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
    EXPECT_EQ(shown_text, text);
    EXPECT_EQ(shown_from, 3);
    EXPECT_EQ(shown_to, 3);

    ProgrammSprache = 1;
    EXPECT_TRUE(eCable_Find_free_Cables(true, text));
    EXPECT_EQ(text, "Kabel 1,2 frei");
}

TEST_F(FreeCables, AnAddressAtEitherEndCountsAsNeeded) {
    Add(21, 40, 21, 40);  // addresses 60 and 41: both ends of the descending cable
    std::string text;
    EXPECT_TRUE(eCable_Find_free_Cables(true, text));
    EXPECT_EQ(text, "Cable 1,3 free");
}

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
    EXPECT_TRUE(eCable_Find_free_Cables(true, text));
    shown_text = "?";
    mData_ary_max = 0;
    EXPECT_FALSE(eCable_Find_free_Cables(true, text));
    Add(1, 4, 2, 3);
    for (int32_t i = 1; i <= 12; ++i) eCable[i].used = false;
    EXPECT_FALSE(eCable_Find_free_Cables(true, text));
    EXPECT_EQ(shown_text, "?");  // the developer window saw no scan
}

}  // namespace
