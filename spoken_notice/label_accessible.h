#pragma once

#include <QAccessibleWidget>
#include <QLabel>

namespace tessadrive {

// A label in a role of its own (a heading, a notification) as a screen reader meets it: named
// after its text, which is what it says, unless it was given a name of its own.
class LabelAccessible : public QAccessibleWidget {
public:
    LabelAccessible(QLabel* label, QAccessible::Role role)
        : QAccessibleWidget(label, role) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

} // namespace tessadrive
