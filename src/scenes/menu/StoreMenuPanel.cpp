// The store's layout: the balances along the top, and offer cards: a rewarded video for 500 Cash,
// and how Gold and Cash are earned in missions.
#include "frontend/StoreMenu.h"
#include "platform/engine/GameObject.h"
#include "scenes/menu/MenuPanels.h"

namespace s30::menu {

namespace {

// Fills one card that has no button. The text comes as two lines already split by the caller, each
// in a 330-wide box that leaves 15 on either side of the card.
void InfoCard(GameObject& panel, std::string name, const Art& art, float x, const char* icon,
              std::string title, std::string line1, std::string line2) {
    GameObject& card = Card(panel, std::move(name), art, kTop, {x, 340.0f}, {360.0f, 330.0f});
    ImageNode(card, "Icon", art, icon, kTop, {0.0f, 90.0f}, {96.0f, 96.0f});
    Heading(card, "Title", std::move(title), kTop, {0.0f, 170.0f}, 30.0f);
    TextNode(card, "Line1", std::move(line1), kTop, {0.0f, 220.0f}, {330.0f, 30.0f}, 20.0f,
             TextAnchor::MiddleCenter, kKhaki);
    TextNode(card, "Line2", std::move(line2), kTop, {0.0f, 250.0f}, {330.0f, 30.0f}, 20.0f,
             TextAnchor::MiddleCenter, kKhaki);
}

} // namespace

void BuildStoreMenuPanel(MenuPanels& panels, const Art& art) {
    GameObject& panel = *panels.storeMenu;
    StoreMenu& controller = *panels.storeMenuController;

    // The shade is created first so that it lies behind the bar and the cards.
    ScreenShade(panel, {0.02f, 0.03f, 0.04f, 0.6f});
    // The store's one rewarded-video button is the big offer below, not one in the bar.
    MakeBalanceBar(panel, art, controller, &controller, {true, "BACK", false, false});
    Heading(panel, "Heading", "STORE", kTop, {0.0f, 125.0f}, 48.0f);

    // The three cards stand at -400, 0 and 400, and at 360 wide they leave gaps of 40. This one is
    // built by hand because it carries a button, so its size and height must be kept equal to
    // InfoCard's.
    GameObject& offer = Card(panel, "Offer", art, kTop, {-400.0f, 340.0f}, {360.0f, 330.0f});
    ImageNode(offer, "Icon", art, kCashIcon, kTop, {0.0f, 80.0f}, {96.0f, 96.0f});
    Heading(offer, "Title", "FREE CASH", kTop, {0.0f, 150.0f}, 30.0f);
    TextNode(offer, "Line", "WATCH A VIDEO, GET 500 CASH", kTop, {0.0f, 192.0f}, {330.0f, 30.0f}, 20.0f,
             TextAnchor::MiddleCenter, kKhaki);
    // It takes the same name as the bar's reward button, which was switched off above, so the
    // panel holds a single GetReward.
    ButtonNode(offer, "GetReward", art, kLargeButton, "WATCH", kTop, {0.0f, 262.0f}, {280.0f, 80.0f},
               &controller, 32.0f);

    InfoCard(panel, "GoldInfo", art, 0.0f, kGoldIcon, "GOLD", "EARNED IN EVERY MISSION", "YOU WIN");
    InfoCard(panel, "CashInfo", art, 400.0f, kCashIcon, "CASH", "MISSION REWARDS AND", "FREE VIDEOS");

    // Each of these five panels has the store as its shop, so the store's controller is given all
    // of them.
    controller.mainMenu = panels.mainMenu;
    controller.exitMenu = panels.exitMenu;
    controller.levelSelection = panels.levelSelection;
    controller.settingMenu = panels.settingMenu;
    controller.weaponSelection = panels.weaponSelection;
}

} // namespace s30::menu
