/*
 * Enlarges by copying raw pixel bytes, without blending, so colour indexes stay valid under the
 * copied table.
 */
#include "enlarged.h"

#include <algorithm>

namespace tessadrive {

QImage enlarged(const QImage& image, int factor) {
    QImage large(image.size() * factor, image.format());
    large.setColorTable(image.colorTable());
    const qsizetype bytesPerPixel = image.depth() / 8;
    for (int y = 0; y < large.height(); ++y) {
        const uchar* from = image.constScanLine(y / factor);
        uchar* to = large.scanLine(y);
        // With factor 3, x from 3 to 5 copies source pixel 1.
        for (int x = 0; x < large.width(); ++x)
            std::copy_n(from + (x / factor) * bytesPerPixel, bytesPerPixel, to + x * bytesPerPixel);
    }
    return large;
}

} // namespace tessadrive
