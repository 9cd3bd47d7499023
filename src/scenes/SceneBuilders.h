#pragma once
// One builder per scene: the scene's objects, layout and wiring. Each lives in its own file.
#include "platform/engine/Sequence.h"

namespace s30 {

class Engine;
class Scene;

void BuildSplashScene(Scene& scene);
// Staged (see Engine::LoadScene).
Sequence BuildMenuScene(Scene* scene);
Sequence BuildMissionScene(Scene* scene);
void BuildTrainingScene(Scene& scene);
// The splash scene's objects that survive scene loads (the ad service); created once per run.
void CreateSplashPersistentObjects(Engine& engine);

} // namespace s30
