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
    LineSettings settings;
    try {
        settings = LineSettings::parse(text);
    } catch (const Failure& failure) {
        const QString& sentence = failure.sentence();
        require(sentence.startsWith(QStringLiteral("The line settings \"") + text + u'"'),
                "a refusal quotes the text", text);
        require(sentence.endsWith(QStringLiteral("for example \"9600,N,8,1\".")),
                "a refusal shows the form", text);
        return 0;
    }
    require(text.count(u',') == 3, "settings have four fields", text);
    require(settings.baudRate > 0 && settings.baudRate <= 100'000'000,
            "the speed is a positive number of bits per second", text);
    // The other fields come from closed lists; the round trip shows they are read right.
    const QString canonical = settings.toString();
    try {
        require(LineSettings::parse(canonical) == settings,
                "the canonical text parses back to the same settings", text);
    } catch (const Failure&) {
        require(false, "the canonical text parses", text);
    }
    return 0;
}
