/*
 * Turns a pixel image into SVG text, one group of rectangles per visible colour. svgFile() finds
 * the colours and has rectanglesOf() search the whole image once for each, then writes the groups
 * out. Colours match by their full ARGB value, so two that differ only in alpha get separate
 * groups.
 */
#include "svg_file.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <algorithm>
#include <map>

namespace tessadrive {

namespace {

// The opaque pixels of one colour as rectangles: runs along each row, and a run that repeats the
// one right above it extends that one downwards.
QList<QRect> rectanglesOf(const QImage& image, QRgb colour) {
    QList<QRect> rectangles;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width();) {
            if (image.pixel(x, y) != colour) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width() && image.pixel(x, y) == colour)
                ++x;
            const QRect run(start, y, x - start, 1);
            // QRect counts its last row as inside, so a run in row y has bottom y. A 2 by 2 block
            // at (3, 5) starts as a run in row 5; row 6 finds its bottom at 5 and extends it to
            // height 2.
            auto above = std::find_if(rectangles.begin(), rectangles.end(), [&](const QRect& r) {
                return r.left() == run.left() && r.width() == run.width() && r.bottom() == y - 1;
            });
            if (above != rectangles.end())
                above->setBottom(y);
            else
                rectangles << run;
        }
    }
    return rectangles;
}

} // namespace

QByteArray svgFile(const QImage& image) {
    // Ordered by colour value, so the same image gives the same text.
    std::map<QRgb, QList<QRect>> byColour;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = image.pixel(x, y);
            if (qAlpha(colour) != 0 && !byColour.contains(colour))
                byColour[colour] = rectanglesOf(image, colour);
        }
    }

    // arg() replaces every occurrence of its marker, so the size fills viewBox too.
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                 "height=\"%2\" viewBox=\"0 0 %1 %2\" "
                                 "shape-rendering=\"crispEdges\">\n")
                      .arg(image.width())
                      .arg(image.height());
    for (const auto& [colour, rectangles] : byColour) {
        // name() gives #rrggbb, without the alpha.
        svg += QStringLiteral("  <g fill=\"%1\">\n").arg(QColor(colour).name());
        for (const QRect& r : rectangles)
            svg += QStringLiteral("    <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"/>\n")
                       .arg(r.x())
                       .arg(r.y())
                       .arg(r.width())
                       .arg(r.height());
        svg += QStringLiteral("  </g>\n");
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

} // namespace tessadrive
