// Surveys measured on the instrument emulator and stored in the data file: saved and read back by the
// data-section reader under either decimal separator, and the backup file after every point of a run.
#include <gtest/gtest.h>

#include <QDir>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/loaddata_tx0_dialog.h"
#include "measure/measure_hooks.h"
#include "platform/decimal_separator.h"
#include "tests/app/app_fixture.h"
#include "tests/app/readback_fixture.h"

namespace {

// One field the data line carries, and how closely it comes back: half a unit of the last decimal the
// line writes (0: exactly), and relative to the value for the quotients derived on reading.
struct Field {
    const char* name;
    std::function<double(const mData_type&)> get;
    double tolerance;
    bool relative = false;
};

const std::vector<Field>& Line_Fields() {
    static const std::vector<Field> fields = {
        {"A", [](const mData_type& d) { return double(d.A); }, 0},
        {"B", [](const mData_type& d) { return double(d.B); }, 0},
        {"M", [](const mData_type& d) { return double(d.M); }, 0},
        {"N", [](const mData_type& d) { return double(d.N); }, 0},
        {"I_mA", [](const mData_type& d) { return double(d.I_mA); }, 5e-5},
        {"U_mV", [](const mData_type& d) { return double(d.U_mV); }, 5e-6},
        {"dU_proz", [](const mData_type& d) { return double(d.dU_proz); }, 5e-4},
        {"U90_mV", [](const mData_type& d) { return double(d.U90_mV); }, 5e-6},
        {"dU90_proz", [](const mData_type& d) { return double(d.dU90_proz); }, 5e-4},
        {"rho_ohmm", [](const mData_type& d) { return double(d.rho_ohmm); }, 5e-4},
        {"phi_mrad", [](const mData_type& d) { return double(d.phi_mrad); }, 5e-4},
        {"f_Hz", [](const mData_type& d) { return double(d.f_Hz); }, 5e-3},
        {"n_mean", [](const mData_type& d) { return double(d.n_mean); }, 0},
        {"n_ABMN", [](const mData_type& d) { return double(d.n_ABMN); }, 0},
        {"p_m", [](const mData_type& d) { return double(d.p_m); }, 5e-4},
        {"Auslage_m", [](const mData_type& d) { return double(d.Auslage_m); }, 5e-4},
        {"pZ_m", [](const mData_type& d) { return double(d.pZ_m); }, 5e-4},
        {"x", [](const mData_type& d) { return d.mData_Position.x_m; }, 5e-4},
        {"y", [](const mData_type& d) { return d.mData_Position.y_m; }, 5e-4},
        {"z", [](const mData_type& d) { return d.mData_Position.z_m; }, 5e-4},
        {"DateTime", [](const mData_type& d) { return d.DateTime; }, 0.005 / 86400.0},
        {"U_Sender_V", [](const mData_type& d) { return double(d.U_Sender_V); }, 5e-3},
        {"measured_OK", [](const mData_type& d) { return double(d.measured_OK); }, 0},
        // From the rounded voltage over the rounded current.
        {"R_Ohm", [](const mData_type& d) { return double(d.R_Ohm); }, 1e-4, true},
        {"R_contact_Ohm", [](const mData_type& d) { return double(d.R_contact_Ohm); }, 1e-3, true},
    };
    return fields;
}

bool Near(double got, double want, const Field& f) {
    if (Is_Missing(want) || Is_Missing(got)) return Is_Missing(want) == Is_Missing(got);
    const double tol = f.relative ? f.tolerance * std::fabs(want) : f.tolerance;
    return std::fabs(got - want) <= tol + 1e-6 * std::fabs(want);
}

// The data lines of a data file: the lines after the "Data" header and its two column heads.
std::vector<std::string> Data_Lines(const std::string& path) {
    const std::vector<std::string> lines = File_Lines(path);
    const long k = Line_Index(lines, "* Data *");
    if (k < 0) return {};
    return std::vector<std::string>(lines.begin() + k + 3, lines.end());
}

class EmulatorDataFile : public ReadBackFixture {
protected:
    // The 60 electrodes of the emulator's line with Wenner levels 1..last measured over a vertical
    // contact, so that every point has its own values.
    void Measure(int32_t last_level, int com) {
        Wenner_Profile(last_level);
        run.Start(com, Emulator_Line(emulator::Ground_Model::Vertical_Contact(100.0, 147.5, 400.0)), &clock);
        mParameter_default(1);
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::InfoBox, "Ready with " + std::to_string(mData_ary_max) + " measurements");
        Run_All();
    }

    Run_Clock clock;
    Emulated_Run run;
};

