#pragma once

#include "panel_environment.h"
#include "support/child_process.h"
#include "support/form1_layout.h"
#include "xdotool.h"

#include <QProcess>
#include <QTest>
#include <chrono>

namespace tessadrive::testing {

// The real panel on a test's own X server, used as a user uses it: clicked at the places of its
// controls, a port number typed into its box. It ends with the object.
class PanelWindow {
public:
    explicit PanelWindow(const Xdotool& xdotool)
        : xdotool_(xdotool) {}
    ~PanelWindow() { endChild(process); }

    PanelWindow(const PanelWindow&) = delete;
    PanelWindow& operator=(const PanelWindow&) = delete;

    // Starts the panel on `display` and waits up to `timeout` for its window (programs start
    // slowly under emulation); empty, or why it did not come.
    QString start(const QString& display, std::chrono::milliseconds timeout) {
        process.setProcessEnvironment(panelEnvironment(display));
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        startChild(process, QStringLiteral(TESSADRIVE_PROGRAM), {});
        if (!process.waitForStarted(10000))
            return process.errorString();
        QList<XWindow> windows;
        if (!QTest::qWaitFor([&] { return !(windows = xdotool_.windowsTitled(title)).isEmpty(); },
                             static_cast<int>(timeout.count())))
            return QStringLiteral("the panel's window did not appear");
        window = windows.first();
        return {};
    }

    bool click(const char* control) const {
        return xdotool_.click(window, placeOf(control).center());
    }
    bool typeIntoBox(const QString& text) const {
        return click("Text1") && xdotool_.key("ctrl+a") && xdotool_.type(text);
    }

    static inline const QString title = QStringLiteral("Tessadrive");
    QProcess process;
    XWindow window = 0;

private:
    const Xdotool& xdotool_;
};

} // namespace tessadrive::testing
