/*
 * Runs the open and save dialogs, either as a real Qt file dialog or, when the message service is
 * scripted, from the text of its answer. Both ways collect the chosen names in a local variable
 * first, and FileName and Files are written only once a choice stands. Filters go through Split
 * and Qt_Filters on their way to Qt, where the 1-based FilterIndex becomes a 0-based list position
 * and is turned back afterwards. Confirmed saves also leave their folder in g_save_folder, which
 * the next save starts from.
 */
#include "app/loaddata_tx0_filedialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <sstream>

#include "core/constvar.h"
#include "core/message_service.h"
#include "core/tools_fileio.h"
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
    d.Filter = SaveDialog_Design_Filter;
    d.DefaultExt = "*.tx0";
    return d;
}

}  // namespace

// Start-up and File_Dialogs_Reset build the state with the same two functions, so a reset gives
// what the program started with.
File_Dialog_State OpenDialog = Design_Open();
File_Dialog_State SaveDialog = Design_Save();

namespace {

std::string g_save_folder;      // where the save dialog was last confirmed
std::string g_filter_in_force;  // kept by _Form_main_SaveDialog_Set_Filter
// Tells whether g_filter_in_force holds a filter to put back; the string alone could not, since an
// empty filter can be kept too.
bool g_filter_kept = false;

// Empty parts are dropped, so a blank line in a scripted answer adds no name. In a filter both
// halves of an entry must therefore be filled: "a||b|*.b" splits into a, b, *.b and would pair a
// with b.
std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// "Program data|*.tx0|all files|*.*" as Qt writes it: "Program data (*.tx0);;all files (*)"; the
// patterns of one entry ("*.z2d;*.z3d") stand apart by blanks there.
QStringList Qt_Filters(const std::string& filter) {
    const std::vector<std::string> parts = Split(filter, '|');
    QStringList out;
    // Steps over description and pattern in pairs; a last description without a pattern is left
    // out. Writing the test as k + 1 < size keeps it right for an empty filter, where the unsigned
    // size - 1 would wrap round.
    for (size_t k = 0; k + 1 < parts.size(); k += 2) {
        std::string patterns;
        for (const std::string& p : Split(parts[k + 1], ';')) patterns += (patterns.empty() ? "" : " ") + (p == "*.*" ? "*" : p);
        out << QString::fromStdString(parts[k] + " (" + patterns + ")");
    }
    return out;
}

// "*.tx0" has its last dot at 1 and gives "tx0", the form without pattern that Qt's default suffix
// takes. Text without a dot is returned whole.
std::string Suffix_of(const std::string& default_ext) {
    const size_t dot = default_ext.find_last_of('.');
    return dot == std::string::npos ? default_ext : default_ext.substr(dot + 1);
}

}  // namespace

void File_Dialogs_Reset() {
    OpenDialog = Design_Open();
    SaveDialog = Design_Save();
    g_save_folder.clear();
    // The kept filter text may stay, because it is read only while this flag is set, and setting
    // the flag goes with writing the text.
    g_filter_kept = false;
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
    // The scripted way creates no QFileDialog; the names come from the answer text, one a line.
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
        // The index counts from 1 and the list from 0: index 2 of the design filter selects
        // filters[1], "all files (*)". An index outside the list selects nothing here.
        if (dialog.FilterIndex >= 1 && dialog.FilterIndex <= filters.size()) d.selectNameFilter(filters[dialog.FilterIndex - 1]);
        d.setDefaultSuffix(QString::fromStdString(Suffix_of(dialog.DefaultExt)));
        const QFileInfo proposed(QString::fromStdString(dialog.FileName));
        if (!dialog.FileName.empty()) {
            d.setDirectory(proposed.absolutePath());
            d.selectFile(proposed.fileName());
        }
        // The request only points to the local dialog, so d must live until the answer is back;
        // the selected names and filter are then read from it.
        r.dialog = &d;
        if (!Message_Service_Ask(r).ok) return false;
        for (const QString& f : d.selectedFiles()) chosen.push_back(f.toStdString());
        // indexOf gives -1 when the selected filter is not one of the list, and the old index then
        // stays.
        const qsizetype index = filters.indexOf(d.selectedNameFilter());
        if (index >= 0) dialog.FilterIndex = int32_t(index) + 1;
    }
    // A confirmation without a name counts as no choice, which also keeps front() below from
    // running on an empty list.
    if (chosen.empty()) return false;
    dialog.Files = chosen;
    dialog.FileName = chosen.front();
    return true;
}

