/*
 * Turns argv into a CommandLine in two passes. The first takes out the + commands and joins each
 * option to its value; the second hands what is left to CLI11, which checks it against the
 * declared options. Numbers are held as text during parsing and converted only afterwards, so an
 * option that was not given leaves its default untouched.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <string_view>

namespace s30 {

namespace {

// The whole text must be a number that fits T: an empty string, "12x" or an overflowing value
// returns false. After "12x", though, out already holds 12, so a caller must look at the result or
// have checked the text beforehand.
template <class T> bool ParseNumber(std::string_view text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// A whole number from `low` to `high`, read exactly (no sign for unsigned, nothing after it).
template <class T> CLI::Validator InRange(T low, T high) {
    const std::string range = std::to_string(low) + ".." + std::to_string(high);
    // CLI11 takes an empty string as a pass and anything else as the error message. With limits 0
    // and 3, "4" gives "'4' is not a whole number in 0..3". The limits and the range text are
    // captured by value because the validator outlives this call.
    return CLI::Validator(
        [low, high, range](std::string& text) -> std::string {
            T value{};
            if (!ParseNumber(text, value) || value < low || value > high) {
                return "'" + text + "' is not a whole number in " + range;
            }
            return {};
        },
        range);
}

// Empty text means the option was not given, so out keeps its default, such as 1280 for the width.
// The result of ParseNumber can be ignored because InRange has already accepted the text.
template <class T> void StoreNumber(const std::string& text, T& out) {
    if (!text.empty()) {
        ParseNumber(text, out);
    }
}

constexpr const char* kExamples = R"(Examples:
  strike30                                  play in a window
  strike30 --fullscreen --width 1920 --height 1080
  strike30 --scene 3                        start on the training ground
  strike30 --headless --scene 1 +echo hello +quit
  strike30 --headless --exec script.s30     run a console script without a window
  strike30 --headless --bench mission=5 --frames 600
  strike30 --scene 1 "+wait 2" "+screenshot menu.png"   run console commands in a window

+COMMAND ARGS...: each '+' starts a console command (see the console's `help`); its words run up to
the next '+' or '--' argument.
)";

// Numeric options as typed. Text lets InRange word the error itself, and an empty string tells
// "not given" apart from a value equal to the default.
struct Texts {
    std::string seed, scene, width, height, frames;
};

// The app keeps references to the fields of cl and t and writes to them during parse, so both must
// outlive it.
void Declare(CLI::App& app, CommandLine& cl, Texts& t) {
    // Options copy these defaults when they are added, so this must come first. With it "--width
    // 800 --width 1024" gives 1024 rather than an error.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.set_help_flag("-h,--help", "Print this help and exit");
    app.add_flag("--headless", cl.headless,
                 "Run without a window: commands come from --exec files, +commands, then standard input");
    app.add_flag("--touch", cl.touch, "Play as on a phone: the on-screen joystick and buttons");
    app.add_option("--data", cl.dataDir, "Folder of the player record (default $XDG_DATA_HOME/strike30)")
        ->type_name("DIR");
    app.add_option("--config", cl.configFile, "Game configuration file (default: the installed config.json)")
        ->type_name("FILE");
    app.add_option("--seed", t.seed, "Seed of every random stream (e.g. --seed 7)")
        ->type_name("N")
        ->check(InRange<uint64_t>(0, UINT64_MAX));
    app.add_option("--scene", t.scene, "First scene: 0 splash, 1 menu, 2 mission, 3 training (default 0)")
        ->type_name("N")
        ->check(InRange(0, 3));
    app.add_option("--ads", cl.ads, "Test ads: off, or fill=F,latency=S (e.g. --ads fill=1,latency=0)")
        ->type_name("off|fill=F,latency=S");
    app.add_option("--width", t.width,
                   "Window width in pixels (default: as the window was left, else 1280; at least 854, "
                   "and the window is kept 16:9 or wider)")
        ->type_name("W")
        ->check(InRange(320, 16384));
    app.add_option("--height", t.height,
                   "Window height in pixels (default: as the window was left, else 720; at least 480)")
        ->type_name("H")
        ->check(InRange(240, 16384));
    app.add_flag("--fullscreen", cl.fullscreen, "Start in fullscreen");
    // One file per --exec: without expected(1) a vector option would also take the arguments that
    // follow it. TakeAll replaces the take-last default, so every file is kept, in the order
    // given.
    app.add_option("--exec", cl.execFiles, "Run a console script; may be given more than once")
        ->type_name("FILE")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_option("--bench", cl.bench, "Benchmark: mission=N (headless, N 1..30) or render (windowed)")
        ->type_name("mission=N|render");
    app.add_option("--frames", t.frames, "Frames a benchmark runs")
        ->type_name("F")
        ->check(InRange(1, 100000000));
    app.add_flag("--campaign", cl.campaign, "Headless: the bot plays the whole campaign");
    app.add_option("--log-level", cl.logLevel,
                   "Least level written to the log file $XDG_STATE_HOME/strike30/strike30.log (default info, "
                   "e.g. --log-level debug)")
        ->type_name("debug|info|warning|error|off")
        ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}));
    app.footer(kExamples);
}

} // namespace

std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string& error,
                                            std::string& help) {
    CommandLine cl;
    Texts texts;
    CLI::App app{"Strike30: a mission-based first-person shooter.", "strike30"};
    Declare(app, cl, texts);

    // `+command args` runs are taken out first; an option's value is never the start of one.
    std::vector<std::string> options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with('+')) {
            std::string command(arg.substr(1));
            // A single dash does not end a command, so "+echo -5 --headless" gives the command
            // "echo -5" and then the option. Words are joined again with one space each.
            while (i + 1 < argc && argv[i + 1][0] != '+' &&
                   !std::string_view(argv[i + 1]).starts_with("--")) {
                command += ' ';
                command += argv[++i];
            }
            cl.commands.push_back(std::move(command));
            continue;
        }
        // Joined to its option, a value is read as written even when it starts with '-'.
        const CLI::Option* option = app.get_option_no_throw(std::string(arg));
        // Flags expect no value and pass through alone, as do unknown names and options already
        // written with '='. "--seed -7" becomes "--seed=-7", so it fails the range check instead
        // of being read as an option called -7. An option with nothing after it goes on alone for
        // CLI11 to report.
        if (option && option->get_expected_min() > 0 && i + 1 < argc) {
            options.push_back(std::string(arg) + "=" + argv[++i]);
        } else {
            options.emplace_back(arg);
        }
    }
    std::reverse(options.begin(), options.end()); // CLI11 reads a reversed list from its back
    // The help and extras exceptions both derive from CLI::ParseError, so their handlers must
    // stand before the general one.
    try {
        app.parse(options);
    } catch (const CLI::CallForHelp&) {
        help = app.help();
        return std::nullopt;
    } catch (const CLI::ExtrasError&) {
        // CLI11 throws ExtrasError only when arguments are left over, so the list has a front
        // element.
        error = "unknown argument '" + app.remaining().front() + "'; see --help";
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        error = std::string(e.what()) + "; see --help";
        return std::nullopt;
    }
    uint64_t seed = 0;
    // Only a given seed fills the optional, so "--seed 0" stays distinct from no seed at all.
    if (!texts.seed.empty() && ParseNumber(texts.seed, seed)) {
        cl.seed = seed;
    }
    StoreNumber(texts.scene, cl.scene);
    // Either dimension is enough; the one not given keeps its default from CommandLine.
    cl.sizeGiven = !texts.width.empty() || !texts.height.empty();
    StoreNumber(texts.width, cl.width);
    StoreNumber(texts.height, cl.height);
    StoreNumber(texts.frames, cl.benchFrames);
    return cl;
}

} // namespace s30
