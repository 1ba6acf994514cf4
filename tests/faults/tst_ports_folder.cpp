#include "panel/form1.h"
#include "support/message_box_catcher.h"
#include "support/port_lookup.h"
#include "support/private_runtime.h"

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

private:
    QPushButton* button(Form1& form, int index) const {
        return form.findChild<QPushButton*>(QStringLiteral("Command%1").arg(index));
    }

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
        const testing::PrivateRuntime runtime;
        const QTemporaryDir scratch;
        QString target = scratch.path() + "/target";
        const QByteArray content = "left alone";
        int reader = -1;
        if (make == "file") {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        } else if (make == "folder") {
            QVERIFY(QDir().mkdir(target));
        } else if (make.endsWith("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
            if (make == "fifo")
                reader = ::open(QFile::encodeName(target).constData(), O_RDONLY | O_NONBLOCK);
        } else if (make.startsWith('/')) {
            target = make;
        }
        const auto closeReader = qScopeGuard([reader] {
            if (reader >= 0)
                ::close(reader);
        });
        QFileInfo before(target);

        const testing::MessageBoxCatcher catcher;
        Form1 form;
        form.show();
        const int number = testing::portNumberOf(runtime.linkPort("robot", target));
        form.findChild<QLineEdit*>("Text1")->setText(QString::number(number));
        QTest::mouseClick(button(form, 1), Qt::LeftButton);

        QCOMPARE(catcher.texts.size(), 1);
        QVERIFY2(catcher.texts[0].startsWith(QStringLiteral("Port %1 (").arg(number)),
                 qPrintable(catcher.texts[0]));
        QVERIFY2(catcher.texts[0].contains(sentence), qPrintable(catcher.texts[0]));
        QVERIFY(button(form, 1)->isEnabled());
        QVERIFY(!button(form, 2)->isEnabled());
        QVERIFY(!button(form, 3)->isEnabled());

        if (make == "file") {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), content);
            QCOMPARE(QFileInfo(target).lastModified(), before.lastModified());
        }
        if (reader >= 0) {
            char byte = 0;
            QCOMPARE(::read(reader, &byte, 1), ssize_t(0)); // no byte arrived
        }
        // No lock is left behind for what was refused.
        QVERIFY(!QFile::exists(QStringLiteral("/var/lock/LCK..") + QFileInfo(target).fileName()));
    }
};

QTEST_MAIN(PortsFolderTest)
#include "tst_ports_folder.moc"
