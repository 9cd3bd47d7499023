#pragma once
// The in-game promotion panel: up to three icon slots whose pictures rotate every 5 s of scaled time,
// and an optional promotion card, with "PlayNow" and "TryLater", brought up each time the panel is
// shown. A tap opens the store page of the game whose picture was tapped.
//
// The cards follow one another across every panel and scene of a run (Ad1, Ad2, Ad3, Ad4, Ad1 ...):
// the number of the card shown last is the process-wide adId. Slot and card counters belong to the
// instance and go on from where they were when the panel is shown again. Switching the panel off
// ends its rotation, and showing it starts a new one, so an instance never runs two.
#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/ClickReceiver.h"

namespace s30 {

class InGameAds : public Component, public ClickReceiver {
public:
    static constexpr double kSwitchSeconds = 5.0;
    static constexpr const char* kIconPath = "Graphics/GamesPromotion/Icons/Icon";
    static constexpr const char* kCardPath = "Graphics/GamesPromotion/Ads/Ad";

    // Icon slots, each an image; any may be left empty.
    GameObject* icon1 = nullptr;
    GameObject* icon2 = nullptr;
    GameObject* icon3 = nullptr;
    // The card: its first child holds the card's image, and "PlayNow" is a child of that image.
    GameObject* ad = nullptr;
    int icon1Id = 1;
    int icon2Id = 3;
    int icon3Id = 1;
    // Number of the card shown last, for the whole run.
    static inline int adId = 0;
    std::string packageId;

    // Configuration: the store and the games behind pictures 1 to 4.
    std::string storeAddress;
    std::array<std::string, 4> promotionList;

    // Each time the panel is shown: the next card (when there is one), then a new rotation.
    void OnEnable() override;

    void OnClick(GameObject& pressed) override;

    void EnableAds();
    Sequence SwitchIcons();
    // Chooses the game of the picture on the object's image; an unknown picture keeps the last one.
    void SetPackageId(const GameObject& pictured);

private:
    void OpenIcon(const GameObject& pressed);
    void PlayNow(const GameObject& pressed);
    void TryLater();
    void OpenChosenGame() const;
};

} // namespace s30
