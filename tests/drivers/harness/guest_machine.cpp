#include "guest_machine.h"

#include "support/child_process.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QThread>

namespace tessadrive::drivers {

namespace {

// The trace events that say what a driver programmed into a chip.
constexpr const char* traceEvents[] = {
    "usb_serial_set_baud",       "usb_serial_set_data",      "usb_serial_set_flow_control",
    "usb_serial_handle_control", "serial_update_parameters", "serial_write",
};

bool connectWithin(QLocalSocket& socket, const QString& path, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        socket.connectToServer(path);
        if (socket.waitForConnected(200))
            return true;
        QThread::msleep(20);
    }
    return false;
}

} // namespace

GuestMachine::GuestMachine(GuestSetup setup)
    : setup_(std::move(setup)) {}

GuestMachine::~GuestMachine() {
    end();
}

QStringList GuestMachine::arguments() const {
    const QString& folder = setup_.folder;
    QFile events(folder + QStringLiteral("/trace-events"));
    if (events.open(QIODevice::WriteOnly)) {
        for (const char* event : traceEvents)
            events.write(QByteArray(event) + '\n');
    }
    return {
        QStringLiteral("-nodefaults"),
        QStringLiteral("-no-user-config"),
        // KVM is not there on every machine, and not needed: the guest runs a few programs.
        QStringLiteral("-machine"),
        QStringLiteral("q35,accel=tcg"),
        QStringLiteral("-cpu"),
        QStringLiteral("max"),
        QStringLiteral("-m"),
        QStringLiteral("1024"),
        QStringLiteral("-smp"),
        QStringLiteral("1"),
        QStringLiteral("-display"),
        QStringLiteral("none"),
        QStringLiteral("-no-reboot"),
        QStringLiteral("-kernel"),
        setup_.kernel,
        QStringLiteral("-initrd"),
        setup_.initramfs,
        QStringLiteral("-append"),
        QStringLiteral("console=hvc0 quiet panic=-1 tessadrive.run=%1").arg(setup_.script),
        QStringLiteral("-virtfs"),
        QStringLiteral("local,path=/,mount_tag=root,security_model=none,readonly=on,"
                       "multidevs=remap"),
        // The console is a virtio one: the 16550's trace names no port, so no other UART may talk.
        QStringLiteral("-device"),
        QStringLiteral("virtio-serial-pci"),
        QStringLiteral("-chardev"),
        QStringLiteral("stdio,id=console,signal=off"),
        QStringLiteral("-device"),
        QStringLiteral("virtconsole,chardev=console"),
        QStringLiteral("-chardev"),
        QStringLiteral("socket,id=bench,path=%1/bench.socket,server=on,wait=off").arg(folder),
        QStringLiteral("-device"),
        QStringLiteral("virtserialport,chardev=bench,name=bench"),
        QStringLiteral("-device"),
        QStringLiteral("qemu-xhci,id=usb"),
        QStringLiteral("-chardev"),
        QStringLiteral("serial,id=ftdi,path=%1").arg(setup_.ftdiFarEnd),
        QStringLiteral("-device"),
        QStringLiteral("usb-serial,id=adapter,chardev=ftdi,bus=usb.0"),
        QStringLiteral("-chardev"),
        QStringLiteral("serial,id=uart,path=%1").arg(setup_.uartFarEnd),
        QStringLiteral("-device"),
        QStringLiteral("isa-serial,chardev=uart,index=1"),
        QStringLiteral("-qmp"),
        QStringLiteral("unix:%1/qmp.socket,server=on,wait=off").arg(folder),
        QStringLiteral("-trace"),
        QStringLiteral("events=%1/trace-events").arg(folder),
        QStringLiteral("-D"),
        traceFile(),
        QStringLiteral("-msg"),
        QStringLiteral("timestamp=on"),
    };
}

