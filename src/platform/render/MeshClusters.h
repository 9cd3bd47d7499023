#pragma once
// Cuts a large mesh (a whole level baked into one mesh per surface) into clusters of nearby
// triangles, so the renderer can cull, light and sort each cluster on its own: a cluster outside
// the view is skipped, each is lit only by the point lights that reach it, and near clusters are
// drawn before far ones so hidden pixels are rejected before shading.
//
// Triangles are clipped along a grid of cubic cells, and each cluster holds the pieces inside one
// cell. A cut point depends only on the edge it lies on, computed the same way from whichever
// triangle shares that edge, so meshes that were watertight stay watertight (no T-junction
// cracks). Attributes are interpolated linearly along cut edges. A mesh whose bounds already fit
// in a cell comes back unchanged as one cluster.
#include "platform/render/MeshData.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace s30 {

struct MeshCluster {
    uint32_t firstIndex = 0; // into the clustered mesh's indices
    uint32_t indexCount = 0;
    glm::vec3 low{0.0f}; // the box holding the cluster's vertices
    glm::vec3 high{0.0f};
    glm::vec3 centre{0.0f}; // and a sphere holding them, centred on the box
    float radius = 0.0f;
};

struct ClusteredMesh {
    MeshData mesh;
    std::vector<MeshCluster> clusters; // in index order, covering every index once
};

// The box and sphere around the given points (all zero for none).
void Bound(const std::vector<glm::vec3>& points, MeshCluster& cluster);

// A well-formed mesh (see FindMeshFault) cut into cells `cellSize` metres wide; a cell size that is
// not positive leaves the mesh whole.
ClusteredMesh ClusterMesh(const MeshData& mesh, float cellSize);

} // namespace s30
