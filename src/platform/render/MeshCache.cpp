/*
 * Packs validated, clustered meshes into GL buffers and looks them up by handle. Upload checks the
 * source, lets ClusterMesh reorder it, interleaves the result and appends a GpuMesh whose handle
 * is its position plus one. Release deletes the GL objects but leaves an emptied slot, so the
 * other handles keep their places. A zero vao marks such a slot for Find and Release alike.
 */
#include "platform/render/MeshCache.h"

#include "platform/render/MeshValidation.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace s30 {
namespace {

// The attribute pointers set in Upload describe this layout through offsetof and sizeof, so a new
// field needs a matching attribute there.
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    uint8_t colour[4];
};

// Adding a half before the cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

// Needs the GL context still current. Slots already released are skipped by Release.
MeshCache::~MeshCache() {
    for (size_t i = 1; i <= meshes.size(); ++i) {
        Release(MeshId{static_cast<uint32_t>(i)});
    }
}

MeshId MeshCache::Upload(const MeshData& source) {
    // Comes before clustering, which indexes the arrays unchecked, and before GL objects exist, so
    // a throw leaks none.
    if (auto fault = FindMeshFault(source)) {
        throw std::invalid_argument(*fault);
    }
    ClusteredMesh clustered = ClusterMesh(source, kClusterCell);
    const MeshData& mesh = clustered.mesh;
    std::vector<Vertex> vertices(mesh.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec4 colour = mesh.colours.empty() ? glm::vec4(1.0f) : mesh.colours[i];
        vertices[i] = {mesh.positions[i],
                       mesh.normals[i],
                       mesh.uvs[i],
                       {ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a)}};
    }
    GpuMesh gpu;
    gpu.bounds.indexCount = static_cast<uint32_t>(mesh.indices.size());
    Bound(mesh.positions, gpu.bounds);
    gpu.clusters = std::move(clustered.clusters);
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &gpu.indexBuffer);
    // The vertex array records this binding, so it must be made while the vao is bound; drawing
    // then needs just the vao.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const auto offset = [](size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    // Normalised, so byte 255 reaches the shader as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offset(offsetof(Vertex, colour)));
    glBindVertexArray(0);
    meshes.push_back(std::move(gpu));
    // Taken after the push, so the first mesh gets handle 1 and 0 stays free for "nothing".
    return MeshId{static_cast<uint32_t>(meshes.size())};
}

void MeshCache::Release(MeshId mesh) {
    if (!mesh.Valid() || mesh.value > meshes.size()) {
        return;
    }
    GpuMesh& gpu = meshes[mesh.value - 1];
    if (gpu.vao == 0) {
        return;
    }
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    gpu = GpuMesh{};
}

// The pointer goes into the vector: a later Upload may move the storage and leave it dangling, so
// it is for immediate use.
const GpuMesh* MeshCache::Find(MeshId mesh) const {
    if (!mesh.Valid() || mesh.value > meshes.size() || meshes[mesh.value - 1].vao == 0) {
        return nullptr;
    }
    return &meshes[mesh.value - 1];
}

} // namespace s30
