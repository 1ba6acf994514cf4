#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace tessadrive::bench {

// Values measured again and again, summarised as people read them.
template <typename Value> class Series {
public:
    void add(Value sample) { samples_.push_back(sample); }
    bool empty() const { return samples_.empty(); }

    Value median() const { return quantile(0.5); }
    Value p99() const { return quantile(0.99); }
    Value maximum() const { return quantile(1.0); }

private:
    // The smallest sample that at least this share of all samples does not exceed.
    Value quantile(double share) const {
        if (samples_.empty())
            return Value{};
        std::vector<Value> sorted = samples_;
        std::ranges::sort(sorted);
        const auto rank =
            static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
        return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
    }

    std::vector<Value> samples_;
};

using Duration = std::chrono::duration<double, std::milli>;
using Samples = Series<Duration>;

} // namespace tessadrive::bench
