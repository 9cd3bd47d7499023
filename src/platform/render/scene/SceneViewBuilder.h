#pragma once
// Turns the engine's live components into one SceneView: every visible MeshRenderer at its world
// matrix (those of a ViewModelLayer's descendants into the view model pass), every BlobShadow as a
// soft disc, every LightComponent, the first active camera, the run's live effects (when an
// Effects service is provided) and the scene's environment (the defaults of SceneView when the
// scene has none), each kind from its registry list in scene order, so no object is visited that
// draws nothing. World matrices are composed once per object per frame, for the objects placed and
// their ancestors.
namespace s30 {

class Engine;
struct SceneView;

// Returns false when no active camera exists (nothing 3D to draw; the environment is then the
// defaults, without sky or fog).
bool BuildSceneView(const Engine& engine, float aspect, SceneView& view);

} // namespace s30
