/*
 * Produces the text lines an instrument would deliver after working through a parameter file on
 * its own, and can build a simple parameter file to start from. The header is partly written
 * afresh and partly copied, then each configuration is handed to the caller's measuring function
 * and its reading is formatted. One kind of output gives a single pass, the other repeats all
 * configurations for each series under calculated times. Line positions in the parameter file are
 * fixed, so its writer and its reader must change together.
 */
#include "tools/emulator/autonomous_output.h"

#include <cstdio>
#include <sstream>

#include "tools/emulator/instrument_tables.h"

namespace emulator {

namespace {

// Parameter file lines: S, comment, frequency code, U min, n max, error limit, type, separation,
// first position, first and last address, cable table, configurations..., E.
constexpr size_t kComment = 1, kFrequency = 2, kCopied_First = 3, kCopied_Last = 10, kFirst_Data = 11;

// The format must take exactly one double. Longer results are cut to 47 characters.
std::string Text(const char* fmt, double value) {
    char buf[48];
    std::snprintf(buf, sizeof buf, fmt, value);
    return buf;
}

// Uses the local time zone. The first ten characters are the date alone, which the version line
// relies on.
std::string Date_Time(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%d.%m.%Y %H:%M:%S", &tm);
    return buf;
}

double Frequency_Hz(const std::string& code_line, int hw) {
    const auto table = Frequency_Steps_Hz(hw);
    int code = std::atoi(code_line.c_str());
    // Hardware 2 uses the code as the index, hardware 3 starts at code 8, so code 10 is index 2.
    // Other hardware, or an index outside the table, gives -1.0.
    int index = hw == 2 ? code : hw == 3 ? code - 8 : -1;
    if (index < 0 || index >= static_cast<int>(table.size())) return -1.0;
    return table[static_cast<size_t>(index)];
}

struct Configuration {
    std::string text;  // "A B M N" as in the file
    Roles roles;
};

Configuration Parse_Configuration(const std::string& line) {
    Configuration c;
    std::istringstream in(line);
    std::string field;
    for (int role = 0; role < 4 && in >> field; ++role) {
        c.text += (role ? " " : "") + field;
        // X marks an unused role: it stays in the text but its list is left empty, so "1 X 2 3"
        // has nothing in the second role. Another field that is not a number makes stoul throw.
        if (field != "X" && field != "x") c.roles[role].push_back(static_cast<uint32_t>(std::stoul(field)));
    }
    return c;
}

std::string Values(const Reading& r, bool with_transmitter) {
    // An open or overloaded reading replaces both voltages and the two fields after the current,
    // while the current itself stays real. With one decimal, -999.999 prints as -1000.0.
    const bool bad = r.open || r.overload;
    const double missing = -999.999;
    std::string s = Text("%.5f", bad ? missing : r.U_mV);
    for (const std::string& field : {Text("%.5f", bad ? missing : r.U90_mV), Text("%.4f", r.I_mA),
                                     Text("%.1f", bad ? missing : 0.1), Text("%.1f", bad ? missing : 0.1)})
        s.append(" ").append(field);
    if (with_transmitter) s.append(" ").append(Text("%.2f", r.transmitter_V));
    return s;
}

}  // namespace

std::vector<std::string> Autonomous_Output(const std::vector<std::string>& file, const Autonomous_Context& ctx,
                                           Autonomous_Kind kind, const Measure_Function& measure) {
    std::vector<Configuration> configurations;
    // Configurations run from index 11 to the line "E" or the end of the file.
    for (size_t i = kFirst_Data; i < file.size() && file[i] != "E"; ++i) configurations.push_back(Parse_Configuration(file[i]));
    // A line absent from a short file reads as "0", so the header always has the same number of
    // lines.
    auto line = [&](size_t i) { return i < file.size() ? file[i] : std::string("0"); };

    std::vector<std::string> out;
    out.push_back("S");
    out.push_back("v " + ctx.firmware + " " + Date_Time(ctx.start).substr(0, 10));
    out.push_back("1");
    out.push_back(line(kComment));
    out.push_back(Date_Time(ctx.start));
    out.push_back(Text("%.3f", Frequency_Hz(line(kFrequency), ctx.hardware_version)));
    for (size_t i = kCopied_First; i <= kCopied_Last; ++i) out.push_back(line(i));

    if (kind == Autonomous_Kind::Data_Set) {
        for (const auto& c : configurations) out.push_back(c.text + " " + Values(measure(c.roles), false));
    } else {
        char interval[16];
        // For example, 3725 seconds become 01:02:05.
        std::snprintf(interval, sizeof interval, "%02d:%02d:%02d", ctx.interval_s / 3600, ctx.interval_s / 60 % 60,
                      ctx.interval_s % 60);
        out.push_back(interval);
        out.push_back(std::to_string(configurations.size()));
        for (const auto& c : configurations) out.push_back(c.text);
        for (int s = 0; s < ctx.series; ++s) {
            // Times are worked out from the start and the interval, with no waiting. The cast
            // comes first so that the product is formed in time_t.
            out.push_back(Date_Time(ctx.start + static_cast<std::time_t>(s) * ctx.interval_s));
            out.push_back(Text("%.2f", 12.6));  // battery, not read back
            out.push_back(Text("%.1f", 20.0));  // temperature, not read back
            for (const auto& c : configurations) out.push_back(Values(measure(c.roles), true));
        }
    }
    out.push_back("E");
    return out;
}

std::vector<std::string> Default_Parameter_File(int count, double spacing_m) {
    // These are exactly eleven lines, indices 0 to 10, so the configurations begin at the index
    // where the reader expects them.
    std::vector<std::string> f = {"S", "Demo", "5", "0.100", "5", "1.0", "3", Text("%.3f", spacing_m), "0.000",
                                  "1 " + std::to_string(count), "1 " + std::to_string(count) + " 1"};
    // Four equally spaced electrodes, the outer pair written first. With count 7, spacing 1 gives
    // "1 4 2 3" to "4 7 5 6" and spacing 2 gives "1 7 3 5". A count below 4 gives none.
    for (int a = 1; 3 * a < count; ++a)
        for (int first = 1; first + 3 * a <= count; ++first)
            f.push_back(std::to_string(first) + " " + std::to_string(first + 3 * a) + " " + std::to_string(first + a) +
                        " " + std::to_string(first + 2 * a));
    f.push_back("E");
    return f;
}

}  // namespace emulator
