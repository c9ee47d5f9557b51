// What the contact-resistance tests share: the 60-electrode profile with its window state shown, the
// emulator's electrodes with known contact resistances, and a round trip through a data file.
#pragma once
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "core/tools_fileio.h"
#include "measure/measurer.h"
#include "measure/measurer_file.h"
#include "measure/measurer_run.h"
#include "measure/measurer_window.h"
#include "tests/measure/measure_fixture.h"

// Contact resistances of the emulator's electrodes in ohm. The calibration electrodes 1, 2, 3 give the
// pairs 3000, 4000 and 5000 ohm, so the reference electrode comes out at 2000 ohm; electrode 7 lies
// above the limit of 10 kOhm and opens the transmitter at 15 mA (32 kOhm need 480 V), electrode 9 has
// no contact at any current.
inline double Contact_Ohm(int32_t n) {
    switch (n) {
        case 1: return 2000.0;
        case 2: return 1000.0;
        case 3: return 3000.0;
        case 7: return 30000.0;
        case 9: return 1e9;
        default: return 1000.0 + 37.0 * n;
    }
}
constexpr double kRemote_B_Ohm = 2500.0;

inline emulator::Emulator_Options Emulator_With_Contacts() {
    emulator::Emulator_Options o = Emulator_Line();
    for (int32_t n = 1; n <= 60; ++n) o.contact_Ohm[uint32_t(kAddress_Offset + n)] = Contact_Ohm(n);
    o.remote_B_contact_Ohm = kRemote_B_Ohm;
    return o;
}

// The Wenner profile on 60 electrodes with the window's controls as a show leaves them, and the settings
// folder as the program makes it at start.
inline void Profile_And_Window_Shown() {
    Test_Ini_Path();
    Wenner_Profile(1);
    MeasureR_FormCreate();
    MeasureR_FormShow();
}

// Writes the section into a data file of its own and reads it back (records reset in between unless
// told otherwise); returns the file's lines.
inline std::vector<std::string> Section_Round_Trip(bool reset_between = true) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("r.tx0").toStdString();
    bool ok = false;
    FileIO_open(0, false, path, ok);
    EXPECT_TRUE(ok);
    MeasureR_Readwrite_To_File(0, true);
    FileIO_close();
    if (reset_between) {
        for (mDataR_Type& r : mDataR_ary) r = mDataR_Type{};
        MeasureR = MeasureR_Type{};
    }
    FileIO_open(1, false, path, ok);
    EXPECT_TRUE(ok);
    std::vector<std::string> lines;
    while (!FileIO_eof()) {
        std::string line;
        FileIO_readln(line);
        lines.push_back(line);
    }
    MeasureR_Readwrite_To_File(1, false);
    FileIO_close();
    return lines;
}

inline bool Has_Line(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}
