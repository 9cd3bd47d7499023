/*
 * Times the way to a playable mission in one of two roles, chosen by the scene on the command
 * line. The main run goes from the splash through the menus by console presses, then starts its
 * own executable again as a second process and reads that copy's standard output. The copy's
 * printf and the parent's sscanf share one text format, so they must change together. FrameLoop
 * drives the engine by real elapsed time in both roles. A step that fails ends the run with status
 * 1 and no result line.
 */
#include "app/bench/StartupBench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/RunServices.h"
#include "app/bench/PresentedFrames.h"
#include "app/bench/ProcessClock.h"
#include "app/console/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "scenes/SceneTable.h"

namespace s30 {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMenuScene = 1;
// The command built in FreshScene2Seconds spells this number out as "--scene 2", so the two must
// agree.
constexpr int kMissionScene = 2;
// Open on an empty record.
constexpr int kMission = 1;
// A step that has not happened after this long never will.
constexpr double kStepLimitSeconds = 60.0;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs real-time frames, each drawn and presented.
class FrameLoop {
public:
    explicit FrameLoop(Engine& e) : engine(e) {}

    // One frame; returns its wall time in seconds.
    double Step() {
        const Clock::time_point start = Clock::now();
        // The engine gets the time since the previous frame's start, so work done between two
        // steps, such as a button press, is in the next delta. The returned time covers this frame
        // alone.
        engine.Frame(std::chrono::duration<double>(start - last).count());
        last = start;
        return SecondsSince(start);
    }

