#include "link/device_access.h"
#include "posix/file_descriptor.h"
#include "support/foreign_runtime.h"
#include "support/port_lookup.h"
#include "support/pseudo_terminal.h"
#include "support/shown_form1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tessadrive;

// Links in the ports folder decide where the panel writes. One that leads to anything but a
// terminal must be refused at Open with a sentence, and whatever it leads to must stay untouched.
class PortsFolderTest : public QObject {
    Q_OBJECT

private slots:
    void shouldRefuseALinkToNoTerminalAndNeverWriteToIt_data() {
        QTest::addColumn<QString>("make");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("regular file") << "file"
                                      << "is not a serial port: its link points to a regular file";
        QTest::newRow("folder") << "folder"
                                << "is not a serial port: its link points to a folder";
        QTest::newRow("pipe with a reader") << "fifo"
                                            << "is not a serial port: its link points to a pipe";
        QTest::newRow("pipe nobody reads") << "lonely fifo"
                                           << "is not a serial port: its link points to a pipe";
        QTest::newRow("device that is no terminal")
            << "/dev/null"
            << "is not a serial port: its link points to a device that is not a terminal";
        // Offered: the program behind it runs on, though its device is not there.
        QTest::newRow("dangling") << "nothing"
                                  << "is still offered, but its link leads to a device that is "
                                     "not there: restart the program that offers it";
        QTest::newRow("dangling, not offered")
            << "nothing, not offered"
            << "is not offered any more: the program that offered it has ended and left its link "
               "behind";
        QTest::newRow("loop of links") << "loop"
                                       << "is not a serial port: its link leads into a loop of "
                                          "links. Remove the link";
    }
    void shouldRefuseALinkToNoTerminalAndNeverWriteToIt() {
        QFETCH(QString, make);
        QFETCH(QString, sentence);
        const QTemporaryDir scratch;
        QString target = scratch.path() + "/target";
        const QByteArray content = "left alone";
        FileDescriptor reader;
        if (make == "file") {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        } else if (make == "folder") {
            QVERIFY(QDir().mkdir(target));
        } else if (make.endsWith("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
            if (make == "fifo")
                reader = FileDescriptor(
                    ::open(QFile::encodeName(target).constData(), O_RDONLY | O_NONBLOCK));
        } else if (make == "loop") {
            QVERIFY(QFile::link(target + "-again", target));
            QVERIFY(QFile::link(target, target + "-again"));
        } else if (make.startsWith('/')) {
            target = make;
        }
        // Read now: QFileInfo fetches what it is asked for only when first asked.
        const QDateTime modifiedBefore = QFileInfo(target).lastModified();

        testing::ShownForm1 panel;
        const QStringList& texts = panel.catcher.texts;
        const int number = panel.typePortOf(target);
        if (make.endsWith(", not offered"))
            panel.runtime.endOffer("robot");
        QTest::mouseClick(panel.button(1), Qt::LeftButton);

        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts[0].startsWith(QStringLiteral("Port %1 (").arg(number)),
                 qPrintable(texts[0]));
        QVERIFY2(texts[0].contains(sentence), qPrintable(texts[0]));
        QVERIFY(panel.showsClosed());

        if (make == "file") {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), content);
            QCOMPARE(QFileInfo(target).lastModified(), modifiedBefore);
        }
        if (reader.isValid()) {
            char byte = 0;
            QCOMPARE(::read(reader.get(), &byte, 1), ssize_t(0)); // no byte arrived
        }
        // No lock is left behind for what was refused.
        QVERIFY2(!QFile::exists(lockFilePath(target)), qPrintable(lockFilePath(target)));
    }

    // What this user may not look into is said, not passed over in silence.
    void shouldSayWhatThisUserMayNotLookInto_data() {
        QTest::addColumn<QString>("closed");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("link through a folder you may not enter")
            << "the link's folder" << 0700
            << "Port %1 (%2) cannot be used: its link leads through a folder you may not enter. "
               "Point the link at a device you may use, or ask the computer's administrator for "
               "access to that folder.";
        const QString unreadable = "The virtual ports folder %3 cannot be read, so none of its "
                                   "ports are counted: make %4 yours to read with \"chmod 700 "
                                   "%4\".";
        QTest::newRow("ports folder closed") << "ports folder" << 0000 << unreadable;
        QTest::newRow("ports folder that may not be listed")
            << "ports folder" << 0300 << unreadable;
        QTest::newRow("ports folder that may not be reached")
            << "tessadrive folder" << 0600 << unreadable;
    }
    void shouldSayWhatThisUserMayNotLookInto() {
        QFETCH(QString, closed);
        QFETCH(int, mode);
        QFETCH(QString, sentence);
        if (const QString why = testing::ForeignRuntime::whyImpossible(); !why.isEmpty())
            QSKIP(qPrintable(why)); // root may look into everything
        testing::PseudoTerminal line;
        QCOMPARE(::chmod(QFile::encodeName(line.device()).constData(), 0666), 0);
        testing::ForeignRuntime runtime(QStringLiteral(PORT_PROBE));
        const QTemporaryDir scratch(QStringLiteral("/tmp/tessadrive-closed-XXXXXX"));
        const QString device = scratch.path() + "/device";
        QVERIFY(QFile::link(line.device(), device));
        const QString link =
            runtime.linkPort("robot", closed == "the link's folder" ? device : line.device());
        const int number = testing::ForeignRuntime::firstPortNumber();
        const QString folder = closed == "the link's folder" ? scratch.path()
                               : closed == "ports folder"    ? runtime.portsFolder()
                                                             : runtime.runtime() + "/tessadrive";
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), static_cast<mode_t>(mode)), 0);

        const QString told = runtime.tryToOpen(link);
        const QString expected = sentence.replace("%1", QString::number(number))
                                     .replace("%2", link)
                                     .replace("%3", runtime.portsFolder())
                                     .replace("%4", folder);
        QVERIFY2(told.startsWith(QStringLiteral("There is no port ")) ? told.endsWith(expected)
                                                                      : told == expected,
                 qPrintable(told));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
    }
};

QTEST_MAIN(PortsFolderTest)
#include "tst_ports_folder.moc"
