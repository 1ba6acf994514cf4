#include "icns_file.h"

#include "enlarged.h"

#include <QBuffer>
#include <QDataStream>
#include <QIODevice>
#include <array>

namespace tessadrive {

namespace {

// The PNG image types of the format, by the size they hold. The "@2x" ones are what a Retina
// screen takes in place of the type of half the size.
struct ImageType {
    char code[5];
    int size;
};
constexpr std::array<ImageType, 10> imageTypes{{
    {"icp4", 16},
    {"ic11", 32}, // 16 @2x
    {"icp5", 32},
    {"ic12", 64}, // 32 @2x
    {"ic07", 128},
    {"ic13", 256}, // 128 @2x
    {"ic08", 256},
    {"ic14", 512}, // 256 @2x
    {"ic09", 512},
    {"ic10", 1024}, // 512 @2x
}};
constexpr int headerSize = 8; // a type and a length, in each element and in the file's own

QByteArray png(const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return data;
}

} // namespace

QByteArray icnsFile(const QImage& figure) {
    QByteArray elements;
    QDataStream out(&elements, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    for (const ImageType& type : imageTypes) {
        if (type.size % figure.width() != 0)
            continue;
        const QByteArray data = png(enlarged(figure, type.size / figure.width()));
        if (data.isEmpty())
            return {};
        out.writeRawData(type.code, 4);
        out << quint32(headerSize + data.size());
        out.writeRawData(data.constData(), static_cast<int>(data.size()));
    }

    QByteArray file;
    QDataStream header(&file, QIODevice::WriteOnly);
    header.setByteOrder(QDataStream::BigEndian);
    header.writeRawData("icns", 4);
    header << quint32(headerSize + elements.size());
    return file + elements;
}

} // namespace tessadrive
