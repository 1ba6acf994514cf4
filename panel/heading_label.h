#pragma once

#include <QLabel>

namespace tessadrive {

// A label that screen readers present as a heading; the type is what Form1's accessibility
// factory recognises it by.
class HeadingLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;
};

} // namespace tessadrive
