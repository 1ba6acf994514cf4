#pragma once

#include <QColor>

namespace tessadrive {

// The virtual robot's own colours. Texts must read at a contrast of at least 4.5:1, as WCAG asks
// of normal text, in light and in dark themes alike.

inline constexpr double readableContrast = 4.5;

// WCAG's contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& first, const QColor& second);

// The red of a warning that reads on `background`: dark on light themes, light on dark ones.
QColor warningColour(const QColor& background);

// The floor is drawn alike in every theme, so its colours are fixed.
QColor floorColour();
QColor floorCaptionColour();
// The wall the robot pushes against, and the sign on it.
QColor wallSignColour();

} // namespace tessadrive
