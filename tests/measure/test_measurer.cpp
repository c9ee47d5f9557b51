// The contact-resistance measurement without the instrument: the records' rules and summary, a whole
// run in simulation, the remote records after electrode 1000, and the data-file section's reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/ini.h"
#include "model/setup_electrodes_cables.h"
#include "measure/measureu_simulation.h"
#include "tests/measure/measurer_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

// --- Records and summary ---------------------------------------------------------------------------------

void Record(int32_t n, float R_kOhm, bool no_contact = false) {
    // Derives the flags from the value: missing means not measured, and OK needs a value, contact
    // and a resistance up to the limit. With a limit of 10 kOhm, 9.0 is OK and 12.5 is not. The
    // limit is read at the time of the call, so a test that needs another one has to set it first.
    mDataR_Type& r = mDataR_ary[n];
    r.measured = !Is_Missing(R_kOhm);
    r.R_kOhm = R_kOhm;
    r.no_contact = no_contact;
    r.OK = r.measured && !no_contact && R_kOhm <= MeasureR.R_ue_kOhmMax;
}

// Electrodes 1..6, each at 2 kOhm unless the case says otherwise.
struct Summary_Case {
    const char* name;
    std::vector<std::pair<int32_t, float>> values;  // electrode, kOhm (missing: no contact)
    // Pieces of the English text that must, or must not, appear in the summary.
    std::vector<std::string> present, absent;
};

class Summary : public ::testing::TestWithParam<Summary_Case> {};

