// The settings panel's layout: the settings pages on one card under the balance bar.
#include "frontend/SettingMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "scenes/ControlsLayout.h"
#include "scenes/SettingsLayout.h"
#include "scenes/TouchLayoutEditorPanel.h"
#include "scenes/menu/MenuPanels.h"

namespace s30::menu {

void BuildSettingMenuPanel(MenuPanels& panels, const Art& art) {
    GameObject& panel = *panels.settingMenu;
    SettingMenu& controller = *panels.settingMenuController;

    MakeBalanceBar(panel, art, controller, &controller, {});

    GameObject& card = Card(panel, "Settings", art, kTop, {0.0f, 365.0f}, kSettingsCardSize);
    BuildSettingsPages(card, art, controller, controller, &controller);
    // Under the tabs: the controls panel, a screen of its own.
    ButtonNode(card, "Controls", art, kSmallButton, "CONTROLS", kBottomLeft, {118.0f, -50.0f},
               {170.0f, 50.0f}, &controller, 22.0f);
    controller.controls = &BuildControlsPanel(*panels.canvas, art);

    controller.pagesPanel = &panel;
    controller.layoutEditor = &BuildTouchLayoutEditor(*panel.parent(), art);

    controller.mainMenu = panels.mainMenu;
    controller.shop = panels.storeMenu;
}

} // namespace s30::menu
