/*
 * Writes the contact resistances as a text section of the data file and reads them back. The
 * reader first loads all lines, finds the settings by their line starts and then takes the rows
 * below the key line as records, so it depends on the texts and the line order of the writer. The
 * limit is read before the rows because it decides whether a record is OK. With show set, the
 * reader ends by refreshing the window.
 */
#include "measure/measurer_file.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/constvar.h"
#include "core/tools.h"
#include "core/tools_fileio.h"
#include "measure/adevice_operations.h"
#include "measure/measurer.h"
#include "measure/measurer_window.h"
#include "model/mdata.h"

namespace {

constexpr const char* kSection = "Contact resistances";
constexpr const char* kKey_R = "# R (kOhm)";
// Read finds its lines by this text and those that follow, so a changed one no longer matches
// files already written.
constexpr const char* kMax_R = "* max allowed R (kOhm) =";
constexpr const char* kTest_I = "* test current initial (mA) =";
constexpr const char* kTest_num = "* test num per mean =";
constexpr const char* kCalibration = "* calibration electrodes # =";
constexpr const char* kI_auto = "* transmitter voltage automatic control =";

std::string R73(double x) { return Real_to_String(x, 7, 3); }
std::string R63(double x) { return Real_to_String(x, 6, 3); }
std::string N(int64_t n) { return std::to_string(n); }

bool Starts(const std::string& line, const std::string& prefix) { return line.compare(0, prefix.size(), prefix) == 0; }

bool Any_Record_measured() {
    for (const mDataR_Type& r : mDataR_ary)
        if (r.measured) return true;
    return false;
}

const char* Remote_Label(int64_t n) {
    if (n == int64_t(Electrode_num_last) + 1) return "B remote";
    if (n == int64_t(Electrode_num_last) + 2) return "A remote";
    return "";
}

void Write() {
    FileIO_write_Section_Header(kSection);
    // The remote records after the last electrode count too.
    if (!Any_Record_measured()) {
        FileIO_writeln("* - not measured - ");
        return;
    }
    const MeasureR_Type& m = MeasureR;
    // The box alone adds pair, current and voltage to the rows; the detail lines above the rows
    // also need mDataR_measured.
    const bool save_details = MeasureR_Form.CheckBox_R_details;
    const bool details = save_details && mDataR_measured;
    // Read expects this order: the test current one line and the number of readings three lines
    // after the limit. A line put in between breaks that.
    FileIO_writeln(std::string(kMax_R) + " " + R73(m.R_ue_kOhmMax));
    FileIO_writeln(std::string(kTest_I) + " " + R73(m.I_test_mA));
    FileIO_writeln("* test frequency (Hz) = " + Real_to_String(m.f_test_Hz, 5, 2));
    FileIO_writeln(std::string(kTest_num) + " " + N(m.num));
    FileIO_writeln(std::string(kCalibration) + " " + N(m.Eref) + ", " + N(m.Ecal2) + ", " + N(m.Ecal3));
    if (details) {
        FileIO_writeln("* applied test current min (mA) = " + R73(I_applied_min_mA));
        FileIO_writeln("* applied test current max (mA) = " + R73(I_applied_max_mA));
    }
    FileIO_writeln(std::string(kI_auto) + " " + (m.I_auto ? "1" : "0"));
    FileIO_writeln("* transmitter voltage automatic control range (V) = " + Real_to_String(1.0, 5, 1) + " to " +
                   Real_to_String(1000.0, 5, 1));
    if (details) {
        FileIO_writeln("* measured transmitter voltage min (V) = " + R73(U_Tx_min_V));
        FileIO_writeln("* measured transmitter voltage max (V) = " + R73(U_Tx_max_V));
        // Index 0 is a filler so that k matches the calibration pairs 1 to 3 of Cal_I_mA and
        // Cal_U_V.
        const int32_t pairs[4][2] = {{0, 0}, {m.Eref, m.Ecal2}, {m.Ecal2, m.Ecal3}, {m.Eref, m.Ecal3}};
        for (int k = 1; k <= 3; ++k)
            FileIO_writeln("* calibration electrodes " + N(pairs[k][0]) + " and " + N(pairs[k][1]) + " : " + "I = " +
                           R73(Cal_I_mA[size_t(k)]) + " mA, " + "U = " + R73(Cal_U_V[size_t(k)]) + " V");
        // These are the values stored by the last MeasureR_Statistics call; they are not computed
        // anew here.
        if (m.n_valid >= 1) {
            FileIO_writeln("* Statistics of measured contact resistances");
            FileIO_writeln("*   num = " + N(m.n_valid) + " electrodes");
            FileIO_writeln("*   min  = " + R63(m.R_min_kOhm) + " kOhm on electrode[" + N(m.E_R_min) + "]");
            FileIO_writeln("*   mean = " + R63(m.R_mean_kOhm) + " kOhm");
            FileIO_writeln("*   max  = " + R63(m.R_max_kOhm) + " kOhm on electrode[" + N(m.E_R_max) + "]");
        }
        FileIO_writeln("* electrode R(kOhm) electrode1 electrode2 I(mA) U(V)");
    }
    std::string blank = " ";
    // The rows must follow this line directly, as Read takes rows only up to the next line that
    // starts with an asterisk.
    FileIO_Readwrite_String(0, kKey_R, blank, 0);
    for (int64_t n = Electrode_num_1st; n <= MeasureR_Last_Row_Electrode(); ++n) {
        const mDataR_Type& r = mDataR_ary[n];
        std::string line;
        if (!Is_Missing_Shown(r.R_kOhm)) {
            line = Int_to_String(n, 3) + " " + R73(r.R_kOhm);
            if (save_details && r.electrode1 != MissingValue_int)
                line += " " + N(r.electrode1) + " " + N(r.electrode2) + " " + R73(r.I_mA) + " " + R73(r.U_V);
        } else {
            // A record without a value still gets its row, with the electrode number but no
            // resistance.
            line = N(n) + std::string(8, ' ');
        }
        // Read looks for the words "no contact" in the row, so they must stay in this text.
        if (r.no_contact) line += " -> no contact, transmitter overload";
        if (n > Electrode_num_last) line += std::string(" ") + Remote_Label(n);
        FileIO_writeln(line);
    }
    // These notes start with an asterisk and so end the rows for Read. They are written only when
    // the remote electrode has a value but no electrode number of its own.
    if (MeasureR_Remote_B_in_use() && !Is_Missing_Shown(mDataR_Remote_B().R_kOhm) &&
        Electrode_Remote_B_num == MissingValue_int)
        FileIO_writeln("* electrode[" + N(int64_t(Electrode_num_last) + 1) +
                       "] = no profile electrode = by direct plug connected electrode B(remote)");
    if (MeasureR_Remote_A_in_use() && !Is_Missing_Shown(mDataR_Remote_A().R_kOhm) &&
        Electrode_Remote_A_num == MissingValue_int)
        FileIO_writeln("* electrode[" + N(int64_t(Electrode_num_last) + 2) +
                       "] = no profile electrode = by direct plug connected electrode A(remote)");
}

// The 1st, 2nd, 3rd number after the calibration key, truncated; a missing or negative one gives the
// number's place instead.
int32_t Calibration_Number(const std::string& rest, int k) {
    int end = 0;
    const double v = String_Number_n(rest, k, end);
    if (Is_Missing(v) || v < 0) return k;
    return int32_t(std::trunc(v));
}

// Settings whose line is absent keep their value, apart from the limit, which goes back to 10
// kOhm. Records without a row are left as they were.
void Read(bool show) {
    std::vector<std::string> lines;
    FileIO_reset();
    while (!FileIO_eof()) {
        std::string line;
        FileIO_readln(line);
        lines.push_back(std::move(line));
    }
    auto first = [&lines](const std::string& prefix) -> long {
        for (size_t i = 0; i < lines.size(); ++i)
            if (Starts(lines[i], prefix)) return long(i);
        return -1;
    };
    auto line_at = [&lines](long i) -> const std::string& {
        // Static, so that the returned reference stays valid after the call; an index outside the
        // file gives this empty line.
        static const std::string none;
        return i >= 0 && size_t(i) < lines.size() ? lines[size_t(i)] : none;
    };
    MeasureR_Type& m = MeasureR;

    const long max_line = first(kMax_R);
    if (max_line < 0) {
        m.R_ue_kOhmMax = 10.0f;
    } else {
        // 24 is the length of kMax_R and has to change with it.
        m.R_ue_kOhmMax = float(String_to_Real(String_Trim(lines[size_t(max_line)].substr(24), false), false,
                                              m.R_ue_kOhmMax));
        const std::string& current = line_at(max_line + 1);
        if (Starts(current, kTest_I))
            m.I_test_mA = float(String_to_Real(String_Trim(current.substr(std::string(kTest_I).size()), false), false, 15.0));
        // The step is derived from I_test_mA even when the current line is absent and the old
        // value still stands.
        MeasureR_I_step = aDevice_i_num_of_mA(m.I_test_mA);
        const std::string& count = line_at(max_line + 3);
        if (Starts(count, kTest_num))
            m.num = String_to_Int(count.substr(std::string(kTest_num).size()), 1);
    }
    MeasureR_Set_Edit_R_ue_kOhmMax(R73(m.R_ue_kOhmMax));

    const long cal_line = first(kCalibration);
    if (cal_line >= 0) {
        const std::string rest = lines[size_t(cal_line)].substr(std::string(kCalibration).size());
        // With 5, 7, 9 behind the key the three calls give 5, 7 and 9; with only 5, 7 the last one
        // gives 3.
        m.Eref = Calibration_Number(rest, 1);
        m.Ecal2 = Calibration_Number(rest, 2);
        m.Ecal3 = Calibration_Number(rest, 3);
        MeasureR_Show_Calibration_Electrodes();
    }
    const long auto_line = first(kI_auto);
    // Only the number 1 switches the control on.
    if (auto_line >= 0) m.I_auto = String_to_Int(lines[size_t(auto_line)].substr(std::string(kI_auto).size()), 0) == 1;

    long key_line = -1;
    // The unit is left out of the comparison so that the key line is found for kOhm and for ohm.
    for (size_t i = 0; i < lines.size() && key_line < 0; ++i)
        if (lines[i].compare(0, 5, "* # R") == 0) key_line = long(i);
    if (key_line >= 0) {
        // Older files stored ohm.
        const std::string& key = lines[size_t(key_line)];
        // The unit starts at position 6 of the key line; with (Ohm) there, a row value of 2500
        // becomes 2.5 kOhm.
        const double factor = key.size() >= 11 && key.compare(6, 5, "(Ohm)") == 0 ? 0.001 : 1.0;
        for (size_t i = size_t(key_line) + 1; i < lines.size() && !Starts(lines[i], "*"); ++i) {
            const std::string& line = lines[i];
            int end = 0;
            const double number = String_Number_n(line, 1, end);
            if (Is_Missing(number)) continue;
            const int64_t n = std::llround(number);
            // Every record of the table, the remote ones after the last electrode included.
            if (!mDataR_Table::Contains(n)) continue;
            // Besides the electrode number, only this value and the no-contact words are taken
            // from a row; the pair, current and voltage of detailed rows are not read back.
            const double value = String_Number_n(line, 2, end);
            mDataR_Type& r = mDataR_ary[n];
            r.R_kOhm = Is_Missing(value) ? MissingValue_single : float(value * factor);
            // Worked out from the value, so a row without one clears the mark of an earlier
            // measurement.
            r.measured = !Is_Missing_Shown(r.R_kOhm);
            r.no_contact = String_Contains(line, "no contact");
            // A value equal to the limit still counts as OK.
            r.OK = r.measured && r.R_kOhm <= m.R_ue_kOhmMax;
        }
    }
    if (show) {
        MeasureR_Show_All_Rows();
        MeasureR_FormShow();
    }
}

}  // namespace

// The show flag matters only for reading, and a mode other than 0 or 1 does nothing.
void MeasureR_Readwrite_To_File(int mode, bool show) {
    if (mode == 0)
        Write();
    else if (mode == 1)
        Read(show);
}
