/*
 * Registers one object with its engine as both service and subsystem, and lets the static helpers
 * find it from any engine reference, doing nothing when there is none.
 */
#include "platform/fps/FpsWorld.h"

#include "platform/engine/Engine.h"

namespace s30 {

FpsWorld::FpsWorld(Engine& owner) : EngineSubsystem(FrameSlot::Ai), engine(owner) {
    engine.Provide<FpsWorld>(this);
    engine.AddSubsystem(this);
}

FpsWorld::~FpsWorld() {
    engine.RemoveSubsystem(this);
    // Withdraws only its own registration, so a different FpsWorld provided since then stays in
    // place.
    if (engine.Get<FpsWorld>() == this) {
        engine.Provide<FpsWorld>(nullptr);
    }
}

void FpsWorld::PlaySound(const char* clipPath, glm::vec3 position, float volume) const {
    if (soundPlayer) {
        soundPlayer(clipPath, position, volume);
    }
}

FpsWorld* FpsWorld::Of(const Engine& engine) {
    return engine.Get<FpsWorld>();
}

void FpsWorld::PlaySound(const Engine& engine, const char* clipPath, glm::vec3 position, float volume) {
    if (const FpsWorld* world = Of(engine)) {
        world->PlaySound(clipPath, position, volume);
    }
}

void FpsWorld::OnSceneUnloading(Scene& /*scene*/) {
    currentEnemyGroup = nullptr;
    playerStatus = nullptr;
}

} // namespace s30
