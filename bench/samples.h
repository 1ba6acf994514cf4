#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace tessadrive::bench {

// Times measured again and again, summarised as people read them.
class Samples {
public:
    using Duration = std::chrono::duration<double, std::milli>;

    void add(Duration sample) { samples_.push_back(sample); }
    bool empty() const { return samples_.empty(); }
    std::size_t size() const { return samples_.size(); }

    Duration median() const { return quantile(0.5); }
    Duration p99() const { return quantile(0.99); }
    Duration maximum() const { return quantile(1.0); }

private:
    // The smallest sample that at least this share of all samples does not exceed.
    Duration quantile(double share) const {
        if (samples_.empty())
            return Duration::zero();
        std::vector<Duration> sorted = samples_;
        std::ranges::sort(sorted);
        const auto rank =
            static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
        return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
    }

    std::vector<Duration> samples_;
};

} // namespace tessadrive::bench
