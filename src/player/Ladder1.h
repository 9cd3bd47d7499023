#pragma once
// A ladder: a trigger volume with two end markers, `ladderTop` and `ladderBottom`. While the player
// (tag "Player", carrying a playercontroller) is inside the volume, every physics step writes the
// controller's ladder fields: the climbing flag, the unit direction from bottom to top, the point
// on the ladder's line at the player's height, and the way to face (against the ladder's own
// forward axis). Leaving the volume clears the climbing flag. Other colliders change nothing.
//
// The point on the line lies as far along it horizontally as the player is along it in height, not
// clamped, so below the bottom or above the top it lies on the extended line. A vertical ladder (no
// horizontal run) and a ladder whose markers stand at one height (no rise) both give the bottom
// marker's horizontal position.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

namespace s30 {

class Ladder1 : public Component {
public:
    GameObject* ladderTop = nullptr;
    GameObject* ladderBottom = nullptr;

    // Runs once before the first frame: fixes the climbing direction from the markers.
    void Start() override;
    // Runs in every physics step while a collider stays inside the volume.
    void OnTriggerStay(GameObject& other) override;
    // Runs when a collider leaves the volume.
    void OnTriggerExit(GameObject& other) override;

private:
    glm::vec3 direction{0.0f};
    glm::vec3 wantedLadderposition{0.0f};
    float ControllerY = 0.0f;
    float lengthDiagonal = 0.0f;
    glm::vec3 delta{0.0f};
    float lengthB = 0.0f;
    float wantedZ = 0.0f;
    float wantedX = 0.0f;
};

} // namespace s30
