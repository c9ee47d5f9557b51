// Spoilt data files: a few thousand files made from a small set of good ones by cutting, overlong numbers,
// NUL bytes, lone CR, bytes Windows-1252 does not define and shuffled lines, read as File/Read and File/Read
// and combine read them. No read may crash, hang or end without a word: a file that is not taken is
// refused with a message, and what the program holds afterwards stays inside its tables.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "app/loaddata_tx0.h"
#include "app/loaddata_tx0_combine.h"
#include "app/loaddata_tx0_filedialog.h"
#include "model/mparameter.h"
#include "tests/app/readback_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

// Answers every box as a user who wants nothing more (No, Cancel), except the combine's file choice,
// which gets the files of the round; notes how many boxes came.
class Any_Box : public MessageResponder {
public:
    Any_Box() { Message_Service_Install(this); }
    ~Any_Box() override { Install_Strict_Responder(); }
    Any_Box(const Any_Box&) = delete;
    Any_Box& operator=(const Any_Box&) = delete;

    BoxAnswer Answer(const BoxRequest& r) override {
        ++count;
        problems += r.kind == BoxKind::Problem;
        last = r.text;
        if (r.kind == BoxKind::Dialog && !choose.empty()) return BoxAnswer{true, choose};
        const bool yes = r.kind == BoxKind::Info || r.kind == BoxKind::InfoBox || r.kind == BoxKind::Problem;
        return BoxAnswer{yes, {}};
    }

    size_t count = 0, problems = 0;
    std::string last;
    std::string choose;  // the dialog's answer: file names, one a line
};

using Bytes = std::string;

class Mutator {
public:
    explicit Mutator(uint32_t seed) : rng_(seed) {}

    size_t Below(size_t n) { return n == 0 ? 0 : size_t(rng_() % n); }

    // One spoiling step; `what` names it for the failure message.
    void Spoil(Bytes& b, std::string& what) {
        static const char* const kNumbers[] = {
            "1e39",  "-1e39", "1e308",       "-1e999", "99999999999999999999999999", "2147483648", "-2147483649",
            "4294967296", "NAN", "-INF",    "+INF",   "--7",  "+-3", "1E",  "E5", ".",  ",", "-", "1,2.3", "0x1F",
            "1e-400", "0",   "-0",          "3000000000", "-2000000000", "1000000000000000000000000000000000000000"};
        static const char kUndefined[] = {'\x81', '\x8D', '\x8F', '\x90', '\x9D'};
        if (b.empty()) {
            b = "* Data file >";
            what += " start";
            return;
        }
        const size_t at = Below(b.size());
        switch (Below(12)) {
            case 0:  // the file cut off anywhere, mid-line as well
                b.resize(at);
                what += " cut@" + std::to_string(at);
                break;
            case 1: {  // a line cut short, its line end kept
                const size_t end = b.find_first_of("\r\n", at);
                const size_t stop = end == Bytes::npos ? b.size() : end;
                const size_t cut = at + Below(stop - at);
                b.erase(cut, stop - cut);
                what += " line-cut@" + std::to_string(cut);
                break;
            }
            case 2:
            case 3: {  // a number replaced by one no table or type holds
                const size_t d = b.find_first_of("0123456789", at);
                if (d == Bytes::npos) break;
                size_t e = d;
                while (e < b.size() && (std::isdigit(static_cast<unsigned char>(b[e])) || b[e] == '.' || b[e] == ',')) ++e;
                const char* n = kNumbers[Below(std::size(kNumbers))];
                b.replace(d, e - d, n);
                what += std::string(" number@") + std::to_string(d) + "=" + n;
                break;
            }
            case 4:
                b.insert(at, 1, '\0');
                what += " NUL@" + std::to_string(at);
                break;
            case 5:
                b.insert(at, 1, '\r');
                what += " CR@" + std::to_string(at);
                break;
            case 6: {  // bytes the code page leaves undefined, or any high byte
                const char c = Below(2) ? kUndefined[Below(std::size(kUndefined))] : char(0x80 + Below(128));
                b.insert(at, Below(3) + 1, c);
                what += " byte@" + std::to_string(at);
                break;
            }
            case 7: {  // a line dropped
                const size_t s = Line_Start(b, at), e = b.find('\n', at);
                b.erase(s, e == Bytes::npos ? Bytes::npos : e + 1 - s);
                what += " drop@" + std::to_string(s);
                break;
            }
            case 8: {  // a line repeated
                const size_t s = Line_Start(b, at), e = b.find('\n', at);
                const Bytes line = b.substr(s, e == Bytes::npos ? Bytes::npos : e + 1 - s);
                b.insert(Line_Start(b, Below(b.size())), line);
                what += " repeat@" + std::to_string(s);
                break;
            }
            case 9: {  // a very long line
                b.insert(Line_Start(b, at), Bytes(20000 + Below(60000), Below(2) ? '9' : ' ') + "\r\n");
                what += " long@" + std::to_string(at);
                break;
            }
            case 10: {  // a value taken away
                const size_t eq = b.find(" = ", at);
                if (eq == Bytes::npos) break;
                const size_t e = b.find('\r', eq);
                b.erase(eq + 2, e == Bytes::npos ? Bytes::npos : e - eq - 2);
                what += " no-value@" + std::to_string(eq);
                break;
            }
            default:  // line ends of another kind
                for (size_t k = at; k < b.size() && k < at + 4000; ++k)
                    if (b[k] == '\r') b.erase(k, 1);
                what += " LF@" + std::to_string(at);
                break;
        }
    }

private:
    static size_t Line_Start(const Bytes& b, size_t at) {
        const size_t p = at == 0 ? Bytes::npos : b.rfind('\n', at - 1);
        return p == Bytes::npos ? 0 : p + 1;
    }
    std::mt19937 rng_;
};

