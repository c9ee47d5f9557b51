// What reading a data file's settings sections changes, kept aside before the sections are read, so that
// a file refused half-way (an electrode range or a data line outside the tables) leaves the survey as it
// was: version info, cables and their address length, the profile with its positions, grid, remote
// electrodes and moving-array block, the profile window's state, sonar, the file's program options,
// the measurement settings, the error-message lines and the data folder. The data list itself needs no
// copy: its reader fills a working copy and takes it over only when the whole section was read.
#pragma once
#include <memory>

class LoadData_Settings_Snapshot {
public:
    LoadData_Settings_Snapshot();
    ~LoadData_Settings_Snapshot();
    LoadData_Settings_Snapshot(const LoadData_Settings_Snapshot&) = delete;
    LoadData_Settings_Snapshot& operator=(const LoadData_Settings_Snapshot&) = delete;

    // The settings as they are now.
    void Take();
    // Back to what Take saw; the profile and error-message windows show it again. Nothing without a Take.
    void Restore();

private:
    struct State;
    std::unique_ptr<State> state_;
};
