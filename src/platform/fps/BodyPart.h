#pragma once
// A drawable part of a character model, described as data: a primitive shape of `size` (full
// extents; a capsule's and sphere's radius is size.x / 2, a capsule stands size.y tall) centred on
// its object and turned with it, and the material it is drawn with. The renderer's scene pass makes
// the mesh from the shape (once per shape and size) and draws it at the object's world matrix.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/render/Material.h"

namespace s30 {

enum class BodyShape { Box, Capsule, Sphere };

class BodyPart : public CloneableComponent<BodyPart> {
public:
    BodyShape shape = BodyShape::Box;
    glm::vec3 size{0.2f};
    Material material;
};

} // namespace s30
