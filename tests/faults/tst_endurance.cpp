#include "link/device_access.h"
#include "support/port_lookup.h"
#include "support/pseudo_terminal.h"
#include "support/shown_form1.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <malloc.h>

using namespace tessadrive;
using namespace std::chrono_literals;

namespace {

// What a long session could leave behind: open files, lock files, memory.
struct Footprint {
    qsizetype openFiles = 0;
    qsizetype lockFiles = 0; // held by this process
    qint64 residentKiB = 0;
    qint64 heapInUse = 0;

    static Footprint now(const QString& lockFolder) {
        Footprint footprint;
        footprint.openFiles = QDir("/proc/self/fd")
                                  .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                                  .size();
        // The lock folder is shared with every other program: count the locks this one holds.
        for (const QFileInfo& lock : QDir(lockFolder).entryInfoList({"LCK..*"}, QDir::Files)) {
            const auto holder = lockHolder(lock.absoluteFilePath());
            if (holder && holder->pid == QCoreApplication::applicationPid())
                ++footprint.lockFiles;
        }
        QFile status("/proc/self/status");
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& entry : status.readAll().split('\n')) {
                if (entry.startsWith("VmRSS:"))
                    footprint.residentKiB = entry.mid(6).trimmed().split(' ').value(0).toLongLong();
            }
        }
        footprint.heapInUse = static_cast<qint64>(::mallinfo2().uordblks);
        return footprint;
    }
};

// Under AddressSanitizer freed memory is held back on purpose, so the resident size grows with
// every allocation; there LeakSanitizer finds what leaks instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool memoryIsMeasurable = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool memoryIsMeasurable = false;
#else
constexpr bool memoryIsMeasurable = true;
#endif
#else
constexpr bool memoryIsMeasurable = true;
#endif

} // namespace

// Long sessions through the real window: every byte arrives in order, and nothing is left behind.
class EnduranceTest : public QObject {
    Q_OBJECT

private:
    void checkNothingLeftBehind(const Footprint& before, const Footprint& after) {
        QCOMPARE(after.openFiles, before.openFiles);
        QCOMPARE(after.lockFiles, before.lockFiles);
        if (!memoryIsMeasurable)
            return;
        // Generous: a leak of a kilobyte per cycle or click still shows.
        QVERIFY2(
            after.residentKiB - before.residentKiB < 4096,
            qPrintable(
                QStringLiteral("%1 KiB -> %2 KiB").arg(before.residentKiB).arg(after.residentKiB)));
        QVERIFY2(after.heapInUse - before.heapInUse < qint64{512} * 1024,
                 qPrintable(QStringLiteral("%1 -> %2 bytes in use")
                                .arg(before.heapInUse)
                                .arg(after.heapInUse)));
    }

    // Where the line's lock file goes, with every other program's.
    QString lockFolder() const { return QFileInfo(lockFilePath(line_->device())).absolutePath(); }

    std::unique_ptr<testing::PseudoTerminal> line_;
    std::unique_ptr<testing::ShownForm1> panel_;

private slots:
    void init() {
        line_ = std::make_unique<testing::PseudoTerminal>();
        panel_ = std::make_unique<testing::ShownForm1>();
        QVERIFY(QTest::qWaitForWindowExposed(&panel_->form));
        QVERIFY(panel_->typePortOf(line_->device()) > 0);
    }
    void cleanup() {
        panel_.reset();
        line_.reset();
    }

    void shouldOpenAndCloseAThousandTimes() {
        // Every so often a cycle sends, so that closing also waits for a last byte.
        const auto cycle = [this](int round, QByteArray& expected) {
            QTest::mouseClick(panel_->button(1), Qt::LeftButton);
            if (round % 50 == 0) {
                QTest::mouseClick(panel_->button(7), Qt::LeftButton);
                expected += 'S';
            }
            QTest::mouseClick(panel_->button(2), Qt::LeftButton);
        };
        QByteArray expected;
        for (int round = 0; round < 20; ++round)
            cycle(round, expected);
        QCOMPARE(line_->readExactly(expected.size()), expected);
        expected.clear();

        const Footprint before = Footprint::now(lockFolder());
        QByteArray received;
        for (int round = 0; round < 1000; ++round) {
            cycle(round, expected);
            if (round % 100 == 99)
                received += line_->readExactly(expected.size() - received.size());
        }
        const Footprint after = Footprint::now(lockFolder());

        QCOMPARE(panel_->catcher.texts, QStringList());
        QCOMPARE(received, expected);
        QCOMPARE(line_->readAllWritten(), QByteArray());
        QVERIFY(panel_->showsClosed());
        checkNothingLeftBehind(before, after);
    }

    void shouldDeliverTenThousandClicksInOrder() {
        const QByteArray letters = "FBLRS";
        // A walk over the five buttons that repeats each now and then, in a fixed order.
        const auto indexOf = [](int click) { return 3 + (click * 7 + click / 3) % 5; };
        QTest::mouseClick(panel_->button(1), Qt::LeftButton);
        for (int click = 0; click < 200; ++click)
            QTest::mouseClick(panel_->button(indexOf(click)), Qt::LeftButton);
        QTest::mouseClick(panel_->button(2), Qt::LeftButton);
        QCOMPARE(line_->readExactly(200).size(), 200);

        const Footprint before = Footprint::now(lockFolder());
        QTest::mouseClick(panel_->button(1), Qt::LeftButton);
        QByteArray expected;
        QByteArray received;
        for (int click = 0; click < 10'000; ++click) {
            const int index = indexOf(click);
            QTest::mouseClick(panel_->button(index), Qt::LeftButton);
            expected += letters[index - 3];
            if (click % 1000 == 999)
                received += line_->readExactly(expected.size() - received.size());
        }
        const Footprint open = Footprint::now(lockFolder());
        QTest::mouseClick(panel_->button(2), Qt::LeftButton);
        const Footprint after = Footprint::now(lockFolder());

        QCOMPARE(panel_->catcher.texts, QStringList());
        // While open, the port holds its device and its lock file, and nothing more.
        QCOMPARE(open.openFiles, before.openFiles + 2);
        QCOMPARE(open.lockFiles, before.lockFiles + 1);
        QCOMPARE(received.size(), expected.size());
        QCOMPARE(received, expected);
        QCOMPARE(line_->readAllWritten(), QByteArray());
        checkNothingLeftBehind(before, after);
    }
};

QTEST_MAIN(EnduranceTest)
#include "tst_endurance.moc"
