#include "robot_accessibility.h"

#include "robot_view.h"
#include "robot_window.h"
#include "spoken_notice/label_accessible.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace tessadrive {

namespace {

constexpr const char* noticeProperty = "tessadriveNotice";

QAccessibleInterface* robotInterface(const QString& /*key*/, QObject* object) {
    // A frame, as a top-level window should be: a screen reader's "read the title" needs one.
    if (auto* window = qobject_cast<RobotWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (auto* view = qobject_cast<RobotView*>(object))
        return new QAccessibleWidget(view, QAccessible::Graphic);
    if (auto* label = qobject_cast<QLabel*>(object);
        label && label->property(noticeProperty).toBool())
        return new LabelAccessible(label, QAccessible::Notification);
    return nullptr;
}

} // namespace

void installRobotAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(robotInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void makeNotice(QLabel* label) {
    label->setProperty(noticeProperty, true);
    label->setFocusPolicy(Qt::TabFocus);
}

} // namespace tessadrive
