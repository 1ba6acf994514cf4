#pragma once

#include <QStringList>

namespace tessadrive {

// How many arguments from `at` on belong to one of the options that QApplication and its
// platform plugins take from the command line themselves (with one dash or two): the option and
// its value, the option alone, or 0 when the argument at `at` is none of them.
qsizetype qtOptionLength(const QStringList& arguments, qsizetype at);

} // namespace tessadrive
