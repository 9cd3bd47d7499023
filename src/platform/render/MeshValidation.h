#pragma once
// Checks a MeshData before upload, so a malformed mesh is refused with a reason instead of making
// the GPU read past a buffer.
#include "platform/render/MeshData.h"

#include <optional>
#include <string>

namespace s30 {

// The first fault found, or nothing when the mesh can be drawn.
std::optional<std::string> FindMeshFault(const MeshData& mesh);

} // namespace s30
