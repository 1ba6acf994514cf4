/*
 * Measures Form1 and the serial component inside this process, with a ByteClock as the device.
 * OpenPanel links that device as a virtual port and opens it through the form; the measures then
 * click buttons and compare their own start time with the arrival time noted by the clock's
 * thread. Between samples settle() lets pending events run, so that one sample's work does not
 * fall into the next. The idle measure ends the line, so it must come after the others that share
 * it.
 */
#include "panel_measures.h"

#include "byte_clock.h"
#include "link/serial_port.h"
#include "panel/form1.h"
#include "support/message_box_catcher.h"
#include "support/port_lookup.h"
#include "support/private_runtime.h"
#include "support/process_usage.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <stdexcept>

namespace tessadrive::bench {

namespace {

using Clock = std::chrono::steady_clock;

// The window shown and idle, as between a user's clicks.
void settle() {
    QCoreApplication::processEvents();
    // The pause gives late events time to come in; the second pass then handles them.
    QThread::usleep(300);
    QCoreApplication::processEvents();
}

QPushButton* control(QWidget& form, int index) {
    auto* button = form.findChild<QPushButton*>(QStringLiteral("Command%1").arg(index));
    if (!button)
        throw std::runtime_error("Form1 has no Command" + std::to_string(index));
    return button;
}

// Form1 on the line, opened as the user opens it.
struct OpenPanel {
    // The port number has to be in the field before Open is clicked, and the window exposed before
    // it can take a click as a user's would.
    explicit OpenPanel(ByteClock& line) {
        const int number = testing::portNumberOf(runtime.linkPort("robot", line.device()));
        form.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QString::number(number));
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            throw std::runtime_error("the window did not show");
        QTest::mouseClick(control(form, 1), Qt::LeftButton);
        failIfReported();
        settle();
    }

    // Stops the benchmark at the first message box: the figures would not be the panel's.
    void failIfReported() const {
        if (!catcher->texts.isEmpty())
            throw std::runtime_error(catcher->texts.front().toStdString());
    }

    // Members are destroyed in reverse order, so the ports folder is there before Form1 and
    // outlasts it.
    testing::PrivateRuntime runtime;
    // Closes message boxes; it polls, so the idle measurement lets it go first.
    std::unique_ptr<testing::MessageBoxCatcher> catcher =
        std::make_unique<testing::MessageBoxCatcher>();
    Form1 form;
};

// From the release of a click on `button` until its byte arrives.
Duration timeClick(QPushButton* button, ByteClock& line) {
    QTest::mousePress(button, Qt::LeftButton);
    // Read before the release, because mouseRelease runs the click's handler before it returns.
    // The press stays outside the figure.
    const Clock::time_point released = Clock::now();
    QTest::mouseRelease(button, Qt::LeftButton);
    // Takes the oldest byte in the queue, so the queue must be empty before the click; a leftover
    // byte would give a time too short or even negative.
    const auto arrival = line.next();
    if (!arrival)
        throw std::runtime_error("a click sent nothing");
    return arrival->at - released;
}

std::chrono::duration<double> processorTimeOver(std::chrono::seconds wait) {
    const auto before = testing::processorTimeUsed();
    // A running event loop rather than a sleep, so that the panel's timers and notifiers cost what
    // they would in real use.
    QEventLoop loop;
    QTimer::singleShot(wait, &loop, &QEventLoop::quit);
    loop.exec();
    return std::chrono::duration<double>(testing::processorTimeUsed() - before);
}

} // namespace

ClickFigures measureClicks(ByteClock& line, int clicks) {
    ClickFigures figures;
    {
        // The scope ends the form and its ports folder before the second half links the same
        // device again.
        OpenPanel panel(line);
        QPushButton* forward = control(panel.form, 3);
        for (int click = 0; click < clicks; ++click) {
            figures.form1Click.add(timeClick(forward, line));
            settle();
        }
        QTest::mouseClick(control(panel.form, 2), Qt::LeftButton);
    }
    line.discard();

    testing::PrivateRuntime runtime;
    SerialPort port;
    port.setSettings(QStringLiteral("9600,N,8,1"));
    port.setCommPort(
        static_cast<qint16>(testing::portNumberOf(runtime.linkPort("robot", line.device()))));
    port.setPortOpen(true);

    QWidget window;
    auto* plain = new QPushButton(QStringLiteral("Forward"), &window);
    QObject::connect(plain, &QPushButton::clicked, &port,
                     [&port] { port.setOutput(QStringLiteral("F")); });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        throw std::runtime_error("the window did not show");
    for (int click = 0; click < clicks; ++click) {
        figures.plainClick.add(timeClick(plain, line));
        settle();
    }

    // The same call as in the plain button's handler but without the mouse event, so the
    // difference between the two series is the cost of the click.
    for (int send = 0; send < clicks; ++send) {
        const Clock::time_point called = Clock::now();
        port.setOutput(QStringLiteral("F"));
        const auto arrival = line.next();
        if (!arrival)
            throw std::runtime_error("Output sent nothing");
        figures.outputAlone.add(arrival->at - called);
        settle();
    }
    port.setPortOpen(false);
    return figures;
}

OpenCloseFigures measureOpenClose(ByteClock& line, int cycles) {
    OpenPanel panel(line);
    QPushButton* open = control(panel.form, 1);
    QPushButton* close = control(panel.form, 2);
    QPushButton* stop = control(panel.form, 7);
    const auto timed = [](QPushButton* button) {
        const Clock::time_point start = Clock::now();
        QTest::mouseClick(button, Qt::LeftButton);
        return Duration(Clock::now() - start);
    };
    OpenCloseFigures figures;
    // Each cycle starts and ends with the port open.
    for (int cycle = 0; cycle < cycles; ++cycle) {
        figures.close.add(timed(close));
        settle();
        figures.open.add(timed(open));
        settle();
        QTest::mouseClick(stop, Qt::LeftButton);
        // No settle() after Stop, so that Close comes while the byte may still be on its way.
        figures.closeAfterCommand.add(timed(close));
        settle();
        // Not timed: it only brings back the open port that the next cycle starts from.
        QTest::mouseClick(open, Qt::LeftButton);
        settle();
    }
    panel.failIfReported();
    // The bytes of the Stop clicks were never taken; left there, they would answer the next
    // measure's first click.
    line.discard();
    return figures;
}

IdleFigures measureIdle(ByteClock& line, std::chrono::seconds idle, std::chrono::seconds vanished) {
    OpenPanel panel(line);
    panel.catcher.reset();
    IdleFigures figures;
    figures.idleOpen = processorTimeOver(idle);
    line.vanish();
    figures.afterVanished = processorTimeOver(vanished);

    {
        // The panel's own catcher is gone by now. This one lives only for the click, so its
        // polling stays out of the last idle figure.
        const testing::MessageBoxCatcher catcher;
        QTest::mouseClick(control(panel.form, 3), Qt::LeftButton);
        // Tied to the wording of the panel's message: a change to "went away" there has to be made
        // here too.
        if (catcher.texts.size() != 1 || !catcher.texts.front().contains(u"went away"))
            throw std::runtime_error("a click on the vanished device was not reported once");
    }
    figures.afterFailedClick = processorTimeOver(vanished);
    return figures;
}

} // namespace tessadrive::bench
