#include "port_numbering.h"

#include "failure.h"
#include "shown_text/shown_text.h"

#include <QCoreApplication>
#include <QDir>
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

} // namespace

int PortNumbering::numberOf(const QString& link) const {
    // Both sides are cleaned, so "/a//b/" finds the port linked as "/a/b". The comparison is of
    // text alone: no link is followed.
    const QString wanted = QDir::cleanPath(link);
    const auto found = std::ranges::find_if(ports_, [&wanted](const NumberedPort& port) {
        return port.isVirtual && QDir::cleanPath(port.link) == wanted;
    });
    // 0 can stand for "none" because ports are numbered from 1.
    return found == ports_.end() ? 0 : found->number;
}

ResolvedPort PortNumbering::resolve(int number) const {
    const std::optional<NumberedPort> numbered = port(number);
    if (!numbered)
        throw Failure((described_ ? *this : scan()).noSuchPortSentence(number));
    return resolved(*numbered);
}

QString PortNumbering::listText() const {
    QStringList entries;
    for (const NumberedPort& port : ports_.first(std::min(ports_.size(), listedAtMost)))
        entries.append(entryText(port));
    QString listed = entries.join(QStringLiteral(", "));
    const auto unlisted = static_cast<int>(std::max<qsizetype>(ports_.size() - listedAtMost, 0));
    if (unlisted == 0)
        return listed;
    //: The first ports of a long list (%1), then how many more there are.
    return QCoreApplication::translate("tessadrive::PortNumbering", "%1, and %Ln more", nullptr,
                                       unlisted)
        .arg(listed);
}

QString PortNumbering::noSuchPortSentence(int number) const {
    QString sentence =
        ports_.isEmpty()
            ? QCoreApplication::translate("tessadrive::PortNumbering",
                                          "There is no port %1: this computer has no serial port.")
                  .arg(number)
            : QCoreApplication::translate("tessadrive::PortNumbering",
                                          "There is no port %1. The serial ports on this computer "
                                          "are: %2.")
                  .arg(QString::number(number), listText());
    if (!virtualFolderNote_.isEmpty())
        sentence += QLatin1Char(' ') + virtualFolderNote_;
    return sentence;
}

QString windowsDeviceName(int number) {
    return QStringLiteral("\\\\.\\COM%1").arg(number);
}

} // namespace tessadrive
