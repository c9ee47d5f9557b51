/*
 * Holds the display state as globals and passes trace texts and repaint requests to hooks; with no
 * hook set, such a call does nothing.
 */
#include "measure/measure_views.h"

Form_Main_Measure_View Form_Main_Measure;
Light_Measure_View Light_Measure;
Test_Measure_View Test_Measure;

void (*Test_Memo_test_Add_hook)(const std::string& text) = nullptr;
void (*Test_Memo_Log_Add_hook)(const std::string& text) = nullptr;
void (*Measure_Views_Changed_hook)() = nullptr;

void Test_Memo_test_Add(const std::string& text) {
    if (Test_Memo_test_Add_hook) Test_Memo_test_Add_hook(text);
}

void Test_Memo_Log_Add(const std::string& text) {
    if (Test_Memo_Log_Add_hook) Test_Memo_Log_Add_hook(text);
}

void Measure_Views_Changed() {
    if (Measure_Views_Changed_hook) Measure_Views_Changed_hook();
}

// The three hooks stay wired, and no repaint is requested.
void Measure_Views_Reset() {
    Form_Main_Measure = Form_Main_Measure_View{};
    Light_Measure = Light_Measure_View{};
    Test_Measure = Test_Measure_View{};
}
