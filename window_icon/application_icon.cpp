#include "application_icon.h"

#include <QDirIterator>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QtEndian>
#include <algorithm>
#include <iterator>
#include <map>
#include <optional>

namespace tessadrive {

namespace {

struct IconPixels {
    QList<QRgb> colours;
    // A colour's index a pixel, row after row.
    const uchar* pixels = nullptr;
};

// The icon's sizes as bare pixels in the program's resources, by their side. A pixmap is made only
// when asked for and not kept: on X11 the window system takes every size once, when the window is
// made, and the program then holds none of them. Decoding the icon theme's PNGs instead, even
// lazily, raises the peak resident memory (docs/developing.md has the figure); QIcon::addFile
// would also decode and keep every size at once.
class PixelsIconEngine final : public QIconEngine {
public:
    explicit PixelsIconEngine(std::map<int, IconPixels> sizes)
        : sizes_(std::move(sizes)) {}

    // Only the window system asks, and only for the icon's normal look.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        Q_UNUSED(mode)
        Q_UNUSED(state)
        const auto best = fitFor(size);
        if (best == sizes_.end())
            return {};
        const int side = best->first;
        QImage image(best->second.pixels, side, side, side, QImage::Format_Indexed8);
        image.setColorTable(best->second.colours);
        QPixmap pixmap = QPixmap::fromImage(image);
        if (side > size.width() || side > size.height())
            pixmap = pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        Q_UNUSED(mode)
        Q_UNUSED(state)
        const auto best = fitFor(size);
        return best == sizes_.end() ? QSize() : QSize(best->first, best->first).boundedTo(size);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, drawn);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        Q_UNUSED(mode)
        Q_UNUSED(state)
        QList<QSize> sizes;
        for (const auto& [side, pixels] : sizes_)
            sizes.append(QSize(side, side));
        return sizes;
    }

    [[nodiscard]] QIconEngine* clone() const override { return new PixelsIconEngine(sizes_); }
    [[nodiscard]] QString key() const override { return QStringLiteral("tessadrive-pixels"); }

private:
    // The smallest size that covers the request, else the largest, as Qt's own icons choose.
    [[nodiscard]] std::map<int, IconPixels>::const_iterator fitFor(const QSize& size) const {
        const auto covering = sizes_.lower_bound(std::max(size.width(), size.height()));
        return covering == sizes_.end() && !sizes_.empty() ? std::prev(covering) : covering;
    }

    std::map<int, IconPixels> sizes_;
};

// The colours, four bytes each (alpha, red, green, blue), then the pixels: as the icon tool writes
// them. The pixels are read in place, so the resource must be stored as it is.
std::optional<IconPixels> readIconPixels(const QString& path, int side) {
    constexpr qint64 colourSize = sizeof(quint32);
    const QResource resource(path);
    const qint64 colourBytes = resource.size() - qint64(side) * side;
    if (side <= 0 || resource.compressionAlgorithm() != QResource::NoCompression ||
        colourBytes <= 0 || colourBytes % colourSize != 0 || colourBytes > 256 * colourSize)
        return std::nullopt;
    IconPixels icon{QList<QRgb>(colourBytes / colourSize), resource.data() + colourBytes};
    for (qsizetype index = 0; index < icon.colours.size(); ++index)
        icon.colours[index] = qFromBigEndian<quint32>(resource.data() + index * colourSize);
    return icon;
}

} // namespace

QIcon applicationIcon(const QString& name) {
    std::map<int, IconPixels> sizes;
    // Folders named NxN, one a size; a name filter here would compile a regular expression.
    QDirIterator folders(QStringLiteral(":/icons"), QDir::Dirs | QDir::NoDotAndDotDot);
    const QString file = QLatin1Char('/') + name + QStringLiteral(".indexed");
    while (folders.hasNext()) {
        const QString folder = folders.next();
        const int side =
            folder.section(QLatin1Char('/'), -1).section(QLatin1Char('x'), 0, 0).toInt();
        if (std::optional<IconPixels> icon = readIconPixels(folder + file, side))
            sizes.emplace(side, std::move(*icon));
    }
    return QIcon(new PixelsIconEngine(std::move(sizes)));
}

} // namespace tessadrive
