#include <QApplication>

#include "app/form_main.h"
#include "app/wiring.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmora");
    Velmora_Wiring();
    _Form_Main = new T_Form_Main();
    _Form_Main->show();
    const int rc = app.exec();
    delete _Form_Main;
    _Form_Main = nullptr;
    return rc;
}