TEST_P(Summary, TellsWhatTheRecordsHold) {
    const Summary_Case& c = GetParam();
    Electrode_num_1st = 1, Electrode_num_last = 6;
    // All six get 2 kOhm first and the case then overwrites some. In the first case the mean is (4
    // * 2 + 1.5 + 9) / 6 = 3.083, and in the third one, one missing and one negative value leave 4
    // electrodes for the statistics.
    for (int32_t n = 1; n <= 6; ++n) Record(n, 2.0f);
    // A missing value is recorded as "no contact", so a case needs no flag of its own for that.
    for (const auto& [n, R] : c.values) Record(n, R, Is_Missing(R));
    std::string en, de;
    MeasureR_Summary_Texts(false, en, de);
    for (const std::string& p : c.present) EXPECT_NE(en.find(p), std::string::npos) << p << "\n" << en;
    for (const std::string& a : c.absent) EXPECT_EQ(en.find(a), std::string::npos) << a << "\n" << en;
    // rfind with position 0 looks at the start of the text alone. "Ready" must not stand there,
    // because false was passed for a summary that does not follow a run.
    EXPECT_EQ(en.rfind("Ready", 0), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    ContactResistances, Summary,
    ::testing::Values(
        Summary_Case{"AllWithinTheLimitAreOK",
                     {{3, 1.5f}, {5, 9.0f}},
                     {"Contact resistances of 6 electrodes measured:\nelectrode[1] to electrode[6]\n\n6 electrodes:\n"
                      "minimum =  1.500 kOhm at electrode[3]\nmean value =  3.083 kOhm\n"
                      "maximum =  9.000 kOhm at electrode[5]",
                      "\n\nContact resistances of all 6 electrodes are OK"},
                     {"too high", "no contact"}},
        // Every electrode valid, but one above the limit: that is not "all OK".
        Summary_Case{"OneAboveTheLimitIsNotAllOK",
                     {{4, 12.5f}},
                     {"\n6 electrodes:", "\n\n1 electrode(s) show too high contact resistances R > 10.000 kOhm"},
                     {"are OK"}},
        Summary_Case{"NoContactAndNegative",
                     {{2, MissingValue_single}, {6, -0.5f}},
                     {"Contact resistances of 6 electrodes measured:", "\n4 electrodes:",
                      "\n1 electrode(s) show negative contact resistances", "\n1 electrode(s) have no contact"},
                     {"are OK"}},
        Summary_Case{"NothingUseable",
                     {{1, MissingValue_single}, {2, MissingValue_single}, {3, -1.0f}, {4, -1.0f}, {5, -1.0f},
                      {6, -1.0f}},
                     {"no useable contact resistances"},
                     {"electrodes measured"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContactResistances, SummaryNamesTheRemoteElectrodesAndIsReadyAfterARun) {
    Electrode_num_1st = 1, Electrode_num_last = 4;
    for (int32_t n = 1; n <= 4; ++n) Record(n, 1.0f);
    // The remote records follow the last profile electrode, B first and then A: with 4 as the last
    // one they are 5 and 6.
    Electrode_Remote_B.used = Electrode_Remote_A.used = true;
    Record(5, 3.25f);
    Record(6, 0.75f);
    std::string en, de;
    // true marks the summary after a run, which puts "Ready" in front.
    MeasureR_Summary_Texts(true, en, de);
    EXPECT_EQ(en.rfind("Ready\n\nContact resistances of 4 electrodes", 0), 0u) << en;
    EXPECT_NE(en.find("are OK\n\nRemote electrode B =  3.250 kOhm\nRemote electrode A =  0.750 kOhm"),
              std::string::npos)
        << en;
    EXPECT_EQ(de.rfind("Fertig\n\nÜbergangswiderstände von 4 Elektroden gemessen:", 0), 0u) << de;
    EXPECT_NE(de.find("Entfernte Elektrode A =  0.750 kOhm"), std::string::npos) << de;
    // The window's own button asks without "Ready"; the box speaks the user's language.
    ProgrammSprache = 1;
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Info, "Übergangswiderstände von 4 Elektroden");
    // Sent by the button, the summary has to leave out "Fertig", though the records are the same
    // as above.
    MeasureR_Button_minmaxClick(MeasureR_Summary_Sender::Button);
    EXPECT_EQ(boxes.shown[0].text.rfind("Fertig", 0), std::string::npos);
}

TEST(ContactResistances, CalibrationElectrodesNextToTheReferenceInsideTheProfile) {
    Electrode_num_1st = 1, Electrode_num_last = 60;
    // Each row holds the reference asked for, then the expected Eref, Ecal2 and Ecal3. The
    // partners are the next two electrodes upwards as long as they exist. For 59 the first is 60,
    // but 61 is outside the profile, so the second becomes 58; for 60 both lie below.
    const std::array<std::array<int32_t, 4>, 4> cases{{{1, 1, 2, 3}, {60, 60, 59, 58}, {59, 59, 60, 58}, {30, 30, 31, 32}}};
    for (const auto& c : cases) {
        MeasureR_Default_Calibration_Electrodes(c[0]);
        EXPECT_EQ(MeasureR.Eref, c[1]) << c[0];
        EXPECT_EQ(MeasureR.Ecal2, c[2]) << c[0];
        EXPECT_EQ(MeasureR.Ecal3, c[3]) << c[0];
    }
    // Whether an electrode may be used for calibration and whether it is in use are separate
    // questions; all are put in use so that the next steps can break one condition at a time.
    for (int32_t n = 1; n <= 60; ++n) Electrode_Positions[n].used = true;
    MeasureR_Default_Calibration_Electrodes(1);
    EXPECT_TRUE(MeasureR_Calibration_Electrodes_allowed());
    EXPECT_TRUE(MeasureR_Calibration_Electrodes_in_use());
    // Electrode 2 is Ecal2 for a reference of 1, so locking it alone is enough for a no.
    Electrode_Positions[2].used = false;
    EXPECT_FALSE(MeasureR_Calibration_Electrodes_in_use());
    // 61 is behind the last electrode of the profile.
    MeasureR.Ecal3 = 61;
    EXPECT_FALSE(MeasureR_Calibration_Electrodes_allowed());
    // 1 is inside the profile but already the reference; the three electrodes must differ.
    MeasureR.Ecal3 = 1;
    EXPECT_FALSE(MeasureR_Calibration_Electrodes_allowed());
}

TEST(ContactResistances, AllAndAnyMeasuredOverTheProfile) {
    // The last electrode lies before the first, so there is nothing to look at: "all" holds and
    // "any" does not. Callers cannot take a yes from "all" as proof that a value exists.
    Electrode_num_1st = 5, Electrode_num_last = 4;
    EXPECT_TRUE(MeasureR_all_Electrodes_measured());  // an empty range
    EXPECT_FALSE(MeasureR_any_Electrode_measured());
    Electrode_num_1st = 1, Electrode_num_last = 3;
    Record(2, 1.0f);
    EXPECT_FALSE(MeasureR_all_Electrodes_measured());
    EXPECT_TRUE(MeasureR_any_Electrode_measured());
    // With 2 recorded above, the three profile electrodes are now complete.
    Record(1, 1.0f), Record(3, 1.0f);
    Record(4, MissingValue_single);  // the remote B record does not count
    EXPECT_TRUE(MeasureR_all_Electrodes_measured());
    // The cable table asks through its hook.
    MeasureR_Install_Model_Hooks();
    // An ASSERT, because the next line calls through the pointer and must not be reached when it
    // is null.
    ASSERT_NE(eCable_MeasureR_all_Electrodes_measured_hook, nullptr);
    EXPECT_TRUE(eCable_MeasureR_all_Electrodes_measured_hook());
}

// --- A whole run in simulation ---------------------------------------------------------------------------

class SimulatedContacts : public ::testing::Test {
protected:
    void SetUp() override {
        ProgrammSimulation = true;
        Tables_HW2();
        aDevice_Install_Model_Hooks();
        MeasureR_Install_Model_Hooks();
        mParameter_default(1);
        Profile_And_Window_Shown();
        // Zeroed last, so that calls made while the profile and the window are prepared do not
        // count against the run.
        aDevice_Library_Calls = 0;
    }
    platform::ScopedVirtualClock clock{10.0};
};

// 80 V (within half a volt) at 15 mA is 5333 ohm a pair, the half of it each electrode.
constexpr double kSimulated_kOhm = 80.0 / 15.0 / 2.0;

TEST_F(SimulatedContacts, RunMeasuresEveryElectrodeWithoutAnyLibraryCallAndStoresIt) {
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Info, "Ready\n\nContact resistances of 60 electrodes measured:");
    MeasureR_Button_GoClick();
    EXPECT_NE(boxes.shown[0].text.find("Contact resistances of all 60 electrodes are OK"), std::string::npos);
    for (int32_t n = 1; n <= 60; ++n) {
        ASSERT_TRUE(mDataR_ary[n].measured) << n;
        // Half a volt shifts the result by 0.5 / 15 / 2 = 0.017 kOhm, well inside the 0.1 allowed.
        EXPECT_NEAR(mDataR_ary[n].R_kOhm, kSimulated_kOhm, 0.1) << n;
        EXPECT_TRUE(mDataR_ary[n].OK) << n;
    }
    // The reference is kept in ohms while the records hold kilo-ohms, hence the factor of 1000.
    EXPECT_NEAR(R_ref_Ohm, kSimulated_kOhm * 1000.0, 100.0);
    // The fallback is 0, so reading 6 shows that the run has written the key to the INI file.
    EXPECT_EQ(Ini_Read_Integer("Contact resistance measurements", "I (step)", 0), 6);

    // Copied before the round trip, which reads the section back into the same records; afterwards
    // there would be nothing left to compare with. Index 0 stays unused, as electrodes count from
    // 1.
    std::array<float, 61> measured{};
    for (int32_t n = 1; n <= 60; ++n) measured[size_t(n)] = mDataR_ary[n].R_kOhm;
    const std::vector<std::string> lines = Section_Round_Trip();
    EXPECT_TRUE(Has_Line(lines, "* test current initial (mA) =  15.000"));
    EXPECT_TRUE(Has_Line(lines, "* transmitter voltage automatic control range (V) =   1.0 to 1000.0"));
    EXPECT_TRUE(Has_Line(lines, "* Statistics of measured contact resistances"));
    for (int32_t n = 1; n <= 60; ++n) {
        EXPECT_TRUE(mDataR_ary[n].measured) << n;
        // The file holds three decimals, so a value read back may be off by half of the last one,
        // 0.0005.
        EXPECT_NEAR(mDataR_ary[n].R_kOhm, measured[size_t(n)], 0.0005) << n;
    }
    // Checked at the very end, so it covers the run as well as the writing and reading of the
    // section.
    EXPECT_EQ(aDevice_Library_Calls, 0);
}

TEST_F(SimulatedContacts, RemoteRecordsAfterElectrode1000AreMeasuredStoredAndReadBack) {
    // The profile ends at 1000, which puts the two remote records at 1001 and 1002.
    Electrode_num_1st = 991, Electrode_num_last = 1000;
    // The positions are reset before the ten electrodes are put in use, so nothing stays in use
    // from the profile that the fixture set up.
    Electrodes_Reset_Positions();
    for (int32_t n = 991; n <= 1000; ++n) Electrode_Positions[n].used = true;
    Electrode_Remote_B.used = Electrode_Remote_A.used = true;
    // A new profile starts a new list, and with it the window's settings.
    mData_ary_reset();
    mData_ary_max = 1;
    MeasureR_FormShow();
    // The boxes are expected in exactly this order: first everything unplugged for the profile
    // electrodes, then a question and a request to connect for B, the same for A, and the summary
    // last.
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Info, "please disconnect all remote electrode connections now")
        .Expect(BoxKind::Confirm, "remote electrode B ?")
        .Expect(BoxKind::Info, "Remote electrode B must be CONNECTED")
        .Expect(BoxKind::Confirm, "remote electrode A ?")
        .Expect(BoxKind::Info, "Remote electrode A must be CONNECTED")
        .Expect(BoxKind::Info, "Contact resistance measurements completed.")
        .Expect(BoxKind::Info, "Ready");
    MeasureR_Button_GoClick();
    // The last profile electrode must keep a record of its own, next to the two remote ones that
    // follow it.
    EXPECT_TRUE(mDataR_ary[1000].measured);
    for (int32_t n : {1001, 1002}) {
        EXPECT_TRUE(mDataR_ary[n].measured) << n;
        EXPECT_NEAR(mDataR_ary[n].R_kOhm, kSimulated_kOhm, 0.1) << n;
    }
    // One heading row, ten profile electrodes and two remote rows make 13, so the remote
    // electrodes stand in rows 11 and 12.
    EXPECT_EQ(MeasureR_Form.StringGrid_R.size(), 13u);
    EXPECT_EQ(MeasureR_Form.StringGrid_R[11][3], "B remote");
    EXPECT_EQ(MeasureR_Form.StringGrid_R[12][3], "A remote");
    // The graph has to reach to the second remote record and not just to the end of the profile.
    EXPECT_DOUBLE_EQ(MeasureR_Form.CWGraph_R.X_max, 1002.0);
    EXPECT_NE(boxes.shown.back().text.find("Remote electrode A = "), std::string::npos);

    // Taken before the round trip for the same reason as in the test above: reading back
    // overwrites the records.
    const float B = mDataR_ary[1001].R_kOhm, A = mDataR_ary[1002].R_kOhm;
    const std::vector<std::string> lines = Section_Round_Trip();
    EXPECT_TRUE(Has_Line(lines, "* electrode[1001] = no profile electrode = by direct plug connected electrode B(remote)"));
    EXPECT_TRUE(Has_Line(lines, "* electrode[1002] = no profile electrode = by direct plug connected electrode A(remote)"));
    EXPECT_NEAR(mDataR_ary[1001].R_kOhm, B, 0.0005);
    EXPECT_NEAR(mDataR_ary[1002].R_kOhm, A, 0.0005);
    EXPECT_TRUE(mDataR_ary[1002].measured);
}

TEST_F(SimulatedContacts, RefusalsAndChecksOfTheNumbersEndTheRunBeforeTheCalibration) {
    struct Refusal {
        // Breaks one condition on top of a state that would otherwise let the run start.
        std::function<void()> set;
        BoxKind kind;
        const char* text;
    };
    const Refusal refusals[] = {
        {[] { mData_ary_max = 0; }, BoxKind::Problem, "First set electrodes and profile header"},
        {[] { Electrode_MeasurementType = 91; }, BoxKind::Problem, "self potential (SP)"},
        {[] { MeasureR_Set_SpinEdit_Ex(2); }, BoxKind::Problem, "at least 3 electrodes"},
        {[] { MeasureR_Set_SpinEdit_Ecal3(1); }, BoxKind::Problem, "Calibration electrodes = 1, 2, 1"},
        {[] { Electrode_Positions[3].used = false; }, BoxKind::Problem, "is locked.\nCalibration electrodes = 1, 2, 3"},
    };
    // One of the cases changes the measurement type. It is put back before each case, as the ones
    // after it would be refused for that reason and not for their own.
    const int32_t type = Electrode_MeasurementType;
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.text);
        Electrode_MeasurementType = type;
        // Builds the profile and the window again, so that a case does not inherit the empty list
        // or the locked electrode of another.
        Profile_And_Window_Shown();
        r.set();
        ScriptedBoxes boxes;
        boxes.Expect(r.kind, r.text);
        MeasureR_Button_GoClick();
        // A refusal has to leave things as before the click: no run flag, the button on "start"
        // and no record.
        EXPECT_FALSE(mParameter.measuring);
        EXPECT_EQ(MeasureR_Form.Button_Go, MeasureR_Go_Start);
        EXPECT_FALSE(MeasureR_any_Electrode_measured());
    }
    // Measured records are reset only after Yes.
    Electrode_MeasurementType = type;
    Profile_And_Window_Shown();
    // One measured record is enough to make the run ask before it resets the list. The answer is
    // no, so the record must still be there.
    Record(10, 1.0f);
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Confirm, "Reset all measured contact resistances", BoxAnswer{false, {}});
    MeasureR_Button_GoClick();
    EXPECT_TRUE(mDataR_ary[10].measured);
}

