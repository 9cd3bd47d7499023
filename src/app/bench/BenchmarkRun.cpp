/*
 * Checks and dispatches the runs that replace normal play. Refusal turns a bad combination of
 * options into a message, and Run hands over to the chosen runner and returns its exit status. In
 * both, the campaign is tested before any benchmark name.
 */
#include "app/bench/BenchmarkRun.h"

#include "app/CommandLine.h"
#include "app/RunServices.h"
#include "app/bench/Campaign.h"
#include "app/bench/MissionBench.h"
#include "app/bench/RenderBench.h"
#include "app/bench/StartupBench.h"
#include "campaign/MissionNumber.h"

namespace s30 {

std::string BenchmarkRun::Refusal(const CommandLine& cl) {
    // A campaign is accepted only with headless set and no benchmark named, so the two can never
    // be asked for together past this point.
    if (cl.campaign) {
        return cl.headless && cl.bench.empty()
                   ? ""
                   : "--campaign runs headless and alone: strike30 --headless --campaign";
    }
    if (cl.bench.empty()) {
        return "";
    }
    if (cl.bench == "render" || cl.bench == "startup") {
        return cl.headless ? "--bench " + cl.bench + " draws in a window; leave out --headless" : "";
    }
    if (!MissionBench::ParseMission(cl.bench)) {
        return "--bench: '" + cl.bench + "' is not mission=N (N from " +
               std::to_string(MissionNumber::kFirst) + " to " + std::to_string(MissionNumber::kLast) +
               ") or render or startup";
    }
    return cl.headless ? "" : "--bench mission=N runs headless: add --headless";
}

int BenchmarkRun::Run(RunServices& services, Console& console, const CommandLine& cl,
                      std::ostringstream& answers) {
    Engine& engine = services.engine();
    if (cl.campaign) {
        engine.LoadSceneNow(0);
        return Campaign(engine, console, answers).Run();
    }
    if (cl.bench == "render") {
        // Zero or a negative frame count selects the default.
        return RenderBench::Run(services, console,
                                cl.benchFrames > 0 ? cl.benchFrames : RenderBench::kDefaultFrames);
    }
    if (cl.bench == "startup") {
        return StartupBench::Run(services, console, cl);
    }
    // An empty benchmark name also passes Refusal and would land here as mission 1, so Run is to
    // be called only when a run was asked for.
    return MissionBench::Run(engine, console, MissionBench::ParseMission(cl.bench).value_or(1),
                             cl.benchFrames > 0 ? cl.benchFrames : MissionBench::kDefaultFrames);
}

} // namespace s30
