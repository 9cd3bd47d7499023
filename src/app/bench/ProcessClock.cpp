#include "app/bench/ProcessClock.h"

#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

namespace s30 {

double ProcessClock::SecondsSinceStart() {
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name (field 2) may hold spaces and brackets: count fields after its last ')'.
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) {
        return 0.0;
    }
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    // Field 22, the start in clock ticks since boot, is the 20th after the name.
    for (int i = 0; i < 20 && fields >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    try {
        startTicks = std::stoull(field);
    } catch (const std::exception&) {
        return 0.0;
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double ticksPerSecond = double(sysconf(_SC_CLK_TCK));
    const double sinceBoot = double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    return ticksPerSecond > 0.0 ? sinceBoot - double(startTicks) / ticksPerSecond : 0.0;
}

} // namespace s30
