#pragma once
// The console's answer to `player` in scenes with the game's own first-person controller (the
// training ground). The FPS world drops its player-status hook before each scene unloads; this puts
// it back after every load of a scene that has the controller. One per run, owned by RunServices.
#include "platform/engine/EngineSubsystem.h"

namespace s30 {

class Engine;

class PlayerStatusHook : public EngineSubsystem {
public:
    explicit PlayerStatusHook(Engine& engine);
    ~PlayerStatusHook() override;
    PlayerStatusHook(const PlayerStatusHook&) = delete;
    PlayerStatusHook& operator=(const PlayerStatusHook&) = delete;

    // After a scene has loaded: answers `player` for its controller, if it has one.
    void OnSceneLoaded(Scene& scene) override;

private:
    void Install();

    Engine& engine;
};

} // namespace s30
