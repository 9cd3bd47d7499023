#include "frontend/Loading.h"
#include "frontend/LoadingBar.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/PromotionPanels.h"
#include "scenes/SceneBuilders.h"
#include "scenes/menu/MenuWidgets.h"

namespace s30 {

// The splash screen: the title art over the menu's dusk background and a progress bar that fills
// over the 5 s wait, with room below for a promotion card.
void BuildSplashScene(Scene& scene) {
    Engine& engine = scene.engine();
    // The ad service is made once per run; reloading the splash scene must not add a second one.
    if (engine.persistentScene().FindAll("AdsManager").empty()) {
        CreateSplashPersistentObjects(engine);
    }
    const menu::Art art{engine.Get<AssetRegistry>()};

    GameObject& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<Canvas>();
    menu::Background(canvas, art);

    GameObject& panel = menu::PanelNode(canvas, "Loading", true);
    panel.AddComponent<Loading>();
    menu::ImageNode(panel, "Title", art, "Graphics/UI/Splash/Title", menu::kTop, {0.0f, 215.0f},
                    {800.0f, 300.0f});
    GameObject& bar = menu::ImageNode(panel, "Progress", art, "Graphics/UI/Progress/Frame", menu::kTop,
                                      {0.0f, 440.0f}, {512.0f, 48.0f});
    RectTransform& fill = menu::ProgressFill(bar, art, 8.0f, 0.0f);
    LoadingBar& loadingBar = bar.AddComponent<LoadingBar>();
    loadingBar.fill = &fill;
    loadingBar.duration = Loading::kSplashSeconds;
    menu::TextNode(panel, "Status", "LOADING...", menu::kTop, {0.0f, 495.0f}, {400.0f, 40.0f}, 26.0f,
                   TextAnchor::MiddleCenter, menu::kKhaki);
    BuildInGameAdsPanel(panel);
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
