// The menu's loading panel: shown from the frame in which the mission scene is requested while it
// is built (one frame headless, a few in a window), over a shaded screen, with the cards of three promoted
// games ("Ad1" to "Ad3") and room for a promotion card of the cross-promotion panel.
#include "frontend/Loading.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "scenes/GameConfig.h"
#include "scenes/PromotionPanels.h"
#include "scenes/menu/MenuPanels.h"

namespace s30::menu {

void BuildMenuLoadingPanel(MenuPanels& panels, const Art& art) {
    GameObject& panel = *panels.loading;
    Loading& controller = *panels.loadingController;
    if (const GameConfig* config = panel.engine().Get<GameConfig>()) {
        controller.storeAddress = config->storeAddress;
        controller.promotedGames = config->loadingPromotedGames;
    }

    ScreenShade(panel, {0.02f, 0.03f, 0.04f, 0.92f});
    Heading(panel, "Heading", "DEPLOYING...", kTop, {0.0f, 110.0f}, 48.0f);
    const char* cards[] = {"Graphics/GamesPromotion/Ads/Ad1", "Graphics/GamesPromotion/Ads/Ad2",
                           "Graphics/GamesPromotion/Ads/Ad3"};
    for (int i = 0; i < 3; ++i) {
        ButtonNode(panel, "Ad" + std::to_string(i + 1), art, cards[i], "", kTop,
                   {-410.0f + 410.0f * float(i), 300.0f}, {384.0f, 192.0f}, &controller);
    }
    TextNode(panel, "Hint", "MORE GAMES FROM OUR STUDIO", kTop, {0.0f, 430.0f}, {700.0f, 36.0f}, 24.0f,
             TextAnchor::MiddleCenter, kKhaki);
    BuildInGameAdsPanel(panel);
}

} // namespace s30::menu
