// The writer's process killed with SIGKILL: in the middle of a measurement run that writes its backup
// after every point, and in the middle of a save over an existing file. What the disk holds afterwards is
// a whole file: the backup gives back every point measured before the kill, the old file stays as it was.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <map>
#include <string>
#include <vector>

#include "app/loaddata_tx0.h"
#include "app/loaddata_tx0_dialog.h"
#include "tests/app/readback_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

// datafile_child in a settings folder of its own; its lines are read as it writes them.
class Child {
public:
    Child(const QString& appdata, const QStringList& args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VELMORA_APPDATA", appdata);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(VELMORA_DATAFILE_CHILD, args);
    }
    ~Child() {
        if (process_.state() != QProcess::NotRunning) Kill();
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() { return process_.waitForStarted(30000); }
    // The next line it tells; empty when it ended without one. The wait only guards against a child
    // that hangs: a line is due within milliseconds.
    std::string Next_Line() {
        while (!process_.canReadLine()) {
            if (process_.state() == QProcess::NotRunning || !process_.waitForReadyRead(60000)) {
                if (!process_.canReadLine()) return {};
            }
        }
        std::string line = process_.readLine().toStdString();
        if (!line.empty() && line.back() == '\n') line.pop_back();
        return line;
    }
    void Kill() {
        ::kill(pid_t(process_.processId()), SIGKILL);
        process_.waitForFinished(30000);
    }
    bool Killed() const {
        return process_.exitStatus() == QProcess::CrashExit;
    }
    std::string Errors() { return process_.readAllStandardError().toStdString(); }

private:
    QProcess process_;
};

class KilledWriter : public ReadBackFixture {
protected:
    void SetUp() override {
        ReadBackFixture::SetUp();
        ASSERT_TRUE(child_dir.isValid());
        LoadData_Hook.File_New = [] {
            Test_File_New();
            return true;
        };
    }
    QTemporaryDir child_dir;
};

// The 60-electrode run killed after half its points: the backup file reads back through File/Read backup
// file with every point that was measured (and backed up) before the kill, each as it was measured.
TEST_F(KilledWriter, ARunKilledMidWayLeavesABackupWithEveryPointMeasuredBefore) {
    Child child(child_dir.path(), {"measure"});
    ASSERT_TRUE(child.Started());
    constexpr int32_t kKill_After = 285;
    std::map<int32_t, std::string> told;  // point -> its data line, as the run wrote it
    for (int32_t n = 1; n <= kKill_After; ++n) {
        const std::string line = child.Next_Line();
        ASSERT_EQ(line.rfind("saved " + std::to_string(n) + " ", 0), 0u) << line << "\n" << child.Errors();
        told[n] = line.substr(line.find(' ', 6) + 1);
    }
    child.Kill();
    ASSERT_TRUE(child.Killed());

    const std::string backup = child_dir.filePath("Velmora/Velmora_data_tx0.bak").toStdString();
    Programm_BackupData_Name = backup;
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Dialog, "Backup data", BoxAnswer{true, backup});
    ASSERT_TRUE(LoadData_File_Read_backup_file());
    // The run goes on while the test reads its lines: the kill may come a point or two later.
    ASSERT_EQ(mData_ary_max, 570);
    ASSERT_GE(mData_ary_JustNow, kKill_After);
    EXPECT_LE(mData_ary_JustNow, kKill_After + 20);
    for (int32_t i = 1; i <= kKill_After; ++i) {
        ASSERT_TRUE(mData_ary[i].measured_OK) << i;
        ASSERT_EQ(mDataShow_Data_Line(i, " "), told[i]) << i;
    }
    for (int32_t i = mData_ary_JustNow + 1; i <= 570; ++i) ASSERT_FALSE(mData_ary[i].measured_OK) << i;
    EXPECT_EQ(Electrode_num_last, 60);
}

// A save of 45000 points over a file of the same survey, killed in the middle of its fourth save: the
// file is the whole file of the third save, and reads back without a word.
TEST_F(KilledWriter, ASaveKilledMidWayLeavesTheOldFileWhole) {
    const std::string file_name = child_dir.filePath("big.tx0").toStdString();
    Child child(child_dir.path(), {"save", QString::fromStdString(file_name)});
    ASSERT_TRUE(child.Started());
    std::string old;
    for (int n = 1; n <= 4; ++n) {
        ASSERT_EQ(child.Next_Line(), "saving " + std::to_string(n)) << child.Errors();
        if (n == 4) break;
        ASSERT_EQ(child.Next_Line(), "saved " + std::to_string(n)) << child.Errors();
        if (n == 3) old = File_Bytes(file_name);
    }
    child.Kill();
    ASSERT_TRUE(child.Killed());
    ASSERT_GT(old.size(), 45000u * 197u);
    EXPECT_EQ(File_Bytes(file_name), old);
    ASSERT_TRUE(_Form_main_Read_File(file_name, false));
    EXPECT_EQ(mData_ary_max, mData_ary_maxTotal);
}

}  // namespace
