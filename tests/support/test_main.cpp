// Test program entry: an offscreen application, a private application-data folder, the strict box
// responder, and the program-wide settings back at their start values before every test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <vector>

#include "core/constvar.h"
#include "core/devsettings.h"
#include "platform/clock.h"
#include "platform/decimal_separator.h"
#include "tests/support/test_resets.h"

void Install_Strict_Responder();

namespace {

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

class ResetEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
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
    QTemporaryDir appdata;
    if (!std::getenv("VELMORA_APPDATA")) setenv("VELMORA_APPDATA", appdata.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetEachTest);
    return RUN_ALL_TESTS();
}
