#pragma once
// Draws a mesh at its object's world placement with a material, while the object is active in the
// hierarchy. The mesh is a handle the renderer gave out (MeshLibrary hands out shared ones).
#include "platform/engine/Component.h"
#include "platform/render/Material.h"
#include "platform/render/MeshId.h"

namespace s30 {

class MeshRenderer final : public CloneableComponent<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshId m, const Material& mat) : mesh(m), material(mat) {}

    MeshId mesh;
    Material material;
    bool visible = true;
    // Extra local scale applied to the mesh only (children are not scaled by it).
    glm::vec3 meshScale{1.0f};
};

} // namespace s30
