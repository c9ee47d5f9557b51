/*
 * Gives every message box one entry point, so that a program without a user can answer it too.
 * Message_Service_Ask passes the request to the installed responder if there is one, and otherwise
 * opens the matching Qt box and waits for the user. The responder is looked up anew on each call,
 * so installing or removing one takes effect with the next request.
 */
#include "core/message_service.h"

#include "platform/app_slot.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

MessageResponder* g_responder = nullptr;

// The driver library carries its own copy of this unit; a responder a test installs reaches it through this.
platform::App_Slot g_shared("velmora.responder");

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Null when no window of the program is active; the box then has no parent.
QWidget* Owner() { return QApplication::activeWindow(); }

BoxAnswer Show_Real(const BoxRequest& r) {
    BoxAnswer a;
    switch (r.kind) {
        case BoxKind::Info:
        case BoxKind::InfoBox:
            QMessageBox::information(Owner(), Q(r.title), Q(r.text));
            break;
        case BoxKind::Problem:
            QMessageBox::critical(Owner(), Q(r.title), Q(r.text));
            break;
        case BoxKind::Confirm:
            a.ok = QMessageBox::question(Owner(), Q(r.title), Q(r.text),
                                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
            break;
        case BoxKind::ConfirmAttention:
            a.ok = QMessageBox::warning(Owner(), Q(r.title), Q(r.text),
                                        QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
            break;
        // ok tells an accepted empty text from a cancelled input, as both give an empty string.
        case BoxKind::InputQuery: {
            bool ok = false;
            const QString t =
                QInputDialog::getText(Owner(), Q(r.title), Q(r.text), QLineEdit::Normal, Q(r.default_text), &ok);
            a.ok = ok;
            a.text = ok ? t.toStdString() : std::string();
            break;
        }
        case BoxKind::InputBox:
        case BoxKind::Dialog:
            // The caller supplies and keeps the dialog. Without one nothing is shown and the
            // answer keeps its defaults.
            if (r.dialog) a.ok = r.dialog->exec() == QDialog::Accepted;
            break;
    }
    return a;
}

// This copy's own pointer comes first. The slot holds an untyped pointer, so exactly a
// MessageResponder* must be stored there for the cast to be valid.
MessageResponder* Responder() {
    if (g_responder) return g_responder;
    return static_cast<MessageResponder*>(g_shared.Get());
}

}  // namespace

const char* BoxKind_Name(BoxKind kind) {
    switch (kind) {
        case BoxKind::Info: return "Info";
        case BoxKind::InfoBox: return "InfoBox";
        case BoxKind::Problem: return "Problem";
        case BoxKind::Confirm: return "Confirm";
        case BoxKind::ConfirmAttention: return "ConfirmAttention";
        case BoxKind::InputQuery: return "InputQuery";
        case BoxKind::InputBox: return "InputBox";
        case BoxKind::Dialog: return "Dialog";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

// Only the pointer is kept, so the responder must live until it is replaced or null is installed.
void Message_Service_Install(MessageResponder* responder) {
    g_responder = responder;
    g_shared.Set(responder);
}

// Lets a caller with its own window prepare for an answer that comes without the window being run.
bool Message_Service_Scripted() { return Responder() != nullptr; }

BoxAnswer Message_Service_Ask(const BoxRequest& request) {
    if (MessageResponder* r = Responder()) return r->Answer(request);
    return Show_Real(request);
}
