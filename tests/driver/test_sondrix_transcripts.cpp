// Recorded exchanges, written from the protocol's byte orders, echoes and reply forms, played through a
// stand-in for the serial port. The emulator is written from the same protocol; a misreading that the
// driver and the emulator share passes the live tests, but not these.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/missing_values.h"
#include "driver/form_sondrix_comx.h"
#include "driver/sondrix_comx.h"
#include "driver/sondrix_corvenal.h"
#include "driver/sondrix_settings.h"
#include "driver/sondrix_views.h"
#include "driver/sondrix_zelkor.h"
#include "platform/clock.h"

using namespace sondrix;

namespace {

// Bytes written as hexadecimal pairs: "41 48 00 00".
std::string B(const char* hex) {
    std::string out;
    for (const char* p = hex; *p;) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        out += char(std::stoi(std::string(p, 2), nullptr, 16));
        p += 2;
    }
    return out;
}

// One step of a transcript: the bytes the driver sends, the echo the instrument gives once it has them
// all, and the reply line that follows the echo (there at the driver's next look).
struct Exchange {
    std::string sent, echo, line;
};

// Stands in for the serial port and plays a transcript. What the instrument gives comes in bursts: the
// echo, then the reply line at the driver's next look, as a port hands over what arrived meanwhile.
class Scripted_Line : public ComX_Line_Type {
public:
    explicit Scripted_Line(std::vector<Exchange> script) : script_(std::move(script)) { ComX_Line_Install(this); }
    ~Scripted_Line() override { ComX_Line_Install(nullptr); }
    Scripted_Line(const Scripted_Line&) = delete;
    Scripted_Line& operator=(const Scripted_Line&) = delete;

    bool Connected() override { return true; }
    void Write(char byte) override {
        sent_ += byte;
        while (next_ < script_.size() && sent_.size() >= answered_at_ + script_[next_].sent.size()) {
            answered_at_ += script_[next_].sent.size();
            Arrive(script_[next_].echo);
            Arrive(script_[next_].line);
            ++next_;
        }
    }
    // A look at the port takes one burst; between two bursts it finds nothing once.
    bool Read(char& byte) override {
        if (bursts_.empty()) return false;
        if (bursts_.front().empty()) {
            bursts_.pop_front();
            return false;
        }
        byte = bursts_.front().front();
        bursts_.front().erase(0, 1);
        return true;
    }
    // Bytes the instrument sends of its own accord now, such as an answer that comes too late.
    void Arrive(const std::string& bytes) {
        if (!bytes.empty()) bursts_.push_back(bytes);
    }

    const std::string& Sent() const { return sent_; }
    std::string Expected_Sent() const {
        std::string all;
        for (const Exchange& x : script_) all += x.sent;
        return all;
    }
    bool All_Answers_Taken() const {
        for (const std::string& b : bursts_)
            if (!b.empty()) return false;
        return next_ == script_.size();
    }

private:
    std::vector<Exchange> script_;
    size_t next_ = 0, answered_at_ = 0;
    std::string sent_;
    std::deque<std::string> bursts_;
};

class SondrixTranscripts : public ::testing::Test {
protected:
    void SetUp() override { Form_Sondrix_ComX_Create(); }

    // Plays the transcript: the driver sends exactly its bytes, takes every answer, and no wait runs out.
    void Play(const std::vector<Exchange>& script, const std::function<void()>& run) {
        Scripted_Line line(script);
        const int timeouts = CVA_Timeout_Count;
        run();
        EXPECT_EQ(line.Sent(), line.Expected_Sent());
        EXPECT_TRUE(line.All_Answers_Taken());
        EXPECT_EQ(CVA_Timeout_Count, timeouts);
    }

    platform::ScopedVirtualClock clock_;
};

TEST_F(SondrixTranscripts, MeasurementsInTextAndBinaryForEveryHardwareVersion) {
    struct Case {
        int hw;
        bool ascii;
        std::string echo, line;
        double U, U90;
    } cases[] = {
        {0, true, "M", "+12.50 -0.31\r", 12.5, -0.31},
        {3, true, "M", "+12.50 -0.31\r", 12.5, -0.31},
        {2, true, " M", "-0.25 ovld 4.5\r", -0.25, 4.5},  // an echo after a blank; words are no numbers
        {2, true, "M", "\r", MissingValue, MissingValue},
        {2, true, "M", "12345 1.5\r", MissingValue, 1.5},  // beyond 10000
        // Binary: the echo, then U and U90 as singles; versions 0 and 1 most significant byte first,
        // versions 2 and 3 least significant first.
        {0, false, "M", B("41 48 00 00 BF 80 00 00"), 12.5, -1.0},
        {1, false, "M", B("41 4D 00 00 BE 80 00 00"), 12.8125, -0.25},
        {2, false, "M", B("00 00 48 41 00 00 80 BF"), 12.5, -1.0},
        {3, false, "M", B("00 00 4D 41 00 00 80 BE"), 12.8125, -0.25},
        {2, false, "M", B("00 00 48 41 00 00 80 BF 00"), MissingValue, MissingValue},  // ten bytes
        {2, false, B("00") + "M", B("00 00 48 41 00 00 80 BF"), 12.5, -1.0},  // the reply starts at its "M"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hw) + (c.ascii ? " text " : " binary ") + std::to_string(c.U));
        CVA_Hardware_Version = c.hw;
        CVA_Data_Format_Ascii = c.ascii;
        double U = 0, U90 = 0;
        Play({{"M", c.echo, c.line}}, [&] { CVA_Measure_U_U90_Raw(U, U90); });
        EXPECT_NEAR(U, c.U, 1e-6);
        EXPECT_NEAR(U90, c.U90, 1e-6);
    }
}

