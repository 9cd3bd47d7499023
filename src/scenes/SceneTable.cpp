/*
 * Ties each build index to a scene's name and builder function, and passes the request for
 * persistent objects on to the splash scene's code.
 */
#include "scenes/SceneTable.h"

#include "platform/engine/Engine.h"
#include "scenes/SceneBuilders.h"

namespace s30 {

void RegisterScenes(Engine& engine) {
    engine.RegisterScene(0, "Splash", BuildSplashScene);
    engine.RegisterScene(1, "Menu", BuildMenuScene);
    engine.RegisterScene(2, "Mission", BuildMissionScene);
    engine.RegisterScene(3, "Training", BuildTrainingScene);
}

void CreatePersistentObjects(Engine& engine) {
    CreateSplashPersistentObjects(engine);
}

} // namespace s30
