#pragma once

#include "link/line_settings.h"

#include <QTime>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace tessadrive {

class PortLink;
class PtyEndpoint;
class RobotView;

// The virtual robot's window: the robot on its floor, and beside it the port number to type
// into the panel, the command that holds, the last commands with their times, how many bytes
// arrived, and the line settings the other side set, with a warning when a real robot would
// read garbage at them.
class RobotWindow : public QWidget {
    Q_OBJECT

public:
    RobotWindow(PtyEndpoint& line, const PortLink& link, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* createSidePanel();
    void showPort();
    void showByte(char byte, const QTime& time);
    void showLineSettings(const LineSettings& settings, const QTime& time);
    void showFailure(const QString& sentence);

    const PortLink& link_;
    RobotView* view_ = nullptr;
    QLabel* portNumber_ = nullptr;
    QLabel* portHint_ = nullptr;
    QLabel* command_ = nullptr;
    QLabel* byteCount_ = nullptr;
    QLabel* lineSettings_ = nullptr;
    QLabel* lineWarning_ = nullptr;
    QPlainTextEdit* log_ = nullptr;
    qint64 bytes_ = 0;
};

} // namespace tessadrive
