#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace tessadrive {

// A Windows icon file holding the given images, each as a 256-colour bitmap with a transparency
// mask, the form every version of Windows shows. Each image is 8-bit indexed, at most 256 pixels
// square, and each of its colours is either fully transparent or fully opaque.
QByteArray icoFile(const QList<QImage>& images);

} // namespace tessadrive
