#include "wine_prefix.h"

#include "support/child_process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tessadrive::testing {

namespace {

using namespace std::chrono_literals;

// The Windows that every prefix shows: English, on the test's display, and without the prompts
// to download Mono and Gecko, which nothing here needs. Qt's own variables of the test are meant
// for Linux Qt (the offscreen platform, say) and stay out of the Windows program.
QProcessEnvironment wineEnvironment(const QString& prefix, const QString& display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys()) {
        if (name.startsWith(u"QT_") || name == u"WAYLAND_DISPLAY" || name.startsWith(u"LC_"))
            environment.remove(name);
    }
    environment.insert(QStringLiteral("WINEPREFIX"), prefix);
    environment.insert(QStringLiteral("WINEARCH"), QStringLiteral("win64"));
    // Quiet but for a DLL that a program lacks, which says why it did not start.
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all,err+module"));
    environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    return environment;
}

bool runTool(const QProcessEnvironment& environment, const QString& program,
             const QStringList& arguments, std::chrono::seconds timeout, QString* failure) {
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.setProcessChannelMode(QProcess::MergedChannels);
    startChild(tool, program, arguments);
    if (!tool.waitForStarted(5000)) {
        *failure = QStringLiteral("%1 did not start (%2): install Wine with "
                                  "\"scripts/install-dependencies test\"")
                       .arg(program, tool.errorString());
        return false;
    }
    if (!tool.waitForFinished(static_cast<int>(std::chrono::milliseconds(timeout).count()))) {
        *failure = QStringLiteral("%1 %2 did not end within %3 s")
                       .arg(program, arguments.join(u' '))
                       .arg(timeout.count());
        endChild(tool);
        return false;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        *failure = QStringLiteral("%1 %2 failed: %3")
                       .arg(program, arguments.join(u' '), QString::fromLocal8Bit(tool.readAll()));
        return false;
    }
    return true;
}

} // namespace

QString WinePrefix::prepareTemplate(const QString& folder, QString* failure) {
    // No display: the first start only writes the prefix.
    const QProcessEnvironment environment = wineEnvironment(folder, {});
    if (!runTool(environment, QStringLiteral("wineboot"), {QStringLiteral("--init")}, 300s,
                 failure) ||
        !runTool(environment, QStringLiteral("wineserver"), {QStringLiteral("-w")}, 60s, failure))
        return {};
    const QString fonts = folder + QStringLiteral("/drive_c/windows/Fonts");
    QDir().mkpath(fonts);
    for (const char* font : {"tahoma.ttf", "tahomabd.ttf"}) {
        const QString source = QStringLiteral("/usr/share/wine/fonts/") + QLatin1String(font);
        if (!QFile::copy(source, fonts + QLatin1Char('/') + QLatin1String(font))) {
            *failure = QStringLiteral("%1 is missing: install fonts-wine with "
                                      "\"scripts/install-dependencies test\"")
                           .arg(source);
            return {};
        }
    }
    return folder;
}

bool WinePrefix::compileLocale(const QString& name, const QString& folder, QString* failure) {
    QDir().mkpath(folder);
    // localedef says when the locale's sources (Debian's locales package) are missing.
    return runTool(QProcessEnvironment::systemEnvironment(), QStringLiteral("localedef"),
                   {QStringLiteral("-i"), name, QStringLiteral("-f"), QStringLiteral("UTF-8"),
                    folder + QLatin1Char('/') + name + QStringLiteral(".UTF-8")},
                   60s, failure);
}

void WinePrefix::useLocale(const QString& locale, const QString& folder) {
    environment_.insert(QStringLiteral("LANG"), locale);
    environment_.insert(QStringLiteral("LOCPATH"), folder);
}

WinePrefix::WinePrefix(const QString& templateFolder, const QString& display) {
    const QString folder = dir_.filePath(QStringLiteral("prefix"));
    environment_ = wineEnvironment(folder, display);
    // Hard links for the hundreds of megabytes Wine only reads; the registry and the prefix's
    // time stamp, which Wine writes, as copies.
    QString failure;
    if (!dir_.isValid() ||
        !runTool(QProcessEnvironment::systemEnvironment(), QStringLiteral("cp"),
                 {QStringLiteral("-al"), templateFolder, folder}, 120s, &failure)) {
        failure_ = QStringLiteral("the prefix was not copied: %1").arg(failure);
        return;
    }
    const QFileInfoList written =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& file : written) {
        const QString path = file.absoluteFilePath();
        const QString source = templateFolder + QLatin1Char('/') + file.fileName();
        if (!QFile::remove(path) || !QFile::copy(source, path)) {
            failure_ = QStringLiteral("%1 was not copied").arg(source);
            return;
        }
    }
    folder_ = folder;
}

WinePrefix::~WinePrefix() {
    if (folder_.isEmpty())
        return;
    // Fails when the server has already ended, which is as good.
    QString failure;
    runTool(environment_, QStringLiteral("wineserver"), {QStringLiteral("-k")}, 30s, &failure);
    waitForServer(30s);
}

bool WinePrefix::waitForServer(std::chrono::seconds timeout) {
    QString failure;
    if (runTool(environment_, QStringLiteral("wineserver"), {QStringLiteral("-w")}, timeout,
                &failure))
        return true;
    qWarning("%s", qPrintable(failure));
    return false;
}

bool WinePrefix::mapComPort(int number, const QString& device) {
    return runToTheEnd(QStringLiteral("reg"),
                       {QStringLiteral("add"), QStringLiteral("HKLM\\Software\\Wine\\Ports"),
                        QStringLiteral("/v"), QStringLiteral("COM%1").arg(number),
                        QStringLiteral("/t"), QStringLiteral("REG_SZ"), QStringLiteral("/d"),
                        device, QStringLiteral("/f")},
                       60s);
}

void WinePrefix::start(QProcess& process, const QString& program,
                       const QStringList& arguments) const {
    process.setProcessEnvironment(environment_);
    startChild(process, QStringLiteral("wine"), QStringList{program} + arguments);
}

bool WinePrefix::runToTheEnd(const QString& program, const QStringList& arguments,
                             std::chrono::seconds timeout) {
    QString failure;
    if (!runTool(environment_, QStringLiteral("wine"), QStringList{program} + arguments, timeout,
                 &failure)) {
        qWarning("%s", qPrintable(failure));
        return false;
    }
    return waitForServer(timeout);
}

} // namespace tessadrive::testing
