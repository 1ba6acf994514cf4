#pragma once

#include "link/line_settings.h"
#include "posix/file_descriptor.h"

#include <QObject>
#include <QString>
#include <QTime>
#include <QTimer>
#include <optional>

class QSocketNotifier;

namespace tessadrive {

class DeviceUsers;

// The robot's end of a pseudo-terminal (the master); the other side is the slave, the device the
// panel opens as its serial port.
//
// Principles of operation:
// - It makes a pseudo-terminal pair and sets it raw at 9600 8N1, so that a program that writes
//   to the device without setting up the line (echo F > device) is read as it was sent.
// - It holds the other side open itself. Otherwise, whenever the panel has closed the port, the
//   master reports a hang-up without end, and waiting for bytes would keep a core busy; held
//   open, the device lets the panel close and reopen it any number of times. Holding it open
//   also keeps the exclusive flag (TIOCEXCL) that serial programs set when they open a port and
//   clear when they close it: one that was killed leaves it set, and then only root could open
//   the port. So the flag is cleared when the last other user of the device has gone, and
//   never while anyone holds it.
// - Bytes are read as they arrive, never polled. The master is in packet mode and the line has
//   EXTPROC set, so each change of the line settings wakes it too: the settings are reported
//   as soon as the other side sets them, once a short settling time has passed (opening a serial
//   port sets the framing and the speed one after the other), and before any byte sent at them.
//   Read only at the opening and with the bytes, they would be missed when set while the port
//   is held with no byte after them, and taken too early when the robot sees the opening before
//   the opener sets up the line.
// - The other side's opening and closing come from DeviceUsers. A close is reported a moment
//   late, after the bytes written just before it: those pass through the kernel's buffers on
//   their own time and may reach the master after the close is seen.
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

    // Whether another program has the device open.
    bool isOpenElsewhere() const { return openElsewhere_; }

signals:
    void opened(const QTime& time);
    void lineSettingsChanged(const tessadrive::LineSettings& settings, const QTime& time);
    void byteReceived(char byte, const QTime& time);
    // The last other program that had the device open let it go.
    void closed(const QTime& time);
    // The pseudo-terminal stopped working; nothing more will arrive.
    void failed(const QString& sentence);

private:
    void readAvailable();
    void readBatch();
    // Reports what is pending, in the order it happened: bytes, settings, then the close.
    void catchUp();
    void reportPending();
    void reportSettingsIfChanged(const QTime& time);
    void takeOpening();
    void takeClosing();

    FileDescriptor master_;
    FileDescriptor otherSide_;
    QString device_;
    DeviceUsers* users_ = nullptr;
    QSocketNotifier* notifier_ = nullptr;
    QTimer settling_;
    bool settingsPending_ = false;
    bool closePending_ = false;
    bool openElsewhere_ = false;
    std::optional<LineSettings> reported_;
};

} // namespace tessadrive
