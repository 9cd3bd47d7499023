#include "platform/engine/Engine.h"
#include "scenes/SceneBuilders.h"

namespace s30 {

void BuildSplashScene(Scene& scene) {
    scene.CreateRoot("Canvas");
}

} // namespace s30

namespace s30 {

void CreateSplashPersistentObjects(Engine& /*engine*/) {}

} // namespace s30
