#pragma once

#include <QSerialPort>
#include <QString>

namespace tessadrive {

// The sentences of the serial component's failures: each names the port number and the device,
// says what happened and, where it can, what to do.
namespace port_failures {

QString openRefused(int number, const QString& device, QSerialPort::SerialPortError error,
                    const QString& systemText);
QString settingsRefused(int number, const QString& device, const QString& settings,
                        const QString& systemText);
QString notATerminal(int number, const QString& device);
QString deviceLost(int number, const QString& device);
QString notTakenInTime(int number, const QString& device, const QString& text, int milliseconds);
QString notOpen(int number);
QString alreadyOpen(int number, const QString& device);
QString settingsChangeWhileOpen(int number);
QString portChangeWhileOpen(int number);
QString notOneByte(QChar character);

} // namespace port_failures

} // namespace tessadrive
