#include "enlarged.h"
#include "icns_file.h"
#include "ico_file.h"
#include "svg_file.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

// Makes every icon file from one pixel figure: PNGs for the freedesktop icon theme at the
// figure's size and enlarged by whole factors, a scalable SVG, a Windows icon file and a macOS one.
//
// The .ico and .icns files are written here, not by Qt's image writers: Qt 6.4 writes one image
// per file in both formats, and .ico only at 32 bits per pixel, while Windows wants the 16-pixel
// 256-colour image beside the larger ones and macOS one file with every size it shows.
//
// Usage: tessadrive_make_icons FIGURE.xpm FOLDER SIZE...
// Writes FOLDER/hicolor/NxN/apps/NAME.png for each SIZE (a multiple of the figure's size), the
// same image as bare pixels in FOLDER/window/NxN/NAME.indexed (the colours, four bytes each:
// alpha, red, green, blue; then a colour index a pixel, row after row),
// FOLDER/hicolor/scalable/apps/NAME.svg, FOLDER/NAME.ico and FOLDER/NAME.icns, NAME being the
// figure's file name without its suffix.

namespace tessadrive {

namespace {

constexpr int icoFactors[] = {1, 2, 3, 16};
constexpr int largestIco = 256;

void fail(const QString& sentence) {
    std::fprintf(stderr, "tessadrive_make_icons: %s\n", qPrintable(sentence));
    std::exit(1);
}

void write(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

// The window icon's form: the program reads these pixels in place, with no decoding at start-up,
// a byte each. QDataStream writes the colours in one byte order on every machine.
void writeIndexed(const QString& path, const QImage& image) {
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    for (const QRgb colour : image.colorTable())
        out << quint32(colour);
    for (int row = 0; row < image.height(); ++row)
        out.writeRawData(reinterpret_cast<const char*>(image.constScanLine(row)), image.width());
    write(path, data);
}

void writePng(const QString& path, const QImage& image) {
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path, "PNG"))
        fail(QStringLiteral("cannot write %1").arg(path));
}

// Only a figure of whole pixels can be a bitmap with a mask and a drawing of squares.
QImage readFigure(const QString& path) {
    QImage figure(path);
    if (figure.isNull())
        fail(QStringLiteral("cannot read the figure %1").arg(path));
    // Every icon format holds square images.
    if (figure.width() != figure.height())
        fail(QStringLiteral("%1 must be square").arg(path));
    if (figure.format() != QImage::Format_Indexed8)
        fail(QStringLiteral("%1 must have at most 256 colours").arg(path));
    for (const QRgb colour : figure.colorTable()) {
        if (qAlpha(colour) != 0 && qAlpha(colour) != 255)
            fail(QStringLiteral("%1 has a partly transparent colour; each colour must be fully "
                                "opaque or fully transparent")
                     .arg(path));
    }
    return figure;
}

int run(const QString& figurePath, const QString& folder, const QStringList& themeSizes) {
    const QImage figure = readFigure(figurePath);
    const QString name = QFileInfo(figurePath).completeBaseName();

    QList<QImage> icoImages;
    for (const QString& sizeText : themeSizes) {
        const int size = sizeText.toInt();
        if (size <= 0 || size % figure.width() != 0)
            fail(QStringLiteral("the icon size %1 is not a multiple of the figure's %2 pixels")
                     .arg(sizeText)
                     .arg(figure.width()));
        const QImage image = enlarged(figure, size / figure.width());
        const QString sizeName = QStringLiteral("%1x%2").arg(image.width()).arg(image.height());
        writePng(QStringLiteral("%1/hicolor/%2/apps/%3.png").arg(folder, sizeName, name), image);
        writeIndexed(QStringLiteral("%1/window/%2/%3.indexed").arg(folder, sizeName, name), image);
    }
    for (const int factor : icoFactors) {
        const QImage image = enlarged(figure, factor);
        if (image.width() <= largestIco && image.height() <= largestIco)
            icoImages << image;
    }
    write(QStringLiteral("%1/hicolor/scalable/apps/%2.svg").arg(folder, name), svgFile(figure));
    write(QStringLiteral("%1/%2.ico").arg(folder, name), icoFile(icoImages));
    const QByteArray icns = icnsFile(figure);
    if (icns.isEmpty())
        fail(QStringLiteral("cannot make the macOS icon from %1").arg(figurePath));
    write(QStringLiteral("%1/%2.icns").arg(folder, name), icns);
    return 0;
}

} // namespace

} // namespace tessadrive

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "Usage: tessadrive_make_icons FIGURE.xpm FOLDER SIZE...\n");
        return 2;
    }
    QStringList themeSizes;
    for (int index = 3; index < argc; ++index)
        themeSizes << QString::fromLocal8Bit(argv[index]);
    return tessadrive::run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                           themeSizes);
}
