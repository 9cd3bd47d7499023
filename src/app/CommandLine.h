#pragma once
// The game's command line:
//   strike30 [--headless] [--touch] [--data DIR] [--config FILE] [--seed N] [--scene N]
//            [--ads off|fill=F,latency=S] [--width W] [--height H] [--fullscreen]
//            [--log-level LEVEL] [--exec FILE]... [+command args]...
//   strike30 --headless --bench mission=N [--frames F]  |  strike30 --bench render [--frames F]
//   strike30 --headless --campaign
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace s30 {

struct CommandLine {
    bool headless = false;
    bool touch = false;
    std::string dataDir;    // empty: $XDG_DATA_HOME/strike30
    std::string configFile; // empty: the installed data/config.json
    std::optional<uint64_t> seed;
    int scene = 0;
    std::string ads; // empty: the default for the kind of run
    int width = 1280;
    int height = 720;
    bool sizeGiven = false; // --width or --height given: the window's stored size is not used
    bool fullscreen = false;
    std::vector<std::string> execFiles;
    std::vector<std::string> commands; // from +command arguments, one per '+'
    std::string bench;                 // "mission=N" or "render"
    int benchFrames = 0;
    bool campaign = false;
    std::string logLevel = "info"; // the log file's threshold: debug, info, warning, error or off
};

// Parses argv (with CLI11). On bad input returns nullopt and sets `error` to a message naming the
// argument and, for a number, its range; for -h or --help returns nullopt and sets `help` to the
// text listing every option with its range and examples.
std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string& error,
                                            std::string& help);

} // namespace s30
