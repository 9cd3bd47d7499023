#pragma once
// Turns the engine's active objects into one SceneView: every visible MeshRenderer at its world
// matrix, every LightComponent, the first active camera and the scene's environment. World
// matrices are composed top-down once per object per frame.
namespace s30 {

class Engine;
struct SceneView;

// Returns false when no active camera exists (nothing 3D to draw).
bool BuildSceneView(const Engine& engine, float aspect, SceneView& view);

} // namespace s30
