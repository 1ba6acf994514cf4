#include "robot_colours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tessadrive {

namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor& first, const QColor& second) {
    const double one = relativeLuminance(first);
    const double other = relativeLuminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor warningColour(const QColor& background) {
    // From the darkest red to the lightest: the first that reads wins, so light themes keep the
    // familiar dark red; on a grey that none of them reads on, the best of them.
    static const std::array reds{QColor(0xb0, 0x00, 0x20), QColor(0xff, 0x8a, 0x80),
                                 QColor(0x7a, 0x00, 0x16), QColor(0xff, 0xc4, 0xbd)};
    const auto contrast = [&](const QColor& red) { return contrastRatio(red, background); };
    for (const QColor& red : reds) {
        if (contrast(red) >= readableContrast)
            return red;
    }
    return *std::ranges::max_element(reds, {}, contrast);
}

QColor floorColour() {
    return {0xef, 0xe9, 0xdc};
}

QColor floorCaptionColour() {
    return {0x5a, 0x55, 0x4c};
}

QColor wallSignColour() {
    return {0xb0, 0x00, 0x20};
}

} // namespace tessadrive
