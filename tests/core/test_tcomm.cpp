#include <gtest/gtest.h>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "core/constvar.h"
#include "core/ini.h"
#include "core/message_service.h"
#include "core/tcomm.h"
#include "tools/emulator/pty_pair.h"

namespace {

constexpr int kPort = 42;

// Pumps window events until `done` holds or `timeout_ms` of real time passed; returns `done`. The bound
// only ends a failing test: the port's bytes arrive through the event loop, not after a time.
bool Pump_Until(const std::function<bool()>& done, int timeout_ms = 2000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeout_ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents();
        ::usleep(200);
    }
    return true;
}

// The port opens the slave side of a pseudo-terminal as COM<kPort>; the test plays the device on the master.
class TCommPty : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pty.Open()) << pty.Error();
        if (ProgrammPfadIniName.empty()) Ini_Init();
        IniFile(ProgrammPfadIniName).Write("Serial port devices", "COM" + std::to_string(kPort), pty.Slave_Path());
        comm.SetPort(kPort);
    }
    void TearDown() override { comm.Close(); }
    emulator::Pty_Pair pty;
    TComm comm;
};

TEST(TCommPorts, NumbersMapToDevicesUnlessTheIniNamesOne) {
    const struct {
        int port;
        const char* device;
    } cases[] = {{1, "/dev/ttyS0"},     {16, "/dev/ttyS15"},   {17, "/dev/ttyUSB0"},  {48, "/dev/ttyUSB31"},
                 {49, "/dev/ttyACM0"},  {80, "/dev/ttyACM31"}, {81, "/dev/rfcomm0"}, {128, "/dev/rfcomm47"},
                 {0, ""},               {129, ""}};
    for (const auto& c : cases) EXPECT_EQ(TComm_Port_Device(c.port), c.device) << c.port;
    Ini_Init();
    IniFile(ProgrammPfadIniName).Write("serial PORT devices", "com3", "/dev/ttyXYZ");
    EXPECT_EQ(TComm_Port_Device(3), "/dev/ttyXYZ");
    EXPECT_EQ(TComm_Port_Device(4), "/dev/ttyS3");
}

TEST(TCommSettings, SettersFollowTheirRulesWhileClosed) {
    TComm c;
    EXPECT_EQ(c.Port(), 1);
    for (int bad : {0, 129, -1}) {
        c.SetPort(bad);
        EXPECT_EQ(c.Port(), 1) << bad;
    }
    c.SetPort(128);
    EXPECT_EQ(c.Port(), 128);
    EXPECT_EQ(c.BaudRate(), cbr9600);
    c.SetBaudRate(cbr19200);
    EXPECT_EQ(c.DCB().BaudRate, 19200u);
    EXPECT_EQ(TComm_BaudRate_of(230400), cbr256000);
    EXPECT_EQ(TComm_BaudRate_of(110), cbr110);
    c.SetByteSize(2);
    c.SetByteSize(9);
    EXPECT_EQ(c.ByteSize(), 8);
    c.SetByteSize(7);
    EXPECT_EQ(c.ByteSize(), 7);
    c.SetParity(cpEVEN);
    EXPECT_TRUE(c.DCB().fParity);
    c.SetParity(cpNONE);
    EXPECT_FALSE(c.DCB().fParity);
    c.SetInBufSize(0);
    c.SetOutBufSize(-5);
    EXPECT_EQ(c.InBufSize(), 2048);
    EXPECT_EQ(c.OutBufSize(), 2048);
    EXPECT_EQ(c.EventMask(), Ev(cevRXCHAR));
    EXPECT_FALSE(c.Connected());
    char buf[4];
    EXPECT_EQ(c.Read(buf, 4), 0);
    EXPECT_EQ(c.Write("ab", 2), 0);
}

