#pragma once

class QLabel;

namespace tessadrive {

// What a screen reader makes of the virtual robot's window beyond Qt's own: the floor is a
// picture, and a notice (a warning, a sign) is an alert that is read when it shows and when its
// words change, since Qt 6.4 has no other way to announce.
void installRobotAccessibility();

// Makes `label` such a notice, one that the keyboard can reach too.
void makeNotice(QLabel* label);

} // namespace tessadrive
