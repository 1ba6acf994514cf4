#include "link/device_access.h"
#include "posix/file_descriptor.h"
#include "support/port_lookup.h"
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
        QTest::newRow("dangling") << "nothing"
                                  << "is gone: the program that offered it has ended";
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
        } else if (make.startsWith('/')) {
            target = make;
        }
        // Read now: QFileInfo fetches what it is asked for only when first asked.
        const QDateTime modifiedBefore = QFileInfo(target).lastModified();

        testing::ShownForm1 panel;
        const QStringList& texts = panel.catcher.texts;
        const int number = panel.typePortOf(target);
        QTest::mouseClick(panel.button(1), Qt::LeftButton);

        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts[0].startsWith(QStringLiteral("Port %1 (").arg(number)),
                 qPrintable(texts[0]));
        QVERIFY2(texts[0].contains(sentence), qPrintable(texts[0]));
        QVERIFY(panel.button(1)->isEnabled());
        QVERIFY(!panel.button(2)->isEnabled());
        QVERIFY(!panel.button(3)->isEnabled());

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
};

QTEST_MAIN(PortsFolderTest)
#include "tst_ports_folder.moc"
