#pragma once
// A sprite drawn over its rect, tinted by its colour; without a sprite, a solid quad of the colour.
#include <string>

#include "platform/assets/ImageData.h"
#include "platform/ui/Graphic.h"

namespace s30 {

class Image final : public Graphic {
public:
    // Owned by the asset registry, which outlives every scene.
    const ImageData* sprite = nullptr;
    // Turns the drawn sprite about its rect's pivot, counter-clockwise on screen (the rect itself,
    // for layout and pointers, stays upright).
    float rotationDegrees = 0.0f;

    // The sprite's name (the last part of its resource path), or empty without a sprite.
    std::string SpriteName() const { return sprite ? sprite->name : std::string(); }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }
};

} // namespace s30
