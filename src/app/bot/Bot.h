#pragma once
// The autoplay bot: while it is on, it plays every mission of the run in place of the player. It
// takes over the FPS framework's input component by installing its own refill step (the one the
// touch bridge or the desktop mapping would otherwise run), so it plays only through the controls;
// switched off, the step it replaced is put back. It stays on across scene loads and takes over
// each new mission's player as the scene arrives.
//
// One per run, owned by RunServices and borrowed by the console; it is an engine subsystem only to
// hear about scene changes.
#include <functional>

#include "app/bot/BotPilot.h"
#include "platform/engine/EngineSubsystem.h"

namespace s30 {

class Engine;
class FpsInput;

class Bot : public EngineSubsystem {
public:
    explicit Bot(Engine& engine);
    ~Bot() override;
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    void SetEnabled(bool on);
    bool enabled() const { return on; }
    // Whether it drives a player right now (a scene with the framework's player is loaded).
    bool driving() const { return input != nullptr; }

    // Runs after a scene has loaded: takes over its player while the bot is on.
    void OnSceneLoaded(Scene& scene) override;
    // Runs before a scene's objects go: lets go of its player.
    void OnSceneUnloading(Scene& scene) override;

private:
    void Attach();
    void Detach();

    Engine& engine;
    BotPilot pilot;
    bool on = false;
    FpsInput* input = nullptr;
    std::function<void(FpsInput&)> replaced;
};

} // namespace s30
