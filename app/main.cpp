/*
 * Builds the Qt application object, connects the hooks, then hands the arguments after the program
 * name to Velmora_Main and returns its exit code.
 */
#include <QApplication>
#include <string>
#include <vector>

#include "app/velmora_main.h"
#include "app/wiring.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmora");
    Velmora_Wiring();
    std::vector<std::string> args;
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) args.push_back(arguments[i].toStdString());
    return Velmora_Main(args);
}
