#pragma once

#include <QString>

namespace tessadrive {

// The port number typed into the box: a plain whole number with an optional sign, blanks around
// it allowed, from -32,768 to 32,767. Anything else throws Failure with a sentence that quotes
// what was typed.
qint16 toPortNumber(const QString& text);

} // namespace tessadrive
