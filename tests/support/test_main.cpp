// Test program entry: an offscreen application, a private application-data folder, the strict box
// responder, and the program-wide settings back at their start values before every test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/constvar.h"
#include "core/devsettings.h"
#include "platform/clock.h"
#include "platform/decimal_separator.h"
#include "tests/support/scripted_boxes.h"
#include "tests/support/test_resets.h"

namespace {

// This program's own application-data folder.
std::string g_appdata;

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

class ResetEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        setenv("VELMORA_APPDATA", g_appdata.c_str(), 1);  // a test that pointed it elsewhere leaves no trace
        ConstVar_Reset();
        DevSettings_Reset();
        Test_Resets_Run();
        platform::DecimalSeparator_Set('.');
        platform::Clock_Install(nullptr);
        Install_Strict_Responder();
    }
};

}  // namespace

Test_Reset::Test_Reset(void (*reset)()) { Resets().push_back(reset); }

void Test_Resets_Run() {
    for (auto reset : Resets()) reset();
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Always a folder of this process's own, whatever the environment names: test programs run in
    // parallel, and a shared settings file would let them overwrite each other's keys.
    QTemporaryDir appdata;
    if (!appdata.isValid()) {
        std::fprintf(stderr, "no temporary application-data folder: %s\n", qPrintable(appdata.errorString()));
        return 1;
    }
    g_appdata = appdata.path().toLocal8Bit().toStdString();
    setenv("VELMORA_APPDATA", g_appdata.c_str(), 1);
    QApplication app(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetEachTest);
    return RUN_ALL_TESTS();
}
