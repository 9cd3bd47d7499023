#include "app/bench/RenderBench.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/DevConsoleOverlay.h"
#include "app/FramePresenter.h"
#include "app/PlatformServices.h"
#include "app/RunServices.h"
#include "app/bench/FrameSamples.h"
#include "app/bench/PeakMemory.h"
#include "app/bot/BotAim.h"
#include "app/console/Console.h"
#include "campaign/MissionNumber.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/fps/FpsLook.h"
#include "platform/input/SdlEventPump.h"
#include "scenes/SceneTable.h"

namespace s30 {

namespace {

// The last mission: the largest group.
constexpr int kMission = MissionNumber::kLast;
// Round the compound's yard at eye height, clear of its buildings, props and walls.
constexpr std::array<glm::vec3, 9> kLoop = {{
    {0.0f, 1.7f, 26.5f},
    {18.0f, 1.7f, 26.5f},
    {26.0f, 1.7f, 19.0f},
    {26.0f, 1.7f, -18.0f},
    {18.0f, 1.7f, -26.5f},
    {-16.0f, 1.7f, -26.5f},
    {-26.5f, 1.7f, -15.0f},
    {-26.5f, 1.7f, 15.0f},
    {-16.0f, 1.7f, 26.5f},
}};

GameObject* FindCamera(const Engine& engine) {
    GameObject* camera = nullptr;
    engine.ForEachObject([&camera](GameObject& o) {
        if (const auto* look = o.GetComponent<FpsLook>(); look && !camera) {
            camera = look->camera;
        }
    });
    return camera;
}

} // namespace

RenderBench::RenderBench(Engine& e) : engine(e), path({kLoop.begin(), kLoop.end()}) {}

void RenderBench::LateUpdate(float, double) {
    GameObject* camera = FindCamera(engine);
    if (!camera) {
        return;
    }
    const double lap = double(frame++) * Engine::kFixedStep / kLapSeconds;
    const glm::vec3 eye = path.Position(lap);
    const glm::vec3 heading = path.Heading(lap);
    const BotAim::Angles view = BotAim::Of(fight.Ready(engine) ? fight.Step(eye, heading) : heading);
    camera->SetWorldPosition(eye);
    camera->SetWorldRotation(EulerToQuat({view.pitch, view.yaw, 0.0f}));
}

int RenderBench::Run(RunServices& services, Console& console, int frames) {
    Engine& engine = services.engine();
    PlatformServices& kits = services.platform();
    if (!kits.glRenderer() || !kits.eventPump()) {
        std::fprintf(stderr, "strike30: --bench render needs a window\n");
        return 2;
    }
    const bool ready =
        console.Execute("pref set LevelId int " + std::to_string(kMission)) && console.Execute("god on");
    CreatePersistentObjects(engine);
    engine.LoadSceneNow(2);

    DevConsoleOverlay overlay(console);
    SdlEventPump& pump = *kits.eventPump();
    pump.onQuit = [&engine] { engine.RequestQuit(); };
    FramePresenter presenter(engine, *kits.glRenderer(), kits.ui(), kits.input(), overlay,
                             std::filesystem::temp_directory_path());
    RenderBench bench(engine);
    engine.AddSubsystem(&bench);
    engine.AddSubsystem(&presenter);

    using Clock = std::chrono::steady_clock;
    FrameSamples rates;
    for (int i = 0; i < kWarmUpFrames + frames && !engine.QuitRequested(); ++i) {
        const Clock::time_point start = Clock::now();
        engine.Frame(Engine::kFixedStep);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (i >= kWarmUpFrames && seconds > 0.0) {
            rates.Add(1.0 / seconds);
        }
    }
    engine.RemoveSubsystem(&presenter);
    engine.RemoveSubsystem(&bench);
    pump.onQuit = nullptr;

    std::printf("bench render frames=%zu fps_median=%.1f fps_p1=%.1f rss_mb=%.1f\n", rates.count(),
                rates.Median(), rates.Percentile(1.0), PeakMemory::ResidentMegabytes());
    std::fflush(stdout);
    return ready ? 0 : 1;
}

} // namespace s30
