#include "app/velmora_main.h"

#include <QApplication>
#include <QLockFile>
#include <filesystem>
#include <memory>

#include "app/command_line.h"
#include "app/form_main.h"
#include "app/form_main_hooks.h"
#include "app/velmora_windows.h"
#include "core/constvar.h"
#include "core/ini.h"
#include "core/tools.h"
#include "core/tools_common_getfolderar.h"
#include "survey/setup_options.h"

namespace {

std::unique_ptr<QLockFile> g_lock;

}  // namespace

std::string ProgNicht2malStarten_Lock_Path() { return GetFolderAR("Velmora") + "Velmora.lock"; }

bool ProgNicht2malStarten_Mutex_Create() {
    std::error_code ec;
    std::filesystem::create_directories(GetFolderAR("Velmora"), ec);
    auto lock = std::make_unique<QLockFile>(QString::fromStdString(ProgNicht2malStarten_Lock_Path()));
    // A lock is never old enough to take over while its program runs; one left by a crash is noticed by
    // its process being gone.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        g_lock = std::move(lock);
        return true;
    }
    if (lock->error() != QLockFile::LockFailedError) return true;
    Message_Info("Program is already running !\r\rSTOP");
    return false;
}

void ProgNicht2malStarten_Mutex_Close() { g_lock.reset(); }

bool Velmora_CommandLine_Factory_Reset() {
    if (CommandLine_Arg(1) != "reset") return true;
    try {
        Ini_Init();
        // The questions come in the user's language.
        ProgrammSprache = uint8_t(Ini_Read_Integer("Program options", "Language", 0));
        if (!Message_Confirm_EN_DE("Reset Velmora?", "Velmora zurücksetzen?")) return true;
        Ini_read = 1;
        if (Form_Main_Hooks.Options_CVA_Read_INI) Form_Main_Hooks.Options_CVA_Read_INI();
        // There is no window to close yet: when the restart is agreed the program ends here itself.
        void (*exit_hook)() = Setup_Options_File_Exit_hook;
        Setup_Options_File_Exit_hook = nullptr;
        try {
            Setup_Options_Factory_Reset();
        } catch (...) {
            Setup_Options_File_Exit_hook = exit_hook;
            throw;
        }
        Setup_Options_File_Exit_hook = exit_hook;
    } catch (const std::exception& e) {
        Message_Problem(e.what());
    }
    return !Options_Restart_pending;
}

int Velmora_Main(const std::vector<std::string>& args) {
    CommandLine_Args = args;
    if (!ProgNicht2malStarten_Mutex_Create()) return 0;
    int rc = 0;
    if (Velmora_CommandLine_Factory_Reset()) {
        Velmora_Create_Windows();
        _Form_Main->show();
        rc = QApplication::exec();
        Velmora_Destroy_Windows();
    }
    ProgNicht2malStarten_Mutex_Close();
    return rc;
}
