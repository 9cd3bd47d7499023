#pragma once
// Layer masks: a scene object's `layer` (0-31) is one bit of a 32-bit mask. Layers outside 0-31
// belong to no mask, so such objects are never hit by masked queries.
#include <cstdint>

namespace s30 {

using LayerMask = uint32_t;

inline constexpr LayerMask kAllLayers = 0xffffffffu;

constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask(1u << layer) : LayerMask(0);
}

constexpr bool MaskHasLayer(LayerMask mask, int layer) {
    return (mask & LayerBit(layer)) != 0;
}

} // namespace s30
