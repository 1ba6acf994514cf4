#include "link/port_numbering.h"
#include "link/system_ports_linux.h"
#include "posix/file_descriptor.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSerialPortInfo>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/sysmacros.h>

using namespace tessadrive;

namespace {

// A sysfs of the test's own, laid out as the kernel lays it out: /sys/class/tty/<name> links to
// the tty's folder under the device it belongs to, or under /sys/devices/virtual/tty when it has
// none; the folder holds uevent (and type for a UART). What udev would tell of each device
// number stands in a table.
class FakeSystem {
public:
    struct Tty {
        QString name;
        bool hasDevice = true;
        QString deviceName; // DEVNAME in its uevent; empty for none
        QByteArray type;    // the serial core's port type; empty for no such file
    };

    FakeSystem() { QDir(root_.path()).mkpath("class/tty"); }

    QString sysfs() const { return root_.path(); }
    QString sysClassTty() const { return root_.path() + "/class/tty"; }
    void plug(const Tty& tty, const QString& model = {}) {
        const int minor = next_++;
        const QString device =
            root_.path() + "/devices/pci0000:00/usb1/1-1/1-1:1." + QString::number(minor);
        const QString folder = tty.hasDevice ? device + "/tty/" + tty.name
                                             : root_.path() + "/devices/virtual/tty/" + tty.name;
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(folder, sysClassTty() + '/' + tty.name));
        if (tty.hasDevice)
            QVERIFY(QFile::link(device, folder + "/device"));
        QByteArray uevent = "MAJOR=188\nMINOR=" + QByteArray::number(minor) + '\n';
        if (!tty.deviceName.isEmpty())
            uevent += "DEVNAME=" + tty.deviceName.toLatin1() + '\n';
        write(folder + "/uevent", uevent);
        if (!tty.type.isEmpty())
            write(folder + "/type", tty.type);
        if (!model.isEmpty())
            models_.insert(::makedev(188, minor), model);
    }

    void unplug(const QString& name) const {
        const QString link = sysClassTty() + '/' + name;
        QVERIFY(QDir(QFileInfo(link).symLinkTarget()).removeRecursively());
        QVERIFY(QFile::remove(link));
    }

    QStringList devices() const {
        QStringList devices;
        for (const SystemPort& port : ports())
            devices << port.device;
        return devices;
    }

    // The ports as the panel numbers them at an Open.
    QStringList numbered() const {
        const PortNumbering numbering = PortNumbering::fromParts(ports(), {});
        QStringList numbered;
        for (const NumberedPort& port : numbering.ports())
            numbered << QString::number(port.number) + ' ' + port.device;
        return numbered;
    }

    QList<SystemPort> ports() const {
        return linuxSystemPorts(sysfs(), [this](dev_t device, SystemPort& port) {
            port.description = models_.value(device);
        });
    }

private:
    static void write(const QString& path, const QByteArray& content) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir root_;
    QHash<dev_t, QString> models_;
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

    void shouldDescribeEachPortByItsDeviceNumber() {
        FakeSystem system;
        system.plug({"ttyUSB0", true, "ttyUSB0", {}}, "FT232R USB UART");
        system.plug({"ttyACM0", true, "ttyACM0", {}});
        QList<std::pair<QString, QString>> described;
        for (const SystemPort& port : system.ports())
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

    // Where the kernel's folder of ttys without a device cannot be read, each tty's device link
    // tells.
    void shouldFindTheDeviceLinksWithoutTheFolderOfTtysWithoutDevice() {
        FakeSystem system;
        system.plug({"ttyUSB0", true, "ttyUSB0", {}});
        system.plug({"tty5", false, "tty5", {}});
        const QString link = system.sysClassTty() + "/tty5";
        const QString folder = QFileInfo(link).symLinkTarget();
        QVERIFY(QFile::remove(link));
        QVERIFY(QDir().rename(folder, link));
        QVERIFY(QDir(system.sysfs() + "/devices/virtual").removeRecursively());
        QCOMPARE(system.devices(), QStringList{"/dev/ttyUSB0"});
    }

    void shouldSkipSerialPlaceholders_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("placeholder");
        QTest::newRow("no hardware") << "ttyS5" << QByteArray("0\n") << true;
        QTest::newRow("16550A") << "ttyS0" << QByteArray("4\n") << false;
        QTest::newRow("no type file (USB)") << "ttyUSB0" << QByteArray() << false;
        QTest::newRow("no type file (Bluetooth)") << "rfcomm0" << QByteArray() << false;
    }
    void shouldSkipSerialPlaceholders() {
        QFETCH(QString, name);
        QFETCH(QByteArray, type);
        QTemporaryDir sysClassTty;
        QDir(sysClassTty.path()).mkpath(name);
        if (!type.isEmpty()) {
            QFile file(sysClassTty.path() + '/' + name + "/type");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(type);
        }
        QTEST(isSerialPlaceholder(name, sysClassTty.path()), "placeholder");
    }

    void shouldListNothingWithoutTheTtyFolder() {
        QCOMPARE(linuxSystemPorts("/nonexistent").size(), 0);
    }

    // udev writes a model's blanks and unsafe bytes as \xNN and the rest as the device gave it,
    // UTF-8.
    void shouldReadUdevsEncodedTexts_data() {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QString>("text");
        QTest::newRow("blanks") << QByteArray("FT232R\\x20USB\\x20UART") << "FT232R USB UART";
        QTest::newRow("UTF-8 as it came") << QByteArray("\xc3\x9c"
                                                        "berwachung")
                                          << "Überwachung";
        QTest::newRow("UTF-8 escaped") << QByteArray("\\xc3\\x9c"
                                                     "berwachung\\x20\\xe2\\x86\\x92\\x20A")
                                       << "Überwachung → A";
        QTest::newRow("not an escape") << QByteArray("a\\xg1\\x2\\") << "a\\xg1\\x2\\";
        QTest::newRow("a control character stays one") << QByteArray("x\\x1b[31m") << "x\u001b[31m";
    }
    void shouldReadUdevsEncodedTexts() {
        QFETCH(QByteArray, encoded);
        QFETCH(QString, text);
        QCOMPARE(udevText(encoded), text);
    }

    // The list Qt's own enumeration makes on this computer, without the placeholders, is the
    // one read here: the same devices with the same descriptions.
    void shouldListWhatQtListsOnThisComputer() {
        QStringList qtPorts;
        for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
            if (!isSerialPlaceholder(info.portName()))
                qtPorts << entryOf(systemPortOf(info, info.systemLocation()));
        }
        QStringList ours;
        for (const SystemPort& port : linuxSystemPorts()) {
            const QString entry = entryOf(port);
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
    static QString entryOf(const SystemPort& port) {
        return port.device + " (" + port.description + ", " + port.usbId + ", " +
               port.serialNumber + ')';
    }

    static bool mayOpen(const QString& device) {
        return FileDescriptor(
                   ::open(device.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK | O_NOCTTY))
            .isValid();
    }
};

QTEST_GUILESS_MAIN(SystemPortsTest)
#include "tst_system_ports.moc"
