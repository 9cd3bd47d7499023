#include "platform/engine/Engine.h"
#include "scenes/SceneBuilders.h"

namespace s30 {

void BuildMissionScene(Scene& scene) {
    scene.CreateRoot("Canvas");
}

} // namespace s30
