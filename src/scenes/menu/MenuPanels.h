#pragma once
// The menu scene's panels and their controllers, made first so that each panel's builder can wire
// the others it leads to; then one builder per panel lays out its widgets.
#include "scenes/menu/MenuWidgets.h"

namespace s30 {

class ExitMenu;
class LevelSelection;
class Loading;
class MenuUI;
class SettingMenu;
class StoreMenu;
class WeaponSelection;

namespace menu {

struct MenuPanels {
    GameObject* canvas = nullptr;
    GameObject* mainMenu = nullptr;
    GameObject* levelSelection = nullptr;
    GameObject* weaponSelection = nullptr;
    GameObject* settingMenu = nullptr;
    GameObject* storeMenu = nullptr;
    GameObject* exitMenu = nullptr;
    GameObject* loading = nullptr;

    MenuUI* menuUI = nullptr;
    LevelSelection* levelSelectionController = nullptr;
    WeaponSelection* weaponSelectionController = nullptr;
    SettingMenu* settingMenuController = nullptr;
    StoreMenu* storeMenuController = nullptr;
    ExitMenu* exitMenuController = nullptr;
    Loading* loadingController = nullptr;

    // The promotion icon spots that the armoury hides while it is shown.
    GameObject* mainMenuIconSpot = nullptr;
    GameObject* exitIconSpot = nullptr;
};

void BuildMainMenuPanel(MenuPanels& panels, const Art& art);
void BuildLevelSelectionPanel(MenuPanels& panels, const Art& art);
void BuildWeaponSelectionPanel(MenuPanels& panels, const Art& art);
void BuildSettingMenuPanel(MenuPanels& panels, const Art& art);
void BuildStoreMenuPanel(MenuPanels& panels, const Art& art);
void BuildExitMenuPanel(MenuPanels& panels, const Art& art);
void BuildMenuLoadingPanel(MenuPanels& panels, const Art& art);

} // namespace menu
} // namespace s30
