/*
 * Picks one line out of the kernel's status text and converts its figure. Parse works on any text
 * handed to it and answers nullopt when the line is absent or malformed; ResidentMegabytes feeds
 * it the live file and turns that nullopt into 0.
 */
#include "app/bench/PeakMemory.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace s30 {

std::optional<double> PeakMemory::Parse(std::string_view status) {
    constexpr std::string_view kKey = "VmHWM:";
    std::size_t at = 0;
    while (at < status.size()) {
        std::size_t end = status.find('\n', at);
        if (end == std::string_view::npos) {
            end = status.size();
        }
        std::string_view line = status.substr(at, end - at);
        // Moved on before the line is examined, so the continue below cannot meet the same line
        // again.
        at = end + 1;
        if (!line.starts_with(kKey)) {
            continue;
        }
        line.remove_prefix(kKey.size());
        const std::size_t digits = line.find_first_not_of(" \t");
        if (digits == std::string_view::npos) {
            return std::nullopt;
        }
        line.remove_prefix(digits);
        long long kilobytes = 0;
        const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), kilobytes);
        // The number must be followed by exactly " kB": "VmHWM: 2048 kB" gives 2048 / 1024 = 2.0.
        if (error != std::errc() || kilobytes < 0 ||
            std::string_view(rest, std::size_t(line.data() + line.size() - rest)) != " kB") {
            return std::nullopt;
        }
        return double(kilobytes) / 1024.0;
    }
    return std::nullopt;
}

double PeakMemory::ResidentMegabytes() {
    std::ifstream in("/proc/self/status");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str()).value_or(0.0);
}

} // namespace s30
