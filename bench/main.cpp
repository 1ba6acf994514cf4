// The benchmark: what a click costs, from the mouse release to the byte on the line, and what the
// panel costs to open, to start and to keep running. Prints a table; asserts nothing.
#include "byte_clock.h"
#include "many_links.h"
#include "panel_measures.h"
#include "report.h"
#include "startup.h"
#include "support/private_runtime.h"
#include "x_measures.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>
#include <exception>
#include <limits>
#include <vector>

using namespace tessadrive::bench;
using namespace std::chrono_literals;

namespace {

// One program of the start-up comparison: how to run it, and its samples, one more in each series
// per run.
struct StartupSeries {
    QString name;
    QString path;
    QStringList arguments;
    Samples untilMapped;
    Samples untilDrawn;
    Series<double> peakResidentMiB;
};

// Each program in an X server of its own, taking turns so that none gets the warmer caches.
std::vector<StartupSeries> measureStartups(const QString& panel, int runs) {
    // The floor quits without an argument, and both reference panels take their device from it.
    // They open it only on a click on Open, so /dev/null will do for a start-up.
    const QStringList device{QStringLiteral("/dev/null")};
    // The order matters: reportStartups() divides the first program's figures by those of the
    // second, the one-button program.
    std::vector<StartupSeries> programs{
        {QStringLiteral("Tessadrive"), panel, {}, {}, {}, {}},
        {QStringLiteral("one button"), QStringLiteral(ONE_BUTTON_BINARY), {}, {}, {}, {}},
        {QStringLiteral("plain Qt panel"), QStringLiteral(PLAIN_PANEL_BINARY), device, {}, {}, {}},
        {QStringLiteral("floor"), QStringLiteral(FLOOR_PANEL_BINARY), device, {}, {}, {}}};
    for (int run = 0; run < runs; ++run) {
        for (StartupSeries& program : programs) {
            const Startup startup = measureStartup(program.path, program.arguments);
            program.untilMapped.add(startup.untilMapped);
            program.untilDrawn.add(startup.untilDrawn);
            // Kibibytes to mebibytes: 51,200 KiB becomes 50.0.
            program.peakResidentMiB.add(static_cast<double>(startup.peakResidentKiB) / 1024.0);
        }
    }
    return programs;
}

// One decimal: 50.04 is shown as "50.0 MiB".
QString mebibytes(double value) {
    return QStringLiteral("%1 MiB").arg(value, 0, 'f', 1);
}

QString processorSeconds(std::chrono::duration<double> time) {
    // Three decimals, because the limits these figures are held against go down to 0.050 s.
    return QStringLiteral("%1 s").arg(time.count(), 0, 'f', 3);
}

QString times(double ratio, const QString& of) {
    // A ratio of 1.5 against the floor reads "1.50x floor"; below 1 the first program needed less.
    return QStringLiteral("%1x %2").arg(ratio, 0, 'f', 2).arg(of);
}

// "1000-1000 3/3": the fewest and most bytes of the runs, and the runs that delivered every
// click in order.
QString burstText(const BurstCondition& condition) {
    // Starts at the largest int, so that the first run replaces it. Runs of 1000 bytes in order
    // and 998 bytes not in order give "998-1000 1/2".
    int fewest = std::numeric_limits<int>::max();
    int most = 0;
    int whole = 0;
    for (const Burst& run : condition.runs) {
        fewest = std::min(fewest, run.received);
        most = std::max(most, run.received);
        whole += run.inOrder ? 1 : 0;
    }
    return QStringLiteral("%1-%2 %3/%4")
        .arg(fewest)
        .arg(most)
        .arg(whole)
        .arg(condition.runs.size());
}

// One row of a comparison: each program's figure, and the first program's against another's.
template <typename Program, typename Value, typename Format>
void compare(Report& report, const QString& what, const std::vector<Program>& programs, Value value,
             Format format, int against, const QStringList& names) {
    // `programs` and `names` must have the same order, and `against` must be a valid index into
    // both, as neither is checked here.
    QStringList values;
    for (const Program& program : programs)
        values << format(value(program));
    const auto other = static_cast<std::size_t>(against);
    // The ratio comes from the raw figures and not from the rounded texts: 60 MiB against 40 MiB
    // gives 1.50x. The first program is the one divided, so it must be the panel under test.
    report.comparison(what, values,
                      times(value(programs[0]) / value(programs[other]), names[against]));
}

void reportStartups(Report& report, const QString& panel, int runs) {
    // Every run of every program is over before the heading is written, so nothing of this table
    // shows until then.
    const std::vector<StartupSeries> programs = measureStartups(panel, runs);
    QStringList names;
    for (const StartupSeries& program : programs)
        names << program.name;
    report.comparisonHeading(
        QStringLiteral("Start-up of the real binaries, each in an Xvfb of its own (medians of %1 "
                       "runs)")
            .arg(runs),
        names);
    // Binds what the rows share. The 1 picks the one-button program for the ratio, so the last
    // column shows what the panel costs beyond a minimal Qt Widgets program.
    const auto row = [&](const QString& what, auto value, auto format) {
        compare(report, what, programs, value, format, 1, names);
    };
    row(
        QStringLiteral("start until the window is mapped"),
        [](const StartupSeries& p) { return p.untilMapped.median(); }, milliseconds);
    row(
        QStringLiteral("start until the window is drawn"),
        [](const StartupSeries& p) { return p.untilDrawn.median(); }, milliseconds);
    row(
        QStringLiteral("peak resident memory"),
        [](const StartupSeries& p) { return p.peakResidentMiB.median(); }, mebibytes);
}

void reportThroughX(Report& report, const QString& panel, const XOptions& options) {
    // The indices passed to row() below refer to this order: 1 is the plain Qt panel, 2 the floor.
    const std::vector<XProgram> programs{
        {QStringLiteral("Tessadrive"), panel, true},
        {QStringLiteral("plain Qt panel"), QStringLiteral(PLAIN_PANEL_BINARY), false},
        {QStringLiteral("floor"), QStringLiteral(FLOOR_PANEL_BINARY), false}};
    // The rows pair these figures with `names` by position, so they must come back in the order of
    // `programs`.
    const std::vector<XFigures> figures = measureThroughX(programs, options);
    QStringList names;
    for (const XProgram& program : programs)
        names << program.name;
    report.comparisonHeading(
        QStringLiteral("Through the X server: XTEST clicks, a pseudo-terminal as the port"), names);
    // Unlike the start-up rows, each row here chooses its own program for the ratio, while the
    // format is milliseconds throughout.
    const auto row = [&](const QString& what, auto value, int against) {
        compare(report, what, figures, value, milliseconds, against, names);
    };
    // Opening is compared with the plain Qt panel, which does the same job through QSerialPort.
    row(
        QStringLiteral("Open click until the line is set up, median"),
        [](const XFigures& f) { return f.open.median(); }, 1);
    row(
        QStringLiteral("Open, then Forward: until its byte, median"),
        [](const XFigures& f) { return f.openAndDrive.median(); }, 1);
    // Single clicks are compared with the floor, which writes the byte with a bare system call, so
    // the ratio shows what lies above the least possible.
    row(
        QStringLiteral("click until its byte arrives, median"),
        [](const XFigures& f) { return f.click.median(); }, 2);
    // The median hides rare slow clicks; the 99th percentile shows them.
    row(
        QStringLiteral("click until its byte arrives, p99"),
        [](const XFigures& f) { return f.click.p99(); }, 2);
    QStringList lost;
    for (const XFigures& program : figures)
        lost << QString::number(program.clicksLost);
    // No ratio is passed here: a count of lost clicks may well be zero, and dividing by it would
    // tell nothing.
    report.comparison(QStringLiteral("single clicks that sent nothing (of %1)").arg(options.clicks),
                      lost);
    report.note(
        QStringLiteral("A burst: %1 clicks sent as fast as XTEST takes them, cycling the five "
                       "drive buttons; the fewest and most bytes that arrived, and the runs "
                       "that gave every click's byte in click order.")
            .arg(options.burstClicks));
    // The first program's list sets the number of rows and their captions, so the other programs
    // must have the same conditions in the same order; a shorter list would be read past its end.
    for (std::size_t condition = 0; condition < figures[0].bursts.size(); ++condition) {
        QStringList values;
        for (const XFigures& program : figures)
            values << burstText(program.bursts[condition]);
        report.comparison(QStringLiteral("burst %1").arg(figures[0].bursts[condition].what),
                          values);
    }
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
    const QCommandLineOption xClicksOption(
        QStringLiteral("x-clicks"), QStringLiteral("Clicks through the X server, one by one."),
        QStringLiteral("count"), QStringLiteral("500"));
    const QCommandLineOption burstsOption(
        QStringLiteral("bursts"), QStringLiteral("Bursts of 1,000 clicks in each condition."),
        QStringLiteral("count"), QStringLiteral("3"));
    const QCommandLineOption panelOption(
        QStringLiteral("panel"),
        QStringLiteral("The Tessadrive binary to measure through the X server, for one built "
                       "elsewhere (before a change, say)."),
        QStringLiteral("path"), QStringLiteral(TESSADRIVE_BINARY));
    const QCommandLineOption xOnlyOption(
        QStringLiteral("x-only"),
        QStringLiteral(
            "Only the measures through the X server, not those of Form1 in this process."));
    options.addOptions(
        {clicksOption, runsOption, xClicksOption, burstsOption, panelOption, xOnlyOption});
    // Ends the process itself on --help or on an option it does not know, so nothing is measured
    // then.
    options.process(application);
    // toInt() gives 0 for text that is no number, so "abc", "0" and "-5" all become 1. The
    // measures can then count on at least one sample for their medians.
    const int clicks = std::max(1, options.value(clicksOption).toInt());
    const int runs = std::max(1, options.value(runsOption).toInt());
    // Only these two fields come from the command line; the others, such as the clicks in a burst,
    // keep their defaults.
    XOptions xOptions;
    xOptions.clicks = std::max(1, options.value(xClicksOption).toInt());
    xOptions.burstRuns = std::max(1, options.value(burstsOption).toInt());

    QTextStream out(stdout);
    // Writes to the same stream as the lines below, so that headings, tables and messages stay in
    // order.
    Report report(out);
    out << "Tessadrive benchmark: Qt " << qVersion() << ", platform "
        << QGuiApplication::platformName() << ", " << clicks << " clicks per series\n";

    // The measures throw when a figure cannot be had, for instance when a click sends no byte.
    // Everything after that point is skipped.
    try {
        const QString panel = options.value(panelOption);
        reportStartups(report, panel, runs);
        reportThroughX(report, panel, xOptions);
        // The start-up and X server tables are complete by now; what follows drives Form1 inside
        // this process.
        if (options.isSet(xOnlyOption))
            return 0;

        // One line serves all the measures below, so each has to leave it without untaken bytes
        // for the next, except the last, which ends it.
        ByteClock line;
        report.heading(QStringLiteral("Click to byte on a pseudo-terminal, Form1 in this process"));
        const ClickFigures figures = measureClicks(line, clicks);
        // The text names the limit and the last argument tells whether it was met. They are not
        // tied to each other, so a new limit has to be changed in both.
        report.timings(QStringLiteral("click on Forward in Form1"), figures.form1Click,
                       QStringLiteral("p99 < 1 ms"), figures.form1Click.p99() < 1ms);
        report.timings(QStringLiteral("  for comparison: a plain clicked() handler"),
                       figures.plainClick);
        report.timings(QStringLiteral("Output alone"), figures.outputAlone);

        report.heading(QStringLiteral("Opening and closing the port through Form1"));
        // At most 200 cycles, as each one opens and closes the port twice: 10,000 clicks give 200
        // cycles, 50 clicks give 50.
        const OpenCloseFigures openClose = measureOpenClose(line, std::min(clicks, 200));
        report.timings(QStringLiteral("Open"), openClose.open);
        report.timings(QStringLiteral("Close"), openClose.close);
        report.timings(QStringLiteral("Close right after a command"), openClose.closeAfterCommand,
                       QStringLiteral("waits until the last byte has left"));

        report.heading(QStringLiteral("A wrong port number with 10,000 links in the ports folder"));
        // Ten runs only, since each scan has to go through all the links.
        const ManyLinksFigures manyLinks = measureManyLinks(10'000, 10);
        report.timings(QStringLiteral("counting the ports"), manyLinks.scan);
        report.timings(QStringLiteral("counting them and saying there is no such port"),
                       manyLinks.sentence, QStringLiteral("well under Open's second"),
                       manyLinks.sentence.p99() < 500ms);
        report.single(QStringLiteral("length of that sentence"),
                      QStringLiteral("%1 characters").arg(manyLinks.sentenceLength),
                      QStringLiteral("a screenful"), manyLinks.sentenceLength < 2000);

        report.heading(QStringLiteral("Processor time while nothing happens"));
        // Has to stay last: it makes the line vanish, and a ByteClock cannot be used again after
        // that.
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
        // Status 1 means that a measure could not be taken. A missed limit shows only in the
        // report and still ends with 0.
        return 1;
    }
    return 0;
}