bool GuestMachine::start() {
    qemu_.setProcessChannelMode(QProcess::SeparateChannels);
    testing::startChild(qemu_, QStringLiteral("qemu-system-x86_64"), arguments());
    if (!qemu_.waitForStarted(10000)) {
        failure_ = QStringLiteral("QEMU did not start (%1): run scripts/install-dependencies test.")
                       .arg(qemu_.errorString());
        return false;
    }
    if (!connectWithin(qmp_, setup_.folder + QStringLiteral("/qmp.socket"), 10000) ||
        !connectWithin(bench_, setup_.folder + QStringLiteral("/bench.socket"), 10000)) {
        failure_ = QStringLiteral("QEMU's sockets did not answer: %1")
                       .arg(QString::fromLocal8Bit(qemu_.readAllStandardError()));
        return false;
    }
    const QJsonObject answer = command(QStringLiteral("qmp_capabilities"));
    if (!answer.contains(u"return")) {
        failure_ = QStringLiteral("QEMU's QMP did not answer.");
        return false;
    }
    return true;
}

QJsonObject GuestMachine::command(const QString& name, const QJsonObject& arguments) {
    QJsonObject request{{QStringLiteral("execute"), name}};
    if (!arguments.isEmpty())
        request.insert(QStringLiteral("arguments"), arguments);
    qmp_.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    qmp_.waitForBytesWritten(2000);
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        while (qmp_.canReadLine()) {
            QJsonObject message = QJsonDocument::fromJson(qmp_.readLine()).object();
            if (message.contains(u"event"))
                events_.append(message);
            else if (message.contains(u"return") || message.contains(u"error"))
                return message;
            // The greeting: {"QMP": ...}
        }
        qmp_.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    }
    return {};
}

bool GuestMachine::waitForEvent(const QString& name, const QString& device, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (true) {
        while (qmp_.canReadLine())
            events_.append(QJsonDocument::fromJson(qmp_.readLine()).object());
        for (qsizetype index = 0; index < events_.size(); ++index) {
            const QJsonObject& event = events_[index];
            if (event.value(u"event").toString() == name &&
                event.value(u"data").toObject().value(u"device").toString() == device) {
                events_.remove(0, index + 1);
                return true;
            }
        }
        if (deadline.hasExpired())
            return false;
        qmp_.waitForReadyRead(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)));
    }
}

bool GuestMachine::unplugAdapter() {
    const QJsonObject answer =
        command(QStringLiteral("device_del"), {{QStringLiteral("id"), QStringLiteral("adapter")}});
    return answer.contains(u"return") &&
           waitForEvent(QStringLiteral("DEVICE_DELETED"), QStringLiteral("adapter"), 10000);
}

bool GuestMachine::plugAdapter(const QString& chardev) {
    const QJsonObject answer = command(QStringLiteral("device_add"),
                                       {{QStringLiteral("driver"), QStringLiteral("usb-serial")},
                                        {QStringLiteral("id"), QStringLiteral("adapter")},
                                        {QStringLiteral("bus"), QStringLiteral("usb.0")},
                                        {QStringLiteral("chardev"), chardev}});
    return answer.contains(u"return");
}

bool GuestMachine::addFarEnd(const QString& chardev, const QString& device) {
    const QJsonObject backend{
        {QStringLiteral("type"), QStringLiteral("serial")},
        {QStringLiteral("data"), QJsonObject{{QStringLiteral("device"), device}}}};
    const QJsonObject answer =
        command(QStringLiteral("chardev-add"),
                {{QStringLiteral("id"), chardev}, {QStringLiteral("backend"), backend}});
    return answer.contains(u"return");
}

void GuestMachine::end() {
    if (qemu_.state() == QProcess::NotRunning)
        return;
    if (qmp_.state() == QLocalSocket::ConnectedState)
        command(QStringLiteral("quit"));
    if (!qemu_.waitForFinished(3000)) {
        qemu_.kill();
        qemu_.waitForFinished(3000);
    }
}

} // namespace tessadrive::drivers
