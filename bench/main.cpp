// The benchmark: what a click costs, from the mouse release to the byte on the line, and what the
// panel costs to open, to start and to keep running. Prints a table; asserts nothing.
#include "byte_clock.h"
#include "many_links.h"
#include "panel_measures.h"
#include "report.h"
#include "startup.h"
#include "support/private_runtime.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>
#include <exception>

using namespace tessadrive::bench;
using namespace std::chrono_literals;

namespace {

struct StartupSeries {
    Samples untilDrawn;
    Series<double> peakResidentMiB;
};

// Alternates the two programs so that neither gets the warmer caches.
std::pair<StartupSeries, StartupSeries> measureStartups(int runs) {
    StartupSeries panel;
    StartupSeries reference;
    for (int run = 0; run < runs; ++run) {
        for (auto [program, series] : {std::pair{QStringLiteral(TESSADRIVE_BINARY), &panel},
                                       std::pair{QStringLiteral(ONE_BUTTON_BINARY), &reference}}) {
            const std::optional<Startup> startup = measureStartup(program);
            if (!startup)
                return {};
            series->untilDrawn.add(startup->untilDrawn);
            series->peakResidentMiB.add(static_cast<double>(startup->peakResidentKiB) / 1024.0);
        }
    }
    return {panel, reference};
}

QString mebibytes(double value) {
    return QStringLiteral("%1 MiB").arg(value, 0, 'f', 1);
}

QString processorSeconds(std::chrono::duration<double> time) {
    return QStringLiteral("%1 s").arg(time.count(), 0, 'f', 3);
}

} // namespace

int main(int argc, char* argv[]) {
    // This process and the programs it starts see no virtual ports but the benchmark's own.
    const tessadrive::testing::PrivateRuntime runtime;
    QApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Measures what a click on Tessadrive costs."));
    options.addHelpOption();
    const QCommandLineOption clicksOption(QStringLiteral("clicks"),
                                          QStringLiteral("Clicks to time in each series."),
                                          QStringLiteral("count"), QStringLiteral("10000"));
    const QCommandLineOption runsOption(QStringLiteral("runs"),
                                        QStringLiteral("Start-ups of each program to time."),
                                        QStringLiteral("count"), QStringLiteral("10"));
    options.addOptions({clicksOption, runsOption});
    options.process(application);
    const int clicks = std::max(1, options.value(clicksOption).toInt());
    const int runs = std::max(1, options.value(runsOption).toInt());

    QTextStream out(stdout);
    Report report(out);
    out << "Tessadrive benchmark: Qt " << qVersion() << ", platform "
        << QGuiApplication::platformName() << ", " << clicks << " clicks per series\n";

    try {
        report.heading(QStringLiteral("Start-up of the real binary (%1 runs each)").arg(runs));
        const auto [panel, reference] = measureStartups(runs);
        if (panel.untilDrawn.empty()) {
            report.note(QStringLiteral("skipped: needs an X server with a plain root window; run "
                                       "it through scripts/bench"));
        } else {
            const auto compared = [](auto own, auto theirs) {
                return QStringLiteral("<= the reference (%1%2%)")
                    .arg(own >= theirs ? "+" : "")
                    .arg((own / theirs - 1.0) * 100.0, 0, 'f', 1);
            };
            report.timings(QStringLiteral("start until the window is drawn"), panel.untilDrawn,
                           compared(panel.untilDrawn.median(), reference.untilDrawn.median()),
                           panel.untilDrawn.median() <= reference.untilDrawn.median());
            report.timings(QStringLiteral("  reference: Qt program with one button"),
                           reference.untilDrawn);
            report.single(
                QStringLiteral("peak resident memory (median)"),
                mebibytes(panel.peakResidentMiB.median()),
                compared(panel.peakResidentMiB.median(), reference.peakResidentMiB.median()),
                panel.peakResidentMiB.median() <= reference.peakResidentMiB.median());
            report.single(QStringLiteral("  reference: Qt program with one button"),
                          mebibytes(reference.peakResidentMiB.median()));
        }

        ByteClock line;
        report.heading(QStringLiteral("Click to byte on a pseudo-terminal"));
        const ClickFigures figures = measureClicks(line, clicks);
        report.timings(QStringLiteral("click on Forward in Form1"), figures.form1Click,
                       QStringLiteral("p99 < 1 ms"), figures.form1Click.p99() < 1ms);
        report.timings(QStringLiteral("  for comparison: a plain clicked() handler"),
                       figures.plainClick);
        report.timings(QStringLiteral("Output alone"), figures.outputAlone);

        report.heading(QStringLiteral("Opening and closing the port through Form1"));
        const OpenCloseFigures openClose = measureOpenClose(line, std::min(clicks, 200));
        report.timings(QStringLiteral("Open"), openClose.open);
        report.timings(QStringLiteral("Close"), openClose.close);
        report.timings(QStringLiteral("Close right after a command"), openClose.closeAfterCommand,
                       QStringLiteral("waits until the last byte has left"));

        report.heading(QStringLiteral("A wrong port number with 10,000 links in the ports folder"));
        const ManyLinksFigures manyLinks = measureManyLinks(10'000, 10);
        report.timings(QStringLiteral("counting the ports"), manyLinks.scan);
        report.timings(QStringLiteral("counting them and saying there is no such port"),
                       manyLinks.sentence, QStringLiteral("well under Open's second"),
                       manyLinks.sentence.p99() < 500ms);
        report.single(QStringLiteral("length of that sentence"),
                      QStringLiteral("%1 characters").arg(manyLinks.sentenceLength),
                      QStringLiteral("a screenful"), manyLinks.sentenceLength < 2000);

        report.heading(QStringLiteral("Processor time while nothing happens"));
        const IdleFigures idle = measureIdle(line, 10s, 5s);
        // "None" allows for timer slack and the measurement itself: a hundredth of the time.
        report.single(QStringLiteral("10 s idle with the port open"),
                      processorSeconds(idle.idleOpen), QStringLiteral("none (< 0.100 s)"),
                      idle.idleOpen < 100ms);
        report.single(QStringLiteral("5 s after the device vanished"),
                      processorSeconds(idle.afterVanished), QStringLiteral("none (< 0.050 s)"),
                      idle.afterVanished < 50ms);
        report.single(QStringLiteral("5 s after a click found it gone"),
                      processorSeconds(idle.afterFailedClick), QStringLiteral("none (< 0.050 s)"),
                      idle.afterFailedClick < 50ms);
    } catch (const std::exception& failure) {
        out << "\nThe benchmark could not go on: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
