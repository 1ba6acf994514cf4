/*
 * Runs an Xvfb process for as long as the object lives. The constructor blocks until the server
 * has reported its display number on standard output, then keeps it as a name such as ":5";
 * otherwise it throws.
 */
#include "x_display.h"

#include "support/child_process.h"

#include <QElapsedTimer>
#include <stdexcept>

namespace tessadrive::bench {

XDisplay::XDisplay() {
    // With -displayfd the server takes a free display and writes its number once it accepts
    // connections.
    testing::startChild(server_, QStringLiteral("Xvfb"),
                        {QStringLiteral("-displayfd"), QStringLiteral("1"),
                         QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("1280x1024x24"), QStringLiteral("-dpi"),
                         QStringLiteral("96"), QStringLiteral("-br"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp")});
    if (!server_.waitForStarted(5000))
        throw std::runtime_error("Xvfb did not start: install it with "
                                 "\"scripts/install-dependencies bench\"");
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    // The number may come in pieces, so output is gathered until a newline shows it is whole: "1"
    // and then "2\n" must read as 12. A server that exits ends the wait early.
    while (!number.contains('\n') && clock.elapsed() < 10000 &&
           server_.state() == QProcess::Running) {
        server_.waitForReadyRead(100);
        number += server_.readAllStandardOutput();
    }
    bool ok = false;
    const int display = number.trimmed().toInt(&ok);
    if (!number.contains('\n') || !ok) {
        // The destructor does not run when the constructor throws, so the server is ended here.
        testing::endChild(server_);
        throw std::runtime_error("Xvfb gave no display number");
    }
    name_ = QStringLiteral(":%1").arg(display);
}

XDisplay::~XDisplay() {
    testing::endChild(server_);
}

} // namespace tessadrive::bench
