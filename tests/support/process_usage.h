#pragma once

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

} // namespace tessadrive::testing
