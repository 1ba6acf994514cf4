#include "button_accessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>

namespace tessadrive {

namespace {

// A push button as Qt shows it to a screen reader, its keys included.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text();
        if (kind == QAccessible::Accelerator)
            return keyNames().value(0);
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        return state;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && widget()->isEnabled())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        return action == pressAction() ? keyNames()
                                       : QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    // In Qt's portable form, "Alt+O", as a button with a mnemonic tells its key.
    QStringList keyNames() const {
        QStringList names;
        for (const QKeySequence& key : button()->property("keys").value<QList<QKeySequence>>())
            names << key.toString(QKeySequence::PortableText);
        return names;
    }
};

QAccessibleInterface* buttonAccessible(const QString& /*className*/, QObject* object) {
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (button && button->property("keys").isValid())
        return new ButtonAccessible(button);
    return nullptr;
}

} // namespace

void installButtonAccessibility() {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(buttonAccessible);
        return true;
    }();
}

} // namespace tessadrive
