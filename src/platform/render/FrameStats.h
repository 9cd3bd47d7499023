#pragma once
// What the last frame cost in GL calls, for benchmarks and batching checks.
#include <cstdint>

namespace s30 {

struct FrameStats {
    uint32_t sceneDrawCalls = 0;
    uint32_t sceneTriangles = 0;        // of the world and the view model (effect quads not counted)
    uint32_t scenePointLights = 0;      // lit this frame, at most SceneView::maxPointLights
    uint32_t mostLightsPerFragment = 0; // light slots of the lit program of the worst-lit piece
    uint32_t sceneItemsSkipped = 0;     // unknown or released meshes
    uint32_t sceneItemsCulled = 0;      // outside the view
    uint32_t uiDrawCalls = 0;
    uint32_t uiQuads = 0;
};

} // namespace s30
