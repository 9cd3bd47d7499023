#include "frontend/ExitMenu.h"
#include "frontend/LevelSelection.h"
#include "frontend/Loading.h"
#include "frontend/MenuUI.h"
#include "frontend/SettingMenu.h"
#include "frontend/SoundManager.h"
#include "frontend/StoreMenu.h"
#include "frontend/WeaponSelection.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "scenes/FirstFrameAssets.h"
#include "scenes/RecordNoticePanel.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneSounds.h"
#include "scenes/menu/MenuPanels.h"

namespace s30 {

namespace {

template <class Controller>
Controller& AddPanel(GameObject& canvas, const char* name, bool active, GameObject*& panel) {
    panel = &menu::PanelNode(canvas, name, active);
    return panel->AddComponent<Controller>();
}

// The menu's objects; returns the panels.
menu::MenuPanels BuildMenuObjects(Scene& scene) {
    const menu::Art art{scene.engine().Get<AssetRegistry>()};
    SoundManager& sounds = MakeSoundManager(scene, art, "Sounds/Music/MusicMenu", 0.6f);

    GameObject& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<Canvas>();
    menu::Background(canvas, art);

    // Panels in drawing order: the main menu first so that the exit panel, which it can open over
    // itself, and the store above that, draw on top.
    menu::MenuPanels panels;
    panels.canvas = &canvas;
    panels.menuUI = &AddPanel<MenuUI>(canvas, "MenuUI", true, panels.mainMenu);
    panels.levelSelectionController =
        &AddPanel<LevelSelection>(canvas, "LevelSelection", false, panels.levelSelection);
    panels.weaponSelectionController =
        &AddPanel<WeaponSelection>(canvas, "WeaponSelection", false, panels.weaponSelection);
    panels.settingMenuController = &AddPanel<SettingMenu>(canvas, "SettingMenu", false, panels.settingMenu);
    panels.exitMenuController = &AddPanel<ExitMenu>(canvas, "ExitMenu", false, panels.exitMenu);
    panels.storeMenuController = &AddPanel<StoreMenu>(canvas, "StoreMenu", false, panels.storeMenu);
    panels.loadingController = &AddPanel<Loading>(canvas, "Loading", false, panels.loading);

    menu::BuildMainMenuPanel(panels, art);
    menu::BuildExitMenuPanel(panels, art);
    menu::BuildLevelSelectionPanel(panels, art);
    menu::BuildWeaponSelectionPanel(panels, art);
    menu::BuildSettingMenuPanel(panels, art);
    menu::BuildStoreMenuPanel(panels, art);
    menu::BuildMenuLoadingPanel(panels, art);

    // Last, so it draws over every panel.
    BuildRecordNotice(canvas, art, {panels.mainMenu});

    BindClickSound(canvas, sounds);
    return panels;
}

} // namespace

Sequence BuildMenuScene(Scene* built) {
    Scene& scene = *built;
    const menu::MenuPanels panels = BuildMenuObjects(scene);
    // Then, over frames of the screen being left, what the menu shows first and the way to a
    // mission: the mission selection and the loading panel.
    if (Renderer* renderer = scene.engine().Get<Renderer>()) {
        FirstFrameAssets assets(scene);
        assets.Add(*panels.levelSelection);
        assets.Add(*panels.loading);
        co_await NextFrame{};
        while (!assets.Prepare(*renderer)) {
            co_await NextFrame{};
        }
    }
}

} // namespace s30
