#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class QAbstractButton;
class QLineEdit;

namespace tessadrive {

// The port box's keys beside those of a plain line edit. While a port is open (Open is
// disabled) the box holds the number of the port in use, so it is read-only and gives the
// driving keys up to the window, its cursor having nothing to edit; while closed it keeps them.
// Enter in it (not the keypad's, which screen readers use) clicks Open as Space does on a
// button. No combination with Alt ever types into it: those are the window's access keys.
class PortBoxKeys : public QObject {
    Q_OBJECT

public:
    PortBoxKeys(QLineEdit* box, QAbstractButton* open, QList<QKeySequence> drivingKeys);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box_;
    QAbstractButton* open_;
    QList<QKeySequence> drivingKeys_;
};

} // namespace tessadrive
