// The program's windows in the one order they are made at start: the main window first (its create
// handler runs before all others), then each further window, whose own create handler reads its INI keys.
// Every window is made once and lives until the program ends.
#pragma once
#include <string>
#include <vector>

class QWidget;

struct Velmora_Window {
    std::string class_name;
    QWidget* window = nullptr;
};

// The class names of the table, in order.
std::vector<std::string> Velmora_Window_Table();
// Makes every window of the table that does not exist yet, in order.
void Velmora_Create_Windows();
// The windows made by Velmora_Create_Windows, in the order they were made.
const std::vector<Velmora_Window>& Velmora_Windows();
// The window of a class, nullptr when it was not made.
QWidget* Velmora_Window_Of(const std::string& class_name);
// Deletes the windows in the reverse order (end of the program, tests).
void Velmora_Destroy_Windows();
