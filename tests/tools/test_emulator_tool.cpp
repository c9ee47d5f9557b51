// The velmora-emulator program: its flags, the INI entry that points a COM number at it, and signals.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

#include "tools/emulator/electrode_file.h"
#include "tools/emulator/ini_port_entry.h"
#include "tools/emulator/pty_client.h"

using namespace emulator;

namespace {

// Binary mode keeps CR LF as it stands. A file that cannot be opened reads as an empty string.
std::string Read_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream is closed at the end of the statement, so the text is in the file before
// the next call reads it.
void Write_File(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

struct Ini_Case {
    const char* name;
    // Empty means that the file does not exist beforehand, not that it is an empty file.
    std::string before;
    std::string after;
};

class Ini_Entry : public ::testing::TestWithParam<Ini_Case> {};

TEST_P(Ini_Entry, SetsTheKeyAndKeepsEveryOtherLine) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("Velmora.INI").toStdString();
    if (!GetParam().before.empty()) Write_File(path, GetParam().before);
    ASSERT_TRUE(Ini_Set_Serial_Device(path, 5, "/dev/pts/9"));
    EXPECT_EQ(Read_File(path), GetParam().after);
}

// The section and key are matched without regard to case, but the header keeps its spelling while
// the key line is rewritten as COM5. A new key goes in above the blank lines that end its section.
// The byte \xe4 is not valid UTF-8 here and must pass unchanged.
INSTANTIATE_TEST_SUITE_P(
    Files, Ini_Entry,
    ::testing::Values(
        Ini_Case{"NoFile", "", "[Serial port devices]\r\nCOM5=/dev/pts/9\r\n"},
        Ini_Case{"NewSectionAtTheEnd", "[Program options]\r\nLanguage=1\r\n",
                 "[Program options]\r\nLanguage=1\r\n[Serial port devices]\r\nCOM5=/dev/pts/9\r\n"},
        Ini_Case{"ReplacesTheKeyCaseInsensitively",
                 "[serial PORT devices]\r\ncom5=/dev/ttyS4\r\nCOM6=/dev/ttyS5\r\n",
                 "[serial PORT devices]\r\nCOM5=/dev/pts/9\r\nCOM6=/dev/ttyS5\r\n"},
        Ini_Case{"AddsBeforeTheNextSectionAndItsBlankLines",
                 "[Serial port devices]\r\nCOM1=/dev/ttyS0\r\n\r\n[Other]\r\nName=\xe4\r\n",
                 "[Serial port devices]\r\nCOM1=/dev/ttyS0\r\nCOM5=/dev/pts/9\r\n\r\n[Other]\r\nName=\xe4\r\n"},
        Ini_Case{"ReadsLfFilesAndWritesCrLf", "[A]\nx=1\n", "[A]\r\nx=1\r\n[Serial port devices]\r\nCOM5=/dev/pts/9\r\n"}),
    [](const auto& info) { return info.param.name; });

TEST(Ini_Entry_Failure, UnwritableFolderLeavesNothing) {
    EXPECT_FALSE(Ini_Set_Serial_Device("/nonexistent-folder/Velmora.INI", 1, "/dev/pts/1"));
}

TEST(Electrode_File, ReadsAddressesAndPositionsAndSkipsCommentsAndBlankLines) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("e.txt").toStdString();
    Write_File(path, "# address x y z\r\n1 0 0 0\r\n\r\n300 2.5 -1 -0.75\r\n");
    Electrode_Table table;
    std::string error;
    ASSERT_TRUE(Read_Electrode_File(path, table, error)) << error;
    ASSERT_EQ(table.size(), 2u);
    EXPECT_DOUBLE_EQ(table.at(300).x, 2.5);
    EXPECT_DOUBLE_EQ(table.at(300).z, -0.75);
}

TEST(Electrode_File, NamesTheBadLineAndKeepsTheTable) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("e.txt").toStdString();
    Electrode_Table table = Line_Of_Electrodes(3, 5.0);
    std::string error;
    for (const char* text : {"1 0 0 0\n2 5 0\n", "1 0 0 0\n2 5 0 0 9\n", "1 0 0 0\n70000 5 0 0\n"}) {
        Write_File(path, text);
        EXPECT_FALSE(Read_Electrode_File(path, table, error)) << text;
        EXPECT_NE(error.find(":2:"), std::string::npos) << error;
        EXPECT_EQ(table.size(), 3u);
    }
    EXPECT_FALSE(Read_Electrode_File(dir.filePath("missing").toStdString(), table, error));
}

