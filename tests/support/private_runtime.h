#pragma once

#include "posix/port_offer.h"

#include <QString>
#include <QTemporaryDir>
#include <map>

namespace tessadrive::testing {

// A fresh private runtime folder for this test process, so that no test sees the machine's own
// virtual ports or another test's links. Virtual ports are links in its ports folder.
class PrivateRuntime {
public:
    PrivateRuntime();
    ~PrivateRuntime();

    PrivateRuntime(const PrivateRuntime&) = delete;
    PrivateRuntime& operator=(const PrivateRuntime&) = delete;

    QString portsFolder() const;
    // Where a virtual port named `name` is linked.
    QString portPath(const QString& name) const;

    // Offers `target` in the ports folder under `name`, as a robot program does: the link and
    // its lock, held until the runtime goes or endOffer(); returns the link's path.
    QString linkPort(const QString& name, const QString& target);
    // Ends the offer as a killed program does: the link stays behind, its lock free.
    void endOffer(const QString& name);
    // A link that no program offers, as one that ended long ago left it.
    QString leaveLink(const QString& name, const QString& target) const;

private:
    QTemporaryDir folder_;
    std::map<QString, PortOffer> offers_;
    QByteArray previous_;
    bool hadPrevious_ = false;
};

} // namespace tessadrive::testing
