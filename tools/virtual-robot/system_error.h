#pragma once

#include <QString>
#include <cstring>

namespace tessadrive {

// The system's own words for an errno value, for the end of a sentence.
inline QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace tessadrive
