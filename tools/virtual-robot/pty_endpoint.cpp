#include "pty_endpoint.h"

#include "device_users.h"
#include "link/failure.h"
#include "link/line_readout.h"
#include "posix/pseudo_terminal_pair.h"
#include "system_error.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>

namespace tessadrive {

namespace {

// Long enough for the few settings calls of one opening, short enough to look immediate.
constexpr int settlingMilliseconds = 50;

} // namespace

PtyEndpoint::PtyEndpoint(QObject* parent)
    : QObject(parent) {
    // A program beside the robot that just let go of a pseudo-terminal may still hold its lock
    // while the system gives the number again: the panel would find the robot's port in use.
    PseudoTerminalPair pair = pseudoTerminalPairOfAFreeNumber();
    if (!pair.master.isValid())
        throw Failure(tr("The virtual robot could not make a pseudo-terminal: %1.")
                          .arg(systemError(pair.error)));
    master_ = std::move(pair.master);
    otherSide_ = std::move(pair.slave);
    device_ = QString::fromLocal8Bit(pair.device.c_str());
    const int master = master_.get();
    const int slave = otherSide_.get();
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);

    termios line{};
    ::tcgetattr(slave, &line);
    ::cfmakeraw(&line);
    ::cfsetspeed(&line, B9600);
    line.c_cflag |= CLOCAL | CREAD;
    line.c_cflag &= ~(CSTOPB | CRTSCTS);
    // With EXTPROC, every change of the settings shows on the master in packet mode; raw as the
    // line is, it changes nothing else. Serial port libraries keep the flag when they set the
    // line up.
    line.c_lflag |= EXTPROC;
    ::tcsetattr(slave, TCSANOW, &line);
    int packetMode = 1;
    if (::ioctl(master, TIOCPKT, &packetMode) != 0)
        throw Failure(tr("The virtual robot could not watch the line settings of its "
                         "pseudo-terminal: %1.")
                          .arg(systemError(errno)));

    // Watched first, so that an opening is taken before the bytes sent after it.
    users_ = new DeviceUsers(device_, this);
    connect(users_, &DeviceUsers::opened, this, &PtyEndpoint::takeOpening);
    connect(users_, &DeviceUsers::closed, this, &PtyEndpoint::takeClosing);

    settling_.setSingleShot(true);
    settling_.setInterval(settlingMilliseconds);
    connect(&settling_, &QTimer::timeout, this, &PtyEndpoint::catchUp);

    // Only when nobody holds the device: a panel that closed and opened again at once holds it
    // with its own flag, which must stay so that no second writer gets in.
    connect(users_, &DeviceUsers::released, this, [slave] { ::ioctl(slave, TIOCNXCL); });
    notifier_ = new QSocketNotifier(master, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &PtyEndpoint::readAvailable);
}

PtyEndpoint::~PtyEndpoint() = default;

void PtyEndpoint::readAvailable() {
    users_->takeEvents();
    readBatch();
}

void PtyEndpoint::readBatch() {
    // One buffer at a time: a flood of bytes then cannot starve the window of its events.
    // In packet mode each read gives a status byte, followed by data when it is TIOCPKT_DATA.
    std::array<char, 4097> buffer{};
    ssize_t got = -1;
    do {
        got = ::read(master_.get(), buffer.data(), buffer.size());
    } while (got < 0 && errno == EINTR);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return;
    if (got <= 0) {
        const QString why = got == 0 ? tr("it was closed") : systemError(errno);
        notifier_->setEnabled(false);
        settling_.stop();
        emit failed(
            tr("The virtual robot's pseudo-terminal %1 stopped working: %2.").arg(device_, why));
        return;
    }

    const QTime now = QTime::currentTime();
    const auto status = static_cast<unsigned char>(buffer[0]);
    if (status != TIOCPKT_DATA) {
        if (status & TIOCPKT_IOCTL) {
            settingsPending_ = true;
            settling_.start();
        }
        return;
    }
    // The bytes were sent at the settings the line has now, unless the closing has come since:
    // a robot that reads late finds the line put back already, which nobody sent at.
    settingsPending_ = false;
    if (!closePending_)
        reportSettingsIfChanged(now);
    for (ssize_t index = 1; index < got; ++index)
        emit byteReceived(buffer[static_cast<size_t>(index)], now);
}

void PtyEndpoint::reportSettingsIfChanged(const QTime& time) {
    const std::optional<LineSettings> settings = readLineSettings(master_.get());
    if (settings && settings != reported_) {
        reported_ = settings;
        emit lineSettingsChanged(*settings, time);
    }
}

void PtyEndpoint::catchUp() {
    if (closePending_) {
        // Whatever the closer wrote has reached the master by now.
        for (int batch = 0; batch < 64 && notifier_->isEnabled(); ++batch) {
            pollfd ready{master_.get(), POLLIN, 0};
            if (::poll(&ready, 1, 0) != 1 || !(ready.revents & POLLIN))
                break;
            readBatch();
        }
    }
    reportPending();
}

void PtyEndpoint::reportPending() {
    settling_.stop();
    if (settingsPending_) {
        settingsPending_ = false;
        // Settings that come with the closing are the closer putting the line back as it found
        // it: nobody sends at them.
        if (!closePending_)
            reportSettingsIfChanged(QTime::currentTime());
    }
    if (closePending_) {
        closePending_ = false;
        openElsewhere_ = false;
        emit closed(QTime::currentTime());
    }
}

void PtyEndpoint::takeOpening() {
    // Bytes waiting now may be the new opener's already, so the close is told without them.
    if (closePending_)
        reportPending();
    openElsewhere_ = true;
    emit opened(QTime::currentTime());
}

void PtyEndpoint::takeClosing() {
    closePending_ = true;
    settling_.start();
}

} // namespace tessadrive
