#include "port_list_tooltip.h"

#include "link/serial_port.h"
#include "port_status_text.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QTextDocument>
#include <QToolTip>

namespace tessadrive {

namespace {

// "Port 2 is open: /dev/pts/1, virtual port robot": the port in use, whatever the numbers are
// now.
QString openPortText(const SerialPort& port) {
    if (port.openedPort().description.isEmpty())
        return PortListToolTip::tr("Port %1 is open: %2")
            .arg(QString::number(port.commPort()), port.shownName());
    return PortListToolTip::tr("Port %1 is open: %2, %3")
        .arg(QString::number(port.commPort()), port.shownName(), port.openedPort().description);
}

} // namespace

PortListToolTip::PortListToolTip(const SerialPort& port, QLineEdit* box, QObject* parent)
    : QObject(parent)
    , port_(port)
    , box_(box) {
    watch(box);
}

void PortListToolTip::watch(QWidget* widget) {
    widget->installEventFilter(this);
}

bool PortListToolTip::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    QString text =
        watched == box_ && port_.portOpen() ? openPortText(port_) : port_status::portListText();
    if (!widget->toolTip().isEmpty())
        text += QLatin1Char('\n') + widget->toolTip();
    // A tooltip that looks like markup is shown as markup, and the list names links and devices
    // that anyone may name: a link called "x<br><font size=6>" must not forge a line.
    if (Qt::mightBeRichText(text))
        text = QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(text.toHtmlEscaped());
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, widget, widget->rect());
    return true;
}

} // namespace tessadrive
