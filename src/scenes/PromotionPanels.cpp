#include "scenes/PromotionPanels.h"

#include <string>

#include <glm/glm.hpp>

#include "monetisation/GamePromotion.h"
#include "monetisation/InGameAds.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GameConfig.h"
#include "scenes/Widgets.h"

namespace s30 {

using namespace widgets;

namespace {

// Geometry of the in-game promotion panel, in canvas reference pixels: a row of touch-sized slots
// kept clear of the bottom edge, and the card a little above the middle so the row stays visible.
constexpr glm::vec2 kSlotSize{92.0f, 92.0f};
constexpr float kSlotSpacing = 120.0f;
constexpr float kRowY = -58.0f;
constexpr glm::vec2 kCardSize{512.0f, 256.0f};
constexpr float kCardY = -40.0f;
constexpr glm::vec4 kSlotBacking{0.05f, 0.07f, 0.08f, 0.72f};

// Sprites come from the run's registry, which the builders below are not handed.
Art ArtOf(const GameObject& parent) {
    return Art{parent.engine().Get<AssetRegistry>()};
}

void Tappable(GameObject& object, ClickReceiver& target) {
    object.AddComponent<Button>().target = &target;
}

// One icon slot: a shaded backing, so the row reads as one strip, with the picture button on it.
GameObject* IconSlot(GameObject& row, const Art& art, InGameAds& controller, int picture, float x) {
    GameObject& backing = ImageNode(row, "Slot" + std::to_string(picture), art, kWhiteSprite, kCentre,
                                    {x, 0.0f}, kSlotSize + glm::vec2(12.0f), kSlotBacking);
    GameObject& slot = Filled(backing, "Icon" + std::to_string(picture));
    slot.GetComponent<RectTransform>()->sizeDelta = {-12.0f, -12.0f};
    AddImage(slot, art, InGameAds::kIconPath + std::to_string(picture));
    Tappable(slot, controller);
    return &slot;
}

GameObject* PromotionCard(GameObject& panel, const Art& art, InGameAds& controller) {
    GameObject& ad = Filled(panel, "ad");
    GameObject& card = ImageNode(ad, "Card", art, kPanelFrame, kCentre, {0.0f, kCardY}, kCardSize);
    // The first card is chosen when the panel is shown; until then the frame shows through.
    // Taps on the card stay on it instead of reaching the screen underneath.
    card.GetComponent<Image>()->raycastTarget = true;
    // Bottom right, clear of the call to action that the card art draws on its left.
    ButtonNode(card, "PlayNow", art, kLargeButton, "PLAY NOW", kBottomRight, {-136.0f, -44.0f},
               {232.0f, 64.0f}, &controller, 28.0f);
    ButtonNode(card, "TryLater", art, kSmallButton, "LATER", kTopRight, {-70.0f, 30.0f}, {120.0f, 44.0f},
               &controller, 20.0f);
    ad.SetActive(false);
    return &ad;
}

} // namespace

InGameAds& BuildInGameAdsPanel(GameObject& parent, const InGameAdsParts& parts) {
    const Art art = ArtOf(parent);
    GameObject& panel = Filled(parent, "InGameAds");
    InGameAds& controller = panel.AddComponent<InGameAds>();
    if (const GameConfig* config = parent.engine().Get<GameConfig>()) {
        controller.storeAddress = config->storeAddress;
        controller.promotionList = config->promotionList;
    }
    GameObject& row = Node(panel, "Icons", kBottom, {0.0f, kRowY}, {3.0f * kSlotSpacing, kSlotSize.y});
    // Each slot is laid out with a picture of its own rotation: slot 1 runs 1-2, slot 2 3-4, slot 3
    // all four, so the three start on different games.
    if (parts.icon1) {
        controller.icon1 = IconSlot(row, art, controller, 1, -kSlotSpacing);
    }
    if (parts.icon2) {
        controller.icon2 = IconSlot(row, art, controller, 3, 0.0f);
    }
    if (parts.icon3) {
        controller.icon3 = IconSlot(row, art, controller, 4, kSlotSpacing);
    }
    if (parts.card) {
        controller.ad = PromotionCard(panel, art, controller);
    }
    return controller;
}

GamePromotion& BuildGamePromotionIcon(GameObject& parent) {
    GameObject& holder = Filled(parent, "GamePromotion");
    GamePromotion& controller = holder.AddComponent<GamePromotion>();
    if (const GameConfig* config = parent.engine().Get<GameConfig>()) {
        controller.storeAddress = config->storeAddress;
        controller.iconPromotionList = config->iconPromotionList;
    }
    GameObject& icon = Filled(holder, "icon");
    AddImage(icon, ArtOf(parent), std::string(GamePromotion::kIconPath) + "1");
    Tappable(icon, controller);
    controller.icon = &icon;
    return controller;
}

} // namespace s30
