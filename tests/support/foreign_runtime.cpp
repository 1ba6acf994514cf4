#include "foreign_runtime.h"

#include "link/port_numbering.h"
#include "private_runtime.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessadrive::testing {

namespace {

QString setprivProgram() {
    return QStandardPaths::findExecutable(QStringLiteral("setpriv"));
}

} // namespace

// An empty answer means that nothing stands in the way; otherwise it is the reason to show for
// skipping.
QString ForeignRuntime::whyImpossible() {
    if (::geteuid() != 0)
        return QStringLiteral("running a program as another user needs root");
    if (setprivProgram().isEmpty())
        return QStringLiteral("setpriv (util-linux) is not installed");
    if (!::getpwnam("nobody"))
        return QStringLiteral("this system has no user nobody");
    return {};
}

int ForeignRuntime::firstPortNumber() {
    // The private runtime must live through the scan, so that only ports from outside a runtime
    // folder are counted. With two such ports the result is 3.
    const PrivateRuntime empty;
    return static_cast<int>(PortNumbering::scan().ports().size()) + 1;
}

ForeignRuntime::ForeignRuntime(const QString& probe)
    : folder_(QStringLiteral("/tmp/tessadrive-foreign-XXXXXX")) {
    const passwd* nobody = ::getpwnam("nobody");
    if (!folder_.isValid() || !nobody)
        qFatal("cannot make a runtime folder for nobody");
    uid_ = nobody->pw_uid;
    gid_ = nobody->pw_gid;
    ::chmod(QFile::encodeName(folder_.path()).constData(), 0711);
    // Parents come first, because mkdir makes one level only. These folders are open to their
    // owner alone, while the outer one, with mode 0711, lets nobody pass through without listing
    // it.
    for (const QString& path : {runtime(), runtime() + "/tessadrive", portsFolder()}) {
        QDir().mkdir(path);
        ::chmod(QFile::encodeName(path).constData(), 0700);
        ::chown(QFile::encodeName(path).constData(), uid_, gid_);
    }
    // The copy lies where nobody can reach it, even if the folder of the original is closed to
    // that user.
    if (!QFile::copy(probe, this->probe()))
        qFatal("cannot copy the probe");
    ::chmod(QFile::encodeName(this->probe()).constData(), 0755);
}

QString ForeignRuntime::linkPort(const QString& name, const QString& target) {
    QString link = portsFolder() + QLatin1Char('/') + name;
    QFile::remove(link);
    const std::string path = QFile::encodeName(link).toStdString();
    PortOffer& offer = offers_.emplace_back(path, QFile::encodeName(target).toStdString());
    if (!offer.isOffered())
        qFatal("cannot offer %s", qPrintable(link));
    ::lchown(path.c_str(), uid_, gid_);
    ::chown(offerLockPath(path).c_str(), uid_, gid_);
    return link;
}

void ForeignRuntime::startProbe(QProcess& process, const QString& mode, const QString& link,
                                const QString& language) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
    environment.insert(QStringLiteral("HOME"), runtime());
    if (!language.isEmpty()) {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("LANG"), language + QStringLiteral(".UTF-8"));
    }
    process.setProcessEnvironment(environment);
    process.start(setprivProgram(),
                  {QStringLiteral("--reuid=%1").arg(uid_), QStringLiteral("--regid=%1").arg(gid_),
                   QStringLiteral("--clear-groups"), QStringLiteral("--"), probe(), mode, link});
}

QString ForeignRuntime::tryToOpen(const QString& link, const QString& language) const {
    QProcess process;
    startProbe(process, QStringLiteral("try"), link, language);
    if (!process.waitForFinished(20000))
        process.kill();
    process.waitForFinished(5000);
    QString told = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    // A probe that said one thing and ended as if the other, or that complained, shows it.
    const int expectedStatus = told == u"opened" ? 0 : 1;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != expectedStatus)
        told += QStringLiteral(" (exit status %1)").arg(process.exitCode());
    if (const QString errors = QString::fromUtf8(process.readAllStandardError()).trimmed();
        !errors.isEmpty())
        told += u'\n' + errors;
    return told;
}

} // namespace tessadrive::testing
