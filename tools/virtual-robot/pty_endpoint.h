#pragma once

#include "link/line_settings.h"
#include "posix/file_descriptor.h"

#include <QObject>
#include <QString>
#include <QTime>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace tessadrive {

class ExclusiveRelease;

// The robot's end of a pseudo-terminal; the other end is the device the panel opens as its
// serial port.
//
// Principles of operation:
// - It makes a pseudo-terminal pair and sets it raw at 9600 8N1, so that a program that writes
//   to the device without setting up the line (echo F > device) is read as it was sent.
// - It holds the other side open itself. Otherwise, whenever the panel has closed the port, the
//   master reports a hang-up without end, and waiting for bytes would keep a core busy; held
//   open, the device lets the panel close and reopen it any number of times. Holding it open
//   also keeps the exclusive flag a killed panel set, so that flag is cleared when the last other
//   user of the device has gone (see ExclusiveRelease).
// - Bytes are read as they arrive, never polled. With each batch it reads the line settings the
//   other side set, since those are the settings the bytes were sent at, and reports them when
//   they differ from the last ones it reported.
class PtyEndpoint : public QObject {
    Q_OBJECT

public:
    // Throws Failure when the system gives no pseudo-terminal.
    explicit PtyEndpoint(QObject* parent = nullptr);
    ~PtyEndpoint() override;

    PtyEndpoint(const PtyEndpoint&) = delete;
    PtyEndpoint& operator=(const PtyEndpoint&) = delete;

    // The device the panel opens, such as /dev/pts/3.
    QString device() const { return device_; }

signals:
    void lineSettingsChanged(const tessadrive::LineSettings& settings, const QTime& time);
    void byteReceived(char byte, const QTime& time);
    // The pseudo-terminal stopped working; nothing more will arrive.
    void failed(const QString& sentence);

private:
    void readAvailable();

    FileDescriptor master_;
    FileDescriptor otherSide_;
    std::unique_ptr<ExclusiveRelease> exclusiveRelease_;
    QString device_;
    QSocketNotifier* notifier_ = nullptr;
    std::optional<LineSettings> reported_;
};

} // namespace tessadrive
