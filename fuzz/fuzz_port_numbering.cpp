// The virtual ports folder with odd contents: names of every kind, links that dangle or lead to
// files, pipes, folders, devices and other links, entries that are no links, and a folder that
// others may write to or that belongs to someone else. The input describes the folder; the scan
// must number exactly its links, in natural order of their names, from 1 without gaps, refuse
// every link that leads to no device with a sentence, and write to nothing.
#include "fuzz_check.h"
#include "link/failure.h"
#include "link/natural_order.h"
#include "link/port_numbering.h"
#include "link/virtual_ports.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace tessadrive;
using fuzzing::require;

namespace {

constexpr int mostEntries = 16;
const QByteArray untouched = "never written";

// Everything a link can lead to, made once per run.
class Targets {
public:
    Targets() {
        if (!base_.isValid())
            std::abort();
        QDir(base_.path()).mkdir("folder");
        QFile file(regularFile());
        if (!file.open(QIODevice::WriteOnly) || file.write(untouched) != untouched.size())
            std::abort();
        if (::mkfifo(QFile::encodeName(fifo()).constData(), 0600) != 0)
            std::abort();
    }

    QString base() const { return base_.path(); }
    QString regularFile() const { return base_.path() + "/file"; }
    QString fifo() const { return base_.path() + "/fifo"; }
    QString folder() const { return base_.path() + "/folder"; }
    QString missing() const { return base_.path() + "/missing"; }

    bool regularFileUntouched() const {
        QFile file(regularFile());
        return file.open(QIODevice::ReadOnly) && file.readAll() == untouched;
    }

private:
    QTemporaryDir base_;
};

// A name made of characters that sort in interesting ways: digits of both kinds, signs, blanks,
// dots, letters of both cases and beyond ASCII.
QString nameFrom(const std::uint8_t* bytes, std::size_t length) {
    static const QString alphabet = QStringLiteral("0123456789abzABZ-_. ~é٤😀");
    QString name;
    for (std::size_t i = 0; i < length; ++i) {
        // The last character is a surrogate pair: take it whole, never half of it.
        const qsizetype at = bytes[i] % (alphabet.size() - 1);
        name += alphabet[at].isHighSurrogate() ? alphabet.mid(at, 2) : QString(alphabet[at]);
    }
    if (name == "." || name == ".." || name.isEmpty())
        name.prepend(u'p');
    return name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Targets targets;
    if (size == 0)
        return 0;

    // The first byte says how the folder is kept, the rest describes its entries.
    const std::uint8_t kept = data[0];
    static constexpr std::array<mode_t, 4> modes{0700, 0770, 0707, 0755};
    const mode_t mode = modes[kept & 3];
    const bool foreignOwner = (kept & 4) != 0 && ::geteuid() == 0;

    const QString parent = targets.base() + "/runtime";
    const QString folder = parent + "/ports";
    QDir(parent).removeRecursively();
    QDir().mkpath(folder);
    ::chmod(QFile::encodeName(parent).constData(), 0700);

    QSet<QString> links;
    QStringList names;
    std::size_t at = 1;
    while (at + 2 <= size && names.size() < mostEntries) {
        const std::uint8_t kind = data[at] % 8;
        const std::size_t length = std::min<std::size_t>(data[at + 1] % 12 + 1, size - at - 2);
        const QString name = nameFrom(data + at + 2, length);
        at += 2 + length;
        const QString path = folder + u'/' + name;
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            continue;
        QString target;
        switch (kind) {
        case 0:
            target = "/dev/null";
            break;
        case 1:
            target = targets.missing();
            break;
        case 2:
            target = targets.regularFile();
            break;
        case 3:
            target = targets.fifo();
            break;
        case 4:
            target = targets.folder();
            break;
        case 5:
            QFile(path).open(QIODevice::WriteOnly);
            break;
        case 6:
            QDir().mkdir(path);
            break;
        default:
            // A link to another entry, perhaps one not made yet, perhaps itself.
            target = names.isEmpty() ? name : names[data[at - 1] % names.size()];
            break;
        }
        if (!target.isEmpty()) {
            if (!QFile::link(target, path))
                continue;
            links.insert(path);
        }
        names.append(name);
    }
    ::chmod(QFile::encodeName(folder).constData(), mode);
    if (foreignOwner)
        ::chown(QFile::encodeName(folder).constData(), 65534, 65534);

    const VirtualPortsScan scan = scanVirtualPorts(folder);
    const QString description = QStringLiteral("%1 entries, mode %2, %3")
                                    .arg(names.size())
                                    .arg(mode, 0, 8)
                                    .arg(foreignOwner ? "foreign" : "own");
    const bool trusted = (mode & (S_IWGRP | S_IWOTH)) == 0 && !foreignOwner;
    if (!trusted) {
        require(scan.ports.isEmpty(), "a folder that is not private gives no ports", description);
        require(scan.ignoredBecause.contains(folder) && scan.ignoredBecause.endsWith(u'.'),
                "a folder that is not used is named in a sentence", description);
        const PortNumbering numbering =
            PortNumbering::fromParts({}, scan.ports, scan.ignoredBecause);
        require(numbering.noSuchPortSentence(1).endsWith(scan.ignoredBecause),
                "the user is told why the folder is not used", description);
        return 0;
    }
    require(scan.ignoredBecause.isEmpty(), "a private folder is used", description);
    require(scan.ports.size() == links.size(), "every link is a port, nothing else", description);

    const PortNumbering numbering = PortNumbering::fromParts({}, scan.ports);
    const QList<NumberedPort>& ports = numbering.ports();
    for (qsizetype i = 0; i < ports.size(); ++i) {
        const NumberedPort& port = ports[i];
        require(port.number == i + 1, "ports are numbered from 1 without gaps", description);
        require(links.contains(port.link), "a port is one of the folder's links", port.link);
        const std::optional<NumberedPort> found = numbering.port(port.number);
        require(found && found->link == port.link, "a number finds its port", port.link);
        if (i > 0)
            require(!naturalLess(QFileInfo(port.link).fileName(),
                                 QFileInfo(ports[i - 1].link).fileName()),
                    "ports follow the natural order of their names", port.link);
        try {
            const QString device = resolveVirtualPort(port);
            struct stat info {};
            require(::stat(QFile::encodeName(device).constData(), &info) == 0 &&
                        S_ISCHR(info.st_mode),
                    "a port that resolves leads to a device", port.link);
        } catch (const Failure& failure) {
            require(failure.sentence().startsWith(QStringLiteral("Port %1 (").arg(port.number)) &&
                        failure.sentence().endsWith(u'.'),
                    "a refused port is told in a sentence that names it", port.link);
        }
    }
    require(!numbering.port(0) && !numbering.port(static_cast<int>(ports.size()) + 1),
            "no number beyond the ports finds one", description);
    require(targets.regularFileUntouched(), "nothing is written to what a link leads to",
            description);
    return 0;
}
