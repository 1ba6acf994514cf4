#pragma once

#include "port_handle.h"

#include <QObject>
#include <memory>

class QSocketNotifier;

namespace tessadrive {

// Tells when the device behind an open port hangs up (a USB adapter unplugged, the program behind
// a pseudo-terminal ended). A port opened write-only hears of that only at its next write, and
// would hold the dead device, its lock file and its name until then. What the device sends is
// dropped as it comes: it is never read.
//
// Destroy the watch before the port closes its handle.
class HangUpWatch : public QObject {
    Q_OBJECT

public:
    explicit HangUpWatch(PortHandle handle);
    ~HangUpWatch() override;

    HangUpWatch(const HangUpWatch&) = delete;
    HangUpWatch& operator=(const HangUpWatch&) = delete;

signals:
    // Once.
    void hungUp();

private:
    void onActivity();

    PortHandle handle_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace tessadrive
