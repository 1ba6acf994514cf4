#include "application_icon.h"

#include <QDirIterator>
#include <QImageReader>
#include <QPixmap>

namespace tessadrive {

QIcon applicationIcon() {
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("tessadrive.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext()) {
        // Without format detection, Qt reads PNG with its own decoder instead of first loading
        // every image plugin to ask it: that alone made start-up a sixth slower and 2 MiB larger.
        QImageReader reader(sizes.next(), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImageReader(&reader));
    }
    return icon;
}

} // namespace tessadrive
