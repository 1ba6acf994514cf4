#include "button_keys.h"
#include "drive_button.h"
#include "form1.h"
#include "key_presses.h"
#include "link/drive_command.h"
#include "port_box_keys.h"
#include "port_list_tooltip.h"
#include "port_status_text.h"
#include "spoken_notice/spoken_notice.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

// Everything the window offers beyond its controls, added around them: names and descriptions
// for screen readers, access keys, driving keys and the ports tooltip. Captions, places, fonts
// and the focus order stay as they are, and each key delivers a button's Click as Space does.

namespace tessadrive {

namespace {

// "Key: Up.", as the keyboard of this platform names it.
QString keysSentence(const QList<QKeySequence>& keys) {
    QStringList names;
    for (const QKeySequence& key : keys)
        names << key.toString(QKeySequence::NativeText);
    const QString list = names.join(QStringLiteral(", "));
    return keys.size() == 1 ? Form1::tr("Key: %1.").arg(list) : Form1::tr("Keys: %1.").arg(list);
}

} // namespace

void Form1::makeAccessible() {
    setAccessibleDescription(tr("Drives a robot over a serial line."));
    notice_ = new SpokenNotice(this);
    describePort();
    // A device that goes away between clicks is said at once, not at the next click.
    connect(&MSComm1, &SerialPort::lost, this, &Form1::describePort);
    // The label names the box, and the two know of each other (labelled-by, label-for).
    Label1->setBuddy(Text1);

    struct ButtonUse {
        QPushButton* button;
        QWidget* scope;
        QString does;
        QList<QKeySequence> keys;
    };
    const QList<ButtonUse> uses{
        // Access keys work in the whole window, the box included, and never type their letter.
        {Command1,
         this,
         tr("Opens the serial port whose number is in the box."),
         {Qt::ALT | Qt::Key_O}},
        {Command2,
         this,
         tr("Closes the port without stopping the robot: send Stop first."),
         {Qt::ALT | Qt::Key_C}},
        // Driving keys are taken only while the drive buttons are enabled. Neither digits (they
        // belong to the port number) nor the keypad (a screen reader's) drive.
        {Command3,
         Command3,
         tr("Sends %1: the robot drives forward.").arg(driveCommandText(DriveCommand::Forward)),
         {Qt::Key_Up}},
        {Command4,
         Command4,
         tr("Sends %1: the robot drives backward.").arg(driveCommandText(DriveCommand::Backward)),
         {Qt::Key_Down}},
        {Command5,
         Command5,
         tr("Sends %1: the robot turns left.").arg(driveCommandText(DriveCommand::Left)),
         {Qt::Key_Left}},
        {Command6,
         Command6,
         tr("Sends %1: the robot turns right.").arg(driveCommandText(DriveCommand::Right)),
         {Qt::Key_Right}},
        {Command7,
         Command7,
         tr("Sends %1: the robot stops.").arg(driveCommandText(DriveCommand::Stop)),
         {Qt::Key_Escape}},
    };
    const auto* presses = new KeyPresses(this);
    QList<QKeySequence> drivingKeys;
    for (const auto& [button, scope, does, keys] : uses) {
        addButtonKeys(scope, button, keys, *presses);
        button->setAccessibleDescription(does + QLatin1Char(' ') + keysSentence(keys));
        button->setToolTip(keysSentence(keys));
        if (scope == button)
            drivingKeys << keys;
    }
    // While the port is closed the driving keys say so, unless the focused control uses them.
    addKeys(Command1, drivingKeys, *presses, [this] { tellPortClosed(); });
    new PortBoxKeys(Text1, Command1, drivingKeys);

    // Alt+P puts the focus in the box, its text selected to be typed over.
    addKeys(this, {Qt::ALT | Qt::Key_P}, *presses, [this] {
        Text1->setFocus(Qt::ShortcutFocusReason);
        Text1->selectAll();
    });

    auto* portList = new PortListToolTip(MSComm1, Text1, this);
    portList->watch(Command1);
}

void Form1::tellPortClosed() {
    const QString sentence =
        tr("The port is closed: open it first with %1.")
            .arg(QKeySequence(Qt::ALT | Qt::Key_O).toString(QKeySequence::NativeText));
    // Seen beside the focus and heard wherever it is; a screen reader does not read tooltips
    // unless asked to.
    QWidget* focus = focusWidget() ? focusWidget() : this;
    QToolTip::showText(focus->mapToGlobal(focus->rect().bottomLeft()), sentence, focus);
    notice_->say(sentence);
}

void Form1::describePort() {
    // Set only when it changes: each setting is an event a screen reader may act on.
    const QString description = port_status::boxDescription(MSComm1);
    if (Text1->accessibleDescription() != description)
        Text1->setAccessibleDescription(description);
}

} // namespace tessadrive
