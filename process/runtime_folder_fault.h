#pragma once

#include <QString>

namespace tessadrive {

// Whether a folder may serve as the user's runtime folder, where the virtual ports are linked:
// their links decide where the panel writes, so the folder must be the user's alone. These are
// the rules Qt applies before it uses a runtime folder, checked without following a last
// symbolic link, so that nobody can point the user's folder at one of their own.
enum class RuntimeFolderFault {
    None,
    Missing,
    NotAFolder,
    SymbolicLink,
    OtherOwner,
    OpenToOthers, // the group or others may use it: its mode is not 700
    Root,
};

// Looks at `folder` as it is now; reads nothing inside it and needs no application object.
RuntimeFolderFault runtimeFolderFault(const QString& folder);

// Where Qt looks without XDG_RUNTIME_DIR: <temp>/runtime-<user>.
QString runtimeFallbackFolder();

// The runtime folder the virtual ports may go in, or empty when there is none the user may
// trust: XDG_RUNTIME_DIR when it is (or, missing, will be made) the user's alone; on Linux the
// fallback only when start-up checked it and named it in XDG_RUNTIME_DIR.
QString trustedRuntimeFolder();

// Why trustedRuntimeFolder() is empty: one sentence that names the folder and what is wrong.
QString runtimeFolderRefusal();

} // namespace tessadrive
