#include "platform/engine/Engine.h"
#include "scenes/SceneBuilders.h"

namespace s30 {

void BuildSplashScene(Scene& scene) {
    scene.CreateRoot("Canvas");
}

} // namespace s30

#include "monetisation/AdsManager.h"
#include "platform/engine/GameObject.h"
#include "scenes/GameConfig.h"

namespace s30 {

// The ad service lives for the whole run. While the splash scene is being built it joins that
// scene and moves to the persistent objects, getting its hooks when the scene loads; called before
// any scene (a run started in a later scene), it is made persistent directly and wakes at once.
void CreateSplashPersistentObjects(Engine& engine) {
    const bool building = engine.buildIndex() >= 0 && !engine.scene().loaded();
    Scene& home = building ? engine.scene() : engine.persistentScene();
    GameObject& service = home.CreateRoot("AdsManager");
    engine.DontDestroyOnLoad(service);
    AdsManager& ads = service.AddComponent<AdsManager>();
    if (const GameConfig* config = engine.Get<GameConfig>()) {
        ads.appKey = config->adAppKey;
    }
}

} // namespace s30
