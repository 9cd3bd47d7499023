#pragma once
// What the player feels of the fight besides the hit marker: a red cross over the crosshair on a
// kill and "HEADSHOT" on a headshot; when hit, an arc around the crosshair pointing to whoever
// fired (it follows the view as the player turns, then fades), a short kick of the view and a red
// flash at the screen's edges; a red vignette that deepens as health is lost; and below a third of
// health a pulsing "LOW HEALTH" warning. It reads the player's hit points and the enemy hits the
// player has taken, so nothing in the FPS framework has to know about the HUD.
#include "platform/engine/Component.h"

namespace s30 {

class FpsLook;
class FpsPlayer;
class GameObject;
class Image;
class RectTransform;
class Text;

class CombatFeedback : public Component {
public:
    static constexpr float kLowHealth = 30.0f;
    static constexpr float kArcSeconds = 1.2f;
    static constexpr float kKillSeconds = 0.45f;
    static constexpr float kHeadshotSeconds = 1.0f;
    static constexpr float kHitKickDegrees = 1.6f;
    // Canvas pixels from the crosshair to the middle of the damage arc.
    static constexpr float kArcRadius = 170.0f;
    // The vignette's opacity with no health left, and the flash a hit adds to it.
    static constexpr float kPainAtZero = 0.85f;
    static constexpr float kHitFlash = 0.3f;

    FpsPlayer* player = nullptr;
    FpsLook* look = nullptr;
    Image* pain = nullptr; // the full-screen vignette
    Image* arc = nullptr;  // placed round the crosshair each frame
    GameObject* killMarker = nullptr;
    Text* headshot = nullptr;
    Text* lowHealth = nullptr;

    // An enemy of the mission died.
    void OnKill() { killShownFor = kKillSeconds; }

    void Start() override;
    // Runs every frame while the HUD is shown.
    void Update() override;

    float painOpacity() const { return painShown; }
    bool arcShown() const { return arcShownFor > 0.0f; }

private:
    void PlaceArc();

    int hitsSeen = 0;
    int headshotsSeen = 0;
    float painShown = 0.0f;
    float flash = 0.0f;
    float arcShownFor = 0.0f;
    float killShownFor = 0.0f;
    float headshotShownFor = 0.0f;
    float pulse = 0.0f;
};

} // namespace s30
