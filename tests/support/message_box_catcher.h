#pragma once

#include <QObject>
#include <QStringList>

class QMessageBox;

namespace tessadrive::testing {

// Watches for the modal message boxes the window brings up, records their title and text and
// closes them, so that a test can go on and look at what the user was told. Each box is taken as
// soon as it shows, not by polling.
class MessageBoxCatcher : public QObject {
    Q_OBJECT

public:
    MessageBoxCatcher();
    ~MessageBoxCatcher() override;

    MessageBoxCatcher(const MessageBoxCatcher&) = delete;
    MessageBoxCatcher& operator=(const MessageBoxCatcher&) = delete;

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeBox(QMessageBox* box);
};

} // namespace tessadrive::testing
