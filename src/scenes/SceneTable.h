#pragma once
// The game's scenes by build index: 0 splash, 1 menu, 2 mission, 3 training.
namespace s30 {

class Engine;

void RegisterScenes(Engine& engine);
// The splash scene's persistent objects (the ad service), for runs that start in a later scene.
void CreatePersistentObjects(Engine& engine);

} // namespace s30
