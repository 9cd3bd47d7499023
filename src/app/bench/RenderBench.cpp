/*
 * Steps the engine through a fixed number of frames while a subsystem moves the camera along a
 * closed path, and samples what each frame took. Run prepares the mission through console
 * commands, loads the scene, then attaches the presenter and the bench before the first frame.
 * LateUpdate does the moving, called by the engine inside each Frame. The result line goes to
 * standard output and the drawing budget to standard error.
 */
#include "app/bench/RenderBench.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "app/PlatformServices.h"
#include "app/RunServices.h"
#include "app/bench/FrameSamples.h"
#include "app/bench/PeakMemory.h"
#include "app/bench/PresentedFrames.h"
#include "app/bot/BotAim.h"
#include "app/console/Console.h"
#include "campaign/MissionNumber.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/fps/FpsLook.h"
#include "platform/render/GlRenderer.h"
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

// The first look component that has a camera wins; null when the scene holds none, in which case
// LateUpdate tries again next frame.
GameObject* FindCamera(const Engine& engine) {
    GameObject* camera = nullptr;
    engine.ForEachObject([&camera](GameObject& o) {
        if (const auto* look = o.GetComponent<FpsLook>(); look && !camera) {
            camera = look->camera;
        }
    });
    return camera;
}

// CPU time the calling thread has used, in milliseconds: it stops while the thread sleeps waiting
// on the driver's rasteriser threads, which wall time would count.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

} // namespace

RenderBench::RenderBench(Engine& e)
    : EngineSubsystem(FrameSlot::Animation), engine(e), path({kLoop.begin(), kLoop.end()}) {}

void RenderBench::LateUpdate(float, double) {
    if (!camera) {
        camera = FindCamera(engine);
    }
    if (!camera) {
        return;
    }
    // The position depends on the count of frames, not on measured time. With a step of 1/60 s,
    // frame 600 is at 10 s, a quarter of the 40 s lap. The count stands still until a camera is
    // found, so the walk begins at lap 0.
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
    if (!PresentedFrames::Possible(services, "render")) {
        return 2;
    }
    // A refused command does not stop the bench: the frames still run and the line is still
    // printed, but the exit status becomes 1. If the first command fails, god mode is not switched
    // on either.
    const bool ready =
        console.Execute("pref set LevelId int " + std::to_string(kMission)) && console.Execute("god on");
    CreatePersistentObjects(engine);
    engine.LoadSceneNow(2);

    const PresentedFrames presented(services, console);
    RenderBench bench(engine);
    engine.AddSubsystem(&bench);

    using Clock = std::chrono::steady_clock;
    FrameSamples rates;
    FrameSamples mainThreadMs;
    FrameSamples draws;
    FrameSamples triangles;
    FrameSamples lightSlots;
    double timedSeconds = 0.0;
    // The warm-up comes on top of the frames asked for. A quit ends the loop early, and the
    // printed frame count is then the number really sampled.
    for (int i = 0; i < kWarmUpFrames + frames && !engine.QuitRequested(); ++i) {
        const Clock::time_point start = Clock::now();
        const double cpuStart = ThreadCpuMilliseconds();
        engine.Frame(Engine::kFixedStep);
        const double cpuMs = ThreadCpuMilliseconds() - cpuStart;
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // The first 60 frames are run but not sampled. The test on seconds keeps the division
        // below from a zero when the clock did not advance.
        if (i >= kWarmUpFrames && seconds > 0.0) {
            rates.Add(1.0 / seconds);
            mainThreadMs.Add(cpuMs);
            timedSeconds += seconds;
            const FrameStats& stats = kits.glRenderer()->LastFrameStats();
            draws.Add(stats.sceneDrawCalls + stats.uiDrawCalls);
            triangles.Add(stats.sceneTriangles);
            lightSlots.Add(stats.mostLightsPerFragment);
        }
    }
    // The bench is a local of this method, so the engine must let go of it before Run returns; the
    // presenter is detached by its own destructor.
    engine.RemoveSubsystem(&bench);

    const glm::ivec2 size = kits.glRenderer()->DrawableSize();
    // Frames over total time, not the mean of the rates: frames of 10 ms and 30 ms give 2 / 0.04 =
    // 50, where their rates, 100 and 33.3, would average 66.7.
    const double meanFps = timedSeconds > 0.0 ? double(rates.count()) / timedSeconds : 0.0;
    std::printf("bench render frames=%zu fps_median=%.1f fps_p1=%.1f rss_mb=%.1f fps_mean=%.1f main_ms=%.2f "
                "size=%dx%d renderer=\"%s\"\n",
                rates.count(), rates.Median(), rates.Percentile(1.0), PeakMemory::ResidentMegabytes(),
                meanFps, mainThreadMs.Median(), size.x, size.y,
                kits.glRenderer()->GetWindow().RendererName().c_str());
    std::fflush(stdout);
    // What the frames cost the GPU, beside the line outside checks read (docs/rendering.md).
    std::fprintf(stderr,
                 "render budget: draws median %.0f max %.0f, triangles median %.0f max %.0f, light slots a "
                 "fragment max %.0f\n",
                 draws.Median(), draws.Max(), triangles.Median(), triangles.Max(), lightSlots.Max());
    return ready ? 0 : 1;
}

} // namespace s30