TEST(TCommSettings, FlowControlSetsAndReportsTheBlockFlags) {
    TComm c;
    c.SetFlowControl(cfcHardware);
    EXPECT_EQ(c.FlowControl(), cfcHardware);
    EXPECT_TRUE(c.DCB().fOutxCtsFlow);
    EXPECT_EQ(c.DCB().fRtsControl, 2);
    c.SetFlowControl(cfcXonXoff);
    EXPECT_EQ(c.FlowControl(), cfcXonXoff);
    EXPECT_FALSE(c.DCB().fOutxCtsFlow);
    EXPECT_TRUE(c.DCB().fOutX && c.DCB().fInX);
    c.SetFlowControl(cfcNone);
    EXPECT_EQ(c.FlowControl(), cfcNone);
    EXPECT_EQ(c.DCB().fDtrControl, 1);
    EXPECT_TRUE(c.DCB().fBinary);
}

TEST_F(TCommPty, OpenFiresOneCommEventWithMinusOneThenReportsReceivedBytes) {
    std::vector<int> events;
    std::vector<int> counts;
    std::string got;
    comm.OnCommEvent = [&](TComm*, int ev, int) { events.push_back(ev); };
    comm.OnCharReceived = [&](TComm* c, int n) {
        counts.push_back(n);
        char buf[64];
        int k;
        while ((k = c->Read(buf, sizeof buf)) > 0) got.append(buf, size_t(k));
    };
    ASSERT_TRUE(comm.Open());
    EXPECT_TRUE(comm.Connected());
    EXPECT_EQ(comm.Device(), pty.Slave_Path());
    ASSERT_EQ(events.size(), 1u);  // at once, inside Open
    EXPECT_EQ(events[0], -1);
    EXPECT_FALSE(comm.Open());  // a second open while connected does nothing

    ASSERT_TRUE(pty.Send("R 12.5\r\n"));
    ASSERT_TRUE(Pump_Until([&] { return got.size() == 8; }));
    EXPECT_EQ(got, "R 12.5\r\n");
    EXPECT_FALSE(counts.empty());
    EXPECT_EQ(events.size(), 1u);

    EXPECT_EQ(comm.Write("T\r", 2), 2);
    EXPECT_EQ(pty.Receive(2), "T\r");
}

TEST_F(TCommPty, OneMessageInFlightWhileAHandlerIsBusy) {
    int depth = 0, max_depth = 0;
    std::vector<int> counts;
    comm.OnCharReceived = [&](TComm* c, int n) {
        max_depth = std::max(max_depth, ++depth);
        counts.push_back(n);
        if (counts.size() == 1) {
            // Busy like a handler that waits for an answer: more bytes come, events keep running.
            pty.Send("BCD");
            Pump_Until([&] { return c->InQueueCount() >= 4; });
            for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
        } else {
            char buf[16];
            while (c->Read(buf, sizeof buf) > 0) {
            }
        }
        --depth;
    };
    ASSERT_TRUE(comm.Open());
    pty.Send("A");
    ASSERT_TRUE(Pump_Until([&] { return counts.size() >= 2; }));
    EXPECT_EQ(max_depth, 1);
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[1], 4);  // the then current queue, nothing read in between
    EXPECT_EQ(comm.InQueueCount(), 0);
}

TEST_F(TCommPty, ReadTakesOnlyWhatIsQueuedAndNeverWaits) {
    ASSERT_TRUE(comm.Open());
    char buf[8];
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(comm.Read(buf, 8), 0);
    EXPECT_LT(t.elapsed(), 200);
    pty.Send("hello");
    ASSERT_TRUE(Pump_Until([&] { return comm.InQueueCount() == 5; }));
    EXPECT_EQ(comm.Read(buf, 3), 3);
    EXPECT_EQ(std::string(buf, 3), "hel");
    EXPECT_EQ(comm.Read(buf, 8), 2);
    EXPECT_EQ(std::string(buf, 2), "lo");
}

