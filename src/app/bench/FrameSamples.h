#pragma once
// Per-frame costs collected by the benchmarks, and the figures they print: the median, any
// percentile (nearest rank, so every figure is one of the measured values) and the largest.
#include <vector>

namespace s30 {

class FrameSamples {
public:
    void Add(double value) { values.push_back(value); }
    std::size_t count() const { return values.size(); }

    // The value at percentile `p` (0 to 100) by nearest rank; 0 when nothing was measured.
    double Percentile(double p) const;
    double Median() const { return Percentile(50.0); }
    double Max() const;

private:
    std::vector<double> values;
};

} // namespace s30
