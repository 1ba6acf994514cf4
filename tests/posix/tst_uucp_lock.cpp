#include "posix/pseudo_terminal_pair.h"
#include "posix/uucp_lock.h"

#include <QFile>
#include <QTest>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace tessadrive;

namespace {

// A device of this test's own, whose lock file no other program would touch; /tmp is among the
// folders the lock is looked for in, and one anybody may write to.
std::string deviceNamed(const char* name) {
    return "/dev/tst_uucp_lock_" + std::to_string(::getpid()) + "_" + name;
}

QString lockOf(const std::string& device) {
    return QStringLiteral("/tmp/LCK..") + QString::fromStdString(device.substr(5));
}

// A lock file of `device` that holds `content`, removed with the object.
class LockFile {
public:
    LockFile(const std::string& device, const QByteArray& content)
        : path_(lockOf(device)) {
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path_));
    }
    ~LockFile() { QFile::remove(path_); }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

private:
    QString path_;
};

// A pair as a maker hands it out, that tells how many of its kind are alive.
struct Pair {
    explicit Pair(std::string name, int* alive)
        : device(std::move(name))
        , alive_(alive, [](int* count) { --*count; }) {
        ++*alive;
    }
    std::string device;

private:
    std::shared_ptr<int> alive_;
};

} // namespace

// A pseudo-terminal number is passed over while a running program's lock file still names it, so
// that the code under test never sees a port "in use" that the test has just made.
class UucpLockTest : public QObject {
    Q_OBJECT

private slots:
    void shouldTellALockOfARunningProgram_data() {
        QTest::addColumn<bool>("written");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("locked");
        QTest::newRow("no lock file") << false << QByteArray() << false;
        QTest::newRow("this process") << true << QByteArray::number(::getpid()) + "\n" << true;
        QTest::newRow("this process, padded with blanks")
            << true << "      " + QByteArray::number(::getpid()) + "\n"
            << true;
        QTest::newRow("a process that has ended") << true << QByteArray("2147483647\n") << false;
        QTest::newRow("still being written") << true << QByteArray() << true;
        QTest::newRow("not a number") << true << QByteArray("garbage\n") << true;
    }
    void shouldTellALockOfARunningProgram() {
        QFETCH(bool, written);
        QFETCH(QByteArray, content);
        QFETCH(bool, locked);
        const std::string device = deviceNamed("tell");
        std::unique_ptr<LockFile> lock;
        if (written)
            lock = std::make_unique<LockFile>(device, content);
        QCOMPARE(lockedByARunningProgram(device), locked);
    }

    // The pairs passed over stay made until a free one comes, so that the system cannot hand out
    // their numbers again in the meantime; after 16 of them the next is taken as it is, and a
    // pair that could not be made comes back at once.
    void shouldTakeTheFirstPairWithAFreeNumber_data() {
        QTest::addColumn<int>("lockedBeforeFree");
        QTest::addColumn<int>("taken");
        QTest::newRow("the first is free") << 0 << 0;
        QTest::newRow("two locked, then a free one") << 2 << 2;
        QTest::newRow("more locked than are held aside") << 20 << 16;
    }
    void shouldTakeTheFirstPairWithAFreeNumber() {
        QFETCH(int, lockedBeforeFree);
        QFETCH(int, taken);
        std::vector<std::string> devices;
        std::vector<std::unique_ptr<LockFile>> locks;
        for (int made = 0; made <= lockedBeforeFree; ++made) {
            devices.push_back(deviceNamed(std::to_string(made).c_str()));
            if (made < lockedBeforeFree)
                locks.push_back(
                    std::make_unique<LockFile>(devices.back(), QByteArray::number(::getpid())));
        }
        int alive = 0;
        int mostAlive = 0;
        std::size_t next = 0;
        const Pair pair = pairOfAFreeNumber(
            [&] {
                mostAlive = std::max(mostAlive, alive + 1);
                return Pair(devices.at(next++), &alive);
            },
            [](const Pair& made) { return made.device; });
        QCOMPARE(pair.device, devices.at(static_cast<std::size_t>(taken)));
        QCOMPARE(mostAlive, taken + 1);
        QCOMPARE(alive, 1);
    }

    void shouldHandBackAPairThatCouldNotBeMade() {
        int made = 0;
        int alive = 0;
        const Pair pair = pairOfAFreeNumber(
            [&] {
                ++made;
                return Pair({}, &alive);
            },
            [](const Pair& failed) { return failed.device; });
        QVERIFY(pair.device.empty());
        QCOMPARE(made, 1);
    }
};

QTEST_MAIN(UucpLockTest)
#include "tst_uucp_lock.moc"
