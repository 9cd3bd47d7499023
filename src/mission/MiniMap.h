#pragma once
// The minimap overlay ("MiniMapCircle"): a ring centred on the player that turns with the view, so
// straight ahead is always up. Living enemies of the mission within `range` metres show as dots at
// their bearing and distance; the north badge sits on the ring where north lies. The dots are a
// pool the scene lays out (as many as the largest group); unused ones are switched off.
#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/Component.h"

namespace s30 {

class FpsLook;
class GameObject;
class LevelManager;
class RectTransform;

class MiniMap : public Component {
public:
    static constexpr float kDefaultRange = 60.0f;

    GameObject* player = nullptr;
    FpsLook* look = nullptr;
    LevelManager* levelManager = nullptr;
    // Metres from the centre to the ring's edge.
    float range = kDefaultRange;
    // Radius of the ring in canvas pixels.
    float radius = 100.0f;
    // Dots anchored at the ring's centre.
    std::vector<RectTransform*> dots;
    RectTransform* northBadge = nullptr;

    // Where a world offset from the player lands on the map, in canvas pixels from the centre
    // (y down), for a view turned `yawDegrees` from north; nothing when farther than `range`.
    static bool MapPoint(glm::vec2 offsetXZ, float yawDegrees, float rangeMetres, float radiusPixels,
                         glm::vec2& out);

    // Runs every frame while shown: places the dots and the north badge.
    void Update() override;

private:
    float Yaw() const;
};

} // namespace s30