namespace {

bool Has_Folder(const std::string& name) { return name.find_first_of("/\\") != std::string::npos; }

// The folder of the last confirmed save goes before the data folder, and the current directory
// serves only when both are empty.
std::string Save_Folder() {
    if (!g_save_folder.empty()) return g_save_folder;
    if (!ProgrammPfadDaten.empty()) return ProgrammPfadDaten;
    return QDir::currentPath().toStdString() + "/";
}

// Anything with a slash or backslash passes unchanged, relative paths included; "a.tx0" in
// "/data/" becomes "/data/a.tx0". An empty name stays empty, so that the save dialog can still
// recognise it as no choice.
std::string In_Folder(const std::string& name, const std::string& folder) {
    if (name.empty() || Has_Folder(name)) return name;
    return QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(name)).toStdString();
}

}  // namespace

bool File_Dialog_Execute_Save(File_Dialog_State& dialog) {
    const std::string folder = Save_Folder();
    BoxRequest r;
    r.kind = BoxKind::Dialog;
    r.title = Sprache_Text("Save", "Speichern");
    r.text = r.title + " " + dialog.Filter + " [" + std::to_string(dialog.FilterIndex) + "] " + dialog.DefaultExt;
    r.default_text = dialog.FileName;
    std::string chosen;
    // Kept apart from the state until the overwrite question is settled, so that No leaves the old
    // index in place.
    int32_t index = dialog.FilterIndex;
    if (Message_Service_Scripted()) {
        const BoxAnswer a = Message_Service_Ask(r);
        if (!a.ok) return false;
        chosen = a.text.empty() ? dialog.FileName : a.text;
    } else {
        QFileDialog d(nullptr, QString::fromStdString(r.title));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        // The question about an existing file is asked below, in the program's own words.
        d.setOption(QFileDialog::DontConfirmOverwrite, true);
        const QStringList filters = Qt_Filters(dialog.Filter);
        d.setNameFilters(filters);
        if (dialog.FilterIndex >= 1 && dialog.FilterIndex <= filters.size()) d.selectNameFilter(filters[dialog.FilterIndex - 1]);
        d.setDefaultSuffix(QString::fromStdString(Suffix_of(dialog.DefaultExt)));
        const QFileInfo proposed(QString::fromStdString(In_Folder(dialog.FileName, folder)));
        d.setDirectory(proposed.absolutePath());
        if (!dialog.FileName.empty()) d.selectFile(proposed.fileName());
        r.dialog = &d;
        if (!Message_Service_Ask(r).ok || d.selectedFiles().isEmpty()) return false;
        chosen = d.selectedFiles().front().toStdString();
        const qsizetype i = filters.indexOf(d.selectedNameFilter());
        if (i >= 0) index = int32_t(i) + 1;
    }
    // Completed before the existence check, so that the file asked about is the very one stored in
    // FileName.
    chosen = In_Folder(chosen, folder);
    if (chosen.empty()) return false;
    if (FileIO_exists(chosen) &&
        !Message_Confirm_EN_DE("File > " + chosen + "< already exists. Overwrite",
                               "Datei >" + chosen + "< existiert bereits. Überschreiben"))
        return false;
    dialog.FileName = chosen;
    dialog.Files = {chosen};
    dialog.FilterIndex = index;
    // Remembered as an absolute path, so a later change of the current directory does not move it.
    g_save_folder = QFileInfo(QString::fromStdString(chosen)).absolutePath().toStdString() + "/";
    return true;
}

void _Form_main_SaveDialog_Set_Filter(const std::string& filter) {
    // Only the first of several calls in a row keeps the filter. Setting X and then Y over the
    // design filter still restores the design filter, not X.
    if (!g_filter_kept) g_filter_in_force = SaveDialog.Filter;
    g_filter_kept = true;
    SaveDialog.Filter = filter;
    SaveDialog.FilterIndex = 1;
}

void _Form_main_SaveDialog_Restore_Filter() {
    // Without a kept filter nothing changes, so a second call in a row does no harm.
    if (g_filter_kept) SaveDialog.Filter = g_filter_in_force;
    g_filter_kept = false;
}