TEST_F(TCommPty, PortIsFixedWhileConnectedAndSettingsApplyAtOnce) {
    ASSERT_TRUE(comm.Open());
    comm.SetPort(7);
    EXPECT_EQ(comm.Port(), kPort);
    comm.SetBaudRate(cbr19200);
    EXPECT_EQ(comm.BaudRate(), cbr19200);
    termios t{};
    ASSERT_EQ(::tcgetattr(pty.Master_Fd(), &t), 0);
    if (cfgetospeed(&t) != B19200) {
        // Some kernels keep separate settings for the master; check the slave through its own descriptor.
        const int fd = ::open(pty.Slave_Path().c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
        if (fd < 0) GTEST_SKIP() << "the port's own settings are not readable here";
        ASSERT_EQ(::tcgetattr(fd, &t), 0);
        ::close(fd);
    }
    EXPECT_EQ(cfgetospeed(&t), speed_t(B19200));
}

TEST_F(TCommPty, APortHeldByAnotherCannotBeOpened) {
    ASSERT_TRUE(comm.Open());
    TComm other;
    other.SetPort(kPort);
    int events = 0;
    other.OnCommEvent = [&](TComm*, int, int) { ++events; };
    EXPECT_FALSE(other.Open());
    EXPECT_FALSE(other.Connected());
    EXPECT_EQ(events, 0);
    TComm missing;
    missing.SetPort(kPort + 1);
    IniFile(ProgrammPfadIniName).Write("Serial port devices", "COM" + std::to_string(kPort + 1), "/dev/none-here");
    EXPECT_FALSE(missing.Open());
}

TEST_F(TCommPty, CloseTwiceAndQuickReopenAreSafe) {
    std::string got;
    comm.OnCharReceived = [&](TComm* c, int) {
        char buf[64];
        int k;
        while ((k = c->Read(buf, sizeof buf)) > 0) got.append(buf, size_t(k));
    };
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(comm.Open()) << round;
        pty.Send("x");
        comm.Close();
        comm.Close();
        EXPECT_FALSE(comm.Connected());
        char buf[4];
        EXPECT_EQ(comm.Read(buf, 4), 0);
    }
    ASSERT_TRUE(comm.Open());
    got.clear();
    pty.Send("ok");
    ASSERT_TRUE(Pump_Until([&] { return got.find("ok") != std::string::npos; }));
}

TEST_F(TCommPty, AHandlerMayCloseThePortAndStaleMessagesAreDropped) {
    int calls = 0;
    comm.OnCharReceived = [&](TComm* c, int) {
        ++calls;
        c->Close();
    };
    ASSERT_TRUE(comm.Open());
    pty.Send("abc");
    ASSERT_TRUE(Pump_Until([&] { return !comm.Connected(); }));
    for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(comm.Open());  // opens again after a close from inside a handler
}

TEST_F(TCommPty, BytesAReaderLeavesAreReportedWithWhatIsLeft) {
    std::vector<int> counts;
    comm.OnCharReceived = [&](TComm*, int n) { counts.push_back(n); };
    ASSERT_TRUE(comm.Open());
    ASSERT_TRUE(pty.Send("abc"));
    // A reader that polls the port, with no event handled meanwhile, takes one byte of three. The bound
    // only ends a failing test.
    QElapsedTimer t;
    t.start();
    while (comm.InQueueCount() < 3 && t.elapsed() < 2000) ::usleep(200);
    ASSERT_EQ(comm.InQueueCount(), 3);
    char c = 0;
    ASSERT_EQ(comm.Read(&c, 1), 1);
    EXPECT_EQ(c, 'a');
    ASSERT_TRUE(Pump_Until([&] { return !counts.empty(); }));
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(counts, std::vector<int>{2});
    EXPECT_EQ(comm.InQueueCount(), 2);
}

