#include "bench.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>

namespace tessadrive::testing {

namespace {

// The longest answer takes the line's quiet time and an adapter's unplugging.
constexpr int answerMilliseconds = 20000;

} // namespace

Bench::Bench() {
    const QByteArray device = qgetenv("TESSADRIVE_BENCH");
    if (device.isEmpty()) {
        failure_ = QStringLiteral("TESSADRIVE_BENCH is not set: this test runs inside the test "
                                  "guest, which tst_serial_drivers starts");
        return;
    }
    channel_ = FileDescriptor(::open(device.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!channel_.isValid())
        failure_ =
            QStringLiteral("%1 does not open: %2")
                .arg(QString::fromLocal8Bit(device), QString::fromLocal8Bit(strerror(errno)));
}

QString Bench::ask(const QString& request) {
    if (!channel_.isValid())
        return QStringLiteral("error: ") + failure_;
    const QByteArray line = request.toUtf8() + '\n';
    if (::write(channel_.get(), line.constData(), static_cast<size_t>(line.size())) != line.size())
        return QStringLiteral("error: the request did not go out");
    QByteArray answer;
    while (!answer.endsWith('\n')) {
        pollfd wanted{channel_.get(), POLLIN, 0};
        if (::poll(&wanted, 1, answerMilliseconds) <= 0)
            return QStringLiteral("error: no answer to \"%1\"").arg(request);
        char byte = 0;
        if (::read(channel_.get(), &byte, 1) != 1)
            return QStringLiteral("error: the channel closed");
        answer += byte;
    }
    return QString::fromUtf8(answer).trimmed();
}

QStringList Bench::received(const QString& chip) {
    const QString answer = ask(QStringLiteral("received ") + chip);
    return answer == QLatin1String("none") ? QStringList() : answer.split(u' ', Qt::SkipEmptyParts);
}

} // namespace tessadrive::testing
