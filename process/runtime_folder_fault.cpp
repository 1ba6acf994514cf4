#include "runtime_folder_fault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <array>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessadrive {

namespace {

constexpr const char* context = "tessadrive::runtime_folder";

QString userName() {
    passwd entry{};
    passwd* found = nullptr;
    std::array<char, 4096> buffer{};
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QFile::decodeName(found->pw_name);
    return QString::number(::geteuid());
}

bool isRoot(const QString& folder) {
    return QDir::cleanPath(folder) == QLatin1String("/");
}

} // namespace

RuntimeFolderFault runtimeFolderFault(const QString& folder) {
    if (folder.isEmpty())
        return RuntimeFolderFault::Missing;
    if (isRoot(folder))
        return RuntimeFolderFault::Root;
    struct stat info {};
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return RuntimeFolderFault::Missing;
    if (S_ISLNK(info.st_mode))
        return RuntimeFolderFault::SymbolicLink;
    if (!S_ISDIR(info.st_mode))
        return RuntimeFolderFault::NotAFolder;
    if (info.st_uid != ::geteuid())
        return RuntimeFolderFault::OtherOwner;
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return RuntimeFolderFault::OpenToOthers;
    return RuntimeFolderFault::None;
}

QString runtimeFallbackFolder() {
    return QDir::tempPath() + QStringLiteral("/runtime-") + userName();
}

QString trustedRuntimeFolder() {
    const QString given = qEnvironmentVariable("XDG_RUNTIME_DIR");
#ifdef Q_OS_LINUX
    // Without it, the fallback was refused at start-up; asking Qt would only repeat its warning.
    if (given.isEmpty())
        return {};
#endif
    // Qt would warn and fall back to another folder; one missing it makes.
    if (!given.isEmpty()) {
        const RuntimeFolderFault fault = runtimeFolderFault(given);
        if (fault != RuntimeFolderFault::None && fault != RuntimeFolderFault::Missing)
            return {};
    }
    // Qt answers empty for a folder it refuses.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || isRoot(folder))
        return {};
    return folder;
}

QString runtimeFolderRefusal() {
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
#ifdef Q_OS_LINUX
    if (folder.isEmpty())
        folder = runtimeFallbackFolder();
#endif
    // Whole sentences: how a folder is wrong changes the words around it in other languages.
    const char* sentence = nullptr;
    switch (runtimeFolderFault(folder)) {
    case RuntimeFolderFault::NotAFolder:
        sentence = QT_TRANSLATE_NOOP("tessadrive::runtime_folder",
                                     "The runtime folder %1 is not used for virtual ports: it is "
                                     "not a folder. Set XDG_RUNTIME_DIR to a folder of your own "
                                     "with mode 700.");
        break;
    case RuntimeFolderFault::SymbolicLink:
        sentence = QT_TRANSLATE_NOOP("tessadrive::runtime_folder",
                                     "The runtime folder %1 is not used for virtual ports: it is "
                                     "a symbolic link, which anyone who made it can point "
                                     "elsewhere. Set XDG_RUNTIME_DIR to a folder of your own "
                                     "with mode 700.");
        break;
    case RuntimeFolderFault::OtherOwner:
        sentence = QT_TRANSLATE_NOOP("tessadrive::runtime_folder",
                                     "The runtime folder %1 is not used for virtual ports: it "
                                     "belongs to another user. Set XDG_RUNTIME_DIR to a folder "
                                     "of your own with mode 700.");
        break;
    case RuntimeFolderFault::OpenToOthers:
        sentence = QT_TRANSLATE_NOOP("tessadrive::runtime_folder",
                                     "The runtime folder %1 is not used for virtual ports: other "
                                     "users may use it. Make it private with \"chmod 700 %1\".");
        break;
    case RuntimeFolderFault::Root:
        sentence = QT_TRANSLATE_NOOP("tessadrive::runtime_folder",
                                     "The runtime folder %1 is not used for virtual ports: it is "
                                     "the root of the file system. Set XDG_RUNTIME_DIR to a "
                                     "folder of your own with mode 700.");
        break;
    case RuntimeFolderFault::Missing:
    case RuntimeFolderFault::None:
        return QCoreApplication::translate(
            "tessadrive::runtime_folder", "There is no runtime folder for virtual ports. Set "
                                          "XDG_RUNTIME_DIR to a folder of your own with mode 700.");
    }
    return QCoreApplication::translate(context, sentence).arg(folder);
}

} // namespace tessadrive
