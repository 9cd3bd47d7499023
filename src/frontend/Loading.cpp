/*
 * Requests the next scene by build index as soon as its sequence runs, after a wait if the active
 * scene is the first one. Clicks on the cards are turned into an index into promotedGames and open
 * a store page.
 */
#include "frontend/Loading.h"

#include "monetisation/StorePages.h"
#include "platform/engine/Engine.h"

namespace s30 {

void Loading::OnEnable() {
    // A loading screen can follow a paused mission; the wait below would never end at scale 0.
    engine().SetTimeScale(1.0f);
    StartSequence(LoadScene());
}

Sequence Loading::LoadScene() {
    if (engine().buildIndex() == 0) {
        co_await WaitForSeconds{kSplashSeconds};
    }
    // Scene 0 leads to scene 1 after the wait; scene 1 leads to scene 2 without one.
    engine().LoadScene(engine().buildIndex() + 1);
}

void Loading::OnClick(GameObject& pressed) {
    const std::string& command = pressed.name();
    if (command == "Ad1") {
        OpenPromotedGame(0);
    } else if (command == "Ad2") {
        OpenPromotedGame(1);
    } else if (command == "Ad3") {
        OpenPromotedGame(2);
    }
}

void Loading::OpenPromotedGame(std::size_t index) {
    if (storeAddress.empty() || index >= promotedGames.size()) {
        return;
    }
    StorePages::Open(engine(), storeAddress, StorePages::kDetailsPath, promotedGames[index]);
}

} // namespace s30
