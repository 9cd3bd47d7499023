#pragma once
// The drawn ladder both the training yard and the mission level use.
#include "platform/render/scene/MeshLibrary.h"

namespace s30 {

inline constexpr float kLadderWidth = 0.56f;

// Two rails and rungs standing along +y from the origin, `length` long, the rungs along x: one
// mesh per length (to the centimetre), made once a run.
MeshId LadderMesh(MeshLibrary& meshes, float length);

} // namespace s30
