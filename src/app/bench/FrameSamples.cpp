#include "app/bench/FrameSamples.h"

#include <algorithm>
#include <cmath>

namespace s30 {

double FrameSamples::Percentile(double p) const {
    if (values.empty()) {
        return 0.0;
    }
    const double clamped = std::isfinite(p) ? std::clamp(p, 0.0, 100.0) : 50.0;
    // Nearest rank: the smallest value with at least p percent of the values at or below it.
    const double rank = std::ceil(clamped / 100.0 * double(values.size()));
    const std::size_t index = std::min(values.size() - 1, std::size_t(std::max(rank, 1.0)) - 1);
    std::vector<double> sorted = values;
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(index), sorted.end());
    return sorted[index];
}

double FrameSamples::Max() const {
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

} // namespace s30
