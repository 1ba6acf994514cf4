#pragma once

#include <QImage>

namespace tessadrive {

// The image with each pixel made a `factor` × `factor` block: a pixel figure stays crisp at larger
// sizes, where smooth scaling would blur its one-pixel lines. Keeps the format and colour table.
QImage enlarged(const QImage& image, int factor);

} // namespace tessadrive