TEST_F(SondrixTranscripts, OneValueReadingsAreMostSignificantByteFirstOnEveryVersion) {
    struct Case {
        int hw;
        bool ascii;
        char code;
        std::string echo, line;
        double value;
    } cases[] = {
        {0, true, 'N', "N", "+153.70\r", 153.7},  // raw: no calibration applied
        {2, true, 'O', "O", " 12.60 V\r", 12.6},
        {3, true, 'w', "w", "+12.40\r", 12.4},
        {1, true, 'P', "P", "-0.35\r", -0.35},
        {0, false, 'O', "O", B("41 49 99 9A"), 12.6},
        {1, false, 'N', "N", B("43 19 B3 33"), 153.7},
        {2, false, 'O', "O", B("41 49 99 9A"), 12.6},
        {3, false, 'w', "w", B("41 46 66 66"), 12.4},
        {2, true, 'O', "?", "", MissingValue},  // a wrong echo: no reply line is read
        {3, false, 'P', "?", "", MissingValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.code) + " " + std::to_string(c.hw) + (c.ascii ? " text" : " binary"));
        CVA_Hardware_Version = c.hw;
        CVA_Data_Format_Ascii = c.ascii;
        double v = 0;
        Play({{std::string(1, c.code), c.echo, c.line}},
             [&] { v = c.code == 'N' ? CVA_Measure_U_Sender_Raw() : CVA_Measure_One(c.code); });
        EXPECT_NEAR(v, c.value, 1e-4);
    }
}

TEST_F(SondrixTranscripts, StepEchoesAndTheFirmwareReply) {
    struct Step {
        int index;
        char first, last;
        std::string sent, echo;
        bool ok, open, intLow, extLow;
    } steps[] = {
        {4, 'm', 't', "p", "p", true, false, false, false},  {4, 'm', 't', "p", "j", false, true, false, false},
        {8, 'm', 't', "t", "k", false, false, true, false},  {1, 'm', 't', "m", "l", false, false, false, true},
        {9, 'a', 'i', "i", "i", true, false, false, false},  {6, 'a', 'i', "f", "j", false, false, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.sent + " answered " + s.echo);
        bool ok, open, intLow, extLow;
        Play({{s.sent, s.echo, ""}}, [&] { CVA_Send_Indexed(s.index, s.first, s.last, "", ok, open, intLow, extLow); });
        EXPECT_EQ(ok, s.ok);
        EXPECT_EQ(open, s.open);
        EXPECT_EQ(intLow, s.intLow);
        EXPECT_EQ(extLow, s.extLow);
    }

    struct Firmware {
        int hw;
        std::string echo, line, firmware, name;
    } firmwares[] = {{2, "v", "4.103XW\r", "4.103XW", "Orvane Corvena 10W"},
                     {3, "v", "4.39\r", "4.39", "Orvane Corvena 10W"},
                     {1, "?", "", "3.30", "Orvane Corvena hp"}};
    CVA_Data_Format_Ascii = true;
    for (const Firmware& f : firmwares) {
        SCOPED_TRACE(f.firmware);
        CVA_Hardware_Version = f.hw;
        Play({{"v", f.echo, f.line}}, [] { CVA_Firmware_Read(); });
        EXPECT_EQ(CVA_Firmware, f.firmware);
        EXPECT_EQ(CVA_Device_Name, f.name);
    }
}

