#pragma once

#include "posix/file_descriptor.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <termios.h>

namespace tessadrive::testing {

// A real pseudo-terminal pair standing in for a serial line: the code under test opens the
// device (the slave, the other side), the test reads what arrives on its own side, the master.
class PseudoTerminal {
public:
    PseudoTerminal();

    QString device() const { return device_; }

    // The test's side, for a reader of its own.
    int masterDescriptor() const { return master_.get(); }

    // Everything that arrives until nothing more comes for `quiet`, for a test that cannot
    // send a marker after it (see readThrough and readAllWritten).
    QByteArray read(std::chrono::milliseconds quiet = std::chrono::milliseconds(100));

    // Everything up to and including `marker`, which the test has the code under test send
    // after what it checks: whatever that wrote comes first, so "nothing but the marker" is
    // exact with no quiet time to wait out. Whatever came, if the marker does not within
    // `timeout`.
    QByteArray readThrough(const QByteArray& marker,
                           std::chrono::milliseconds timeout = std::chrono::seconds(5));

    // Everything written so far, for code under test that is done writing before it returns or
    // has let go of the device: the test writes a marker into the device itself, after anything
    // written before, and reads up to it. Through `writer`, a descriptor of the device the test
    // holds, or one opened for it.
    QByteArray readAllWritten(int writer = -1);

    // Exactly `count` bytes, or fewer if they do not arrive within `timeout`.
    QByteArray readExactly(qsizetype count,
                           std::chrono::milliseconds timeout = std::chrono::seconds(5));

    // Sends `data` to the code under test, as a robot that talks back would.
    void write(const QByteArray& data);

    // The line settings the other side set, read from this side.
    termios lineSettings() const;

private:
    FileDescriptor master_;
    QString device_;
};

} // namespace tessadrive::testing
