#pragma once
// A thrown grenade: it flies under gravity, bounces off the level, and when its fuse runs out
// explodes: every enemy with a body part within `radius` takes damage falling off linearly with the
// distance of its nearest part, delivered through its torso (else that nearest part) as an explosion,
// so it never scores a headshot. It is drawn in flight as a small dark body; its blast is seen as
// a flash with its light, fire, smoke and a scorch mark on the ground below (the run's Effects), and
// felt as a shake of the player's view when near.
// It removes itself once the flash is over.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

namespace s30 {

class FpsPlayer;

class Grenade : public Component {
public:
    static constexpr float kGlareSeconds = 0.2f;
    // The blast shakes the player's view by up to this many degrees, less with the distance out to
    // this many times the radius.
    static constexpr float kShakeDegrees = 3.0f;
    static constexpr float kShakeReach = 2.5f;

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

    // Runs when the thrown object first becomes active: gives it its body to draw.
    void Awake() override;
    // Runs every frame until it explodes: flight, bounces and the fuse.
    void Update() override;

private:
    void Fly(float dt);
    void HurtPlayer(glm::vec3 centre) const;
    void ShakePlayer(glm::vec3 centre) const;
    void ShowBlast(glm::vec3 centre);

    double explodesAt = 0.0;
    double removeAt = 0.0;
    bool done = false;
    bool resting = false;
};

} // namespace s30
