#include "link/port_numbering.h"
#include "link/system_ports_linux.h"
#include "posix/file_descriptor.h"

#include <QDir>
#include <QFile>
#include <QSerialPortInfo>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>

using namespace tessadrive;

namespace {

// A sysfs tty class folder and a udev database of the test's own, as the kernel and udev lay
// them out: /sys/class/tty/<name>/{device,uevent,type} and /run/udev/data/c<major>:<minor>.
class FakeSystem {
public:
    struct Tty {
        QString name;
        bool hasDevice = true;
        QString deviceName; // DEVNAME in its uevent; empty for none
        QByteArray type;    // the serial core's port type; empty for no such file
    };

    FakeSystem() { QDir(root_.path()).mkpath("devices/usb1/1-1:1.0"); }

    QString sysClassTty() const { return root_.path() + "/class/tty"; }
    QString udevData() const { return root_.path() + "/udev/data"; }

    void plug(const Tty& tty, const QByteArray& udevRecord = {}) {
        const int minor = next_++;
        const QString folder = sysClassTty() + '/' + tty.name;
        QVERIFY(QDir().mkpath(folder));
        if (tty.hasDevice)
            QVERIFY(QFile::link(root_.path() + "/devices/usb1/1-1:1.0", folder + "/device"));
        QByteArray uevent = "MAJOR=188\nMINOR=" + QByteArray::number(minor) + '\n';
        if (!tty.deviceName.isEmpty())
            uevent += "DEVNAME=" + tty.deviceName.toLatin1() + '\n';
        write(folder + "/uevent", uevent);
        if (!tty.type.isEmpty())
            write(folder + "/type", tty.type);
        if (!udevRecord.isEmpty())
            write(udevData() + "/c188:" + QString::number(minor), udevRecord);
    }

    void unplug(const QString& name) const {
        QVERIFY(QDir(sysClassTty() + '/' + name).removeRecursively());
    }

    QStringList devices() const {
        QStringList devices;
        for (const SystemPort& port : linuxSystemPorts(sysClassTty(), udevData()))
            devices << port.device;
        return devices;
    }

    // The ports as the panel numbers them at an Open.
    QStringList numbered() const {
        QList<std::pair<QString, QString>> parts;
        for (const SystemPort& port : linuxSystemPorts(sysClassTty(), udevData()))
            parts.append({port.device, port.description});
        const PortNumbering numbering = PortNumbering::fromParts(parts, {});
        QStringList numbered;
        for (const NumberedPort& port : numbering.ports())
            numbered << QString::number(port.number) + ' ' + port.device;
        return numbered;
    }

private:
    static void write(const QString& path, const QByteArray& content) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir root_;
    int next_ = 0;
};

} // namespace

class SystemPortsTest : public QObject {
    Q_OBJECT

private slots:
    void shouldListOnlyTheTtysThatAreSerialLines_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hasDevice");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("listed");
        QTest::newRow("USB adapter") << "ttyUSB0" << true << "ttyUSB0" << QByteArray() << true;
        QTest::newRow("UART") << "ttyS0" << true << "ttyS0" << QByteArray("4\n") << true;
        QTest::newRow("UART placeholder")
            << "ttyS5" << true << "ttyS5" << QByteArray("0\n") << false;
        QTest::newRow("console") << "tty5" << false << "tty5" << QByteArray() << false;
        QTest::newRow("pty multiplexer") << "ptmx" << false << "ptmx" << QByteArray() << false;
        QTest::newRow("Bluetooth") << "rfcomm0" << false << "rfcomm0" << QByteArray() << true;
        QTest::newRow("Bluetooth past 255")
            << "rfcomm256" << false << "rfcomm256" << QByteArray() << false;
        QTest::newRow("null modem") << "tnt0" << false << "tnt0" << QByteArray() << true;
        QTest::newRow("USB gadget") << "ttyGS0" << false << "ttyGS0" << QByteArray() << true;
        QTest::newRow("no device node") << "ttyUSB1" << true << "" << QByteArray() << false;
        QTest::newRow("node in a folder")
            << "ttyMFD0" << true << "serial/mfd0" << QByteArray() << true;
    }
    void shouldListOnlyTheTtysThatAreSerialLines() {
        QFETCH(QString, name);
        QFETCH(bool, hasDevice);
        QFETCH(QString, deviceName);
        QFETCH(QByteArray, type);
        QFETCH(bool, listed);
        FakeSystem system;
        system.plug({name, hasDevice, deviceName, type});
        QCOMPARE(system.devices(), listed ? QStringList{"/dev/" + deviceName} : QStringList{});
    }

    void shouldDescribeAPortAsUdevRecordedIt() {
        FakeSystem system;
        system.plug({"ttyUSB0", true, "ttyUSB0", {}},
                    "S:serial/by-id/usb-FTDI\nE:ID_VENDOR=FTDI\nE:ID_MODEL=FT232R_USB_UART\n");
        system.plug({"ttyACM0", true, "ttyACM0", {}});
        QList<std::pair<QString, QString>> described;
        for (const SystemPort& port : linuxSystemPorts(system.sysClassTty(), system.udevData()))
            described.append({port.device, port.description});
        std::ranges::sort(described);
        QCOMPARE(described, (QList<std::pair<QString, QString>>{
                                {"/dev/ttyACM0", ""}, {"/dev/ttyUSB0", "FT232R USB UART"}}));
    }

    // The list is read afresh at every Open, so an adapter plugged in a moment ago has its number.
    void shouldNumberAnAdapterPluggedInSinceTheLastOpen() {
        FakeSystem system;
        system.plug({"ttyS0", true, "ttyS0", "4\n"});
        system.plug({"ttyS1", true, "ttyS1", "0\n"});
        system.plug({"tty1", false, "tty1", {}});
        system.plug({"ttyUSB0", true, "ttyUSB0", {}});
        QCOMPARE(system.numbered(), (QStringList{"1 /dev/ttyS0", "2 /dev/ttyUSB0"}));

        system.plug({"ttyACM0", true, "ttyACM0", {}});
        QCOMPARE(system.numbered(),
                 (QStringList{"1 /dev/ttyACM0", "2 /dev/ttyS0", "3 /dev/ttyUSB0"}));

        system.unplug("ttyUSB0");
        QCOMPARE(system.numbered(), (QStringList{"1 /dev/ttyACM0", "2 /dev/ttyS0"}));
    }

    void shouldListNothingWithoutTheTtyFolder() {
        QCOMPARE(linuxSystemPorts("/nonexistent/class/tty", "/nonexistent/udev").size(), 0);
    }

    // The list Qt's own enumeration makes on this computer, without the placeholders, is the
    // one read here: the same devices with the same descriptions.
    void shouldListWhatQtListsOnThisComputer() {
        QStringList qtPorts;
        for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
            if (!isSerialPlaceholder(info.portName()))
                qtPorts << info.systemLocation() + " (" + info.description() + ')';
        }
        QStringList ours;
        for (const SystemPort& port : linuxSystemPorts()) {
            const QString entry = port.device + " (" + port.description + ')';
            // Qt leaves out a UART it may not open; this list keeps it, for the sentence.
            if (!qtPorts.contains(entry) && !mayOpen(port.device))
                continue;
            ours << entry;
        }
        qtPorts.sort();
        ours.sort();
        QCOMPARE(ours, qtPorts);
    }

private:
    static bool mayOpen(const QString& device) {
        return FileDescriptor(
                   ::open(device.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK | O_NOCTTY))
            .isValid();
    }
};

QTEST_GUILESS_MAIN(SystemPortsTest)
#include "tst_system_ports.moc"
