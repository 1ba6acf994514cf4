#include "form1_accessible.h"

#include "form1.h"
#include "heading_label.h"
#include "spoken_notice/label_accessible.h"

#include <QAccessibleWidget>

namespace tessadrive {

namespace {

QAccessibleInterface* form1Accessible(const QString& /*className*/, QObject* object) {
    // Without this a top-level widget is a filler, and a screen reader's "read the title" is mute.
    if (auto* form = qobject_cast<Form1*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* heading = qobject_cast<HeadingLabel*>(object))
        return new LabelAccessible(heading, QAccessible::Heading);
    return nullptr;
}

} // namespace

void installForm1Accessibility() {
    // The initializer of a local static runs once, so later calls do not register the factory
    // again.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(form1Accessible);
        return true;
    }();
}

} // namespace tessadrive
