#include "app/CommandLine.h"

#include <charconv>
#include <string_view>

namespace s30 {

namespace {

template <class T> bool ParseNumber(std::string_view text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

} // namespace

std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string& error) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        auto number = [&](auto& out, auto low, auto high) {
            std::string_view v;
            if (!value(v)) {
                return false;
            }
            if (!ParseNumber(v, out) || out < low || out > high) {
                error = std::string(arg) + ": '" + std::string(v) + "' is not a number in range";
                return false;
            }
            return true;
        };
        std::string_view v;
        if (arg.starts_with('+')) {
            std::string command(arg.substr(1));
            while (i + 1 < argc && argv[i + 1][0] != '+' &&
                   !std::string_view(argv[i + 1]).starts_with("--")) {
                command += ' ';
                command += argv[++i];
            }
            cl.commands.push_back(std::move(command));
        } else if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--touch") {
            cl.touch = true;
        } else if (arg == "--fullscreen") {
            cl.fullscreen = true;
        } else if (arg == "--campaign") {
            cl.campaign = true;
        } else if (arg == "--data") {
            if (!value(v)) {
                return std::nullopt;
            }
            cl.dataDir = v;
        } else if (arg == "--config") {
            if (!value(v)) {
                return std::nullopt;
            }
            cl.configFile = v;
        } else if (arg == "--exec") {
            if (!value(v)) {
                return std::nullopt;
            }
            cl.execFiles.emplace_back(v);
        } else if (arg == "--ads") {
            if (!value(v)) {
                return std::nullopt;
            }
            cl.ads = v;
        } else if (arg == "--bench") {
            if (!value(v)) {
                return std::nullopt;
            }
            cl.bench = v;
        } else if (arg == "--seed") {
            uint64_t seed = 0;
            if (!number(seed, uint64_t(0), UINT64_MAX)) {
                return std::nullopt;
            }
            cl.seed = seed;
        } else if (arg == "--scene") {
            if (!number(cl.scene, 0, 3)) {
                return std::nullopt;
            }
        } else if (arg == "--width") {
            if (!number(cl.width, 320, 16384)) {
                return std::nullopt;
            }
        } else if (arg == "--height") {
            if (!number(cl.height, 240, 16384)) {
                return std::nullopt;
            }
        } else if (arg == "--frames") {
            if (!number(cl.benchFrames, 1, 100000000)) {
                return std::nullopt;
            }
        } else {
            error = "unknown argument '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    return cl;
}

} // namespace s30
