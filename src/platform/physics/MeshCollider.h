#pragma once
// A static triangle mesh collider for level geometry: positions in the object's local space and
// three indices a triangle. Triangles with an index out of range, and a trailing partial triangle,
// are left out. Meshes have no inside: a ray cast from within still hits their faces.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/Collider.h"

class btTriangleIndexVertexArray;

namespace s30 {

class MeshCollider : public Collider {
public:
    MeshCollider();
    MeshCollider(const MeshCollider& other);
    ~MeshCollider() override;

    // Sets the mesh; takes effect when the collider next enters the world.
    void SetMesh(std::vector<glm::vec3> positions, std::vector<uint32_t> indices);
    std::size_t TriangleCount() const { return triangles.size() / 3; }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshCollider>(*this); }

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    glm::vec4 ShapeSignature() const override { return glm::vec4(float(revision), 0.0f, 0.0f, 0.0f); }

private:
    std::vector<float> vertices;
    std::vector<int> triangles;
    int revision = 0;
    // Bullet reads the arrays in place, so the view lives as long as the shape built over it.
    mutable std::unique_ptr<btTriangleIndexVertexArray> view;
};

} // namespace s30
