#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessadrive"));
    tessadrive::Form1 window;
    window.show();
    return QApplication::exec();
}
