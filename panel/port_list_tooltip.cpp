#include "port_list_tooltip.h"

#include "port_status_text.h"

#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace tessadrive {

void PortListToolTip::watch(QWidget* widget) {
    widget->installEventFilter(this);
}

bool PortListToolTip::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    // A tooltip that looks like markup is shown as markup, and the list names links and devices
    // that anyone may name: a link called "x<br><font size=6>" must not forge a line.
    QString text = port_status::portListText();
    if (Qt::mightBeRichText(text))
        text = QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(text.toHtmlEscaped());
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, widget, widget->rect());
    return true;
}

} // namespace tessadrive