class DataFileFuzz : public ReadBackFixture {
protected:
    void SetUp() override {
        ReadBackFixture::SetUp();
        Hook();
        // The corpus: a survey, the same in Hydro mode, and one in frequency-sounding mode whose points
        // change their frequency.
        Build_Survey(12);
        ASSERT_TRUE(SaveData_tx0(Path("plain.tx0"), false, true));
        corpus.push_back(File_Bytes(Path("plain.tx0")));
        Sonar_Settings.used = true;
        for (int32_t i = 1; i <= 12; ++i) mData_ary[i].depth_m = 2.5f + float(i);
        ASSERT_TRUE(SaveData_tx0(Path("hydro.tx0"), false, true));
        corpus.push_back(File_Bytes(Path("hydro.tx0")));
        Sonar_Settings.used = false;
        mParameter.f_sounding = true;
        mParameter.f_num_sounding_min = 2;
        mParameter.f_num_sounding_max = 4;
        for (int32_t i = 1; i <= 12; ++i) mData_ary[i].f_Hz = aDevice_f_Hz[2 + (i - 1) / 4];
        for (int32_t k = 2; k <= 4; ++k) mData_ary_f[k] = mData_ary;
        ASSERT_TRUE(SaveData_tx0(Path("sounding.tx0"), false, true));
        corpus.push_back(File_Bytes(Path("sounding.tx0")));
        Fresh_Program();
        Hook();
    }
    static void Hook() {
        LoadData_Hook.File_New = [] {
            Test_File_New();
            return true;
        };
    }

    // The program after a read: whatever it holds lies in its tables.
    static void Expect_Inside_The_Tables(const std::string& what) {
        EXPECT_GE(mData_ary_max, 0) << what;
        EXPECT_LE(mData_ary_max, mData_ary_maxTotal) << what;
        EXPECT_TRUE(Electrode_Position_Table::Contains(Electrode_num_1st)) << what;
        EXPECT_TRUE(Electrode_Position_Table::Contains(Electrode_num_last)) << what;
        EXPECT_TRUE(aDevice_f_Hz.Contains(mParameter.f_num)) << what;
        EXPECT_GE(mData_ary_JustNow, 0) << what;
        EXPECT_LE(mData_ary_JustNow, mData_ary_max) << what;
    }

