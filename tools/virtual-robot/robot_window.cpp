#include "robot_window.h"

#include "line_report.h"
#include "link/sentence_number.h"
#include "log_line.h"
#include "port_link.h"
#include "port_news.h"
#include "ports_watch.h"
#include "pty_endpoint.h"
#include "robot_accessibility.h"
#include "robot_colours.h"
#include "robot_view.h"
#include "spoken_notice/spoken_notice.h"
#include "unbroken_paths/unbroken_paths.h"
#include "window_icon/application_icon.h"

#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessadrive {

namespace {

constexpr int logLines = 200;
constexpr int sidePanelWidth = 320;

QLabel* addLabel(QVBoxLayout* layout, const char* name, const QString& text = {}) {
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    // Device, link and program names come from outside: never let Qt take them for markup.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
    return label;
}

// A notice is spoken when it shows, so new words show it afresh.
void showNotice(QLabel* notice, const QString& text) {
    if (notice->isVisible() && notice->text() == text)
        return;
    notice->hide();
    notice->setText(text);
    notice->show();
}

QLabel* addNotice(QVBoxLayout* layout, const char* name) {
    QLabel* notice = addLabel(layout, name);
    makeNotice(notice);
    QFont bold = notice->font();
    bold.setBold(true);
    notice->setFont(bold);
    notice->hide();
    return notice;
}

} // namespace

