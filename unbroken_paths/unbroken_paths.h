#pragma once

#include <QString>

namespace tessadrive {

// U+2060 WORD JOINER: invisible, and no line may break at it.
inline constexpr char16_t pathJoiner = u'\u2060';

// `sentence` for a label that wraps: a joiner after each slash and hyphen inside every path in
// it ("/dev/ttyUSB0", "/dev/serial/by-id/usb-FTDI-if00"), where a line would otherwise break,
// so that "1 /" never ends one line and "dev/ttyS0" begins the next. A path begins with a slash
// at the start of a word and ends at a blank.
QString withUnbrokenPaths(const QString& sentence);

// The text as it was before the joiners went in: what the user copies.
QString withoutPathJoiners(QString text);

} // namespace tessadrive
