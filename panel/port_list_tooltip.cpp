/*
 * Answers the tooltip event of a watched widget with a freshly made port list and passes other
 * events on.
 */
#include "port_list_tooltip.h"

#include "port_status_text.h"

#include <QHelpEvent>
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
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), port_status::portListText(),
                       widget, widget->rect());
    // Stops the event here, so that the widget does not handle it as well.
    return true;
}

} // namespace tessadrive
