#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

namespace tessadrive::testing {

// Watches for the modal message boxes the window brings up, records their title and text and
// closes them, so that a test can go on and look at what the user was told.
class MessageBoxCatcher : public QObject {
    Q_OBJECT

public:
    MessageBoxCatcher();

    QStringList titles;
    // As the user reads and copies them, without the joiners that hold paths together.
    QStringList texts;
    // For each box, the narrowest width at which its text would break a path over two lines, or
    // 0 when no width does.
    QList<int> pathBreakingWidths;
    // For each box, whether a cursor of the program's own (a busy one) was over it.
    QList<bool> underOverrideCursor;
    // For each box, whether it showed its text as plain text, and whether it fitted its screen.
    QList<bool> plainText;
    QList<bool> fitsScreen;

private:
    void closeOpenBox();

    QTimer poll_;
};

} // namespace tessadrive::testing
