#include "pseudo_terminal.h"

#include <QElapsedTimer>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

namespace tessadrive::testing {

PseudoTerminal::PseudoTerminal() {
    char name[256] = {};
    int slave = -1;
    if (::openpty(&master_, &slave, name, nullptr, nullptr) != 0)
        qFatal("openpty failed: %s", strerror(errno));
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    // The test keeps its own end of the slave closed, so only the code under test holds it.
    ::close(slave);
    device_ = QString::fromLocal8Bit(name);
}

PseudoTerminal::~PseudoTerminal() {
    closeOtherSide();
}

QByteArray PseudoTerminal::read(std::chrono::milliseconds quiet) {
    QByteArray data;
    if (master_ < 0)
        return data;
    pollfd wanted{master_, POLLIN, 0};
    while (::poll(&wanted, 1, static_cast<int>(quiet.count())) > 0 && (wanted.revents & POLLIN)) {
        char buffer[4096];
        const ssize_t got = ::read(master_, buffer, sizeof buffer);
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
    while (master_ >= 0 && data.size() < count && clock.elapsed() < timeout.count()) {
        pollfd wanted{master_, POLLIN, 0};
        const int left = static_cast<int>(timeout.count() - clock.elapsed());
        if (::poll(&wanted, 1, std::max(left, 1)) <= 0 || !(wanted.revents & POLLIN)) {
            // Until the code under test opens the device, the master reports a hang-up.
            QThread::msleep(1);
            continue;
        }
        char buffer[4096];
        const ssize_t got =
            ::read(master_, buffer, std::min<qsizetype>(sizeof buffer, count - data.size()));
        if (got > 0)
            data.append(buffer, got);
    }
    return data;
}

termios PseudoTerminal::lineSettings() const {
    termios settings{};
    if (::tcgetattr(master_, &settings) != 0)
        qFatal("tcgetattr failed: %s", strerror(errno));
    return settings;
}

void PseudoTerminal::closeOtherSide() {
    if (master_ >= 0)
        ::close(master_);
    master_ = -1;
}

} // namespace tessadrive::testing
