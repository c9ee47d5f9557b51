#include <gtest/gtest.h>

#include <utility>

#include "model/adevice_tables.h"
#include "core/constvar.h"
#include "model/geofactor.h"
#include "model/mdata.h"
#include "core/tools.h"
#include "platform/clock.h"
#include "tests/support/scripted_boxes.h"

namespace {

bool Missing(float x) { return Is_Missing(double(x)); }

class MeasurementList : public ::testing::Test {
protected:
    void SetUp() override {
        for (int k = 1; k <= 10; ++k) aDevice_f_Hz[k] = 0.5f * float(k);
        aDevice_I_uA[1] = 100.0f;  // 0.1 mA smallest current
        mData_ary_reset();
        mData_ary_TooMany_shown = false;
    }
};

TEST_F(MeasurementList, ResetLeavesEveryEntryNumberedAndUnmeasured) {
    EXPECT_EQ(mData_ary_max, 0);
    EXPECT_EQ(mData_ary_JustNow, 0);
    for (int32_t i : {1, 2, 22500, 45000}) {
        const mData_type& d = mData_ary[i];
        EXPECT_EQ(d.num2, i);
        EXPECT_TRUE(Missing(d.U_mV) && Missing(d.rho_ohmm) && Missing(d.K_m) && Missing(d.depth_m));
        EXPECT_FLOAT_EQ(d.U_mV_simulation, 1.0f);
        EXPECT_EQ(d.A, Electrode_num_1st);
        EXPECT_DOUBLE_EQ(d.DateTime, mData_DateTime_missing());
        EXPECT_FALSE(d.measured_OK);
    }
    EXPECT_EQ(mData_reset.num2, MissingValue_int);
    // Each frequency copy carries its frequency.
    EXPECT_FLOAT_EQ(mData_ary_f[3][17].f_Hz, 1.5f);
    EXPECT_EQ(mData_ary_f[10][45000].num2, 45000);
}

// A reset rewrites only what was used since the last one: whatever way an entry was changed, every
// entry of every list is the reset record afterwards, also when the record itself is another one now.
TEST_F(MeasurementList, ResetAfterAnyUseLeavesEveryEntryAsTheRecord) {
    auto expect_reset = [](const char* what) {
        SCOPED_TRACE(what);
        const mData_List& a = mData_ary;
        for (int32_t i : {1, 2, 700, 22500, 44999, 45000}) {
            mData_type want = mData_reset;
            want.num2 = i;
            EXPECT_TRUE(a[i] == want) << i;
            want.f_Hz = aDevice_f_Hz[4];
            EXPECT_TRUE(std::as_const(mData_ary_f[4])[i] == want) << i;
        }
    };
    mData_ary[22500].U_mV = 5;
    mData_ary_f[4][44999].TimeGPS = "12:00:00.00";
    mData_ary_reset();
    expect_reset("by index");

    for (mData_type& d : mData_ary) d.rho_ohmm = 7;
    mData_ary_f[4].Fill(mData_ary[1]);
    mData_ary_reset();
    expect_reset("by iteration and fill");

    mData_ary_f[4][45000].A = 9;
    mData_ary = mData_ary_f[4];  // the frequency list's record comes along
    mData_ary_reset();
    expect_reset("copied list");

    // Another first electrode and another frequency table: another record, also where nothing changed.
    Electrode_num_1st = 5;
    aDevice_f_Hz[4] = 9.5f;
    mData_ary_reset();
    EXPECT_EQ(mData_ary[45000].A, 5);
    EXPECT_FLOAT_EQ(std::as_const(mData_ary_f[4])[45000].f_Hz, 9.5f);
    expect_reset("new record");
}

TEST_F(MeasurementList, AppendStoresConsecutivePointsAndOverflowSaysSoOnce) {
    for (int32_t i = 1; i <= 45000; ++i) mData_ary_set_ABMN(1, 4, 2, 3, i);
    EXPECT_EQ(mData_ary_max, 45000);
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "Too many data points");
        mData_ary_set_ABMN(5, 8, 6, 7, 45001);
    }
    EXPECT_EQ(mData_ary_max, 45000);
    EXPECT_EQ(mData_ary[45000].A, 1);
    EXPECT_TRUE(mData_ary_TooMany_shown);
    mData_ary_set_ABMN(5, 8, 6, 7, 45002);  // silent the second time (the strict responder would fail)
    EXPECT_EQ(mData_ary_max, 45000);
}

