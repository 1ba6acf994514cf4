#pragma once

#include "link/serial_port.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tessadrive {

class DriveButton;
class HeadingLabel;
class SpokenNotice;

// The panel's one window. It holds no state of its own: which buttons are enabled is the panel's
// state (Closed or Open), the box holds the port number, and the serial component the port.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The event handlers, each a straight sequence of steps; a failing step ends its handler.
    void Form1_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();

private:
    void createControls();
    void makeAccessible();
    // A driving key was pressed while the port is closed.
    void tellPortClosed();
    void connectEvents();
    // Gives the box the description that says what it is for and how the port is now.
    void describePort();

    HeadingLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    DriveButton* Command3 = nullptr;
    DriveButton* Command4 = nullptr;
    DriveButton* Command5 = nullptr;
    DriveButton* Command6 = nullptr;
    DriveButton* Command7 = nullptr;
    SpokenNotice* notice_ = nullptr; // what a screen reader hears of a press beyond the focus
    SerialPort MSComm1{this};        // a child, so that tests and tools can find its port
};

} // namespace tessadrive
