#pragma once

#include "posix/port_offer.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <sys/types.h>
#include <vector>

namespace tessadrive::testing {

// A runtime folder with a ports folder that belong to another user (nobody), and a copy of the
// port probe that user may run (the build folder may be closed to others). Only root can make
// it; whyImpossible() says when this test process cannot.
class ForeignRuntime {
public:
    explicit ForeignRuntime(const QString& probe);

    // Empty when a program can be run as another user here, or why not.
    static QString whyImpossible();

    // The number of the other user's first virtual port: the one after the system's own.
    static int firstPortNumber();

    QString runtime() const { return folder_.path() + QStringLiteral("/runtime"); }
    QString portsFolder() const { return runtime() + QStringLiteral("/tessadrive/ports"); }
    QString probe() const { return folder_.path() + QStringLiteral("/port_probe"); }
    uid_t uid() const { return uid_; }
    gid_t gid() const { return gid_; }

    // Offers `target` in the other user's ports folder as `name`, the lock held by this test
    // process, as a robot program of that user would; returns the link's path.
    QString linkPort(const QString& name, const QString& target);

    // Starts the probe as the other user, with this runtime folder: port_probe <mode> <link>;
    // in `language` ("de"), or as this process runs when it is empty.
    void startProbe(QProcess& process, const QString& mode, const QString& link,
                    const QString& language = {}) const;

    // Runs "port_probe try <link>" as the other user; what it said, "opened" or a sentence, with
    // its exit status when that does not go with it and what it wrote to its error output.
    QString tryToOpen(const QString& link, const QString& language = {}) const;

private:
    QTemporaryDir folder_;
    std::vector<PortOffer> offers_;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
};

} // namespace tessadrive::testing
