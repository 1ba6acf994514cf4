#include "runtime_folder.h"

#include "runtime_folder_fault.h"

#include <QFile>
#include <QString>
#include <sys/stat.h>

namespace tessadrive {

void settleRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QString folder = runtimeFallbackFolder();
    // Made private when missing; one that is there must be the user's alone, which anybody
    // may break by making it first: then the virtual ports say why they are not there.
    ::mkdir(QFile::encodeName(folder).constData(), S_IRWXU);
    if (runtimeFolderFault(folder) == RuntimeFolderFault::None)
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
}

} // namespace tessadrive
