#pragma once
// The hit marker over the crosshair: shown for a moment whenever a shot lands on one of the mission's
// enemies. It watches the enemies' hit points rather than the shots, so every kind of hit counts
// (bullets, pellets, grenades) and nothing in the FPS framework has to know about the HUD.
#include <vector>

#include "platform/engine/Component.h"

namespace s30 {

class GameObject;
class LevelManager;

class HitMarker : public Component {
public:
    static constexpr float kShowSeconds = 0.2f;

    LevelManager* levelManager = nullptr;
    // The marker image, laid out switched off.
    GameObject* marker = nullptr;

    // Runs every frame while the HUD is shown: compares the enemies' hit points with the last frame.
    void Update() override;

private:
    std::vector<float> lastHitPoints;
    float shownFor = 0.0f;
};

} // namespace s30
