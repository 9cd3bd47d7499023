#pragma once
// A thrown grenade: it flies under gravity, bounces off the level, and when its fuse runs out
// explodes: every enemy with a body part within `radius` takes damage falling off linearly with the
// distance of its nearest part, delivered through its torso (else that nearest part) as an explosion,
// so it never scores a headshot. Then it glares briefly and removes itself.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

namespace s30 {

class FpsPlayer;
class LightFlash;

class Grenade : public Component {
public:
    static constexpr float kGlareSeconds = 0.2f;

    glm::vec3 velocity{0.0f};
    float fuseSeconds = 2.5f;
    float radius = 6.0f;
    float maxDamage = 150.0f;
    // An enemy's grenade: the damage at the centre to `target` (the player, in the same scene),
    // falling off the same way; god mode stops it.
    float playerDamage = 0.0f;
    FpsPlayer* target = nullptr;
    float gravity = 20.0f;
    float bounciness = 0.35f;
    GameObject* thrower = nullptr;

    // Lights the fuse now.
    void Arm();
    bool exploded() const { return done; }
    // Blows up at once, where it is.
    void Explode();

    // Runs every frame until it explodes: flight, bounces and the fuse.
    void Update() override;

private:
    void Fly(float dt);
    void HurtPlayer(glm::vec3 centre) const;

    double explodesAt = 0.0;
    double removeAt = 0.0;
    bool done = false;
    bool resting = false;
    LightFlash* glare = nullptr;
};

} // namespace s30
