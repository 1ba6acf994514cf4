#pragma once

#include <QString>
#include <QTemporaryDir>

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

    // Links `target` into the ports folder under `name`; returns the link's path.
    QString linkPort(const QString& name, const QString& target) const;

private:
    QTemporaryDir folder_;
    QByteArray previous_;
    bool hadPrevious_ = false;
};

} // namespace tessadrive::testing
