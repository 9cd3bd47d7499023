#pragma once
// The FPS framework's run-wide state and the game's links into it: one object per run, provided as
// the engine service FpsWorld while it lives (it withdraws itself when destroyed).
//
// God mode and the AI switch last the whole run, across scene loads. The current enemy group and the
// player-status hook belong to the loaded scene: they are cleared before that scene's objects are
// destroyed, so they never point at a dead scene. The sound player is the game's: the framework only
// asks for a clip at a place, and the game decides whether effects are heard.
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "platform/engine/EngineSubsystem.h"

namespace s30 {

class Engine;
class GameObject;

class FpsWorld : public EngineSubsystem {
public:
    using SoundPlayer = std::function<void(const char* clipPath, glm::vec3 position, float volume)>;

    explicit FpsWorld(Engine& engine);
    ~FpsWorld() override;
    FpsWorld(const FpsWorld&) = delete;
    FpsWorld& operator=(const FpsWorld&) = delete;

    // Enemy fire does no damage to the player (damage from other sources still applies).
    bool godMode = false;
    // When false enemies stand still and hold fire.
    bool aiEnabled = true;
    // The enemy group the mission plays: its children are the enemies.
    GameObject* currentEnemyGroup = nullptr;
    // Plays a sound effect; unset means silence.
    SoundPlayer soundPlayer;
    // Replaces the framework's own answer to "where is the player" (a scene with its own controller).
    std::function<std::string()> playerStatus;

    void PlaySound(const char* clipPath, glm::vec3 position, float volume) const;

    // The service of this engine, or nullptr when the run has none.
    static FpsWorld* Of(const Engine& engine);
    // Plays through the engine's FpsWorld when there is one.
    static void PlaySound(const Engine& engine, const char* clipPath, glm::vec3 position, float volume);

    // Runs before the scene's objects are destroyed: drops the links into that scene.
    void OnSceneUnloading(Scene& scene) override;

private:
    Engine& engine;
};

} // namespace s30
