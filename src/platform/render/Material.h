#pragma once
// How a draw item's surface looks. Colours are sRGB-encoded RGBA in [0, 1], as a person picks
// them; lighting happens in linear space. An alpha below 1 draws the item blended, after every
// opaque item. The texture, when set, is cached by the renderer (by resource path, else by
// address), so the ImageData must stay unchanged while it is in use.
#include "platform/assets/ImageData.h"

#include <glm/glm.hpp>

namespace s30 {

struct Material {
    glm::vec4 colour{1.0f};
    const ImageData* texture = nullptr;
    glm::vec2 uvScale{1.0f};  // tiling: uvs are multiplied by this before sampling (repeat wrap)
    bool unlit = false;       // colour and texture only, no light; fog still applies
    glm::vec3 emissive{0.0f}; // added after lighting, sRGB-encoded like colour
};

} // namespace s30
