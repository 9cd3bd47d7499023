#pragma once
// The process's peak resident memory, as the benchmarks report it: VmHWM of /proc/self/status.
#include <optional>
#include <string_view>

namespace s30 {

struct PeakMemory {
    // Megabytes (MiB) of the process's high-water resident set; 0 when it cannot be read.
    static double ResidentMegabytes();
    // The VmHWM figure of a /proc/<pid>/status text, in MiB.
    static std::optional<double> Parse(std::string_view status);
};

} // namespace s30
