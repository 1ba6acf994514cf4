#pragma once

#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace tessadrive::drivers {

// What the guest is made of: where it boots from, the far ends of its two serial chips, and the
// folder its sockets and trace go to (which the guest sees too, read-only).
struct GuestSetup {
    QString kernel;
    QString initramfs;
    QString script; // what the guest runs, from the host's root filesystem
    QString ftdiFarEnd;
    QString uartFarEnd;
    QString folder;
};

// A QEMU guest on Debian's kernel with the host's root filesystem shared read-only, an emulated
// FT232 (QEMU's usb-serial, Linux's ftdi_sio) and a 16550A (ttyS1, the 8250 driver), its
// console on this process's output, QEMU's trace of both chips in traceFile(), a channel named
// "bench" for the tests inside, and QMP to unplug and plug the adapter.
// QEMU ends with this object, and with this process however it ends.
class GuestMachine {
public:
    explicit GuestMachine(GuestSetup setup);
    ~GuestMachine();

    GuestMachine(const GuestMachine&) = delete;
    GuestMachine& operator=(const GuestMachine&) = delete;

    // Starts QEMU and connects to its QMP and bench sockets; false with failure() when not.
    bool start();
    QString failure() const { return failure_; }

    QProcess& process() { return qemu_; }
    QLocalSocket& bench() { return bench_; }
    QString traceFile() const { return setup_.folder + QStringLiteral("/chips.trace"); }

    // Takes the emulated adapter out, as pulling its plug does, and waits until it is gone.
    bool unplugAdapter();
    // Plugs an adapter back in whose far end is the character device `chardev` (the first one,
    // or one added with addFarEnd()).
    bool plugAdapter(const QString& chardev = QStringLiteral("ftdi"));
    // Makes `device` (a host terminal) a far end QEMU can give an adapter, named `chardev`.
    bool addFarEnd(const QString& chardev, const QString& device);

    // Asks QEMU to end, and kills it when it does not within a few seconds.
    void end();

private:
    QJsonObject command(const QString& name, const QJsonObject& arguments = {});
    bool waitForEvent(const QString& name, const QString& device, int milliseconds);
    QStringList arguments() const;

    GuestSetup setup_;
    QProcess qemu_;
    QLocalSocket qmp_;
    QLocalSocket bench_;
    QList<QJsonObject> events_;
    QString failure_;
};

} // namespace tessadrive::drivers