RobotWindow::RobotWindow(PtyEndpoint& line, const PortLink& link, QWidget* parent)
    : QWidget(parent)
    , line_(line)
    , link_(link) {
    installRobotAccessibility();
    setObjectName(QStringLiteral("RobotWindow"));
    setWindowIcon(applicationIcon(QStringLiteral("tessadrive-virtual-robot")));
    view_ = new RobotView(this);
    heldNotice_ = new SpokenNotice(this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(createSidePanel());
    colourWarnings();

    connect(&line, &PtyEndpoint::opened, this, &RobotWindow::showOpened);
    connect(&line, &PtyEndpoint::byteReceived, this, &RobotWindow::showByte);
    connect(&line, &PtyEndpoint::lineSettingsChanged, this, &RobotWindow::showLineSettings);
    connect(&line, &PtyEndpoint::closed, this, &RobotWindow::showClosed);
    connect(&line, &PtyEndpoint::failed, this, &RobotWindow::showFailure);
    connect(view_, &RobotView::wallChanged, this, &RobotWindow::showWall);
    connect(putBack_, &QPushButton::clicked, view_, &RobotView::putBack);

    auto* portsWatch = new PortsWatch(QFileInfo(link.path()).absolutePath(), this);
    connect(portsWatch, &PortsWatch::portsMayHaveChanged, this, &RobotWindow::showPort);
    showPort();
}

RobotWindow::~RobotWindow() = default;

QWidget* RobotWindow::createSidePanel() {
    auto* panel = new QWidget(this);
    panel->setFixedWidth(sidePanelWidth);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    portNumber_ = addLabel(layout, "portNumber");
    QFont large = portNumber_->font();
    large.setPointSizeF(large.pointSizeF() * 1.8);
    large.setBold(true);
    portNumber_->setFont(large);
    portHint_ = addLabel(layout, "portHint");
    closingNotice_ = addNotice(layout, "closingNotice");
    layout->addSpacing(8);
    // A status the keyboard can reach: a screen reader says its new words when they change.
    command_ = addLabel(layout, "command", tr("Holding: %1").arg(commandName(view_->command())));
    command_->setFocusPolicy(Qt::TabFocus);
    wallSign_ = addNotice(layout, "wallSign");
    byteCount_ = addLabel(layout, "byteCount", tr("Bytes received: %1").arg(sentenceNumber(0)));
    lineSettings_ = addLabel(layout, "lineSettings",
                             tr("Line: not set yet; it shows when the panel opens the port."));
    lineWarning_ = addNotice(layout, "lineWarning");
    putBack_ = new QPushButton(tr("&Put back"), panel);
    putBack_->setObjectName(QStringLiteral("putBack"));
    putBack_->setToolTip(tr("Set the robot at the middle of the floor again and clear its trail"));
    putBack_->setAccessibleDescription(putBack_->toolTip());
    layout->addWidget(putBack_, 0, Qt::AlignLeft);
    layout->addSpacing(8);
    QLabel* logTitle = addLabel(layout, "logTitle", tr("Last commands:"));

    log_ = new QPlainTextEdit(panel);
    log_->setObjectName(QStringLiteral("log"));
    log_->setReadOnly(true);
    log_->setMaximumBlockCount(logLines);
    log_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    log_->setAccessibleName(tr("Last commands"));
    // Whole lines: a screen reader reads the line at the cursor, not a wrapped piece of it.
    log_->setLineWrapMode(QPlainTextEdit::NoWrap);
    logTitle->setBuddy(log_);
    layout->addWidget(log_, 1);
    return panel;
}

void RobotWindow::changeEvent(QEvent* event) {
    // Follows a switch between light and dark themes while the window is open. Recolouring sets
    // the palettes of the labels, not of the window, so it does not bring the window back here.
    if (event->type() == QEvent::PaletteChange)
        colourWarnings();
    QWidget::changeEvent(event);
}

void RobotWindow::colourWarnings() {
    const QColor red = warningColour(palette().color(QPalette::Window));
    for (QLabel* notice : {closingNotice_, wallSign_, lineWarning_}) {
        // Starts from the label's own palette and changes only the text colour, so the other
        // colours stay as they were.
        QPalette colours = notice->palette();
        colours.setColor(QPalette::WindowText, red);
        notice->setPalette(colours);
    }
}

void RobotWindow::showPort() {
    const int number = link_.number();
    if (number == 0) {
        setWindowTitle(tr("Tessadrive virtual robot"));
        portNumber_->setText(tr("No port number"));
        portHint_->setText(
            withUnbrokenPaths(tr("The panel does not count %1 among its ports now. Check that the "
                                 "panel and the virtual robot run with the same XDG_RUNTIME_DIR.")
                                  .arg(link_.path())));
        return;
    }
    setWindowTitle(tr("Tessadrive virtual robot – port %1").arg(number));
    portNumber_->setText(tr("Port %1").arg(number));
    if (line_.isOpenElsewhere())
        portHint_->setText(withUnbrokenPaths(
            (opener_.kind == PortOpener::Kind::Panel
                 ? tr("The panel has the port open. The port is %1, linked as %2.")
                 : tr("A program other than the panel has the port open. The port is %1, linked "
                      "as %2."))
                .arg(link_.device(), link_.name())));
    else
        portHint_->setText(
            withUnbrokenPaths(tr("Type %1 into the Port No. box of the panel and click Open. The "
                                 "port is %2, linked as %3.")
                                  .arg(number)
                                  .arg(link_.device(), link_.name())));
}

void RobotWindow::showOpened(const QTime& time) {
    closingNotice_->hide();
    opener_ = openerOf(line_.device());
    log(time, openedNews(opener_));
    showPort();
}

void RobotWindow::showClosed(const QTime& time) {
    const QString news = closedNews(view_->command(), opener_);
    log(time, news);
    if (isMoving(view_->command()))
        showNotice(closingNotice_, news);
    showPort();
}

void RobotWindow::showByte(char byte, const QTime& time) {
    ++bytes_;
    byteCount_->setText(tr("Bytes received: %1").arg(sentenceNumber(bytes_)));
    log(time, byteMeaning(byte));
    if (const auto command = driveCommandFromByte(byte)) {
        const QString held = tr("Holding: %1").arg(commandName(*command));
        // Spoken once for each change of command, however often the same one arrives.
        if (*command != view_->command())
            heldNotice_->say(held);
        view_->drive(*command);
        command_->setText(held);
    }
}

void RobotWindow::showLineSettings(const LineSettings& settings, const QTime& time) {
    lineSettings_->setText(tr("Line: %1").arg(lineDescription(settings)));
    if (suitsRobot(settings))
        lineWarning_->hide();
    else
        showNotice(lineWarning_, lineWarning(settings));
    log(time, lineNews(settings));
}

void RobotWindow::showWall(std::optional<motion::Wall> wall) {
    if (wall)
        showNotice(wallSign_, wallSign(*wall));
    else
        wallSign_->hide();
}

void RobotWindow::showFailure(const QString& sentence) {
    showNotice(lineWarning_, withUnbrokenPaths(sentence));
    log(QTime::currentTime(), sentence);
}

void RobotWindow::log(const QTime& time, const QString& text) {
    log_->appendPlainText(logLine(time, text));
}

} // namespace tessadrive
