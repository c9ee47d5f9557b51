#include "core/tools_message.h"

#include <QCoreApplication>

#include "core/constvar.h"
#include "core/form_tools_inputbox.h"
#include "core/message_service.h"
#include "platform/clock.h"

namespace {

void Ask(BoxKind kind, const std::string& title, const std::string& text) {
    BoxRequest r;
    r.kind = kind;
    r.title = title;
    r.text = text;
    Message_Service_Ask(r);
}

}  // namespace

const std::string& Sprache_Text(const std::string& en, const std::string& de) {
    return ProgrammSprache == 1 ? de : en;
}

void Message_Info(const std::string& text) { Ask(BoxKind::Info, "Velmora", text); }

void Message_Info_EN_DE(const std::string& en, const std::string& de) { Message_Info(Sprache_Text(en, de)); }

void Message_InfoBox_EN_DE(const std::string& en, const std::string& de) {
    Ask(BoxKind::InfoBox, "Information", Sprache_Text(en, de));
}

void Message_Problem(const std::string& text) { Ask(BoxKind::Problem, "Problem", text); }

void Message_Problem_EN_DE(const std::string& en, const std::string& de) { Message_Problem(Sprache_Text(en, de)); }

bool Message_Confirm_EN_DE(const std::string& en, const std::string& de) {
    BoxRequest r;
    r.kind = BoxKind::Confirm;
    r.title = Sprache_Text("Please confirm", "Bitte bestätigen");
    r.text = Sprache_Text(en, de);
    return Message_Service_Ask(r).ok;
}

bool Tools_Confirm_Attention(const std::string& text) {
    BoxRequest r;
    r.kind = BoxKind::ConfirmAttention;
    r.title = "ATTENTION - please confirm";
    r.text = text + " ?";
    return Message_Service_Ask(r).ok;
}

bool Input_Query_EN_DE(const std::string& promptEN, const std::string& promptDE, const std::string& def,
                       std::string& text) {
    BoxRequest r;
    r.kind = BoxKind::InputQuery;
    r.title = Sprache_Text("Please write", "Bitte eingeben");
    r.text = Sprache_Text(promptEN, promptDE);
    r.default_text = def;
    const BoxAnswer a = Message_Service_Ask(r);
    text = a.ok ? a.text : std::string();
    return a.ok;
}

std::string Input_Box_EN_DE(const std::string& captionEN, const std::string& line1EN, const std::string& line2EN,
                            const std::string& line3EN, const std::string& defaultEN,
                            const std::string& captionDE, const std::string& line1DE, const std::string& line2DE,
                            const std::string& line3DE, const std::string& defaultDE, std::string& text) {
    const bool de = ProgrammSprache == 1;
    T_Form_Tools_InputBox& w = T_Form_Tools_InputBox::Instance();
    w.Prepare(de ? captionDE : captionEN, de ? line1DE : line1EN, de ? line2DE : line2EN,
              de ? line3DE : line3EN, de ? defaultDE : defaultEN);
    BoxRequest r;
    r.kind = BoxKind::InputBox;
    r.title = de ? captionDE : captionEN;
    r.text = w.Prompt_Text();
    r.default_text = de ? defaultDE : defaultEN;
    r.dialog = &w;
    if (Message_Service_Scripted()) {
        // The scripted answer is what the user typed into the edit.
        const BoxAnswer a = Message_Service_Ask(r);
        w.Set_Text(a.text);
    } else {
        Message_Service_Ask(r);
    }
    text = w.Text();
    return text;
}

void Delay_ms(bool processMessages, double ms) {
    const double start = platform::Monotonic_ms();
    for (;;) {
        const double now = platform::Monotonic_ms();
        if (processMessages) QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (now - start >= ms) break;
    }
}
