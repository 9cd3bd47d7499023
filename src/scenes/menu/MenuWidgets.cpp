#include "scenes/menu/MenuWidgets.h"

#include "platform/assets/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace s30::menu {

namespace {

// Balance bar geometry: one row of touch targets 64 px tall along the top of the content area.
constexpr float kBarY = 44.0f;
constexpr glm::vec2 kChipSize{230.0f, 56.0f};
constexpr glm::vec2 kBarButtonSize{190.0f, 64.0f};

void BalanceChip(GameObject& panel, std::string name, std::string field, const Art& art, const char* icon,
                 float x, Text*& out) {
    GameObject& chip =
        ImageNode(panel, std::move(name), art, kPanelBackground, kTopLeft, {x, kBarY}, kChipSize);
    ImageNode(chip, "Icon", art, icon, {0.0f, 0.5f}, {32.0f, 0.0f}, {48.0f, 48.0f});
    out = &TextNode(chip, std::move(field), "0", {0.0f, 0.5f}, {138.0f, 0.0f}, {150.0f, 48.0f}, 30.0f,
                    TextAnchor::MiddleLeft);
}

} // namespace

GameObject& Node(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    GameObject& object = parent.AddChild(std::move(name));
    object.AddComponent<RectTransform>().Place(anchor, position, size);
    return object;
}

GameObject& Filled(GameObject& parent, std::string name) {
    GameObject& object = parent.AddChild(std::move(name));
    object.AddComponent<RectTransform>().Stretch();
    return object;
}

Image& AddImage(GameObject& object, const Art& art, std::string_view sprite, glm::vec4 colour) {
    Image& image = object.AddComponent<Image>();
    image.sprite = art.assets && !sprite.empty() ? art.assets->Sprite(sprite) : nullptr;
    image.colour = colour;
    return image;
}

Text& AddText(GameObject& object, std::string text, float fontSize, TextAnchor alignment, glm::vec4 colour) {
    Text& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.colour = colour;
    return label;
}

GameObject& ImageNode(GameObject& parent, std::string name, const Art& art, std::string_view sprite,
                      glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 colour) {
    GameObject& object = Node(parent, std::move(name), anchor, position, size);
    AddImage(object, art, sprite, colour);
    return object;
}

Text& TextNode(GameObject& parent, std::string name, std::string text, glm::vec2 anchor, glm::vec2 position,
               glm::vec2 size, float fontSize, TextAnchor alignment, glm::vec4 colour) {
    GameObject& object = Node(parent, std::move(name), anchor, position, size);
    return AddText(object, std::move(text), fontSize, alignment, colour);
}

Button& ButtonNode(GameObject& parent, std::string name, const Art& art, std::string_view sprite,
                   std::string label, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                   ClickReceiver* target, float fontSize) {
    GameObject& object = Node(parent, std::move(name), anchor, position, size);
    AddImage(object, art, sprite);
    Button& button = object.AddComponent<Button>();
    button.target = target;
    if (!label.empty()) {
        AddText(Filled(object, "Label"), std::move(label), fontSize);
    }
    return button;
}

GameObject& PanelNode(GameObject& canvas, std::string name, bool active) {
    GameObject& panel = Filled(canvas, std::move(name));
    panel.SetActive(active);
    return panel;
}

GameObject& ScreenShade(GameObject& panel, glm::vec4 colour) {
    GameObject& shade = panel.AddChild("Shade");
    auto& rect = shade.AddComponent<RectTransform>();
    rect.Stretch();
    rect.fullScreen = true;
    Image& image = shade.AddComponent<Image>();
    image.colour = colour;
    image.raycastTarget = true;
    return shade;
}

GameObject& Card(GameObject& parent, std::string name, const Art& art, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size) {
    GameObject& card = ImageNode(parent, std::move(name), art, kPanelBackground, anchor, position, size);
    card.GetComponent<Image>()->raycastTarget = true;
    AddImage(Filled(card, "Frame"), art, kPanelFrame);
    return card;
}

BalanceBar MakeBalanceBar(GameObject& panel, const Art& art, ClickReceiver* target,
                          const BalanceBarButtons& buttons) {
    BalanceBar bar;
    if (buttons.cross) {
        ButtonNode(panel, "Cross", art, kSmallButton, buttons.crossLabel, kTopLeft, {110.0f, kBarY},
                   {170.0f, 64.0f}, target, 26.0f);
    }
    BalanceChip(panel, "GoldChip", "gold", art, kGoldIcon, 345.0f, bar.gold);
    BalanceChip(panel, "CashChip", "cash", art, kCashIcon, 595.0f, bar.cash);
    if (buttons.getReward) {
        Button& reward = ButtonNode(panel, "GetReward", art, kMediumButton, "", kTopRight, {-125.0f, kBarY},
                                    kBarButtonSize, target);
        ImageNode(reward.gameObject(), "Icon", art, kCashIcon, {0.0f, 0.5f}, {34.0f, 0.0f}, {40.0f, 40.0f});
        TextNode(reward.gameObject(), "Label", "FREE 500", {0.0f, 0.5f}, {122.0f, 0.0f}, {120.0f, 56.0f},
                 22.0f);
    }
    if (buttons.get) {
        // "+" at the end of the balances: the usual way into a game's store.
        ButtonNode(panel, "Get", art, kLargeButton, "+", kTopLeft, {750.0f, kBarY}, {64.0f, 56.0f}, target,
                   40.0f);
    }
    return bar;
}

Text& Heading(GameObject& parent, std::string name, std::string text, glm::vec2 anchor, glm::vec2 position,
              float fontSize) {
    return TextNode(parent, std::move(name), std::move(text), anchor, position, {900.0f, fontSize + 16.0f},
                    fontSize, TextAnchor::MiddleCenter, kGold);
}

} // namespace s30::menu
