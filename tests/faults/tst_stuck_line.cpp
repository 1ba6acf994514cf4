#include "link/serial_port.h"
#include "posix/file_descriptor.h"
#include "support/port_lookup.h"
#include "support/process_usage.h"
#include "support/pseudo_terminal.h"
#include "support/shown_form1.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using namespace tessadrive;
using namespace std::chrono_literals;

// The robot's end of the line stops reading (a stuck robot, a terminal program paused) until the
// line's buffer is full. A click must then fail within the component's bounded wait, the window
// must go on, the command must not go out later, and sending must work again once the other
// side reads.
class StuckLineTest : public QObject {
    Q_OBJECT

private:
    // Writes filler into the line from a second opening of its device until the line takes
    // no more; returns how much went in. The kernel moves what was written on to the other
    // side's buffer a moment later, which makes room again, so it fills until a pause adds
    // nothing, ending with single bytes.
    static qsizetype fillLine(int writer) {
        qsizetype total = 0;
        for (qsizetype chunk = 4096;; chunk = 1) {
            const QByteArray filler(chunk, 'x');
            qsizetype added = 0;
            for (;;) {
                const ssize_t written = ::write(writer, filler.constData(), filler.size());
                if (written > 0)
                    added += written;
                else if (!(written < 0 && errno == EINTR))
                    break;
            }
            total += added;
            if (added == 0 && chunk == 1)
                return total;
            // Too short a pause leaves room, and then the click below is not stuck and fails.
            QThread::msleep(50);
        }
    }

    // Clicks `index` and returns how long the click took and how much processor time it used.
    struct Cost {
        std::chrono::milliseconds elapsed{};
        std::chrono::microseconds processorTime{};
    };
    Cost click(int index) {
        QElapsedTimer clock;
        clock.start();
        const auto before = testing::processorTimeUsed();
        QTest::mouseClick(panel_->button(index), Qt::LeftButton);
        return {std::chrono::milliseconds(clock.elapsed()), testing::processorTimeUsed() - before};
    }

    std::unique_ptr<testing::ShownForm1> panel_;

    // Opens the panel on `line` beside a second writer of its device, which has to come first:
    // the panel then takes the device for itself.
    void openBesideAWriter(testing::PseudoTerminal& line) {
        writer_ = FileDescriptor(
            ::open(qPrintable(line.device()), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
        QVERIFY(writer_.isValid());
        number_ = panel_->typePortOf(line.device());
        QTest::mouseClick(panel_->button(1), Qt::LeftButton);
        QVERIFY(panel_->showsOpen());
    }

    FileDescriptor writer_;
    int number_ = 0;

private slots:
    void init() {
        panel_ = std::make_unique<testing::ShownForm1>();
        QVERIFY(QTest::qWaitForWindowExposed(&panel_->form));
    }
    void cleanup() {
        panel_.reset();
        writer_ = FileDescriptor();
    }

    void shouldFailInBoundedTimeDropTheCommandAndRecover() {
        testing::PseudoTerminal line;
        openBesideAWriter(line);
        QVERIFY(!QTest::currentTestFailed());

        // Twice, so that a failed send is seen to leave the port as it was. Discarding what was
        // not sent flushes the line's queue, so each round fills it again.
        const QList<std::pair<int, QString>> stuckClicks{{3, "F"}, {7, "S"}};
        for (const auto& [index, letter] : stuckClicks) {
            QVERIFY2(fillLine(writer_.get()) > 0, "the line took no filler");

            // The wait is about a second: a hang check, not a speed goal.
            const Cost stuck = click(index);
            QVERIFY2(stuck.elapsed >= SerialPort::writeTimeout / 2,
                     qPrintable(QString::number(stuck.elapsed.count())));
            QVERIFY2(stuck.elapsed < 5s, qPrintable(QString::number(stuck.elapsed.count())));
            // Waiting is sleeping: the click must not spin through its second.
            QVERIFY2(stuck.processorTime < SerialPort::writeTimeout / 2,
                     qPrintable(QString::number(stuck.processorTime.count())));
            QVERIFY2(panel_->catcher.texts.value(0).startsWith(
                         QStringLiteral("Port %1 (%2) did not take the command \"%3\" within")
                             .arg(number_)
                             .arg(line.device(), letter)),
                     qPrintable(panel_->catcher.texts.join('\n')));
            QVERIFY2(panel_->catcher.texts[0].contains(
                         "so it was not sent, and any earlier commands still waiting on the line "
                         "were dropped with it, so that none arrives late"),
                     qPrintable(panel_->catcher.texts[0]));
            QCOMPARE(panel_->catcher.texts.size(), 1);
            panel_->catcher.texts.clear();
            QVERIFY(panel_->showsOpen());

            // The window goes on after such a click.
            bool timerRan = false;
            QTimer::singleShot(0, &panel_->form, [&timerRan] { timerRan = true; });
            QTRY_VERIFY_WITH_TIMEOUT(timerRan, 1000);
        }

        // The robot's end reads again: it finds filler only, and neither of the dropped commands
        // follows once the line has room: a command still held anywhere goes out with the next
        // one, before it.
        const QByteArray backlog = line.readAllWritten(writer_.get());
        QVERIFY(!backlog.isEmpty());
        QCOMPARE(backlog.count('x'), backlog.size());
        QTest::mouseClick(panel_->button(6), Qt::LeftButton);
        QCOMPARE(panel_->catcher.texts, QStringList());
        QCOMPARE(line.readThrough("R"), QByteArray("R"));

        // Closing after all that is bounded too, and the port is free again.
        QVERIFY(click(2).elapsed < 5s);
        QVERIFY(panel_->showsClosed());
        SerialPort other;
        other.setCommPort(static_cast<qint16>(number_));
        other.setPortOpen(true);
        other.setOutput("S");
        QCOMPARE(line.readThrough("S"), QByteArray("S"));
    }

    void shouldCloseInBoundedTimeWhileTheLineIsStuck() {
        testing::PseudoTerminal line;
        openBesideAWriter(line);
        QVERIFY(!QTest::currentTestFailed());
        QTest::mouseClick(panel_->button(3), Qt::LeftButton);
        QVERIFY(fillLine(writer_.get()) > 0);

        QVERIFY(click(2).elapsed < 5s);
        QVERIFY(panel_->showsClosed());
        QVERIFY(panel_->catcher.texts.isEmpty());
        QCOMPARE(line.readAllWritten(writer_.get()).left(1), QByteArray("F"));
    }
};

QTEST_MAIN(StuckLineTest)
#include "tst_stuck_line.moc"