TEST_F(SondrixTranscripts, ElectrodeAddressesOfOneAndTwoBytes) {
    struct Case {
        bool twoByte, handshake, on;
        int32_t A, B;
        std::vector<Exchange> script;
    } cases[] = {
        // "A" 41, "B" 42, "E" 45, "F" 46, then the address.
        {false, false, true, 7, 300, {{B("41 07"), "", ""}}},  // 300 does not fit one byte
        {false, true, false, 7, 9, {{B("45 07"), B("07"), ""}, {B("46 09"), B("09"), ""}}},
        {true, false, true, 300, 5, {{B("41 01 2C"), "", ""}, {B("42 00 05"), "", ""}}},
        // With handshaking only the low byte waits for its echo.
        {true, true, true, 4660, 65535, {{B("41 12 34"), B("34"), ""}, {B("42 FF FF"), B("FF"), ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.A) + (c.twoByte ? " two bytes" : " one byte") +
                     (c.handshake ? ", handshaking" : ""));
        Zelkor_TwoByte = c.twoByte;
        Zelkor_Max_Address = c.twoByte ? 65535 : 255;
        Zelkor_Handshake = c.handshake;
        Play(c.script, [&] { Zelkor_Set_AB(c.on, c.A, c.B); });
    }
    Zelkor_Handshake = false;
    Play({{B("FF 00"), "", ""}, {B("01 02"), B("02"), ""}}, [] {
        CVA_Send_Address_2Byte(0xFF00, false);
        EXPECT_EQ(CVA_Send_Address_2Byte(0x0102, true), '\x02');
    });
}

// With handshaking the instrument echoes the address byte itself: a blank (32), the line ends (10, 13), 0
// and 255 are echoes like any other byte, in either reply format.
TEST_F(SondrixTranscripts, AddressEchoesOfEveryByteValue) {
    struct Case {
        bool twoByte;
        int32_t address;
        std::string sent, echo;
    } cases[] = {
        // "C" 43, then the address; of two bytes only the low one is echoed.
        {false, 32, B("43 20"), B("20")},        {false, 10, B("43 0A"), B("0A")},
        {false, 13, B("43 0D"), B("0D")},        {false, 0, B("43 00"), B("00")},
        {false, 255, B("43 FF"), B("FF")},       {false, 7, B("43 07"), B("20 07")},  // a blank before it
        {true, 0x0120, B("43 01 20"), B("20")},  {true, 0x200D, B("43 20 0D"), B("0D")},
    };
    Zelkor_Handshake = true;
    for (bool ascii : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.address) + (c.twoByte ? " two bytes" : " one byte") +
                         (ascii ? " text" : " binary"));
            CVA_Data_Format_Ascii = ascii;
            Zelkor_TwoByte = c.twoByte;
            Zelkor_Max_Address = c.twoByte ? 65535 : 255;
            Play({{c.sent, c.echo, ""}}, [&] { EXPECT_TRUE(Zelkor_Send_Electrode_Command('C', c.address)); });
            EXPECT_FALSE(CVA_Timeout_Current);
        }
    }
    Zelkor_Handshake = false;
}

// A slow instrument's answer that comes after its wait ran out is still on the port when the next command
// goes out: it must not pass for that command's echo or reply.
TEST_F(SondrixTranscripts, ALateAnswerIsNotTakenForTheNextCommands) {
    struct Case {
        bool ascii;
        std::string late;
        char code;
        std::string echo, line;
        double value;
    } cases[] = {
        {true, "M+12.50 -0.31\r", 'M', "M", "+1.25 0.50\r", 1.25},
        {true, "M", 'M', "M", "+1.25 0.50\r", 1.25},  // the echo alone
        {true, "M+12.50 -0.31\r", 'O', "O", "12.60\r", 12.6},
        {false, "M" + B("00 00 48 41 00 00 80 BF"), 'M', "M", B("00 00 A0 3F 00 00 00 3F"), 1.25},
        {false, "M" + B("00 00 48 41 00 00 80 BF"), 'O', "O", B("41 49 99 9A"), 12.6},
    };
    CVA_Hardware_Version = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.code) + " after " + ComX_Printable(c.late) + (c.ascii ? " text" : " binary"));
        CVA_Data_Format_Ascii = c.ascii;
        Scripted_Line line({{"M", "", ""}, {std::string(1, c.code), c.echo, c.line}});
        double U = 0, U90 = 0;
        CVA_Measure_U_U90_Raw(U, U90);
        EXPECT_TRUE(CVA_Timeout_Current);
        EXPECT_EQ(U, MissingValue);
        line.Arrive(c.late);
        const int timeouts = CVA_Timeout_Count;
        double value = 0;
        if (c.code == 'M') {
            CVA_Measure_U_U90_Raw(value, U90);
        } else {
            value = CVA_Measure_One(c.code);
        }
        EXPECT_NEAR(value, c.value, 1e-4);
        EXPECT_EQ(CVA_Timeout_Count, timeouts);
        EXPECT_EQ(line.Sent(), line.Expected_Sent());
        EXPECT_TRUE(line.All_Answers_Taken());
    }
}

}  // namespace
