#pragma once

#include <QFont>
#include <QString>

namespace tessadrive::testing {

// The narrowest width, in pixels from 1 to `widest`, at which a word-wrapping label of `font`
// (QLabel wraps as QTextLayout does) breaks one of the paths in `shown` over two lines; 0 when it
// breaks none at any width. The paths are those of `shown` with its joiners taken out.
int widthThatBreaksAPath(const QString& shown, const QFont& font, int widest = 600);

} // namespace tessadrive::testing
