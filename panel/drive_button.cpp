/*
 * Lets QPushButton update its check state first, then emits clickStarted().
 */
#include "drive_button.h"

namespace tessadrive {

void DriveButton::nextCheckState() {
    QPushButton::nextCheckState();
    emit clickStarted();
}

} // namespace tessadrive
