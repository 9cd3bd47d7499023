/*
 * Times a bot-played mission frame by frame. Run sets the mission preference and the bot through
 * the console, loads the scene, then steps the engine until the frame limit, a quit request or a
 * decision, collecting wall-clock costs in FrameSamples for the one line it prints.
 */
#include "app/bench/MissionBench.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "app/bench/FrameSamples.h"
#include "app/bench/PeakMemory.h"
#include "app/console/Console.h"
#include "campaign/MissionNumber.h"
#include "mission/LevelManager.h"
#include "platform/engine/Engine.h"
#include "scenes/SceneTable.h"

namespace s30 {

namespace {

const LevelManager* FindLevelManager(const Engine& engine) {
    const LevelManager* found = nullptr;
    engine.ForEachObject([&found](GameObject& o) {
        if (!found) {
            found = o.GetComponent<LevelManager>();
        }
    });
    return found;
}

// A win is tested first, so it takes precedence if both flags are set; with no manager the result
// reads as running.
const char* Result(const LevelManager* manager) {
    if (manager && manager->ms) {
        return "won";
    }
    if (manager && manager->mf) {
        return "lost";
    }
    return "running";
}

} // namespace

std::optional<int> MissionBench::ParseMission(std::string_view spec) {
    constexpr std::string_view kKey = "mission=";
    if (!spec.starts_with(kKey)) {
        return std::nullopt;
    }
    spec.remove_prefix(kKey.size());
    // The whole remainder after the key goes to MissionNumber, which decides what counts as a
    // valid mission.
    const std::optional<MissionNumber> mission = MissionNumber::Parse(spec);
    if (!mission) {
        return std::nullopt;
    }
    return mission->value();
}

int MissionBench::Run(Engine& engine, Console& console, int mission, int frames) {
    // If setting the preference fails, the bot command is skipped; the run still goes ahead and
    // prints its line, and only the exit status tells.
    const bool ready =
        console.Execute("pref set LevelId int " + std::to_string(mission)) && console.Execute("bot on");
    CreatePersistentObjects(engine);
    engine.LoadSceneNow(2);
    const LevelManager* manager = FindLevelManager(engine);

    using Clock = std::chrono::steady_clock;
    FrameSamples costs;
    for (int i = 0; i < frames && !engine.QuitRequested(); ++i) {
        const Clock::time_point start = Clock::now();
        // Game time advances by the same step however long the frame took, so a slow machine
        // changes the costs but not the step.
        engine.Frame(Engine::kFixedStep);
        costs.Add(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        // Tested after the sample is added, so the deciding frame is counted too.
        if (manager && (manager->ms || manager->mf)) {
            break;
        }
    }
    std::printf("bench mission=%d frames=%zu ms_median=%.3f ms_p99=%.3f ms_max=%.3f rss_mb=%.1f result=%s\n",
                mission, costs.count(), costs.Median(), costs.Percentile(99.0), costs.Max(),
                PeakMemory::ResidentMegabytes(), Result(manager));
    std::fflush(stdout);
    return ready ? 0 : 1;
}

} // namespace s30
