#include "emulated_board_process.h"
#include "link/failure.h"
#include "link/serial_port.h"
#include "posix/file_descriptor.h"
#include "support/child_process.h"
#include "support/port_lookup.h"
#include "support/private_runtime.h"

#include <QtTest>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

using namespace tessadrive;

namespace {

// Which build of the sketch the board runs.
enum class Firmware { AsShipped, StopOnSilence };

QString firmwarePath(Firmware firmware) {
    return firmware == Firmware::AsShipped
               ? QStringLiteral(TESSADRIVE_ROBOT_FIRMWARE)
               : QStringLiteral(TESSADRIVE_ROBOT_FIRMWARE_STOP_ON_SILENCE);
}

// As the board names a byte: 0x46.
QString byteName(QChar byte) {
    return QStringLiteral("0x") +
           QStringLiteral("%1").arg(byte.unicode(), 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

Q_DECLARE_METATYPE(Firmware)

// The robot's firmware on an emulated ATmega328P, its serial port a pseudo-terminal in the test's
// ports folder, driven through the panel's own serial component at the panel's settings.
class FirmwareTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::PrivateRuntime> runtime_;
    std::unique_ptr<testing::EmulatedBoardProcess> board_;
    QString link_;

    bool startBoard(Firmware firmware = Firmware::AsShipped) {
        link_ = runtime_->portPath(QStringLiteral("board"));
        board_ = std::make_unique<testing::EmulatedBoardProcess>(firmwarePath(firmware), link_);
        return board_->ready().has_value();
    }

    // Opens the board's port as the panel does, sends `text` one click at a time, and closes it
    // at once after the last: "" when all went well, else the component's sentence.
    QString sendThroughOneOpen(const QString& text,
                               const QString& settings = QStringLiteral("9600,N,8,1")) const {
        SerialPort port;
        try {
            port.setSettings(settings);
            port.setCommPort(static_cast<qint16>(testing::portNumberOf(link_)));
            port.setPortOpen(true);
            for (const QChar byte : text)
                port.setOutput(QString(byte));
            port.setPortOpen(false);
        } catch (const Failure& failure) {
            return failure.sentence();
        }
        return {};
    }

    // The board's device opened directly, for what the component cannot be asked to set.
    FileDescriptor openBoardLine() const {
        return FileDescriptor(::open(QFile::encodeName(link_).constData(), O_WRONLY | O_NOCTTY));
    }
    // The line as the panel sets it: raw, 9600 bit/s, 1 stop bit, no flow control.
    static termios panelLine() {
        termios line{};
        ::cfmakeraw(&line);
        ::cfsetspeed(&line, B9600);
        line.c_cflag |= CLOCAL;
        return line;
    }

private slots:
    void init() { runtime_ = std::make_unique<testing::PrivateRuntime>(); }
    void cleanup() {
        // Ended as a user ends it, the board goes quietly, its link with it.
        const std::optional<int> exitCode = board_ ? board_->end() : 0;
        if (QTest::currentTestFailed() && board_)
            qWarning("%s", qPrintable(board_->log()));
        if (board_ && !QTest::currentTestFailed()) {
            QVERIFY2(exitCode == 0, qPrintable(board_->log()));
            QVERIFY(!QFileInfo::exists(link_) && !QFileInfo(link_).isSymLink());
        }
        board_.reset();
        runtime_.reset();
    }

    // What these tests check is the wiring users are told to make.
    void shouldTestTheWiringTheReadmeGives() {
        QFile readme(QStringLiteral(TESSADRIVE_ROBOT_README));
        QVERIFY2(readme.open(QIODevice::ReadOnly), qPrintable(readme.errorString()));
        static const QRegularExpression row(QStringLiteral("^\\| (D\\d+) \\| (ENA|ENB|IN\\d) \\|"),
                                            QRegularExpression::MultilineOption);
        QMap<QString, QString> documented;
        for (const QRegularExpressionMatch& match :
             row.globalMatch(QString::fromUtf8(readme.readAll())))
            documented.insert(match.captured(2), match.captured(1));
        QCOMPARE(documented, testing::robotWiring());
    }

    // The board lives no longer than the test's folder.
    void shouldEndWhenTheTestFolderGoes() {
        QVERIFY(startBoard());
        runtime_.reset();
        const std::optional<int> exitCode = board_->waitForEnd(std::chrono::seconds(5));
        QVERIFY2(exitCode == 0, qPrintable(board_->log()));
        board_.reset();
    }

    // A mistyped option stops the board before it starts, saying which one.
    void shouldRefuseAnOptionItDoesNotKnow() {
        const QString link = runtime_->portPath(QStringLiteral("board"));
        QProcess board;
        board.setProcessChannelMode(QProcess::MergedChannels);
        const auto ending = qScopeGuard([&board] { testing::endChild(board); });
        testing::startChild(board, QStringLiteral(TESSADRIVE_EMULATED_BOARD),
                            QStringList{QStringLiteral("--firmware"),
                                        firmwarePath(Firmware::AsShipped), QStringLiteral("--link"),
                                        link} +
                                testing::robotPinArguments() +
                                QStringList{QStringLiteral("--bogus"), QStringLiteral("x")});
        const bool ended = board.waitForFinished(10000);
        const QString said = QString::fromLocal8Bit(board.readAll());
        QVERIFY2(ended, qPrintable(said));
        QCOMPARE(board.exitCode(), 2);
        QVERIFY2(said.contains(QStringLiteral("unknown option \"--bogus\"")), qPrintable(said));
        QVERIFY(!QFileInfo(link).isSymLink());
    }

    // Every command byte moves the motors as the sketch means it; any other byte changes nothing.
    // The port closes right after the last byte: that one must arrive as intact as the others.
    void shouldMoveTheMotorsAsEachByteSays_data() {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("motions"); // after each byte: F B L R, or S for stopped
        QTest::newRow("Forward") << "F"
                                 << "F";
        QTest::newRow("Backward") << "B"
                                  << "B";
        QTest::newRow("Left") << "L"
                              << "L";
        QTest::newRow("Right") << "R"
                               << "R";
        QTest::newRow("Stop") << "S"
                              << "S";
        QTest::newRow("every button through one Open") << "FBLRSSF"
                                                       << "FBLRSSF";
        QTest::newRow("a Stop right before Close") << "RS"
                                                   << "RS";
        // Lower case, a terminal's line end, and what noise on the line looks like.
        QTest::newRow("other bytes ignored")
            << QStringLiteral("Lfblrs\n") + QChar(0) + QChar(0xFF) << "LLLLLLLLL";
        QTest::newRow("the same command twice") << "BB"
                                                << "BB";
    }
    void shouldMoveTheMotorsAsEachByteSays() {
        QFETCH(QString, sent);
        QFETCH(QString, motions);
        QVERIFY(startBoard());
        QCOMPARE(testing::differenceFromMotion(QLatin1Char('S'), board_->ready()->pins), QString());

        QCOMPARE(sendThroughOneOpen(sent), QString());
        for (qsizetype index = 0; index < sent.size(); ++index) {
            const std::optional<testing::BoardReport> report = board_->next();
            QVERIFY2(report, "the board did not report every byte");
            QCOMPARE(report->kind, QStringLiteral("taken"));
            QVERIFY2(report->byte.startsWith(byteName(sent[index])), qPrintable(report->byte));
            const QString difference = testing::differenceFromMotion(motions[index], report->pins);
            QVERIFY2(difference.isEmpty(),
                     qPrintable(QStringLiteral("after %1: %2").arg(report->byte, difference)));
        }
    }

    // The panel sends nothing when it opens or closes the port, and neither moves a motor.
    void shouldChangeNoPinAtOpenAndClose_data() {
        QTest::addColumn<QString>("before");
        QTest::newRow("standing still") << "";
        QTest::newRow("driving forward") << "F";
    }
    void shouldChangeNoPinAtOpenAndClose() {
        QFETCH(QString, before);
        QVERIFY(startBoard());
        QCOMPARE(sendThroughOneOpen(before), QString());
        const QChar motion = before.isEmpty() ? QLatin1Char('S') : before.back();
        QList<testing::BoardReport> reports;
        std::optional<testing::BoardReport> pins = board_->askPins(&reports);
        QVERIFY(pins);
        QCOMPARE(reports.size(), before.size());

        SerialPort port;
        port.setCommPort(static_cast<qint16>(testing::portNumberOf(link_)));
        port.setPortOpen(true);
        reports.clear();
        QVERIFY(pins = board_->askPins(&reports));
        QCOMPARE(testing::differenceFromMotion(motion, pins->pins), QString());
        port.setPortOpen(false);
        QVERIFY(pins = board_->askPins(&reports));
        QCOMPARE(testing::differenceFromMotion(motion, pins->pins), QString());
        QCOMPARE(reports.size(), 0);
    }

    // What a real board would receive as garbage is not taken, and the board says why.
    void shouldRefuseAByteSentAtOtherSettings_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("reason");
        QTest::newRow("half the speed") << "4800,N,8,1"
                                        << "the line is at 4800 bit/s, the board listens at 9600";
        QTest::newRow("twice the speed") << "19200,N,8,1"
                                         << "the line is at 19200 bit/s, the board listens at 9600";
        QTest::newRow("2 stop bits") << "9600,N,8,2"
                                     << "the line has 2 stop bits, not 1";
    }
    void shouldRefuseAByteSentAtOtherSettings() {
        QFETCH(QString, settings);
        QFETCH(QString, reason);
        QVERIFY(startBoard());
        QCOMPARE(sendThroughOneOpen(QStringLiteral("F"), settings), QString());
        const std::optional<testing::BoardReport> report = board_->next();
        QVERIFY(report);
        QCOMPARE(report->kind, QStringLiteral("refused"));
        QCOMPARE(report->byte, QStringLiteral("0x46 'F'"));
        QVERIFY2(report->rest.contains(reason), qPrintable(report->rest));
        const std::optional<testing::BoardReport> pins = board_->askPins();
        QVERIFY(pins);
        QCOMPARE(testing::differenceFromMotion(QLatin1Char('S'), pins->pins), QString());
    }

    // What the component cannot be asked for, set on the line directly: a byte is taken only
    // from a raw line without flow control.
    void shouldTakeBytesOnlyFromARawLineWithoutFlowControl_data() {
        QTest::addColumn<uint>("inputFlags");
        QTest::addColumn<uint>("outputFlags");
        QTest::addColumn<uint>("controlFlags");
        QTest::addColumn<uint>("localFlags");
        QTest::addColumn<QString>("reason"); // empty: taken
        QTest::newRow("raw, 9600, 1 stop bit") << 0u << 0u << 0u << 0u << "";
        QTest::newRow("RTS/CTS") << 0u << 0u << uint(CRTSCTS) << 0u << "hardware flow control";
        QTest::newRow("XON/XOFF") << uint(IXON | IXOFF) << 0u << 0u << 0u
                                  << "software flow control";
        QTest::newRow("output processing")
            << 0u << uint(OPOST | ONLCR) << 0u << 0u << "not raw (OPOST)";
        QTest::newRow("canonical with echo")
            << 0u << 0u << 0u << uint(ICANON | ECHO) << "not raw (ECHO ICANON)";
        QTest::newRow("input translation") << uint(ICRNL) << 0u << 0u << 0u << "not raw (ICRNL)";
    }
    void shouldTakeBytesOnlyFromARawLineWithoutFlowControl() {
        QFETCH(uint, inputFlags);
        QFETCH(uint, outputFlags);
        QFETCH(uint, controlFlags);
        QFETCH(uint, localFlags);
        QFETCH(QString, reason);
        QVERIFY(startBoard());

        const FileDescriptor fd = openBoardLine();
        QVERIFY2(fd.isValid(), strerror(errno));
        termios line = panelLine();
        line.c_iflag |= inputFlags;
        line.c_oflag |= outputFlags;
        line.c_cflag |= controlFlags;
        line.c_lflag |= localFlags;
        QCOMPARE(::tcsetattr(fd.get(), TCSANOW, &line), 0);
        QCOMPARE(::write(fd.get(), "F", 1), 1);

        const std::optional<testing::BoardReport> report = board_->next();
        QVERIFY(report);
        if (reason.isEmpty()) {
            QCOMPARE(report->kind, QStringLiteral("taken"));
            QCOMPARE(testing::differenceFromMotion(QLatin1Char('F'), report->pins), QString());
        } else {
            QCOMPARE(report->kind, QStringLiteral("refused"));
            QVERIFY2(report->rest.contains(reason), qPrintable(report->rest));
        }
    }

    // A line whose settings change while a byte is still on the wire (a program that puts the
    // earlier settings back at close, say) garbles that byte, even when the byte started well.
    void shouldRefuseAByteWhoseLineChangesUnderIt() {
        QVERIFY(startBoard());
        const FileDescriptor fd = openBoardLine();
        QVERIFY2(fd.isValid(), strerror(errno));
        const termios raw = panelLine();
        termios faster = raw;
        ::cfsetspeed(&faster, B19200);

        // The change must come after the byte has started and before its ten bits at 9600
        // (1.04 ms) are over; a try whose change came later proves nothing and is repeated.
        using namespace std::chrono;
        constexpr auto lastUseful = microseconds(900);
        bool proven = false;
        for (int attempt = 0; attempt < 10 && !proven; ++attempt) {
            QCOMPARE(::tcsetattr(fd.get(), TCSANOW, &raw), 0);
            const auto written = steady_clock::now();
            QCOMPARE(::write(fd.get(), "F", 1), 1);
            ::usleep(300);
            QCOMPARE(::tcsetattr(fd.get(), TCSANOW, &faster), 0);
            const bool inTime = steady_clock::now() - written < lastUseful;
            const std::optional<testing::BoardReport> report = board_->next();
            QVERIFY(report);
            if (!inTime)
                continue;
            QCOMPARE(report->kind, QStringLiteral("refused"));
            QVERIFY2(report->rest.contains(QLatin1String("19200 bit/s")), qPrintable(report->rest));
            proven = true;
        }
        if (!proven)
            QSKIP("This machine never changed the line within 0.9 ms of a write.");
    }

    // A command holds until the next one; the stop on silence, switched on, ends it.
    void shouldHoldACommandUntilTheNext_data() {
        QTest::addColumn<Firmware>("firmware");
        QTest::addColumn<QChar>("afterSilence");
        QTest::newRow("as shipped") << Firmware::AsShipped << QChar('F');
        QTest::newRow("stop on silence after 500 ms") << Firmware::StopOnSilence << QChar('S');
    }
    void shouldHoldACommandUntilTheNext() {
        QFETCH(Firmware, firmware);
        QFETCH(QChar, afterSilence);
        QVERIFY(startBoard(firmware));
        QCOMPARE(sendThroughOneOpen(QStringLiteral("F")), QString());
        std::optional<testing::BoardReport> report = board_->next();
        QVERIFY(report);
        QCOMPARE(testing::differenceFromMotion(QLatin1Char('F'), report->pins), QString());

        // The board's clock follows the real one between bytes, so this is at least 700 ms of
        // the board's, past the 500 ms of silence however slow the machine: a lower bound.
        QTest::qWait(700);
        QList<testing::BoardReport> reports;
        QVERIFY(report = board_->askPins(&reports));
        QCOMPARE(testing::differenceFromMotion(afterSilence, report->pins), QString());
        QCOMPARE(reports.size(), afterSilence == QLatin1Char('F') ? 0 : 1);
    }
};

QTEST_GUILESS_MAIN(FirmwareTest)
#include "tst_firmware.moc"