TEST_F(SimulatedContacts, AStopDuringTheCalibrationFindsNoReference) {
    // The stop comes while the first pair is measured.
    MeasureR_Form_Changed_hook = [] {
        // The same button starts and stops, so the hook clicks only while a run is on and the
        // button offers the stop. Without these conditions a later change of the form could start
        // a new run from inside the hook.
        if (MeasureR_Form.Edit_A == "1" && mParameter.measuring && MeasureR_Form.Button_Go == MeasureR_Go_Stop)
            MeasureR_Button_GoClick();
    };
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "Error in measurements of reference electrodes");
    MeasureR_Button_GoClick();
    // The hook is global and has to be removed, or it would press the button in later tests.
    MeasureR_Form_Changed_hook = nullptr;
    // The run was broken off in its calibration, so no reference value may remain that a later
    // measurement of one electrode could rely on.
    EXPECT_TRUE(Is_Missing(R_ref_Ohm));
    EXPECT_FALSE(MeasureR_any_Electrode_measured());
    EXPECT_FALSE(mParameter.measuring);
}

TEST_F(SimulatedContacts, OneElectrodeOnDemandAfterTheRun) {
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "Measurement of contact resistances not yet calibrated");
        // Without a reference the request is refused, yet the graph's cursor still moves to the
        // electrode that was clicked.
        MeasureR_StringGrid_RMouseDown(10, true);
        EXPECT_DOUBLE_EQ(MeasureR_Form.CWGraph_R.Cursor_x, 10.0);
    }
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Info, "Ready");
        // A whole run, done here for the reference value that single measurements need.
        MeasureR_Button_GoClick();
    }
    // The run has filled this record; it is emptied so that the value found below must come from
    // the single measurement.
    mDataR_ary[10] = mDataR_Type{};
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Confirm, "Measure electrode resistance [ 10 ] ?")
        .Expect(BoxKind::Confirm, "Measure electrode resistance [ 1 ] ?")
        .Expect(BoxKind::Problem, "You cannot re-measure the electrode [1], because it is the reference electrode.");
    MeasureR_StringGrid_RMouseDown(10, true);
    EXPECT_TRUE(mDataR_ary[10].measured);
    EXPECT_NEAR(mDataR_ary[10].R_kOhm, kSimulated_kOhm, 0.1);
    EXPECT_EQ(MeasureR_Form.StringGrid_R[10][2], "OK");
    EXPECT_FALSE(mParameter.measuring);
    // 1.2 is nearest to electrode 1, the reference. The question still comes first, and the
    // refusal follows once it is answered with yes.
    MeasureR_Form.CWGraph_R.Cursor_x = 1.2;  // the graph's right button: the electrode nearest the cursor
    MeasureR_CWGraph_RMouseDown(true);
}

