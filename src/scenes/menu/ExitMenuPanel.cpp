// The exit confirmation's layout: a dialog over a shaded screen (it may open over the main menu,
// which stays shown underneath), with the balance bar and a spot for a promoted game's icon.
#include "frontend/ExitMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "scenes/PromotionPanels.h"
#include "scenes/menu/MenuPanels.h"

namespace s30::menu {

void BuildExitMenuPanel(MenuPanels& panels, const Art& art) {
    GameObject& panel = *panels.exitMenu;
    ExitMenu& controller = *panels.exitMenuController;

    ScreenShade(panel, {0.02f, 0.03f, 0.04f, 0.82f});
    MakeBalanceBar(panel, art, controller, &controller, {});

    GameObject& dialog = Card(panel, "Dialog", art, kTop, {0.0f, 330.0f}, {640.0f, 360.0f});
    Heading(dialog, "Question", "LEAVE THE BATTLEFIELD?", kTop, {0.0f, 70.0f}, 40.0f);
    TextNode(dialog, "Note", "YOUR PROGRESS IS SAVED.", kTop, {0.0f, 135.0f}, {560.0f, 40.0f}, 24.0f,
             TextAnchor::MiddleCenter, kKhaki);
    ButtonNode(dialog, "Yes", art, kMediumButton, "YES", kTop, {-150.0f, 255.0f}, {240.0f, 84.0f},
               &controller, 34.0f);
    ButtonNode(dialog, "No", art, kLargeButton, "NO", kTop, {150.0f, 255.0f}, {240.0f, 84.0f}, &controller,
               34.0f)
        .firstFocus = true;
    // Room for the cross-promotion icon.
    panels.exitIconSpot = &Node(panel, "PromotionIcon", kBottomRight, {-96.0f, -96.0f}, {128.0f, 128.0f});
    BuildGamePromotionIcon(*panels.exitIconSpot);

    controller.mainMenu = panels.mainMenu;
    controller.shop = panels.storeMenu;
}

} // namespace s30::menu
