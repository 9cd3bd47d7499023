#pragma once
// One quad of the effects pass: a bullet hole, a puff of smoke, a spark, a tracer's streak, a muzzle
// flash. Quads are drawn after everything else, in the order given, in one draw call: depth-tested
// against the scene but never writing depth, blended with premultiplied alpha, so a quad whose
// alpha is 0 adds its light (flashes, sparks, tracers) and one with alpha 1 covers (smoke, holes).
#include <cstdint>
#include <glm/glm.hpp>

namespace s30 {

// The images of the effects atlas.
enum class EffectCell : uint8_t { Puff, Flash, Hole, Streak, Scorch, Spark, Casing, Ring, Count };

struct EffectQuad {
    glm::vec3 centre{0.0f};
    glm::vec3 right{0.0f}; // half the quad along the image's x
    glm::vec3 up{0.0f};    // half the quad along the image's y
    // Display-space colour, premultiplied by its alpha; alpha 0 adds.
    glm::vec4 colour{0.0f};
    EffectCell cell = EffectCell::Puff;
};

} // namespace s30
