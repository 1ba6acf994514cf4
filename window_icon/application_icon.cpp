#include "application_icon.h"

#include <QApplication>
#include <QDirIterator>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cstring>
#include <optional>

namespace tessadrive {

namespace {

struct IconPixels {
    QSize size;
    QList<QRgb> colours;
    // A colour's index a pixel, row after row.
    const uchar* pixels = nullptr;
};

// The icon's sizes as bare pixels in the program's resources. A pixmap is made only when asked for
// and not kept: on X11 the window system takes every size once, when the window is made, and the
// program then holds none of them. Decoding PNGs instead cost a twentieth of start-up, and the
// name filter of a resource listing compiles a regular expression, 0.4 MiB of it resident.
class PixelsIconEngine final : public QIconEngine {
public:
    // From the smallest size to the largest.
    explicit PixelsIconEngine(QList<IconPixels> sizes)
        : sizes_(std::move(sizes)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        Q_UNUSED(state)
        const IconPixels* best = fitFor(size);
        if (best == nullptr)
            return {};
        QImage image(best->pixels, best->size.width(), best->size.height(), best->size.width(),
                     QImage::Format_Indexed8);
        image.setColorTable(best->colours);
        QPixmap pixmap = QPixmap::fromImage(image);
        const QSize wanted = best->size.boundedTo(size);
        if (pixmap.size() != wanted)
            pixmap = pixmap.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        Q_UNUSED(mode)
        Q_UNUSED(state)
        const IconPixels* best = fitFor(size);
        return best == nullptr ? QSize() : best->size.boundedTo(size);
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
        for (const IconPixels& pixels : sizes_)
            sizes.append(pixels.size);
        return sizes;
    }

    [[nodiscard]] QIconEngine* clone() const override { return new PixelsIconEngine(sizes_); }
    [[nodiscard]] QString key() const override { return QStringLiteral("tessadrive-pixels"); }

private:
    // The smallest size that covers the request, else the largest, as Qt's own icons choose.
    [[nodiscard]] const IconPixels* fitFor(const QSize& size) const {
        for (const IconPixels& pixels : sizes_) {
            if (pixels.size.width() >= size.width() && pixels.size.height() >= size.height())
                return &pixels;
        }
        return sizes_.isEmpty() ? nullptr : &sizes_.last();
    }

    QList<IconPixels> sizes_;
};

// The number of colours, the colours, then the pixels: as the icon tool writes them.
std::optional<IconPixels> readIconPixels(const QString& path, QSize size) {
    const QResource resource(path);
    if (size.isEmpty() || resource.compressionAlgorithm() != QResource::NoCompression)
        return std::nullopt;
    const uchar* data = resource.data();
    quint32 count = 0;
    if (resource.size() < qint64(sizeof count))
        return std::nullopt;
    std::memcpy(&count, data, sizeof count);
    const qint64 coloursEnd = qint64(sizeof count) + qint64(count) * qint64(sizeof(QRgb));
    if (count > 256 || resource.size() != coloursEnd + qint64(size.width()) * size.height())
        return std::nullopt;
    IconPixels icon{size, QList<QRgb>(qsizetype(count)), data + coloursEnd};
    std::memcpy(icon.colours.data(), data + sizeof count, count * sizeof(QRgb));
    return icon;
}

} // namespace

QIcon applicationIcon(const QString& name) {
    QList<IconPixels> sizes;
    // Folders named NxN, one a size; a name filter here would compile a regular expression.
    QDirIterator folders(QStringLiteral(":/icons"), QDir::Dirs | QDir::NoDotAndDotDot);
    const QString file = QLatin1Char('/') + name + QStringLiteral(".indexed");
    while (folders.hasNext()) {
        const QString folder = folders.next();
        const QStringList sides = folder.section(QLatin1Char('/'), -1).split(QLatin1Char('x'));
        const QSize size(sides.value(0).toInt(), sides.value(1).toInt());
        if (std::optional<IconPixels> icon = readIconPixels(folder + file, size))
            sizes.append(std::move(*icon));
    }
    std::sort(sizes.begin(), sizes.end(), [](const IconPixels& left, const IconPixels& right) {
        return left.size.width() < right.size.width();
    });
    return QIcon(new PixelsIconEngine(std::move(sizes)));
}

} // namespace tessadrive
