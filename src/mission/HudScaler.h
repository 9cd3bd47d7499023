#pragma once
// Sizes the mission HUD by the player's HudScale: each part it is given grows or shrinks about the
// point it is anchored to (its place from there scales with it), so a corner's chips stay in their
// corner and the centre's marks on the centre. A part that places itself each frame (the damage
// arc) is only sized. The touch controls are sized by their layout view, which keeps them at
// least the minimum touch size. Read every frame: a change over the paused mission shows on return.
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"

namespace s30 {

class RectTransform;

class HudScaler : public Component {
public:
    // `placed`: its anchored position scales too (false for a part that sets its own each frame).
    void Add(RectTransform& part, bool placed = true);

    void Update() override;
    // Sizes every part at `scale` (kept within HudScale's range).
    void Apply(float scale);
    float applied() const { return scale; }

    // The stored HudScale (1 without a record).
    static float Stored(const Engine& engine);

private:
    struct Part {
        RectTransform* rect = nullptr;
        glm::vec2 basePosition{0.0f};
        bool placed = true;
    };
    std::vector<Part> parts;
    float scale = 1.0f;
};

} // namespace s30
