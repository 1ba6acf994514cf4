#include "pseudo_terminal.h"

#include "posix/pseudo_terminal_pair.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <utility>

namespace tessadrive::testing {

PseudoTerminal::PseudoTerminal() {
    // Tests beside this one let go of pseudo-terminals all the time, and a number whose lock
    // still stands would make the code under test see the port as in use.
    PseudoTerminalPair pair = pseudoTerminalPairOfAFreeNumber();
    if (!pair.master.isValid())
        qFatal("cannot make a pseudo-terminal: %s", strerror(pair.error));
    // Closed at once: only the code under test holds the slave.
    pair.slave = FileDescriptor();
    master_ = std::move(pair.master);
    device_ = QString::fromStdString(pair.device);
    ::fcntl(master_.get(), F_SETFL, ::fcntl(master_.get(), F_GETFL) | O_NONBLOCK);
}

QByteArray PseudoTerminal::read(std::chrono::milliseconds quiet) {
    QByteArray data;
    if (!master_.isValid())
        return data;
    pollfd wanted{master_.get(), POLLIN, 0};
    while (::poll(&wanted, 1, static_cast<int>(quiet.count())) > 0 && (wanted.revents & POLLIN)) {
        char buffer[4096];
        const ssize_t got = ::read(master_.get(), buffer, sizeof buffer);
        if (got <= 0)
            break;
        data.append(buffer, got);
    }
    return data;
}

QByteArray PseudoTerminal::readExactly(qsizetype count, std::chrono::milliseconds timeout) {
    QByteArray data;
    QElapsedTimer clock;
    clock.start();
    while (master_.isValid() && data.size() < count && clock.elapsed() < timeout.count()) {
        pollfd wanted{master_.get(), POLLIN, 0};
        const int left = static_cast<int>(timeout.count() - clock.elapsed());
        if (::poll(&wanted, 1, std::max(left, 1)) <= 0 || !(wanted.revents & POLLIN)) {
            // Until the code under test opens the device, the master reports a hang-up.
            QThread::msleep(1);
            continue;
        }
        char buffer[4096];
        const ssize_t got =
            ::read(master_.get(), buffer, std::min<qsizetype>(sizeof buffer, count - data.size()));
        if (got > 0)
            data.append(buffer, got);
    }
    return data;
}

QByteArray PseudoTerminal::readThrough(const QByteArray& marker,
                                       std::chrono::milliseconds timeout) {
    QByteArray data;
    QElapsedTimer clock;
    clock.start();
    // A byte at a time, so that what follows the marker stays for the next read.
    while (!data.endsWith(marker) && clock.elapsed() < timeout.count()) {
        const QByteArray next =
            readExactly(1, timeout - std::chrono::milliseconds(clock.elapsed()));
        if (next.isEmpty())
            break;
        data += next;
    }
    return data;
}

QByteArray PseudoTerminal::readAllWritten(int writer) {
    // Never a letter the robot knows, nor one a terminal's output settings change.
    static const QByteArray marker("\x1d");
    FileDescriptor opened;
    if (writer < 0) {
        opened = FileDescriptor(
            ::open(qPrintable(device_), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
        if (!opened.isValid()) {
            QTest::qFail(qPrintable(QStringLiteral("opening %1 for the marker failed: %2")
                                        .arg(device_, QString::fromLocal8Bit(strerror(errno)))),
                         __FILE__, __LINE__);
            return {};
        }
        writer = opened.get();
    }
    // A full line takes the marker once what fills it is read.
    QByteArray data;
    QElapsedTimer clock;
    clock.start();
    while (::write(writer, marker.constData(), 1) != 1) {
        if (errno != EAGAIN || clock.elapsed() > 5000) {
            QTest::qFail("the marker could not be written", __FILE__, __LINE__);
            return data;
        }
        data += read(std::chrono::milliseconds(1));
    }
    data += readThrough(marker);
    // Failed here rather than by the caller's comparison, which an empty line would pass.
    if (!data.endsWith(marker))
        QTest::qFail("the marker written into the device did not arrive", __FILE__, __LINE__);
    else
        data.chop(marker.size());
    return data;
}

void PseudoTerminal::write(const QByteArray& data) {
    if (::write(master_.get(), data.constData(), static_cast<size_t>(data.size())) != data.size())
        qFatal("writing to the pseudo-terminal failed: %s", strerror(errno));
}

termios PseudoTerminal::lineSettings() const {
    termios settings{};
    if (::tcgetattr(master_.get(), &settings) != 0)
        qFatal("tcgetattr failed: %s", strerror(errno));
    return settings;
}

} // namespace tessadrive::testing
