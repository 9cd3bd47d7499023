#pragma once
// How the weapon in hand moves, as plain state driven by the weapon's events and the body's motion:
// breathing at rest, a bob from the walking speed (stronger and canted when sprinting), a dip on a
// jump and on landing, sway that lags the look, a kick per shot that recovers, the reload (magazine
// out and in, timed to the reload), the switch (the old weapon lowered, then the new one raised) and
// the aim to the sights. It knows no objects: the ViewModel component feeds it and places the model
// from its pose, so every state change can be checked by stepping it.
#include <glm/glm.hpp>

namespace s30 {

// What the body and the view did this frame.
struct ViewModelMotion {
    float speed = 0.0f; // metres per second over the ground
    bool grounded = true;
    bool jump = false;    // a take-off this frame
    glm::vec2 look{0.0f}; // degrees the view turned this frame: x to the right, y up
    bool aiming = false;  // the weapon's zoom is held
    bool sprinting = false;
    float bob = 1.0f; // the share of the walking bob shown (0: the weapon is carried steady)
};

// Offsets from the weapon's rest place, in the camera's space.
struct ViewModelPose {
    glm::vec3 offset{0.0f};
    glm::vec3 eulerDegrees{0.0f}; // pitch (positive: muzzle down), yaw, roll
    float aim = 0.0f;             // 0 at the hip, 1 on the sights
    float magazine = 0.0f;        // 0 seated, 1 all the way out
    float lowered = 0.0f;         // 0 raised, 1 out of sight (switching)
};

class ViewModelAnimator {
public:
    static constexpr float kLowerSeconds = 0.2f;
    static constexpr float kRaiseSeconds = 0.25f;
    static constexpr float kAimSeconds = 0.16f;
    // The share of the aim at which a scoped weapon shows its scope instead of the model.
    static constexpr float kScopedAt = 0.9f;

    enum class Phase { Ready, Lowering, Raising };

    // Shows `model` at once, raised, with nothing under way.
    void Reset(int model);
    // A round fired: `strength` 1 is an ordinary rifle's kick.
    void Shot(float strength);
    void ReloadStarted(float seconds);
    // The reload finished or was cancelled: the magazine is home.
    void ReloadEnded();
    // Lowers the shown weapon, then raises `model`. Asking again while lowering only changes the
    // target; asking while raising lowers again from where it is.
    void SwitchTo(int model);
    void Step(float dt, const ViewModelMotion& motion);

    const ViewModelPose& pose() const { return current; }
    Phase phase() const { return phaseNow; }
    int shownModel() const { return shown; }
    int targetModel() const { return target; }
    bool reloading() const { return reloadSeconds > 0.0f; }
    // 0 to 1 through the reload; 0 when none runs.
    float reloadProgress() const;
    bool aimed(float share = kScopedAt) const { return current.aim >= share; }
    // How strongly the walking bob moves the weapon now: 0 at rest, about 1 at a run.
    float bob() const { return bobStrength; }

private:
    void StepSwitch(float dt);
    void StepSprings(float dt, const ViewModelMotion& motion);
    glm::vec3 ReloadTilt() const;

    ViewModelPose current;
    Phase phaseNow = Phase::Ready;
    int shown = 0;
    int target = 0;
    float time = 0.0f;
    float bobPhase = 0.0f;
    float bobStrength = 0.0f;
    float sprintShare = 0.0f;
    float kick = 0.0f;
    float dip = 0.0f;
    float dipSpeed = 0.0f;
    glm::vec2 sway{0.0f};
    bool wasGrounded = true;
    float reloadSeconds = 0.0f;
    float reloadElapsed = 0.0f;
};

} // namespace s30
