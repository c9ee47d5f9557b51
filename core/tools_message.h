// Two-language message, question and input boxes. English text first, German second; the language
// is ProgrammSprache (1 German, anything else English).
#pragma once
#include <exception>
#include <string>

const std::string& Sprache_Text(const std::string& en, const std::string& de);

void Message_Info(const std::string& text);
void Message_Info_EN_DE(const std::string& en, const std::string& de);
void Message_InfoBox_EN_DE(const std::string& en, const std::string& de);
void Message_Problem(const std::string& text);
void Message_Problem_EN_DE(const std::string& en, const std::string& de);
bool Message_Confirm_EN_DE(const std::string& en, const std::string& de);
// Driver library: OK/Cancel, the text followed by " ?".
bool Tools_Confirm_Attention(const std::string& text);

bool Input_Query_EN_DE(const std::string& promptEN, const std::string& promptDE, const std::string& def,
                       std::string& text);
// The small input window; returns the edit's text when it closes (there is no Cancel).
std::string Input_Box_EN_DE(const std::string& captionEN, const std::string& line1EN, const std::string& line2EN,
                            const std::string& line3EN, const std::string& defaultEN,
                            const std::string& captionDE, const std::string& line1DE, const std::string& line2DE,
                            const std::string& line3DE, const std::string& defaultDE, std::string& text);

// Busy wait of `ms` milliseconds on the monotonic clock, letting window messages run when asked.
void Delay_ms(bool processMessages, double ms);

// Runs a window's command so that no exception leaves it: a failure (a settings file that cannot be
// written, say) ends the command with its message in a problem box.
template <typename F>
void Message_Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Message_Problem(e.what());
    }
}
