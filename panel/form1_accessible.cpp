#include "form1_accessible.h"

#include "form1.h"
#include "heading_label.h"

#include <QAccessibleWidget>

namespace tessadrive {

namespace {

class HeadingAccessible : public QAccessibleWidget {
public:
    explicit HeadingAccessible(HeadingLabel* label)
        : QAccessibleWidget(label, QAccessible::Heading) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* form1Accessible(const QString& /*className*/, QObject* object) {
    // Without this a top-level widget is a filler, and a screen reader's "read the title" is mute.
    if (auto* form = qobject_cast<Form1*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* heading = qobject_cast<HeadingLabel*>(object))
        return new HeadingAccessible(heading);
    return nullptr;
}

} // namespace

void installForm1Accessibility() {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(form1Accessible);
        return true;
    }();
}

} // namespace tessadrive
