#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <string_view>

namespace tessadrive::testing {

// The icon's figure, drawn here from its description and not read from the figure file the build
// makes the icons from: a square outline from pixel 1 to 14 whose left side is open in its lower
// half and whose right side in its upper half (the corners stay, so the top and the bottom are
// whole lines), with a 4 × 4 square from pixel 6 to 9 at the centre. '#' is dark red, '.' is
// transparent.
using IconFigure = std::array<std::string_view, 16>;

inline constexpr IconFigure iconFigure{
    "................", //
    ".##############.", //
    ".#..............", //
    ".#..............", //
    ".#..............", //
    ".#..............", //
    ".#....####......", //
    ".#....####......", //
    "......####....#.", //
    "......####....#.", //
    "..............#.", //
    "..............#.", //
    "..............#.", //
    "..............#.", //
    ".##############.", //
    "................", //
};

// The virtual robot's figure in the same style: a face with an antenna (2 × 2 at pixels 7 and 8
// of rows 1 and 2), the outline from pixel 1 to 14 of rows 3 to 10, eyes of 2 × 2 at pixels 4 and
// 10 of rows 5 and 6, a mouth from pixel 5 to 10 in row 8, and two wheels of 4 × 3 below.
inline constexpr IconFigure robotIconFigure{
    "................", //
    ".......##.......", //
    ".......##.......", //
    ".##############.", //
    ".#............#.", //
    ".#..##....##..#.", //
    ".#..##....##..#.", //
    ".#............#.", //
    ".#...######...#.", //
    ".#............#.", //
    ".##############.", //
    "................", //
    "..####....####..", //
    "..####....####..", //
    "..####....####..", //
    "................", //
};

inline constexpr QRgb iconRed = qRgb(153, 0, 0);

// Empty when `image` is the figure, each of its pixels a square block of a whole number of
// pixels; otherwise what differs, first.
inline QString differenceFromIconFigure(const QImage& image,
                                        const IconFigure& figure = iconFigure) {
    const int size = static_cast<int>(figure.size());
    if (image.isNull())
        return QStringLiteral("there is no image");
    if (image.width() != image.height() || image.width() % size != 0)
        return QStringLiteral("the image is %1 × %2, not a multiple of %3 × %3")
            .arg(image.width())
            .arg(image.height())
            .arg(size);
    const int factor = image.width() / size;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool red = figure[y / factor][x / factor] == '#';
            if (red ? pixel != iconRed : qAlpha(pixel) != 0)
                return QStringLiteral("at %1 × %2 pixel (%3, %4) is #%5, not %6")
                    .arg(image.width())
                    .arg(image.height())
                    .arg(x)
                    .arg(y)
                    .arg(pixel, 8, 16, QLatin1Char('0'))
                    .arg(red ? QStringLiteral("dark red") : QStringLiteral("transparent"));
        }
    }
    return {};
}

} // namespace tessadrive::testing
