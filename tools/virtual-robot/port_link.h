#pragma once

#include "posix/port_offer.h"

#include <QString>

namespace tessadrive {

// The virtual robot's entry in the virtual ports folder: a link named virtual-robot (or
// virtual-robot-2, -3, ... when another program offers a port under that name) that points at
// its device, offered as posix/port_offer.h tells. A link left by an earlier run that died is
// taken over. The link goes when this object goes, unless it has been pointed elsewhere since.
class PortLink {
public:
    // Throws Failure when the folder cannot be made or used, or has no free name.
    explicit PortLink(const QString& device);
    ~PortLink() = default;

    PortLink(const PortLink&) = delete;
    PortLink& operator=(const PortLink&) = delete;

    QString path() const { return path_; }
    QString name() const;
    QString device() const { return device_; }

    // The number the panel gives this port now, counted by the panel's own numbering, or 0.
    int number() const;

private:
    QString device_;
    QString path_;
    PortOffer offer_;
};

} // namespace tessadrive
