// The main menu's layout: the title over a large "PLAY", the armoury, settings and store below it,
// rating and more games in the corner, and the balance bar along the top.
#include "frontend/MenuUI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "scenes/GameConfig.h"
#include "scenes/PromotionPanels.h"
#include "scenes/menu/MenuPanels.h"

namespace s30::menu {

// Lays out the first screen and gives its controller the panels it can lead to. The buttons all
// report to that one controller, so a new button here also needs handling there.
void BuildMainMenuPanel(MenuPanels& panels, const Art& art) {
    GameObject& panel = *panels.mainMenu;
    MenuUI& controller = *panels.menuUI;
    // The configuration is optional: without one, the three fields keep the values the controller
    // was created with.
    if (const GameConfig* config = panel.engine().Get<GameConfig>()) {
        controller.storeAddress = config->storeAddress;
        controller.gameId = config->gameId;
        controller.developerName = config->developerName;
    }

    // Only the label differs from the bar's defaults: the left button reads QUIT here, not BACK.
    MakeBalanceBar(panel, art, controller, &controller, {true, "QUIT", true, true});

    ImageNode(panel, "Title", art, "Graphics/UI/Splash/Title", kTop, {0.0f, 200.0f}, {560.0f, 210.0f});
    ButtonNode(panel, "Play", art, kLargeButton, "PLAY", kTop, {0.0f, 380.0f}, {384.0f, 104.0f}, &controller,
               44.0f)
        .firstFocus = true;
    // The three 256-wide buttons stand 290 apart, which leaves gaps of 34.
    ButtonNode(panel, "Weapon", art, kMediumButton, "ARMOURY", kTop, {-290.0f, 500.0f}, {256.0f, 80.0f},
               &controller, 30.0f);
    ButtonNode(panel, "Setting", art, kMediumButton, "SETTINGS", kTop, {0.0f, 500.0f}, {256.0f, 80.0f},
               &controller, 30.0f);
    ButtonNode(panel, "Store", art, kMediumButton, "STORE", kTop, {290.0f, 500.0f}, {256.0f, 80.0f},
               &controller, 30.0f);
    ButtonNode(panel, "Rate", art, kSmallButton, "RATE US", kBottomLeft, {110.0f, -50.0f}, {180.0f, 64.0f},
               &controller, 24.0f);
    ButtonNode(panel, "More", art, kSmallButton, "MORE GAMES", kBottomLeft, {310.0f, -50.0f}, {200.0f, 64.0f},
               &controller, 22.0f);
    // Room for the cross-promotion icon.
    panels.mainMenuIconSpot = &Node(panel, "PromotionIcon", kBottomRight, {-96.0f, -96.0f}, {128.0f, 128.0f});
    // The spot is recorded in the shared struct because the armoury's builder collects it later
    // and skips a null one. This builder therefore has to run before BuildWeaponSelectionPanel.
    BuildGamePromotionIcon(*panels.mainMenuIconSpot);

    // All five panels must exist by now, since the pointers are copied as they stand.
    controller.exit = panels.exitMenu;
    controller.shop = panels.storeMenu;
    controller.setting = panels.settingMenu;
    controller.levelSelection = panels.levelSelection;
    controller.weaponSelection = panels.weaponSelection;
}

} // namespace s30::menu
