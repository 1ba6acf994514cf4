#include "ico_file.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>

namespace tessadrive {

namespace {

constexpr int headerSize = 6;
constexpr int entrySize = 16;
constexpr int bitmapHeaderSize = 40;
constexpr int paletteSize = 256;

// Bitmap rows are padded to whole 32-bit words.
int rowBytes(int width, int bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

QByteArray bitmap(const QImage& image) {
    const int width = image.width();
    const int height = image.height();
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);

    const int colourBytes = rowBytes(width, 8) * height;
    const int maskBytes = rowBytes(width, 1) * height;
    // The height counts the colour rows and the mask rows together.
    out << quint32(bitmapHeaderSize) << qint32(width) << qint32(2 * height) << quint16(1)
        << quint16(8) << quint32(0) << quint32(colourBytes + maskBytes) << qint32(0) << qint32(0)
        << quint32(0) << quint32(0);

    // Transparent colours are black: Windows draws the colour over the masked-out background with
    // exclusive-or, and black leaves it as it is.
    const QList<QRgb> colours = image.colorTable();
    for (int index = 0; index < paletteSize; ++index) {
        const QRgb colour =
            index < colours.size() && qAlpha(colours[index]) != 0 ? colours[index] : qRgb(0, 0, 0);
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    }

    // Rows go from the bottom up.
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(rowBytes(width, 8), '\0');
        std::copy_n(image.constScanLine(y), width, row.data());
        out.writeRawData(row.constData(), static_cast<int>(row.size()));
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(rowBytes(width, 1), '\0');
        for (int x = 0; x < width; ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.writeRawData(row.constData(), static_cast<int>(row.size()));
    }
    return data;
}

} // namespace

QByteArray icoFile(const QList<QImage>& images) {
    QList<QByteArray> bitmaps;
    for (const QImage& image : images)
        bitmaps << bitmap(image);

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = headerSize + entrySize * images.size();
    for (qsizetype at = 0; at < images.size(); ++at) {
        // A size of 256 is written as 0, and so is a count of 256 colours.
        out << quint8(images[at].width() % 256) << quint8(images[at].height() % 256) << quint8(0)
            << quint8(0) << quint16(1) << quint16(8) << quint32(bitmaps[at].size()) << offset;
        offset += bitmaps[at].size();
    }
    for (const QByteArray& data : bitmaps)
        out.writeRawData(data.constData(), static_cast<int>(data.size()));
    return file;
}

} // namespace tessadrive
