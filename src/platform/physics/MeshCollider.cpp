/*
 * Keeps a triangle mesh as flat arrays and builds a Bullet triangle shape that reads them in
 * place. SetMesh fills the arrays and raises the revision, which ShapeSignature reports as the
 * sign of a changed mesh, and CreateShape builds from whatever the arrays then hold.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/physics/BulletConvert.h"

namespace s30 {

MeshCollider::MeshCollider() = default;

// The view is not copied, since it points into the other collider's arrays; CreateShape makes one
// for this collider's own.
MeshCollider::MeshCollider(const MeshCollider& other)
    : Collider(other), vertices(other.vertices), triangles(other.triangles), revision(other.revision) {}

MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<glm::vec3> positions, std::vector<uint32_t> indices) {
    vertices.clear();
    vertices.reserve(positions.size() * 3);
    for (const glm::vec3& p : positions) {
        vertices.insert(vertices.end(), {p.x, p.y, p.z});
    }
    triangles.clear();
    triangles.reserve(indices.size() - indices.size() % 3);
    // With 7 indices, triangles start at 0 and 3; at i = 6 the test 8 < 7 fails and the leftover
    // index is dropped.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i];
        const uint32_t b = indices[i + 1];
        const uint32_t c = indices[i + 2];
        if (a < positions.size() && b < positions.size() && c < positions.size()) {
            triangles.insert(triangles.end(), {int(a), int(b), int(c)});
        }
    }
    ++revision;
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const glm::vec3& scale) const {
    if (triangles.empty()) {
        view.reset();
        return std::make_unique<btEmptyShape>();
    }
    view = std::make_unique<btTriangleIndexVertexArray>(
        int(triangles.size() / 3), const_cast<int*>(triangles.data()), int(3 * sizeof(int)),
        int(vertices.size() / 3), const_cast<float*>(vertices.data()), int(3 * sizeof(float)));
    auto shape = std::make_unique<btBvhTriangleMeshShape>(view.get(), true);
    // The scale goes on the shape, so the stored vertices stay in local space.
    if (scale != glm::vec3(1.0f)) {
        shape->setLocalScaling(ToBt(scale));
    }
    return shape;
}

} // namespace s30
