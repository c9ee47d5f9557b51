#include "survey/file_write.h"

#include <exception>

#include "core/tools_fileio.h"
#include "core/tools_message.h"

namespace {

// Opening drops a write that was not closed (its temporary file goes); a name that is no file opens
// nothing and shows nothing.
void Drop_Unfinished_Write() {
    bool ok = false;
    FileIO_open(1, false, std::string(), ok);
}

}  // namespace

bool File_Write_Complete(const std::string& file_name, const std::function<void()>& write) {
    bool ok = false;
    FileIO_open(0, true, file_name, ok);
    if (!ok) return false;
    try {
        write();
        FileIO_close();
        return true;
    } catch (const std::exception&) {
        Drop_Unfinished_Write();
        Message_Problem_EN_DE("File >" + file_name + "< could not be written completely.\rThe file on disk is unchanged.",
                              "Datei >" + file_name +
                                  "< konnte nicht vollständig geschrieben werden.\rDie Datei auf dem Datenträger ist unverändert.");
        return false;
    }
}
