#pragma once

#include <QWidget>

class QLabel;

namespace tessadrive {

// A sentence a screen reader speaks at once, wherever the focus is: what a press did when
// nothing that has the focus changes with it ("Port 2 open: virtual robot.", "Forward").
//
// Qt 6.4 has no announcement, and the name and description changes it sends carry an object
// where the new text belongs, so screen readers drop them. What Orca does speak is a
// notification that appears, and one inside a status bar without the word "notification". So
// the notice is a status bar of no size, invisible and out of the focus chain, holding one
// notification line that is told to appear afresh with each sentence. A new sentence cuts short the
// one still being spoken, so quick presses never queue up.
class SpokenNotice : public QWidget {
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget* window);

    void say(const QString& sentence);

signals:
    // For tests and tools: what was just said.
    void said(const QString& sentence);

private:
    QLabel* line_;
};

} // namespace tessadrive