TEST_F(MeasurementList, OverflowMessageInGerman) {
    ProgrammSprache = 1;
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "Zu viele Datenpunkte");
    mData_ary_set_ABMN(1, 4, 2, 3, 45001);
}

TEST_F(MeasurementList, DeleteMovesTheRestDown) {
    for (int32_t i = 1; i <= 4; ++i) mData_ary_set_ABMN(i, i + 3, i + 1, i + 2, i);
    mData_ary_delete_i(2);
    EXPECT_EQ(mData_ary_max, 3);
    EXPECT_EQ(mData_ary[1].A, 1);
    EXPECT_EQ(mData_ary[2].A, 3);
    EXPECT_EQ(mData_ary[3].A, 4);
    mData_ary_delete_i(0);
    mData_ary_delete_i(4);
    EXPECT_EQ(mData_ary_max, 3);
}

TEST_F(MeasurementList, RecalculateKeepsTheWorkingRecordsOwnFields) {
    mData_ary_set_ABMN(1, 4, 2, 3, 1);
    mData_ary_set_ABMN(2, 5, 3, 4, 2);
    mData = mData_ary[1];
    mData.num2 = 77;
    mData.p_m = 12.5f;
    mData.A = 9;
    mData_ary_recalculate_i(1);
    EXPECT_EQ(mData_ary_max, 2);
    EXPECT_EQ(mData_ary[1].A, 9);
    EXPECT_EQ(mData.num2, 77);
    EXPECT_FLOAT_EQ(mData.p_m, 12.5f);
}

TEST_F(MeasurementList, ResetValuesKeepsElectrodesAndGeometry) {
    mData_ary_set_ABMN(1, 4, 2, 3, 1);
    mData_ary[1].K_m = 31.4f;
    mData_ary[1].U_mV = 5.0f;
    mData_ary[1].n_mean = 4;
    mData_ary[1].measured_OK = true;
    mData_ary[1].mData_Position.x_m = 3.0;
    mData_ary_reset_values(false);
    EXPECT_EQ(mData_ary[1].B, 4);
    EXPECT_FLOAT_EQ(mData_ary[1].K_m, 31.4f);
    EXPECT_TRUE(Missing(mData_ary[1].U_mV));
    EXPECT_EQ(mData_ary[1].n_mean, 0);
    EXPECT_FALSE(mData_ary[1].measured_OK);
    EXPECT_DOUBLE_EQ(mData_ary[1].mData_Position.x_m, 3.0);
    mData_ary_reset_values(true);
    EXPECT_TRUE(Is_Missing(mData_ary[1].mData_Position.x_m));
}

TEST_F(MeasurementList, ResetMeasuredValuesOfTheWorkingRecord) {
    mData.I_mA = 10.0f;
    mData.U_mV = 3.0f;
    mData.measured_ovld = true;
    mData_reset_measured_values(false);
    EXPECT_FLOAT_EQ(mData.I_mA, 10.0f);
    EXPECT_TRUE(Missing(mData.U_mV));
    EXPECT_FALSE(mData.measured_ovld);
    EXPECT_FALSE(mData_U_is_valid());
    mData_reset_measured_values(true);
    EXPECT_TRUE(Missing(mData.I_mA));
}

struct DerivedCase {
    const char* name;
    bool valid;
    float U, U90, I, K;
    bool R, R90, rho, rho90, phi;  // which come out present
};

