#include "exit_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <pthread.h>
#include <sys/signalfd.h>

namespace tessadrive {

ExitSignals::ExitSignals() {
    sigemptyset(&signals_);
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&signals_, number);
    pthread_sigmask(SIG_BLOCK, &signals_, &previous_);
    fd_ = FileDescriptor(::signalfd(-1, &signals_, SFD_NONBLOCK | SFD_CLOEXEC));
    // Without a way to read them, blocked signals could not end the program at all.
    if (!fd_.isValid())
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

ExitSignals::~ExitSignals() {
    notifier_.reset();
    // Signals that came during the way out were read or are pending; drop them before the mask
    // goes back, or the last of them would kill the process after all.
    signalfd_siginfo info{};
    while (fd_.isValid() && ::read(fd_.get(), &info, sizeof info) == sizeof info) {
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

void ExitSignals::quitApplicationOnSignal() {
    if (!fd_.isValid() || notifier_)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(fd_.get(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
        signalfd_siginfo info{};
        while (::read(fd_.get(), &info, sizeof info) == sizeof info) {
        }
        QCoreApplication::quit();
    });
}

} // namespace tessadrive
