#include "serial_port.h"

#include "failure.h"
#include "hang_up_watch.h"
#include "line_readout.h"
#include "port_failures.h"
#include "port_numbering.h"

#include <QDeadlineTimer>
#include <QThread>

#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
#endif

namespace tessadrive {

namespace {

// The panel never reads: on Linux the port is opened for writing alone, since a vanished device
// opened for reading floods errors there. Windows programs open a COM port for both, and a driver
// may refuse the line settings on a handle for writing alone (Wine's does); what arrives is
// dropped.
#ifdef Q_OS_WIN
constexpr QIODevice::OpenMode openMode = QIODevice::ReadWrite;
#else
constexpr QIODevice::OpenMode openMode = QIODevice::WriteOnly;
#endif

} // namespace

SerialPort::SerialPort(QObject* parent)
    : QObject(parent)
    , port_(new QSerialPort(this)) {
    connect(port_, &QSerialPort::errorOccurred, this, &SerialPort::onError);
    if (openMode & QIODevice::ReadOnly)
        connect(port_, &QSerialPort::readyRead, this,
                [this] { port_->skip(port_->bytesAvailable()); });
}

// Quitting right after Stop is what users are told to do: the last byte must leave as at Close.
SerialPort::~SerialPort() {
    close();
}

void SerialPort::setSettings(const QString& text) {
    if (open_)
        throw Failure(port_failures::settingsChangeWhileOpen(commPort_));
    settings_ = LineSettings::parse(text);
}

void SerialPort::setCommPort(qint16 number) {
    if (open_)
        throw Failure(port_failures::portChangeWhileOpen(commPort_));
    commPort_ = number;
}

void SerialPort::setPortOpen(bool open) {
    if (open)
        this->open();
    else
        close();
}

void SerialPort::open() {
    if (open_)
        throw Failure(port_failures::alreadyOpen(commPort_, shownName_));

    const PortNumbering numbering = PortNumbering::scan(PortNumbering::Facts::DevicesOnly);
    const ResolvedPort resolved = numbering.resolve(commPort_);
    const QString& shown = resolved.shownName;

    port_->setPortName(resolved.device);
    // The parser keeps the speed within what Qt takes.
    port_->setBaudRate(static_cast<qint32>(settings_.baudRate));
    port_->setDataBits(settings_.dataBits);
    port_->setParity(settings_.parity);
    port_->setStopBits(settings_.stopBits);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!port_->open(openMode)) {
        const QSerialPort::SerialPortError error = port_->error();
        const QString systemText = port_->errorString();
        port_->clearError();
        throw Failure(numbering.whyNotOpened(resolved, error, systemText));
    }
    // Refused before anything is written; closing puts back the settings the opening changed.
    const auto refuse = [this](const QString& sentence) {
        port_->close();
        port_->clearError();
        throw Failure(sentence);
    };
    if (const QString refusal = PortNumbering::refusalOfOpened(resolved, port_->handle());
        !refusal.isEmpty())
        refuse(refusal);
    // Qt fails when the system refuses a setting, but a driver may also take one and keep
    // another: ask the device what it works at now.
    const std::optional<LineSettings> taken = readLineSettings(port_->handle());
    if (taken && *taken != settings_)
        refuse(port_failures::settingsRefused(commPort_, shown, settings_.toString(),
                                              taken->toString()));
    shownName_ = shown;
    opened_ = resolved.numbered;
    lostBecause_.clear();
    open_ = true;
    hangUpWatch_ = std::make_unique<HangUpWatch>(port_->handle());
    connect(hangUpWatch_.get(), &HangUpWatch::hungUp, this,
            [this] { onError(QSerialPort::ResourceError); });
}

void SerialPort::close() {
    if (port_->isOpen())
        waitUntilSent();
    hangUpWatch_.reset();
    port_->close();
    port_->clearError();
    open_ = false;
    lastWrite_.invalidate();
    shownName_.clear();
    opened_ = {};
    lostBecause_.clear();
}

void SerialPort::setOutput(const QString& text) {
    if (!open_)
        throw Failure(port_failures::notOpen(commPort_));
    if (!lostBecause_.isEmpty()) {
        letGo();
        throw Failure(lostBecause_);
    }
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            throw Failure(port_failures::notOneByte(c));
        bytes.append(static_cast<char>(c.unicode()));
    }
    if (bytes.isEmpty())
        return;

    port_->write(bytes);
    lastWrite_.start();
    // write() only fills Qt's buffer; waitForBytesWritten() is what tells that the system took it.
    const QDeadlineTimer deadline(writeTimeout);
    while (port_->bytesToWrite() > 0 && lostBecause_.isEmpty() && !deadline.hasExpired()) {
        if (!port_->waitForBytesWritten(static_cast<int>(deadline.remainingTime())) &&
            port_->error() != QSerialPort::TimeoutError && lostBecause_.isEmpty())
            onError(port_->error());
    }
    // Closing counts the chip's time from when the system took the bytes, not from the call.
    lastWrite_.start();
    if (!lostBecause_.isEmpty()) {
        letGo();
        throw Failure(lostBecause_);
    }
    if (port_->bytesToWrite() > 0) {
        port_->clear(QSerialPort::Output);
        port_->clearError();
        throw Failure(port_failures::notTakenInTime(commPort_, shownName_, text,
                                                    static_cast<int>(writeTimeout.count())));
    }
}

void SerialPort::waitUntilSent() {
    // Qt puts back the line settings from before the opening when it closes, at once: a byte
    // still on the wire (a Stop clicked just before Close) would finish at another speed and
    // arrive as garbage. So closing waits, boundedly, for what was written to leave.
    if (!lastWrite_.isValid())
        return;
    // The chip's last characters leave after the driver's queue empties: from then, or from when
    // the system took the last write if the queue was empty already.
    QElapsedTimer chipFilled = lastWrite_;
#ifdef Q_OS_UNIX
    const QDeadlineTimer deadline(writeTimeout);
    int queued = 0;
    while (::ioctl(static_cast<int>(port_->handle()), TIOCOUTQ, &queued) == 0 && queued > 0 &&
           !deadline.hasExpired()) {
        QThread::msleep(1);
        chipFilled.start();
    }
#endif
    // The queue reads empty while a 16550 still sends its FIFO of up to 16 characters and the one
    // in its shift register.
    constexpr qint64 heldBits = qint64{16 + 1} * 10;
    const qint64 heldMicroseconds = heldBits * 1'000'000 / settings_.baudRate;
    const qint64 left = heldMicroseconds - chipFilled.nsecsElapsed() / 1000;
    if (left > 0)
        QThread::usleep(static_cast<unsigned long>(left));
}

void SerialPort::onError(QSerialPort::SerialPortError error) {
    // A time-out is no device fault: the port stays, and the next Output tries again.
    if (!open_ || !lostBecause_.isEmpty() || error == QSerialPort::NoError ||
        error == QSerialPort::TimeoutError)
        return;
    lostBecause_ = port_failures::deviceLost(commPort_, shownName_);
    emit lost();
    // Closing from inside the port's own notification is not safe; the flag stops the handling
    // of the flood until the queued release runs.
    QMetaObject::invokeMethod(this, &SerialPort::letGo, Qt::QueuedConnection);
}

void SerialPort::letGo() {
    if (open_ && !lostBecause_.isEmpty() && port_->isOpen()) {
        hangUpWatch_.reset();
        port_->close();
        port_->clearError();
    }
}

} // namespace tessadrive