// The adapter is pulled while the program waits for events, and while it polls the port as the driver
// does when it waits for an answer.
TEST(TCommVanished, AVanishedDeviceIsReportedOnceAsALineError) {
    if (ProgrammPfadIniName.empty()) Ini_Init();
    for (const bool polling : {false, true}) {
        SCOPED_TRACE(polling ? "polling" : "waiting for events");
        emulator::Pty_Pair pty;
        ASSERT_TRUE(pty.Open()) << pty.Error();
        const int port = kPort + 2;
        IniFile(ProgrammPfadIniName).Write("Serial port devices", "COM" + std::to_string(port), pty.Slave_Path());
        TComm comm;
        comm.SetPort(port);
        std::vector<int> errors;
        std::string got;
        comm.SetEventMask(Ev(cevRXCHAR) | Ev(cevERR));
        comm.OnCommError = [&](TComm*, int code) { errors.push_back(code); };
        comm.OnCharReceived = [&](TComm* c, int) {
            char buf[64];
            int k;
            while ((k = c->Read(buf, sizeof buf)) > 0) got.append(buf, size_t(k));
        };
        // Polling as the driver does: the count, then a read.
        const auto poll = [&] {
            if (!polling) return;
            char buf[8];
            comm.InQueueCount();
            const int k = comm.Read(buf, sizeof buf);
            got.append(buf, size_t(std::max(k, 0)));
        };
        ASSERT_TRUE(comm.Open());
        ASSERT_TRUE(pty.Send("last"));
        ASSERT_TRUE(Pump_Until([&] {
            poll();
            return got == "last";
        }));
        pty.Close();
        ASSERT_TRUE(Pump_Until([&] {
            poll();
            return !errors.empty();
        }));
        for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
        EXPECT_EQ(errors, std::vector<int>{comm_bits::CE_IOE});
        EXPECT_EQ(comm.Write("x", 1), 0);
        char buf[4];
        EXPECT_EQ(comm.Read(buf, 4), 0);
        EXPECT_EQ(comm.InQueueCount(), 0);
        comm.Close();
        EXPECT_FALSE(comm.Connected());
    }
}

TEST_F(TCommPty, AHandlerThatReopensThePortKeepsOneMessageInFlight) {
    int calls = 0, depth = 0, max_depth = 0;
    comm.OnCharReceived = [&](TComm* c, int) {
        const int call = ++calls;
        char buf[16];
        while (c->Read(buf, sizeof buf) > 0) {
        }
        if (call == 1) {
            c->Close();
            ASSERT_TRUE(c->Open());
            // A message of the new connection is posted, not yet delivered, when this handler returns.
            pty.Send("Y");
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
            return;
        }
        max_depth = std::max(max_depth, ++depth);
        if (call == 2) {
            pty.Send("Z");
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
            for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
        }
        --depth;
    };
    ASSERT_TRUE(comm.Open());
    pty.Send("X");
    ASSERT_TRUE(Pump_Until([&] { return calls >= 3; }));
    EXPECT_EQ(max_depth, 1);  // the old handler's return did not free the new connection's message
}

// Answers the port dialog by choosing a rate, as a user would.
class ChooseRate : public MessageResponder {
public:
    explicit ChooseRate(const char* rate) : rate_(rate) {}
    BoxAnswer Answer(const BoxRequest& r) override {
        EXPECT_EQ(r.kind, BoxKind::Dialog);
        auto* combo = r.dialog ? r.dialog->findChild<QComboBox*>("ComboBox_BaudRate") : nullptr;
        EXPECT_NE(combo, nullptr);
        if (combo) combo->setCurrentIndex(combo->findText(rate_));
        return {true, {}};
    }

private:
    const char* rate_;
};

TEST(TCommSettings, ConfigDialogTakesTheChosenBlockAndAnUnlistedRateReadsAsTheLast) {
    ChooseRate answer("230400");
    Message_Service_Install(&answer);
    TComm c;
    c.ShowConfigDialog();
    Message_Service_Install(nullptr);
    EXPECT_EQ(c.DCB().BaudRate, 230400u);
    EXPECT_EQ(c.BaudRate(), cbr256000);
}

}  // namespace