// --- Reading the data-file section -----------------------------------------------------------------------

void Read_Section(const std::string& text) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("in.tx0").toStdString();
    // The stream is a temporary and is closed at the end of this statement, so the text is in the
    // file before it is opened for reading. Binary mode keeps the "\r\n" line ends exactly as
    // given.
    std::ofstream(path, std::ios::binary) << text;
    bool ok = false;
    FileIO_open(1, false, path, ok);
    // This ASSERT leaves only this helper; the calling test goes on with its own checks.
    ASSERT_TRUE(ok);
    MeasureR_Readwrite_To_File(1, false);
    FileIO_close();
}

TEST(ContactResistanceFile, OhmFilesAreReadInKiloOhm) {
    Tables_HW2();
    Electrode_num_1st = 1, Electrode_num_last = 3;
    // A minimum left at 991 would push the reference of 2 read from the file up to 991. Reading
    // has to set the field's limits for the present profile before its value.
    MeasureR_Form.SpinEdit_MeasureR_Eref.Min = 991;  // as an earlier profile left it
    // The heading of the value list says Ohm, so the numbers below it are divided by 1000: 1500
    // becomes 1.5 kOhm. The limit line is in kOhm and is taken as it stands.
    Read_Section("* Contact resistances ****\r\n* max allowed R (kOhm) =   5.000\r\n* test current initial (mA) =   5.000\r\n"
                 "* test frequency (Hz) =  4.16\r\n* test num per mean = 3\r\n"
                 "* calibration electrodes # = 2, -1\r\n* transmitter voltage automatic control = 0\r\n"
                 "* # R (Ohm) =  \r\n  1 1500.000\r\n  2 7000.000\r\n3         -> no contact, transmitter overload\r\n"
                 "* Averaged data ****\r\n  4 1.000\r\n");
    EXPECT_FLOAT_EQ(MeasureR.R_ue_kOhmMax, 5.0f);
    EXPECT_FLOAT_EQ(MeasureR.I_test_mA, 5.0f);
    EXPECT_EQ(MeasureR_I_step, 5);  // 5 mA of the standard table
    EXPECT_EQ(MeasureR.num, 3);
    EXPECT_EQ(MeasureR.Eref, 2);
    EXPECT_EQ(MeasureR_Form.SpinEdit_MeasureR_Eref.Value, 2);
    EXPECT_EQ(MeasureR.Ecal2, 2);  // negative: its place
    EXPECT_EQ(MeasureR.Ecal3, 3);  // missing: its place
    EXPECT_FALSE(MeasureR.I_auto);
    EXPECT_EQ(MeasureR_Form.Edit_mDataR_R_ue_kOhmMax, "  5.000");
    EXPECT_NEAR(mDataR_ary[1].R_kOhm, 1.5, 1e-6);
    EXPECT_TRUE(mDataR_ary[1].OK);
    // 7 kOhm is a valid measurement above the limit of 5 read from the same section: measured, but
    // not OK.
    EXPECT_NEAR(mDataR_ary[2].R_kOhm, 7.0, 1e-6);
    EXPECT_FALSE(mDataR_ary[2].OK);
    EXPECT_FALSE(mDataR_ary[3].measured);
    // A line with text in place of a number still sets the contact flag, while the record stays
    // unmeasured.
    EXPECT_TRUE(mDataR_ary[3].no_contact);
    EXPECT_FALSE(mDataR_ary[4].measured);  // behind the section
}

