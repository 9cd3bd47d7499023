#pragma once
// One builder per scene: the scene's objects, layout and wiring. Each lives in its own file.
namespace s30 {

class Engine;
class Scene;

void BuildSplashScene(Scene& scene);
void BuildMenuScene(Scene& scene);
void BuildMissionScene(Scene& scene);
void BuildTrainingScene(Scene& scene);
// The splash scene's objects that survive scene loads (the ad service); created once per run.
void CreateSplashPersistentObjects(Engine& engine);

} // namespace s30
