#pragma once
// The rating panel, shown by the results and failure panels after a mission ends. "Rate" records
// that the player agreed and opens the game's store page, "Later" just closes, "Ad1" and "Ad2" open
// two promoted games' pages and leave the panel up. After every command the panel that handed over
// is shown again; the game stays frozen until the player leaves the mission.
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/ClickReceiver.h"

namespace s30 {

class GameObject;

class RateMenu : public Component, public ClickReceiver {
public:
    GameObject* successMenu = nullptr;
    GameObject* failMenu = nullptr;
    // Store configuration: the store's address and the identifiers of this game and of the two
    // promoted games.
    std::string storeAddress;
    std::string gameId;
    std::string ad1Game;
    std::string ad2Game;

    void OnClick(GameObject& pressed) override;

private:
    void Rate();
    void Later();
    void OpenStorePage(const std::string& id);
    void ReturnToHandingPanel();
};

} // namespace s30
