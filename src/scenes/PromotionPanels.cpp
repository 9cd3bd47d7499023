#include "scenes/PromotionPanels.h"

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "monetisation/GamePromotion.h"
#include "monetisation/InGameAds.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameConfig.h"

namespace s30 {

namespace {

// Geometry of the in-game promotion panel, in canvas reference pixels: a row of touch-sized slots
// kept clear of the bottom edge, and the card a little above the middle so the row stays visible.
constexpr glm::vec2 kBottom{0.5f, 1.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kSlotSize{92.0f, 92.0f};
constexpr float kSlotSpacing = 120.0f;
constexpr float kRowY = -58.0f;
constexpr glm::vec2 kCardSize{512.0f, 256.0f};
constexpr float kCardY = -40.0f;
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kSlotBacking{0.05f, 0.07f, 0.08f, 0.72f};

const ImageData* SpriteAt(const GameObject& parent, std::string_view path) {
    AssetRegistry* assets = parent.engine().Get<AssetRegistry>();
    return assets ? assets->Sprite(path) : nullptr;
}

GameObject& Placed(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size) {
    GameObject& object = parent.AddChild(std::move(name));
    object.AddComponent<RectTransform>().Place(anchor, position, size);
    return object;
}

GameObject& Stretched(GameObject& parent, std::string name) {
    GameObject& object = parent.AddChild(std::move(name));
    object.AddComponent<RectTransform>().Stretch();
    return object;
}

Image& Picture(GameObject& object, std::string_view path, glm::vec4 colour = kWhite) {
    Image& image = object.AddComponent<Image>();
    image.sprite = SpriteAt(object, path);
    image.colour = colour;
    return image;
}

Button& Tappable(GameObject& object, ClickReceiver& target) {
    Button& button = object.AddComponent<Button>();
    button.target = &target;
    return button;
}

void Label(GameObject& button, std::string text, float fontSize) {
    Text& label = Stretched(button, "Label").AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.raycastTarget = false;
}

// One icon slot: a shaded backing, so the row reads as one strip, with the picture button on it.
GameObject* IconSlot(GameObject& row, InGameAds& controller, int picture, float x) {
    GameObject& backing =
        Placed(row, "Slot" + std::to_string(picture), kCentre, {x, 0.0f}, kSlotSize + glm::vec2(12.0f));
    Picture(backing, "Graphics/UI/White", kSlotBacking);
    GameObject& slot = Stretched(backing, "Icon" + std::to_string(picture));
    slot.GetComponent<RectTransform>()->sizeDelta = {-12.0f, -12.0f};
    Picture(slot, InGameAds::kIconPath + std::to_string(picture));
    Tappable(slot, controller);
    return &slot;
}

GameObject* PromotionCard(GameObject& panel, InGameAds& controller) {
    GameObject& ad = Stretched(panel, "ad");
    GameObject& card = Placed(ad, "Card", kCentre, {0.0f, kCardY}, kCardSize);
    // The first card is chosen when the panel is shown; until then the frame shows through.
    // Taps on the card stay on it instead of reaching the screen underneath.
    Picture(card, "Graphics/UI/Panel/Frame").raycastTarget = true;
    // Bottom right, clear of the call to action that the card art draws on its left.
    GameObject& playNow = Placed(card, "PlayNow", {1.0f, 1.0f}, {-136.0f, -44.0f}, {232.0f, 64.0f});
    Picture(playNow, "Graphics/UI/Buttons/LargeNormal");
    Tappable(playNow, controller);
    Label(playNow, "PLAY NOW", 28.0f);
    GameObject& tryLater = Placed(card, "TryLater", {1.0f, 0.0f}, {-70.0f, 30.0f}, {120.0f, 44.0f});
    Picture(tryLater, "Graphics/UI/Buttons/SmallNormal");
    Tappable(tryLater, controller);
    Label(tryLater, "LATER", 20.0f);
    ad.SetActive(false);
    return &ad;
}

} // namespace

InGameAds& BuildInGameAdsPanel(GameObject& parent, const InGameAdsParts& parts) {
    GameObject& panel = Stretched(parent, "InGameAds");
    InGameAds& controller = panel.AddComponent<InGameAds>();
    if (const GameConfig* config = parent.engine().Get<GameConfig>()) {
        controller.storeAddress = config->storeAddress;
        controller.promotionList = config->promotionList;
    }
    GameObject& row = Placed(panel, "Icons", kBottom, {0.0f, kRowY}, {3.0f * kSlotSpacing, kSlotSize.y});
    // Each slot is laid out with a picture of its own rotation: slot 1 runs 1-2, slot 2 3-4, slot 3
    // all four, so the three start on different games.
    if (parts.icon1) {
        controller.icon1 = IconSlot(row, controller, 1, -kSlotSpacing);
    }
    if (parts.icon2) {
        controller.icon2 = IconSlot(row, controller, 3, 0.0f);
    }
    if (parts.icon3) {
        controller.icon3 = IconSlot(row, controller, 4, kSlotSpacing);
    }
    if (parts.card) {
        controller.ad = PromotionCard(panel, controller);
    }
    return controller;
}

GamePromotion& BuildGamePromotionIcon(GameObject& parent) {
    GameObject& holder = Stretched(parent, "GamePromotion");
    GamePromotion& controller = holder.AddComponent<GamePromotion>();
    if (const GameConfig* config = parent.engine().Get<GameConfig>()) {
        controller.storeAddress = config->storeAddress;
        controller.iconPromotionList = config->iconPromotionList;
    }
    GameObject& icon = Stretched(holder, "icon");
    Picture(icon, std::string(GamePromotion::kIconPath) + "1");
    Tappable(icon, controller);
    controller.icon = &icon;
    return controller;
}

} // namespace s30
