#include <QApplication>

#include "app/form_main.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmora");
    _Form_main = new T_Form_main();
    _Form_main->show();
    const int rc = app.exec();
    delete _Form_main;
    _Form_main = nullptr;
    return rc;
}
