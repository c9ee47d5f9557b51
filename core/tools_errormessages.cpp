#include "core/tools_errormessages.h"

#include "core/tools_fileio.h"

ErrorMessages_Counters_Type ErrorMessages_Counters;
std::vector<std::string> ErrorMessages_Lines;
int32_t (*ErrorMessages_Timeout_Count_hook)(bool reset) = nullptr;

namespace {

ErrorMessages_View* g_view = nullptr;

void Show_Lines() {
    if (g_view) g_view->Show_Lines();
}

}  // namespace

void ErrorMessages_Add(const std::string& text) {
    if (text.empty()) {
        ErrorMessages_Lines.clear();
        Show_Lines();
        return;
    }
    // The window fills itself from the log when it comes up, so it comes up before the line is added.
    if (g_view && ErrorMessages_Counters.show_window) g_view->Bring_Up();
    ErrorMessages_Lines.push_back(text);
    if (g_view) g_view->Append_Line(text);
}

void ErrorMessages_Set_View(ErrorMessages_View* view) { g_view = view; }

void ErrorMessages_Remove_View(ErrorMessages_View* view) {
    if (g_view == view) g_view = nullptr;
}

void ErrorMessages_Reset() {
    ErrorMessages_Counters_Type& c = ErrorMessages_Counters;
    c.show_window = false;
    c.write_to_file = true;
    c.sender_open = c.device_power_low = c.device_ext_power_low = c.sender_current_error = 0;
    c.receiver_overload = c.n_AB_max_exceeded = c.U_too_low = c.U_out_of_range = c.U_not_stable = 0;
    c.device_timeout = ErrorMessages_Timeout_Count_hook ? ErrorMessages_Timeout_Count_hook(true) : 0;
}

void ErrorMessages_Readwrite_To_File(bool read) {
    const ErrorMessages_Counters_Type& c = ErrorMessages_Counters;
    if (!read) {
        FileIO_write_Section_Header("Error messages summary");
        FileIO_writeln("* Numbers of measurement errors:");
        FileIO_writeln("*   max amount of measurements (n_AB_max) exceeded = " + std::to_string(c.n_AB_max_exceeded));
        FileIO_writeln("*   measurement voltage too low = " + std::to_string(c.U_too_low));
        FileIO_writeln("*   measurement voltage out of range = " + std::to_string(c.U_out_of_range));
        FileIO_writeln("*   measurement voltage not stable = " + std::to_string(c.U_not_stable));
        FileIO_writeln("*   sender open = " + std::to_string(c.sender_open));
        FileIO_writeln("*   sender current error = " + std::to_string(c.sender_current_error));
        FileIO_writeln("*   device power too low = " + std::to_string(c.device_power_low));
        FileIO_writeln("*   device external power too low = " + std::to_string(c.device_ext_power_low));
        FileIO_writeln("*   device communication timeout = " + std::to_string(c.device_timeout));
        if (!ErrorMessages_Lines.empty() && c.write_to_file) {
            FileIO_write_Section_Header("Error messages");
            for (const std::string& l : ErrorMessages_Lines) FileIO_writeln("* " + l);
        }
        return;
    }
    FileIO_reset();
    ErrorMessages_Lines.clear();
    std::string line;
    bool in_list = false;
    while (!FileIO_eof()) {
        FileIO_readln(line);
        if (!in_list) {
            in_list = line.compare(0, 18, "* Error messages *") == 0;
            continue;
        }
        // The list ends at the contact resistances, or at whatever section comes next.
        if (line.compare(0, 23, "* Contact resistances *") == 0 || FileIO_Is_Section_Header(line)) break;
        // The writer put one "* " in front; without taking it off, every save would add one more.
        ErrorMessages_Lines.push_back(line.compare(0, 2, "* ") == 0 ? line.substr(2) : line);
    }
    while (!FileIO_eof()) FileIO_readln(line);
    Show_Lines();
}
