#pragma once
// `strike30 --bench render [--frames F]`: mission 30 in a window with v-sync off, a fight as played:
// the player, who cannot be hurt (god mode), walks a fixed loop round the compound firing the rifle
// at the nearest enemy ahead (see BenchFight.h), and its 15 enemies, alerted, fire back. It runs the usual
// services and the windowed frame presenter; each frame is one engine frame of exactly 1/60 s of game time,
// so every run draws the same frames. After a second of warm-up (shaders, first uploads) it times F frames
// and prints
//   bench render frames=F fps_median=… fps_p1=… rss_mb=… fps_mean=… main_ms=… size=WxH renderer="…"
// with fps_p1 the first percentile of the per-frame rate, fps_mean the frames over the seconds they
// took, main_ms the median of the main thread's CPU time per frame (docs/rendering.md), size the
// drawable's pixels and renderer the driver's GL_RENDERER string.
//
// The bench is the engine subsystem that places the camera: after Update (where the player's look
// places it) and before the frame is drawn.
#include "app/bench/BenchFight.h"
#include "app/bench/CameraSpline.h"
#include "platform/engine/EngineSubsystem.h"

namespace s30 {

class Console;
class Engine;
class GameObject;
class RunServices;

class RenderBench : public EngineSubsystem {
public:
    static constexpr int kDefaultFrames = 1200;
    static constexpr int kWarmUpFrames = 60;
    // One lap of the loop takes this long.
    static constexpr double kLapSeconds = 40.0;

    // Returns the exit status: 0, or 2 without a window.
    static int Run(RunServices& services, Console& console, int frames);

    // Runs after Update: moves the player and the camera to this frame's point of the loop, looking
    // at the enemy it fights or else along the loop.
    void LateUpdate(float deltaTime, double unscaledDelta) override;

private:
    explicit RenderBench(Engine& engine);

    Engine& engine;
    CameraSpline path;
    BenchFight fight;
    long long frame = 0;
    // Found once: the bench runs one scene and its camera lasts as long as the scene.
    GameObject* camera = nullptr;
};

} // namespace s30
