// Opens a port as the panel does, in the user's language, for tests that need a second program or
// another user:
//   port_probe try <link>    opens the port of that link in the ports folder, or of a system
//                            port's device (/dev/ttyS1); prints "opened" or the sentence of the
//                            failure
//   port_probe hold <link>   the same, then keeps the port until its input closes
#include "link/failure.h"
#include "link/serial_port.h"
#include "support/port_lookup.h"
#include "translations/translations.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    // In the user's language, Qt's texts too, as the panel runs.
    const tessadrive::Translations translations;
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream out(stdout);
    if (arguments.size() != 3 || (arguments[1] != "try" && arguments[1] != "hold")) {
        QTextStream(stderr) << "usage: port_probe try|hold <link>\n";
        return 2;
    }
    tessadrive::SerialPort port;
    try {
        port.setSettings(QStringLiteral("9600,N,8,1"));
        const QString& portName = arguments[2];
        const int number = portName.startsWith(QLatin1String("/dev/"))
                               ? tessadrive::testing::systemPortNumberOf(portName)
                               : tessadrive::testing::portNumberOf(portName);
        port.setCommPort(static_cast<qint16>(number));
        port.setPortOpen(true);
    } catch (const tessadrive::Failure& failure) {
        out << failure.sentence() << Qt::endl;
        return 1;
    }
    out << "opened" << Qt::endl;
    if (arguments[1] == "hold") {
        while (std::getchar() != EOF) {
        }
    }
    return 0;
}
