#pragma once

#include "line_settings.h"
#include "numbered_port.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <chrono>
#include <memory>

namespace tessadrive {

class HangUpWatch;

// The serial component the panel writes through, with the four properties it uses.
//
// Principles of operation:
// - Settings and CommPort are only remembered; they take effect when the port opens, and they
//   refuse to change while it is open.
// - Opening maps the port number to a device afresh (see PortNumbering), then opens it
//   write-only, exclusively (a lock file and TIOCEXCL), raw, without flow control, with the
//   remembered settings, and checks that the device took them. A virtual port's device must
//   then, on the opened descriptor, prove to be the far side of an offered pseudo-terminal or a
//   serial line, not a terminal a session uses; otherwise it is closed again at once, which puts
//   its settings back. Nothing is sent at opening.
// - Output hands each character to the port as one byte and waits until the system has taken
//   them, for at most writeTimeout. What was not taken by then is discarded, never sent later:
//   a drive command that arrives seconds late moves the robot when nobody expects it.
// - Closing waits, for a bounded time, until what was written has left, because Qt puts the
//   line's earlier settings back at close and would garble a byte still on the wire.
// - The first error the port reports while open (a vanished device, say), or the device hanging
//   up, makes the component let go of the device at once, so a dead device cannot keep a core
//   busy or hold its name and lock file; the next Output fails with the reason, and closing still
//   succeeds.
// - Every failure throws Failure with one sentence for the user.
class SerialPort : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds writeTimeout{1000};

    explicit SerialPort(QObject* parent = nullptr);
    ~SerialPort() override;

    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    QString settings() const { return settings_.toString(); }
    void setSettings(const QString& text);

    qint16 commPort() const { return commPort_; }
    void setCommPort(qint16 number);

    bool portOpen() const { return open_; }
    void setPortOpen(bool open);

    void setOutput(const QString& text);

    // The name the user knows the open port by (/dev/ttyUSB0, COM3 for \\.\COM3, the device
    // behind a virtual port's link), or empty.
    QString shownName() const { return shownName_; }
    // The port as it was numbered when it opened; empty while closed.
    const NumberedPort& openedPort() const { return opened_; }
    // Open, but the device went away: nothing can be sent until Close and Open.
    bool deviceLost() const { return open_ && !lostBecause_.isEmpty(); }

signals:
    // Emitted once when the open port's device goes away, before anything reports it.
    void lost();

private:
    void open();
    void close();
    void waitUntilSent();
    void onError(QSerialPort::SerialPortError error);
    void letGo();

    QSerialPort* port_; // a child, so that tests and tools can watch its signals
    LineSettings settings_;
    qint16 commPort_ = 1;
    bool open_ = false;
    QString shownName_;
    NumberedPort opened_;
    QString lostBecause_;
    QElapsedTimer lastWrite_;
    std::unique_ptr<HangUpWatch> hangUpWatch_;
};

} // namespace tessadrive
