#include "port_numbering.h"

#include "natural_order.h"
#include "shown_text.h"
#include "virtual_ports.h"
#ifdef Q_OS_LINUX
#include "system_ports_linux.h"
#endif

#include <QCoreApplication>
#include <QFile>
#include <QSerialPortInfo>
#include <QStringList>
#include <algorithm>

namespace tessadrive {

namespace {

// Names come from outside (a link's name, a device's description): shown on one line, cut.
constexpr qsizetype longestName = 80;

QString entryText(const NumberedPort& port) {
    QString text =
        QStringLiteral("%1 %2").arg(port.number).arg(shownExcerpt(port.shownName, longestName));
    if (!port.description.isEmpty())
        text += QStringLiteral(" (%1)").arg(shownExcerpt(port.description, longestName));
    return text;
}

// A screenful: the box of a longer list grows past the screen, its button out of reach.
constexpr qsizetype listedAtMost = 20;

#ifdef Q_OS_WIN
int comNumber(const QString& name) {
    bool ok = false;
    const int number = name.startsWith(u"COM", Qt::CaseInsensitive) ? name.mid(3).toInt(&ok) : 0;
    return ok ? number : 0;
}
#endif

} // namespace

PortNumbering PortNumbering::scan() {
    QList<std::pair<QString, QString>> systemPorts;
#if defined(Q_OS_LINUX)
    for (const SystemPort& port : linuxSystemPorts())
        systemPorts.append({port.device, port.description});
#else
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
#if defined(Q_OS_WIN)
        systemPorts.append({info.portName(), info.description()});
#else
        // Each macOS port appears twice; only the call-out device opens without carrier.
        if (!info.systemLocation().startsWith(u"/dev/cu."))
            continue;
        systemPorts.append({info.systemLocation(), info.description()});
#endif
    }
#endif
#ifdef Q_OS_WIN
    return fromParts(std::move(systemPorts), {});
#else
    const VirtualPortsScan virtualPorts = scanVirtualPorts(virtualPortsFolder());
    return fromParts(std::move(systemPorts), virtualPorts.ports, virtualPorts.ignoredBecause);
#endif
}

PortNumbering PortNumbering::fromParts(QList<std::pair<QString, QString>> systemPorts,
                                       const QList<NumberedPort>& virtualPorts,
                                       QString virtualFolderNote) {
    PortNumbering numbering;
    numbering.virtualFolderNote_ = std::move(virtualFolderNote);
#ifdef Q_OS_WIN
    Q_UNUSED(virtualPorts); // Windows has COM numbers, so there is no virtual ports folder
    for (const auto& [name, description] : systemPorts) {
        if (const int number = comNumber(name); number > 0)
            numbering.ports_.append({number,
                                     windowsDeviceName(number),
                                     QStringLiteral("COM%1").arg(number),
                                     description,
                                     {},
                                     false});
    }
    std::ranges::sort(numbering.ports_, {}, &NumberedPort::number);
#else
    std::ranges::stable_sort(
        systemPorts, [](const auto& a, const auto& b) { return naturalLess(a.first, b.first); });
    for (const auto& [device, description] : systemPorts) {
        const int number = static_cast<int>(numbering.ports_.size()) + 1;
        numbering.ports_.append({number, device, device, description, {}, false});
    }
    for (NumberedPort port : virtualPorts) {
        port.number = static_cast<int>(numbering.ports_.size()) + 1;
        numbering.ports_.append(std::move(port));
    }
#endif
    return numbering;
}

std::optional<NumberedPort> PortNumbering::port(int number) const {
    const auto found = std::ranges::find(ports_, number, &NumberedPort::number);
    if (found != ports_.end())
        return *found;
#ifdef Q_OS_WIN
    // Windows names every COM port by its number, listed or not; opening tells whether it exists.
    if (number > 0 && number <= 256)
        return NumberedPort{
            number, windowsDeviceName(number), QStringLiteral("COM%1").arg(number), {}, {}, false};
#endif
    return std::nullopt;
}

QString PortNumbering::listText() const {
    QStringList entries;
    for (const NumberedPort& port : ports_.first(std::min(ports_.size(), listedAtMost)))
        entries.append(entryText(port));
    return entries.join(QStringLiteral(", "));
}

int PortNumbering::unlistedCount() const {
    return static_cast<int>(std::max<qsizetype>(ports_.size() - listedAtMost, 0));
}

QString PortNumbering::noSuchPortSentence(int number) const {
    QString sentence;
    if (ports_.isEmpty()) {
        sentence =
            QCoreApplication::translate("tessadrive::PortNumbering",
                                        "There is no port %1: this computer has no serial port.")
                .arg(number);
    } else if (unlistedCount() == 0) {
        sentence =
            QCoreApplication::translate("tessadrive::PortNumbering",
                                        "There is no port %1. The serial ports on this computer "
                                        "are: %2.")
                .arg(number)
                .arg(listText());
    } else {
        sentence = QCoreApplication::translate("tessadrive::PortNumbering",
                                               "There is no port %1. The serial ports on this "
                                               "computer are: %2, and %Ln more.",
                                               nullptr, unlistedCount())
                       .arg(QString::number(number), listText());
    }
    if (!virtualFolderNote_.isEmpty())
        sentence += QLatin1Char(' ') + virtualFolderNote_;
    return sentence;
}

QString windowsDeviceName(int number) {
    return QStringLiteral("\\\\.\\COM%1").arg(number);
}

bool isSerialPlaceholder(const QString& ttyName, const QString& sysClassTty) {
    QFile type(sysClassTty + QLatin1Char('/') + ttyName + QStringLiteral("/type"));
    if (!type.open(QIODevice::ReadOnly))
        return false;
    return type.readAll().trimmed() == "0";
}

} // namespace tessadrive
