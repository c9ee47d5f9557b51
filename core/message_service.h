// Every message, error, confirmation and input box, and every modal dialog, goes through this one service.
// The program shows real windows; tests install a responder that answers from a script.
#pragma once
#include <functional>
#include <string>

class QDialog;

enum class BoxKind {
    Info,              // information, OK
    InfoBox,           // system-modal "Information"
    Problem,           // system-modal "Problem", error icon
    Confirm,           // Yes/No
    ConfirmAttention,  // OK/Cancel "ATTENTION - please confirm"
    InputQuery,        // one-line input with OK/Cancel
    InputBox,          // the small input window: OK only
    Dialog,            // any other modal window
};

const char* BoxKind_Name(BoxKind kind);

struct BoxRequest {
    BoxKind kind = BoxKind::Info;
    std::string title;
    std::string text;          // message, or the prompt (lines joined by "\n")
    std::string default_text;  // input boxes
    QDialog* dialog = nullptr; // BoxKind::Dialog: the window shown modally
};

struct BoxAnswer {
    bool ok = true;    // OK / Yes
    std::string text;  // input boxes
};

class MessageResponder {
public:
    virtual ~MessageResponder() = default;
    virtual BoxAnswer Answer(const BoxRequest& request) = 0;
};

// nullptr restores the real windows.
void Message_Service_Install(MessageResponder* responder);
bool Message_Service_Scripted();

// Shows the box (or asks the responder) and returns the answer.
BoxAnswer Message_Service_Ask(const BoxRequest& request);
