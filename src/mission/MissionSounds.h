#pragma once
// The FPS framework's sound effects in the mission (shots, impacts, footsteps, headshots): while
// this component lives it is the framework's sound player, and it plays a clip only while Sound is
// "On". Each effect is a one-shot on this object's audio source, moved to where the sound happens.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

namespace s30 {

class MissionSounds : public Component {
public:
    // Runs once when the scene loads: becomes the framework's sound player.
    void Awake() override;
    // Runs when the scene unloads: stops being the sound player, so the framework never calls into
    // a destroyed scene.
    void OnDestroy() override;

    void Play(const char* clipPath, glm::vec3 position, float volume);
};

} // namespace s30
