#pragma once
// Animates an enemy's figure (the parts EnemyBodyBuilder lays out under "Meshes") from what its body
// and brain are doing: the clip for the legs or whole body (the run's SoldierClips: idle, walk and
// run in step with the ground covered, turning on the spot, aiming, the recoil of each shot,
// reloading, kneeling in cover and rising to peek, climbing, a flinch that twists away from where a
// hit landed, the death), and, while the enemy is fighting, the upper body holding its aim (and
// kicking at each shot) over whatever the legs do. Clip changes cross-fade over fadeSeconds (a
// flinch snaps in over flinchFadeSeconds). Each shot's muzzle flash and tracer come from here, at the
// fire clip's moment, from the rifle's muzzle as posed. Without a clip set (no clip file could be
// read) the figure keeps its built stance.
//
// Only figures that can be seen are posed: within nearDistance of the player's eye every frame when
// in front of it (or within kCloseDistance whatever the view), beyond it one frame in farEvery, and
// beyond farDistance or off screen not at all, except on the frame a shot shows, when the rifle is
// put where it is so the flash and tracer leave its muzzle. The clips' clocks run every frame, so
// a figure posed late stands as it would have had it been posed throughout. Nothing of the fight
// reads the pose: rounds leave the eye and strike the hit boxes, which follow the body, not the
// figure's limbs.
#include "platform/engine/Component.h"
#include "platform/fps/SoldierPose.h"

#include <array>
#include <glm/glm.hpp>

namespace s30 {

class EnemyAi;
class EnemyBrain;
class EnemyCharacter;
class GameObject;
class LightFlash;
class SoldierClips;

class EnemyAnimator : public CloneableComponent<EnemyAnimator> {
public:
    static constexpr float kCloseDistance = 6.0f;

    float nearDistance = 20.0f;
    float farDistance = 60.0f;
    int farEvery = 3;
    float fadeSeconds = 0.2f;
    float flinchFadeSeconds = 0.05f;

    // What plays on the legs or whole body now.
    SoldierAnim anim() const;
    // How many frames it has posed the figure, for checks of the distance rule.
    long posedFrames() const { return posed; }

    void Awake() override;
    void Update() override;

private:
    bool Visible(int& stride) const;
    // Runs the clips' clocks (the clip, its time, the gait's phase, the fades) on by dt.
    void Advance(SoldierAnim anim, float dt);
    // The pose the clocks give now.
    SoldierPose Pose() const;
    // The clip that plays `anim` now (the flinch by where the hit landed).
    const SoldierClip& ClipFor(SoldierAnim anim) const;
    void Apply(const SoldierPose& pose);

    EnemyAi* ai = nullptr;
    EnemyBrain* brain = nullptr;
    EnemyCharacter* body = nullptr;
    LightFlash* muzzle = nullptr;
    const SoldierClips* clips = nullptr;
    std::array<GameObject*, 7> parts{};
    std::array<glm::vec3, 7> rest{};
    SoldierAnim playing = SoldierAnim::Idle;
    SoldierPose fadeFrom;
    float fade = 1.0f;
    float phase = 0.0f;
    float clipTime = 0.0f;
    float aimWeight = 0.0f;
    float lastYaw = 0.0f;
    float yawRate = 0.0f;
    long shotsSeen = 0;
    float shotClock = 1e9f;
    bool shotPending = false;
    long frame = 0;
    long stagger = 0;
    long posed = 0;
};

} // namespace s30