    // Frames until one that started with `ready` holding has run (true), or the time limit or a quit
    // (false). `longest` is the longest of those frames' wall time, in seconds.
    bool RunUntilFrameWhere(const std::function<bool()>& ready, double& longest) {
        const Clock::time_point start = Clock::now();
        // Starts again with each wait, so a caller that reuses one variable is left with the last
        // wait's figure, here the mission load.
        longest = 0.0;
        // The limit is checked between frames only; one very long frame can run past it.
        while (!engine.QuitRequested() && SecondsSince(start) < kStepLimitSeconds) {
            // Asked before the step, so the state has to hold for a whole frame. If the scene
            // changes during frame 5, the answer is first true at the start of frame 6, and the
            // wait ends after frame 6.
            const bool wanted = ready();
            longest = std::max(longest, Step());
            if (wanted) {
                return true;
            }
        }
        return false;
    }

private:
    Engine& engine;
    Clock::time_point last = Clock::now();
};

bool Shown(const Engine& engine, std::string_view name) {
    const GameObject* object = engine.Find(name);
    return object && object->ActiveInHierarchy();
}

// Presses a button as a player would: a full-screen ad in the way is closed first.
bool Press(Console& console, const std::string& path) {
    return console.Execute("press " + path) ||
           (console.Execute("ads close") && console.Execute("press " + path));
}

// For the shell that popen runs. Nothing is special inside single quotes but the quote itself,
// which is written as close, escaped quote, reopen: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

// Starts a fresh copy with `--scene 2` on an empty record and reads its time to a playable frame.
std::optional<double> FreshScene2Seconds(const CommandLine& cl) {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    std::string folder = (std::filesystem::temp_directory_path(error) / "strike30-startup-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so folder names the new directory from
    // here on. The program path is tested first, so no directory is made when it is unknown.
    if (program.empty() || !mkdtemp(folder.data())) {
        std::fprintf(stderr, "bench startup: cannot prepare the fresh copy (%s)\n", program.c_str());
        return std::nullopt;
    }
    std::string command = Quoted(program.string()) + " --scene 2 --bench startup --data " + Quoted(folder) +
                          " --width " + std::to_string(cl.width) + " --height " + std::to_string(cl.height);
    if (!cl.configFile.empty()) {
        command += " --config " + Quoted(cl.configFile);
    }
    std::optional<double> seconds;
    if (FILE* copy = popen(command.c_str(), "r")) {
        char line[256];
        double value = 0.0;
        // Reads until the copy closes its output. Lines that do not match are passed over, and if
        // several match, the last one counts.
        while (std::fgets(line, sizeof line, copy)) {
            if (std::sscanf(line, "bench startup scene2_playable_s=%lf", &value) == 1) {
                seconds = value;
            }
        }
        // Waits for the copy to exit, so its data folder is not deleted while still in use.
        pclose(copy);
    }
    std::filesystem::remove_all(folder, error);
    if (!seconds) {
        std::fprintf(stderr, "bench startup: the fresh copy (%s) printed no time\n", command.c_str());
    }
    return seconds;
}

int RunFreshScene2(Engine& engine, FrameLoop& frames) {
    double longest = 0.0;
    // The scene alone is not enough: a time scale of 0 means the mission's clock is still stopped.
    if (!frames.RunUntilFrameWhere(
            [&] { return engine.scene().buildIndex() == kMissionScene && engine.timeScale() > 0.0f; },
            longest)) {
        std::fprintf(stderr, "bench startup: the mission never became playable\n");
        return 1;
    }
    std::printf("bench startup scene2_playable_s=%.3f\n", ProcessClock::SecondsSinceStart());
    // Standard output is a pipe when a parent reads it, and so buffered; the flush sends the line
    // at once.
    std::fflush(stdout);
    return 0;
}

int RunFromSplash(Engine& engine, Console& console, FrameLoop& frames, const CommandLine& cl) {
    frames.Step();
    const double firstFrame = ProcessClock::SecondsSinceStart();
    double longest = 0.0;
    // Each condition is tried only if the one before it succeeded, so Play is not pressed before
    // the menu shows, nor the mission before Play was accepted.
    if (!frames.RunUntilFrameWhere(
            [&] { return engine.scene().buildIndex() == kMenuScene && Shown(engine, "MenuUI"); }, longest) ||
        !Press(console, "MenuUI/Play") || !Press(console, "LevelSelection/" + std::to_string(kMission))) {
        std::fprintf(stderr, "bench startup: the mission selection never came up\n");
        return 1;
    }
    // Taken before the press, so work the press does itself counts as loading time.
    const Clock::time_point play = Clock::now();
    if (!Press(console, "LevelSelection/Play")) {
        return 1;
    }
    // The first mission frame is the first that starts in the mission scene.
    if (!frames.RunUntilFrameWhere([&] { return engine.scene().buildIndex() == kMissionScene; }, longest)) {
        std::fprintf(stderr, "bench startup: the mission never loaded\n");
        return 1;
    }
    const double playToMission = SecondsSince(play);
    // Started only after this run's own times are taken, so the copy's load cannot slow them.
    const std::optional<double> scene2 = FreshScene2Seconds(cl);
    if (!scene2) {
        return 1;
    }
    std::printf("bench startup first_frame_s=%.3f scene2_playable_s=%.3f play_to_mission_s=%.3f "
                "longest_load_frame_ms=%.1f\n",
                firstFrame, *scene2, playToMission, longest * 1e3);
    std::fflush(stdout);
    return 0;
}

} // namespace

int StartupBench::Run(RunServices& services, Console& console, const CommandLine& cl) {
    Engine& engine = services.engine();
    if (!PresentedFrames::Possible(services, "startup")) {
        return 2;
    }
    const bool freshScene2 = cl.scene == kMissionScene;
    if (freshScene2) {
        CreatePersistentObjects(engine);
    }
    engine.LoadSceneNow(freshScene2 ? kMissionScene : 0);

    const PresentedFrames presented(services, console);
    // Made after the scene load, because its clock starts on construction and the first delta
    // would otherwise include that load.
    FrameLoop frames(engine);
    return freshScene2 ? RunFreshScene2(engine, frames) : RunFromSplash(engine, console, frames, cl);
}

} // namespace s30
