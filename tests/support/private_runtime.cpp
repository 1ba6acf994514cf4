#include "private_runtime.h"

#include <QDir>
#include <QFile>
#include <cstring>

namespace tessadrive::testing {

PrivateRuntime::PrivateRuntime()
    : previous_(qgetenv("XDG_RUNTIME_DIR"))
    , hadPrevious_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
    if (!folder_.isValid())
        qFatal("cannot create a temporary runtime folder");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder_.path()));
    QDir().mkpath(portsFolder());
    // mkpath() goes by the umask, so both folders are closed to other users afterwards.
    for (const QString& path : {folder_.path() + QStringLiteral("/tessadrive"), portsFolder()})
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

PrivateRuntime::~PrivateRuntime() {
    if (hadPrevious_)
        qputenv("XDG_RUNTIME_DIR", previous_);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}

QString PrivateRuntime::portsFolder() const {
    return folder_.path() + QStringLiteral("/tessadrive/ports");
}

QString PrivateRuntime::portPath(const QString& name) const {
    return portsFolder() + QLatin1Char('/') + name;
}

QString PrivateRuntime::linkPort(const QString& name, const QString& target) {
    offers_.erase(name);
    QString link = portPath(name);
    PortOffer offer(QFile::encodeName(link).toStdString(), QFile::encodeName(target).toStdString());
    if (!offer.isOffered())
        qFatal("cannot offer %s: %s", qPrintable(link), strerror(offer.error()));
    offers_.insert_or_assign(name, std::move(offer));
    return link;
}

void PrivateRuntime::endOffer(const QString& name) {
    if (const auto found = offers_.find(name); found != offers_.end())
        found->second.abandon();
}

QString PrivateRuntime::leaveLink(const QString& name, const QString& target) const {
    QString link = portPath(name);
    QFile::remove(link);
    if (!QFile::link(target, link))
        qFatal("cannot link %s", qPrintable(link));
    return link;
}

} // namespace tessadrive::testing
