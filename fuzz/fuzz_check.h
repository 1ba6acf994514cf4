#pragma once

#include <QString>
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

} // namespace tessadrive::fuzzing
