#include "port_table.h"

#include "link/natural_order.h"
#include "shown_text/shown_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <array>

namespace tessadrive {

QString stableNameOf(const QString& device, const QString& namesFolder) {
    const QString target = QFileInfo(device).canonicalFilePath();
    if (target.isEmpty())
        return {};
    QDir folder(namesFolder);
    QStringList names = folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    std::ranges::sort(names, naturalLess);
    for (const QString& name : names) {
        QString path = folder.filePath(name);
        if (QFileInfo(path).canonicalFilePath() == target)
            return path;
    }
    return {};
}

QList<PortTableRow> portTableRows(const PortNumbering& numbering, const QString& namesFolder) {
    QList<PortTableRow> rows;
    for (const NumberedPort& port : numbering.ports()) {
        rows.append({port.number, port.shownName, port.description, port.usbId, port.serialNumber,
                     port.isVirtual ? QString() : stableNameOf(port.device, namesFolder)});
    }
    return rows;
}

QString portTableText(const QList<PortTableRow>& rows) {
    constexpr int columnCount = 6;
    const std::array<QString, columnCount> heading{
        QCoreApplication::translate("tessadrive::port_table", "No."),
        QCoreApplication::translate("tessadrive::port_table", "Device"),
        QCoreApplication::translate("tessadrive::port_table", "Description"),
        QCoreApplication::translate("tessadrive::port_table", "USB id"),
        QCoreApplication::translate("tessadrive::port_table", "Serial number"),
        QCoreApplication::translate("tessadrive::port_table", "Stable name"),
    };
    QList<std::array<QString, columnCount>> lines{heading};
    for (const PortTableRow& row : rows)
        lines.append({QLocale().toString(row.number), shownText(row.device),
                      shownText(row.description), shownText(row.usbId), shownText(row.serialNumber),
                      shownText(row.stableName)});

    std::array<qsizetype, columnCount> widths{};
    for (int column = 0; column < columnCount; ++column) {
        // The heading alone does not make a column worth showing.
        const bool used = column < 2 || std::ranges::any_of(lines.sliced(1), [&](const auto& line) {
                              return !line[column].isEmpty();
                          });
        if (!used)
            continue;
        for (const auto& line : lines)
            widths[column] = std::max(widths[column], line[column].size());
    }

    QString text;
    for (const auto& line : lines) {
        QString out;
        for (int column = 0; column < columnCount; ++column) {
            if (widths[column] == 0)
                continue;
            if (!out.isEmpty())
                out += QStringLiteral("  ");
            out += line[column].leftJustified(widths[column]);
        }
        text += out.trimmed() + QLatin1Char('\n');
    }
    return text;
}

} // namespace tessadrive
