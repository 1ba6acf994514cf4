#pragma once

#include "message_box_catcher.h"
#include "panel/form1.h"
#include "port_lookup.h"
#include "private_runtime.h"
#include "pseudo_terminal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tessadrive::testing {

// Form1 on the screen with a ports folder of its own, every message box it brings up caught and
// closed. The members go in reverse order: the window first, the folder last.
struct ShownForm1 {
    ShownForm1() { form.show(); }

    // The control named `name`, the window itself as "Form1"; a test that asks for a control the
    // window lacks ends there.
    template <typename Control = QWidget> Control* control(const QString& name) {
        QObject* found = name == QLatin1String("Form1") ? &form : form.findChild<QObject*>(name);
        auto* control = qobject_cast<Control*>(found);
        if (!control)
            qFatal("Form1 has no control %s of that kind", qPrintable(name));
        return control;
    }

    // Command1 (Open) to Command7 (Stop).
    QPushButton* button(int index) const {
        return form.findChild<QPushButton*>(QStringLiteral("Command%1").arg(index));
    }

    // The panel's two states, as all seven buttons show them, Command1 first.
    static inline const QList<bool> openState{false, true, true, true, true, true, true};
    static inline const QList<bool> closedState{true, false, false, false, false, false, false};
    bool showsOpen() const { return enabledFlags() == openState; }
    bool showsClosed() const { return enabledFlags() == closedState; }
    QList<bool> enabledFlags() const {
        QList<bool> flags;
        for (int index = 1; index <= 7; ++index)
            flags << button(index)->isEnabled();
        return flags;
    }

    // Links `device` into the ports folder as `name` and types the number the panel gives it into
    // the box, as a user would; returns that number, or 0 when the panel does not count the link.
    int typePortOf(const QString& device, const QString& name = QStringLiteral("robot")) {
        const int number = portNumberOf(runtime.linkPort(name, device));
        form.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QString::number(number));
        return number;
    }

    // Types the number of `line` linked as `name` and clicks Open, which must succeed: nothing
    // reported, the Open state shown. Check QTest::currentTestFailed() after it where it matters.
    void openPortOf(const PseudoTerminal& line, const QString& name = QStringLiteral("robot")) {
        QVERIFY(typePortOf(line.device(), name) > 0);
        const qsizetype reports = catcher.texts.size();
        QTest::mouseClick(button(1), Qt::LeftButton);
        QVERIFY2(catcher.texts.size() == reports, qPrintable(catcher.texts.join('\n')));
        QVERIFY(showsOpen());
    }

    PrivateRuntime runtime;
    MessageBoxCatcher catcher;
    Form1 form;
};

} // namespace tessadrive::testing
