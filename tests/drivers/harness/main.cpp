// Runs the link's tests on Linux's own serial drivers: boots one QEMU guest on Debian's kernel
// with an emulated FTDI FT232 (ttyUSB0, ftdi_sio) and a 16550A (ttyS1, the 8250 driver), runs
// each test program given inside it, answers their questions about the chips' far ends (see
// BenchServer), and ends the guest whatever happens.
//
//   drivers_harness --boot FOLDER --prepare SCRIPT --init FILE [--board-firmware ELF |
//                   --board-missing SENTENCE] TEST...
//
// It fails when the guest cannot start, when a test fails, or when one does not end in time.
#include "bench_server.h"
#include "chip_trace.h"
#include "far_end.h"
#include "guest_machine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <cstdlib>
#include <sys/wait.h>

using namespace tessadrive::drivers;

namespace {

// Every test inside gets this long; the guest as a whole its sum and a minute to start and end.
constexpr int secondsPerTest = 150;
// What prepare-boot ends with when no kernel or busybox is installed.
constexpr int missingKernel = 3;

struct Options {
    QString bootFolder;
    QString prepare;
    BoardSetup board;
    QStringList tests;
};

std::optional<Options> parse(const QStringList& arguments) {
    Options options;
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        const auto value = [&] { return arguments.value(++index); };
        if (argument == u"--boot")
            options.bootFolder = value();
        else if (argument == u"--prepare")
            options.prepare = value();
        else if (argument == u"--board-firmware")
            options.board.firmware = value();
        else if (argument == u"--board-missing")
            options.board.missing = value();
        else
            options.tests << argument;
    }
    if (options.bootFolder.isEmpty() || options.prepare.isEmpty() || options.tests.isEmpty())
        return std::nullopt;
    return options;
}

// The guest's one script: the environment every test of the project runs in, the bench's device,
// a bounded wait for the adapter, then each test with a bound of its own.
QString guestScript(const QStringList& tests) {
    QString script = QStringLiteral(
        "export QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME= LC_ALL=C.UTF-8 LANGUAGE= "
        "HOME=/tmp XDG_RUNTIME_DIR=/run/user/0\n"
        "mkdir -p -m 700 /run/user/0\n"
        "for port in /sys/class/virtio-ports/*; do\n"
        "    [ \"$(cat \"$port/name\" 2>/dev/null)\" = bench ] && export "
        "TESSADRIVE_BENCH=/dev/${port##*/}\n"
        "done\n"
        "tries=0\n"
        "while ! [ -e /dev/ttyUSB0 ] && [ $tries -lt 200 ]; do sleep 0.05; tries=$((tries + 1)); "
        "done\n"
        "echo \"guest: ready after $(cut -d' ' -f1 /proc/uptime) s\"\n");
    for (const QString& test : tests) {
        const QString name = QFileInfo(test).fileName();
        script += QStringLiteral("timeout -k 5 %1 '%2'\necho \"guest test %3 ended with $?\"\n")
                      .arg(secondsPerTest)
                      .arg(test, name);
    }
    script +=
        QStringLiteral("echo \"guest: all tests ran after $(cut -d' ' -f1 /proc/uptime) s\"\n");
    return script;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const std::optional<Options> options = parse(QCoreApplication::arguments());
    if (!options) {
        err << "usage: drivers_harness --boot FOLDER --prepare SCRIPT [--board-firmware ELF | "
               "--board-missing SENTENCE] TEST...\n";
        return 2;
    }
    QElapsedTimer clock;
    clock.start();

    // The guest sees the host's root filesystem but has a /tmp of its own: what it must read
    // lives beside the build.
    QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/guest-XXXXXX"));
    if (!folder.isValid()) {
        err << "No folder for the guest could be made in " << QDir::currentPath() << ".\n";
        return 1;
    }
    // A missing part fails in CI; elsewhere the test says what is missing and is skipped.
    const int missingPart = qEnvironmentVariable("CI") == u"true" ? 1 : 77;
    if (QStandardPaths::findExecutable(QStringLiteral("qemu-system-x86_64")).isEmpty()) {
        err << "QEMU (qemu-system-x86_64) is missing: run scripts/install-dependencies test.\n";
        return missingPart;
    }
    const int prepared = std::system(
        qPrintable(QStringLiteral("'%1' '%2'").arg(options->prepare, options->bootFolder)));
    if (WIFEXITED(prepared) && WEXITSTATUS(prepared) == missingKernel)
        return missingPart;
    if (prepared != 0) {
        err << "The guest's kernel and initramfs could not be made (see above).\n";
        return 1;
    }
    const QString script = folder.filePath(QStringLiteral("run-tests"));
    {
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(guestScript(options->tests).toUtf8()) < 0) {
            err << "The guest's script could not be written to " << script << ".\n";
            return 1;
        }
    }

    FarEnd ftdi;
    FarEnd uart;
    if (ftdi.device().isEmpty() || uart.device().isEmpty()) {
        err << "No pseudo-terminal could be made for the chips' far ends.\n";
        return 1;
    }
    GuestMachine guest(GuestSetup{options->bootFolder + QStringLiteral("/kernel"),
                                  options->bootFolder + QStringLiteral("/initramfs.cpio"), script,
                                  ftdi.device(), uart.device(), folder.path()});
    if (!guest.start()) {
        err << guest.failure() << '\n';
        return 1;
    }
    ChipTrace trace(guest.traceFile());
    BenchServer bench(guest, trace, ftdi, uart, options->board);

    // The guest's console, line by line, with each test's end picked out.
    static const QRegularExpression testEnd(
        QStringLiteral(R"(^guest test (\S+) ended with (\d+))"));
    QStringList failed;
    QStringList ended;
    QByteArray console;
    const auto readConsole = [&] {
        console += guest.process().readAllStandardOutput();
        qsizetype end = 0;
        while ((end = console.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(console.left(end)).remove(u'\r');
            console.remove(0, end + 1);
            out << line << '\n';
            out.flush();
            const QRegularExpressionMatch match = testEnd.match(line);
            if (match.hasMatch()) {
                ended << match.captured(1);
                if (match.captured(2) != u"0")
                    failed << match.captured(1);
            }
        }
    };
    QObject::connect(&guest.process(), &QProcess::readyReadStandardOutput, readConsole);
    QObject::connect(&guest.process(), &QProcess::readyReadStandardError, [&] {
        err << guest.process().readAllStandardError();
        err.flush();
    });
    QObject::connect(&guest.bench(), &QLocalSocket::readyRead, [&] { bench.serve(); });
    QObject::connect(&guest.process(), &QProcess::finished, &application, &QCoreApplication::quit);
    bool timedOut = false;
    QTimer::singleShot(std::chrono::seconds(60 + secondsPerTest * options->tests.size()), [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    readConsole();
    guest.end();

    out << "The guest's part took "
        << QString::number(static_cast<double>(clock.elapsed()) / 1000, 'f', 1) << " s.\n";
    if (timedOut)
        err << "The guest did not end in time; it was stopped.\n";
    for (const QString& test : options->tests) {
        if (!ended.contains(QFileInfo(test).fileName()))
            failed << QFileInfo(test).fileName() + QStringLiteral(" (did not end)");
    }
    if (!failed.isEmpty()) {
        err << "Failed in the guest: " << failed.join(QStringLiteral(", ")) << '\n';
        return 1;
    }
    return 0;
}
