// Faults the emulator shows on request: communication faults on the answer bytes, and the
// instrument's own fault answers (overload, open transmitter, low batteries).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <cstring>
#include <memory>

#include "tools/emulator/instrument_emulator.h"
#include "tools/emulator/pty_client.h"

using namespace emulator;

namespace {

class Faulty : public ::testing::Test {
protected:
    // The faults are set before the port opens, so the switching commands already run under them.
    // They get no answer on this firmware, so a comm_count is left for the command under test.
    void Begin(const Faults& faults, int hardware = 2) {
        Emulator_Options o;
        o.hardware_version = hardware;
        o.firmware = "4.50";  // open circuits show in the current echo, no handshaking
        instrument = std::make_unique<Instrument_Emulator>(o);
        ASSERT_TRUE(instrument->Start()) << instrument->Error();
        instrument->Set_Faults(faults);
        port = std::make_unique<Pty_Client>(instrument->Slave_Path());
        ASSERT_TRUE(port->Is_Open());
        // Electrodes 1 to 4 as A M N B. The literals are split because a hex escape takes every
        // hex digit after it: \x01B would be read as one escape.
        ASSERT_TRUE(port->Write(std::string("A\x01" "B\x04" "C\x02" "D\x03")));
        ASSERT_TRUE(instrument->Wait_Received(8, 500));
    }
    std::unique_ptr<Instrument_Emulator> instrument;
    std::unique_ptr<Pty_Client> port;
};

struct Comm_Case {
    const char* name;
    Faults faults;
    std::string command;
    std::string expected;
};

// Takes a plain function pointer, so the lambda in a case must not capture. A case names just the
// fields that differ from the default Faults.
Faults With(void (*set)(Faults&)) {
    Faults f;
    set(f);
    return f;
}

const std::string kGarbage(kGarbage_Bytes, kGarbage_Length);

class Comm_Fault : public Faulty, public ::testing::WithParamInterface<Comm_Case> {};

TEST_P(Comm_Fault, ChangesTheAnswerBytes) {
    Begin(GetParam().faults);
    ASSERT_TRUE(port->Write(GetParam().command));
    EXPECT_EQ(port->Read_For(60), GetParam().expected);
}

// A dropped line takes the numbers and the closing return of M but leaves its echo, so W, which
// answers with an echo alone, is unchanged. With comm_count 1 the fault is used up on S, and T
// echoes as usual.
INSTANTIATE_TEST_SUITE_P(
    Faults, Comm_Fault,
    ::testing::Values(
        Comm_Case{"NoEcho", With([](Faults& f) { f.no_echo = true; }), "O", "12.6000\r"},
        Comm_Case{"WrongEcho", With([](Faults& f) { f.wrong_echo = true; }), "S", "%"},
        Comm_Case{"Garbage", With([](Faults& f) { f.garbage = true; }), "T", kGarbage + "T"},
        Comm_Case{"DroppedLine", With([](Faults& f) { f.dropped_line = true; }), "M", "M"},
        Comm_Case{"DroppedLineKeepsEchoOnlyAnswers", With([](Faults& f) { f.dropped_line = true; }), "W", "W"},
        Comm_Case{"OnlyTheNextAnswer", With([](Faults& f) { f.no_echo = true; f.comm_count = 1; }), "ST", "T"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Faulty, SlowRepliesLeaveAfterTheDelay) {
    Faults f;
    f.delay_ms = 120;
    Begin(f);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(port->Write("S"));
    // 80 ms is short of the 120 ms delay, so a byte here would have left too early. The second
    // read then waits past the due time.
    EXPECT_EQ(port->Read(1, 80), "");
    EXPECT_EQ(port->Read(1, 300), "S");
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(110));
}

// On a test's clock a late answer waits for that clock however long real time takes. The emulator is idle
// while it holds the answer back, and idle again after it is due only when the answer has reached the
// port's side.
TEST(Emulator_Idle, ALateAnswerLeavesWhenItsDelayHasPassedOnTheGivenClock) {
    // Milliseconds, the unit of delay_ms. Declared before the instrument, so it outlives the
    // callback that refers to it, and atomic so that another thread may read it while the test
    // moves it.
    std::atomic<double> now{0};
    Instrument_Emulator instrument;
    instrument.Set_Time_Source([&now] { return now.load(); });
    ASSERT_TRUE(instrument.Start()) << instrument.Error();
    Faults f;
    f.delay_ms = 120;
    instrument.Set_Faults(f);
    Pty_Client port(instrument.Slave_Path());
    ASSERT_TRUE(port.Is_Open());
    // Bounded by real time, because the test's clock stands still during the wait. The last call
    // gives the result after success and after the 30 s limit alike.
    const auto wait_idle = [&instrument] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!instrument.Idle() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return instrument.Idle();
    };
    ASSERT_TRUE(port.Write("S"));
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(instrument.Received(), "S");
    // The answer to S was held back at time 0 and is due at 120, so one millisecond earlier
    // nothing may arrive.
    now = 119;
    EXPECT_TRUE(instrument.Idle());
    EXPECT_EQ(port.Arrived(), "");
    now = 120;
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(instrument.Sent(), "S");
    EXPECT_EQ(port.Arrived(), "S");
}

TEST_F(Faulty, SlowRepliesKeepTheirOrder) {
    Faults f;
    f.delay_ms = 30;
    Begin(f);
    EXPECT_EQ(port->Ask("STW", 3, 400), "STW");
}

TEST_F(Faulty, OverloadAnswersOvldInTextAndAHugeValueInBinary) {
    Faults f;
    f.overload = true;
    Begin(f);
    EXPECT_EQ(port->Ask("M", 6), "Movld\r");
    // z selects the binary form and sends nothing itself: 1 echo byte and two 4-byte singles make
    // 9.
    std::string reply = port->Ask("zM", 9);
    ASSERT_EQ(reply.size(), 9u);
    float u;
    std::memcpy(&u, reply.data() + 1, 4);  // little-endian on version 2
    EXPECT_GT(u, 1e7f);
}

TEST_F(Faulty, OpenTransmitterAnswersOpenAndTheCurrentStepEchoesJ) {
    Faults f;
    f.open_transmitter = true;
    Begin(f);
    EXPECT_EQ(port->Ask("M", 6), "Mopen\r");
    EXPECT_EQ(port->Ask("p", 1), "j");
    std::string reply = port->Ask("zM", 9);
    ASSERT_EQ(reply.size(), 9u);
    float u;
    std::memcpy(&u, reply.data() + 1, 4);
    // The sign tells the two faults apart in binary: open is hugely negative, overload hugely
    // positive.
    EXPECT_LT(u, -1e7f);
}

// Uses its own instrument, since Begin fixes firmware 4.50, where the same fault turns the echo of
// p into j.
TEST_F(Faulty, OldFirmwareReportsAnOpenCircuitOnlyInTheMeasurement) {
    Emulator_Options o;
    o.firmware = "4.39";
    Instrument_Emulator old(o);
    ASSERT_TRUE(old.Start());
    Faults f;
    f.open_transmitter = true;
    old.Set_Faults(f);
    Pty_Client p(old.Slave_Path());
    EXPECT_EQ(p.Ask("p", 1), "p");
    EXPECT_EQ(p.Ask("M", 6), "Mopen\r");
}

TEST_F(Faulty, LowBatteriesShowInTheCurrentEchoAndTheReadings) {
    Faults f;
    f.low_battery = true;
    f.low_external_battery = true;
    Begin(f);
    EXPECT_EQ(port->Ask("q", 1), "k");  // internal first
    EXPECT_EQ(port->Ask("O", 9), "O10.5000\r");
    EXPECT_EQ(port->Ask("w", 9), "w10.5000\r");
    // With both batteries low the echo was k; clearing the internal one lets l for the external
    // one through.
    f.low_battery = false;
    instrument->Set_Faults(f);
    EXPECT_EQ(port->Ask("q", 1), "l");
}

}  // namespace