TEST(ContactResistanceFile, NotMeasuredLeavesTheRecordsAndTakesTheDefaultLimit) {
    Electrode_num_1st = 1, Electrode_num_last = 3;
    Record(2, 4.0f);
    // A limit other than the default is planted, so that the 10 checked below must come from
    // reading the section.
    MeasureR.R_ue_kOhmMax = 3.0f;
    Read_Section("* Contact resistances ****\r\n* - not measured - \r\n");
    EXPECT_FLOAT_EQ(MeasureR.R_ue_kOhmMax, 10.0f);
    EXPECT_TRUE(mDataR_ary[2].measured);
    EXPECT_FLOAT_EQ(mDataR_ary[2].R_kOhm, 4.0f);
    EXPECT_EQ(MeasureR_I_step, 6);
}

TEST(ContactResistanceFile, NothingMeasuredIsWrittenAsSuchButARemoteRecordCounts) {
    Electrode_num_1st = 1, Electrode_num_last = 1000;
    // Nothing is recorded yet, so the section consists of the "not measured" remark and no values.
    std::vector<std::string> lines = Section_Round_Trip(false);
    EXPECT_TRUE(Has_Line(lines, "* - not measured - "));
    Electrode_Remote_A.used = true;
    // The profile ends at 1000, so 1002 is the record of remote electrode A. It alone is enough
    // for the whole section to be written.
    Record(1002, 0.5f);
    lines = Section_Round_Trip();
    EXPECT_TRUE(Has_Line(lines, "1001         B remote"));  // remote B is not in use: its row has no value
    EXPECT_TRUE(Has_Line(lines, "1002   0.500 A remote"));
    EXPECT_TRUE(mDataR_ary[1002].measured);
    // 0.5 survives three decimals and the way into a float without loss, so it is compared with no
    // tolerance of its own.
    EXPECT_FLOAT_EQ(mDataR_ary[1002].R_kOhm, 0.5f);
}


