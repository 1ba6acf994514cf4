#pragma once

#include "link/drive_command.h"
#include "link/line_settings.h"
#include "port_news.h"

#include <QObject>
#include <QTextStream>

namespace tessadrive {

class PtyEndpoint;

// The virtual robot without a window: one line on standard output for each byte that reaches it,
// each change of the line settings and each opening and closing of the port, each with its time
// and flushed at once, for scripts and tests that read it as it comes.
class HeadlessReport : public QObject {
    Q_OBJECT

public:
    explicit HeadlessReport(PtyEndpoint& line, QObject* parent = nullptr);

private:
    void showByte(char byte, const QTime& time);
    void showLineSettings(const LineSettings& settings, const QTime& time);
    void showOpened(const QTime& time);
    void showClosed(const QTime& time);
    void showFailure(const QString& sentence);

    QString device_;
    QTextStream out_;
    DriveCommand held_ = DriveCommand::Stop;
    PortOpener opener_;
};

} // namespace tessadrive
