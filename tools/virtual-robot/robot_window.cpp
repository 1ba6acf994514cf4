#include "robot_window.h"

#include "line_report.h"
#include "link/sentence_number.h"
#include "log_line.h"
#include "port_link.h"
#include "pty_endpoint.h"
#include "robot_view.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tessadrive {

namespace {

constexpr int logLines = 200;
constexpr int sidePanelWidth = 320;

QLabel* addLabel(QVBoxLayout* layout, const char* name, const QString& text = {}) {
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
    return label;
}

} // namespace

RobotWindow::RobotWindow(PtyEndpoint& line, const PortLink& link, QWidget* parent)
    : QWidget(parent)
    , link_(link) {
    setObjectName(QStringLiteral("RobotWindow"));
    view_ = new RobotView(this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(createSidePanel());

    connect(&line, &PtyEndpoint::byteReceived, this, &RobotWindow::showByte);
    connect(&line, &PtyEndpoint::lineSettingsChanged, this, &RobotWindow::showLineSettings);
    connect(&line, &PtyEndpoint::failed, this, &RobotWindow::showFailure);
    showPort();
}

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
    layout->addSpacing(8);
    command_ = addLabel(layout, "command", tr("Holding: %1").arg(commandName(view_->command())));
    byteCount_ = addLabel(layout, "byteCount", tr("Bytes received: %1").arg(sentenceNumber(0)));
    lineSettings_ =
        addLabel(layout, "lineSettings", tr("Line: not known yet; it shows with the first byte."));
    lineWarning_ = addLabel(layout, "lineWarning");
    lineWarning_->setStyleSheet(QStringLiteral("color: #b00020; font-weight: bold;"));
    lineWarning_->hide();
    layout->addSpacing(8);
    addLabel(layout, "logTitle", tr("Last commands:"));

    log_ = new QPlainTextEdit(panel);
    log_->setObjectName(QStringLiteral("log"));
    log_->setReadOnly(true);
    log_->setMaximumBlockCount(logLines);
    log_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(log_, 1);
    return panel;
}

void RobotWindow::changeEvent(QEvent* event) {
    // Ports plugged in or taken away since change the numbers; look again when the user looks.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        showPort();
    QWidget::changeEvent(event);
}

void RobotWindow::showPort() {
    const int number = link_.number();
    if (number == 0) {
        setWindowTitle(tr("Tessadrive virtual robot"));
        portNumber_->setText(tr("No port number"));
        portHint_->setText(tr("The panel does not count %1 among its ports now. Check that the "
                              "panel and the virtual robot run with the same XDG_RUNTIME_DIR.")
                               .arg(link_.path()));
        return;
    }
    setWindowTitle(tr("Tessadrive virtual robot – port %1").arg(number));
    portNumber_->setText(tr("Port %1").arg(number));
    portHint_->setText(tr("Type %1 into the Port No. box of the panel and click Open. The port is "
                          "%2, linked as %3.")
                           .arg(number)
                           .arg(link_.device(), link_.name()));
}

void RobotWindow::showByte(char byte, const QTime& time) {
    ++bytes_;
    byteCount_->setText(tr("Bytes received: %1").arg(sentenceNumber(bytes_)));
    log_->appendPlainText(logLine(time, byteMeaning(byte)));
    if (const auto command = driveCommandFromByte(byte)) {
        view_->drive(*command);
        command_->setText(tr("Holding: %1").arg(commandName(*command)));
    }
}

void RobotWindow::showLineSettings(const LineSettings& settings, const QTime& time) {
    lineSettings_->setText(tr("Line: %1").arg(lineDescription(settings)));
    lineWarning_->setText(lineWarning(settings));
    lineWarning_->setVisible(!suitsRobot(settings));
    log_->appendPlainText(logLine(time, lineNews(settings)));
}

void RobotWindow::showFailure(const QString& sentence) {
    lineWarning_->setText(sentence);
    lineWarning_->show();
    log_->appendPlainText(logLine(QTime::currentTime(), sentence));
}

} // namespace tessadrive
