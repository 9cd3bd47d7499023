#pragma once
// Sizes the mission HUD by the player's HudScale. Each part it is given grows or shrinks about a
// point of its parent's area, its pivot, and its place moves away from or toward that point with
// it: the corners' chips stay in their corners and the centre's marks on the centre, and the top
// bar (health, its text, the clock and the pause button) grows as one row from the top-left corner,
// so its parts never run into each other. A part that places itself each frame (the damage arc) is
// only sized. The touch buttons are sized by their layout view (TouchLayoutView), which keeps them
// at least the minimum touch size. Read every frame: a change over the paused mission shows on
// return, and a window resized re-places the parts.
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"

namespace s30 {

class RectTransform;

// A point of a parent's area: a fraction of its size plus pixels.
struct HudPivot {
    glm::vec2 anchor{0.0f};
    glm::vec2 offset{0.0f};
};

// The top bar's pivot: the HUD's top-left corner.
inline constexpr HudPivot kTopBarPivot{{0.0f, 0.0f}, {0.0f, 0.0f}};

// The anchored position of a part scaled by `scale` about `pivot`, for a part whose unscaled place is
// `offset` from `anchor` in a parent area of `parentSize`.
glm::vec2 ScaledPlace(glm::vec2 anchor, glm::vec2 offset, const HudPivot& pivot, glm::vec2 parentSize,
                      float scale);

class HudScaler : public Component {
public:
    // About its own anchor point.
    void Add(RectTransform& part);
    void Add(RectTransform& part, const HudPivot& pivot);
    // Sized only (it places itself).
    void AddSizeOnly(RectTransform& part);

    void Update() override;
    // Sizes and places every part at `scale` (kept within HudScale's range).
    void Apply(float scale);
    float applied() const { return scale; }

    // The stored HudScale (the default without a record).
    static float Stored(const Engine& engine);

private:
    struct Part {
        RectTransform* rect = nullptr;
        glm::vec2 baseOffset{0.0f};
        HudPivot pivot;
        bool placed = true;
        glm::vec2 parentSize{-1.0f}; // when it was last placed
    };
    void Place(Part& part);

    std::vector<Part> parts;
    float scale = 1.0f;
};

} // namespace s30
