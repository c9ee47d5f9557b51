// A driver test's instrument: the emulator on a pseudo-terminal, mapped to a COM number in Velmora.INI.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/ini.h"
#include "tools/emulator/ini_port_entry.h"
#include "tools/emulator/instrument_emulator.h"

inline std::string Test_Ini_Path() {
    const std::string folder = std::string(std::getenv("VELMORA_APPDATA")) + "/Velmora";
    std::filesystem::create_directories(folder);
    return folder + "/Velmora.INI";
}

inline void Test_Ini_Set(const std::string& key, const std::string& value) {
    IniFile(Test_Ini_Path()).Write("Device Orvane CorvenaL", key, value);
}

struct Emulated_Instrument {
    std::unique_ptr<emulator::Instrument_Emulator> emu;
    // Starts the emulator and points COM<com> at it; the library's section names that port.
    void Start(int com, const emulator::Emulator_Options& options = {}) {
        emu = std::make_unique<emulator::Instrument_Emulator>(options);
        ASSERT_TRUE(emu->Start()) << emu->Error();
        ASSERT_TRUE(emulator::Ini_Set_Serial_Device(Test_Ini_Path(), com, emu->Slave_Path()));
        Test_Ini_Set("COM port", std::to_string(com));
        Test_Ini_Set("Hardware version", std::to_string(options.hardware_version));
    }
    void Silent(bool on) {
        emulator::Faults f;
        f.no_echo = f.dropped_line = on;
        emu->Set_Faults(f);
    }
};

// Lines of a memo of the library's serial-port window.
inline QStringList Library_Memo(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "T_Form_Sondrix_ComX")
            if (auto* m = w->findChild<QPlainTextEdit*>(name)) return m->toPlainText().split('\n');
    return {};
}

inline int Count_Lines(const QStringList& lines, const QString& text) {
    int n = 0;
    for (const QString& l : lines) n += l == text;
    return n;
}
