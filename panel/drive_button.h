#pragma once

#include <QPushButton>

namespace tessadrive {

// A push button that reports its click before it repaints itself. Qt calls nextCheckState() on
// every click, by mouse or keyboard, before the synchronous repaint that precedes clicked(); a
// drive command sent from here reaches the line in about half the time.
class DriveButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

signals:
    void clickStarted();

protected:
    void nextCheckState() override;
};

} // namespace tessadrive
