#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <type_traits>

#include "core/tcomm.h"

namespace {

static_assert(std::is_same_v<decltype(TComm::OnCommEvent), TOnCommEvent>);
static_assert(std::is_same_v<decltype(TComm::OnCharReceived), TOnCharReceived>);
static_assert(std::is_same_v<decltype(TComm::OnCommError), TOnCommError>);

TEST(TCommBaudTable, HoldsTheFifteenCodesInOrderWithTheirTexts) {
    const char* texts[] = {"110",   "300",   "600",   "1200",  "2400",   "4800",   "9600",  "14400",
                           "19200", "38400", "56000", "57600", "115200", "128000", "256000"};
    ASSERT_EQ(std::size(ComX_Baud_Table), std::size(texts));
    for (size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(i);
        const ComX_Baud_Entry& e = ComX_Baud_Table[i];
        EXPECT_EQ(e.code, TBaudRate(i));
        EXPECT_STREQ(e.text, texts[i]);
        // The port is set to the rate the text names, and that rate reads back as the code.
        EXPECT_EQ(std::to_string(TComm_Rate_of(e.code)), e.text);
        EXPECT_EQ(TComm_BaudRate_of(uint32_t(std::stoul(e.text))), e.code);
    }
    EXPECT_EQ(TComm_Rate_of(TBaudRate(cbr19200 | 0x80)), 19200u);  // the setter takes the low 7 bits
    EXPECT_EQ(TComm_Rate_of(TBaudRate(20)), 256000u);
}

TEST(TCommEvents, EachDynamicMethodFiresItsEventWithTheSender) {
    TComm comm;
    TComm* sender = nullptr;
    std::string seen;
    const TOnCommEvent on_event = [&](TComm* s, int events, int state) {
        sender = s;
        seen += "event " + std::to_string(events) + " " + std::to_string(state) + ";";
    };
    const TOnCharReceived on_char = [&](TComm* s, int cbInQue) {
        EXPECT_EQ(s, &comm);
        seen += "chars " + std::to_string(cbInQue) + ";";
    };
    const TOnCommError on_error = [&](TComm* s, int code) {
        EXPECT_EQ(s, &comm);
        seen += "error " + std::to_string(code) + ";";
    };
    comm.DoCommEvent(1, 2);  // nothing assigned: nothing fires
    comm.OnCommEvent = on_event;
    comm.OnCharReceived = on_char;
    comm.OnCommError = on_error;
    comm.DoCommEvent(-1, 0x30);
    comm.DoCharReceived(7);
    comm.DoCommError(comm_bits::CE_FRAME);
    EXPECT_EQ(sender, &comm);
    EXPECT_EQ(seen, "event -1 48;chars 7;error 8;");
}

}  // namespace
