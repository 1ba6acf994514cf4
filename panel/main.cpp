#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessadrive"));
    // Wayland compositors find the window's icon through the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSADRIVE_APP_ID));
    tessadrive::Form1 window;
    window.show();
    return QApplication::exec();
}