    // `rounds` spoilt files from seed on, each read as File/Read does; every fourth with the display.
    void Read_Spoilt(uint32_t seed, int rounds) {
        Mutator m(seed);
        Any_Box boxes;
        const std::string path = Path("spoilt.tx0");
        int taken = 0;
        for (int round = 0; round < rounds; ++round) {
            Bytes b = corpus[m.Below(corpus.size())];
            std::string what = "seed " + std::to_string(seed) + " round " + std::to_string(round) + ":";
            for (size_t k = 0, n = 1 + m.Below(4); k < n; ++k) m.Spoil(b, what);
            ASSERT_TRUE(platform::Write_File_Atomic(path, b));
            const size_t before = boxes.count;
            bool read = false;
            try {
                read = _Form_main_Read_File(path, round % 4 == 0);
            } catch (const std::exception& e) {
                ADD_FAILURE() << what << " raised " << e.what();
            }
            taken += read;
            if (!read) {
                EXPECT_GT(boxes.count, before) << what << ": refused without a message";
            }
            Expect_Inside_The_Tables(what);
            // What was taken is saved and taken again.
            if (read && round % 8 == 1) {
                const std::string again = Path("again.tx0");
                EXPECT_TRUE(SaveData_tx0(again, false, false)) << what;
                const int32_t n = mData_ary_max;
                EXPECT_TRUE(_Form_main_Read_File(again, false)) << what << ": " << boxes.last;
                EXPECT_EQ(mData_ary_max, n) << what;
            }
        }
        // Both ways are walked: files taken and files refused.
        RecordProperty("taken", taken);
        EXPECT_GT(taken, rounds / 10);
        EXPECT_LT(taken, rounds - rounds / 10);
    }

    std::vector<Bytes> corpus;
};

// Sixteen runs of 190 files each, so that they share the machine's cores.
class DataFileFuzzRun : public DataFileFuzz, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(DataFileFuzzRun, EveryReadEndsAndEveryRefusalSaysSo) { Read_Spoilt(GetParam(), 190); }

INSTANTIATE_TEST_SUITE_P(Seeds, DataFileFuzzRun, ::testing::Range(uint32_t(1), uint32_t(17)));

// Files read together: a spoilt one among good ones ends or joins the combination, never crashes it.
TEST_F(DataFileFuzz, CombiningSpoiltFilesEndsOrCombines) {
    Mutator m(77);
    Any_Box boxes;
    const std::string good = Path("plain.tx0");
    ASSERT_TRUE(platform::Write_File_Atomic(good, corpus[0]));
    int combinations = 0;
    for (int round = 0; round < 60; ++round) {
        Bytes b = corpus[m.Below(corpus.size())];
        std::string what = "combine round " + std::to_string(round) + ":";
        for (size_t k = 0, n = 1 + m.Below(3); k < n; ++k) m.Spoil(b, what);
        const std::string spoilt = Path("spoilt.tx0");
        ASSERT_TRUE(platform::Write_File_Atomic(spoilt, b));
        boxes.choose = round % 2 ? good + "\n" + spoilt + "\n" : spoilt + "\n" + good + "\n";
        const size_t before = boxes.problems;
        bool combined = false;
        try {
            combined = LoadData_File_Read_and_combine();
        } catch (const std::exception& e) {
            ADD_FAILURE() << what << " raised " << e.what();
        }
        combinations += combined;
        if (!combined) {
            EXPECT_GT(boxes.problems, before) << what << ": not combined without a message";
        }
        Expect_Inside_The_Tables(what);
    }
    EXPECT_GT(combinations, 5);
    EXPECT_LT(combinations, 55);
}

}  // namespace
