#pragma once

class QLabel;

namespace tessadrive {

// What a screen reader makes of the virtual robot's window beyond Qt's own: the window is a frame,
// the floor is a picture, and a notice (a warning, a sign) is a notification, which a screen
// reader speaks when it shows (Qt 6.4 has no announcement; Orca does not speak an alert that
// shows).
void installRobotAccessibility();

// Makes `label` such a notice, one that the keyboard can reach too.
void makeNotice(QLabel* label);

} // namespace tessadrive