TEST_F(MeasurementList, DerivedValues) {
    const float m = MissingValue_single;
    const DerivedCase cases[] = {
        {"all present", true, 10, 1, 2, 3, true, true, true, true, true},
        {"not valid", false, 10, 1, 2, 3, false, false, false, false, false},
        {"current below smallest step", true, 10, 1, 0.05f, 3, false, false, false, false, false},
        {"current missing", true, 10, 1, m, 3, false, false, false, false, false},
        {"U zero", true, 0, 1, 2, 3, true, true, true, true, false},
        {"K missing", true, 10, 1, 2, m, true, true, false, false, true},
        {"U missing", true, m, 1, 2, 3, false, true, false, true, false},
        {"U90 missing", true, 10, m, 2, 3, true, false, true, false, false},
    };
    for (const DerivedCase& c : cases) {
        SCOPED_TRACE(c.name);
        mData = mData_reset;
        mData.U_mV = c.U;
        mData.U90_mV = c.U90;
        mData.I_mA = c.I;
        mData.K_m = c.K;
        mData_calc_R_rho_phi(c.valid, false);
        EXPECT_EQ(!Missing(mData.R_Ohm), c.R);
        EXPECT_EQ(!Missing(mData.R90_Ohm), c.R90);
        EXPECT_EQ(!Missing(mData.rho_ohmm), c.rho);
        EXPECT_EQ(!Missing(mData.rho90_ohmm), c.rho90);
        EXPECT_EQ(!Missing(mData.phi_mrad), c.phi);
    }
    mData = mData_reset;
    mData.U_mV = 10;
    mData.U90_mV = 1;
    mData.I_mA = 2;
    mData.K_m = 3;
    mData_calc_R_rho_phi(true, false);
    EXPECT_FLOAT_EQ(mData.R_Ohm, 5.0f);
    EXPECT_FLOAT_EQ(mData.R90_Ohm, 0.5f);
    EXPECT_FLOAT_EQ(mData.rho_ohmm, 15.0f);
    EXPECT_FLOAT_EQ(mData.rho90_ohmm, 1.5f);
    EXPECT_FLOAT_EQ(mData.phi_mrad, 100.0f);
}

TEST_F(MeasurementList, StampSetsTheTimeOrTheMissingDate) {
    platform::ScopedVirtualClock vc;
    vc.clock.Set_DateTime(DateTime_Encode(2024, 6, 1, 10, 0, 0));
    mData = mData_reset;
    mData.U_mV = 1;
    mData.U90_mV = 0;
    mData.I_mA = 1;
    mData_calc_R_rho_phi(true, true);
    EXPECT_EQ(mData_DateTime_Text(mData.DateTime).substr(0, 16), "2024.06.01 10:00");
    mData_calc_R_rho_phi(false, true);
    EXPECT_DOUBLE_EQ(mData.DateTime, mData_DateTime_missing());
}

TEST_F(MeasurementList, ContactResistancesResetIncludingTheRemoteRecords) {
    for (int32_t last : {60, 999, 1000}) {
        Electrode_num_last = last;
        mDataR_Remote_A().measured = true;
        mDataR_Remote_B().R_kOhm = 3.0f;
        mDataR_measured = true;
        mDataR_ary_reset();
        EXPECT_FALSE(mDataR_Remote_A().measured);
        EXPECT_TRUE(Missing(mDataR_Remote_B().R_kOhm));
        EXPECT_EQ(mDataR_Remote_B().electrode1, MissingValue_int);
        EXPECT_FALSE(mDataR_measured);
    }
    EXPECT_EQ(&mDataR_Remote_A(), &mDataR_ary[1002]);
}

TEST(MeasurementDates, Texts) {
    const TDateTime t = DateTime_Encode(2021, 3, 5, 9, 7, 5, 123);
    EXPECT_EQ(mData_Date_Text(mData_DateTime_missing()), "");
    EXPECT_EQ(mData_Time_Text(mData_DateTime_missing()), "");
    EXPECT_EQ(mData_DateTime_Text(mData_DateTime_missing() - 0.5), "");
    EXPECT_EQ(mData_Date_Text(DateTime_Encode(2021, 3, 5)), "2021.03.05");
    EXPECT_EQ(mData_Time_Text(t), "09:07:05.12");
    EXPECT_EQ(mData_DateTime_Text(t), "2021.03.05 09:07:05.12");
}

TEST(MeasurementDates, FromText) {
    const TDateTime t = mData_DateTime_from_Text("2021.03.05 09:07:05.12");
    EXPECT_DOUBLE_EQ(t, DateTime_Encode(2021, 3, 5, 9, 7, 5, 120));
    for (const char* bad : {"letters and more letters", "", "2021.13.05 09:07:05.12", "2021.02.30 09:07:05.12",
                            "2021.03.05 25:07:05.12", "2021.03.05 09:07"})
        EXPECT_DOUBLE_EQ(mData_DateTime_from_Text(bad), mData_DateTime_missing()) << bad;
}

}  // namespace
