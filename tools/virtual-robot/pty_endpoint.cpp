#include "pty_endpoint.h"

#include "line_readout.h"
#include "link/failure.h"
#include "system_error.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>

namespace tessadrive {

namespace {

void keepFromChildren(int fd) {
    ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
}

} // namespace

PtyEndpoint::PtyEndpoint(QObject* parent)
    : QObject(parent) {
    int master = -1;
    int slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        throw Failure(QStringLiteral("The virtual robot could not make a pseudo-terminal: %1.")
                          .arg(systemError(errno)));
    master_ = FileDescriptor(master);
    otherSide_ = FileDescriptor(slave);
    keepFromChildren(master);
    keepFromChildren(slave);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);

    std::array<char, 128> name{};
    if (::ttyname_r(slave, name.data(), name.size()) != 0)
        throw Failure(QStringLiteral("The virtual robot could not name its pseudo-terminal: %1.")
                          .arg(systemError(errno)));
    device_ = QString::fromLocal8Bit(name.data());

    termios line{};
    ::tcgetattr(slave, &line);
    ::cfmakeraw(&line);
    ::cfsetspeed(&line, B9600);
    line.c_cflag |= CLOCAL | CREAD;
    line.c_cflag &= ~(CSTOPB | CRTSCTS);
    ::tcsetattr(slave, TCSANOW, &line);

    notifier_ = new QSocketNotifier(master, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &PtyEndpoint::readAvailable);
}

PtyEndpoint::~PtyEndpoint() = default;

void PtyEndpoint::readAvailable() {
    // One buffer at a time: a flood of bytes then cannot starve the window of its events.
    std::array<char, 4096> buffer{};
    ssize_t got = -1;
    do {
        got = ::read(master_.get(), buffer.data(), buffer.size());
    } while (got < 0 && errno == EINTR);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return;
    if (got <= 0) {
        const QString why = got == 0 ? QStringLiteral("it was closed") : systemError(errno);
        notifier_->setEnabled(false);
        emit failed(QStringLiteral("The virtual robot's pseudo-terminal %1 stopped working: %2.")
                        .arg(device_, why));
        return;
    }

    const QTime now = QTime::currentTime();
    const std::optional<LineSettings> settings = readLineSettings(master_.get());
    if (settings && settings != reported_) {
        reported_ = settings;
        emit lineSettingsChanged(*settings, now);
    }
    for (ssize_t index = 0; index < got; ++index)
        emit byteReceived(buffer[static_cast<size_t>(index)], now);
}

} // namespace tessadrive
