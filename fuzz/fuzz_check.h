#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace tessadrive::fuzzing {

// A property that does not hold is a finding: say which, with the input, and stop the run so
// that libFuzzer keeps the input as a crash.
inline void require(bool holds, const char* property, const QString& input) {
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\ninput: \"%s\"\n", property,
                 input.toUtf8().constData());
    std::abort();
}

// The input as a user or a file would give it: UTF-8, malformed sequences replaced.
inline QString textOf(const std::uint8_t* data, std::size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

} // namespace tessadrive::fuzzing
