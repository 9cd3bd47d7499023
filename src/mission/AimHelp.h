#pragma once
// Aim help for the player, each part its own setting: the look slows down while the crosshair is
// near an enemy, zooming pulls the view gently toward the one nearest the crosshair, and the weapon
// fires by itself while the crosshair is on one. It only ever helps toward an enemy that is alive
// and in plain sight: a line from the eye to it that the level does not cut (a cast against the
// level and the enemies' hit boxes). It acts on the frame's input after the touch bridge or the
// desktop mapping has filled it, so the bot, which fills the input itself, plays without it.
#include <optional>

#include <glm/glm.hpp>

namespace s30 {

class Engine;
class FpsInput;
class FpsLook;
class PreferenceStore;

struct AimHelpSwitches {
    bool slowDown = false;
    bool pull = false;
    bool autoFire = false;

    // The stored switches; each one left at "Auto" is on with touch and off with a mouse.
    static AimHelpSwitches Read(const PreferenceStore* prefs, bool touch);
    bool any() const { return slowDown || pull || autoFire; }
};

class AimHelp {
public:
    // Within this angle of the crosshair an enemy slows the look to kSlowDownFactor.
    static constexpr float kSlowDownDegrees = 6.0f;
    static constexpr float kSlowDownFactor = 0.45f;
    // While zoomed, an enemy within this angle draws the view at up to kPullDegreesPerSecond.
    static constexpr float kPullDegrees = 10.0f;
    static constexpr float kPullDegreesPerSecond = 30.0f;
    // How far the help looks.
    static constexpr float kRange = 120.0f;

    // The angles (degrees: yaw to the right, pitch up) from the view to the nearest living enemy in
    // plain sight within `coneDegrees`, if there is one.
    struct Bearing {
        float yaw = 0.0f;
        float pitch = 0.0f;
        float angle = 0.0f;
    };
    static std::optional<Bearing> NearestEnemy(const Engine& engine, glm::vec3 eye, glm::vec3 forward,
                                               float coneDegrees);
    // Whether the crosshair's line meets a living enemy before anything else.
    static bool CrosshairOnEnemy(const Engine& engine, glm::vec3 eye, glm::vec3 forward);

    // Applies the switched-on parts to this frame's `input`, for the view `look`.
    static void Apply(FpsInput& input, const FpsLook& look, const AimHelpSwitches& switches, float deltaTime);
};

} // namespace s30
