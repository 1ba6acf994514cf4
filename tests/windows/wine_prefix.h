#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>

namespace tessadrive::testing {

// A Windows of the test's own under Wine: a 64-bit prefix in a temporary folder, shown on the
// given X display. Its COM ports are mapped to devices of this machine through Wine's registry.
// When it ends, so does its wineserver, and with it every program it ran; other prefixes on the
// machine are left alone.
class WinePrefix {
public:
    // The prefix that every test's prefix copies: made once by `wineboot`, with the fonts a
    // Windows window expects (Wine ships Tahoma, but a new prefix does not hold it). Empty when
    // that failed; `failure` says why.
    static QString prepareTemplate(const QString& folder, QString* failure);

    // Compiles the Linux locale `name`.UTF-8 ("de_DE") into `folder`, for useLocale().
    static bool compileLocale(const QString& name, const QString& folder, QString* failure);

    // A copy of `templateFolder`: its files are shared but for the registry, which each copy
    // writes on its own.
    WinePrefix(const QString& templateFolder, const QString& display);
    ~WinePrefix();

    WinePrefix(const WinePrefix&) = delete;
    WinePrefix& operator=(const WinePrefix&) = delete;

    // Empty when the copy failed.
    QString folder() const { return folder_; }
    QString failure() const { return failure_; }

    // The prefix's C: drive on this machine.
    QString driveC() const { return folder_ + QStringLiteral("/drive_c"); }

    // Windows' language and formats for the programs started afterwards: those of the Linux
    // locale `locale` ("de_DE.UTF-8"), found in `folder` when it is not the system's.
    void useLocale(const QString& locale, const QString& folder);

    // Maps COM`number` to `device` (a pseudo-terminal slave, say); programs started afterwards
    // see it, as a port Windows lists and opens.
    bool mapComPort(int number, const QString& device);

    // Starts `program` (a path on this machine) under Wine, with `arguments`.
    void start(QProcess& process, const QString& program, const QStringList& arguments = {}) const;

    // Runs `program` under Wine until it ends and every program it started has ended too, as an
    // installer's uninstaller that copies itself away does; false when that takes too long.
    bool runToTheEnd(const QString& program, const QStringList& arguments,
                     std::chrono::seconds timeout);

    QProcessEnvironment environment() const { return environment_; }

private:
    bool waitForServer(std::chrono::seconds timeout);

    QTemporaryDir dir_;
    QString folder_;
    QString failure_;
    QProcessEnvironment environment_;
};

} // namespace tessadrive::testing
