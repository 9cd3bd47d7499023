#pragma once
// `strike30 --headless --bench mission=N [--frames F]`: mission N played by the bot from a start
// straight in the mission scene (LevelId set to N, then scene 2 loaded as --scene 2 loads it),
// frames of exactly 1/60 s run back to back as fast as they go until F have run or the mission is
// decided. It prints one line:
//   bench mission=N frames=F ms_median=… ms_p99=… ms_max=… rss_mb=… result=won|lost|running
// with the wall-clock cost of each engine frame and the process's peak resident memory.
#include <optional>
#include <string_view>

namespace s30 {

class Console;
class Engine;

class MissionBench {
public:
    static constexpr int kDefaultFrames = 3600;

    // The mission of "mission=N", N a mission number.
    static std::optional<int> ParseMission(std::string_view spec);
    // Returns the exit status: 0, or 1 when the bot could not be switched on.
    static int Run(Engine& engine, Console& console, int mission, int frames);
};

} // namespace s30
