// The error-message log (Unit_Tools_ErrorMessages): problems of a measurement are counted per kind and
// logged as lines ("12 : Receiver OVLD"); every data file carries the counts and the lines.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ErrorMessages_Counters_Type {
    bool show_window = false;   // adding a line shows the window
    bool write_to_file = true;  // the lines go into the data file
    int32_t sender_open = 0;
    int32_t device_power_low = 0;
    int32_t device_ext_power_low = 0;
    int32_t sender_current_error = 0;
    int32_t receiver_overload = 0;  // summarised after a run, not written to the file
    int32_t n_AB_max_exceeded = 0;
    int32_t U_too_low = 0;
    int32_t U_out_of_range = 0;
    int32_t U_not_stable = 0;
    int32_t device_timeout = 0;  // set from the driver's time-out count
};
extern ErrorMessages_Counters_Type ErrorMessages_Counters;

// The log's lines (what the window's memo shows).
extern std::vector<std::string> ErrorMessages_Lines;

// Set by the driver wrapper (aDevice_Timeout_Count): the driver's time-out count, reset when asked.
extern int32_t (*ErrorMessages_Timeout_Count_hook)(bool reset);

// What the log tells the window that shows it. The window registers itself when it is made and leaves
// when it goes; without one the log only keeps its lines.
class ErrorMessages_View {
public:
    virtual ~ErrorMessages_View() = default;
    virtual void Show_Lines() = 0;                          // the whole log anew
    virtual void Bring_Up() = 0;                            // show the window when it is hidden
    virtual void Append_Line(const std::string& text) = 0;  // one more line
};
void ErrorMessages_Set_View(ErrorMessages_View* view);
void ErrorMessages_Remove_View(ErrorMessages_View* view);

// Appends a line (showing the window when asked to); an empty text clears the log instead.
void ErrorMessages_Add(const std::string& text);
// Counters to 0, time-out count reset, show flag off, write flag on; the lines stay.
void ErrorMessages_Reset();
// On the data file opened through the line I/O: write the summary and the list, or read the list back.
void ErrorMessages_Readwrite_To_File(bool read);
