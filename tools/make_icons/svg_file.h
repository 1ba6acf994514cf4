#pragma once

#include <QByteArray>
#include <QImage>

namespace tessadrive {

// The image as a scalable drawing: one square per pixel, merged into rectangles, with crisp edges
// so that the figure looks the same at any size. Transparent pixels are left out; the image's other
// colours are taken as fully opaque.
QByteArray svgFile(const QImage& image);

} // namespace tessadrive
