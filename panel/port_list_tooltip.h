#pragma once

#include <QObject>

class QLineEdit;

namespace tessadrive {

class SerialPort;

// The tooltips about ports, made when they are about to show, so that they cost nothing until
// then and are never out of date. Over the box: while a port is open, which one and its
// device; while closed, the numbered list of ports, as over Open. A widget's own tooltip (its
// keys) follows on a line of its own.
class PortListToolTip : public QObject {
    Q_OBJECT

public:
    PortListToolTip(const SerialPort& port, QLineEdit* box, QObject* parent);

    void watch(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const SerialPort& port_;
    QLineEdit* box_;
};

} // namespace tessadrive