// Runs the program with its output on a pipe; ends it in the destructor.
class Program {
public:
    // The child's standard output goes to the pipe and its error output to /dev/null. If the pipe
    // cannot be made, pid_ and out_ stay -1 and the destructor has nothing to end or close.
    explicit Program(std::vector<std::string> args) {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], 1);
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            std::vector<char*> argv;
            static std::string exe = VELMORA_EMULATOR_EXE;
            argv.push_back(exe.data());
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(exe.c_str(), argv.data());
            // Reached when execv fails. _exit skips the exit handlers and buffers copied from the
            // test process, and 127 differs from the codes 0 and 2 the tests expect.
            _exit(127);
        }
        // Without this the parent would hold the write end itself, and reading would not see the
        // end of output when the program ends.
        close(out[1]);
        out_ = out[0];
    }
    ~Program() {
        // Once Wait_Exit has collected the process, its number may belong to another, so it is not
        // signalled again. Otherwise the waitpid removes the zombie.
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }
    // The first output line, waiting at most timeout_ms.
    std::string First_Line(int timeout_ms = 800) {
        // Reading single bytes leaves what follows the newline in the pipe. Timeout and end of
        // output both give what has come so far, perhaps nothing.
        std::string line;
        pollfd p{out_, POLLIN, 0};
        char c;
        while (poll(&p, 1, timeout_ms) > 0 && read(out_, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }
    void Signal(int s) { kill(pid_, s); }
    // Exit code, waiting at most timeout_ms; -1 when it is still running.
    int Wait_Exit(int timeout_ms = 800) {
        // Polls every 5 ms without blocking. A process ended by a signal gives 128, so it cannot
        // pass for a normal exit with 0.
        for (int waited = 0; waited <= timeout_ms; waited += 5) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            }
            usleep(5000);
        }
        return -1;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    bool exited_ = false;
};

TEST(Emulator_Program, ServesTheFlagsModelWritesTheIniAndEndsOnSigterm) {
    QTemporaryDir dir;
    const std::string ini = dir.filePath("Velmora.INI").toStdString();
    const std::string link = dir.filePath("corvena").toStdString();
    Program program({"--rho", "50", "--electrodes", "10", "--spacing", "2", "--hardware", "3", "--firmware",
                     "4.60", "--link", link, "--ini", ini, "--com", "3"});
    const std::string path = program.First_Line();
    ASSERT_EQ(path.rfind("/dev/pts/", 0), 0u) << path;
    // The link and the INI entry must be complete when the path is printed, since they are checked
    // without a further wait.
    EXPECT_EQ(std::filesystem::read_symlink(link).string(), path);
    EXPECT_EQ(Read_File(ini), "[Serial port devices]\r\nCOM3=" + path + "\r\n");

    Pty_Client port(link);
    EXPECT_EQ(port.Ask("v", 6), "v4.60\r");
    ASSERT_EQ(port.Ask("p", 1), "p");
    ASSERT_TRUE(port.Write(std::string("A\x01" "B\x04" "C\x02" "D\x03")));
    ASSERT_TRUE(port.Write("M"));
    double u_mV = std::atof(port.Read_Line().c_str() + 1);
    // At 1 mA and 2 m spacing the reading is 50 / (2 pi 2) = 3.979 mV.
    EXPECT_NEAR(u_mV * 2 * std::numbers::pi * 2.0, 50.0, 0.05);

    // No command is sent here: the signal itself makes the instrument send S and a return.
    program.Signal(SIGUSR1);
    EXPECT_EQ(port.Read_Line(), "S\r");

    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait_Exit(), 0);
    // Looks at the link itself, so a link left dangling is found too.
    EXPECT_FALSE(std::filesystem::is_symlink(link));
}

TEST(Emulator_Program, PositionsFileReplacesTheLine) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("e.txt").toStdString();
    Write_File(file, "7 0 0 0\n8 0 10 0\n");
    Program program({"--positions", file, "--firmware", "4.50"});
    Pty_Client port(program.First_Line());
    ASSERT_EQ(port.Ask("p", 1), "p");
    // Pole-pole from 7 to 8, 10 m apart, over the default 100 Ohm m.
    ASSERT_TRUE(port.Write(std::string("A\x07" "C\x08") + "M"));
    EXPECT_NEAR(std::atof(port.Read_Line().c_str() + 1), 100.0 / (2 * std::numbers::pi * 10.0), 1e-5);
}

TEST(Emulator_Program, FaultFlagsReachTheInstrument) {
    Program program({"--no-echo", "--open"});
    const std::string path = program.First_Line();
    ASSERT_FALSE(path.empty());
    Pty_Client port(path);
    // Both faults act at once: five bytes, the fault answer without the echoed M.
    EXPECT_EQ(port.Ask("M", 5), "open\r");
    program.Signal(SIGINT);
    EXPECT_EQ(program.Wait_Exit(), 0);
}

TEST(Emulator_Program, RefusesUnknownFlagsAndAnIniWithoutComNumber) {
    // An unknown flag, --ini without --com, a refused hardware version and a flag without its
    // value.
    for (std::vector<std::string> args : {std::vector<std::string>{"--bogus"}, {"--ini", "/tmp/x.ini"},
                                          {"--hardware", "7"}, {"--rho"}}) {
        Program program(args);
        EXPECT_EQ(program.Wait_Exit(), 2) << args[0];
    }
}

}  // namespace
