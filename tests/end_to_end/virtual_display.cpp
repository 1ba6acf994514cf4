#include "virtual_display.h"

#include "support/child_process.h"

#include <QElapsedTimer>

namespace tessadrive::testing {

VirtualDisplay::VirtualDisplay(const QStringList& serverArguments) {
    // Two servers that start at once, here or in another test run on the machine, may both take
    // the same free display; the one that loses ends without a number, and simply tries again.
    constexpr int attempts = 5;
    for (int attempt = 0; attempt < attempts && name_.isEmpty(); ++attempt)
        start(serverArguments);
}

void VirtualDisplay::start(const QStringList& serverArguments) {
    failure_.clear();
    // With -displayfd the server takes the first free display and writes its number to the
    // given descriptor, here its standard output, once it accepts connections.
    startChild(
        server_, QStringLiteral("Xvfb"),
        QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-dpi"),
                    QStringLiteral("96"), QStringLiteral("-nolisten"), QStringLiteral("tcp")} +
            serverArguments);
    if (!server_.waitForStarted(5000)) {
        failure_ = QStringLiteral("Xvfb did not start (%1): install it with "
                                  "\"scripts/install-dependencies test\"")
                       .arg(server_.errorString());
        return;
    }
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    while (!number.contains('\n') && clock.elapsed() < 10000 &&
           server_.state() == QProcess::Running) {
        server_.waitForReadyRead(100);
        number += server_.readAllStandardOutput();
    }
    bool ok = false;
    const int display = number.trimmed().toInt(&ok);
    if (!number.contains('\n') || !ok) {
        failure_ = QStringLiteral("Xvfb gave no display number: %1")
                       .arg(QString::fromLocal8Bit(server_.readAllStandardError()));
        endChild(server_);
        return;
    }
    name_ = QStringLiteral(":%1").arg(display);
}

VirtualDisplay::~VirtualDisplay() {
    endChild(server_);
}

} // namespace tessadrive::testing