// Each key of the INI section comes back with a value that is not its default, written as the section
// says; a section without the keys gives the defaults.
TEST(ContactResistanceIni, EveryKeyComesBack) {
    const std::string section = "Contact resistance measurements";
    struct Key {
        const char* key;
        // Gives the setting a value other than its default; "written" is the text this must leave
        // in the file, and the last two functions tell which of the two values is present.
        std::function<void()> set;
        const char* written;
        std::function<bool()> back;
        std::function<bool()> by_default;
    };
    const std::vector<Key> keys = {
        {"R max (kOhm)", [] { MeasureR.R_ue_kOhmMax = 5.25f; }, "5.250", [] { return MeasureR.R_ue_kOhmMax == 5.25f; },
         [] { return MeasureR.R_ue_kOhmMax == 10.0f; }},
        {"I (step)", [] { MeasureR_I_step = 3; }, "3", [] { return MeasureR_I_step == 3; },
         [] { return MeasureR_I_step == 6; }},
        {"I auto", [] { MeasureR.I_auto = false; }, "0", [] { return !MeasureR.I_auto; },
         [] { return MeasureR.I_auto; }},
        {"num", [] { MeasureR.num = 17; }, "17", [] { return MeasureR.num == 17; }, [] { return MeasureR.num == 1; }},
    };
    const std::string ini = Test_Ini_Path();
    // Keys left by an earlier run would hide one that is no longer written.
    std::filesystem::remove(ini);
    ProgrammPfadIniName = ini;
    for (const Key& k : keys) k.set();
    // 0 makes the next call write the section, 1 makes it read.
    Ini_read = 0;
    MeasureR_Readwrite_INI();
    // Wipes the values between writing and reading, so that they can come back only from the file.
    MeasureR_Reset();
    Ini_read = 1;
    MeasureR_Readwrite_INI();
    for (const Key& k : keys) {
        // Looks at the text in the file itself, since writing and reading could agree with each
        // other and still have changed the format.
        EXPECT_EQ(Ini_Read_String(section, k.key, "<none>"), k.written) << k.key;
        EXPECT_TRUE(k.back()) << k.key;
    }
    std::filesystem::remove(ini);
    // The settings are moved off their defaults once more; otherwise the last loop would pass even
    // if FormCreate did nothing.
    for (const Key& k : keys) k.set();
    MeasureR_FormCreate();  // the start values, then the section, which has no keys now
    for (const Key& k : keys) EXPECT_TRUE(k.by_default()) << k.key;
}

}  // namespace
