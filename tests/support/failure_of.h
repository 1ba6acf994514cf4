#pragma once

#include "link/failure.h"

#include <QString>

namespace tessadrive::testing {

// Runs `step`, which must fail, and returns its sentence.
template <typename Step> QString failureOf(Step&& step) {
    try {
        step();
    } catch (const Failure& failure) {
        return failure.sentence();
    }
    return QStringLiteral("(no failure)");
}

} // namespace tessadrive::testing
