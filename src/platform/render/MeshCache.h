#pragma once
// Meshes on the GPU: one vertex array with interleaved position, normal, uv and colour (bytes)
// and one index buffer each, static once uploaded. Handles are never reused, so a released
// handle stays invalid instead of naming a later mesh. A mesh larger than a cluster cell (a level's
// baked geometry) is cut into clusters on upload (see MeshClusters.h); smaller ones are one cluster.
#include "platform/render/MeshClusters.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshId.h"

#include "platform/render/GlHeaders.h"
#include <vector>

namespace s30 {

struct GpuMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    MeshCluster bounds;                // of the whole mesh
    std::vector<MeshCluster> clusters; // at least one; each culled, lit and sorted on its own
};

class MeshCache {
public:
    // Metres: about a point light's reach, so that most clusters meet few lights.
    static constexpr float kClusterCell = 16.0f;

    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // Throws std::invalid_argument for a malformed mesh.
    MeshId Upload(const MeshData& mesh);
    void Release(MeshId mesh);
    // Nullptr for an unknown or released handle.
    const GpuMesh* Find(MeshId mesh) const;

private:
    std::vector<GpuMesh> meshes; // index value - 1
};

} // namespace s30
