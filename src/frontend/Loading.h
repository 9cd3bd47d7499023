#pragma once
// The loading screens: the splash scene's, which waits 5 seconds and loads the menu scene, and the
// menu's loading panel, which requests the mission scene at once and is shown while it is built. Both load
// the scene after the active one in the build order. The menu's panel also carries cards of three promoted
// games ("Ad1" to "Ad3") that open their store pages.
#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/ClickReceiver.h"

namespace s30 {

class GameObject;

class Loading : public Component, public ClickReceiver {
public:
    static constexpr double kSplashSeconds = 5.0;

    // The store's address and the store identifiers of the promoted games on the cards "Ad1" to
    // "Ad3"; the scene builder fills them from the configuration. Empty: the cards open nothing.
    std::string storeAddress;
    std::array<std::string, 3> promotedGames;

    // Each time the screen is shown: time scale 1, then the LoadScene sequence.
    void OnEnable() override;

    void OnClick(GameObject& pressed) override;

private:
    Sequence LoadScene();
    void OpenPromotedGame(std::size_t index);
};

} // namespace s30
