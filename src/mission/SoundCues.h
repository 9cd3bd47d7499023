#pragma once
// Sounds of the fight shown on screen, for players who cannot hear them (the SoundCues setting): a
// shot from an enemy out of view puts a gunfire mark on the screen's edge toward it, and an enemy
// walking close behind the player a footsteps mark toward it. Each mark points at its enemy and
// follows it as the player turns; a shot's mark fades after kShotSeconds, footsteps' as soon as they
// stop, or as soon as the shooter comes into view. It watches the enemies' rounds fired and speed,
// so nothing in the FPS framework has to know about the HUD. Marks sit on the edges of `area` (the
// HUD's content area, below the banner strip), raised at the bottom clear of the weapon panel, in
// pools the scene lays out.
#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/Component.h"

namespace s30 {

class FpsLook;
class GameObject;
class Image;
class LevelManager;
class RectTransform;

class SoundCues : public Component {
public:
    static constexpr float kShotSeconds = 1.5f;
    // Footsteps are heard within this many metres, from an enemy moving faster than kStepSpeed, and
    // marked only from behind (more than 90 degrees from the view) where the player cannot see them.
    static constexpr float kStepHearing = 12.0f;
    static constexpr float kStepSpeed = 0.5f;
    static constexpr float kStepLinger = 0.4f;
    // Canvas pixels between a mark's centre and the area's edge; at the bottom, over the weapon
    // panel.
    static constexpr float kEdgeInset = 44.0f;
    static constexpr float kBottomInset = 150.0f;

    FpsLook* look = nullptr;
    LevelManager* levelManager = nullptr;
    RectTransform* area = nullptr;
    std::vector<Image*> shotMarks;
    std::vector<Image*> stepMarks;

    void Update() override;

    // Where on the edge of a screen `halfSize` canvas pixels from its centre to each side a mark for
    // a sound at `bearingDegrees` (0 ahead, 90 right, 180 behind) goes, from the centre (y down):
    // the bearing's direction carried out to the border of the screen's rectangle.
    static glm::vec2 EdgePoint(float bearingDegrees, glm::vec2 halfSize);

private:
    struct Heard {
        long shotsSeen = 0;
        float shotFor = 0.0f;
        float stepFor = 0.0f;
    };
    struct Frame {
        glm::vec2 centre{0.0f}; // of the marks' rectangle, from the area's centre
        glm::vec2 half{0.0f};
        float halfView = 45.0f; // degrees either side of the view that the screen shows
    };
    void Listen(float dt, const Frame& frame);
    void Place(std::vector<Image*>& marks, float Heard::*timer, float seconds, const Frame& frame);
    float BearingTo(const GameObject& enemy) const;

    std::vector<Heard> heard;
    std::vector<const GameObject*> enemies;
};

} // namespace s30