TEST_F(EmulatorDataFile, ASurveySavedAndReadBackGivesEveryPointFieldByFieldUnderBothSeparators) {
    Measure(4, 11);
    const int32_t n = mData_ary_max;
    ASSERT_EQ(n, 57 + 54 + 51 + 48);
    std::vector<mData_type> measured(size_t(n) + 1);
    for (int32_t i = 1; i <= n; ++i) {
        measured[size_t(i)] = mData_ary[i];
        ASSERT_TRUE(measured[size_t(i)].measured_OK) << i;
    }
    for (const char written : {'.', ','}) {
        platform::DecimalSeparator_Set(written);
        const std::string path = Path(std::string("survey") + (written == '.' ? "_point" : "_comma") + ".tx0");
        ASSERT_TRUE(SaveData_tx0(path, false, true));
        const std::vector<std::string> lines = Data_Lines(path);
        ASSERT_EQ(lines.size(), size_t(n));
        for (const std::string& line : lines) {
            ASSERT_EQ(line.size(), 197u) << line;
            ASSERT_NE(line.substr(25, 9).find(written), std::string::npos) << line;  // the current
        }
        for (const char reading : {'.', ','}) {
            SCOPED_TRACE(std::string("written with '") + written + "', read with '" + reading + "'");
            platform::DecimalSeparator_Set(reading);
            bool ok = false;
            FileIO_open(1, false, path, ok);
            ASSERT_TRUE(ok);
            ASSERT_TRUE(mData_Read_File_To_mData());
            FileIO_close();
            ASSERT_EQ(mData_ary_max, n);
            EXPECT_EQ(mData_ary_JustNow, n);
            for (int32_t i = 1; i <= n; ++i)
                for (const Field& f : Line_Fields()) {
                    const double want = f.get(measured[size_t(i)]), got = f.get(mData_ary[i]);
                    ASSERT_TRUE(Near(got, want, f)) << "point " << i << " " << f.name << ": " << got << " for " << want;
                }
        }
    }
}

// The data lines the backup held after each point, checked as the run goes on.
struct Backup_Watch {
    std::string path;
    std::vector<std::string> stored;  // the data line of each point when it was stored; [0] unused
    int backups = 0;
    std::string fault;  // the first point after which the backup was not as it must be
};
Backup_Watch g_watch;

// The file's bytes from the first data line on (the data lines are plain ASCII, CR LF each).
std::string Data_Bytes(const std::string& path) {
    const std::string bytes = File_Bytes(path);
    size_t p = bytes.find("\r\n* Data *");
    for (int k = 0; k < 3 && p != std::string::npos; ++k) p = bytes.find("\r\n", p + 2);
    return p == std::string::npos ? std::string() : bytes.substr(p + 2);
}

void Backup_and_Look() {
    SaveData_tx0_Backup();
    Backup_Watch& w = g_watch;
    ++w.backups;
    if (!w.fault.empty() || !mParameter.measuring) return;
    const int32_t now = mData_ary_JustNow;
    if (now != int32_t(w.stored.size())) {
        w.fault = "backup " + std::to_string(w.backups) + " after point " + std::to_string(now);
        return;
    }
    w.stored.push_back(mDataShow_Data_Line(now, " "));
    const std::string data = Data_Bytes(w.path);
    size_t at = 0;
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        const size_t end = data.find("\r\n", at);
        if (end == std::string::npos) {
            w.fault = "after point " + std::to_string(now) + ": " + std::to_string(i - 1) + " data lines";
            return;
        }
        if (i <= now && data.compare(at, end - at, w.stored[size_t(i)]) != 0) {
            w.fault = "after point " + std::to_string(now) + ", point " + std::to_string(i) + ":\n" +
                      data.substr(at, end - at) + "\nfor\n" + w.stored[size_t(i)];
            return;
        }
        at = end + 2;
    }
    if (at != data.size()) w.fault = "after point " + std::to_string(now) + ": more data lines than points";
}

// The 60-electrode run with a backup after every point: each backup holds every point measured so far
// as it was measured, and File/Read backup file gives the whole survey back.
TEST_F(EmulatorDataFile, AfterEveryPointTheBackupHoldsEveryPointSoFar) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("settings"));
    g_watch = Backup_Watch{};
    g_watch.path = dir.filePath("settings/Velmora_data_tx0.bak").toStdString();
    g_watch.stored.emplace_back();
    Programm_BackupData_Name = g_watch.path;
    Programm_BackupData_do = true;
    Programm_BackupData_minute = 0;
    Measure_Hooks.SaveData_tx0_Backup = Backup_and_Look;
    Measure(19, 12);
    ASSERT_EQ(mData_ary_max, 570);
    EXPECT_EQ(g_watch.fault, "");
    EXPECT_EQ(g_watch.stored.size(), 571u);
    EXPECT_EQ(g_watch.backups, 571);  // and once more at the end of the run

    LoadData_Hook.File_New = [] {
        Test_File_New();
        return true;
    };
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Dialog, "Backup data", BoxAnswer{true, g_watch.path});
    ASSERT_TRUE(LoadData_File_Read_backup_file());
    ASSERT_EQ(mData_ary_max, 570);
    for (int32_t i = 1; i <= 570; ++i) ASSERT_EQ(mDataShow_Data_Line(i, " "), g_watch.stored[size_t(i)]) << i;
}

}  // namespace
