#include "natural_order.h"
#include "port_failures.h"
#include "port_numbering.h"
#include "process/runtime_folder_fault.h"
#include "terminal_kind.h"
#include "virtual_ports.h"
#ifdef Q_OS_LINUX
#include "system_ports_linux.h"
#endif

#include <algorithm>

namespace tessadrive {

PortNumbering PortNumbering::scan(Facts facts) {
#ifdef Q_OS_LINUX
    const bool described = facts == Facts::Described;
    QList<SystemPort> systemPorts = linuxSystemPorts(
        QStringLiteral("/sys"), described ? DescribePort() : [](dev_t, SystemPort&) {});
#else
    // Qt's enumeration describes every port anyway.
    const bool described = true;
    Q_UNUSED(facts);
    QList<SystemPort> systemPorts;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        // Each macOS port appears twice; only the call-out device opens without carrier.
        if (info.systemLocation().startsWith(u"/dev/cu."))
            systemPorts.append(systemPortOf(info, info.systemLocation()));
    }
#endif
    const QString folder = virtualPortsFolder();
    const VirtualPortsScan virtualPorts =
        folder.isEmpty()
            ? VirtualPortsScan{{}, runtimeFolderRefusal()}
            : scanVirtualPorts(folder, described ? LinkTargets::Resolved : LinkTargets::Unresolved);
    PortNumbering numbering =
        fromParts(std::move(systemPorts), virtualPorts.ports, virtualPorts.ignoredBecause);
    numbering.described_ = described;
    return numbering;
}

PortNumbering PortNumbering::fromParts(QList<SystemPort> systemPorts,
                                       const QList<NumberedPort>& virtualPorts,
                                       QString virtualFolderNote) {
    PortNumbering numbering;
    numbering.virtualFolderNote_ = std::move(virtualFolderNote);
    std::ranges::stable_sort(systemPorts, [](const SystemPort& a, const SystemPort& b) {
        return naturalLess(a.device, b.device);
    });
    for (const SystemPort& port : systemPorts) {
        numbering.ports_.append({.number = static_cast<int>(numbering.ports_.size()) + 1,
                                 .device = port.device,
                                 .shownName = port.device,
                                 .description = port.description,
                                 .link = {},
                                 .isVirtual = false,
                                 .usbId = port.usbId,
                                 .serialNumber = port.serialNumber});
    }
    for (NumberedPort port : virtualPorts) {
        port.number = static_cast<int>(numbering.ports_.size()) + 1;
        numbering.ports_.append(std::move(port));
    }
    return numbering;
}

std::optional<NumberedPort> PortNumbering::port(int number) const {
    const auto found = std::ranges::find(ports_, number, &NumberedPort::number);
    if (found == ports_.end())
        return std::nullopt;
    return *found;
}

ResolvedPort PortNumbering::resolved(const NumberedPort& port) {
    if (!port.isVirtual)
        return {.numbered = port, .device = port.device, .shownName = port.shownName};
    const QString device = resolveVirtualPort(port);
    // As a described scan would have it, whatever the scan before the Open read.
    NumberedPort numbered = port;
    numbered.device = device;
    numbered.shownName = device;
    return {.numbered = std::move(numbered), .device = device, .shownName = device};
}

QString PortNumbering::whyNotOpened(const ResolvedPort& port, QSerialPort::SerialPortError error,
                                    const QString& systemText) const {
    // A device that is no terminal gets its own sentence, but only when all three conditions hold;
    // every other error goes to openRefused().
    const NumberedPort& numbered = port.numbered;
    // Qt fails on /dev/null and the like only when it asks for the terminal's settings.
    if (numbered.isVirtual && error == QSerialPort::UnsupportedOperationError &&
        isNonTerminalDevice(port.device))
        return port_failures::notATerminal(numbered.number, port.shownName);
    return port_failures::openRefused(numbered.number, port.shownName, numbered.isVirtual, error,
                                      systemText);
}

// An empty result lets the caller go on. A system port was opened by its own path, not through a
// link from the folder, so only virtual ports are checked.
QString PortNumbering::refusalOfOpened(const ResolvedPort& port, PortHandle handle) {
    if (!port.numbered.isVirtual)
        return {};
    return refusalOfOpenedPort(port.numbered, port.shownName, handle);
}

} // namespace tessadrive
