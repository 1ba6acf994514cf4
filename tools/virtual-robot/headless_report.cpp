#include "headless_report.h"

#include "line_report.h"
#include "log_line.h"
#include "port_news.h"
#include "pty_endpoint.h"

#include <QCoreApplication>
#include <cstdio>

namespace tessadrive {

HeadlessReport::HeadlessReport(PtyEndpoint& line, QObject* parent)
    : QObject(parent)
    , device_(line.device())
    , out_(stdout) {
    connect(&line, &PtyEndpoint::opened, this, &HeadlessReport::showOpened);
    connect(&line, &PtyEndpoint::byteReceived, this, &HeadlessReport::showByte);
    connect(&line, &PtyEndpoint::lineSettingsChanged, this, &HeadlessReport::showLineSettings);
    connect(&line, &PtyEndpoint::closed, this, &HeadlessReport::showClosed);
    connect(&line, &PtyEndpoint::failed, this, &HeadlessReport::showFailure);
}

void HeadlessReport::showByte(char byte, const QTime& time) {
    if (const auto command = driveCommandFromByte(byte))
        held_ = *command;
    out_ << preciseLogLine(time, byteMeaning(byte)) << Qt::endl;
}

void HeadlessReport::showLineSettings(const LineSettings& settings, const QTime& time) {
    out_ << preciseLogLine(time, lineNews(settings)) << Qt::endl;
}

void HeadlessReport::showOpened(const QTime& time) {
    opener_ = openerOf(device_);
    out_ << preciseLogLine(time, openedNews(opener_)) << Qt::endl;
}

void HeadlessReport::showClosed(const QTime& time) {
    out_ << preciseLogLine(time, closedNews(held_, opener_)) << Qt::endl;
}

void HeadlessReport::showFailure(const QString& sentence) {
    // Kept off standard output, which scripts read; the 1 becomes the result of exec() in main.
    QTextStream(stderr) << sentence << Qt::endl;
    QCoreApplication::exit(1);
}

} // namespace tessadrive
