#pragma once
// Turns the live effects into the frame's effect quads and lights: decals flat on their surfaces
// first, then the flashes, tracers and particles facing the camera, farthest first so smoke layers
// correctly; each showing flash adds its point light. Entries behind the camera are left out.
namespace s30 {

class Effects;
struct SceneView;

// Appends to view.effects and view.pointLights; the camera must already be in the view.
void CollectEffects(const Effects& effects, SceneView& view);

} // namespace s30
