#include "button_keys.h"
#include "drive_button.h"
#include "form1.h"
#include "key_repeats.h"
#include "link/drive_command.h"
#include "port_list_tooltip.h"
#include "port_status_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

// Everything the window offers beyond its controls, added around them: names and descriptions
// for screen readers, access keys, driving keys and the ports tooltip. Captions, places, fonts
// and the focus order stay as they are, and each key delivers a button's Click as Space does.

namespace tessadrive {

namespace {

// "Keys: Up, 8." as the keyboard of this platform names them.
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
         tr("Closes the serial port. It sends nothing: the robot keeps its last "
            "command, so send Stop first."),
         {Qt::ALT | Qt::Key_C}},
        // Driving keys are taken only while the drive buttons are enabled; the box keeps Left and
        // Right for its cursor and the digits for its text. The digits are meant for the keypad,
        // but on X11 Qt matches keypad keys to shortcuts without telling them from the others.
        {Command3,
         Command3,
         tr("Sends %1: the robot drives forward.").arg(driveCommandText(DriveCommand::Forward)),
         {Qt::Key_Up, Qt::Key_8}},
        {Command4,
         Command4,
         tr("Sends %1: the robot drives backward.").arg(driveCommandText(DriveCommand::Backward)),
         {Qt::Key_Down, Qt::Key_2}},
        {Command5,
         Command5,
         tr("Sends %1: the robot turns left.").arg(driveCommandText(DriveCommand::Left)),
         {Qt::Key_Left, Qt::Key_4}},
        {Command6,
         Command6,
         tr("Sends %1: the robot turns right.").arg(driveCommandText(DriveCommand::Right)),
         {Qt::Key_Right, Qt::Key_6}},
        {Command7,
         Command7,
         tr("Sends %1: the robot stops.").arg(driveCommandText(DriveCommand::Stop)),
         {Qt::Key_Escape, Qt::Key_5}},
    };
    const auto* repeats = new KeyRepeats(this);
    // Without Num Lock the keypad's arrows are the arrow keys, but its 5 is Clear.
    addButtonKeys(Command7, Command7, {Qt::Key_Clear}, *repeats);
    QList<QKeySequence> taken;
    for (const auto& [button, scope, does, keys] : uses) {
        addButtonKeys(scope, button, keys, *repeats);
        button->setAccessibleDescription(does + QLatin1Char(' ') + keysSentence(keys));
        taken << keys;
    }

    // Alt+P puts the focus in the box, its text selected to be typed over.
    auto* toBox = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_P), this);
    toBox->setAutoRepeat(false);
    connect(toBox, &QShortcut::activated, Text1, [this] {
        Text1->setFocus(Qt::ShortcutFocusReason);
        Text1->selectAll();
    });
    taken << toBox->key();
    // Any other Alt+letter or digit is taken too, so that it never lands in the box as text. A
    // key held twice would be ambiguous, and neither shortcut would fire.
    QList<QKeySequence> otherAltKeys;
    for (int key = Qt::Key_0; key <= Qt::Key_Z; ++key) {
        const QKeySequence altKey(Qt::ALT | Qt::Key(key));
        if ((key <= Qt::Key_9 || key >= Qt::Key_A) && !taken.contains(altKey))
            otherAltKeys << altKey;
    }
    auto* swallowed = new QShortcut(this);
    swallowed->setKeys(otherAltKeys);

    auto* portList = new PortListToolTip(this);
    portList->watch(Text1);
    portList->watch(Command1);
}

void Form1::describePort() {
    // Set only when it changes: each setting is an event a screen reader may act on.
    const QString description = port_status::boxDescription(MSComm1);
    if (Text1->accessibleDescription() != description)
        Text1->setAccessibleDescription(description);
}

} // namespace tessadrive
