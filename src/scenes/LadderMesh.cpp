/*
 * Builds a ladder out of boxes merged into one mesh, and reuses that mesh for later requests of
 * the same rounded length.
 */
#include "scenes/LadderMesh.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshBuilders.h"

namespace s30 {

namespace {

constexpr float kRungSpacing = 0.35f;

} // namespace

MeshId LadderMesh(MeshLibrary& meshes, float length) {
    // A length of 2.5 gives "Ladder/250"; lengths that round to the same centimetre share the
    // first one's mesh.
    const std::string name = "Ladder/" + std::to_string(int(std::lround(length * 100.0f)));
    if (meshes.Has(name)) {
        return meshes.Get(name);
    }
    std::vector<std::pair<MeshData, glm::mat4>> parts;
    for (float side : {-0.5f, 0.5f}) {
        parts.emplace_back(mesh::Box({0.07f, length, 0.07f}),
                           glm::translate(glm::mat4(1.0f), {side * kLadderWidth, length * 0.5f, 0.0f}));
    }
    // A length of 2 gives five rungs, at 0.3, 0.65, 1.0, 1.35 and 1.7; the next, at 2.05, would
    // pass the top.
    for (float y = 0.3f; y < length - 0.05f; y += kRungSpacing) {
        parts.emplace_back(mesh::Box({kLadderWidth, 0.05f, 0.05f}),
                           glm::translate(glm::mat4(1.0f), {0.0f, y, 0.0f}));
    }
    return meshes.Add(name, mesh::Combine(parts));
}

} // namespace s30
