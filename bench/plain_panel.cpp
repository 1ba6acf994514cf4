// A reference: the same panel written the usual way with Qt Widgets and QSerialPort, on the same
// places as Form1, opening the device given on the command line.
#include "support/form1_layout.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QWidget>
#include <cstdio>

using tessadrive::testing::placeOf;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(tessadrive::testing::clientArea);
    window.setWindowTitle(QStringLiteral("Plain panel"));
    // Without an argument value(1) is an empty string, and the field starts empty.
    auto* device = new QLineEdit(QApplication::arguments().value(1), &window);
    device->setGeometry(placeOf("Text1"));
    // Declared after the window, so it is destroyed first and closes the device while the widgets
    // still exist.
    QSerialPort port;

    // The window owns each button and deletes it.
    const auto button = [&window](const char* name, const QString& text) {
        auto* control = new QPushButton(text, &window);
        control->setGeometry(placeOf(name));
        return control;
    };
    QObject::connect(button("Command1", QStringLiteral("Open")), &QPushButton::clicked, [&] {
        port.setPortName(device->text());
        port.setBaudRate(QSerialPort::Baud9600);
        port.setDataBits(QSerialPort::Data8);
        port.setParity(QSerialPort::NoParity);
        port.setStopBits(QSerialPort::OneStop);
        // Fails too when the port is already open; the message goes to the terminal, not to a box.
        if (!port.open(QIODevice::ReadWrite))
            std::fprintf(stderr, "cannot open: %s\n", qPrintable(port.errorString()));
    });
    QObject::connect(button("Command2", QStringLiteral("Close")), &QPushButton::clicked,
                     [&port] { port.close(); });
    // Each handler keeps its own copy of `drive`, because the loop variable is gone by the time of
    // a click. QSerialPort queues the byte and writes it once the event loop runs again, so it
    // leaves after the handler has returned.
    for (const tessadrive::testing::DriveButton drive : tessadrive::testing::driveButtons) {
        QObject::connect(button(drive.name, QString(QLatin1Char(drive.letter))),
                         &QPushButton::clicked, [&port, drive] { port.write(&drive.letter, 1); });
    }
    window.show();
    return QApplication::exec();
}
