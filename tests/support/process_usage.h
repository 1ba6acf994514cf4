#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <chrono>
#include <sys/resource.h>

namespace tessadrive::testing {

// The processor time this process has used so far, in user and system mode together.
inline std::chrono::microseconds processorTimeUsed() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto microseconds = [](const timeval& time) {
        return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
    };
    return microseconds(usage.ru_utime) + microseconds(usage.ru_stime);
}

// Whether this process holds a descriptor of `device`, also of one whose node is gone.
inline bool holdsDevice(const QString& device) {
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& name : descriptors.entryList(QDir::Files | QDir::System)) {
        const QString target = QFileInfo(descriptors.filePath(name)).symLinkTarget();
        if (target == device || target == device + QStringLiteral(" (deleted)"))
            return true;
    }
    return false;
}

} // namespace tessadrive::testing
