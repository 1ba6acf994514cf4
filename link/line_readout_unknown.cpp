#include "line_readout.h"

namespace tessadrive {

// Elsewhere Qt's check of each setting as it applies it is all there is.
std::optional<LineSettings> readLineSettings(PortHandle) {
    return std::nullopt;
}

} // namespace tessadrive
