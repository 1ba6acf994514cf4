#include "pty_endpoint.h"

#include "exclusive_release.h"
#include "line_readout.h"
#include "link/failure.h"
#include "system_error.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>

namespace tessadrive {

// O_NOCTTY everywhere: a session leader without a terminal (started from a desktop launcher, say)
// would otherwise make the pseudo-terminal its own, and the panel rightly refuses a session's
// terminal.
PtyEndpoint::PtyEndpoint(QObject* parent)
    : QObject(parent)
    , master_(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
    std::array<char, 128> name{};
    if (!master_.isValid() || ::grantpt(master_.get()) != 0 || ::unlockpt(master_.get()) != 0 ||
        ::ptsname_r(master_.get(), name.data(), name.size()) != 0)
        throw Failure(QStringLiteral("The virtual robot could not make a pseudo-terminal: %1.")
                          .arg(systemError(errno)));
    device_ = QString::fromLocal8Bit(name.data());
    otherSide_ = FileDescriptor(::open(name.data(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!otherSide_.isValid())
        throw Failure(QStringLiteral("The virtual robot could not open its pseudo-terminal %1: %2.")
                          .arg(device_, systemError(errno)));
    const int master = master_.get();
    const int slave = otherSide_.get();
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);

    termios line{};
    ::tcgetattr(slave, &line);
    ::cfmakeraw(&line);
    ::cfsetspeed(&line, B9600);
    line.c_cflag |= CLOCAL | CREAD;
    line.c_cflag &= ~(CSTOPB | CRTSCTS);
    ::tcsetattr(slave, TCSANOW, &line);

    exclusiveRelease_ = std::make_unique<ExclusiveRelease>(device_, slave);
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
