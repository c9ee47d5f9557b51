#include "core/message_service.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <atomic>

namespace {

MessageResponder* g_responder = nullptr;

// The driver library carries its own copy of this unit. Both copies share one slot for the installed
// responder, published on the application object and looked up once per application object.
struct Responder_Slot {
    std::atomic<MessageResponder*> responder{nullptr};
};
Responder_Slot g_own_slot;
Responder_Slot* g_slot = nullptr;
QCoreApplication* g_slot_app = nullptr;  // the application object g_slot was agreed on

Responder_Slot* Shared_Slot() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == g_slot_app || !app) return g_slot;
    g_slot_app = app;
    const QVariant v = app->property("velmora.responder");
    if (v.isValid()) {
        g_slot = static_cast<Responder_Slot*>(v.value<void*>());
    } else {
        // A slot known from an earlier application object stays the one both copies use.
        if (!g_slot) g_slot = &g_own_slot;
        app->setProperty("velmora.responder", QVariant::fromValue<void*>(g_slot));
    }
    // A later application object may sit at the same address.
    QObject::connect(app, &QObject::destroyed, [] { g_slot_app = nullptr; });
    return g_slot;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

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
            if (r.dialog) a.ok = r.dialog->exec() == QDialog::Accepted;
            break;
    }
    return a;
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
    return "?";
}

MessageResponder* Responder() {
    if (g_responder) return g_responder;
    if (Responder_Slot* slot = Shared_Slot()) return slot->responder.load(std::memory_order_acquire);
    return nullptr;
}

void Message_Service_Install(MessageResponder* responder) {
    g_responder = responder;
    if (Responder_Slot* slot = Shared_Slot()) slot->responder.store(responder, std::memory_order_release);
}

bool Message_Service_Scripted() { return Responder() != nullptr; }

BoxAnswer Message_Service_Ask(const BoxRequest& request) {
    if (MessageResponder* r = Responder()) return r->Answer(request);
    return Show_Real(request);
}
