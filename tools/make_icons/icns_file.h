#pragma once

#include <QByteArray>
#include <QImage>

namespace tessadrive {

// A macOS icon file (.icns) made from a square pixel figure: the figure enlarged by whole factors
// to each size Finder and the Dock ask for, 16 to 1024 pixels, that is a multiple of its own; each
// stored as PNG. Empty when an image cannot be made into a PNG.
QByteArray icnsFile(const QImage& figure);

} // namespace tessadrive
