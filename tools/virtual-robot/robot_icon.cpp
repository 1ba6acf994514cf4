/*
 * Finds the PNG of that name in each folder under :/icons and puts them into one QIcon.
 */
#include "robot_icon.h"

#include <QDirIterator>

namespace tessadrive {

QIcon robotIcon() {
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("tessadrive-virtual-robot.png")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}

} // namespace tessadrive
