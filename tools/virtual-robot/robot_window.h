#pragma once

#include "link/line_settings.h"
#include "motion_model.h"
#include "port_news.h"

#include <QTime>
#include <QWidget>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tessadrive {

class PortLink;
class PtyEndpoint;
class RobotView;
class SpokenNotice;

// The virtual robot's window: the robot on its floor, and beside it the port number to type
// into the panel (kept true as ports come and go), whether the panel has the port open, the
// command that holds, a sign when the robot pushes against a wall, the last commands with their
// times, how many bytes arrived, and the line settings the other side set, with a warning when
// a real robot would read garbage at them. Put back sets the robot at the start again.
class RobotWindow : public QWidget {
    Q_OBJECT

public:
    RobotWindow(PtyEndpoint& line, const PortLink& link, QWidget* parent = nullptr);
    ~RobotWindow() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* createSidePanel();
    void showPort();
    void showOpened(const QTime& time);
    void showClosed(const QTime& time);
    void showByte(char byte, const QTime& time);
    void showLineSettings(const LineSettings& settings, const QTime& time);
    void showWall(std::optional<motion::Wall> wall);
    void showFailure(const QString& sentence);
    void log(const QTime& time, const QString& text);
    // Warnings in a red that reads on the theme's background, light or dark.
    void colourWarnings();

    const PtyEndpoint& line_;
    const PortLink& link_;
    RobotView* view_ = nullptr;
    QLabel* portNumber_ = nullptr;
    QLabel* portHint_ = nullptr;
    QLabel* command_ = nullptr;
    SpokenNotice* heldNotice_ = nullptr; // says each new command, wherever the focus is
    QLabel* wallSign_ = nullptr;
    QLabel* closingNotice_ = nullptr;
    QLabel* byteCount_ = nullptr;
    QLabel* lineSettings_ = nullptr;
    QLabel* lineWarning_ = nullptr;
    QPushButton* putBack_ = nullptr;
    QPlainTextEdit* log_ = nullptr;
    qint64 bytes_ = 0;
    PortOpener opener_;
};

} // namespace tessadrive
