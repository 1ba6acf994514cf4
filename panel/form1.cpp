#include "form1.h"

#include "busy_cursor.h"
#include "button_accessible.h"
#include "drive_button.h"
#include "error_report.h"
#include "form1_accessible.h"
#include "heading_label.h"
#include "port_status_text.h"
#include "spoken_notice/spoken_notice.h"
#include "window_icon/application_icon.h"

#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <concepts>

namespace tessadrive {

namespace {

// The font of the banner, the port label and the port box. Where "MS Sans Serif" is missing, the
// style hint makes the font system pick the platform's sans-serif.
QFont textFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(13.5);
    font.setWeight(QFont::Normal);
    return font;
}

// A fixed single border: a title bar with the system menu, minimize and close, and no maximize.
constexpr Qt::WindowFlags fixedSingleBorder =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

template <typename Control>
Control* place(QWidget* window, const char* name, const QString& text, QRect geometry) {
    // Typed and named before it announces its text or joins the window, which is when Qt makes
    // the interface screen readers see.
    auto* control = new Control;
    control->setObjectName(QLatin1String(name));
    // A button tells a screen reader its keys, added later (see button_accessible.h).
    if constexpr (std::derived_from<Control, QAbstractButton>)
        control->setProperty("keys", QVariant::fromValue(QList<QKeySequence>{}));
    control->setText(text);
    control->setParent(window);
    control->setGeometry(geometry);
    return control;
}

} // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent, fixedSingleBorder) {
    // Before any control exists, so that no screen reader sees one without its role.
    installForm1Accessibility();
    installButtonAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tessadrive"));
    setWindowIcon(applicationIcon(QStringLiteral("tessadrive")));
    createControls();
    makeAccessible();
    connectEvents();
    runReported(this, [this] { Form1_Load(); });
}

Form1::~Form1() = default;

void Form1::createControls() {
    setFixedSize(313, 265);
    // Created in keyboard order, which makes the focus chain: Open, Close, the drive buttons, then
    // the box; the labels take no focus. When the window opens, the first of them that is
    // enabled, Open, has the focus.
    Command1 = place<QPushButton>(this, "Command1", tr("Open"), {152, 64, 65, 33});
    Command2 = place<QPushButton>(this, "Command2", tr("Close"), {224, 64, 73, 33});
    Command3 = place<DriveButton>(this, "Command3", tr("Forward"), {112, 120, 89, 41});
    Command4 = place<DriveButton>(this, "Command4", tr("Backward"), {112, 216, 89, 41});
    Command5 = place<DriveButton>(this, "Command5", tr("Left"), {16, 168, 89, 41});
    Command6 = place<DriveButton>(this, "Command6", tr("Right"), {208, 168, 89, 41});
    Command7 = place<DriveButton>(this, "Command7", tr("Stop"), {112, 168, 89, 41});
    Text1 = place<QLineEdit>(this, "Text1", QStringLiteral("4"), {104, 64, 33, 33});
    Label2 = place<HeadingLabel>(this, "Label2", QStringLiteral("Molvane Tessadrive"),
                                 {16, 16, 281, 41});
    Label1 = place<QLabel>(this, "Label1", tr("Port No."), {24, 64, 89, 25});

    const QFont font = textFont();
    for (QWidget* control : std::initializer_list<QWidget*>{Label2, Label1, Text1})
        control->setFont(font);

    // Enter presses the focused button as Space does: users expect both, and a button outside a
    // dialog ignores Enter unless it is an auto-default button.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(true);
}

void Form1::connectEvents() {
    // What a press did is spoken when it succeeded: the focus alone often stays where it was
    // (Alt+O from the box). A failure speaks through its report instead. A failed send can leave
    // the port unusable, which the box's description then says.
    const auto deliver = [this](DriveButton* button, void (Form1::*handler)()) {
        return [this, button, handler] {
            const bool sent = runReported(this, [this, handler] { (this->*handler)(); });
            describePort();
            if (sent)
                notice_->say(button->text());
        };
    };
    // Open may block for seconds (a Bluetooth link connects first): the busy cursor shows it, and
    // is gone before an error report appears. After a failed Open the focus is in the box with
    // its text selected, however Open was pressed, so that typing replaces the number.
    connect(Command1, &QPushButton::clicked, this, [this] {
        const bool opened = runReported(this, [this] {
            const BusyCursor busy;
            Command1_Click();
        });
        if (!opened) {
            Text1->setFocus(Qt::OtherFocusReason);
            Text1->selectAll();
        }
        describePort();
        if (opened)
            notice_->say(port_status::openedSentence(MSComm1));
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        const bool closed = runReported(this, [this] { Command2_Click(); });
        describePort();
        if (closed)
            notice_->say(port_status::closedSentence());
    });
    connect(Command3, &DriveButton::clickStarted, this, deliver(Command3, &Form1::Command3_Click));
    connect(Command4, &DriveButton::clickStarted, this, deliver(Command4, &Form1::Command4_Click));
    connect(Command5, &DriveButton::clickStarted, this, deliver(Command5, &Form1::Command5_Click));
    connect(Command6, &DriveButton::clickStarted, this, deliver(Command6, &Form1::Command6_Click));
    connect(Command7, &DriveButton::clickStarted, this, deliver(Command7, &Form1::Command7_Click));
}

} // namespace tessadrive
