// The line settings text: whatever it is, parsing either gives settings that its canonical text
// gives back, or a sentence that quotes it.
#include "fuzz_check.h"
#include "link/failure.h"
#include "link/line_settings.h"

#include <cstddef>
#include <cstdint>

using tessadrive::Failure;
using tessadrive::LineSettings;
using tessadrive::fuzzing::require;
using tessadrive::fuzzing::textOf;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = textOf(data, size);
    try {
        const LineSettings settings = LineSettings::parse(text);
        require(text.count(u',') == 3, "settings have four fields", text);
        require(settings.baudRate > 0 && settings.baudRate <= 100'000'000,
                "the speed is a positive number of bits per second", text);
        require(settings.dataBits >= QSerialPort::Data5 && settings.dataBits <= QSerialPort::Data8,
                "data bits are 5 to 8", text);
        require(settings.stopBits == QSerialPort::OneStop ||
                    settings.stopBits == QSerialPort::OneAndHalfStop ||
                    settings.stopBits == QSerialPort::TwoStop,
                "stop bits are 1, 1.5 or 2", text);
        require(settings.parity == QSerialPort::NoParity ||
                    settings.parity == QSerialPort::EvenParity ||
                    settings.parity == QSerialPort::OddParity ||
                    settings.parity == QSerialPort::MarkParity ||
                    settings.parity == QSerialPort::SpaceParity,
                "the parity is one of five", text);
        const QString canonical = settings.toString();
        require(LineSettings::parse(canonical) == settings,
                "the canonical text parses back to the same settings", text);
        require(LineSettings::parse(canonical).toString() == canonical,
                "the canonical text is stable", text);
    } catch (const Failure& failure) {
        const QString& sentence = failure.sentence();
        require(sentence.startsWith(QStringLiteral("The line settings \"") + text + u'"'),
                "a refusal quotes the text", text);
        require(sentence.endsWith(QStringLiteral("for example \"9600,N,8,1\".")),
                "a refusal shows the form", text);
    }
    return 0;
}
