#include "app/loaddata_tx0_filedialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <sstream>

#include "core/message_service.h"
#include "core/tools_message.h"

namespace {

File_Dialog_State Design_Open() {
    File_Dialog_State d;
    d.Filter = OpenDialog_Design_Filter;
    d.DefaultExt = "*.tx0";
    return d;
}

File_Dialog_State Design_Save() {
    File_Dialog_State d;
    d.Filter = "Program data|*.tx0";
    d.DefaultExt = "*.tx0";
    return d;
}

}  // namespace

File_Dialog_State OpenDialog = Design_Open();
File_Dialog_State SaveDialog = Design_Save();

namespace {

std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// "Program data|*.tx0|all files|*.*" as Qt writes it: "Program data (*.tx0);;all files (*)".
QStringList Qt_Filters(const std::string& filter) {
    const std::vector<std::string> parts = Split(filter, '|');
    QStringList out;
    for (size_t k = 0; k + 1 < parts.size(); k += 2) {
        const std::string pattern = parts[k + 1] == "*.*" ? "*" : parts[k + 1];
        out << QString::fromStdString(parts[k] + " (" + pattern + ")");
    }
    return out;
}

std::string Suffix_of(const std::string& default_ext) {
    const size_t dot = default_ext.find_last_of('.');
    return dot == std::string::npos ? default_ext : default_ext.substr(dot + 1);
}

}  // namespace

void File_Dialogs_Reset() {
    OpenDialog = Design_Open();
    SaveDialog = Design_Save();
}

bool File_Dialog_Execute_Open(File_Dialog_State& dialog) {
    BoxRequest r;
    r.kind = BoxKind::Dialog;
    r.title = Sprache_Text("Open", "Öffnen");
    // What a script sees of the dialog: its filter, the entry selected, the default extension.
    r.text = r.title + " " + dialog.Filter + " [" + std::to_string(dialog.FilterIndex) + "] " + dialog.DefaultExt +
             (dialog.Multi_Select ? " multi-select" : "");
    r.default_text = dialog.FileName;
    std::vector<std::string> chosen;
    if (Message_Service_Scripted()) {
        const BoxAnswer a = Message_Service_Ask(r);
        if (!a.ok) return false;
        chosen = Split(a.text, '\n');
    } else {
        QFileDialog d(nullptr, QString::fromStdString(r.title));
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(dialog.Multi_Select ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        const QStringList filters = Qt_Filters(dialog.Filter);
        d.setNameFilters(filters);
        if (dialog.FilterIndex >= 1 && dialog.FilterIndex <= filters.size()) d.selectNameFilter(filters[dialog.FilterIndex - 1]);
        d.setDefaultSuffix(QString::fromStdString(Suffix_of(dialog.DefaultExt)));
        const QFileInfo proposed(QString::fromStdString(dialog.FileName));
        if (!dialog.FileName.empty()) {
            d.setDirectory(proposed.absolutePath());
            d.selectFile(proposed.fileName());
        }
        r.dialog = &d;
        if (!Message_Service_Ask(r).ok) return false;
        for (const QString& f : d.selectedFiles()) chosen.push_back(f.toStdString());
        const qsizetype index = filters.indexOf(d.selectedNameFilter());
        if (index >= 0) dialog.FilterIndex = int32_t(index) + 1;
    }
    if (chosen.empty()) return false;
    dialog.Files = chosen;
    dialog.FileName = chosen.front();
    return true;
}
