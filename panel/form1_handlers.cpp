#include "drive_button.h"
#include "form1.h"
#include "link/drive_command.h"
#include "port_number_text.h"

#include <QLineEdit>
#include <QPushButton>

// The panel's behaviour: each handler is the straight sequence of its steps. Nothing is caught
// here; a failing step ends its handler, and the buttons are switched only after the port did
// what was asked, so the window never shows a state the port is not in.

namespace tessadrive {

void Form1::Form1_Load() {
    Command1->setEnabled(true);
    Command2->setEnabled(false);
    Command3->setEnabled(false);
    Command4->setEnabled(false);
    Command5->setEnabled(false);
    Command6->setEnabled(false);
    Command7->setEnabled(false);
}

void Form1::Command1_Click() {
    MSComm1.setSettings(QStringLiteral("9600,N,8,1"));
    const qint16 portNumber = toPortNumber(Text1->text());
    MSComm1.setCommPort(portNumber);
    MSComm1.setPortOpen(true);
    Command1->setEnabled(false);
    Command2->setEnabled(true);
    Command3->setEnabled(true);
    Command4->setEnabled(true);
    Command5->setEnabled(true);
    Command6->setEnabled(true);
    Command7->setEnabled(true);
}

void Form1::Command2_Click() {
    MSComm1.setPortOpen(false);
    Command1->setEnabled(true);
    Command2->setEnabled(false);
    Command3->setEnabled(false);
    Command4->setEnabled(false);
    Command5->setEnabled(false);
    Command6->setEnabled(false);
    Command7->setEnabled(false);
}

void Form1::Command3_Click() {
    MSComm1.setOutput(driveCommandText(DriveCommand::Forward));
}
void Form1::Command4_Click() {
    MSComm1.setOutput(driveCommandText(DriveCommand::Backward));
}
void Form1::Command5_Click() {
    MSComm1.setOutput(driveCommandText(DriveCommand::Left));
}
void Form1::Command6_Click() {
    MSComm1.setOutput(driveCommandText(DriveCommand::Right));
}
void Form1::Command7_Click() {
    MSComm1.setOutput(driveCommandText(DriveCommand::Stop));
}

} // namespace tessadrive
