/*
 * Tests a mesh's array sizes and then every index, stopping at the first fault and describing it
 * in words. The callers turn that text into an exception.
 */
#include "platform/render/MeshValidation.h"

#include <limits>

namespace s30 {

std::optional<std::string> FindMeshFault(const MeshData& mesh) {
    const size_t count = mesh.positions.size();
    if (count > std::numeric_limits<uint32_t>::max()) {
        return "mesh has more vertices than 32-bit indices reach";
    }
    if (mesh.normals.size() != count || mesh.uvs.size() != count) {
        return "mesh normals and uvs must match its " + std::to_string(count) + " positions (got " +
               std::to_string(mesh.normals.size()) + " normals, " + std::to_string(mesh.uvs.size()) + " uvs)";
    }
    if (!mesh.colours.empty() && mesh.colours.size() != count) {
        return "mesh colours must be empty or match its " + std::to_string(count) + " positions";
    }
    if (mesh.indices.size() % 3 != 0) {
        return "mesh index count " + std::to_string(mesh.indices.size()) + " is not a multiple of 3";
    }
    // Costs one pass over the indices. A mesh without vertices fails on its first index, while one
    // with neither vertices nor indices passes.
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
        if (mesh.indices[i] >= count) {
            return "mesh index " + std::to_string(i) + " is " + std::to_string(mesh.indices[i]) +
                   ", past the last vertex " + std::to_string(count == 0 ? 0 : count - 1);
        }
    }
    return std::nullopt;
}

} // namespace s30
