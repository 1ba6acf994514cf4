/*
 * Gathers every resource file named tessadrive.png below :/icons into one QIcon, which stays null
 * when none is found.
 */
#include "application_icon.h"

#include <QDirIterator>

namespace tessadrive {

QIcon applicationIcon() {
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("tessadrive.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}

} // namespace tessadrive
