/*
 * Gives the FPS world a callback that plays its effects through a single audio source.
 */
#include "mission/MissionSounds.h"

#include "mission/MissionPanels.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/fps/FpsWorld.h"

namespace s30 {

void MissionSounds::Awake() {
    if (FpsWorld* world = FpsWorld::Of(engine())) {
        // The callback holds a bare `this`, so it is valid only while this component lives;
        // OnDestroy has to clear it.
        world->soundPlayer = [this](const char* clipPath, glm::vec3 position, float volume) {
            Play(clipPath, position, volume);
        };
    }
}

void MissionSounds::OnDestroy() {
    if (FpsWorld* world = FpsWorld::Of(engine())) {
        world->soundPlayer = nullptr;
    }
}

void MissionSounds::Play(const char* clipPath, glm::vec3 position, float volume) {
    // The setting is read for each effect, so a change applies from the next one.
    if (!MissionPanels::SoundOn(engine())) {
        return;
    }
    AssetRegistry* assets = engine().Get<AssetRegistry>();
    auto* source = gameObject().GetComponent<AudioSource>();
    const SoundData* clip = assets && clipPath ? assets->Sound(clipPath) : nullptr;
    if (!source || !clip) {
        return;
    }
    // The object moves first, so that Sync and the one-shot find it at the new position.
    gameObject().SetWorldPosition(position);
    source->Sync();
    source->PlayOneShot(clip, volume);
}

} // namespace s30
